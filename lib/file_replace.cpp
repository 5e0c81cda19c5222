#include "lib/file_replace.h"
#include "lib/lib_tr.h"

#include "lib/unfinished_save.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

const char file_temporary_mark[] = ".~ostrel-";

namespace {

bool write_all(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = file_calls().write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// flushed to the disk; a file system that cannot (EINVAL) counts as flushed
bool flush(int fd) {
    return file_calls().fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

std::string file_host_name() {
    const std::string name = system_host_name();
    std::string host;
    for (const char* p = name.c_str(); *p && host.size() < 64; ++p)
        host += (std::isalnum(static_cast<unsigned char>(*p)) || *p == '.') ? *p : '_';
    return host.empty() ? "host" : host;
}

namespace {

// ".NAME.~ostrel-HOST-"
std::string temporary_prefix(const std::string& base, const std::string& host) {
    return "." + base.substr(0, 160) + file_temporary_mark + host + "-";
}

// removes temporary files that a save of this program on this host left when its process
// ended midway (killed, power cut); a process still running keeps its own
void remove_leftovers(const std::string& folder, const std::string& host) {
    std::vector<folder_entry> entries;
    if (!list_folder(folder, entries)) return;
    std::string mark = file_temporary_mark + host + "-";
    for (const folder_entry& entry : entries) {
        const std::string& name = entry.name;
        size_t at = name.rfind(mark);
        if (name[0] != '.' || at == std::string::npos) continue;
        // PID-XXXXXX after the mark, and nothing else
        size_t digits = at + mark.size(), dash = name.find('-', digits);
        if (dash == std::string::npos || dash == digits || dash > digits + 9 || name.size() != dash + 7)
            continue;
        if (name.find_first_not_of("0123456789", digits) != dash) continue;
        long pid = std::atol(name.c_str() + digits);
        if (pid <= 0 || pid == process_id()) continue;
        if (!process_ended(pid)) continue;
        std::string path = folder + "/" + name;
        file_status status;
        if (status_of_path(path, &status, file_look::not_links) && status.regular && status.mine)
            remove_file(path);
    }
}

// the file a save writes: the name itself, or the file that its symbolic links lead to,
// whether or not that file exists yet; false with *error for a loop of links
bool resolve_links(const std::string& name, std::string* target, std::string* error) {
    std::string path = name;
    for (int hops = 0; hops < 40; ++hops) {
        file_status status;
        if (!status_of_path(path, &status, file_look::not_links) || !status.link) {
            *target = path;
            return true;
        }
        std::string next;
        if (!read_link(path, &next)) {
            *target = path;
            return true;
        }
        size_t slash = path.rfind('/');
        if (next.empty() || next[0] != '/')
            next = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + next;
        path = next;
    }
    *error = file_reason(name, OSTREL_TR_NOOP("files", "cannot follow the link"), ELOOP);
    return false;
}

// writes the text over the file itself, keeping its owner, group, mode and links. The whole
// new text (and the old) is set aside first (beside the file, else in the state folder), so
// that a kill midway leaves it for the next start; room for a longer text is taken next, so that a full
// disk stops the save before the old text is touched; a write that fails all the same
// puts the old text back before the save reports.
bool write_in_place(const std::string& target, const std::string& label, const std::string& text,
                    const file_status& existing, mode_t mode_limit, std::string* error,
                    file_write_outcome* outcome) {
    outcome->in_place = true;
    int fd = open_file(target, file_open::update);
    if (fd < 0) {
        *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file"), errno);
        return true;
    }
    file_status opened;
    if (!status_of_open_file(fd, &opened) || !opened.regular || opened.device != existing.device ||
        opened.inode != existing.inode) {
        file_calls().close(fd);
        *error = ostrel_arg(ostrel_tr("files", "%1: %2"), label,
                            ostrel_tr("files", "the file changed while it was being saved"));
        return true;
    }
    // the old text, to put back if the write fails
    std::string old_text(static_cast<size_t>(opened.size), '\0');
    size_t got = 0;
    while (got < old_text.size()) {
        ssize_t n = read_file_at(fd, &old_text[got], old_text.size() - got, got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != old_text.size()) {
        int saved = errno;
        file_calls().close(fd);
        *error =
            file_reason(label, OSTREL_TR_NOOP("files", "cannot read the file before writing it in place"),
                        saved ? saved : EIO);
        return true;
    }
    std::string journal = set_save_aside(target, text, old_text, error);
    if (journal.empty()) {
        file_calls().close(fd);
        return true;
    }
    auto give_up = [&](const char* what, int reason) {
        file_calls().close(fd);
        drop_set_aside(journal);
        *error = file_reason(label, what, reason);
        return true;
    };
    if ((opened.mode & ~mode_limit) != 0 && !set_file_mode(fd, opened.mode & mode_limit))
        return give_up(OSTREL_TR_NOOP("files", "cannot make the file private"), errno);
    off_t old_size = static_cast<off_t>(opened.size);
    if (static_cast<off_t>(text.size()) > old_size) {
        // room for the longer text, taken past the file's end without changing its size: a
        // kill from here on never leaves the old text followed by empty bytes
        if (!reserve_file_space(fd, opened.size, text.size() - opened.size))
            return give_up(OSTREL_TR_NOOP("files", "cannot write the file"), errno);
    }
    outcome->touched = true;
    bool failed = !rewind_file(fd) || !write_all(fd, text) ||
                  file_calls().ftruncate(fd, static_cast<off_t>(text.size())) != 0 || !flush(fd);
    int saved_errno = errno;
    if (failed) {
        // the old text back in its place before anything is said
        bool back = rewind_file(fd) && write_all(fd, old_text) && file_calls().ftruncate(fd, old_size) == 0 &&
                    flush(fd);
        if (file_calls().close(fd) != 0) back = false;
        if (back) {
            outcome->touched = false;
            drop_set_aside(journal);
            *error = file_reason(
                label, OSTREL_TR_NOOP("files", "cannot write the file in place (it was put back as it was)"),
                saved_errno);
        } else {
            *error =
                file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file in place"), saved_errno) +
                ostrel_arg(ostrel_tr("files", "; the content being saved is kept in %1"), journal);
        }
        return true;
    }
    if (file_calls().close(fd) != 0) {
        // written and flushed; only the close said otherwise: the content set aside stays
        *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file in place"), errno) +
                 ostrel_arg(ostrel_tr("files", "; the content being saved is kept in %1"), journal);
        return true;
    }
    drop_set_aside(journal);
    outcome->touched = false;
    outcome->stamp = stamp_of_file(target, text.data(), text.size());
    return false;
}

} // namespace

file_system_calls& file_calls() {
    static file_system_calls calls;
    return calls;
}

bool make_private_folders(const std::string& path) {
    if (path.empty()) return true;
    int failure = 0; // why the last folder that could not be made was not
    for (size_t slash = path.find_first_of(path_separators, 1);;
         slash = path.find_first_of(path_separators, slash + 1)) {
        std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (make_folder(part)) {
            // the umask may have taken bits away, never added any
            set_path_mode(part, 0700);
        } else if (errno != EEXIST) {
            failure = errno;
        }
        if (slash == std::string::npos) break;
    }
    file_status status;
    if (!status_of_path(path, &status)) {
        if (failure) errno = failure;
        return true;
    }
    if (!status.folder) {
        errno = ENOTDIR;
        return true;
    }
    return false;
}

std::string file_reason(const std::string& label, const char* what, int error) {
    return ostrel_arg(ostrel_tr("files", "%1: %2: %3"), label, ostrel_tr("files", what),
                      system_error_text(error));
}

bool same_file(const std::string& first, const std::string& second) {
    file_status a, b;
    if (!status_of_path(first, &a) || !status_of_path(second, &b)) return false;
    return a.device == b.device && a.inode == b.inode;
}

mode_t file_permissions(const std::string& path) {
    file_status status;
    return status_of_path(path, &status) ? static_cast<mode_t>(status.mode) : 0;
}

bool limit_permissions(const std::string& path, mode_t mode_limit) {
    file_status status;
    if (!status_of_path(path, &status)) return false;
    uint32_t mode = status.mode;
    return (mode & ~static_cast<uint32_t>(mode_limit)) == 0 || set_path_mode(path, mode & mode_limit);
}

std::string private_folder_problem(const std::string& path) {
    file_status status;
    if (!status_of_path(path, &status, file_look::not_links)) return system_error_text(errno);
    if (status.link) return ostrel_tr("files", "is a symbolic link");
    if (!status.folder) return ostrel_tr("files", "is not a folder");
    if (!status.mine) return ostrel_tr("files", "belongs to another user");
    if (status.mode & 0022) return ostrel_tr("files", "may be written by others");
    return std::string();
}

int open_regular_file(const std::string& path, std::string* reason) {
    int fd = open_file(path, file_open::read);
    if (fd < 0) {
        *reason = system_error_text(errno);
        return -1;
    }
    file_status status;
    if (!status_of_open_file(fd, &status) || !status.regular) {
        *reason = status.folder ? ostrel_tr("files", "a folder, not a file")
                                : ostrel_tr("files", "not a regular file");
        close_file(fd);
        return -1;
    }
    use_blocking_reads(fd);
    return fd;
}

file_read read_regular_file(const std::string& path, size_t max_size, std::string& bytes,
                            std::string* reason) {
    int fd = open_regular_file(path, reason);
    if (fd < 0) return file_read::failed;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t got = read_file(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *reason = system_error_text(errno);
            close_file(fd);
            return file_read::failed;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<size_t>(got) > max_size) {
            close_file(fd);
            return file_read::too_large;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close_file(fd);
    return file_read::read;
}

bool replace_file(const char* file_name, const std::string& text, std::string* error,
                  file_write_outcome* outcome, mode_t new_file_mode, mode_t mode_limit) {
    file_write_outcome ignored;
    if (!outcome) outcome = &ignored;
    *outcome = file_write_outcome();
    std::string label = file_name;
    std::string target;
    if (!resolve_links(file_name, &target, error)) return true;
    file_status existing;
    bool exists = status_of_path(target, &existing);
    outcome->existed = exists;
    if (exists) {
        // a device or a folder is never replaced by a plain file
        if (!existing.regular) {
            *error =
                ostrel_arg(ostrel_tr("files", "%1: %2"), label, ostrel_tr("files", "not a regular file"));
            return true;
        }
        // as writing the file in place would, a file we may not write stays as it is
        if (!path_writable(target)) {
            *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file"), errno);
            return true;
        }
    }

    std::string folder = folder_of_path(target);
    std::string base = name_of_path(target);
    std::string host = file_host_name();
    remove_leftovers(folder, host);

    // a file with other hard links would lose them to a new file
    if (exists && existing.links > 1)
        return write_in_place(target, label, text, existing, mode_limit, error, outcome);

    std::string temporary =
        folder + "/" + temporary_prefix(base, host) + std::to_string(process_id()) + "-XXXXXX";
    int fd = create_temporary_file(temporary);
    if (fd < 0) {
        // a file we may write in a folder where we may not create one
        if (exists) return write_in_place(target, label, text, existing, mode_limit, error, outcome);
        *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot create a file in its folder"), errno);
        return true;
    }

    // the new file takes the old one's permissions, or those fopen would give a new file
    uint32_t mode;
    if (exists) {
        mode = existing.mode;
        if (!set_file_owner(fd, existing)) {
            // someone else's file, or a group we are not in: a new file would be ours and
            // the others would lose their access, so it is written in place
            close_file(fd);
            remove_file(temporary);
            return write_in_place(target, label, text, existing, mode_limit, error, outcome);
        }
    } else {
        mode = new_file_mode ? new_file_mode : new_file_permissions();
    }
    if (!set_file_mode(fd, mode & mode_limit)) {
        // some file systems keep no permissions; the save still counts
    }

    const char* step = OSTREL_TR_NOOP("files", "cannot write the file");
    bool failed = !write_all(fd, text) || !flush(fd);
    int saved_errno = errno;
    if (file_calls().close(fd) != 0 && !failed) {
        failed = true;
        saved_errno = errno;
    }
    if (!failed && file_calls().rename(temporary.c_str(), target.c_str()) != 0) {
        failed = true;
        saved_errno = errno;
        step = OSTREL_TR_NOOP("files", "cannot replace the file");
    }
    if (failed) {
        remove_file(temporary);
        *error = file_reason(label, step, saved_errno);
        return true;
    }
    // the rename itself reaches the disk with the folder
    flush_folder_entries(folder);
    outcome->stamp = stamp_of_file(target, text.data(), text.size());
    return false;
}

bool write_whole(int fd, const char* data, size_t size, int zero_write_error) {
    while (size > 0) {
        ssize_t written = file_calls().write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = zero_write_error;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void flush_folder(const std::string& folder) {
    int fd = open_folder_for_flush(folder);
    if (fd < 0) return;
    file_calls().fsync(fd);
    close_file(fd);
}

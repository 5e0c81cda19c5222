#include "lib/file_replace.h"
#include "lib/lib_tr.h"

#include "lib/unfinished_save.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char file_temporary_mark[] = ".~ostrel-";

namespace {

int system_close(int fd) {
    return ::close(fd);
}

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
    char name[256] = {0};
    if (::gethostname(name, sizeof name - 1) != 0) return "host";
    std::string host;
    for (const char* p = name; *p && host.size() < 64; ++p)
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
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::string mark = file_temporary_mark + host + "-";
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        size_t at = name.rfind(mark);
        if (name[0] != '.' || at == std::string::npos) continue;
        // PID-XXXXXX after the mark, and nothing else
        size_t digits = at + mark.size(), dash = name.find('-', digits);
        if (dash == std::string::npos || dash == digits || dash > digits + 9 || name.size() != dash + 7)
            continue;
        if (name.find_first_not_of("0123456789", digits) != dash) continue;
        pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + digits));
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::string path = folder + "/" + name;
        struct stat status;
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// the file a save writes: the name itself, or the file that its symbolic links lead to,
// whether or not that file exists yet; false with *error for a loop of links
bool resolve_links(const std::string& name, std::string* target, std::string* error) {
    std::string path = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            *target = path;
            return true;
        }
        std::vector<char> value(4096);
        ssize_t length = ::readlink(path.c_str(), value.data(), value.size() - 1);
        if (length < 0) {
            *target = path;
            return true;
        }
        std::string next(value.data(), static_cast<size_t>(length));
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
                    const struct stat& existing, mode_t mode_limit, std::string* error,
                    file_write_outcome* outcome) {
    outcome->in_place = true;
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file"), errno);
        return true;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != existing.st_dev ||
        opened.st_ino != existing.st_ino) {
        file_calls().close(fd);
        *error = ostrel_arg(ostrel_tr("files", "%1: %2"), label,
                            ostrel_tr("files", "the file changed while it was being saved"));
        return true;
    }
    // the old text, to put back if the write fails
    std::string old_text(static_cast<size_t>(opened.st_size), '\0');
    size_t got = 0;
    while (got < old_text.size()) {
        ssize_t n = ::pread(fd, &old_text[got], old_text.size() - got, static_cast<off_t>(got));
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
    if ((opened.st_mode & 07777 & ~mode_limit) != 0 && ::fchmod(fd, opened.st_mode & 07777 & mode_limit) != 0)
        return give_up(OSTREL_TR_NOOP("files", "cannot make the file private"), errno);
    off_t old_size = opened.st_size;
    if (static_cast<off_t>(text.size()) > old_size) {
        // room for the longer text, taken past the file's end without changing its size: a
        // kill from here on never leaves the old text followed by empty bytes
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, old_size, static_cast<off_t>(text.size()) - old_size) != 0 &&
            errno != EOPNOTSUPP && errno != EINVAL && errno != ENOSYS)
            return give_up(OSTREL_TR_NOOP("files", "cannot write the file"), errno);
    }
    outcome->touched = true;
    bool failed = ::lseek(fd, 0, SEEK_SET) != 0 || !write_all(fd, text) ||
                  file_calls().ftruncate(fd, static_cast<off_t>(text.size())) != 0 || !flush(fd);
    int saved_errno = errno;
    if (failed) {
        // the old text back in its place before anything is said
        bool back = ::lseek(fd, 0, SEEK_SET) == 0 && write_all(fd, old_text) &&
                    file_calls().ftruncate(fd, old_size) == 0 && flush(fd);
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

file_system_calls::file_system_calls()
    : write(::write), fsync(::fsync), close(system_close), rename(::rename), ftruncate(::ftruncate) {}

file_system_calls& file_calls() {
    static file_system_calls calls;
    return calls;
}

bool make_private_folders(const std::string& path) {
    if (path.empty()) return true;
    int failure = 0; // why the last folder that could not be made was not
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) == 0) {
            // the umask may have taken bits away, never added any
            ::chmod(part.c_str(), 0700);
        } else if (errno != EEXIST) {
            failure = errno;
        }
        if (slash == std::string::npos) break;
    }
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        if (failure) errno = failure;
        return true;
    }
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return true;
    }
    return false;
}

void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string file_reason(const std::string& label, const char* what, int error) {
    return ostrel_arg(ostrel_tr("files", "%1: %2: %3"), label, ostrel_tr("files", what),
                      std::strerror(error));
}

bool same_file(const std::string& first, const std::string& second) {
    struct stat a, b;
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

mode_t file_permissions(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool limit_permissions(const std::string& path, mode_t mode_limit) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return false;
    mode_t mode = status.st_mode & 07777;
    return (mode & ~mode_limit) == 0 || ::chmod(path.c_str(), mode & mode_limit) == 0;
}

std::string private_folder_problem(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return std::strerror(errno);
    if (S_ISLNK(status.st_mode)) return ostrel_tr("files", "is a symbolic link");
    if (!S_ISDIR(status.st_mode)) return ostrel_tr("files", "is not a folder");
    if (status.st_uid != ::geteuid()) return ostrel_tr("files", "belongs to another user");
    if (status.st_mode & (S_IWGRP | S_IWOTH)) return ostrel_tr("files", "may be written by others");
    return std::string();
}

int open_regular_file(const std::string& path, std::string* reason) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *reason = std::strerror(errno);
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *reason = S_ISDIR(status.st_mode) ? ostrel_tr("files", "a folder, not a file")
                                          : ostrel_tr("files", "not a regular file");
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

file_read read_regular_file(const std::string& path, size_t max_size, std::string& bytes,
                            std::string* reason) {
    int fd = open_regular_file(path, reason);
    if (fd < 0) return file_read::failed;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *reason = std::strerror(errno);
            ::close(fd);
            return file_read::failed;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<size_t>(got) > max_size) {
            ::close(fd);
            return file_read::too_large;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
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
    struct stat existing;
    bool exists = ::stat(target.c_str(), &existing) == 0;
    outcome->existed = exists;
    if (exists) {
        // a device or a folder is never replaced by a plain file
        if (!S_ISREG(existing.st_mode)) {
            *error =
                ostrel_arg(ostrel_tr("files", "%1: %2"), label, ostrel_tr("files", "not a regular file"));
            return true;
        }
        // as writing the file in place would, a file we may not write stays as it is
        if (::access(target.c_str(), W_OK) != 0) {
            *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot write the file"), errno);
            return true;
        }
    }

    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string host = file_host_name();
    remove_leftovers(folder, host);

    // a file with other hard links would lose them to a new file
    if (exists && existing.st_nlink > 1)
        return write_in_place(target, label, text, existing, mode_limit, error, outcome);

    std::string pattern =
        folder + "/" + temporary_prefix(base, host) + std::to_string(::getpid()) + "-XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        // a file we may write in a folder where we may not create one
        if (exists) return write_in_place(target, label, text, existing, mode_limit, error, outcome);
        *error = file_reason(label, OSTREL_TR_NOOP("files", "cannot create a file in its folder"), errno);
        return true;
    }

    // the new file takes the old one's permissions, or those fopen would give a new file
    mode_t mode;
    if (exists) {
        mode = existing.st_mode & 07777;
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // someone else's file, or a group we are not in: a new file would be ours and
            // the others would lose their access, so it is written in place
            ::close(fd);
            ::unlink(temporary.data());
            return write_in_place(target, label, text, existing, mode_limit, error, outcome);
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = new_file_mode ? new_file_mode : 0666 & ~mask;
    }
    if (::fchmod(fd, mode & mode_limit) != 0) {
        // some file systems keep no permissions; the save still counts
    }

    const char* step = OSTREL_TR_NOOP("files", "cannot write the file");
    bool failed = !write_all(fd, text) || !flush(fd);
    int saved_errno = errno;
    if (file_calls().close(fd) != 0 && !failed) {
        failed = true;
        saved_errno = errno;
    }
    if (!failed && file_calls().rename(temporary.data(), target.c_str()) != 0) {
        failed = true;
        saved_errno = errno;
        step = OSTREL_TR_NOOP("files", "cannot replace the file");
    }
    if (failed) {
        ::unlink(temporary.data());
        *error = file_reason(label, step, saved_errno);
        return true;
    }
    // the rename itself reaches the disk with the folder
    int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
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
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    file_calls().fsync(fd);
    ::close(fd);
}

std::string folder_of_path(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of_path(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

#include "lib/unfinished_save.h"

#include "lib/file_replace.h"
#include "lib/file_stamp.h"
#include "lib/lib_tr.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// "ostrel-unfinished-save 2 SIZE HASH OLD_HASH PATH_LENGTH OLD_SIZE\nPATH\n", then the new
// content and the old one; version 1 had no OLD_SIZE and no old content
const char header_word[] = "ostrel-unfinished-save ";
const char beside_mark[] = ".~ostrel-unfinished-";
const char folder_prefix[] = "unfinished-";
const char folder_suffix[] = ".save";

// the path as an absolute one, so that a note in the state folder names the file wherever
// the program runs from next time
std::string absolute(const std::string& path) {
    return absolute_path(path);
}

// writes header and text into a new file made from pattern (its XXXXXX replaced, created
// exclusively, never through a link), then gives it its final name (suffix added, or the
// unfinished mark put in place of the temporary one); the final name, or "" with errno
std::string write_journal(std::string pattern, const std::string& header, const std::string& text,
                          const std::string& old_text, const std::string& final_from,
                          const std::string& final_to) {
    int fd = create_temporary_file(pattern);
    if (fd < 0) return std::string();
    std::string temporary = pattern;
    bool failed = !write_whole(fd, header.data(), header.size(), EIO) ||
                  !write_whole(fd, text.data(), text.size(), EIO) ||
                  !write_whole(fd, old_text.data(), old_text.size(), EIO) ||
                  (file_calls().fsync(fd) != 0 && errno != EINVAL);
    int saved = errno;
    if (file_calls().close(fd) != 0 && !failed) {
        failed = true;
        saved = errno;
    }
    std::string final_name = temporary;
    size_t at = final_name.rfind(final_from);
    if (!failed && at != std::string::npos) {
        final_name.replace(at, final_from.size(), final_to);
        if (!rename_file(temporary, final_name)) {
            failed = true;
            saved = errno;
        }
    }
    if (failed) {
        remove_file(temporary);
        errno = saved;
        return std::string();
    }
    flush_folder(folder_of_path(final_name));
    return final_name;
}

// the first line and the target of a journal; false when it is not one
bool read_header(int fd, unfinished_save& save, size_t* content_at) {
    char buffer[8192];
    ssize_t got = read_file_at(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0) return false;
    buffer[got] = '\0';
    unsigned long long size = 0, hash = 0, old_hash = 0, path_length = 0, old_size = 0;
    int used = 0;
    if (std::strncmp(buffer, header_word, sizeof header_word - 1) != 0) return false;
    const char* numbers = buffer + sizeof header_word - 1;
    if (numbers[0] == '2' && numbers[1] == ' ') {
        if (std::sscanf(numbers + 2, "%llu %llu %llu %llu %llu\n%n", &size, &hash, &old_hash, &path_length,
                        &old_size, &used) != 5 ||
            used == 0)
            return false;
        save.has_old = true;
    } else if (numbers[0] == '1' && numbers[1] == ' ') {
        if (std::sscanf(numbers + 2, "%llu %llu %llu %llu\n%n", &size, &hash, &old_hash, &path_length,
                        &used) != 4 ||
            used == 0)
            return false;
        save.has_old = false;
    } else {
        return false;
    }
    size_t path_at = sizeof header_word - 1 + 2 + static_cast<size_t>(used);
    if (path_length == 0 || path_at + path_length + 1 > static_cast<size_t>(got)) return false;
    save.target.assign(buffer + path_at, path_length);
    if (buffer[path_at + path_length] != '\n') return false;
    save.size = size;
    save.hash = hash;
    save.old_hash = old_hash;
    save.old_size = old_size;
    *content_at = path_at + path_length + 1;
    return true;
}

// size bytes of the journal from at; false when they cannot be read whole
bool read_part(int fd, uint64_t at, uint64_t size, std::string& text) {
    text.assign(static_cast<size_t>(size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        ssize_t n = read_file_at(fd, &text[got], text.size() - got, at + got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    return got == text.size();
}

// true when the file is what an in-place write of text over old_text (or of old_text back
// over a part of text) leaves when it stops midway: each byte that of one or the other, the
// size between theirs
bool cut_off_between(const std::string& file, const std::string& text, const std::string& old_text) {
    size_t low = std::min(text.size(), old_text.size()), high = std::max(text.size(), old_text.size());
    if (file.size() < low || file.size() > high) return false;
    for (size_t i = 0; i < file.size(); ++i) {
        bool of_new = i < text.size() && file[i] == text[i];
        bool of_old = i < old_text.size() && file[i] == old_text[i];
        if (!of_new && !of_old) return false;
    }
    return true;
}

// opens a journal of ours without following a link or waiting on a pipe
int open_journal(const std::string& path, file_status* status) {
    int fd = open_file(path, file_open::read_own);
    if (fd < 0) return -1;
    if (!status_of_open_file(fd, status) || !status->regular || !status->mine) {
        close_file(fd);
        return -1;
    }
    return fd;
}

// "HOST-PID-XXXXXX" of a journal's name: true when it is of this host and its process ended
bool of_ended_process(const std::string& rest) {
    std::string host = file_host_name() + "-";
    if (rest.compare(0, host.size(), host) != 0) return false;
    size_t digits = host.size(), dash = rest.find('-', digits);
    if (dash == std::string::npos || dash == digits || dash > digits + 9) return false;
    if (rest.find_first_not_of("0123456789", digits) != dash) return false;
    long pid = std::atol(rest.c_str() + digits);
    if (pid <= 0) return false;
    if (pid == process_id()) return false;
    return process_ended(pid);
}

// the journals of a folder whose names start with prefix and end with suffix
void scan(const std::string& folder, const std::string& prefix, const std::string& suffix,
          const std::string& target, std::vector<unfinished_save>& found) {
    std::vector<folder_entry> entries;
    if (!list_folder(folder, entries)) return;
    for (const folder_entry& entry : entries) {
        const std::string& name = entry.name;
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (!of_ended_process(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())))
            continue;
        unfinished_save save;
        save.journal = folder + "/" + name;
        file_status status;
        int fd = open_journal(save.journal, &status);
        if (fd < 0) continue;
        size_t content_at = 0;
        bool read = read_header(fd, save, &content_at);
        close_file(fd);
        if (!read || status.size != content_at + save.size + save.old_size) continue;
        if (!target.empty() && !same_file(save.target, target) && save.target != absolute(target)) continue;
        save.written = status.modified_seconds();
        found.push_back(save);
    }
}

// removes from the state folder the content a save of an ended process was still setting
// aside ("unfinished-HOST-PID-XXXXXX", not yet given its suffix): never whole, never offered
void remove_unnamed_leftovers(const std::string& folder) {
    std::vector<folder_entry> entries;
    if (!list_folder(folder, entries)) return;
    for (const folder_entry& entry : entries) {
        const std::string& name = entry.name;
        const size_t suffix_size = sizeof folder_suffix - 1;
        if (name.compare(0, sizeof folder_prefix - 1, folder_prefix) != 0 ||
            name.size() < sizeof folder_prefix - 1 + 7 ||
            (name.size() > suffix_size &&
             name.compare(name.size() - suffix_size, suffix_size, folder_suffix) == 0))
            continue;
        // HOST-PID, then "-XXXXXX"
        if (name[name.size() - 7] != '-' ||
            !of_ended_process(
                name.substr(sizeof folder_prefix - 1, name.size() - 7 - (sizeof folder_prefix - 1)) + "-"))
            continue;
        std::string path = folder + "/" + name;
        file_status status;
        if (status_of_path(path, &status, file_look::not_links) && status.regular && status.mine)
            remove_file(path);
    }
}

} // namespace

std::string& unfinished_save_folder() {
    static std::string folder;
    return folder;
}

std::string set_save_aside(const std::string& target, const std::string& text, const std::string& old_text,
                           std::string* error) {
    const std::string path = absolute(target);
    char numbers[160];
    std::snprintf(
        numbers, sizeof numbers, "2 %llu %llu %llu %llu %llu\n", static_cast<unsigned long long>(text.size()),
        static_cast<unsigned long long>(bytes_hash(text.data(), text.size())),
        static_cast<unsigned long long>(bytes_hash(old_text.data(), old_text.size())),
        static_cast<unsigned long long>(path.size()), static_cast<unsigned long long>(old_text.size()));
    const std::string header = header_word + std::string(numbers) + path + "\n";
    const std::string host = file_host_name();
    const std::string pid = std::to_string(process_id());

    // beside the file, under the name of an ordinary temporary file until it is whole
    const std::string folder = folder_of_path(path);
    const std::string temporary_mark = std::string(file_temporary_mark) + host + "-";
    const std::string beside =
        folder + "/." + name_of_path(path).substr(0, 160) + temporary_mark + pid + "-XXXXXX";
    std::string made =
        write_journal(beside, header, text, old_text, temporary_mark, beside_mark + host + "-");
    if (!made.empty()) return made;
    int beside_error = errno;

    const std::string& state = unfinished_save_folder();
    if (!state.empty()) {
        made = write_journal(state + "/" + folder_prefix + host + "-" + pid + "-XXXXXX", header, text,
                             old_text, "", folder_suffix);
        if (!made.empty()) return made;
        beside_error = errno;
    } else if (beside_error == EACCES || beside_error == EPERM || beside_error == EROFS) {
        // the file's folder takes no new file and there is no state folder to use instead
        *error =
            ostrel_arg(ostrel_tr("files", "%1: %2"), target,
                       ostrel_tr("files", "not saved: its folder takes no new file, and the editor has no "
                                          "usable state folder to keep the content being saved while it "
                                          "writes the file in place; the file is as it was"));
        return std::string();
    }
    *error = file_reason(
        target, OSTREL_TR_NOOP("files", "cannot set the new content aside before writing the file in place"),
        beside_error);
    return std::string();
}

void drop_set_aside(const std::string& journal) {
    if (journal.empty()) return;
    remove_file(journal);
    flush_folder(folder_of_path(journal));
}

std::vector<unfinished_save> unfinished_saves(const std::string& target) {
    std::vector<unfinished_save> found;
    if (!target.empty()) {
        const std::string path = absolute(target);
        scan(folder_of_path(path), "." + name_of_path(path).substr(0, 160) + beside_mark, "", target, found);
    }
    const std::string& state = unfinished_save_folder();
    if (!state.empty()) {
        remove_unnamed_leftovers(state);
        scan(state, folder_prefix, folder_suffix, target, found);
    }
    return found;
}

bool read_set_aside(const unfinished_save& save, std::string& text) {
    file_status status;
    int fd = open_journal(save.journal, &status);
    if (fd < 0) return false;
    unfinished_save header;
    size_t content_at = 0;
    bool ok = read_header(fd, header, &content_at) && header.size == save.size &&
              read_part(fd, content_at, save.size, text) && bytes_hash(text.data(), text.size()) == save.hash;
    close_file(fd);
    return ok;
}

namespace {

bool read_old_content(const unfinished_save& save, std::string& old_text) {
    if (!save.has_old) return false;
    file_status status;
    int fd = open_journal(save.journal, &status);
    if (fd < 0) return false;
    unfinished_save header;
    size_t content_at = 0;
    bool ok = read_header(fd, header, &content_at) && header.size == save.size &&
              header.old_size == save.old_size &&
              read_part(fd, content_at + save.size, save.old_size, old_text) &&
              bytes_hash(old_text.data(), old_text.size()) == save.old_hash;
    close_file(fd);
    return ok;
}

} // namespace

unfinished_state state_of(const unfinished_save& save) {
    std::string reason, bytes;
    if (read_regular_file(save.target, static_cast<size_t>(save.size) + (64u << 20), bytes, &reason) !=
        file_read::read)
        return unfinished_state::broken;
    uint64_t hash = bytes_hash(bytes.data(), bytes.size());
    if (bytes.size() == save.size && hash == save.hash) return unfinished_state::finished;
    if (hash == save.old_hash) return unfinished_state::untouched;
    std::string text, old_text;
    if (read_set_aside(save, text) && read_old_content(save, old_text) &&
        cut_off_between(bytes, text, old_text))
        return unfinished_state::interrupted;
    return unfinished_state::broken;
}

bool restore_unfinished_save(const unfinished_save& save, std::string* error) {
    std::string text;
    if (!read_set_aside(save, text)) {
        *error = ostrel_arg(ostrel_tr("files", "%1: %2"), save.journal,
                            ostrel_tr("files", "the content set aside cannot be read whole"));
        return true;
    }
    // the same careful save as any other: this one sets its own content aside first
    if (replace_file(save.target.c_str(), text, error)) return true;
    drop_set_aside(save.journal);
    return false;
}

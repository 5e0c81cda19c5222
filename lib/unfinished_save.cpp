#include "lib/unfinished_save.h"

#include "lib/file_replace.h"
#include "lib/file_stamp.h"
#include "lib/lib_tr.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char header_word[] = "ostrel-unfinished-save 1";
const char beside_mark[] = ".~ostrel-unfinished-";
const char folder_prefix[] = "unfinished-";
const char folder_suffix[] = ".save";

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// the path as an absolute one, so that a note in the state folder names the file wherever
// the program runs from next time
std::string absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> here(4096);
    if (!::getcwd(here.data(), here.size())) return path;
    return std::string(here.data()) + "/" + path;
}

bool write_whole(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = file_calls().write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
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

// writes header and text into a new file made from pattern (its XXXXXX replaced, created
// exclusively, never through a link), then gives it its final name (suffix added, or the
// unfinished mark put in place of the temporary one); the final name, or "" with errno
std::string write_journal(std::string pattern, const std::string& header, const std::string& text,
                          const std::string& final_from, const std::string& final_to) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::string();
    std::string temporary = name.data();
    bool failed = !write_whole(fd, header.data(), header.size()) ||
                  !write_whole(fd, text.data(), text.size()) ||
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
        if (::rename(temporary.c_str(), final_name.c_str()) != 0) {
            failed = true;
            saved = errno;
        }
    }
    if (failed) {
        ::unlink(temporary.c_str());
        errno = saved;
        return std::string();
    }
    flush_folder(folder_of(final_name));
    return final_name;
}

// the first line and the target of a journal; false when it is not one
bool read_header(int fd, unfinished_save& save, size_t* content_at) {
    char buffer[8192];
    ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0) return false;
    buffer[got] = '\0';
    unsigned long long size = 0, hash = 0, old_hash = 0, path_length = 0;
    int used = 0;
    if (std::strncmp(buffer, header_word, sizeof header_word - 1) != 0) return false;
    if (std::sscanf(buffer + sizeof header_word - 1, " %llu %llu %llu %llu\n%n", &size, &hash, &old_hash,
                    &path_length, &used) != 4 ||
        used == 0)
        return false;
    size_t path_at = sizeof header_word - 1 + static_cast<size_t>(used);
    if (path_length == 0 || path_at + path_length + 1 > static_cast<size_t>(got)) return false;
    save.target.assign(buffer + path_at, path_length);
    if (buffer[path_at + path_length] != '\n') return false;
    save.size = size;
    save.hash = hash;
    save.old_hash = old_hash;
    *content_at = path_at + path_length + 1;
    return true;
}

// opens a journal of ours without following a link or waiting on a pipe
int open_journal(const std::string& path, struct stat* status) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode) || status->st_uid != ::geteuid()) {
        ::close(fd);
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
    pid_t pid = static_cast<pid_t>(std::atol(rest.c_str() + digits));
    if (pid <= 0) return false;
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// the journals of a folder whose names start with prefix and end with suffix
void scan(const std::string& folder, const std::string& prefix, const std::string& suffix,
          const std::string& target, std::vector<unfinished_save>& found) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (!of_ended_process(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())))
            continue;
        unfinished_save save;
        save.journal = folder + "/" + name;
        struct stat status;
        int fd = open_journal(save.journal, &status);
        if (fd < 0) continue;
        size_t content_at = 0;
        bool read = read_header(fd, save, &content_at);
        ::close(fd);
        if (!read || static_cast<uint64_t>(status.st_size) != content_at + save.size) continue;
        if (!target.empty() && !same_file(save.target, target) && save.target != absolute(target)) continue;
        save.written = static_cast<long long>(status.st_mtime);
        found.push_back(save);
    }
    ::closedir(dir);
}

} // namespace

std::string& unfinished_save_folder() {
    static std::string folder;
    return folder;
}

std::string set_save_aside(const std::string& target, const std::string& text, uint64_t old_hash,
                           std::string* error) {
    const std::string path = absolute(target);
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, " %llu %llu %llu %llu\n",
                  static_cast<unsigned long long>(text.size()),
                  static_cast<unsigned long long>(bytes_hash(text.data(), text.size())),
                  static_cast<unsigned long long>(old_hash), static_cast<unsigned long long>(path.size()));
    const std::string header = header_word + std::string(numbers) + path + "\n";
    const std::string host = file_host_name();
    const std::string pid = std::to_string(::getpid());

    // beside the file, under the name of an ordinary temporary file until it is whole
    const std::string folder = folder_of(path);
    const std::string temporary_mark = std::string(file_temporary_mark) + host + "-";
    const std::string beside =
        folder + "/." + base_of(path).substr(0, 160) + temporary_mark + pid + "-XXXXXX";
    std::string made = write_journal(beside, header, text, temporary_mark, beside_mark + host + "-");
    if (!made.empty()) return made;
    int beside_error = errno;

    const std::string& state = unfinished_save_folder();
    if (!state.empty()) {
        made = write_journal(state + "/" + folder_prefix + host + "-" + pid + "-XXXXXX", header, text, "",
                             folder_suffix);
        if (!made.empty()) return made;
        beside_error = errno;
    }
    *error = file_reason(
        target, OSTREL_TR_NOOP("files", "cannot set the new content aside before writing the file in place"),
        beside_error);
    return std::string();
}

void drop_set_aside(const std::string& journal) {
    if (journal.empty()) return;
    ::unlink(journal.c_str());
    flush_folder(folder_of(journal));
}

std::vector<unfinished_save> unfinished_saves(const std::string& target) {
    std::vector<unfinished_save> found;
    if (!target.empty()) {
        const std::string path = absolute(target);
        scan(folder_of(path), "." + base_of(path).substr(0, 160) + beside_mark, "", target, found);
    }
    const std::string& state = unfinished_save_folder();
    if (!state.empty()) scan(state, folder_prefix, folder_suffix, target, found);
    return found;
}

bool read_set_aside(const unfinished_save& save, std::string& text) {
    struct stat status;
    int fd = open_journal(save.journal, &status);
    if (fd < 0) return false;
    unfinished_save header;
    size_t content_at = 0;
    bool ok = read_header(fd, header, &content_at) && header.size == save.size;
    if (ok) {
        text.assign(static_cast<size_t>(save.size), '\0');
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::pread(fd, &text[got], text.size() - got, static_cast<off_t>(content_at + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ok = got == text.size() && bytes_hash(text.data(), text.size()) == save.hash;
    }
    ::close(fd);
    return ok;
}

unfinished_state state_of(const unfinished_save& save) {
    std::string reason, bytes;
    if (read_regular_file(save.target, static_cast<size_t>(save.size) + (64u << 20), bytes, &reason) !=
        file_read::read)
        return unfinished_state::broken;
    uint64_t hash = bytes_hash(bytes.data(), bytes.size());
    if (bytes.size() == save.size && hash == save.hash) return unfinished_state::finished;
    if (hash == save.old_hash) return unfinished_state::untouched;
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

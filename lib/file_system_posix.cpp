// The file system calls on a POSIX system (Linux).
#include "lib/file_system.h"

#include "lib/file_replace.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both status calls go through here, so a path and an open descriptor are described in the same
// way. The status is reset first, so a reused one keeps nothing of an earlier file.
void fill_status(const struct stat& from, file_status* status) {
    *status = file_status();
    status->regular = S_ISREG(from.st_mode);
    status->folder = S_ISDIR(from.st_mode);
    status->link = S_ISLNK(from.st_mode);
    status->size = static_cast<uint64_t>(from.st_size);
    // Seconds and nanoseconds become one signed 64-bit count: 2 s and 5 ns give 2000000005. The
    // cast stands before the multiplication so that the product is 64 bits wide.
    status->modified_ns = static_cast<int64_t>(from.st_mtim.tv_sec) * 1000000000 + from.st_mtim.tv_nsec;
    status->device = static_cast<uint64_t>(from.st_dev);
    status->inode = static_cast<uint64_t>(from.st_ino);
    status->links = static_cast<uint64_t>(from.st_nlink);
    // The file type bits are dropped, while permissions, set-user-ID, set-group-ID and sticky bits
    // stay: 0100644 becomes 0644.
    status->mode = static_cast<uint32_t>(from.st_mode & 07777);
    status->owner = static_cast<uint32_t>(from.st_uid);
    status->group = static_cast<uint32_t>(from.st_gid);
    status->mine = from.st_uid == ::geteuid();
    // This compares the effective group alone; a file whose group is a supplementary one of the
    // process gives false.
    status->my_group = from.st_gid == ::getegid();
}

int system_close(int fd) {
    return ::close(fd);
}

} // namespace

const char path_separators[] = "/";

file_system_calls::file_system_calls()
    : write(::write), fsync(::fsync), close(system_close), rename(::rename), ftruncate(::ftruncate) {}

// With follow_links a dangling link fails with ENOENT; otherwise the link itself is described. On
// failure *status is left as it was and errno tells why.
bool status_of_path(const std::string& path, file_status* status, file_look look) {
    struct stat from;
    int result = look == file_look::follow_links ? ::stat(path.c_str(), &from) : ::lstat(path.c_str(), &from);
    if (result != 0) return false;
    fill_status(from, status);
    return true;
}

bool status_of_open_file(int fd, file_status* status) {
    struct stat from;
    if (::fstat(fd, &from) != 0) return false;
    fill_status(from, status);
    return true;
}

int open_file(const std::string& path, file_open how) {
    switch (how) {
    case file_open::read:
        // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer. The flag stays on
        // the descriptor until use_blocking_reads clears it.
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    case file_open::read_own:
        // O_NOFOLLOW makes a link as the last part of the path fail with ELOOP; links in the
        // folders before it are still followed.
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    case file_open::update:
        return ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    case file_open::private_write:
        // The mode 0600 counts just when the file is created. Without O_TRUNC an existing file
        // keeps its contents and its mode, so a caller that wants it empty must cut it.
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    }
    errno = EINVAL;
    return -1;
}

void use_blocking_reads(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    // Clears the one flag and writes the others back; when they cannot be read, the descriptor is
    // left alone.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

FILE* read_stream_of(int fd) {
    // On success the stream owns fd and fclose closes it; on null fd is still the caller's to
    // close.
    return ::fdopen(fd, "rb");
}

ssize_t read_file(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t read_file_at(int fd, void* data, size_t size, uint64_t at) {
    // pread leaves the file position alone, so these reads can be mixed with read_file. The count
    // may be below size, and 0 means the end.
    return ::pread(fd, data, size, static_cast<off_t>(at));
}

ssize_t write_file_at(int fd, const void* data, size_t size, uint64_t at) {
    return ::pwrite(fd, data, size, static_cast<off_t>(at));
}

bool rewind_file(int fd) {
    return ::lseek(fd, 0, SEEK_SET) == 0;
}

bool reserve_file_space(int fd, uint64_t from, uint64_t length) {
    // The reported size stays the same even when blocks are taken past the end. A file system that
    // cannot reserve counts as success, so true does not prove that the room is there; a full disk
    // still gives false.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from), static_cast<off_t>(length)) == 0 ||
           errno == EOPNOTSUPP || errno == EINVAL || errno == ENOSYS;
}

bool set_file_mode(int fd, uint32_t mode) {
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
}

bool set_path_mode(const std::string& path, uint32_t mode) {
    return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

bool set_file_owner(int fd, const file_status& like) {
    return ::fchown(fd, static_cast<uid_t>(like.owner), static_cast<gid_t>(like.group)) == 0;
}

int close_file(int fd) {
    return ::close(fd);
}

uint32_t new_file_permissions() {
    // umask can be read just by setting it, so the second call puts the old value back. A mask of
    // 022 gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~static_cast<uint32_t>(mask);
}

int open_folder_for_flush(const std::string& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void flush_folder_entries(const std::string& folder) {
    // Syncing the folder makes a new or renamed entry in it last through a crash. Failures are
    // dropped, so the caller learns nothing of them.
    int fd = open_folder_for_flush(folder);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int create_temporary_file(std::string& pattern, size_t suffix_length) {
    // mkostemps writes the chosen name into its argument, so it works on a terminated copy, and
    // pattern changes just on success. For "logXXXXXX.txt" the suffix length is 4.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = suffix_length ? ::mkostemps(name.data(), static_cast<int>(suffix_length), O_CLOEXEC)
                           : ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) pattern = name.data();
    return fd;
}

bool make_temporary_folder(std::string& pattern) {
    return ::mkdtemp(&pattern[0]) != nullptr;
}

bool make_folder(const std::string& path) {
    return ::mkdir(path.c_str(), 0700) == 0;
}

bool remove_file(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool link_file(const std::string& from, const std::string& to) {
    // Unlike rename, link fails with EEXIST when the new name is taken and never replaces it.
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool path_exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool path_writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

bool path_readable_writable(const std::string& path) {
    return ::access(path.c_str(), R_OK | W_OK) == 0;
}

bool read_link(const std::string& path, std::string* target) {
    std::vector<char> value(4096);
    ssize_t length = ::readlink(path.c_str(), value.data(), value.size() - 1);
    if (length < 0) return false;
    // readlink writes no terminator, so the target is built from the returned length.
    target->assign(value.data(), static_cast<size_t>(length));
    return true;
}

bool list_folder(const std::string& folder, std::vector<folder_entry>& entries) {
    entries.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    // The entries "." and ".." are in the list too; a caller that walks down the tree must skip
    // them.
    while (const dirent* entry = ::readdir(dir))
        entries.push_back(folder_entry{entry->d_name, static_cast<uint64_t>(entry->d_ino)});
    ::closedir(dir);
    return true;
}

std::string absolute_path(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> here(4096);
    if (!::getcwd(here.data(), here.size())) return path;
    // The path is joined, not tidied: "a/../b" in "/home" gives "/home/a/../b".
    return std::string(here.data()) + "/" + path;
}

std::string real_path(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::string();
    std::string result = real;
    // realpath allocated this buffer with malloc, so it is freed once the copy is made.
    std::free(real);
    return result;
}

std::string folder_of_path(const std::string& path) {
    size_t slash = path.rfind('/');
    // "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of_path(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

long process_id() {
    return static_cast<long>(::getpid());
}

bool process_ended(long id) {
    // Signal 0 checks for the process without sending anything. EPERM means that it exists under
    // another user, so just ESRCH counts as ended.
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

std::string system_host_name() {
    // The last byte stays zero, because a name that is cut short may come without a terminator.
    char name[256] = {0};
    if (::gethostname(name, sizeof name - 1) != 0) return std::string();
    return name;
}

std::string system_login_name() {
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    // The password database is asked first, then the environment, and last the user id as digits,
    // so the result is not empty.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    for (const char* name : {"LOGNAME", "USER"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return std::to_string(static_cast<unsigned long>(::geteuid()));
}

bool local_time_of(std::time_t moment, std::tm* local) {
    return ::localtime_r(&moment, local) != nullptr;
}

std::string system_error_text(int error) {
    return std::strerror(error);
}

void ignore_file_size_signal() {
    // With the signal ignored, a write past the file size limit fails with EFBIG instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string system_settings_home() {
    return std::string();
}

std::string system_state_home() {
    return std::string();
}

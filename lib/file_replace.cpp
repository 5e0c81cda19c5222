#include "lib/file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool write_all(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

std::string file_reason(const std::string& label, const char* what, int error) {
    return label + ": " + what + ": " + std::strerror(error);
}

bool replace_file(const char* file_name, const std::string& text, std::string* error) {
    std::string label = file_name;
    std::string target = file_name;
    struct stat existing;
    bool exists = ::stat(file_name, &existing) == 0;
    if (exists) {
        // a device or a folder is never replaced by a plain file
        if (!S_ISREG(existing.st_mode)) {
            *error = label + ": not a regular file";
            return true;
        }
        // as writing the file in place would, a file we may not write stays as it is
        if (::access(file_name, W_OK) != 0) {
            *error = file_reason(label, "cannot write the file", errno);
            return true;
        }
        // through a link, the file it points to is replaced
        char resolved[PATH_MAX];
        if (::realpath(file_name, resolved)) target = resolved;
    }

    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "/." + base.substr(0, 200) + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = file_reason(label, "cannot create a file in its folder", errno);
        return true;
    }

    // the new file takes the old one's permissions, or those fopen would give a new file
    mode_t mode;
    if (exists) {
        mode = existing.st_mode & 07777;
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // not permitted: the file becomes ours, as any new file would
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        // some file systems keep no permissions; the save still counts
    }

    const char* step = "cannot write the file";
    bool failed = !write_all(fd, text);
    if (!failed && ::fsync(fd) != 0 && errno != EINVAL) {
        failed = true;
    }
    int saved_errno = errno;
    if (::close(fd) != 0 && !failed) {
        failed = true;
        saved_errno = errno;
    }
    if (!failed && ::rename(temporary.data(), target.c_str()) != 0) {
        failed = true;
        saved_errno = errno;
        step = "cannot replace the file";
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
    return false;
}

/*
 * Remembers what a file held and later tells whether its content still matches. A stamp joins the
 * file's status with a hash of bytes the caller already has. The later check opens the path again,
 * compares sizes first and reads the content only when they agree. Modification time, device and
 * inode play no part in that check.
 */
#include "lib/file_stamp.h"

#include "lib/file_system.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// The size comes from the status but the hash from data, so if the disk held something else at
// this moment, a later file_changed_since finds a mismatch.
file_stamp stamp_of_status(const file_status& status, const char* data, size_t size) {
    file_stamp stamp;
    stamp.known = true;
    stamp.size = status.size;
    stamp.modified_ns = status.modified_ns;
    stamp.hash = bytes_hash(data, size);
    stamp.device = status.device;
    stamp.inode = status.inode;
    stamp.mode = status.mode;
    stamp.taken_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return stamp;
}

} // namespace

// A mode of 0 counts as not known and sets no limit; 0600 gives 0600.
uint32_t mode_limit_of(const file_stamp& stamp) {
    return stamp.known && stamp.mode != 0 ? stamp.mode : 07777u;
}

bool stamp_is_of(const file_stamp& stamp, const std::string& path) {
    file_status status;
    return stamp.known && status_of_path(path, &status) && status.device == stamp.device &&
           status.inode == stamp.inode;
}

uint64_t bytes_hash(const char* data, size_t size) {
    // eight bytes a step, each step mixed by a multiplication and a shift
    constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    // The size goes into the seed because the tail is padded with zeros: one zero byte and no
    // bytes would otherwise hash alike.
    uint64_t hash = 0x6A09E667F3BCC909ull ^ (size * multiplier);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 29;
    }
    // With 11 bytes, the loop above takes 8 and the last three land here at shifts 0, 8 and 16.
    uint64_t tail = 0;
    for (size_t shift = 0; i < size; ++i, shift += 8)
        tail |= static_cast<uint64_t>(static_cast<unsigned char>(data[i])) << shift;
    hash = (hash ^ tail) * multiplier;
    return hash ^ (hash >> 32);
}

file_stamp stamp_of_file(const std::string& path, const char* data, size_t size) {
    file_status status;
    if (!status_of_path(path, &status)) return file_stamp();
    return stamp_of_status(status, data, size);
}

file_stamp stamp_of_open_file(int fd, const char* data, size_t size) {
    file_status status;
    if (!status_of_open_file(fd, &status)) return file_stamp();
    return stamp_of_status(status, data, size);
}

file_change file_changed_since(const std::string& path, const file_stamp& known) {
    if (!known.known) return file_change::file_unchanged;
    // never blocks on a pipe or a device put in the file's place
    int fd = open_file(path, file_open::read);
    // Only a missing path counts as removed; a refused open, for instance, counts as changed.
    if (fd < 0) return errno == ENOENT ? file_change::file_removed : file_change::file_changed;
    file_status status;
    file_change result = file_change::file_changed;
    if (status_of_open_file(fd, &status) && status.regular && status.size == known.size) {
        // the same length is no proof: an outside edit may keep the length, the inode and
        // even put the old modification time back, so the bytes decide
        std::vector<char> bytes(static_cast<size_t>(known.size) + 1);
        // The spare byte catches growth after the status was taken: with a known size of 10, an
        // eleventh byte makes got 11. A read error leaves got short, which also means changed.
        size_t got = 0;
        for (;;) {
            ssize_t n = read_file(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (got == bytes.size()) break;
        }
        if (got == known.size && bytes_hash(bytes.data(), got) == known.hash)
            result = file_change::file_unchanged;
    }
    close_file(fd);
    return result;
}

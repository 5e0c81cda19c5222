#pragma once
// What the program remembers of a file it read or wrote, to tell later whether someone
// else changed it: its size, modification time and a hash of its bytes.

#include <cstddef>
#include <cstdint>
#include <string>

struct file_stamp {
    bool known = false; // false: nothing remembered (a setup never read or written)
    uint64_t size = 0;
    int64_t modified_ns = 0;        // modification time, nanoseconds since the epoch
    uint64_t hash = 0;              // bytes_hash of the whole content
    uint64_t device = 0, inode = 0; // a save by rename makes another file
    int64_t taken_ns = 0;           // when the stamp was taken
    uint32_t mode = 0;              // its permission bits (0: not known)
};

// the permission bits a file made from the setup behind stamp may have at most: those of
// the setup's own file (a private setup holds PIN codes and gives private copies), any for
// a setup never read from or written to a file
uint32_t mode_limit_of(const file_stamp& stamp);
// true when the file at path (links followed) is the one stamp was taken of
bool stamp_is_of(const file_stamp& stamp, const std::string& path);

// a hash of the bytes, quick enough for a whole setup file; 0 for none
uint64_t bytes_hash(const char* data, size_t size);

// the stamp of the file at path (links followed) whose whole content is data; an unknown
// stamp when the file cannot be examined
file_stamp stamp_of_file(const std::string& path, const char* data, size_t size);
// the stamp of an open file whose whole content is data
file_stamp stamp_of_open_file(int fd, const char* data, size_t size);

enum class file_change { file_unchanged, file_changed, file_removed };
// how the file at path stands against what was remembered: a file of another size has
// changed; one of the same size is read and the hash of its bytes decides, whatever its
// modification time and inode say: an outside edit may keep the length and the inode and
// put the old time back (a file only touched, or replaced by the same bytes, is
// unchanged); anything but a regular file counts as changed.
// An unknown stamp: unchanged.
file_change file_changed_since(const std::string& path, const file_stamp& known);

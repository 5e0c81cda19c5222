#pragma once
// What the program asks of the system's files, folders and processes, in one small set of
// calls: file_system_posix.cpp or file_system_win32.cpp makes them, as the build chooses, so
// that no other code asks which system it runs on.
//
// Paths are UTF-8 text. On Windows each call turns them into the system's wide paths (long
// ones included) and takes "/" or "\" between names. Files are open descriptors (on Windows
// the C runtime's, over the system's handle). A call that fails says why in errno; on
// Windows, a file another program holds open says EBUSY, and system_error_text names that
// program where the system tells it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <sys/types.h>

struct file_status {
    bool regular = false;
    bool folder = false;
    bool link = false; // a symbolic link (or on Windows a reparse point), when not followed
    uint64_t size = 0;
    int64_t modified_ns = 0; // last write, nanoseconds since the epoch
    // which file it is: on Windows the volume's serial number and the file's index
    uint64_t device = 0, inode = 0;
    uint64_t links = 1; // names the file has (hard links)
    // permission bits; on Windows 0600 (0400 when read-only) for a file, 0700 for a folder:
    // the access a user profile gives its owner, which the system's access lists decide
    uint32_t mode = 0;
    uint32_t owner = 0, group = 0;
    bool mine = true;     // owned by the user running the program
    bool my_group = true; // of the program's group
    long long modified_seconds() const { return static_cast<long long>(modified_ns / 1000000000); }
};

enum class file_look { follow_links, not_links };
// what the path is; false (errno) when it cannot be examined
bool status_of_path(const std::string& path, file_status* status, file_look look = file_look::follow_links);
// what the open file is; false (errno) when it cannot be examined
bool status_of_open_file(int fd, file_status* status);

enum class file_open {
    read,          // for reading, never blocking on a pipe or a device in the file's place
    read_own,      // as read, never through a symbolic link
    update,        // reading and writing (a write in place), never blocking
    private_write, // for writing, made (owner-only) when missing, never through a link
};
// the open file; -1 (errno) when it cannot be opened
int open_file(const std::string& path, file_open how);
// reads from an open file block again as usual (after open_file, once it is a regular file)
void use_blocking_reads(int fd);
// the stream of an open file for reading ("rb"); null (errno) when there is none
FILE* read_stream_of(int fd);
// reads at most size bytes; the count, 0 at the end, -1 (errno) on failure
ssize_t read_file(int fd, void* data, size_t size);
// as read_file, from the offset at (the file's position is not to be relied on after)
ssize_t read_file_at(int fd, void* data, size_t size, uint64_t at);
// writes at the offset at; the count written, -1 (errno) on failure
ssize_t write_file_at(int fd, const void* data, size_t size, uint64_t at);
// the position back to the file's start; false (errno) when it cannot be
bool rewind_file(int fd);
// room for length bytes from the offset from, the file's size unchanged; true when the room is
// taken or the file system takes none ahead
bool reserve_file_space(int fd, uint64_t from, uint64_t length);
// sets the permission bits; false (errno) when it cannot
bool set_file_mode(int fd, uint32_t mode);
bool set_path_mode(const std::string& path, uint32_t mode);
// gives the open file the owner and group of like; false (errno) when it cannot
bool set_file_owner(int fd, const file_status& like);
// closes the file; 0, or -1 (errno) when the system reports a failure
int close_file(int fd);
// the permission bits a new file gets from fopen (0666 less the umask)
uint32_t new_file_permissions();
// the folder opened to flush its entries to disk (file_system_calls::fsync); -1 where a folder
// cannot be opened so (on Windows, where a rename with write-through reaches the disk itself)
int open_folder_for_flush(const std::string& folder);
// flushes the folder's entries to disk straight, not through file_system_calls
void flush_folder_entries(const std::string& folder);

// creates a file of the user's own, not there before, its name from pattern, whose six "X"
// before the last suffix_length characters are replaced (pattern then holds the name); -1
// (errno) when none can be made
int create_temporary_file(std::string& pattern, size_t suffix_length = 0);
// as create_temporary_file, a folder of the user's own with the six "X" at the end; false (errno)
bool make_temporary_folder(std::string& pattern);
// makes one folder, the user's alone (mode 0700 as far as the umask leaves it); false (errno)
bool make_folder(const std::string& path);
// removes a file; false (errno)
bool remove_file(const std::string& path);
// gives the file from the name to, replacing a file there; false (errno)
bool rename_file(const std::string& from, const std::string& to);
// a second name to for the file from, never replacing a file there (EEXIST); false (errno)
bool link_file(const std::string& from, const std::string& to);
// true when the path exists (links followed)
bool path_exists(const std::string& path);
// true when the user may write the file, or make files in the folder
bool path_writable(const std::string& path);
// true when the user may read and write the file
bool path_readable_writable(const std::string& path);
// what a symbolic link holds; false when the path is not one
bool read_link(const std::string& path, std::string* target);

struct folder_entry {
    std::string name;
    uint64_t inode = 0; // 0 when the listing does not say
};
// the entries of a folder ("." and ".." among them on a POSIX system); false (errno)
bool list_folder(const std::string& folder, std::vector<folder_entry>& entries);

// the path as an absolute one (from the current folder); the path itself when that fails
std::string absolute_path(const std::string& path);
// the path of an existing file with every link and "." or ".." resolved; "" when it cannot be
std::string real_path(const std::string& path);
// the characters that part the names of a path: "/", and on Windows "\" as well
extern const char path_separators[];
// the folder part of a path ("." without one, the root at the root) and the name after it
std::string folder_of_path(const std::string& path);
std::string name_of_path(const std::string& path);

// this program's process
long process_id();
// true when no process of that id runs on this computer
bool process_ended(long id);
// the computer's name, as the system gives it
std::string system_host_name();
// the user's login name; "" when the system does not say
std::string system_login_name();
// the local time of a moment; false when it cannot be told
bool local_time_of(std::time_t moment, std::tm* local);
// the system's text for an errno value (on Windows, for EBUSY, the program holding the
// file where the system tells it)
std::string system_error_text(int error);
// lets a write past the file-size limit fail with "File too large" (like a full disk)
// instead of ending the process
void ignore_file_size_signal();

// the folders the system names for the user's settings (that follow the user from computer
// to computer) and for the program's own state (that stay on this one); "" where the desktop's
// conventions decide (the XDG folders)
std::string system_settings_home();
std::string system_state_home();

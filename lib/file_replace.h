#pragma once
// Writing a file safely: the text goes to a new file beside the target, which replaces
// the target only once it is wholly on disk. Where a replacement would lose what the
// file is (its owner and group, its other hard links) or no file can be created beside
// it, the file is written in place, once the whole text is ready.

#include "lib/file_stamp.h"
#include "lib/file_system.h"

#include <string>

// what a save did to the file on disk
struct file_write_outcome {
    bool existed = false;  // the target was there before the save
    bool in_place = false; // written in place rather than replaced
    bool touched = false;  // a failed save changed the target (in place, midway)
    file_stamp stamp;      // of the file written, when it was written
};

// writes text as the file's whole content; true when it was NOT written (reason in
// *error, "name: what: system reason"), the previous file then left as it was unless
// outcome->touched. A symbolic link is followed, also to a file that does not exist yet.
// Leftover temporary files of this program's processes that no longer run are removed
// from the folder. outcome may be null.
// A new file gets new_file_mode, or with 0 what the umask leaves of 0666.
// mode_limit: permission bits the file may have at most (a file holding PINs made from a
// private setup stays private, also when it replaces a more open one)
bool replace_file(const char* file_name, const std::string& text, std::string* error,
                  file_write_outcome* outcome = nullptr, mode_t new_file_mode = 0, mode_t mode_limit = 07777);
// the host name as it goes into the names of this program's own files
std::string file_host_name();
// "label: what: the system's text for error"
std::string file_reason(const std::string& label, const char* what, int error);
// the mark in the name of this program's temporary files: ".NAME.~ostrel-HOST-PID-XXXXXX"
extern const char file_temporary_mark[];

// the system calls a save goes through; tests and the fuzz target put failures in their
// place (restore with file_calls() = file_system_calls())
struct file_system_calls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*ftruncate)(int fd, off_t size);
    file_system_calls();
};
file_system_calls& file_calls();

// writes all of data to fd through file_calls(), again after a signal; false with errno,
// set to zero_write_error when a write takes nothing
bool write_whole(int fd, const char* data, size_t size, int zero_write_error);
// asks the folder's entries to disk (a new name made there survives a power cut); a folder
// that cannot be opened is passed over
void flush_folder(const std::string& folder);
// (folder_of_path and name_of_path: lib/file_system.h)

// creates the folder and every missing folder above it with mode 0700 (whatever the
// umask); folders already there are left as they are; true when it does not exist after
// (the reason in errno)
bool make_private_folders(const std::string& path);

// true when both names lead to one file (links followed; device and inode compared);
// false when either is missing
bool same_file(const std::string& first, const std::string& second);
// the permission bits of the file (links followed); 0 when it cannot be examined
mode_t file_permissions(const std::string& path);
// takes from a file written by other code (the printer's PDF) the permission bits beyond
// mode_limit; true when it has none of them after
bool limit_permissions(const std::string& path, mode_t mode_limit);

// opens a file for reading without ever blocking on a pipe or a device put in its place:
// the descriptor of a regular file (reads then block as usual), or -1 with *reason ("not a
// regular file", "a folder", or the system's text)
int open_regular_file(const std::string& path, std::string* reason);
enum class file_read { read, failed, too_large };
// the whole regular file into bytes, at most max_size bytes; *reason when it fails
file_read read_regular_file(const std::string& path, size_t max_size, std::string& bytes,
                            std::string* reason);

// why a folder may not keep the user's private files: "is a symbolic link", "is not a
// folder", "belongs to another user", "may be written by others" (or the system's text when
// it cannot be examined); "" when it is a folder of the user's own that only they can write in
std::string private_folder_problem(const std::string& path);

// (ignore_file_size_signal: lib/file_system.h)

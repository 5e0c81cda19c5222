#pragma once
// Writing a file safely: the text goes to a new file beside the target, which replaces
// the target only once it is wholly on disk. Where a replacement would lose what the
// file is (its owner and group, its other hard links) or no file can be created beside
// it, the file is written in place, once the whole text is ready.

#include "lib/file_stamp.h"

#include <string>

#include <sys/types.h>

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
bool replace_file(const char* file_name, const std::string& text, std::string* error,
                  file_write_outcome* outcome = nullptr, mode_t new_file_mode = 0);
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

// creates the folder and every missing folder above it with mode 0700 (whatever the
// umask); folders already there are left as they are; true when it does not exist after
bool make_private_folders(const std::string& path);

// lets a write past the file-size limit fail with "File too large" (like a full disk)
// instead of ending the process
void ignore_file_size_signal();

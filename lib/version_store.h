#pragma once
// The version store: every save that replaces a setup file first keeps the content it
// replaces, compressed, in the user's state folder, so that nothing once saved is gone.
//
// Layout, under the state folder (each folder owner-only, never followed through a link):
//   versions/                         the store
//   versions/h-XXXXXXXXXXXX/          one history per setup file, named at random once
//   versions/h-.../file               which file it belongs to: "ostrel-history 1", then
//                                     "DEVICE INODE", then the file's absolute path
//   versions/h-.../000017.version     version 17: a text header (time, login name, program
//                                     version, size and hash of the content, the summary of
//                                     the differences), an empty line, the content deflated
//   versions/h-.../000017.summary     the summary when it was worked out after the version
//
// Finding a file's history again: a save by rename gives the file another inode, so each
// save notes the inode the file has afterwards. A history whose noted inode (and device) is
// the file's and whose noted folder is the file's folder is the file's (the file was renamed
// within its folder since, or the program started again); else the history noted for the
// file's path is. Each save notes the name and inode again.
//
// A version appears under its name whole or not at all: it is written under a temporary
// name, flushed, then linked to its number (which fails when another process took that
// number first: the next is tried). Versions past the limits go, the oldest first.
// Whatever goes wrong here is said in the answer and never stops the save that asked.

#include <cstdint>
#include <string>
#include <vector>

// the state folder under which "versions" is kept; "" when there is none that is safe to use
// (then no version is kept and none is read)
std::string& version_store_folder();

// how much of each file's history is kept
struct version_limits {
    unsigned count = 100;          // versions
    uint64_t bytes = 200ull << 20; // bytes on disk of one file's versions together
};
version_limits& version_store_limits();
// the limits from the settings "versions_kept" (a count) and "versions_megabytes" as stored
// (decimal text; "" or anything else than a whole number from 1 up: the default)
version_limits version_limits_from(const std::string& count, const std::string& megabytes);

// one version of a file as the store lists it
struct kept_version {
    unsigned number = 0;   // 1 for the first version kept of the file, counting up
    long long time = 0;    // when it was replaced, seconds since the epoch
    std::string user;      // login name of who saved over it
    std::string program;   // version of the program that kept it
    std::string summary;   // one line: what the save changed ("" when not worked out)
    std::string file_name; // the file's path when it was kept
    uint64_t size = 0;     // of the content
    uint64_t hash = 0;     // bytes_hash of the content
    uint64_t stored = 0;   // bytes the version takes on disk
    std::string path;      // the version's own file
};

// the history of one file
struct version_list {
    std::string folder;                  // the history's folder; "" when the file has none
    std::vector<kept_version> versions;  // oldest first
    std::vector<std::string> unreadable; // version files left out, each "NAME: reason"
    std::string problem;                 // why the store cannot be read ("" when it can)
};

// keeps content, what a save is about to replace in file, as the file's newest version;
// summary may be "" (set_version_summary adds it later). true when it was NOT kept (reason in
// *error); kept (may be null) receives the version.
bool keep_version(const std::string& file, const std::string& content, const std::string& summary,
                  const std::string& program, std::string* error, kept_version* kept = nullptr);
// the history folder of file (see above), made with the store when make and there is none;
// "" with *problem when the store cannot be used, "" alone when file has no history
std::string version_history_folder(const std::string& file, bool make, std::string* problem);
// as keep_version, into a history found before (a save looks it up before the file changes)
bool keep_version_in(const std::string& history, const std::string& file, const std::string& content,
                     const std::string& summary, const std::string& program, std::string* error,
                     kept_version* kept = nullptr);
// adds the summary to a version kept without one; true when it was not written
bool set_version_summary(const kept_version& version, const std::string& summary);
// after a save wrote file: notes its name and inode so that its history (found by name, or
// the one given) is found again
void note_saved_file(const std::string& file, const std::string& history = std::string());

// the history of file (found by its inode in its folder, else by its name); a corrupt or
// foreign version file is left out and named in unreadable
version_list list_versions(const std::string& file);
// the version of that number in the list; null when there is none
const kept_version* find_version(const version_list& list, unsigned number);
// the whole content of a version, checked against its size and hash; true when it could NOT
// be read (reason in *error, content then undefined)
bool read_version(const kept_version& version, std::string& content, std::string* error);

// the user's login name as a version records it ("" never: the user number when no name)
std::string login_name();

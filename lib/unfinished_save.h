#pragma once
// A save that writes a file in place (to keep its owner, group or other hard links, or in a
// folder where no file can be created) first sets the whole new content aside, with a mark
// naming the file it goes to: beside the file when its folder takes a new file, else in the
// user's state folder. The mark goes once the file is wholly written. When the program is
// killed midway, the file may be cut off; the content set aside lets the next start (or the
// next Open of that file) put the whole new content in its place.
//
// Beside the file the content is kept as ".NAME.~ostrel-unfinished-HOST-PID-XXXXXX", in the
// state folder as "unfinished-HOST-PID-XXXXXX.save"; either is made complete first under a
// temporary name and then renamed, so a name of that form always holds the whole content.
// It holds the content the file had before as well: a file found cut off by the kill (each
// byte that of the new or of the old content) is then told from one someone changed since,
// and is completed at the next start without a question.

#include <cstdint>
#include <string>
#include <vector>

// the user's state folder, where content is set aside when the file's own folder takes no
// new file; "" when there is none that is safe to use (then such a save is refused)
std::string& unfinished_save_folder();

// content set aside by a save in place of a process that no longer runs
struct unfinished_save {
    std::string journal;   // the file holding it
    std::string target;    // the file that was being saved
    uint64_t size = 0;     // of the new content
    uint64_t hash = 0;     // bytes_hash of the new content
    uint64_t old_hash = 0; // bytes_hash of the content it replaced
    uint64_t old_size = 0; // of that content, when it was set aside too (has_old)
    bool has_old = false;  // false for content set aside by earlier versions
    long long written = 0; // when it was set aside, seconds since the epoch
};

// sets text aside for a save in place of target (absolute or relative path as the save
// uses it), with old_text, its present content; the path of what was set aside, or "" with
// *error
std::string set_save_aside(const std::string& target, const std::string& text, const std::string& old_text,
                           std::string* error);
// removes what set_save_aside made, once the file holds the new content
void drop_set_aside(const std::string& journal);

// the saves in place that did not end, of this program's processes on this host that no
// longer run: beside target and in the state folder for target; for an empty target, those
// in the state folder (for any file)
std::vector<unfinished_save> unfinished_saves(const std::string& target);

enum class unfinished_state {
    finished,    // the file holds the new content: the save ended, only its mark was left
    untouched,   // the file holds the content from before the save
    interrupted, // the save was cut off midway: each byte of the file is that of the new or
                 // the old content, and its size between theirs
    broken,      // the file holds neither (changed since, or cut off where the old content
                 // was not set aside)
};
unfinished_state state_of(const unfinished_save& save);
// reads the content set aside; false when it cannot be read whole
bool read_set_aside(const unfinished_save& save, std::string& text);
// writes the content set aside into its file and removes it; true when it was NOT done
// (reason in *error)
bool restore_unfinished_save(const unfinished_save& save, std::string* error);

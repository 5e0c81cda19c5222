#pragma once
// The recovery copy: while the setup holds unsaved changes, a copy of it is written every
// minute into the user's state folder (readable by the user alone). Save and discarding
// the changes remove it; a copy left by a run that ended without saving is offered at the
// next start.

#include "lib/file_stamp.h"

#include <functional>
#include <string>
#include <vector>

class Platform;

// a copy left by a run that ended
struct recovery_copy {
    std::string copy;      // the copy's path
    std::string file_name; // the file it was made from ("" for a setup never saved)
    file_stamp stamp;      // that file as the run had read or written it
    long long written = 0; // when the copy was written, seconds since the epoch
};

class Recovery {
public:
    static constexpr int interval_ms = 60000;

    explicit Recovery(Platform& platform);
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    // starts the timer; on each tick a setup with unsaved changes is copied: modified
    // tells whether it has them, text gives it in its file form, file_name and stamp the
    // file it belongs to
    void start(std::function<bool()> modified, std::function<std::string()> text,
               std::function<std::string()> file_name, std::function<file_stamp()> stamp);
    // one tick: writes the copy when there are unsaved changes, else removes it
    void tick();
    // removes this run's copy (after a save, or when the changes are given up)
    void remove();
    // this run's copy, "recovery-HOST-PID-XXXXXX.xml" (made when first asked for); "" when
    // there is no state folder that is the user's own: a folder that is a link, belongs to
    // another user or that others may write in is never used (said once)
    std::string copy_path();
    // this run's copy when one was named, else ""
    const std::string& made_copy() const { return copy_; }
    // the state folder when it is safe to use, else "" (said once: a folder others could
    // touch in a message, one that cannot be made in the status bar)
    std::string folder();
    // the status note of a state folder that cannot be made, once the window shows (the
    // start and each tick ask; it is said once)
    void say_state_problem();
    // what the last folder() found, for Help > About: "State folder: PATH", or why none is used
    const std::string& state_note() const { return state_note_; }
    // copies left by runs of this program on this host that no longer run, newest first
    std::vector<recovery_copy> leftovers();
    // takes a leftover over as this run's own copy (it stays until the next save or
    // discard); false when it cannot
    bool adopt(const recovery_copy& leftover);
    // drops a leftover the user does not want
    void discard(const recovery_copy& leftover);
    // offers each leftover, newest first, until one is restored: restore(copy, leftover)
    // opens the copy (adopted as this run's own) for the file it belongs to and says
    // whether it did; Discard removes a leftover; closing the question keeps it for later
    void offer(const std::function<bool(const std::string&, const recovery_copy&)>& restore);
    // the question for a leftover: "<file> has unsaved changes from <date time>. Restore them?"
    static std::string question(const recovery_copy& leftover);

private:
    Platform& platform_;
    std::function<bool()> modified_;
    std::function<std::string()> text_;
    std::function<std::string()> file_name_;
    std::function<file_stamp()> stamp_;
    std::string copy_; // this run's copy, once named
    bool warned_ = false;
    std::string state_note_;
    std::string pending_note_;
};

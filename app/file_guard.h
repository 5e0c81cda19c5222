#pragma once
// Guards the open setup's file against changes made by others (another editor, a
// colleague, a sync tool): Save asks before it replaces a file that changed on disk since
// it was read or written, and while the window is open the file is watched.

#include "lib/file_stamp.h"

#include <functional>
#include <string>

class Platform;
class myXMLdocument;

// the first line of the message of a failed save to name: whether the file on disk is as
// it was ("no file was there" says nothing of it)
std::string save_failure_headline(const std::string& name, const myXMLdocument& document);

class FileGuard {
public:
    explicit FileGuard(Platform& platform);
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

    // before document is saved to name: true when the save may go on (name is not the
    // followed file, or that file is as it was last read or written, or the user agreed to
    // replace it; Cancel is the default)
    bool may_save(const std::string& name, const myXMLdocument& document);
    // follows the open setup's file after an open or a save ("" after New: nothing);
    // stamp gives what was last read or written, modified whether the setup holds unsaved
    // changes, reload opens the file again, compare shows the file's differences with the
    // open setup (from which the user takes over what he wants)
    void follow(const std::string& file_name, std::function<file_stamp()> stamp,
                std::function<bool()> modified, std::function<void()> reload,
                std::function<void()> compare = nullptr);
    // the followed file changed on disk (asked once until the next open or save): without
    // unsaved changes the user is offered to reload it; with them to compare it with the open
    // setup, reload it or keep his own (then the status bar says Save will ask)
    void changed_on_disk();

private:
    Platform& platform_;
    std::string file_name_;
    std::function<file_stamp()> stamp_;
    std::function<bool()> modified_;
    std::function<void()> reload_;
    std::function<void()> compare_;
    bool noted_ = false;
};

/*
 * Compares the open setup's file on disk with the stamp of its last read or write, both before a
 * save and when the platform reports a change. follow must run after an open or a save: it takes
 * the file name and the callbacks that the later checks use. The watch then leads to
 * changed_on_disk, which asks or informs the user and stays quiet until follow is called again.
 */
#include "app/file_guard.h"

#include "lib/lib_xml.h"
#include "ui/platform.h"
#include "lib/lib_tr.h"

#include <utility>

std::string save_failure_headline(const std::string& name, const myXMLdocument& document) {
    // Tested before save_found_file, because a file the save has begun to touch may be incomplete
    // even though it was found. With neither flag set, the message says nothing about the state of
    // the disk.
    if (document.save_touched_file())
        return ostrel_arg(
            ostrel_tr("Fmain", "The setup was not saved to \"%1\"; the file on disk may be incomplete."),
            name);
    if (document.save_found_file())
        return ostrel_arg(
            ostrel_tr("Fmain", "The setup was not saved to \"%1\"; the file on disk is unchanged."), name);
    return ostrel_arg(ostrel_tr("Fmain", "The setup was not saved to \"%1\"."), name);
}

FileGuard::FileGuard(Platform& platform) : platform_(platform) {}

bool FileGuard::may_save(const std::string& name, const myXMLdocument& document) {
    // A save under a name other than the followed one is not questioned here, since the stamp
    // describes the followed file alone.
    if (name.empty() || name != file_name_) return true;
    if (file_changed_since(name, document.stamp()) == file_change::file_unchanged) return true;
    return platform_.ask(replace_question(ostrel_arg(
               ostrel_tr("Fmain", "%1 was changed on disk since it was opened. Replace it with this setup?"),
               name))) == question_button::replace;
}

void FileGuard::follow(const std::string& file_name, std::function<file_stamp()> stamp,
                       std::function<bool()> modified, std::function<void()> reload,
                       std::function<void()> compare) {
    file_name_ = file_name;
    stamp_ = std::move(stamp);
    modified_ = std::move(modified);
    reload_ = std::move(reload);
    compare_ = std::move(compare);
    // A new stamp source starts a new round, so the next change on disk is reported again.
    noted_ = false;
    if (file_name_.empty()) {
        platform_.watch_file("", nullptr);
        return;
    }
    // The callback holds this, so the guard has to exist for as long as the platform may call it.
    platform_.watch_file(file_name_, [this] { changed_on_disk(); });
}

void FileGuard::changed_on_disk() {
    if (file_name_.empty() || noted_ || !stamp_) return;
    // our own save, or a file only touched
    file_change change = file_changed_since(file_name_, stamp_());
    // Returns with noted_ still false, so our own save does not use up the one notice for a later
    // change by others.
    if (change == file_change::file_unchanged) return;
    // Set before a question is asked, so a further notice that arrives while the question is open
    // returns at the top.
    noted_ = true;
    if (change == file_change::file_removed) {
        platform_.show_status(
            ostrel_arg(ostrel_tr("Fmain", "%1 was removed from disk; Save writes it again."), file_name_));
    } else if (modified_ && modified_()) {
        // both sides changed: the user sees the file's differences and takes over what he
        // wants, or takes one side whole
        question_button answer = question_button::keep_mine;
        // Without a compare callback no question is asked: the answer stays keep_mine and the
        // status bar alone tells of the change.
        if (compare_)
            answer = platform_.ask(question_box{
                ostrel_arg(ostrel_tr("Fmain", "%1 was changed on disk, and this setup has unsaved changes. "
                                              "Compare the file with this setup, reload it (your changes "
                                              "are lost) or keep yours?"),
                           file_name_),
                {question_button::reload, question_button::compare, question_button::keep_mine},
                question_button::compare,
                question_button::keep_mine,
                question_tone::warning});
        // each runs on a copy: it may follow the file anew, which replaces these
        if (answer == question_button::compare) {
            std::function<void()> compare = compare_;
            compare();
        } else if (answer == question_button::reload) {
            std::function<void()> reload = reload_;
            if (reload) reload();
        } else {
            platform_.show_status(
                ostrel_arg(ostrel_tr("Fmain", "%1 was changed on disk; Save will ask before replacing it."),
                           file_name_));
        }
    } else if (platform_.ask(question_box{
                   ostrel_arg(ostrel_tr("Fmain", "%1 was changed on disk. Reload it?"), file_name_),
                   {question_button::reload, question_button::keep_mine},
                   question_button::reload,
                   question_button::keep_mine,
                   question_tone::warning}) == question_button::reload) {
        // the reload follows the file anew, which replaces reload_ while it runs
        std::function<void()> reload = reload_;
        if (reload) reload();
    }
}

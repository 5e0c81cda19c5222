/*
 * Keeps an unsaved setup as a pair of files in the state folder, the setup's text and a note on
 * the file it belongs to, and hands pairs from ended runs back later. Timer ticks pull the current
 * text through the callbacks given to start and write the pair under a name that copy_path settles
 * and copy_ remembers. offer walks what leftovers finds and, on Restore, has adopt rename the pair
 * to this run's name before the caller opens it. Naming a copy and listing leftovers both go
 * through folder, which checks the state folder anew at each call.
 */
#include "app/recovery.h"

#include "lib/lib_tr.h"
#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "ui/platform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

namespace {

// "recovery-HOST-PID.xml" holds the setup; "recovery-HOST-PID.name" what it belongs to:
// a first line "known size time hash mode", then the file name (notes of earlier versions
// have no mode)
std::string note_of(const std::string& copy) {
    // Needs a path ending in ".xml", as the last four characters are cut unchecked:
    // "recovery-h-12-Ab12Cd.xml" gives "recovery-h-12-Ab12Cd.name".
    return copy.substr(0, copy.size() - 4) + ".name";
}

std::string note_text(const std::string& file_name, const file_stamp& stamp) {
    char numbers[128];
    // The five numbers at their longest, with their spaces and the line end, stay under 80
    // characters, so 128 cannot cut them short. read_note parses this same order of fields, so the
    // two must change together.
    std::snprintf(numbers, sizeof numbers, "%d %llu %lld %llu %u\n", stamp.known ? 1 : 0,
                  static_cast<unsigned long long>(stamp.size), static_cast<long long>(stamp.modified_ns),
                  static_cast<unsigned long long>(stamp.hash), static_cast<unsigned>(stamp.mode));
    return numbers + file_name;
}

// false when the note cannot be read: never through a link, never waiting on a pipe, only
// a plain file of the user's own
bool read_note(const std::string& path, recovery_copy* leftover) {
    int fd = open_file(path, file_open::read_own);
    if (fd < 0) return false;
    file_status status;
    // The checks are made on the open descriptor, not on the path, so they hold for the very file
    // that is read next, even if the name is given to another one meanwhile.
    if (!status_of_open_file(fd, &status) || !status.regular || !status.mine || status.size > 65536) {
        close_file(fd);
        return false;
    }
    std::string text;
    char buffer[4096];
    // The size is tested again here because the file may grow after the check above; reading stops
    // once 65536 bytes are held.
    for (ssize_t got; (got = read_file(fd, buffer, sizeof buffer)) > 0 && text.size() < 65536;)
        text.append(buffer, static_cast<size_t>(got));
    close_file(fd);
    size_t line_end = text.find('\n');
    if (line_end == std::string::npos) return false;
    int known = 0;
    unsigned long long size = 0, hash = 0;
    long long modified = 0;
    unsigned mode = 0;
    const std::string first_line = text.substr(0, line_end);
    // Four fields are enough: a note without a mode leaves mode at 0. leftover is filled only
    // after this test, so a false result leaves it as it was.
    if (std::sscanf(first_line.c_str(), "%d %llu %lld %llu %u", &known, &size, &modified, &hash, &mode) < 4)
        return false;
    leftover->stamp.mode = mode & 07777u;
    leftover->stamp.known = known == 1;
    leftover->stamp.size = size;
    leftover->stamp.modified_ns = modified;
    leftover->stamp.hash = hash;
    // Everything after the first line end is the name, so a file name that itself holds a line end
    // comes back whole. An empty rest means a setup never saved.
    leftover->file_name = text.substr(line_end + 1);
    return true;
}

} // namespace

Recovery::Recovery(Platform& platform) : platform_(platform) {}

void Recovery::start(std::function<bool()> modified, std::function<std::string()> text,
                     std::function<std::string()> file_name, std::function<file_stamp()> stamp) {
    modified_ = std::move(modified);
    text_ = std::move(text);
    file_name_ = std::move(file_name);
    stamp_ = std::move(stamp);
    // The timer's callback holds this object's address, so the object has to live as long as the
    // timer can fire. The callbacks are set first, as tick does nothing without modified_ and
    // text_.
    platform_.start_timer(interval_ms, [this] { tick(); });
}

// Both kinds of failure share warned_, so just the first one met in a run is announced, while
// state_note_ is rewritten by each call and tells the latest finding. A folder that cannot be made
// leaves its message in pending_note_ for say_state_problem; an unsuitable one is told at once in
// a box.
std::string Recovery::folder() {
    std::string folder = platform_.state_folder();
    if (folder.empty()) {
        state_note_ = ostrel_tr("recovery", "State folder: none; no recovery copies are kept.");
        return std::string();
    }
    if (make_private_folders(folder)) {
        // said once a run, in the status bar; Help > About keeps saying it
        const std::string reason = system_error_text(errno);
        state_note_ = ostrel_arg(ostrel_tr("recovery", "State folder: %1 cannot be made (%2); no recovery "
                                                       "copies are kept."),
                                 folder, reason);
        if (!warned_) {
            warned_ = true;
            pending_note_ = (ostrel_arg(
                ostrel_tr("recovery",
                          "The editor keeps no recovery copies: its state folder %1 cannot be made "
                          "(%2). A save in place in a folder that takes no new file is refused."),
                folder, reason));
        }
        return std::string();
    }
    std::string problem = private_folder_problem(folder);
    if (problem.empty()) {
        state_note_ = ostrel_arg(ostrel_tr("recovery", "State folder: %1"), folder);
        return folder;
    }
    state_note_ = ostrel_arg(ostrel_tr("recovery", "State folder: %1 %2; no recovery copies are kept."),
                             folder, problem);
    // said once a run; nothing is written there
    if (!warned_) {
        warned_ = true;
        platform_.show_error(
            ostrel_arg(ostrel_tr("recovery", "The editor keeps no recovery copies: its state "
                                             "folder %1 %2. Only a folder of your own that "
                                             "others cannot write in is used."),
                       folder, problem));
    }
    return std::string();
}

std::string Recovery::copy_path() {
    std::string state = folder();
    if (state.empty()) return std::string();
    // this run's name, made once: unpredictable, created where nothing stood (never through
    // a link another user planted), a plain file of the user's own
    if (!copy_.empty() && copy_.compare(0, state.size() + 1, state + "/") == 0) {
        file_status status;
        if (!status_of_path(copy_, &status, file_look::not_links) ||
            (status.regular && status.mine && status.links == 1))
            return copy_;
    }
    std::string name =
        state + "/recovery-" + file_host_name() + "-" + std::to_string(process_id()) + "-XXXXXX.xml";
    int fd = create_temporary_file(name, 4);
    if (fd < 0) return std::string();
    close_file(fd);
    // the empty file keeps the name taken until the copy replaces it
    copy_ = name;
    return copy_;
}

void Recovery::say_state_problem() {
    if (pending_note_.empty()) return;
    platform_.show_status(pending_note_);
    pending_note_.clear();
}

// The whole text is written again on each tick while there are unsaved changes, whether or not it
// differs from the last copy. Once the setup counts as unmodified, the pair is removed instead, so
// a saved setup leaves nothing to offer.
void Recovery::tick() {
    say_state_problem();
    if (!modified_ || !text_) return;
    if (!modified_()) {
        remove();
        return;
    }
    std::string copy = copy_path();
    if (copy.empty()) return;
    try {
        std::string error;
        // the copy first: a note without its copy is never offered
        if (replace_file(copy.c_str(), text_(), &error, nullptr, 0600)) return;
        // replace_file returned false for the copy, which means it was written. A missing
        // file_name_ or stamp_ callback gives an empty name or a default stamp, so the note can
        // still be written.
        replace_file(note_of(copy).c_str(),
                     note_text(file_name_ ? file_name_() : "", stamp_ ? stamp_() : file_stamp()), &error,
                     nullptr, 0600);
    } catch (const std::bad_alloc&) {
        // the next tick tries again
    }
}

void Recovery::remove() {
    if (copy_.empty()) return;
    remove_file(note_of(copy_));
    remove_file(copy_);
    // Forgetting the name makes the next copy_path create a new one, and makes a second remove do
    // nothing.
    copy_.clear();
}

std::vector<recovery_copy> Recovery::leftovers() {
    std::vector<recovery_copy> found;
    std::string folder = this->folder();
    if (folder.empty()) return found;
    std::vector<folder_entry> entries;
    if (!list_folder(folder, entries)) return found;
    // The host is part of the prefix because a process id says something only about the machine it
    // ran on. A host "a" also matches files of a host "a-b" here, but their middle part then
    // begins with "b-" and fails the digits test below.
    const std::string prefix = "recovery-" + file_host_name() + "-";
    for (const folder_entry& entry : entries) {
        const std::string& name = entry.name;
        if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 5 ||
            name.compare(name.size() - 4, 4, ".xml") != 0)
            continue;
        // "PID-XXXXXX", or "PID" as earlier versions named it
        std::string digits = name.substr(prefix.size(), name.size() - 4 - prefix.size());
        // For "1234-Ab12Cd" the length is 11 and the character at 11 - 7 = 4 is the "-", so the
        // text is cut to "1234". A bare "1234" is too short for the test and stays whole.
        if (digits.size() > 7 && digits[digits.size() - 7] == '-') digits.resize(digits.size() - 7);
        // At most nine digits are let through, so the largest number, 999999999, fits even a
        // 32-bit long and std::stol cannot throw.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        long pid = std::stol(digits);
        // a run still going keeps its own
        if (pid == process_id() || !process_ended(pid)) continue;
        recovery_copy leftover;
        leftover.copy = folder + "/" + name;
        file_status status;
        if (!status_of_path(leftover.copy, &status, file_look::not_links) || !status.regular || !status.mine)
            continue;
        // A copy without a readable note is passed over, so an empty file that only reserved a
        // name is not offered.
        if (!read_note(note_of(leftover.copy), &leftover)) continue;
        leftover.written = status.modified_seconds();
        found.push_back(leftover);
    }
    std::sort(found.begin(), found.end(),
              [](const recovery_copy& a, const recovery_copy& b) { return a.written > b.written; });
    return found;
}

// copy_path may create an empty file to hold this run's name; the first rename puts the leftover
// in its place. This run's own note is removed beforehand, so that it cannot describe the
// leftover's copy.
bool Recovery::adopt(const recovery_copy& leftover) {
    std::string copy = copy_path();
    if (copy.empty()) return false;
    remove_file(note_of(copy));
    // the note goes last: until then the old name still pairs the copy with its note
    if (!rename_file(leftover.copy, copy)) return false;
    return rename_file(note_of(leftover.copy), note_of(copy));
}

void Recovery::discard(const recovery_copy& leftover) {
    // With the note gone first, an interruption between the two calls leaves a copy that leftovers
    // skips.
    remove_file(note_of(leftover.copy));
    remove_file(leftover.copy);
}

void Recovery::offer(const std::function<bool(const std::string&, const recovery_copy&)>& restore) {
    for (const recovery_copy& leftover : leftovers()) {
        // closing the box decides nothing: the copy is offered again at the next start
        question_button choice =
            platform_.ask(question_box{question(leftover),
                                       {question_button::restore, question_button::discard},
                                       question_button::restore,
                                       question_button::cancel,
                                       question_tone::question});
        if (choice == question_button::discard) discard(leftover);
        if (choice != question_button::restore) continue;
        // When adopting or opening fails, the next older leftover is offered. After a success the
        // remaining ones stay untouched in the folder for a later start.
        if (adopt(leftover) && restore(copy_path(), leftover)) return;
    }
}

std::string Recovery::question(const recovery_copy& leftover) {
    char when[64] = "";
    std::time_t written = static_cast<std::time_t>(leftover.written);
    std::tm local;
    // local is read only when local_time_of succeeded, as && stops before strftime otherwise.
    // strftime returns 0 when the text does not fit, which also leads to the wording without a
    // date.
    bool dated =
        local_time_of(written, &local) && std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local) > 0;
    if (leftover.file_name.empty())
        return dated
                   ? ostrel_arg(
                         ostrel_tr("Fmain", "A setup never saved has unsaved changes from %1. Restore them?"),
                         when)
                   : ostrel_tr("Fmain",
                               "A setup never saved has unsaved changes from an earlier run. Restore them?");
    return dated ? ostrel_arg(ostrel_tr("Fmain", "%1 has unsaved changes from %2. Restore them?"),
                              leftover.file_name, when)
                 : ostrel_arg(ostrel_tr("Fmain", "%1 has unsaved changes from an earlier run. Restore them?"),
                              leftover.file_name);
}

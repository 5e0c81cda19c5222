#include "app/recovery.h"

#include "lib/lib_tr.h"
#include "lib/file_replace.h"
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

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "recovery-HOST-PID.xml" holds the setup; "recovery-HOST-PID.name" what it belongs to:
// a first line "known size time hash mode", then the file name (notes of earlier versions
// have no mode)
std::string note_of(const std::string& copy) {
    return copy.substr(0, copy.size() - 4) + ".name";
}

std::string note_text(const std::string& file_name, const file_stamp& stamp) {
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "%d %llu %lld %llu %u\n", stamp.known ? 1 : 0,
                  static_cast<unsigned long long>(stamp.size), static_cast<long long>(stamp.modified_ns),
                  static_cast<unsigned long long>(stamp.hash), static_cast<unsigned>(stamp.mode));
    return numbers + file_name;
}

// false when the note cannot be read: never through a link, never waiting on a pipe, only
// a plain file of the user's own
bool read_note(const std::string& path, recovery_copy* leftover) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        status.st_size > 65536) {
        ::close(fd);
        return false;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 65536;)
        text.append(buffer, static_cast<size_t>(got));
    ::close(fd);
    size_t line_end = text.find('\n');
    if (line_end == std::string::npos) return false;
    int known = 0;
    unsigned long long size = 0, hash = 0;
    long long modified = 0;
    unsigned mode = 0;
    const std::string first_line = text.substr(0, line_end);
    if (std::sscanf(first_line.c_str(), "%d %llu %lld %llu %u", &known, &size, &modified, &hash, &mode) < 4)
        return false;
    leftover->stamp.mode = mode & 07777u;
    leftover->stamp.known = known == 1;
    leftover->stamp.size = size;
    leftover->stamp.modified_ns = modified;
    leftover->stamp.hash = hash;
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
    platform_.start_timer(interval_ms, [this] { tick(); });
}

std::string Recovery::folder() {
    std::string folder = platform_.state_folder();
    if (folder.empty()) {
        state_note_ = ostrel_tr("recovery", "State folder: none; no recovery copies are kept.");
        return std::string();
    }
    if (make_private_folders(folder)) {
        // said once a run, in the status bar; Help > About keeps saying it
        const std::string reason = std::strerror(errno);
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
        struct stat status;
        if (::lstat(copy_.c_str(), &status) != 0 ||
            (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1))
            return copy_;
    }
    std::string pattern =
        state + "/recovery-" + file_host_name() + "-" + std::to_string(::getpid()) + "-XXXXXX.xml";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
    if (fd < 0) return std::string();
    ::close(fd);
    // the empty file keeps the name taken until the copy replaces it
    copy_ = name.data();
    return copy_;
}

void Recovery::say_state_problem() {
    if (pending_note_.empty()) return;
    platform_.show_status(pending_note_);
    pending_note_.clear();
}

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
        replace_file(note_of(copy).c_str(),
                     note_text(file_name_ ? file_name_() : "", stamp_ ? stamp_() : file_stamp()), &error,
                     nullptr, 0600);
    } catch (const std::bad_alloc&) {
        // the next tick tries again
    }
}

void Recovery::remove() {
    if (copy_.empty()) return;
    ::unlink(note_of(copy_).c_str());
    ::unlink(copy_.c_str());
    copy_.clear();
}

std::vector<recovery_copy> Recovery::leftovers() {
    std::vector<recovery_copy> found;
    std::string folder = this->folder();
    if (folder.empty()) return found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    const std::string prefix = "recovery-" + file_host_name() + "-";
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 5 ||
            name.compare(name.size() - 4, 4, ".xml") != 0)
            continue;
        // "PID-XXXXXX", or "PID" as earlier versions named it
        std::string digits = name.substr(prefix.size(), name.size() - 4 - prefix.size());
        if (digits.size() > 7 && digits[digits.size() - 7] == '-') digits.resize(digits.size() - 7);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        // a run still going keeps its own
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        recovery_copy leftover;
        leftover.copy = folder + "/" + name;
        struct stat status;
        if (::lstat(leftover.copy.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        if (!read_note(note_of(leftover.copy), &leftover)) continue;
        leftover.written = static_cast<long long>(status.st_mtime);
        found.push_back(leftover);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const recovery_copy& a, const recovery_copy& b) { return a.written > b.written; });
    return found;
}

bool Recovery::adopt(const recovery_copy& leftover) {
    std::string copy = copy_path();
    if (copy.empty()) return false;
    ::unlink(note_of(copy).c_str());
    // the note goes last: until then the old name still pairs the copy with its note
    if (::rename(leftover.copy.c_str(), copy.c_str()) != 0) return false;
    return ::rename(note_of(leftover.copy).c_str(), note_of(copy).c_str()) == 0;
}

void Recovery::discard(const recovery_copy& leftover) {
    ::unlink(note_of(leftover.copy).c_str());
    ::unlink(leftover.copy.c_str());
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
        if (adopt(leftover) && restore(copy_path(), leftover)) return;
    }
}

std::string Recovery::question(const recovery_copy& leftover) {
    char when[64] = "";
    std::time_t written = static_cast<std::time_t>(leftover.written);
    std::tm local;
    bool dated =
        ::localtime_r(&written, &local) && std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local) > 0;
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

#include "app/version_keeper.h"

#include "app/version.h"
#include "fleet/version_history.h"
#include "lib/file_replace.h"
#include "lib/file_stamp.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/version_store.h"
#include "lib/xml_limits.h"
#include "ui/platform.h"

#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

struct VersionKeeper::replaced {
    std::string path;
    std::string history; // the file's history, found before the save changes its inode
    std::string problem; // why no version can be kept ("" when one can)
    int fd = -1;         // the file as it was, when the save goes by rename
    std::string content; // the file as it was, when the save writes in place
    bool has_content = false;
    int written_fd = -1; // the file as the save left it, for the summary
    ~replaced() {
        if (fd >= 0) close_file(fd);
        if (written_fd >= 0) close_file(written_fd);
    }
};

namespace {

// the whole content of an open file, at most limit bytes; false when it cannot be read
bool read_descriptor(int fd, std::string& bytes, size_t limit) {
    file_status status;
    if (!status_of_open_file(fd, &status) || !status.regular || status.size > limit) return false;
    bytes.resize(static_cast<size_t>(status.size));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = read_file_at(fd, &bytes[got], bytes.size() - got, got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// true when a save of the file goes by rename (a new file put in its place), which leaves the
// old content whole behind an open descriptor: a file of the user's own and group, with one
// link, in a folder that takes a new file
bool saved_by_rename(const std::string& path, const file_status& status) {
    if (status.links != 1 || !status.mine || !status.my_group) return false;
    return path_writable(folder_of_path(path));
}

std::string not_kept(const std::string& path, const std::string& reason) {
    return ostrel_arg(ostrel_tr("Fmain", "Saved; the version %1 held before was not kept: %2"), path, reason);
}

} // namespace

VersionKeeper::VersionKeeper(Platform& platform)
    : platform_(platform), alive_(std::make_shared<bool>(true)) {}

VersionKeeper::~VersionKeeper() {
    *alive_ = false;
    for (std::future<void>& work : writing_)
        if (work.valid()) work.wait();
}

void VersionKeeper::before_save(const std::string& path) {
    taken_.reset();
    if (version_store_folder().empty()) return;
    auto taken = std::make_unique<replaced>();
    taken->path = path;
    try {
        // the file itself, as the save will find it (a link followed)
        int fd = open_file(path, file_open::read);
        if (fd < 0) return; // nothing there yet: nothing replaced
        file_status status;
        if (!status_of_open_file(fd, &status) || !status.regular) {
            close_file(fd);
            return;
        }
        taken->fd = fd;
        taken->history = version_history_folder(path, true, &taken->problem);
        if (taken->history.empty() && taken->problem.empty())
            taken->problem =
                ostrel_tr("versions", "there is no state folder of your own to keep versions in");
        if (taken->problem.empty() && !saved_by_rename(path, status)) {
            // written in place: the content goes, so it is read now
            taken->has_content = read_descriptor(fd, taken->content, xml_file_size_limit());
            if (!taken->has_content) taken->problem = ostrel_tr("versions", "the file could not be read");
        }
    } catch (const std::bad_alloc&) {
        taken->problem = ostrel_tr("versions", "not enough memory");
        taken->content.clear();
        taken->has_content = false;
    }
    taken_ = std::move(taken);
}

void VersionKeeper::after_save(const std::string& path, bool saved) {
    std::unique_ptr<replaced> taken = std::move(taken_);
    if (!saved || !taken || taken->path != path) return;
    if (!taken->problem.empty()) {
        // after what the save itself says
        Platform& platform = platform_;
        std::shared_ptr<bool> alive = alive_;
        platform_.post([&platform, alive, text = not_kept(path, taken->problem)] {
            if (*alive) platform.show_status(text);
        });
        return;
    }
    taken->written_fd = open_file(path, file_open::read);
    std::shared_ptr<replaced> work(std::move(taken));
    Platform& platform = platform_;
    std::shared_ptr<bool> alive = alive_;
    // the window hears of a version not kept; nothing when it went meanwhile
    auto tell = [&platform, alive](const std::string& text) {
        platform.post([&platform, alive, text] {
            if (*alive) platform.show_status(text);
        });
    };
    auto keep = [work, tell] {
        std::string error;
        try {
            std::string old_content;
            if (work->has_content)
                old_content = std::move(work->content);
            else if (!read_descriptor(work->fd, old_content, xml_file_size_limit())) {
                tell(not_kept(work->path, ostrel_tr("versions", "the file could not be read")));
                return;
            }
            std::string new_content;
            bool have_new = work->written_fd >= 0 &&
                            read_descriptor(work->written_fd, new_content, xml_file_size_limit());
            // a save that changed nothing keeps nothing
            if (have_new && new_content.size() == old_content.size() &&
                bytes_hash(new_content.data(), new_content.size()) ==
                    bytes_hash(old_content.data(), old_content.size()))
                return;
            kept_version kept;
            if (keep_version_in(work->history, work->path, old_content, "", program_version, &error, &kept)) {
                tell(not_kept(work->path, error));
                return;
            }
            note_saved_file(work->path, work->history);
            // the summary last: the version is safe before the comparison starts
            if (have_new) {
                old_content.shrink_to_fit();
                std::string summary = summary_of_save(old_content, new_content);
                if (!summary.empty()) set_version_summary(kept, summary);
            }
        } catch (const std::bad_alloc&) {
            tell(not_kept(work->path, ostrel_tr("versions", "not enough memory")));
        }
    };
    try {
        writing_.push_back(std::async(std::launch::async, keep));
    } catch (const std::system_error&) {
        keep(); // no thread to be had: here, then
    } catch (const std::bad_alloc&) {
        platform_.show_status(not_kept(path, ostrel_tr("versions", "not enough memory")));
    }
    // the versions written by now are done with
    for (auto at = writing_.begin(); at != writing_.end();)
        at = at->valid() && at->wait_for(std::chrono::seconds(0)) == std::future_status::ready
                 ? writing_.erase(at)
                 : at + 1;
}

void VersionKeeper::wait() {
    for (std::future<void>& work : writing_)
        if (work.valid()) work.wait();
    writing_.clear();
}

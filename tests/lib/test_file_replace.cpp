#include "lib/file_replace.h"

#include "lib/lib_xml.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// a folder of its own under the build tree, removed with everything in it
class temp_folder {
public:
    explicit temp_folder(const std::string& name) : file_(name) {
        fs::remove_all(file_.path());
        fs::create_directory(file_.path());
    }
    ~temp_folder() {
        std::error_code ignored;
        fs::permissions(path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path(), ignored);
    }
    const std::string& path() const { return file_.path(); }
    std::string operator/(const std::string& name) const { return path() + "/" + name; }

private:
    temp_file file_;
};

// names in the folder that a save may have left: everything but the given files
std::vector<std::string> others(const std::string& folder, const std::vector<std::string>& expected) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) found.push_back(name);
    }
    return found;
}

// runs body in a child process as an ordinary user (uid 65534) that belongs to group;
// the child's exit status: 0 when body returned true. Only root can do this.
int as_ordinary_user(gid_t group, const std::function<bool()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        gid_t groups[] = {group};
        if (::setgroups(1, groups) != 0 || ::setgid(group) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// the pid of a process that has ended
pid_t ended_process() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

const std::string old_text = "<OLD />\r\n";
const std::string new_text = "<SETUP a=\"" + std::string(20000, 'n') + "\" />\r\n";

} // namespace

TEST(FileReplace, WritesInPlaceWhereAReplacementWouldLoseWhatTheFileIs) {
    temp_folder folder("in-place");
    // two links to one file: both see the new text, and stay one file
    std::string file = folder / "setup.xml", link = folder / "other-name.xml";
    ASSERT_TRUE(write_file(file, old_text));
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    std::string error;
    file_write_outcome outcome;
    ASSERT_FALSE(replace_file(file.c_str(), new_text, &error, &outcome)) << error;
    EXPECT_TRUE(outcome.in_place);
    EXPECT_EQ(read_file(link), new_text);
    struct stat status;
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_nlink, 2u);
    // shorter text: the rest of the old one goes
    ASSERT_FALSE(replace_file(file.c_str(), old_text, &error, &outcome)) << error;
    EXPECT_EQ(read_file(link), old_text);
    EXPECT_EQ(others(folder.path(), {"setup.xml", "other-name.xml"}), std::vector<std::string>());

    if (::geteuid() != 0) GTEST_SKIP() << "owners and read-only folders need root to set up";
    constexpr gid_t shared_group = 4242;
    // a group member saves a colleague's file in a shared folder: owner, group and mode stay
    std::string shared = folder / "shared.xml";
    ASSERT_TRUE(write_file(shared, old_text));
    ASSERT_EQ(::chown(folder.path().c_str(), 1234, shared_group), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
    ASSERT_EQ(::chown(shared.c_str(), 1234, shared_group), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0664), 0);
    EXPECT_EQ(as_ordinary_user(shared_group,
                               [&] {
                                   std::string reason;
                                   file_write_outcome how;
                                   return !replace_file(shared.c_str(), new_text, &reason, &how) &&
                                          how.in_place;
                               }),
              0);
    ASSERT_EQ(::stat(shared.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, shared_group);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(read_file(shared), new_text);

    // a writable file in a folder where no file can be created
    ASSERT_EQ(::chown(shared.c_str(), 65534, shared_group), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    EXPECT_EQ(as_ordinary_user(shared_group,
                               [&] {
                                   std::string reason;
                                   return !replace_file(shared.c_str(), old_text, &reason);
                               }),
              0);
    EXPECT_EQ(read_file(shared), old_text);
    // a new file there cannot be written at all, and says so
    std::string fresh = folder / "fresh.xml";
    EXPECT_EQ(as_ordinary_user(shared_group,
                               [&] {
                                   std::string reason;
                                   return replace_file(fresh.c_str(), old_text, &reason) &&
                                          reason ==
                                              fresh +
                                                  ": cannot create a file in its folder: Permission denied";
                               }),
              0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(others(folder.path(), {"setup.xml", "other-name.xml", "shared.xml"}),
              std::vector<std::string>());
}

TEST(FileReplace, FollowsLinksAlsoToAFileNotYetThere) {
    temp_folder folder("links");
    std::string target = folder / "real.xml", link = folder / "link.xml", chain = folder / "chain.xml";
    ASSERT_EQ(::symlink("real.xml", link.c_str()), 0); // relative, and dangling
    ASSERT_EQ(::symlink(link.c_str(), chain.c_str()), 0);
    std::string error;
    ASSERT_FALSE(replace_file(chain.c_str(), new_text, &error)) << error;
    EXPECT_EQ(read_file(target), new_text);
    struct stat status;
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::lstat(chain.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));

    std::string loop = folder / "loop.xml";
    ASSERT_EQ(::symlink("loop.xml", loop.c_str()), 0);
    EXPECT_TRUE(replace_file(loop.c_str(), new_text, &error));
    EXPECT_EQ(error, loop + ": cannot follow the link: Too many levels of symbolic links");
}

TEST(FileReplace, TemporaryFilesOfEndedRunsAreRemovedAtTheNextSave) {
    temp_folder folder("leftovers");
    std::string file = folder / "setup.xml";
    std::string mark = file_temporary_mark;
    std::string dead =
        ".setup.xml" + mark + file_host_name() + "-" + std::to_string(ended_process()) + "-a1b2c3";
    std::string alive =
        ".other.xml" + mark + file_host_name() + "-" + std::to_string(::getppid()) + "-a1b2c3";
    std::string elsewhere =
        ".setup.xml" + mark + "another.host-" + std::to_string(ended_process()) + "-a1b2c3";
    std::string lookalike =
        ".setup.xml" + mark + file_host_name() + "-" + std::to_string(ended_process()) + "-toolong";
    for (const std::string& name : {dead, alive, elsewhere, lookalike})
        ASSERT_TRUE(write_file(folder / name, "left"));
    std::string error;
    ASSERT_FALSE(replace_file(file.c_str(), new_text, &error)) << error;
    // only the file of a process of this host that no longer runs goes
    std::vector<std::string> kept = others(folder.path(), {"setup.xml"});
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = {alive, elsewhere, lookalike};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST(FileReplace, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    // each system call of the save fails in turn, by replacement and in place
    static int calls_left;
    struct step {
        const char* label;
        std::function<void(file_system_calls&)> inject;
        bool by_replacement, in_place; // whether each way of saving takes that step
    };
    const step steps[] = {
        {"first write",
         [](file_system_calls& c) {
             c.write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
         },
         true, true},
        {"write after a short one",
         [](file_system_calls& c) {
             c.write = [](int fd, const void* data, size_t size) -> ssize_t {
                 if (calls_left-- > 0) return ::write(fd, data, size / 2);
                 return errno = EIO, -1;
             };
         },
         true, true},
        {"flush", [](file_system_calls& c) { c.fsync = [](int) { return errno = EIO, -1; }; }, true, true},
        {"close",
         [](file_system_calls& c) {
             c.close = [](int fd) {
                 ::close(fd);
                 return errno = EIO, -1;
             };
         },
         true, true},
        {"rename",
         [](file_system_calls& c) { c.rename = [](const char*, const char*) { return errno = EXDEV, -1; }; },
         true, false},
        {"truncate in place",
         [](file_system_calls& c) { c.ftruncate = [](int, off_t) { return errno = EIO, -1; }; }, false, true},
    };
    for (bool linked : {false, true}) {
        for (const step& s : steps) {
            SCOPED_TRACE(std::string(s.label) + (linked ? ", in place" : ""));
            temp_folder folder("failures");
            std::string file = folder / "setup.xml";
            ASSERT_TRUE(write_file(file, old_text));
            if (linked) {
                ASSERT_EQ(::link(file.c_str(), (folder / "link.xml").c_str()), 0);
            }
            calls_left = 1;
            s.inject(file_calls());
            std::string error;
            file_write_outcome outcome;
            bool failed = replace_file(file.c_str(), new_text, &error, &outcome);
            file_calls() = file_system_calls();
            std::string now = read_file(file);
            EXPECT_EQ(failed, linked ? s.in_place : s.by_replacement);
            if (!failed) {
                EXPECT_EQ(now, new_text);
            } else {
                EXPECT_FALSE(error.empty());
                EXPECT_EQ(outcome.touched, linked);
                if (!linked) {
                    EXPECT_EQ(now, old_text);
                }
            }
            EXPECT_EQ(others(folder.path(), {"setup.xml", "link.xml"}), std::vector<std::string>());
        }
    }
}

TEST(FileReplace, ASaveKilledMidwayLeavesTheOldOrTheNewFileWhole) {
    temp_folder folder("killed");
    std::string file = folder / "setup.xml";
    const std::string large_old = "<OLD v=\"" + std::string(2 << 20, 'o') + "\" />\r\n";
    const std::string large_new = "<NEW v=\"" + std::string(2 << 20, 'n') + "\" />\r\n";
    ASSERT_TRUE(write_file(file, large_old));
    for (int kill = 0; kill < 4; ++kill) {
        pid_t child = ::fork();
        if (child == 0) {
            for (;;) {
                std::string reason;
                replace_file(file.c_str(), kill % 2 ? large_old : large_new, &reason);
            }
        }
        ::usleep(20000 + 15000 * kill);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::string now = read_file(file);
        EXPECT_TRUE(now == large_old || now == large_new) << "size " << now.size();
    }
    std::string error;
    ASSERT_FALSE(replace_file(file.c_str(), large_old, &error)) << error;
    EXPECT_EQ(others(folder.path(), {"setup.xml"}), std::vector<std::string>());
}

TEST(FileReplace, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    temp_folder folder("limit");
    std::string file = folder / "setup.xml";
    ASSERT_TRUE(write_file(file, old_text));
    pid_t child = ::fork();
    if (child == 0) {
        ignore_file_size_signal();
        rlimit small = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string reason;
        bool failed = replace_file(file.c_str(), new_text, &reason);
        ::_exit(failed && reason == file + ": cannot write the file: File too large" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(file), old_text);
    EXPECT_EQ(others(folder.path(), {"setup.xml"}), std::vector<std::string>());
}

TEST(FileStamp, TellsAChangedFileFromOneOnlyTouched) {
    temp_folder folder("stamps");
    std::string file = folder / "setup.xml";
    myXMLdocument document(nullptr);
    EXPECT_EQ(file_changed_since(file, document.stamp()), file_change::file_unchanged); // nothing known
    ASSERT_TRUE(write_file(file, "<SETUP a=\"1\" />\r\n"));
    ASSERT_NE(document.load(file.c_str()), nullptr) << document.error();
    const file_stamp loaded = document.stamp();
    EXPECT_TRUE(loaded.known);
    const struct {
        const char* label;
        std::function<void()> change;
        file_change expected;
    } rows[] = {
        {"unchanged", [] {}, file_change::file_unchanged},
        {"touched", [&] { ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0); }, file_change::file_unchanged},
        {"same size, other bytes", [&] { write_file(file, "<SETUP a=\"2\" />\r\n"); },
         file_change::file_changed},
        {"grown", [&] { write_file(file, "<SETUP a=\"12\" />\r\n"); }, file_change::file_changed},
        {"replaced by a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         file_change::file_changed},
        {"removed", [&] { fs::remove_all(file); }, file_change::file_removed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        fs::remove_all(file);
        ASSERT_TRUE(write_file(file, "<SETUP a=\"1\" />\r\n"));
        struct timespec times[2] = {{0, UTIME_OMIT},
                                    {static_cast<time_t>(loaded.modified_ns / 1000000000),
                                     static_cast<long>(loaded.modified_ns % 1000000000)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        row.change();
        EXPECT_EQ(file_changed_since(file, loaded), row.expected);
    }

    // our own save is the new reference
    fs::remove_all(file);
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    EXPECT_EQ(file_changed_since(file, document.stamp()), file_change::file_unchanged);
    EXPECT_NE(document.stamp().hash, loaded.hash + 1); // a real hash of the saved text
}

#include "lib/file_replace.h"

#include "lib/lib_xml.h"
#include "lib/unfinished_save.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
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

    // a writable file in a folder where no file can be created: the new content is set
    // aside in the user's state folder meanwhile
    ASSERT_EQ(::chown(shared.c_str(), 65534, shared_group), 0);
    std::string state = folder / "state";
    ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(::chown(state.c_str(), 65534, shared_group), 0);
    unfinished_save_folder() = state;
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
    unfinished_save_folder().clear();
    EXPECT_EQ(others(state, {}), std::vector<std::string>());
    EXPECT_EQ(others(folder.path(), {"setup.xml", "other-name.xml", "shared.xml", "state"}),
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
            std::vector<std::string> left = others(folder.path(), {"setup.xml", "link.xml"});
            if (!failed) {
                EXPECT_EQ(now, new_text);
            } else {
                EXPECT_FALSE(error.empty());
                // the old text is whole, or (a truncation that cannot be made, not even to
                // put the old text back) the new one is set aside for the next start
                EXPECT_EQ(outcome.touched, linked && std::string(s.label) == "truncate in place");
                if (!outcome.touched) {
                    EXPECT_EQ(now, old_text);
                } else {
                    ASSERT_EQ(left.size(), 1u);
                    EXPECT_NE(left[0].find(".~ostrel-unfinished-"), std::string::npos) << left[0];
                    EXPECT_NE(error.find("the content being saved is kept in"), std::string::npos) << error;
                    left.clear();
                }
            }
            EXPECT_EQ(left, std::vector<std::string>());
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

// runs body in a child process as user:group (the user only when it is not this process's
// own); the child's exit status: 0 when body returned true
int as_user(uid_t user, gid_t group, const std::function<bool()>& body) {
    if (user == ::geteuid()) {
        pid_t child = ::fork();
        if (child == 0) ::_exit(body() ? 0 : 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
    gid_t groups[] = {group};
    pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(1, groups) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(3);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// An in-place save killed at a random moment, then the next start, for each way a save ends
// up in place; OSTREL_KILL_RUNS rounds per case (scripts/kill-test.sh runs 40)
TEST(FileReplace, AnInPlaceSaveKilledAnywhereLeavesTheOldOrTheNewFileAfterTheNextStart) {
    const char* runs_text = std::getenv("OSTREL_KILL_RUNS");
    const int runs = runs_text ? std::atoi(runs_text) : 6;
    const std::string large_old = "<OLD v=\"" + std::string(1 << 20, 'o') + "\" />\r\n";
    const std::string large_new = "<NEW v=\"" + std::string(3 << 19, 'n') + "\" />\r\n";
    constexpr gid_t shared_group = 4242;
    std::srand(static_cast<unsigned>(::getpid()));
    struct kill_case {
        const char* name;
        bool needs_root;
    };
    for (const kill_case& c :
         {kill_case{"hard link", false}, kill_case{"another user's file in a shared folder", true},
          kill_case{"read-only folder", true}}) {
        SCOPED_TRACE(c.name);
        if (c.needs_root && ::geteuid() != 0) continue;
        temp_folder top("killed-in-place");
        std::string folder = top / "files", state = top / "state", file = folder + "/setup.xml";
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
        ASSERT_TRUE(write_file(file, large_old));
        uid_t user = ::geteuid();
        std::vector<std::string> expected{"setup.xml"};
        if (std::string(c.name) == "hard link") {
            // another hard link: every save writes the file in place
            ASSERT_EQ(::link(file.c_str(), (folder + "/other-name.xml").c_str()), 0);
            expected.push_back("other-name.xml");
        } else if (std::string(c.name) == "read-only folder") {
            // a file the user may write in a folder where they may not create one: the content
            // is set aside in the state folder
            user = 65534;
            ASSERT_EQ(::chown(file.c_str(), user, shared_group), 0);
            ASSERT_EQ(::chown(state.c_str(), user, shared_group), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        } else {
            // a colleague's file in a folder of the group: a replacement would be the user's own
            user = 65534;
            ASSERT_EQ(::chown(folder.c_str(), 1234, shared_group), 0);
            ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
            ASSERT_EQ(::chown(file.c_str(), 1234, shared_group), 0);
            ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
        }
        unfinished_save_folder() = state;
        int cut_before_restart = 0, broken = 0;
        for (int round = 0; round < runs; ++round) {
            // the child tells each write it makes through a pipe; the kill comes after a random
            // number of them, wherever the machine's load puts the child meanwhile
            int told[2];
            ASSERT_EQ(::pipe(told), 0);
            pid_t child = ::fork();
            if (child == 0) {
                ::close(told[0]);
                gid_t groups[] = {shared_group};
                if (user != ::geteuid() &&
                    (::setgroups(1, groups) != 0 || ::setgid(shared_group) != 0 || ::setuid(user) != 0))
                    ::_exit(3);
                static struct stat target;
                static int tell;
                tell = told[1];
                ::stat(file.c_str(), &target);
                // the file's own writes go in small pieces, the others in large ones, so that
                // most kills land in the file's
                file_calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
                    struct stat written;
                    bool own = ::fstat(fd, &written) == 0 && written.st_ino == target.st_ino;
                    if (::write(tell, "w", 1) != 1) ::_exit(4);
                    size_t piece = own ? 16384 : 262144;
                    return ::write(fd, data, size < piece ? size : piece);
                };
                // a kill is not a power cut: what was written stays in the cache, so flushing
                // only spends the time
                file_calls().fsync = [](int) { return 0; };
                // each save writes the content the file does not hold
                const int first = read_file(file) == large_new ? 1 : 0;
                for (int save = first;; ++save) {
                    std::string reason;
                    replace_file(file.c_str(), save % 2 ? large_old : large_new, &reason);
                }
            }
            ::close(told[1]);
            // a save makes about 16 writes of its content set aside and 64 to 96 of the file
            for (int writes = 1 + std::rand() % 130; writes > 0;) {
                char seen[256];
                ssize_t got = ::read(told[0], seen, static_cast<size_t>(std::min(writes, 256)));
                if (got <= 0) break;
                writes -= static_cast<int>(got);
            }
            ::usleep(static_cast<useconds_t>(std::rand() % 200));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(told[0]);
            std::string now = read_file(file);
            if (now != large_old && now != large_new) ++cut_before_restart;
            // the next start, as the same user: a save cut off is completed without a question;
            // one that never touched the file is left (the user is asked; here: No)
            EXPECT_EQ(as_user(user, shared_group,
                              [&] {
                                  bool sound = true;
                                  for (const unfinished_save& save : unfinished_saves(file)) {
                                      std::string error;
                                      switch (state_of(save)) {
                                      case unfinished_state::finished:
                                      case unfinished_state::untouched:
                                          drop_set_aside(save.journal);
                                          break;
                                      case unfinished_state::interrupted:
                                          if (restore_unfinished_save(save, &error)) sound = false;
                                          break;
                                      case unfinished_state::broken:
                                          sound = false;
                                          break;
                                      }
                                  }
                                  return sound;
                              }),
                      0);
            now = read_file(file);
            if (now != large_old && now != large_new) ++broken;
            if (expected.size() > 1) EXPECT_EQ(read_file(folder + "/other-name.xml"), now);
        }
        EXPECT_EQ(broken, 0) << cut_before_restart << " of " << runs
                             << " files were cut off until the restart";
        std::printf(
            "in-place kill loop, %s: %d of %d files cut off by the kill, %d broken after the restart\n",
            c.name, cut_before_restart, runs, broken);
        // the next save removes what a kill left of content being set aside beside the file
        EXPECT_EQ(as_user(user, shared_group,
                          [&] {
                              std::string reason;
                              return !replace_file(file.c_str(), large_old, &reason);
                          }),
                  0);
        unfinished_save_folder().clear();
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(others(folder, expected), std::vector<std::string>());
        EXPECT_EQ(others(state, {}), std::vector<std::string>());
    }
}

TEST(FileReplace, AFailedInPlaceWritePutsTheOldContentBackBeforeItReports) {
    temp_folder folder("in-place-failure");
    std::string file = folder / "setup.xml", link = folder / "other-name.xml";
    ASSERT_TRUE(write_file(file, old_text));
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    static ino_t target;
    struct stat status;
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    target = status.st_ino;
    // the content is set aside, then the file itself takes a part and no more
    file_calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
        struct stat written;
        static int calls = 0;
        if (::fstat(fd, &written) == 0 && written.st_ino == target) {
            ++calls;
            if (calls == 1) return ::write(fd, data, size / 2);
            if (calls == 2) return errno = ENOSPC, -1;
        }
        return ::write(fd, data, size);
    };
    std::string error;
    file_write_outcome outcome;
    bool failed = replace_file(file.c_str(), new_text, &error, &outcome);
    file_calls() = file_system_calls();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(outcome.touched);
    EXPECT_EQ(error,
              file + ": cannot write the file in place (it was put back as it was): No space left on device");
    EXPECT_EQ(read_file(file), old_text);
    EXPECT_EQ(others(folder.path(), {"setup.xml", "other-name.xml"}), std::vector<std::string>());

    // past the file-size limit the content cannot even be set aside: the file stays as it was
    pid_t child = ::fork();
    if (child == 0) {
        ignore_file_size_signal();
        rlimit small = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string reason;
        bool refused = replace_file(file.c_str(), new_text, &reason);
        ::_exit(refused && reason.find("File too large") != std::string::npos ? 0 : 1);
    }
    int exit_status = 0;
    ::waitpid(child, &exit_status, 0);
    ASSERT_TRUE(WIFEXITED(exit_status));
    EXPECT_EQ(WEXITSTATUS(exit_status), 0);
    EXPECT_EQ(read_file(file), old_text);
    EXPECT_EQ(others(folder.path(), {"setup.xml", "other-name.xml"}), std::vector<std::string>());
}

TEST(FileReplace, ContentSetAsideGoesToTheStateFolderWhenTheFileFolderTakesNoNewFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a read-only folder for root needs another user";
    temp_folder folder("aside");
    std::string state = folder / "state", shared = folder / "shared", file = shared + "/setup.xml";
    ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_TRUE(write_file(file, old_text));
    ASSERT_EQ(::chown(state.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    unfinished_save_folder() = state;
    // the save is killed right after the content was set aside
    EXPECT_EQ(as_ordinary_user(65534,
                               [&] {
                                   file_calls().ftruncate = [](int, off_t) -> int { ::_exit(0); };
                                   std::string reason;
                                   replace_file(file.c_str(), new_text, &reason);
                                   return false;
                               }),
              0);
    unfinished_save_folder().clear();
    std::vector<std::string> kept = others(state, {});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("unfinished-", 0), 0u) << kept[0];
    EXPECT_EQ(kept[0].substr(kept[0].size() - 5), ".save");
    // the new content, then the old one
    const std::string journal = read_file(state + "/" + kept[0]);
    EXPECT_EQ(journal.substr(journal.size() - new_text.size() - old_text.size()), new_text + old_text);
    EXPECT_EQ(others(shared, {"setup.xml"}), std::vector<std::string>());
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

    // an outside edit that keeps the length and the inode and puts the old time back, long
    // after the file was read
    fs::remove_all(file);
    ASSERT_TRUE(write_file(file, "<SETUP a=\"1\" />\r\n"));
    ASSERT_NE(document.load(file.c_str()), nullptr) << document.error();
    file_stamp settled = document.stamp();
    settled.taken_ns += 60LL * 1000000000;
    ASSERT_EQ(file_changed_since(file, settled), file_change::file_unchanged);
    struct stat before;
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    {
        std::FILE* same_inode = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(same_inode, nullptr);
        std::fputs("<SETUP a=\"9\" />\r\n", same_inode);
        std::fclose(same_inode);
    }
    struct timespec old_times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old_times, 0), 0);
    struct stat after;
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(file_changed_since(file, settled), file_change::file_changed);

    // our own save is the new reference
    fs::remove_all(file);
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    EXPECT_EQ(file_changed_since(file, document.stamp()), file_change::file_unchanged);
    EXPECT_NE(document.stamp().hash, loaded.hash + 1); // a real hash of the saved text
}

#include "lib/version_store.h"

#include "lib/file_replace.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// a state folder and a folder of setups of their own under the build tree; the store's
// folder and limits as they were afterwards
class VersionStore : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_output_dir() + "/version_store_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        fs::create_directories(state());
        fs::create_directories(setups());
        fs::permissions(state(), fs::perms::owner_all, fs::perm_options::replace);
        version_store_folder() = state();
        version_store_limits() = version_limits();
    }
    void TearDown() override {
        file_calls() = file_system_calls();
        version_store_folder().clear();
        version_store_limits() = version_limits();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string state() const { return root_ + "/state"; }
    std::string setups() const { return root_ + "/setups"; }
    std::string setup(const std::string& name) const { return setups() + "/" + name; }

    // a save as the program does one: the old content kept, the new one written by rename
    void save(const std::string& file, const std::string& text, const std::string& summary = "") {
        std::string old = read_file(file), error;
        if (fs::exists(file)) ASSERT_FALSE(keep_version(file, old, summary, "2.0", &error)) << error;
        ASSERT_FALSE(replace_file(file.c_str(), text, &error)) << error;
        note_saved_file(file);
    }

    std::string root_;
};

std::string content_of(const kept_version& version) {
    std::string content, error;
    EXPECT_FALSE(read_version(version, content, &error)) << error;
    return content;
}

TEST_F(VersionStore, EachSaveKeepsWhatItReplacedWithWhoAndWhen) {
    const std::string file = setup("fleet.xml");
    const std::string big(300000, 'x');
    save(file, "<A />");
    save(file, "<B />" + big, "1 station changed");
    save(file, "<C />", "2 stations added");
    save(file, "");
    version_list list = list_versions(file);
    ASSERT_TRUE(list.problem.empty()) << list.problem;
    ASSERT_EQ(list.versions.size(), 3u);
    EXPECT_EQ(list.versions[0].number, 1u);
    EXPECT_EQ(content_of(list.versions[0]), "<A />");
    EXPECT_EQ(content_of(list.versions[1]), "<B />" + big);
    EXPECT_EQ(content_of(list.versions[2]), "<C />");
    EXPECT_LT(list.versions[1].stored, 20000u) << "kept compressed";
    EXPECT_EQ(list.versions[0].summary, "1 station changed");
    EXPECT_EQ(list.versions[1].summary, "2 stations added");
    EXPECT_EQ(list.versions[2].user, login_name());
    EXPECT_EQ(list.versions[2].program, "2.0");
    EXPECT_NEAR(static_cast<double>(list.versions[2].time), static_cast<double>(std::time(nullptr)), 60);
    // a summary worked out after the version was written
    ASSERT_FALSE(set_version_summary(list.versions[2], "3 stations removed"));
    EXPECT_EQ(list_versions(file).versions[2].summary, "3 stations removed");
    EXPECT_TRUE(list_versions(setup("other.xml")).versions.empty());
    // the store and every history are the user's alone
    for (const std::string& folder : {state() + "/versions", list.folder})
        EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
}

TEST_F(VersionStore, HistoryFoundAgainAfterARenameWithinItsFolder) {
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />");
    fs::rename(file, setup("renamed.xml"));
    // a new file under the old name starts a history of its own
    save(file, "<NEW />");
    EXPECT_EQ(list_versions(setup("renamed.xml")).versions.size(), 1u);
    save(setup("renamed.xml"), "<C />");
    version_list list = list_versions(setup("renamed.xml"));
    ASSERT_EQ(list.versions.size(), 2u);
    EXPECT_EQ(content_of(list.versions[1]), "<B />");
    // the same name in another folder is another file
    fs::create_directories(setups() + "/elsewhere");
    fs::copy_file(setup("renamed.xml"), setups() + "/elsewhere/renamed.xml");
    EXPECT_TRUE(list_versions(setups() + "/elsewhere/renamed.xml").versions.empty());
}

TEST_F(VersionStore, OldestVersionsGoPastTheLimits) {
    const std::string file = setup("fleet.xml");
    version_store_limits().count = 3;
    for (int i = 0; i < 6; ++i)
        save(file, "<V n=\"" + std::to_string(i) + "\" />");
    version_list list = list_versions(file);
    ASSERT_EQ(list.versions.size(), 3u);
    EXPECT_EQ(list.versions.front().number, 3u);
    EXPECT_EQ(content_of(list.versions.back()), "<V n=\"4\" />");
    // a byte limit below two versions keeps the newest alone
    version_store_limits() = version_limits();
    version_store_limits().bytes = list.versions.back().stored + 1;
    save(file, "<LAST />");
    list = list_versions(file);
    ASSERT_EQ(list.versions.size(), 1u);
    EXPECT_EQ(content_of(list.versions[0]), "<V n=\"5\" />");
}

TEST_F(VersionStore, CorruptVersionIsSkippedAndNamedOthersStayReadable) {
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />" + std::string(5000, 'b'));
    save(file, "<C />");
    save(file, "<D />");
    version_list list = list_versions(file);
    ASSERT_EQ(list.versions.size(), 3u);
    const std::string folder = list.folder;
    // cut off; header garbage; a byte of the deflated content changed
    fs::resize_file(list.versions[0].path, fs::file_size(list.versions[0].path) - 3);
    ASSERT_TRUE(write_file(list.versions[1].path, "not a version\n\n"));
    std::string third = read_file(list.versions[2].path);
    third[third.size() - 5] ^= 0x55;
    ASSERT_TRUE(write_file(list.versions[2].path, third));
    ASSERT_TRUE(write_file(folder + "/000009.version", ""));
    save(file, "<E />");
    list = list_versions(file);
    EXPECT_EQ(list.unreadable.size(), 3u);
    ASSERT_FALSE(list.unreadable.empty());
    EXPECT_EQ(list.unreadable[0].rfind("000001.version: ", 0), 0u) << list.unreadable[0];
    // the damaged content is found when read, and said
    ASSERT_EQ(list.versions.size(), 2u);
    std::string content, error;
    EXPECT_TRUE(read_version(list.versions[0], content, &error));
    EXPECT_NE(error.find("000003.version"), std::string::npos) << error;
    EXPECT_EQ(list.versions[1].number, 10u);
    EXPECT_EQ(content_of(list.versions[1]), "<D />");
}

TEST_F(VersionStore, HostileFoldersAreNeverRead) {
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />");
    const std::string folder = list_versions(file).folder;
    ASSERT_FALSE(folder.empty());

    // a version file that is a link to someone's file
    const std::string outside = root_ + "/outside.version";
    fs::copy_file(list_versions(file).versions[0].path, outside);
    fs::create_symlink(outside, folder + "/000005.version");
    version_list list = list_versions(file);
    EXPECT_EQ(list.versions.size(), 1u);
    EXPECT_EQ(list.unreadable.size(), 1u);

    // a history folder others may write in is passed over: no history, nothing kept there
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    EXPECT_TRUE(list_versions(file).versions.empty());
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::remove);

    // the store itself a link to another folder: not read, not written
    const std::string real_store = root_ + "/real_store";
    fs::rename(state() + "/versions", real_store);
    fs::create_symlink(real_store, state() + "/versions");
    list = list_versions(file);
    EXPECT_TRUE(list.versions.empty());
    EXPECT_NE(list.problem.find("symbolic link"), std::string::npos) << list.problem;
    std::string error;
    EXPECT_TRUE(keep_version(file, "<X />", "", "2.0", &error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;

    // a state folder others may write in
    fs::remove(state() + "/versions");
    fs::permissions(state(), fs::perms::others_write, fs::perm_options::add);
    EXPECT_TRUE(keep_version(file, "<X />", "", "2.0", &error));
    EXPECT_FALSE(list_versions(file).problem.empty());
}

TEST_F(VersionStore, HistoryOfAnotherUserIsNeverRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />");
    const std::string folder = list_versions(file).folder;
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(list_versions(file).versions.empty());
    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    const std::string version = list_versions(file).versions[0].path;
    ASSERT_EQ(::chown(version.c_str(), 65534, 65534), 0);
    version_list list = list_versions(file);
    EXPECT_TRUE(list.versions.empty());
    ASSERT_EQ(list.unreadable.size(), 1u);
    EXPECT_NE(list.unreadable[0].find("another user"), std::string::npos);
}

TEST_F(VersionStore, FullDiskLeavesEveryEarlierVersionAndNoHalfOne) {
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />");
    const std::string folder = list_versions(file).folder;
    file_calls().write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    std::string error;
    EXPECT_TRUE(keep_version(file, std::string(100000, 'z'), "", "2.0", &error));
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    file_calls() = file_system_calls();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"000001.version", "file"}));
    EXPECT_EQ(content_of(list_versions(file).versions[0]), "<A />");
}

TEST_F(VersionStore, KilledWhileKeepingLeavesTheStoreReadable) {
    const std::string file = setup("fleet.xml");
    save(file, "<A />");
    save(file, "<B />");
    pid_t child = ::fork();
    if (child == 0) {
        // half of the deflated content out, then the process is killed
        file_calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
            static int calls = 0;
            if (++calls == 2) ::kill(::getpid(), SIGKILL);
            return ::write(fd, data, size);
        };
        std::string error;
        std::string content(3u << 20, '\0');
        uint32_t noise = 1;
        for (char& c : content)
            c = static_cast<char>((noise = noise * 1664525u + 1013904223u) >> 24);
        keep_version(file, content, "", "2.0", &error);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    version_list list = list_versions(file);
    EXPECT_TRUE(list.unreadable.empty());
    ASSERT_EQ(list.versions.size(), 1u);
    EXPECT_EQ(content_of(list.versions[0]), "<A />");
    save(file, "<C />");
    EXPECT_EQ(list_versions(file).versions.size(), 2u);
}

} // namespace

namespace {

TEST(VersionLimits, SettingsAreWholeNumbersElseTheDefault) {
    struct {
        const char *count, *megabytes;
        unsigned kept;
        uint64_t bytes;
    } cases[] = {
        {"", "", 100, 200ull << 20},      {"5", "1", 5, 1ull << 20},
        {"0", "0", 100, 200ull << 20},    {"-3", "1.5", 100, 200ull << 20},
        {"12x", " 7", 100, 200ull << 20}, {"99999999999999", "2", 100, 2ull << 20},
    };
    for (const auto& c : cases) {
        version_limits limits = version_limits_from(c.count, c.megabytes);
        EXPECT_EQ(limits.count, c.kept) << c.count;
        EXPECT_EQ(limits.bytes, c.bytes) << c.megabytes;
    }
}

} // namespace

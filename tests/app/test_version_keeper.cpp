// Save keeps the content it replaces as a version, off the window's thread, and never fails
// or waits for a store that cannot be written.
#include "app/version_keeper.h"

#include "app/application.h"
#include "app/wmain.h"
#include "fleet/version_history.h"
#include "lib/file_replace.h"
#include "lib/version_store.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string setup = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM3\" type=\"direct\" />\n"
                          "    </COMPORTS>\n    <STATIONS>\n        <STATION id=\"12\" />\n    </STATIONS>\n"
                          "</SETUP>\n";

class SaveKeepsVersions : public ::testing::Test {
protected:
    SaveKeepsVersions()
        : folder(std::string("versions_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path() + "/state");
        fs::permissions(folder.path() + "/state", fs::perms::owner_all, fs::perm_options::replace);
        platform.state_dir = folder.path() + "/state";
        path = folder.path() + "/setup.xml";
        EXPECT_TRUE(write_file(path, setup));
        app = std::make_unique<Application>(platform);
    }
    ~SaveKeepsVersions() override {
        app.reset();
        version_store_folder().clear();
        fs::remove_all(folder.path());
    }
    TFmain& main() { return *Fmain; }
    void type(const std::string& text) {
        main().ed_COM_direct.on_key_down('A');
        main().ed_COM_direct.text = text;
        main().ed_COM_direct.on_change();
        main().commit_edits();
    }
    // a save, and the version it keeps written
    void save() {
        main().Save1Click();
        main().versions().wait();
        platform.run_posted();
    }

    temp_file folder;
    std::string path;
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
};

} // namespace

TEST_F(SaveKeepsVersions, EachSaveKeepsWhatItReplacedWithItsSummary) {
    platform.answer_open(path);
    main().Open1Click();
    type("COM7");
    save();
    type("COM8");
    save();
    // a save that changes nothing keeps nothing
    save();
    version_list list = list_versions(path);
    ASSERT_EQ(list.versions.size(), 2u) << list.problem;
    std::string content, error;
    ASSERT_FALSE(read_version(list.versions[0], content, &error)) << error;
    EXPECT_EQ(content, setup);
    EXPECT_EQ(summary_text(list.versions[1].summary), "Ports, folders or other settings changed");
    EXPECT_EQ(list.versions[1].user, login_name());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SaveKeepsVersions, AStoreThatCannotBeWrittenNeverStopsTheSave) {
    platform.answer_open(path);
    main().Open1Click();
    // the store is a file: no folder can be made there
    ASSERT_TRUE(write_file(platform.state_dir + "/versions", "in the way"));
    type("COM7");
    save();
    EXPECT_FALSE(main().modified);
    EXPECT_NE(read_file(path).find("COM7"), std::string::npos);
    ASSERT_FALSE(platform.statuses.empty());
    EXPECT_NE(platform.statuses.back().find("was not kept"), std::string::npos) << platform.statuses.back();
    EXPECT_TRUE(platform.messages.empty());

    // a full disk while the version is written: the same
    fs::remove(platform.state_dir + "/versions");
    file_calls().write = [](int fd, const void* data, size_t size) -> ssize_t {
        // the save itself writes beside the setup; the version store is the one that is full
        static const std::string store = version_store_folder();
        char link[64], target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        ssize_t length = ::readlink(link, target, sizeof target - 1);
        if (length > 0 && std::string(target, static_cast<size_t>(length)).rfind(store, 0) == 0) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
    type("COM9");
    save();
    file_calls() = file_system_calls();
    EXPECT_NE(read_file(path).find("COM9"), std::string::npos);
    EXPECT_NE(platform.statuses.back().find("was not kept"), std::string::npos) << platform.statuses.back();
    EXPECT_TRUE(list_versions(path).versions.empty());
}

#include "app/recovery.h"

#include "app/application.h"
#include "app/wmain.h"
#include "lib/file_replace.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string setup = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM3\" type=\"direct\" />\n"
                          "    </COMPORTS>\n</SETUP>\n";
const std::string edited = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM7\" type=\"direct\" />\n"
                           "    </COMPORTS>\n</SETUP>\n";

pid_t ended_process() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest()
        : folder(std::string("recovery_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path() + "/state");
        platform.state_dir = folder.path() + "/state";
        path = folder.path() + "/setup.xml";
        EXPECT_TRUE(write_file(path, setup));
        app = std::make_unique<Application>(platform);
    }
    ~RecoveryTest() override {
        app.reset();
        fs::remove_all(folder.path());
    }
    TFmain& main() { return *Fmain; }
    void type(const std::string& text) {
        main().ed_COM_direct.on_key_down('A');
        main().ed_COM_direct.text = text;
        main().ed_COM_direct.on_change();
        main().commit_edits();
    }
    std::string own_copy() const {
        return platform.state_dir + "/recovery-" + file_host_name() + "-" + std::to_string(::getpid()) +
               ".xml";
    }
    // a copy as a run that ended would have left it, for the file at path as it is now
    std::string leave_copy(pid_t pid, const std::string& bytes) {
        std::string copy = platform.state_dir + "/recovery-" + file_host_name() + "-" + std::to_string(pid);
        std::string on_disk = read_file(path);
        file_stamp stamp = stamp_of_file(path, on_disk.data(), on_disk.size());
        EXPECT_TRUE(write_file(copy + ".xml", bytes));
        EXPECT_TRUE(write_file(copy + ".name", "1 " + std::to_string(stamp.size) + " " +
                                                   std::to_string(stamp.modified_ns) + " " +
                                                   std::to_string(stamp.hash) + "\n" + path));
        return copy + ".xml";
    }

    temp_file folder;
    std::string path;
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
};

} // namespace

TEST_F(RecoveryTest, CopyIsWrittenWhileChangesAreUnsavedAndRemovedAtSaveAndDiscard) {
    EXPECT_EQ(platform.timer_interval, 60000);
    platform.answer_open(path);
    main().Open1Click();
    platform.timer_fired();
    EXPECT_FALSE(fs::exists(own_copy())); // nothing unsaved

    type("COM7");
    platform.timer_fired();
    ASSERT_TRUE(fs::exists(own_copy()));
    EXPECT_EQ(read_file(own_copy()), main().document->text());
    struct stat status;
    ASSERT_EQ(::stat(own_copy().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    main().Save1Click();
    EXPECT_FALSE(fs::exists(own_copy()));

    type("COM8");
    platform.timer_fired();
    ASSERT_TRUE(fs::exists(own_copy()));
    platform.answer_question(true); // changes given up
    main().New1Click();
    EXPECT_FALSE(fs::exists(own_copy()));
    EXPECT_EQ(fs::directory_iterator(platform.state_dir), fs::directory_iterator());
}

TEST_F(RecoveryTest, CopyOfARunThatEndedIsOfferedAndRestoredForItsFile) {
    std::string copy = leave_copy(ended_process(), edited);
    std::string alive = leave_copy(::getppid(), edited); // a run still going keeps its own
    platform.answer_choice(0);
    main().offer_recovery();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].rfind(path + " has unsaved changes from ", 0), 0u) << platform.messages[0];
    EXPECT_EQ(platform.messages[0].substr(platform.messages[0].size() - 15), ". Restore them?");
    EXPECT_EQ(main().ed_COM_direct.text, "COM7");
    EXPECT_TRUE(main().modified);
    EXPECT_EQ(main().file_name, path);
    EXPECT_TRUE(main().Save1.enabled);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(own_copy())); // kept until saved
    EXPECT_TRUE(fs::exists(alive));

    // the file is as the ended run knew it: Save asks nothing
    main().Save1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_NE(read_file(path).find("COM7"), std::string::npos);
    EXPECT_FALSE(fs::exists(own_copy()));
}

TEST_F(RecoveryTest, DiscardRemovesTheCopyAndClosingKeepsItForLater) {
    std::string copy = leave_copy(ended_process(), edited);
    platform.answer_choice(-1);
    main().offer_recovery();
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_FALSE(main().modified);

    platform.answer_choice(1);
    main().offer_recovery();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(main().ed_COM_direct.text, "COM1");
    EXPECT_FALSE(main().modified);
    EXPECT_EQ(fs::directory_iterator(platform.state_dir), fs::directory_iterator());
}

/*
 * Plays the life of a recovery copy through the main window: it is written on a timer tick while
 * changes are unsaved, removed at Save or when the changes are given up, and offered to a later
 * run once the process that made it has ended. RecoveryTest gives each test a folder with a setup
 * file and a state folder, and ScriptedPlatform stands for the user. Answers are queued before the
 * call that asks for them, and messages and statuses are read afterwards. Copies of other runs
 * come from leave_copy, and the last test covers a save in place that was cut off.
 */
#include "app/recovery.h"

#include "app/application.h"
#include "app/wmain.h"
#include "lib/file_replace.h"
#include "lib/unfinished_save.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Differs from edited in one digit, COM3 against COM7 at byte 49, so both have the same length and
// the port shown in the window tells which of them was loaded.
const std::string setup = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM3\" type=\"direct\" />\n"
                          "    </COMPORTS>\n</SETUP>\n";
const std::string edited = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM7\" type=\"direct\" />\n"
                           "    </COMPORTS>\n</SETUP>\n";

// the recovery copies and notes in the state folder (the versions kept at Save are beside them)
int recovery_files(const std::string& state) {
    // Copies and notes both count, so a pair from leave_copy gives 2, and 0 also proves that no
    // note was left behind.
    int found = 0;
    for (const auto& entry : fs::directory_iterator(state))
        found += entry.path().filename() != "versions" ? 1 : 0;
    return found;
}

pid_t ended_process() {
    // The child is waited for before its number is returned. Without that it would stay a zombie,
    // whose number still answers as a process.
    pid_t child = ::fork();
    // _exit leaves out the exit handlers and destructors the child inherited from the test.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest()
        : folder(std::string("recovery_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // Leftovers of a stopped run would spoil the counts. The folders, state_dir and the setup
        // file are all in place before Application is made, so that the window finds them from its
        // start.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path() + "/state");
        platform.state_dir = folder.path() + "/state";
        path = folder.path() + "/setup.xml";
        EXPECT_TRUE(write_file(path, setup));
        app = std::make_unique<Application>(platform);
    }
    ~RecoveryTest() override {
        // The application goes first, so nothing it does while closing can touch a folder that is
        // already removed.
        app.reset();
        fs::remove_all(folder.path());
    }
    // Reads the global at each call, so it follows the window when a test replaces app; a
    // reference kept from before would dangle.
    TFmain& main() { return *Fmain; }
    // Follows the order of a real edit: key, new text, change event. It ends with commit_edits, so
    // a test can fire the timer or save straight after.
    void type(const std::string& text) {
        main().ed_COM_direct.on_key_down('A');
        main().ed_COM_direct.text = text;
        main().ed_COM_direct.on_change();
        main().commit_edits();
    }
    std::string own_copy() { return main().recovery().made_copy(); }
    // the names in the setup's folder
    std::vector<std::string> others_beside() const {
        // The iterator's order is unspecified, so comparing the result with a fixed list is
        // dependable only for a single name.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename() != "state") names.push_back(entry.path().filename().string());
        return names;
    }
    // a copy as a run that ended would have left it, for the file at path as it is now
    std::string leave_copy(pid_t pid, const std::string& bytes) {
        // Copy and note share a stem of host name and process id. The note holds the size, time
        // and hash of the file as it is on disk at this call, then its path on a second line. A
        // test that changes the file afterwards makes this stamp stale.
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
    // Declared after platform, which Application gets by reference: platform must be made before
    // it and outlive it.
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
    // The mask drops the file type but keeps the set-id and sticky bits, so the owner may read and
    // write and nothing else is set.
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
    EXPECT_EQ(recovery_files(platform.state_dir), 0);
}

TEST_F(RecoveryTest, CopyOfARunThatEndedIsOfferedAndRestoredForItsFile) {
    std::string copy = leave_copy(ended_process(), edited);
    // The parent process is sure to be running, and unlike this process's own id it stands for
    // another run.
    std::string alive = leave_copy(::getppid(), edited); // a run still going keeps its own
    platform.answer_choice(0);
    main().offer_recovery();
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind from position 0 can match only at the start, and the ending compared next is 15
    // characters long. The text between them is not checked.
    EXPECT_EQ(platform.messages[0].rfind(path + " has unsaved changes from ", 0), 0u) << platform.messages[0];
    EXPECT_EQ(platform.messages[0].substr(platform.messages[0].size() - 15), ". Restore them?");
    EXPECT_EQ(main().ed_COM_direct.text, "COM7");
    EXPECT_TRUE(main().modified);
    EXPECT_EQ(main().file_name, path);
    EXPECT_TRUE(main().Save1.enabled);
    EXPECT_FALSE(fs::exists(copy));
    // The restored content is still unsaved, so this run must hold a copy of its own once the old
    // one is gone; otherwise a stop before Save would lose it.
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
    // Choice 0 restores, 1 discards and -1 closes the question. After closing, the copy must still
    // be there for the second offer below.
    platform.answer_choice(-1);
    main().offer_recovery();
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_FALSE(main().modified);

    platform.answer_choice(1);
    main().offer_recovery();
    EXPECT_FALSE(fs::exists(copy));
    // COM1 is the default setup's port. The file on disk has COM3 and the copy COM7, so neither
    // was loaded.
    EXPECT_EQ(main().ed_COM_direct.text, "COM1");
    EXPECT_FALSE(main().modified);
    EXPECT_EQ(recovery_files(platform.state_dir), 0);
}

TEST_F(RecoveryTest, AStateFolderOthersCouldTouchIsNeverWrittenAndSaysSoOnce) {
    const std::string victim = folder.path() + "/victim.xml";
    ASSERT_TRUE(write_file(victim, "mine"));
    struct row {
        const char* label;
        std::function<void(const std::string&)> spoil;
    };
    const row rows[] = {
        {"writable by others", [](const std::string& state) { ::chmod(state.c_str(), 0777); }},
        {"a link to another folder",
         [&](const std::string& state) {
             fs::remove_all(state);
             fs::create_directories(folder.path() + "/elsewhere");
             fs::create_directory_symlink(folder.path() + "/elsewhere", state);
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // remove_all takes away a link itself and not its target, so each round starts from a
        // real, empty folder.
        fs::remove_all(platform.state_dir);
        fs::create_directories(platform.state_dir);
        r.spoil(platform.state_dir);
        // The application is made anew after the folder is spoiled, and the messages are emptied
        // in between, so one given at its start counts too. Two timer ticks must still leave just
        // one.
        app.reset();
        platform.messages.clear();
        app = std::make_unique<Application>(platform);
        type("COM7");
        platform.timer_fired();
        platform.timer_fired();
        EXPECT_EQ(main().recovery().made_copy(), "");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("keeps no recovery copies"), std::string::npos)
            << platform.messages[0];
        EXPECT_EQ(recovery_files(platform.state_dir), 0);
        // The link row alone makes this folder. Equality with the end iterator means it is empty,
        // which is stricter than recovery_files, as that passes over "versions".
        if (fs::exists(folder.path() + "/elsewhere")) {
            EXPECT_EQ(fs::directory_iterator(folder.path() + "/elsewhere"), fs::directory_iterator());
        }
        main().modified = false;
    }
    EXPECT_EQ(read_file(victim), "mine");
}

TEST_F(RecoveryTest, PlantedNamesNeitherLeakTheCopyNorFreezeTheStart) {
    // the name earlier versions used, planted as a link to the victim's own file and as an
    // open empty file: this run's copy goes to a name nobody could guess
    const std::string victim = folder.path() + "/victim.xml";
    ASSERT_TRUE(write_file(victim, "mine"));
    const std::string old_name =
        platform.state_dir + "/recovery-" + file_host_name() + "-" + std::to_string(::getpid());
    // Writing through this link would change victim.xml, and reusing the note below would put data
    // into a file open to others.
    fs::create_symlink(victim, old_name + ".xml");
    ASSERT_TRUE(write_file(old_name + ".name", ""));
    ::chmod((old_name + ".name").c_str(), 0666);
    type("COM7");
    platform.timer_fired();
    const std::string copy = main().recovery().made_copy();
    ASSERT_NE(copy, "");
    EXPECT_NE(copy, old_name + ".xml");
    EXPECT_EQ(read_file(victim), "mine");
    EXPECT_EQ(read_file(old_name + ".name"), "");
    EXPECT_EQ(read_file(copy), main().document->text());

    // a pipe planted as the note of a run that ended: the start goes on at once
    const std::string ended =
        platform.state_dir + "/recovery-" + file_host_name() + "-" + std::to_string(ended_process());
    ASSERT_TRUE(write_file(ended + ".xml", edited));
    // Opening a pipe to read normally blocks until a writer opens it, and none does here. The copy
    // beside it is whole, so silence shows that it is not offered without a readable note.
    ASSERT_EQ(::mkfifo((ended + ".name").c_str(), 0600), 0);
    platform.messages.clear();
    main().offer_recovery();
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RecoveryTest, ASaveInPlaceCutOffByAKillIsPutBackAtTheNextOpen) {
    // a run set the content aside to write the file in place and was killed: the file then
    // holds (a) the start of the new content over the old one, or (b) something else (changed
    // by someone since)
    const std::string before = setup + std::string(100, ' ');
    const std::string cut_off = edited.substr(0, 60) + before.substr(60);
    for (const std::string& found : {cut_off, std::string("<SETUP/>")}) {
        SCOPED_TRACE(found);
        ASSERT_TRUE(write_file(path, before));
        // What is set aside must belong to a process that has ended, as after a kill, so a child
        // does it. An empty result means failure and becomes exit code 1.
        pid_t child = ::fork();
        if (child == 0) {
            std::string error;
            ::_exit(set_save_aside(path, edited, before, &error).empty() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(write_file(path, found));
        platform.messages.clear();
        platform.statuses.clear();
        // Content that fits neither the old nor the half-written state needs the user's consent;
        // choice 0 finishes the save.
        if (found != cut_off) platform.answer_choice(0);
        ASSERT_TRUE(main().open_file(path));
        if (found == cut_off) {
            // completed without a question, said in the status bar
            EXPECT_EQ(platform.messages, std::vector<std::string>());
            EXPECT_NE(
                platform.statuses.front().find("The save of " + path + " that a stop cut off was completed"),
                std::string::npos);
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].find("while it was writing " + path +
                                                " in place; the file may be incomplete"),
                      std::string::npos)
                << platform.messages[0];
        }
        EXPECT_EQ(read_file(path), edited);
        EXPECT_EQ(main().ed_COM_direct.text, "COM7");
        EXPECT_TRUE(unfinished_saves(path).empty());
        EXPECT_EQ(others_beside(), std::vector<std::string>{"setup.xml"});
        // Leaves the opened file, so the next round opens it afresh.
        main().New1Click();
    }
}

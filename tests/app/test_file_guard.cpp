#include "app/file_guard.h"

#include "app/application.h"
#include "app/wmain.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string ours = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM3\" type=\"direct\" />\n"
                         "    </COMPORTS>\n</SETUP>\n";
const std::string theirs = "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM9\" type=\"direct\" />\n"
                           "    </COMPORTS>\n</SETUP>\n";

// the main window on a scripted platform, with a setup file of its own under the build tree
class FileGuardTest : public ::testing::Test {
public:
    FileGuardTest()
        : folder(std::string("guard_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          app(std::make_unique<Application>(platform)), main(*Fmain) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        path = folder.path() + "/setup.xml";
        EXPECT_TRUE(write_file(path, ours));
        platform.answer_open(path);
        main.Open1Click();
        EXPECT_EQ(main.file_name, path);
    }
    ~FileGuardTest() override { fs::remove_all(folder.path()); }

    // the user changes the direct port
    void type(const std::string& text) {
        main.ed_COM_direct.on_key_down('A');
        main.ed_COM_direct.text = text;
        main.ed_COM_direct.on_change();
    }
    // someone else writes the file, the way another editor or a sync tool would
    void someone_writes(const std::string& bytes) {
        std::string other = path + ".other";
        ASSERT_TRUE(write_file(other, bytes));
        fs::rename(other, path);
    }

    const std::string changed_question() const {
        return path + " was changed on disk since it was opened. Replace it with this setup?";
    }

    temp_file folder;
    std::string path;
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
    TFmain& main;
};

} // namespace

TEST_F(FileGuardTest, SaveAsksBeforeReplacingAFileChangedOnDisk) {
    const struct {
        const char* label;
        std::function<void(FileGuardTest&)> meanwhile;
        bool asks;
    } rows[] = {
        {"unchanged", [](FileGuardTest&) {}, false},
        {"only touched", [](FileGuardTest& t) { ::utimensat(AT_FDCWD, t.path.c_str(), nullptr, 0); }, false},
        {"grown", [](FileGuardTest& t) { t.someone_writes(theirs + "<!-- a note -->\n"); }, true},
        {"same size, other bytes", [](FileGuardTest& t) { t.someone_writes(theirs); }, true},
        {"removed", [](FileGuardTest& t) { fs::remove(t.path); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(write_file(path, ours));
        platform.answer_open(path);
        main.Open1Click();
        type("COM5");
        row.meanwhile(*this);
        std::string on_disk = fs::exists(path) ? read_file(path) : "";
        platform.cancel_default_questions.clear();
        if (row.asks) {
            // Cancel keeps the other's file and our changes unsaved
            platform.answer_question(false);
            main.Save1Click();
            EXPECT_EQ(platform.cancel_default_questions, std::vector<std::string>{changed_question()});
            EXPECT_EQ(fs::exists(path) ? read_file(path) : "", on_disk);
            EXPECT_TRUE(main.modified);
            platform.answer_question(true);
        }
        main.Save1Click();
        EXPECT_TRUE(platform.all_used());
        EXPECT_FALSE(main.modified);
        EXPECT_NE(read_file(path).find("COM5"), std::string::npos);
        // what we wrote is the new reference: the next save asks nothing
        type("COM6");
        main.Save1Click();
        EXPECT_FALSE(main.modified);
    }
}

TEST_F(FileGuardTest, WatchedFileChangedIsOfferedForReloadWhenNothingIsUnsaved) {
    EXPECT_EQ(platform.watched_file, path);
    // our own save leaves nothing to tell
    main.Save1Click();
    platform.file_changed();
    EXPECT_TRUE(platform.messages.empty());

    someone_writes(theirs);
    platform.answer_question(false);
    platform.file_changed();
    EXPECT_EQ(platform.messages.back(), path + " was changed on disk. Reload it?");
    EXPECT_EQ(platform.questions.back().buttons,
              (std::vector<question_button>{question_button::reload, question_button::keep_mine}));
    EXPECT_EQ(platform.questions.back().escape_button, question_button::keep_mine);
    EXPECT_EQ(main.ed_COM_direct.text, "COM3");
    // told once: further news of the same file asks nothing
    platform.file_changed();
    EXPECT_TRUE(platform.all_used());

    // reopened, changed again: reload takes the other's setup
    platform.answer_open(path);
    main.Open1Click();
    EXPECT_EQ(main.ed_COM_direct.text, "COM9");
    someone_writes(ours);
    platform.answer_question(true);
    platform.file_changed();
    EXPECT_EQ(main.ed_COM_direct.text, "COM3");
    EXPECT_FALSE(main.modified);
    EXPECT_EQ(main.file_name, path);
}

// The file changes while the station dialog edits a station: the reload would destroy the
// station the dialog writes back on OK. The news waits until the dialog is closed and its
// command is over; then, with nothing unsaved, the reload is offered, with the dialog's
// change confirmed, the status bar says so and the change stays.
TEST_F(FileGuardTest, ReloadWaitsUntilTheStationDialogIsClosed) {
    const std::string with_station =
        "<SETUP>\n    <STATIONS>\n        <STATION id=\"1\" description=\"ours\" />\n"
        "    </STATIONS>\n</SETUP>\n";
    const std::string their_station =
        "<SETUP>\n    <STATIONS>\n        <STATION id=\"1\" description=\"theirs\" />\n"
        "        <STATION id=\"2\" />\n    </STATIONS>\n</SETUP>\n";
    const struct {
        const char* label;
        bool confirm; // OK, else Escape
    } rows[] = {{"closed with Escape", false}, {"closed with OK", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        someone_writes(with_station);
        platform.answer_open(path);
        main.Open1Click();
        ASSERT_EQ(main.StringGrid_stations.row_count, 2);
        main.StringGrid_stations.select(1, 1);
        platform.messages.clear();
        platform.statuses.clear();

        platform.on_modal(*Fedit, [&] {
            someone_writes(their_station);
            platform.file_changed();
            // nothing is asked, nothing reloaded while the dialog is open
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(main.StringGrid_stations.row_count, 2);
            Fedit->ed_description.text = "mine";
            if (row.confirm)
                Fedit->Button1Click();
            else
                Fedit->FormKeyDown(27);
        });
        // with the dialog's change unsaved: Keep Mine; else Reload
        if (row.confirm)
            platform.answer_question(question_button::keep_mine);
        else
            platform.answer_question(true);
        main.Button7Click();
        EXPECT_TRUE(platform.messages.empty());
        platform.idle();

        TiXmlElement* first = xml_first_element(main.el_stations);
        if (row.confirm) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0],
                      path +
                          " was changed on disk, and this setup has unsaved changes. Compare the file with "
                          "this setup, reload it (your changes are lost) or keep yours?");
            ASSERT_FALSE(platform.statuses.empty());
            EXPECT_EQ(platform.statuses.back(),
                      path + " was changed on disk; Save will ask before replacing it.");
            EXPECT_STREQ(xml_attr_text(first, "description"), "mine");
            EXPECT_TRUE(main.modified);
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0], path + " was changed on disk. Reload it?");
            EXPECT_STREQ(xml_attr_text(first, "description"), "theirs");
            EXPECT_EQ(main.StringGrid_stations.row_count, 3);
            EXPECT_EQ(main.StringGrid_stations.cell(station_list_view::description_column, 1), "theirs");
            EXPECT_FALSE(main.modified);
        }
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(FileGuardTest, WatchedFileChangedUnderUnsavedChangesIsAsked) {
    type("COM5");
    someone_writes(theirs);
    // Keep Mine: the status bar says Save will ask, the file is told once
    platform.answer_question(false);
    platform.file_changed();
    platform.file_changed();
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions.back().escape_button, question_button::keep_mine);
    ASSERT_EQ(platform.statuses.size(), 1u);
    EXPECT_EQ(platform.statuses[0], path + " was changed on disk; Save will ask before replacing it.");
    EXPECT_EQ(main.ed_COM_direct.text, "COM5");

    // Reload: their setup, ours given up
    platform.answer_open(path);
    main.modified = false;
    main.Open1Click();
    type("COM5");
    someone_writes(ours);
    platform.answer_question(question_button::reload);
    platform.file_changed();
    EXPECT_EQ(main.ed_COM_direct.text, "COM3");
    EXPECT_FALSE(main.modified);
    EXPECT_TRUE(platform.all_used());

    fs::remove(path);
    platform.statuses.clear();
    platform.answer_open(path + ".none"); // New then stops watching
    main.modified = false;
    main.New1Click();
    EXPECT_EQ(platform.watched_file, "");
}

TEST_F(FileGuardTest, FailedSaveSaysWhetherTheFileOnDiskIsAsItWas) {
    myXMLdocument document("SETUP");
    const struct {
        const char* label;
        std::string target;
        std::string headline;
    } rows[] = {
        {"no file there", folder.path() + "/missing/setup.xml",
         "The setup was not saved to \"" + folder.path() + "/missing/setup.xml\"."},
        {"a folder in its place", folder.path(),
         "The setup was not saved to \"" + folder.path() + "\"; the file on disk is unchanged."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_TRUE(document.save(row.target.c_str()));
        EXPECT_EQ(save_failure_headline(row.target, document), row.headline);
    }
}

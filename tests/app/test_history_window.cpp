// The versions of the open setup in the window: File > History lists them, a version is
// compared with the open setup and its values, stations or the whole of it are taken over as
// one step; the same take-over when the file changed on disk under unsaved changes; the
// history of one station from the list, worked out as long work.
#include "app/application.h"
#include "app/take_over.h"
#include "app/version_keeper.h"
#include "app/wcompare.h"
#include "app/whistory.h"
#include "app/wmain.h"
#include "lib/version_store.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The texts are pasted in as they are, without escaping, so they must hold no quote, ampersand or
// angle bracket. The interval is in seconds: "86400" is shown as 24 h.
std::string station(const std::string& id, const std::string& interval, const std::string& description) {
    return "        <STATION id=\"" + id + "\" description=\"" + description +
           "\">\n            <CONFIGURATION>\n                <GSM_INTERVAL value=\"" + interval +
           "\" />\n            </CONFIGURATION>\n        </STATION>\n";
}

// Takes the joined results of station() as its list. It writes no XML declaration; a test that
// needs an encoding puts one in front.
std::string setup_of(const std::string& stations, const std::string& port = "COM3") {
    return "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"" + port +
           "\" type=\"direct\" />\n    </COMPORTS>\n    <STATIONS>\n" + stations +
           "    </STATIONS>\n</SETUP>\n";
}

// Runs the application with a state folder of its own, so that saves keep real versions on disk. A
// test opens a setup, changes and saves it, then queues callbacks for the windows before it calls
// the menu handler.
class HistoryWindow : public ::testing::Test {
protected:
    // The folder is named after the running test, so two tests do not share versions, and whatever
    // an interrupted run left there is removed first.
    HistoryWindow()
        : folder(std::string("history_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path() + "/state");
        // Replaces the permissions instead of adding to them: the owner keeps all rights, and the
        // group and others lose what the defaults gave them.
        fs::permissions(folder.path() + "/state", fs::perms::owner_all, fs::perm_options::replace);
        platform.state_dir = folder.path() + "/state";
        path = folder.path() + "/fleet.xml";
        // Made only now, and therefore held by a pointer: the state folder has to be set on the
        // platform before the application starts.
        app = std::make_unique<Application>(platform);
    }
    // The application goes first, while its folder still exists. The store's folder is kept
    // outside the fixture, so it is cleared by hand to keep it from pointing the next test at a
    // removed folder.
    ~HistoryWindow() override {
        app.reset();
        version_store_folder().clear();
        fs::remove_all(folder.path());
    }
    TFmain& main() { return *Fmain; }
    // The ASSERT leaves this helper but not the test that called it, which goes on with the
    // failure recorded.
    void open(const std::string& text) {
        EXPECT_TRUE(write_file(path, text));
        platform.answer_open(path);
        main().Open1Click();
        ASSERT_EQ(main().file_name, path);
    }
    // Searches again on each call instead of keeping pointers, since an undo or a take-over can
    // put another element in the station's place. Gives null when no station has the ID, which
    // tests use to check a removal.
    TiXmlElement* station_of(const std::string& id) {
        for (TiXmlElement* s = xml_first_element(main().el_stations); s; s = xml_next_element(s))
            if (id == xml_attr_text(s, "id")) return s;
        return nullptr;
    }
    std::string interval_of(const std::string& id) {
        TiXmlElement* found = station_of(id);
        return found ? xml_attr_text(xml_child(found, "CONFIGURATION/GSM_INTERVAL"), "value") : "";
    }
    // One call is one change step and so one Undo. The interval is in seconds, and the ID must be
    // that of a station in the open setup.
    void set(const std::string& id, const char* interval) {
        main().change("edit", [&](change_step& step) {
            step.set_attr(xml_child(station_of(id), "CONFIGURATION/GSM_INTERVAL"), "value", interval);
        });
    }
    // Keeping the version goes on after Save returns. The wait lets it finish, and the posted
    // calls are run after that; the other way round, a call posted late would stay in the queue
    // and the tests would read an old state.
    void save() {
        main().Save1Click();
        main().versions().wait();
        platform.run_posted();
    }
    // the rows of the differences window whose difference cell (or station cell) holds text
    std::vector<int> rows_with(const std::string& text) {
        // Grid rows from 1 up, in the order of the list, so that they can be passed straight to
        // the grid's select. The match is on a part of the text in column 1.
        std::vector<int> rows;
        const StringGrid& grid = Fcompare->StringGrid_differences;
        for (int row = 1; row < grid.row_count; ++row)
            if (grid.cell(1, row).find(text) != std::string::npos) rows.push_back(row);
        return rows;
    }

    temp_file folder;
    std::string path;
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
};

} // namespace

// Save, change, save again: both versions listed with their summaries; a value and a whole
// station taken over from the older one come back as one undo step, nothing written to disk
TEST_F(HistoryWindow, VersionsListedComparedAndTakenOverAsOneStep) {
    open(setup_of(station("12", "86400", "north") + station("15", "3600", "south")));
    EXPECT_TRUE(main().History1.enabled);
    set("12", "43200");
    // Keeps the setup that it replaces as version 1: station 12 at 86400, station 15 present.
    save();
    main().change("delete", [&](change_step& step) { step.remove(main().el_stations, {station_of("15")}); });
    set("12", "21600");
    // Keeps version 2: station 12 at 43200, station 15 still there. The open setup now has station
    // 12 at 21600 and no station 15.
    save();
    const std::string on_disk = read_file(path);

    bool compared = false;
    platform.on_modal(*Fhistory, [&] {
        const StringGrid& grid = Fhistory->StringGrid_versions;
        ASSERT_EQ(grid.row_count, 3);
        // newest first: the second save removed a station and changed one
        EXPECT_EQ(grid.cell(0, 1), "2");
        // A row sums up the step from that version to the one that replaced it. Version 2 was
        // followed by the removal of station 15 and the change of station 12; version 1 only by
        // the change to 43200.
        EXPECT_EQ(grid.cell(3, 1), "Stations added: 0, removed: 1, changed: 1");
        EXPECT_EQ(grid.cell(0, 2), "1");
        EXPECT_EQ(grid.cell(3, 2), "Stations added: 0, removed: 0, changed: 1");
        EXPECT_EQ(grid.cell(2, 2), login_name());
        EXPECT_FALSE(grid.cell(1, 2).empty());
        // version 2 is the setup before the second save: station 15 there, interval 12 h
        Fhistory->StringGrid_versions.select(1, 1);
        // Queued inside the history window's callback, as Compare opens the second window on top
        // of the first.
        platform.on_modal(*Fcompare, [&] {
            compared = true;
            EXPECT_EQ(Fcompare->StringGrid_differences.cell(3, 0), "Version 2");
            EXPECT_TRUE(Fcompare->bt_take_values.visible);
            // Station 12 is the one interval that differs, 43200 in version 2, shown as 12 h.
            // Station 15 appears as a whole, not value by value, because the open setup lacks it.
            std::vector<int> rows = rows_with("Interval between two GSM switch on");
            const std::vector<int> only = rows_with("only in the other file");
            ASSERT_EQ(rows.size(), 1u);
            ASSERT_EQ(only.size(), 1u);
            EXPECT_EQ(Fcompare->StringGrid_differences.cell(3, rows[0]), "12 h");
            rows.push_back(only[0]);
            // Both rows are selected before the one click, which is what makes the two take-overs
            // a single undo step.
            Fcompare->StringGrid_differences.select_rows(rows);
            Fcompare->bt_take_valuesClick();
            // compared again: the same now
            EXPECT_TRUE(Fcompare->differences.empty());
            Fcompare->Button1Click();
        });
        Fhistory->bt_compareClick();
        Fhistory->Button1Click();
    });
    main().History1Click();
    // Fails if the compare window did not open, in which case none of the checks in its callback
    // ran.
    EXPECT_TRUE(compared);
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(interval_of("12"), "43200");
    ASSERT_NE(station_of("15"), nullptr);
    EXPECT_EQ(main().StringGrid_stations.row_count, 3);
    EXPECT_EQ(main().history.undo_caption(), "Take over from version 2");
    EXPECT_TRUE(main().modified);
    // A take-over changes the open setup alone; the file waits for the next save.
    EXPECT_EQ(read_file(path), on_disk);

    // one Undo takes both back
    main().Undo1Click();
    EXPECT_EQ(interval_of("12"), "21600");
    EXPECT_EQ(station_of("15"), nullptr);
    EXPECT_EQ(main().StringGrid_stations.row_count, 2);
    main().Redo1Click();
    EXPECT_EQ(interval_of("12"), "43200");

    // a whole station from version 1: as it was, in its place
    main().change("describe",
                  [&](change_step& step) { step.set_attr(station_of("12"), "description", "east"); });
    set("12", "60");
    // After the Redo, station 15 is back with the same 3600 as in version 1, so station 12 is the
    // one station with an interval to list. Row 2 of the versions is version 1.
    platform.on_modal(*Fhistory, [&] {
        Fhistory->StringGrid_versions.select(2, 2);
        platform.on_modal(*Fcompare, [&] {
            const std::vector<int> rows = rows_with("Interval between two GSM switch on");
            ASSERT_EQ(rows.size(), 1u);
            // The selected row is the interval, but the button takes the station it belongs to.
            // That is why the description returns to "north" as well, though its row was not
            // selected.
            Fcompare->StringGrid_differences.select(rows[0], rows[0]);
            Fcompare->bt_take_stationsClick();
            Fcompare->Button1Click();
        });
        Fhistory->bt_compareClick();
        Fhistory->Button1Click();
    });
    main().History1Click();
    EXPECT_EQ(interval_of("12"), "86400");
    EXPECT_STREQ(xml_attr_text(station_of("12"), "description"), "north");
    // The station taken over stands first again, ahead of station 15, and is not added at the end.
    EXPECT_EQ(xml_first_element(main().el_stations), station_of("12"));
    main().Undo1Click();
    EXPECT_EQ(interval_of("12"), "60");
    EXPECT_STREQ(xml_attr_text(station_of("12"), "description"), "east");
}

TEST_F(HistoryWindow, NothingKeptYetAndANewSetupHasNoHistory) {
    // A new setup has no file yet, so there is nothing whose versions could be listed and both
    // menu items are off.
    main().New1Click();
    EXPECT_FALSE(main().History1.enabled);
    EXPECT_FALSE(main().StationHistory1.enabled);
    open(setup_of(station("12", "86400", "north")));
    EXPECT_TRUE(main().History1.enabled);
    platform.on_modal(*Fhistory, [&] {
        EXPECT_EQ(Fhistory->StringGrid_versions.row_count, 1);
        EXPECT_FALSE(Fhistory->bt_compare.enabled);
        EXPECT_EQ(Fhistory->lb_note.caption,
                  "No version is kept yet: each save from now on keeps the setup it replaces.");
        Fhistory->FormKeyDown(key_return); // nothing to compare: nothing happens
        Fhistory->FormKeyDown(key_escape);
    });
    main().History1Click();
    EXPECT_TRUE(platform.all_used());
}

// the other side of every kind of difference: a value, a value missing there, an element on
// one side only (put back at its place), a station only on one side, a port
TEST_F(HistoryWindow, TakeOverEveryKindAndTheAllButton) {
    const std::string theirs =
        "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM9\" type=\"direct\" />\n    </COMPORTS>\n"
        "    <STATIONS>\n        <STATION id=\"1\" description=\"theirs\">\n            <CONFIGURATION>\n"
        "                <GSM_INTERVAL value=\"60\" />\n                <GSM_DURATION value=\"5\" />\n"
        "            </CONFIGURATION>\n        </STATION>\n        <STATION id=\"3\" />\n    </STATIONS>\n"
        "</SETUP>\n";
    // Against the text above, this one differs in the port, the description, the interval, an
    // extra attribute, one element on each side that the other lacks, and a station on each side
    // that the other lacks: eight places.
    const std::string mine =
        "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"COM3\" type=\"direct\" />\n    </COMPORTS>\n"
        "    <STATIONS>\n        <STATION id=\"1\" description=\"mine\" extra=\"x\">\n            "
        "<CONFIGURATION>\n"
        "                <GSM_INTERVAL value=\"90\" />\n                <GSM_SMS_DURATION value=\"7\" />\n"
        "            </CONFIGURATION>\n        </STATION>\n        <STATION id=\"2\" />\n    </STATIONS>\n"
        "</SETUP>\n";
    const std::string other_file = folder.path() + "/theirs.xml";
    ASSERT_TRUE(write_file(other_file, theirs));
    open(mine);
    const std::string before = main().document->text();
    platform.on_modal(*Fcompare, [&] {
        EXPECT_FALSE(Fcompare->differences.empty());
        Fcompare->bt_take_allClick();
        EXPECT_TRUE(Fcompare->differences.empty());
        Fcompare->Button1Click();
    });
    platform.answer_open(other_file);
    main().CompareWithFile1Click();
    EXPECT_TRUE(platform.all_used());
    // The other file is loaded again, apart from the window, so the result is checked against the
    // file itself and not against the window's own list.
    myXMLdocument expected(nullptr);
    ASSERT_TRUE(expected.load(other_file.c_str()));
    EXPECT_TRUE(TFcompare::differences_between(*main().document, expected).empty());
    // The field on the main window has to follow the port, not just the document.
    EXPECT_EQ(main().ed_COM_direct.text, "COM9");
    main().Undo1Click();
    // However many differences the button took over, one Undo brings back the text as it was.
    EXPECT_EQ(main().document->text(), before);

    // value by value: each kind on its own, then the list compared again
    const size_t count = [&] {
        myXMLdocument other(nullptr);
        other.load(other_file.c_str());
        return TFcompare::differences_between(*main().document, other).size();
    }();
    // Keeps the loop below from passing with little or nothing to take over.
    ASSERT_GE(count, 6u);
    // Takes one difference in each round, in a compare window opened anew. If the count is 8, the
    // first round finds 8 and leaves 7, and the last finds 1 and leaves none.
    for (size_t taken = 0; taken < count; ++taken) {
        platform.on_modal(*Fcompare, [&] {
            ASSERT_EQ(Fcompare->differences.size(), count - taken);
            // The first row will do in each round: the list is worked out again after a take-over,
            // and the next difference moves up.
            Fcompare->StringGrid_differences.select(1, 1);
            Fcompare->bt_take_valuesClick();
            EXPECT_EQ(Fcompare->differences.size(), count - taken - 1);
            Fcompare->Button1Click();
        });
        platform.answer_open(other_file);
        main().CompareWithFile1Click();
    }
    EXPECT_TRUE(TFcompare::differences_between(*main().document, expected).empty());
    // GSM_DURATION put back where the other file has it: before GSM_SMS_DURATION's place
    TiXmlElement* configuration = xml_child(station_of("1"), "CONFIGURATION");
    ASSERT_NE(configuration, nullptr);
    EXPECT_STREQ(xml_name(xml_first_element(configuration)), "GSM_INTERVAL");
    EXPECT_STREQ(xml_name(xml_next_element(xml_first_element(configuration))), "GSM_DURATION");
    EXPECT_EQ(xml_attr(station_of("1"), "extra"), nullptr);
    // Here each value was taken over in a window of its own, so it takes as many Undos as there
    // were differences.
    for (size_t i = 0; i < count; ++i)
        main().Undo1Click();
    EXPECT_EQ(main().document->text(), before);
}

TEST_F(HistoryWindow, TextTheOpenSetupCannotHoldIsRefused) {
    const std::string other_file = folder.path() + "/utf8.xml";
    // The three bytes are the euro sign in UTF-8. The open setup declares no encoding and cannot
    // hold that character, so the description is the one difference between the two files.
    ASSERT_TRUE(write_file(other_file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                                           setup_of(station("1", "60", "\xe2\x82\xac uro"))));
    open(setup_of(station("1", "60", "plain")));
    platform.on_modal(*Fcompare, [&] {
        Fcompare->bt_take_allClick();
        // The difference stays in the list after the button, which shows that the refused value
        // was not counted as taken.
        EXPECT_EQ(Fcompare->differences.size(), 1u);
        Fcompare->Button1Click();
    });
    platform.answer_open(other_file);
    main().CompareWithFile1Click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages.back().find("1 of the differences were not taken over"), std::string::npos);
    EXPECT_STREQ(xml_attr_text(station_of("1"), "description"), "plain");
    // With nothing taken over there must be no empty step for Undo to offer.
    EXPECT_FALSE(main().history.can_undo());
}

// the file changed on disk while this setup has unsaved changes: Compare shows the file
// against the setup, the user takes over the other's change, and Save writes both without
// asking again
TEST_F(HistoryWindow, ChangedOnDiskUnderUnsavedChangesIsComparedAndMerged) {
    open(setup_of(station("12", "86400", "north") + station("15", "3600", "south")));
    set("12", "43200");
    const std::string theirs = setup_of(station("12", "86400", "north") + station("15", "60", "south"));
    // Written beside the file and then renamed over it, so the path changes from the old content
    // to the complete new one in one step.
    ASSERT_TRUE(write_file(path + ".new", theirs));
    fs::rename(path + ".new", path);

    // The answer and the window are queued first: the question is asked, and the comparison shown,
    // inside the file_changed call below.
    platform.answer_question(question_button::compare);
    platform.on_modal(*Fcompare, [&] {
        EXPECT_EQ(Fcompare->StringGrid_differences.cell(3, 0), "On disk");
        // Station 12 is 86400 on disk and 43200 here; station 15 is 60 on disk and 3600 here.
        ASSERT_EQ(Fcompare->differences.size(), 2u);
        // station 15's interval is theirs; station 12's stays ours
        const std::vector<int> rows = rows_with("Interval between two GSM switch on");
        ASSERT_EQ(rows.size(), 2u);
        // Finds the row by the ID in column 0 instead of relying on the order of the two stations.
        int theirs_row = Fcompare->StringGrid_differences.cell(0, rows[0]) == "15" ? rows[0] : rows[1];
        Fcompare->StringGrid_differences.select(theirs_row, theirs_row);
        Fcompare->bt_take_valuesClick();
        EXPECT_EQ(Fcompare->differences.size(), 1u);
        Fcompare->Button1Click();
    });
    platform.file_changed();
    ASSERT_FALSE(platform.questions.empty());
    EXPECT_EQ(platform.questions.back().buttons,
              (std::vector<question_button>{question_button::reload, question_button::compare,
                                            question_button::keep_mine}));
    EXPECT_EQ(platform.questions.back().default_button, question_button::compare);
    EXPECT_EQ(interval_of("15"), "60");
    EXPECT_EQ(interval_of("12"), "43200");
    EXPECT_EQ(main().history.undo_caption(), "Take over from fleet.xml");

    // the file as compared is known: Save asks nothing and writes both changes
    main().Save1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_FALSE(main().modified);
    const std::string written = read_file(path);
    // 43200 is this setup's own change and 60 the one taken from the disk; the saved file must
    // have both.
    EXPECT_NE(written.find("\"43200\""), std::string::npos);
    EXPECT_NE(written.find("\"60\""), std::string::npos);
}

TEST_F(HistoryWindow, StationHistoryFromTheListRunsAsLongWork) {
    open(setup_of(station("12", "86400", "north")));
    set("12", "43200");
    save();
    set("12", "21600");
    // The interval has now gone from 86400 to 43200 to 21600, with the first two kept as versions
    // 1 and 2.
    save();
    main().StringGrid_stations.select(1, 1);
    // Called by hand so that the menu items are worked out again for the station just selected.
    main().setup_display_conditions();
    EXPECT_TRUE(main().StationHistory1.enabled);
    EXPECT_EQ(main().StationHistory1.shortcut, "Ctrl+H");
    EXPECT_NE(std::find(main().StringGrid_stations.context_menu.begin(),
                        main().StringGrid_stations.context_menu.end(), &main().PopupStationHistory1),
              main().StringGrid_stations.context_menu.end());

    platform.on_modal(*Fstation_history, [&] {
        const StringGrid& grid = Fstation_history->StringGrid_changes;
        // The header and two changes, newest first. Column 4 is the value before and column 5 the
        // value after: 43200 to 21600 reads 12 h and 6 h, and the row below starts from 86400, 24
        // h.
        ASSERT_EQ(grid.row_count, 3);
        EXPECT_EQ(grid.cell(0, 1), "2");
        EXPECT_EQ(grid.cell(3, 1), "Interval between two GSM switch on");
        EXPECT_EQ(grid.cell(4, 1), "12 h");
        EXPECT_EQ(grid.cell(5, 1), "6 h");
        EXPECT_EQ(grid.cell(4, 2), "24 h");
        Fstation_history->FormKeyDown(key_escape);
    });
    // Goes through the item of the context menu; the cancelled run below uses the main menu's
    // handler, so both ways in are covered.
    main().PopupStationHistory1.on_click();
    ASSERT_FALSE(platform.long_works.empty());
    EXPECT_EQ(platform.long_works.back(), "Reading the history of station 12\u2026");
    EXPECT_EQ(platform.long_work_modes.back(), work_cancel::stop);

    // cancelled: no window, the status bar says so
    platform.cancel_next_long_work();
    main().StationHistory1Click();
    EXPECT_EQ(platform.statuses.back(), "Cancelled.");
    EXPECT_TRUE(platform.all_used());
}

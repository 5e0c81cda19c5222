// The main window as a desktop editor: every change one step for Undo and Redo, the
// modified mark through them, the question with Save, the root-element question, recent
// files, Quit and dropped files.

#include "app/wmain.h"

#include "app/application.h"
#include "app/recent_files.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Row 0 of the grid is its header, so these stations are rows 1 to 3 and a full list has a
// row_count of 4: select_station(2) means station 13. The XML comment between two stations lets
// the byte comparisons show that undo keeps more than elements. COM3, COM4 and d:\bin are the
// values the tests expect back after an undo, so a change here must be carried into them.
const char* const three_stations =
    "<SETUP>\n"
    "    <PATH_DATA_BIN path=\"d:\\bin\" />\n"
    "    <PATH_DATA_XML path=\"d:\\xml\" />\n"
    "    <COMPORTS>\n"
    "        <COMPORT port=\"COM3\" rate=\"38400\" type=\"direct\" description=\"cable\" />\n"
    "        <COMPORT port=\"COM4\" rate=\"9600\" type=\"modem\" description=\"modem\" />\n"
    "    </COMPORTS>\n"
    "    <STATIONS>\n"
    "        <STATION id=\"12\" phone_nbr=\"0612345678\" pin=\"1234\" description=\"Loire bridge\" />\n"
    "        <!-- the quarry is visited in spring -->\n"
    "        <STATION id=\"13\" phone_nbr=\"0698765432\" description=\"Quarry\" />\n"
    "        <STATION id=\"14\" description=\"Weir\" />\n"
    "    </STATIONS>\n"
    "</SETUP>\n";

using strings = std::vector<std::string>;

// Runs one whole Application on a ScriptedPlatform for each test and calls the window's handlers
// directly, as a front end would. Dialogs and questions are answered from what the test queued
// beforehand, so an answer must be queued before the click that asks for it. Checking
// platform.all_used() at the end shows that every queued answer was really asked for.
class MainWindowDesktop : public ::testing::Test {
public:
    // Fmain is read only after the Application has been built, because members are initialised in
    // the order they are declared: platform, app, then main.
    MainWindowDesktop() : app(std::make_unique<Application>(platform)), main(*Fmain) {}

    // The running test's name is part of the file name, so two tests using the same stem do not
    // share a file. The file lives as long as the pointer returned, so a test has to keep that
    // pointer while it uses the path.
    std::unique_ptr<temp_file> file(const std::string& stem, const std::string& content = "") {
        std::string name = std::string("desktop_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + stem;
        auto made = std::make_unique<temp_file>(name);
        // With empty content nothing is written here, which serves tests that need only a path.
        if (!content.empty()) {
            EXPECT_TRUE(write_file(made->path(), content));
        }
        return made;
    }
    // Queues only the dialog's answer. When the window has unsaved changes, the caller must queue
    // an answer to the question too.
    void open(const std::string& path) {
        platform.answer_open(path);
        main.Open1Click();
    }
    // the user types into a box and leaves it
    void type(Edit& box, const std::string& text) {
        // Text and on_change stand for typing, on_commit for leaving the box. The step for Undo is
        // named after the commit; tests of text still being typed leave the last call out and set
        // the box themselves.
        box.text = text;
        box.on_change();
        box.on_commit();
    }
    // Save, then the file's bytes, which xmllint must read too
    std::string saved() {
        // The setup must already have a file name, since Save on one never saved runs Save As and
        // would need a queued answer. Saving also makes the present state the saved one, which
        // moves the point where the modified mark clears.
        main.Save1Click();
        xmllint_elements(main.file_name);
        return read_file(main.file_name);
    }
    // The range starts and ends at the same row, which selects just that one. Rows count from 1,
    // below the header.
    void select_station(int row) { main.StringGrid_stations.select(row, row); }
    // New, unsaved changes given up
    void new_setup() {
        // The question comes only when there are changes, and an answer queued without a question
        // would be left over and fail all_used().
        if (main.modified) platform.answer_question(true);
        main.New1Click();
    }

    // Declared before app so that it is built first and destroyed last: the Application is given a
    // reference to it.
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
    // Bound once, to the window of the first Application. A test that replaces app must go through
    // Fmain from then on.
    TFmain& main;
};

// One kind of change, with the words that must follow "&Undo " and "&Redo " in the menu once it
// has been made.
struct step_row {
    const char* label;
    std::function<void(MainWindowDesktop&)> step;
    const char* caption;
};

} // namespace

// each kind of step: Undo saves the bytes from before it, Redo the bytes of the step
TEST_F(MainWindowDesktop, EveryKindOfStepIsUndoneAndRedoneToTheByte) {
    auto setup = file("setup.xml", three_stations);
    const step_row rows[] = {
        {"station edited",
         [](MainWindowDesktop& t) {
             t.select_station(2);
             // The script for the dialog is set before the button is clicked, because the dialog
             // runs and closes inside Button7Click.
             t.platform.on_modal(*Fedit, [] {
                 Fedit->ed_description.text = "Quarry, north face";
                 Fedit->Button1Click();
             });
             t.main.Button7Click();
         },
         "Edit station 13"},
        {"station added",
         [](MainWindowDesktop& t) {
             // Only the ID is filled in; the other boxes keep what the dialog offers for a new
             // station.
             t.platform.on_modal(*Fedit, [] {
                 Fedit->ed_ID.text = "15";
                 Fedit->Button1Click();
             });
             t.main.Button5Click();
         },
         "Add station"},
        {"station deleted",
         [](MainWindowDesktop& t) {
             t.select_station(2);
             t.main.Button6Click();
         },
         "Delete station 13"},
        {"box committed", [](MainWindowDesktop& t) { t.type(t.main.ed_COM_modem, "COM9"); },
         "Change COM port"},
        {"folder chosen",
         [](MainWindowDesktop& t) {
             t.platform.answer_folder("/srv/xml");
             t.main.Button4Click();
         },
         "Choose folder"},
    };
    for (const step_row& row : rows) {
        SCOPED_TRACE(row.label);
        // Written afresh for each row, as the saves of the row before have left its own step in
        // the file.
        ASSERT_TRUE(write_file(setup->path(), three_stations));
        open(setup->path());
        // Saving before the step gives the program's own form of the unchanged setup. Later
        // comparisons are then between two results of the same writer, so a difference from the
        // hand-written text does not matter.
        std::string before = saved();

        row.step(*this);
        EXPECT_TRUE(main.modified);
        EXPECT_TRUE(main.Undo1.enabled);
        EXPECT_EQ(main.Undo1.caption, std::string("&Undo ") + row.caption);
        EXPECT_FALSE(main.Redo1.enabled);
        // This save makes the state after the step the saved one, which is why the undo below sets
        // the modified mark instead of clearing it.
        std::string after = saved();
        // If the step changed no bytes, the comparisons after Undo and Redo would pass without
        // proving anything, so the row stops here.
        ASSERT_NE(after, before);

        main.Undo1Click();
        EXPECT_TRUE(main.modified); // the file on disk holds the step
        EXPECT_EQ(main.Redo1.caption, std::string("&Redo ") + row.caption);
        // The step was the only one since the file was opened, so nothing is left to undo. It also
        // shows that opening dropped the steps of the row before.
        EXPECT_FALSE(main.Undo1.enabled);
        EXPECT_EQ(saved(), before);
        // The save just made, with the step undone, must not have dropped what can be redone.
        main.Redo1Click();
        EXPECT_EQ(saved(), after);
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(MainWindowDesktop, ListAndBoxesFollowUndoAndRedo) {
    auto setup = file("setup.xml", three_stations);
    open(setup->path());
    select_station(1);
    main.Button6Click();
    // The header and two stations are left: 4 rows less the one deleted.
    EXPECT_EQ(main.StringGrid_stations.row_count, 3);
    type(main.ed_COM_direct, "COM7");
    // Steps come back newest first: this undo takes back COM7, the next one the deletion.
    main.Undo1Click();
    EXPECT_EQ(main.ed_COM_direct.text, "COM3");
    main.Undo1Click();
    EXPECT_EQ(main.StringGrid_stations.row_count, 4);
    EXPECT_EQ(main.StringGrid_stations.cell(0, 1), "12");
    // Reads through the element the row stands for and not the text in its cells, so the restored
    // row must lead to a station that has its attributes.
    EXPECT_EQ(xml_attr_text(main.StringGrid_stations.object(1), "description"), std::string("Loire bridge"));
    main.Redo1Click();
    main.Redo1Click();
    EXPECT_EQ(main.StringGrid_stations.cell(0, 1), "13");
    EXPECT_EQ(main.ed_COM_direct.text, "COM7");

    // an edited station's row shows, and stands for, the station the document holds
    select_station(2);
    // With station 12 deleted again, row 2 is station 14, the weir, and no longer the quarry.
    platform.on_modal(*Fedit, [] {
        Fedit->ed_description.text = "Weir, east bank";
        Fedit->Button1Click();
    });
    main.Button7Click();
    EXPECT_EQ(main.StringGrid_stations.cell(station_list_view::description_column, 2), "Weir, east bank");
    // Two rounds, so that the list is shown to follow each undo and redo and not just the first of
    // them.
    for (int round = 0; round < 2; ++round) {
        main.Undo1Click();
        EXPECT_EQ(main.StringGrid_stations.cell(station_list_view::description_column, 2), "Weir");
        // Compares addresses: the row's object must be the second station element in the document
        // itself. Equal text alone would also be found in an element the document no longer holds,
        // and an edit through that row would then be lost.
        EXPECT_EQ(main.StringGrid_stations.object(2), xml_next_element(xml_first_element(main.el_stations)));
        main.Redo1Click();
        EXPECT_EQ(main.StringGrid_stations.cell(station_list_view::description_column, 2), "Weir, east bank");
        EXPECT_EQ(main.StringGrid_stations.object(2), xml_next_element(xml_first_element(main.el_stations)));
    }
    EXPECT_TRUE(platform.all_used());
}

// Undo with text still in a box treats that text as a step of its own, the newest one. It takes
// back the typing and leaves the step before it in place, so a user does not lose a deletion they
// never meant to undo.
TEST_F(MainWindowDesktop, TextTypedButNotCommittedIsTheStepUndone) {
    auto setup = file("setup.xml", three_stations);
    open(setup->path());
    select_station(3);
    main.Button6Click();
    main.ed_path_bin.text = "e:\\typed";
    // No on_commit follows, so the menu still names the deletion while the box already holds other
    // text.
    main.ed_path_bin.on_change();
    EXPECT_EQ(main.Undo1.caption, "&Undo Delete station 14"); // not committed yet
    main.Undo1Click();
    EXPECT_EQ(main.ed_path_bin.text, "d:\\bin");
    EXPECT_EQ(main.StringGrid_stations.row_count, 3); // the deletion is still done
    EXPECT_EQ(main.Undo1.caption, "&Undo Delete station 14");
}

TEST_F(MainWindowDesktop, ModifiedClearsWhenUndoAndRedoReachTheSavedState) {
    auto setup = file("setup.xml", three_stations);
    open(setup->path());
    // The "[*]" is part of the caption even with nothing changed; it marks a place, and
    // window_modified tells whether there are unsaved changes.
    EXPECT_EQ(main.caption, std::string(setup->path()).substr(setup->path().find_last_of('/') + 1) +
                                "[*] - Ostrel Editor V2 - 318c");
    type(main.ed_COM_direct, "COM5");
    EXPECT_TRUE(main.window_modified);
    main.Undo1Click();
    EXPECT_FALSE(main.modified);
    EXPECT_FALSE(main.window_modified);
    main.Redo1Click();
    EXPECT_TRUE(main.modified);

    // From here the saved state is the one with COM5, so the directions swap: Undo now leaves the
    // saved state and Redo returns to it.
    main.Save1Click();
    EXPECT_FALSE(main.modified);
    main.Undo1Click();
    EXPECT_TRUE(main.modified);
    main.Redo1Click();
    EXPECT_FALSE(main.modified);

    // a new step after undoing past the saved state: that state cannot come back
    main.Undo1Click();
    type(main.ed_COM_direct, "COM6");
    // This brings back COM3, while the file holds COM5. The new step COM6 has replaced the redo
    // that led to COM5, so a count of steps alone would wrongly take this state for the saved one.
    main.Undo1Click();
    EXPECT_TRUE(main.modified);
}

TEST_F(MainWindowDesktop, NewAndOpenClearTheHistory) {
    auto setup = file("setup.xml", three_stations);
    struct {
        const char* label;
        std::function<void()> command;
    } rows[] = {
        {"New",
         [this] {
             // One step is still in place when the command runs, so the window is modified and
             // asks first.
             platform.answer_question(true);
             main.New1Click();
         }},
        {"Open",
         [&] {
             platform.answer_question(true);
             open(setup->path());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // No answer to a question is queued here, which works because each command below ends with
        // an unmodified setup.
        open(setup->path());
        type(main.ed_COM_direct, "COM5");
        select_station(1);
        main.Button6Click();
        // Two steps and one undo leave something on both sides: COM5 to undo and the deletion to
        // redo. Only then does finding both disabled show that the whole history was cleared.
        main.Undo1Click();
        ASSERT_TRUE(main.Redo1.enabled);
        row.command();
        EXPECT_FALSE(main.Undo1.enabled);
        EXPECT_FALSE(main.Redo1.enabled);
        EXPECT_EQ(main.Undo1.caption, "&Undo");
        EXPECT_FALSE(main.modified);
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(MainWindowDesktop, QuestionOffersSaveAndCancelKeepsEverything) {
    auto setup = file("setup.xml", three_stations);
    auto fresh = file("fresh.xml");
    struct {
        const char* label;
        bool opened; // else a setup never saved
        question_answer answer;
        bool save_dialog_names; // the Save As dialog gives a name (never-saved setup)
        // Whether New goes ahead. When it does not, the typed COM8 and the modified mark must
        // still be there.
        bool goes_on;
        // COM3 here means the file was left as it was written at the start of the row, COM8 that
        // the change reached it.
        const char* saved_port; // in the setup's file afterwards, "" for none written
    } rows[] = {
        {"Save on an opened file", true, question_answer::save, false, true, "COM8"},
        {"OK on an opened file", true, question_answer::ok, false, true, "COM3"},
        {"Cancel on an opened file", true, question_answer::cancel, false, false, "COM3"},
        {"Save on a new setup, named", false, question_answer::save, true, true, "COM8"},
        {"Save on a new setup, not named", false, question_answer::save, false, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(write_file(setup->path(), three_stations));
        // Removed so that finding the file afterwards means this row wrote it.
        std::filesystem::remove(fresh->path());
        if (row.opened) {
            // Queues no answer to a question, so the window must be unmodified here. The order of
            // the rows sees to that: the row after the cancelled one starts through new_setup(),
            // which does answer.
            open(setup->path());
        } else {
            new_setup();
        }
        type(main.ed_COM_direct, "COM8");
        // Drops what earlier rows left, so that the exact comparison below sees only this
        // question.
        platform.messages.clear();

        platform.answer_question(row.answer);
        if (!row.opened && row.answer == question_answer::save)
            platform.answer_save(row.save_dialog_names ? std::optional<std::string>(fresh->path())
                                                       : std::nullopt);
        // Leaving the Save As dialog without a name counts as a cancel: nothing is written, New
        // does not go ahead, and the change stays.
        main.New1Click();
        // The question names an opened file without its folder, and a setup without a file as "the
        // new setup".
        EXPECT_EQ(platform.messages,
                  (strings{row.opened ? "Save the changes to " + file_name_part(setup->path()) +
                                            " before starting a new setup?"
                                      : "Save the changes to the new setup before starting a new setup?"}));
        // Save / Discard / Cancel; Return and Escape keep the changes
        EXPECT_EQ(platform.questions.back().buttons,
                  (std::vector<question_button>{question_button::save, question_button::discard,
                                                question_button::cancel}));
        // Return and Escape both lead to Cancel, so a key pressed by habit can neither discard the
        // changes nor overwrite the file.
        EXPECT_EQ(platform.questions.back().default_button, question_button::cancel);
        EXPECT_EQ(platform.questions.back().escape_button, question_button::cancel);
        // COM1 is the direct port of a new setup, so seeing it shows that New replaced the
        // document.
        EXPECT_EQ(main.ed_COM_direct.text, row.goes_on ? "COM1" : "COM8");
        EXPECT_EQ(main.modified, !row.goes_on);
        const std::string& written = row.opened ? setup->path() : fresh->path();
        if (*row.saved_port) {
            EXPECT_NE(read_file(written).find(std::string("port=\"") + row.saved_port + "\""),
                      std::string::npos);
            xmllint_elements(written);
        } else {
            EXPECT_FALSE(std::filesystem::exists(written));
        }
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(MainWindowDesktop, QuitGoesThroughTheQuestion) {
    EXPECT_EQ(main.Quit1.shortcut, "Ctrl+Q");
    // Without a change Quit would close at once and never reach the question.
    type(main.ed_COM_direct, "COM8");
    platform.answer_question(false);
    main.Quit1Click();
    // The answer false keeps the window: nothing may have been closed yet.
    EXPECT_TRUE(platform.closed.empty());
    platform.answer_question(true);
    main.Quit1Click();
    EXPECT_EQ(platform.closed, (strings{"Fmain"}));
}

// where the user left the window: read at start, written when the window closes and only then
TEST(MainWindowPlacement, ReadAtStartWrittenWhenTheWindowCloses) {
    ScriptedPlatform platform;
    // Set before the Application is built, since the window reads its place while starting.
    platform.settings["main_window_geometry"] = "10,20,800,600,maximized";
    Application app(platform);
    TFmain& main = *Fmain;
    EXPECT_EQ(main.placement, (window_placement{10, 20, 800, 600, true}));

    // the front end notes where the window is as it is asked to close
    main.placement = {30, 40, 700, 500, false};
    // Text typed but not committed is enough to make Quit ask, which gives this test a close the
    // user can refuse.
    main.ed_COM_direct.text = "COM8";
    main.ed_COM_direct.on_change();
    platform.answer_question(false); // the user keeps the window
    main.Quit1Click();
    // The refused Quit must not have stored the new place, although placement already holds it.
    EXPECT_EQ(platform.settings["main_window_geometry"], "10,20,800,600,maximized");
    platform.answer_question(true);
    main.Quit1Click();
    EXPECT_EQ(platform.closed, (strings{"Fmain"}));
    // The fields are left, top, width and height, and the word "maximized" is added only when it
    // applies: here it is gone.
    EXPECT_EQ(platform.settings["main_window_geometry"], "30,40,700,500");
}

TEST(MainWindowPlacement, AnUnreadableSettingLeavesThePlaceToTheFrontEnd) {
    ScriptedPlatform platform;
    platform.settings["main_window_geometry"] = "somewhere";
    Application app(platform);
    EXPECT_FALSE(Fmain->placement.known());
    // nothing known, nothing written; a setting that cannot be kept tells nobody as the program ends
    platform.settings_fail = true;
    // Nothing was changed, so Quit closes without a question and no answer is queued.
    Fmain->Quit1Click();
    EXPECT_EQ(platform.settings["main_window_geometry"], "somewhere");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowDesktop, FileThatIsNotASetupIsOpenedOnlyWhenTheUserSaysSo) {
    // The root element's name is compared without regard to case, so only the HTML page leads to
    // the question.
    const struct {
        const char* label;
        const char* content;
        bool asked;
    } rows[] = {
        {"SETUP", "<SETUP />", false},
        {"setup in lower case", "<setup><STATIONS /></setup>", false},
        {"an HTML page", "<html><body /></html>", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        auto other = file("other.xml", row.content);
        // Each file is opened twice. For a setup both rounds must pass without a question; for the
        // page the answer decides.
        for (bool answer : {false, true}) {
            // Puts an unnamed setup in the window first. All rows use the same path, so without
            // this the file name left by the round before would look like a successful opening.
            new_setup();
            platform.messages.clear();
            if (row.asked) platform.answer_question(answer);
            open(other->path());
            bool opened = main.file_name == other->path();
            if (row.asked) {
                EXPECT_EQ(
                    platform.messages,
                    (strings{other->path() +
                             " does not look like a setup file: its root element is html. Open it anyway?"}));
                EXPECT_EQ(opened, answer);
            } else {
                EXPECT_TRUE(platform.messages.empty());
                EXPECT_TRUE(opened);
            }
            EXPECT_TRUE(platform.all_used());
        }
    }
}

// A recent file shows its name, then its folder, cut in the middle to a readable width
TEST(RecentFileCaption, NameThenFolderCutToAReadableWidth) {
    EXPECT_EQ(recent_file_caption(0, "/srv/fleet/north.xml"), "&1 north.xml \u2014 /srv/fleet");
    // The digit is the place in the list plus one, with 0 for the tenth. An ampersand in a name is
    // doubled, since a single one would underline the letter after it.
    EXPECT_EQ(recent_file_caption(9, "/srv/R&D/a&b.xml"), "&0 a&&b.xml \u2014 /srv/R&&D");
    // A path without a folder gets no dash after the name.
    EXPECT_EQ(recent_file_caption(1, "setup.xml"), "&2 setup.xml");
    // The last folder starts with a letter of two bytes in UTF-8, so a cut or a count made in
    // bytes would show.
    const std::string deep = "/home/technician/" + std::string(120, 'd') + "/\xC3\xA9tangs/north.xml";
    const std::string caption = recent_file_caption(0, deep);
    // 18 bytes: 13 up to the blank after the name, 3 for the dash in UTF-8, then a blank and the
    // slash.
    EXPECT_EQ(caption.substr(0, 18), "&1 north.xml \u2014 /");
    EXPECT_NE(caption.find("\u2026"), std::string::npos);
    // The end of the path survives the cut: 7 bytes, two for the accented letter and five for
    // "tangs".
    EXPECT_EQ(caption.substr(caption.size() - 7), "\xC3\xA9tangs");
    // Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. The limit
    // is for the text after "&1 ", hence the 3 added below.
    size_t characters = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80) ++characters;
    EXPECT_LE(characters, 3 + recent_caption_limit);
}

TEST_F(MainWindowDesktop, RecentFilesNewestFirstTenAtMostMissingOnesTakenOff) {
    std::vector<std::unique_ptr<temp_file>> files;
    for (int i = 0; i < 12; ++i)
        files.push_back(file("f" + std::to_string(i) + ".xml", three_stations));
    for (const auto& one : files)
        open(one->path());
    // Twelve files were opened in order, f0 to f11. The list keeps the last ten, so it runs from
    // f11 down to f2, and f1 and f0 have dropped out.
    ASSERT_EQ(main.recent_files.size(), 10u);
    EXPECT_EQ(main.recent_files[0], files[11]->path());
    EXPECT_EQ(main.recent_files[9], files[2]->path());
    EXPECT_EQ(platform.settings["recent_files"], recent_files_setting(main.recent_files));
    EXPECT_EQ(platform.settings["last_folder"], folder_of(files[11]->path()));
    EXPECT_TRUE(main.RecentFiles[9]->visible);
    EXPECT_EQ(main.RecentFiles[0]->caption, recent_file_caption(0, files[11]->path()));
    EXPECT_EQ(main.RecentFiles[9]->caption, recent_file_caption(9, files[2]->path()));
    EXPECT_EQ(main.RecentFiles[0]->hint, files[11]->path());

    // opening one again puts it first, once
    main.RecentFileClick(3);
    // The list was f11, f10, f9, f8 and so on, so index 3 is f8. It moves to the front and the
    // others shift down, leaving f11 at index 1 and the size at ten.
    EXPECT_EQ(main.file_name, files[8]->path());
    EXPECT_EQ(main.recent_files[0], files[8]->path());
    EXPECT_EQ(main.recent_files[1], files[11]->path());
    EXPECT_EQ(main.recent_files.size(), 10u);

    // a file gone since is taken off with a message; the open setup stays
    std::string gone = files[11]->path();
    std::filesystem::remove(gone);
    platform.messages.clear();
    main.RecentFileClick(1);
    EXPECT_EQ(main.file_name, files[8]->path());
    // Stops the test here if there is no message, as the next line reads the first one.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find(gone), std::string::npos);
    EXPECT_EQ(main.recent_files.size(), 9u);
    // Nine files are left, so the tenth menu entry has nothing to show.
    EXPECT_FALSE(main.RecentFiles[9]->visible);
    EXPECT_EQ(platform.settings["recent_files"], recent_files_setting(main.recent_files));

    // a new run finds the list; Clear Menu empties it
    app.reset();
    // The first Application was destroyed before this one is built, and the platform lives on with
    // the stored settings, like a second run of the program. From here the window is Fmain; the
    // fixture's main belonged to the first run.
    app = std::make_unique<Application>(platform);
    EXPECT_EQ(Fmain->recent_files.size(), 9u);
    EXPECT_TRUE(Fmain->OpenRecent1.enabled);
    Fmain->ClearRecent1Click();
    EXPECT_TRUE(Fmain->recent_files.empty());
    EXPECT_FALSE(Fmain->OpenRecent1.enabled);
    EXPECT_EQ(platform.settings["recent_files"], "");
}

TEST_F(MainWindowDesktop, DialogsStartInTheOpenFilesFolderElseTheLastOne) {
    auto setup = file("setup.xml", three_stations);
    // Set after the window was built and still used, so the folder is looked up when the dialog
    // opens and not at the start.
    platform.settings["last_folder"] = "/srv/setups";
    // The user leaves the dialog without choosing. No file is opened, but the folder the dialog
    // was given can be checked.
    platform.answer_open(std::nullopt);
    main.Open1Click();
    EXPECT_EQ(main.OpenDialog1.folder, "/srv/setups");
    EXPECT_EQ(main.OpenDialog1.file_name, "");
    open(setup->path());
    EXPECT_EQ(main.SaveDialog1.file_name, setup->path()); // starts at the open file
    EXPECT_EQ(platform.settings["last_folder"], folder_of(setup->path()));
}

TEST_F(MainWindowDesktop, DropOpensOneFileAndRefusesTheRest) {
    auto setup = file("setup.xml", three_stations);
    auto other = file("other.xml", three_stations);
    // Only the unique path is taken; the temp_file itself is gone at the end of this statement.
    // The folder is made after that, so the test has to remove it at its end.
    std::filesystem::path folder = file("folder")->path();
    std::filesystem::create_directories(folder);

    // Both drops are refused with a message, and no file of the pair is opened, not even the
    // first.
    main.FormDropFiles({setup->path(), other->path()});
    main.FormDropFiles({folder.string()});
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0], "2 files were dropped; drop one setup file at a time.");
    EXPECT_NE(platform.messages[1].find("is a folder"), std::string::npos);
    EXPECT_EQ(main.file_name, "");

    // Goes through the event the front end raises and not the method, which shows that the two are
    // connected.
    main.on_drop_files({setup->path()});
    EXPECT_EQ(main.file_name, setup->path());

    // through the question when there are unsaved changes
    type(main.ed_COM_direct, "COM8");
    // Keeping the changes must refuse the drop as well: the setup opened before stays.
    platform.answer_question(false);
    main.FormDropFiles({other->path()});
    EXPECT_EQ(main.file_name, setup->path());
    platform.answer_question(true);
    main.FormDropFiles({other->path()});
    EXPECT_EQ(main.file_name, other->path());
    EXPECT_TRUE(platform.all_used());
    std::filesystem::remove_all(folder);
}

TEST_F(MainWindowDesktop, MenusHaveMnemonicsAndShortcuts) {
    std::vector<std::string> bar;
    for (const MenuItem* item : main.menu)
        bar.push_back(item->caption);
    EXPECT_EQ(bar, (strings{"&File", "&Edit", "&Stations", "&Options", "&Tools", "&Help"}));
    const struct {
        const MenuItem* item;
        const char* shortcut;
    } keys[] = {
        {&main.New1, "Ctrl+N"},          {&main.Open1, "Ctrl+O"},   {&main.Save1, "Ctrl+S"},
        {&main.SaveAs1, "Ctrl+Shift+S"}, {&main.Quit1, "Ctrl+Q"},   {&main.Undo1, "Ctrl+Z"},
        {&main.Redo1, "Ctrl+Shift+Z"},   {&main.CheckSetup1, "F7"}, {&main.Print1, "Ctrl+P"},
    };
    for (const auto& key : keys)
        EXPECT_EQ(key.item->shortcut, key.shortcut) << key.item->name;
    // Redo answers to two shortcuts, so the second has a field of its own.
    EXPECT_EQ(main.Redo1.second_shortcut, "Ctrl+Y");
    // every item of every menu has its underlined letter
    std::function<void(const MenuItem&)> check = [&](const MenuItem& item) {
        // Separators have the caption "-" and need no letter. Hidden items are passed over too,
        // such as entries for recent files that do not exist yet.
        if (item.caption != "-" && item.visible) {
            EXPECT_NE(item.caption.find('&'), std::string::npos) << item.name;
        }
        for (const MenuItem* sub : item.items)
            check(*sub);
    };
    for (const MenuItem* item : main.menu)
        check(*item);
}

// every command's enabled state, from each state of the window, through the one display rule
TEST(MainWindowCommands, EnabledStatesFollowTheWindowsState) {
    // A way to bring a new window into some state, and what its commands must then show. One
    // expected value, station_commands, covers every command that needs a selected station.
    struct state {
        const char* name;
        std::function<void(TFmain&, ScriptedPlatform&, const std::string& file)> reach;
        bool station_commands, undo, redo, open_recent, modified;
    };
    auto open = [](TFmain& main, ScriptedPlatform& platform, const std::string& file) {
        platform.answer_open(file);
        main.Open1Click();
    };
    // Captures the helper by value, so each std::function that holds a copy has all it needs.
    auto change = [open](TFmain& main, ScriptedPlatform& platform, const std::string& file) {
        open(main, platform, file);
        main.ed_COM_modem.text = "COM9";
        main.ed_COM_modem.on_change();
        main.ed_COM_modem.on_commit();
    };
    const state states[] = {
        {"a new setup", [](TFmain&, ScriptedPlatform&, const std::string&) {}, false, false, false, false,
         false},
        {"opened, its first station selected", open, true, false, false, true, false},
        {"opened, nothing selected",
         [open](TFmain& main, ScriptedPlatform& platform, const std::string& file) {
             open(main, platform, file);
             // Setting the selection here is followed by the handler call, which stands for the
             // event of a user clearing it.
             main.StringGrid_stations.select_rows({});
             main.StringGrid_stations.on_select();
         },
         false, false, false, true, false},
        {"a box changed", change, true, true, false, true, true},
        {"the change undone",
         [change](TFmain& main, ScriptedPlatform& platform, const std::string& file) {
             change(main, platform, file);
             main.Undo1Click();
         },
         true, false, true, true, false},
        {"the change saved",
         [change](TFmain& main, ScriptedPlatform& platform, const std::string& file) {
             change(main, platform, file);
             main.Save1Click();
             xmllint_elements(file);
         },
         true, true, false, true, false},
    };
    // Each state gets its own platform, Application and file, so no history or recent file carries
    // over.
    for (const state& s : states) {
        SCOPED_TRACE(s.name);
        temp_file setup("commands_state.xml");
        ASSERT_TRUE(write_file(setup.path(), three_stations));
        ScriptedPlatform platform;
        Application app(platform);
        TFmain& main = *Fmain;
        s.reach(main, platform, setup.path());
        EXPECT_TRUE(platform.all_used());
        // Run once more after the last action, so that the values read below are those the refresh
        // gives for this state.
        main.on_refresh();

        for (const Control* command : std::initializer_list<const Control*>{
                 &main.Button7, &main.Button8, &main.Button6, &main.EditStation1, &main.DuplicateStation1,
                 &main.DeleteStation1, &main.PopupEdit1, &main.PopupDuplicate1, &main.PopupDelete1,
                 &main.ApplySettings1, &main.PopupApply1})
            EXPECT_EQ(command->enabled, s.station_commands) << command->name;
        EXPECT_EQ(main.Undo1.enabled, s.undo);
        EXPECT_EQ(main.Redo1.enabled, s.redo);
        EXPECT_EQ(main.OpenRecent1.enabled, s.open_recent);
        EXPECT_EQ(main.RecentFiles[0]->visible, s.open_recent);
        // No state opens more than one file, so a second entry is never shown.
        EXPECT_FALSE(main.RecentFiles[1]->visible);
        EXPECT_EQ(main.window_modified, s.modified);
        // whatever the state: Save runs Save As on a setup never saved, Add works on an empty list
        for (const Control* command : std::initializer_list<const Control*>{
                 &main.New1, &main.Open1, &main.Save1, &main.SaveAs1, &main.Quit1, &main.Find1,
                 &main.AddStation1, &main.Button5, &main.ImportStations1, &main.CompareWithFile1,
                 &main.CheckSetup1, &main.ExportReport1, &main.Print1, &main.ExportStationList1})
            EXPECT_TRUE(command->enabled) << command->name;
    }
}

/*
 * Drives the editor's main window through its handlers and compares the boxes, the station grid,
 * the document, the title and the files written. The fixture builds an Application on a scripted
 * platform; a test queues the user's answers before the command that consumes them and reads
 * questions and errors back from platform.messages. Saved files mostly go through xmllint, so they
 * are compared by elements and attributes and not by layout. Tests with a table of rows run them
 * on one window, so each row first puts back the state it depends on.
 */
#include "app/wmain.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/application.h"
#include "app/recent_files.h"
#include "app/wabout.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// the unsaved-changes question of a setup never saved, by what comes next
const char* const before_new = "Save the changes to the new setup before starting a new setup?";
const char* const before_open = "Save the changes to the new setup before opening another file?";
const char* const before_closing = "Save the changes to the new setup before closing?";

// Three elements count as stations, one of them spelled in lower case; the NOTE between them must
// stay out of the grid and yet survive a save. Quarry has an empty pin while Weir has neither pin
// nor phone_nbr, so empty and absent attributes are both covered.
const char* const two_stations =
    "<SETUP>\n"
    "    <PATH_DATA_BIN path=\"d:\\field\\bin\" />\n"
    "    <PATH_DATA_XML path=\"d:\\field\\xml\" />\n"
    "    <COMPORTS>\n"
    "        <COMPORT port=\"COM3\" rate=\"38400\" type=\"direct\" description=\"cable\" />\n"
    "        <COMPORT port=\"COM4\" rate=\"9600\" type=\"modem\" description=\"modem\" />\n"
    "    </COMPORTS>\n"
    "    <STATIONS>\n"
    "        <STATION id=\"12\" phone_nbr=\"0612345678\" pin=\"1234\" description=\"Loire bridge\" />\n"
    "        <NOTE text=\"not a station\" />\n"
    "        <station id=\"13\" phone_nbr=\"0698765432\" pin=\"\" description=\"Quarry\" />\n"
    "        <STATION id=\"14\" description=\"Weir\" />\n"
    "    </STATIONS>\n"
    "</SETUP>\n";

// The lines lint_text gives for the children of STATIONS when none was changed. They keep document
// order, and an empty attribute still shows, as "pin=", while an absent one leaves no trace.
const char* const two_stations_listed =
    "SETUP/STATIONS/STATION description=Loire bridge id=12 phone_nbr=0612345678 pin=1234\n"
    "SETUP/STATIONS/NOTE text=not a station\n"
    "SETUP/STATIONS/station description=Quarry id=13 phone_nbr=0698765432 pin=\n"
    "SETUP/STATIONS/STATION description=Weir id=14\n";

// xmllint's reading of two_stations saved with these settings (ed_COM_direct, ed_COM_modem,
// ed_path_bin, ed_path_xml) and these station lines; attributes come in name order
std::string two_stations_saved(const std::vector<std::string>& settings, const std::string& stations) {
    // The settings come in the order boxes() returns them, COM ports first, but the document holds
    // the paths first, so entries 2 and 3 are used before 0 and 1. Four entries are required.
    // Rates, types and descriptions are fixed because saving must leave them as two_stations has
    // them.
    std::string text = "SETUP\n";
    text += "SETUP/PATH_DATA_BIN path=" + settings[2] + "\n";
    text += "SETUP/PATH_DATA_XML path=" + settings[3] + "\n";
    text += "SETUP/COMPORTS\n";
    text += "SETUP/COMPORTS/COMPORT description=cable port=" + settings[0] + " rate=38400 type=direct\n";
    text += "SETUP/COMPORTS/COMPORT description=modem port=" + settings[1] + " rate=9600 type=modem\n";
    text += "SETUP/STATIONS\n";
    return text + stations;
}

// a ScriptedPlatform that also records the name each save dialog opened with
class RecordingPlatform : public ScriptedPlatform {
public:
    bool run_save_dialog(FileDialog& dialog) override {
        // The name is copied before the base class runs, because the dialog is passed by reference
        // and the scripted answer may replace the name it started with.
        save_starts.push_back(dialog.file_name);
        return ScriptedPlatform::run_save_dialog(dialog);
    }
    std::vector<std::string> save_starts;
};

// every element of a written file as xmllint reads it, one line each
std::string lint_text(const std::string& path) {
    std::string text;
    for (const xmllint_element& element : xmllint_elements(path)) {
        // Values are written without quotes or escapes: a NOTE under SETUP/STATIONS becomes
        // "SETUP/STATIONS/NOTE text=not a station". A value with spaces therefore runs on until
        // the next "name=".
        text += element.path;
        for (const auto& attribute : element.attributes)
            text += " " + attribute.first + "=" + attribute.second;
        text += "\n";
    }
    return text;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own platform and
// Application and an unsaved new setup.
class MainWindow : public ::testing::Test {
protected:
    // Fmain can be dereferenced here because members are initialised in declaration order, so the
    // Application already exists when main is bound.
    MainWindow() : app(std::make_unique<Application>(platform)), main(*Fmain) {}

    // a file name under the build tree, unique to the running test
    std::unique_ptr<temp_file> file(const std::string& stem, const std::string& content = "") {
        // In the test StartsOnNewSetup the stem "a.xml" would give "wmain_StartsOnNewSetup_a.xml".
        // The test's name keeps tests apart, but two files within one test need different stems.
        std::string name = std::string("wmain_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + stem;
        auto made = std::make_unique<temp_file>(name);
        // Without content nothing is written: the caller gets just a name, which serves for files
        // that must be missing or that a save is to create.
        if (!content.empty()) {
            EXPECT_TRUE(write_file(made->path(), content));
        }
        return made;
    }
    // the user opens a file through the Open dialog, earlier changes given up
    void open(const std::string& path) {
        // With the flag clear Open1Click asks no question, so the path is the one answer to queue.
        // The load itself is not checked here; a test has to look at the window to know that it
        // worked.
        main.modified = false;
        platform.answer_open(path);
        main.Open1Click();
    }
    // the user types into a box: a key press, then the changed text
    void type(Edit& box, const std::string& text) {
        // The order follows a real edit. on_change comes last because it judges the new text
        // against the stored one, and the key press alone must not count as a change.
        box.on_key_down('A');
        box.text = text;
        box.on_change();
    }
    // the texts of one grid column, header row included
    std::vector<std::string> column(int col) const {
        // Row 0 is the header, so entry n of the result is grid row n, and a grid without stations
        // gives one entry. Note that cell() takes the column first.
        std::vector<std::string> cells;
        for (int row = 0; row < main.StringGrid_stations.row_count; ++row) {
            cells.push_back(main.StringGrid_stations.cell(col, row));
        }
        return cells;
    }
    // ed_COM_direct, ed_COM_modem, ed_path_bin, ed_path_xml
    std::vector<std::string> boxes() const {
        return {main.ed_COM_direct.text, main.ed_COM_modem.text, main.ed_path_bin.text,
                main.ed_path_xml.text};
    }

    // The order of these members matters: the platform must exist before the Application that uses
    // it and be destroyed after it, and main refers to a form that goes away with app.
    RecordingPlatform platform;
    std::unique_ptr<Application> app;
    TFmain& main;
};

using strings = std::vector<std::string>;

TEST_F(MainWindow, ShowsTheStationsAfterOpenAndNewAndTheTabLastUsedAtTheNextStart) {
    auto setup = file("setup.xml", "<SETUP><STATIONS><STATION id=\"12\" /></STATIONS></SETUP>");
    struct row {
        const char* label;
        std::function<void()> command;
    };
    // the first start
    app->start("");
    EXPECT_EQ(main.PageControl1.active_page, TFmain::stations_page);
    // The order of the rows counts: the first puts setup.xml at the head of the recent files,
    // which the last one then reopens as entry 0.
    const row rows[] = {
        {"Open", [&] { open(setup->path()); }},
        {"New", [&] { main.New1Click(); }},
        {"a recent file", [&] { main.RecentFileClick(0); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Each command starts from another page, so the check below proves that the command itself
        // switched to the stations.
        main.PageControl1.active_page = TFmain::directories_page;
        main.modified = false;
        r.command();
        EXPECT_EQ(main.PageControl1.active_page, TFmain::stations_page);
    }
    // the tab the window was left on is the one the next start shows
    main.PageControl1.active_page = TFmain::directories_page;
    ASSERT_TRUE(main.FormClose());
    // The first Application has to be gone before the second is built, as both use the global
    // Fmain. From here on main refers to a destroyed form, which is why the last check goes
    // through Fmain. The platform is the same for both.
    app.reset();
    Application next(platform);
    next.start("");
    EXPECT_EQ(Fmain->PageControl1.active_page, TFmain::directories_page);
}

TEST_F(MainWindow, StartsOnNewSetup) {
    EXPECT_EQ(main.name, "Fmain");
    EXPECT_EQ(main.caption, "Ostrel Editor V2 - 318c[*]");
    EXPECT_FALSE(main.window_modified);
    EXPECT_TRUE(main.resizable);
    // The window may grow, but it cannot be made smaller than the size it starts with.
    EXPECT_EQ(main.min_width, main.width);
    EXPECT_EQ(main.min_height, main.height);
    EXPECT_EQ(main.PageControl1.tabs, (strings{"COM ports", "Stations", "Directories"}));
    // start() is not called in this test, so this is the page the constructor leaves; choosing one
    // is part of starting.
    EXPECT_EQ(main.PageControl1.active_page, 0);
    EXPECT_EQ(boxes(), (strings{"COM1", "COM2", "c:\\quenborne\\data_bin", "c:\\quenborne\\data_xml"}));
    EXPECT_EQ(main.StringGrid_stations.col_widths, (std::vector<int>{50, 70, 50, 70, 150}));
    EXPECT_EQ(main.StringGrid_stations.row_count, 1);
    EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    EXPECT_EQ(column(1), (strings{"Phone Number"}));
    EXPECT_EQ(main.file_name, "");
    EXPECT_EQ(main.lb_filename.caption, "");
    EXPECT_EQ(main.OpenDialog1.file_name, "");
    EXPECT_EQ(main.OpenDialog1.filter, "XML files (*.xml)|*.xml|All files (*.*)|*.*");
    EXPECT_EQ(main.SaveDialog1.default_ext, "xml");
    EXPECT_TRUE(main.Save1.enabled); // a setup never saved runs Save As
    EXPECT_EQ(main.Save1.shortcut, "Ctrl+S");
    EXPECT_FALSE(main.modified);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.all_used());
}

TEST_F(MainWindow, EveryControlIsLaidOutOnceInTabOrder) {
    std::vector<std::string> placed;
    for (const layout_entry& entry : main.layout)
        placed.push_back(entry.control->name);
    for (const Control* control : main.keyboard_order()) {
        // A count of 0 means a control that the keyboard reaches but the layout forgot, and 2
        // means one placed twice. The name is printed because the numbers alone would not tell
        // which control failed.
        EXPECT_EQ(std::count(placed.begin(), placed.end(), control->name), 1) << control->name;
    }
    // the keyboard goes as the layout reads: the tabs, then each page top to bottom and left
    // to right (under the list, "Edit Selected" is leftmost)
    strings order;
    // Labels, group boxes and panels are part of keyboard_order() too and are dropped here, so
    // that the list below holds just the controls a user works with. The button numbers are no
    // guide to the order: Button7 comes first under the list.
    for (const Control* control : main.keyboard_order())
        if (!dynamic_cast<const Label*>(control) && !dynamic_cast<const GroupBox*>(control) &&
            !dynamic_cast<const Panel*>(control))
            order.push_back(control->name);
    EXPECT_EQ(order, (strings{"PageControl1", "ed_COM_direct", "ed_COM_modem", "ed_find",
                              "StringGrid_stations", "Button7", "Button5", "Button8", "Button6",
                              "ed_path_bin", "Button3", "ed_path_xml", "Button4"}));
}

TEST_F(MainWindow, OpenListsStationsAndSettings) {
    auto setup = file("setup.xml", two_stations);
    open(setup->path());

    EXPECT_EQ(boxes(), (strings{"COM3", "COM4", "d:\\field\\bin", "d:\\field\\xml"}));
    // Three stations and the header make four rows. The NOTE gets none, and the element in lower
    // case is listed like the others.
    EXPECT_EQ(column(0), (strings{"ID", "12", "13", "14"}));
    EXPECT_EQ(column(1), (strings{"Phone Number", "0612345678", "0698765432", ""}));
    // The pin is masked with one star per character, so "1234" shows as "****". An empty pin and
    // an absent one both show as an empty cell.
    EXPECT_EQ(column(2), (strings{"PIN code", "****", "", ""}));
    EXPECT_EQ(column(station_list_view::description_column),
              (strings{"Description", "Loire bridge", "Quarry", "Weir"}));
    EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    // The first station is selected after opening. Other tests rely on this when they press Delete
    // without selecting anything and expect station 12 to go.
    EXPECT_EQ(main.StringGrid_stations.selection_top(), 1);
    EXPECT_EQ(main.StringGrid_stations.object(0), nullptr);
    // Each station row carries its element, and the header carries none. Row 2 is the second
    // station, Quarry, even though it is the third child of STATIONS in the file.
    EXPECT_EQ(xml_attr_text(main.StringGrid_stations.object(2), "description"), std::string("Quarry"));
    EXPECT_EQ(main.file_name, setup->path());
    EXPECT_EQ(main.lb_filename.caption, setup->path());
    EXPECT_EQ(main.SaveDialog1.file_name, setup->path());
    EXPECT_TRUE(main.Save1.enabled);
    EXPECT_FALSE(main.modified);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindow, OpenedFileLackingElementsIsCompletedButNotModified) {
    auto setup = file("bare.xml", "<CONFIG />");
    platform.answer_question(true); // not a SETUP root: opened anyway
    open(setup->path());
    // Loading added the defaults to the document in memory, but the user changed nothing, so the
    // flag stays clear. Save1Click below writes all the same, as it does not depend on the flag.
    EXPECT_FALSE(main.modified);
    EXPECT_EQ(boxes(), (strings{"COM1", "COM2", "c:\\quenborne\\data_bin", "c:\\quenborne\\data_xml"}));

    // the additions reach the file at the next save, under the file's own root name
    main.Save1Click();
    EXPECT_EQ(lint_text(setup->path()),
              "CONFIG\n"
              "CONFIG/PATH_DATA_BIN path=c:\\quenborne\\data_bin\n"
              "CONFIG/PATH_DATA_XML path=c:\\quenborne\\data_xml\n"
              "CONFIG/COMPORTS\n"
              "CONFIG/COMPORTS/COMPORT description=cable connection port=COM1 rate=38400 type=direct\n"
              "CONFIG/COMPORTS/COMPORT description=standard modem port=COM2 rate=9600 type=modem\n"
              "CONFIG/STATIONS\n");
}

TEST_F(MainWindow, RefusedOpenKeepsEverythingAndSaysWhy) {
    auto good = file("good.xml", two_stations);
    auto broken = file("broken.xml", "<SETUP>\n  <STATIONS>\n</SETUP>\n");
    auto missing = file("missing.xml");
    open(good->path());
    // Both kinds of change are made before the failing opens, one in a box and one in the station
    // list, so that losing either would show.
    type(main.ed_COM_direct, "COM9");
    main.Button6Click(); // deletes station 12

    struct row {
        const char* label;
        std::string path;
        const char* reason;
    } rows[] = {
        {"parse error", broken->path(), "line 3, column "},
        {"no such file", missing->path(), "\n"}, // the reason on its own line
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        platform.messages.clear();
        // Answering true goes on to the next file without saving, so the flag must still be set
        // once the load has failed. The answer is queued before the command, like the path.
        platform.answer_question(true);
        platform.answer_open(r.path);
        main.Open1Click();

        // An assertion is needed because both entries are indexed below: the question comes first,
        // then the error of the load.
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[0],
                  "Save the changes to " + file_name_part(good->path()) + " before opening another file?");
        EXPECT_NE(platform.messages[1].find(r.path), std::string::npos) << platform.messages[1];
        EXPECT_NE(platform.messages[1].find(r.reason), std::string::npos) << platform.messages[1];
        EXPECT_EQ(main.file_name, good->path());
        EXPECT_EQ(main.lb_filename.caption, good->path());
        EXPECT_TRUE(main.Save1.enabled);
        EXPECT_TRUE(main.modified);
        EXPECT_EQ(column(0), (strings{"ID", "13", "14"}));
        EXPECT_EQ(boxes(), (strings{"COM9", "COM4", "d:\\field\\bin", "d:\\field\\xml"}));
    }

    // Save writes the file the label names, not the one that failed to load
    main.Save1Click();
    EXPECT_FALSE(main.modified);
    // The missing file was never created, and read_file gives an empty text for it; any content
    // here would mean that Save took the wrong name.
    EXPECT_EQ(read_file(missing->path()), "");
    EXPECT_EQ(lint_text(good->path()),
              two_stations_saved({"COM9", "COM4", "d:\\field\\bin", "d:\\field\\xml"},
                                 "SETUP/STATIONS/NOTE text=not a station\n"
                                 "SETUP/STATIONS/station description=Quarry id=13 phone_nbr=0698765432 pin=\n"
                                 "SETUP/STATIONS/STATION description=Weir id=14\n"));
}

TEST_F(MainWindow, FileWithoutDeclarationThatReadsAsUtf8IsOpenedAsTheUserSays) {
    // The bytes C3 A8 are one letter in UTF-8 but also two valid letters in Latin-1. With no
    // declaration to settle it, the program has to ask.
    const std::string utf8 =
        "<SETUP><STATIONS><STATION id=\"12\" description=\"Gen\xC3\xA8ve\" /></STATIONS></SETUP>";
    struct row {
        const char* label;
        int choice;
        bool opened;
        const char* description; // the document's bytes
        const char* saved;       // how the description is written
    } rows[] = {
        {"as UTF-8", 0, true, "Gen\xC3\xA8ve", "description=\"Gen\xC3\xA8ve\""},
        {"as Latin-1", 1, true, "Gen\xC3\xA8ve", "description=\"Gen&#xC3;&#xA8;ve\""},
        {"cancelled", 2, false, nullptr, nullptr},
        {"box closed", -1, false, nullptr, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Each row needs a file of its own, since a save rewrites the one it opened. Adding 1
        // keeps the minus sign out of the name: choice -1 gives "0-utf8.xml".
        auto setup = file(std::to_string(r.choice + 1) + "-utf8.xml", utf8);
        platform.messages.clear();
        platform.answer_choice(r.choice);
        EXPECT_EQ(main.open_file(setup->path()), r.opened);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("reads as UTF-8"), std::string::npos) << platform.messages[0];
        if (!r.opened) {
            // After a refusal the window still names whatever was open before, so the checks on
            // the document would look at the wrong file and are skipped.
            EXPECT_NE(main.file_name, setup->path());
            continue;
        }
        EXPECT_EQ(main.document->encoding(), r.choice == 0 ? xml_encoding::utf8 : xml_encoding::latin1);
        EXPECT_STREQ(xml_attr(main.document->find("/STATIONS/STATION"), "description"), r.description);
        main.Save1Click();
        EXPECT_NE(read_file(setup->path()).find(r.saved), std::string::npos) << read_file(setup->path());
    }
}

TEST_F(MainWindow, QuestionGuardsNewOpenAndClosing) {
    auto other = file("other.xml", two_stations);
    struct row {
        const char* label;
        bool answer;
        // Each row runs its command twice, first on an unmodified setup and then on a modified
        // one. The cancelled Open needs a queue step as well, because its first run does reach the
        // dialog.
        std::function<void()> queue;   // what the command needs after an OK
        std::function<bool()> command; // true: the command went on
        const char* question;
    } rows[] = {
        {"New, OK", true, [] {},
         [this] {
             main.New1Click();
             return main.ed_COM_direct.text == "COM1";
         },
         before_new},
        {"New, Cancel", false, [] {},
         [this] {
             main.New1Click();
             return main.ed_COM_direct.text == "COM1";
         },
         before_new},
        {"Open, OK", true, [&] { platform.answer_open(other->path()); },
         [this] {
             main.Open1Click();
             return main.ed_COM_direct.text == "COM3";
         },
         before_open},
        {"Open, Cancel", false, [&] { platform.answer_open(other->path()); },
         [this] {
             main.Open1Click();
             return main.ed_COM_direct.text == "COM3";
         },
         before_open},
        {"closing, OK", true, [] {}, [this] { return main.on_close_query(); }, before_closing},
        {"closing, Cancel", false, [] {}, [this] { return main.on_close_query(); }, before_closing},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // The row before may have ended with a cancelled command and the flag still set, in which
        // case New would ask a question that has no answer queued.
        main.modified = false;
        main.New1Click();
        platform.messages.clear();

        // unmodified: no question, the command goes on
        r.queue();
        EXPECT_TRUE(r.command());
        EXPECT_TRUE(platform.messages.empty());

        // The first run may have opened other.xml. Going back to a setup never saved makes the
        // question speak of "the new setup", as the expected texts do.
        main.New1Click();
        type(main.ed_COM_direct, "COM7");
        platform.answer_question(r.answer);
        // After Cancel no dialog opens, so a path queued here would be left over and all_used()
        // would fail.
        if (r.answer) r.queue();
        // The typed COM7 tells the outcomes apart: New going on gives COM1, Open going on gives
        // COM3, and Cancel leaves COM7, for which the command returns false.
        EXPECT_EQ(r.command(), r.answer);
        EXPECT_EQ(platform.messages, (strings{r.question}));
        if (!r.answer) {
            // Cancel keeps the window as it was, changes included
            EXPECT_TRUE(main.modified);
            EXPECT_EQ(main.ed_COM_direct.text, "COM7");
        }
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(MainWindow, ModifiedFlagFollowsEvents) {
    auto setup = file("setup.xml", two_stations);
    // The folder does not exist, so writing to this path fails.
    auto unwritable = file("no_such_folder/setup.xml");
    struct row {
        const char* label;
        bool before;
        std::function<void()> event;
        bool after;
    } rows[] = {
        // a key that changes no text changes nothing
        {"arrow key in ed_COM_direct", false, [this] { main.ed_COM_direct.on_key_down(key_left); }, false},
        {"key in ed_COM_modem", false, [this] { main.ed_COM_modem.on_key_down('7'); }, false},
        {"key in ed_path_bin", false, [this] { main.ed_path_bin.on_key_down(key_return); }, false},
        {"key in ed_path_xml", false, [this] { main.ed_path_xml.on_key_down(key_down); }, false},
        {"paste into ed_COM_direct", false,
         [this] {
             main.ed_COM_direct.text = "COM5";
             main.ed_COM_direct.on_change();
         },
         true},
        {"cut from ed_COM_modem", false,
         [this] {
             main.ed_COM_modem.text = "";
             main.ed_COM_modem.on_change();
         },
         true},
        {"undo in ed_path_bin back to the saved text", false, [this] { main.ed_path_bin.on_change(); },
         false},
        {"paste into ed_path_xml", false,
         [this] {
             main.ed_path_xml.text += "\\2026";
             main.ed_path_xml.on_change();
         },
         true},
        {"typed, then erased", false,
         [this] {
             // The file has COM4 for the modem. COM41 differs and sets the flag, and typing COM4
             // again clears it, so the flag can go back without a save.
             type(main.ed_COM_modem, "COM41");
             type(main.ed_COM_modem, "COM4");
         },
         false},
        {"folder chosen", false,
         [this] {
             platform.answer_folder("/data");
             main.Button3.on_click();
         },
         true},
        {"folder browser cancelled", false,
         [this] {
             platform.answer_folder(std::nullopt);
             main.Button4.on_click();
         },
         false},
        {"station deleted", false, [this] { main.Button6.on_click(); }, true},
        {"commit_edits", true, [this] { main.commit_edits(); }, true},
        {"show_setup", false, [this] { main.show_setup(); }, false},
        {"Save", true, [this] { main.Save1.on_click(); }, false},
        {"Save As", true,
         [&] {
             // The file exists, so the dialog is followed by the question whether to replace it,
             // and both answers must be waiting. The row that fails queues no second answer
             // because nothing exists at its path.
             platform.answer_save(setup->path());
             platform.answer_question(true); // replaces the file
             main.SaveAs1.on_click();
         },
         false},
        {"Save As not replacing", true,
         [&] {
             platform.answer_save(setup->path());
             platform.answer_question(false);
             main.SaveAs1.on_click();
         },
         true},
        {"Save As that fails", true,
         [&] {
             platform.answer_save(unwritable->path());
             main.SaveAs1.on_click();
         },
         true},
        {"Save As cancelled", true,
         [this] {
             platform.answer_save(std::nullopt);
             main.SaveAs1.on_click();
         },
         true},
        {"New", true,
         [this] {
             platform.answer_question(true);
             main.New1.on_click();
         },
         false},
        {"Open", true,
         [&] {
             platform.answer_question(true);
             platform.answer_open(setup->path());
             main.Open1.on_click();
         },
         false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // The rows that save rewrite the file, so it is restored and reopened each time. The flag
        // is set after opening, since open() clears it.
        ASSERT_TRUE(write_file(setup->path(), two_stations));
        open(setup->path());
        main.modified = r.before;
        r.event();
        EXPECT_EQ(main.modified, r.after);
        // An answer left in the queue means the handler did not ask what it should have, which the
        // flag alone might not reveal.
        EXPECT_TRUE(platform.all_used());
    }
}

TEST_F(MainWindow, SaveWritesTheBoxesAndClearsTheFlag) {
    auto setup = file("setup.xml", two_stations);
    open(setup->path());
    type(main.ed_path_xml, "e:\\xml & more");
    type(main.ed_COM_modem, "");
    main.Save1Click();
    EXPECT_FALSE(main.modified);
    EXPECT_TRUE(platform.messages.empty());
    // The ampersand has to be escaped in the file for xmllint to read it back as typed. The
    // emptied modem box is saved as an empty port and does not fall back to COM2.
    EXPECT_EQ(lint_text(setup->path()),
              two_stations_saved({"COM3", "", "d:\\field\\bin", "e:\\xml & more"}, two_stations_listed));
}

TEST_F(MainWindow, SaveOnASetupNeverSavedRunsSaveAs) {
    auto named = file("named.xml");
    type(main.ed_COM_direct, "COM8");
    platform.answer_save(std::nullopt);
    main.Save1Click(); // the user cancels the name: nothing is written
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(main.file_name, "");

    // Nothing exists under this name yet, so no question about replacing it follows and messages
    // stays empty to the end.
    platform.answer_save(named->path());
    main.Save1Click();
    EXPECT_FALSE(main.modified);
    EXPECT_EQ(main.file_name, named->path());
    // The title shows the name without its folder. For a path without a slash find_last_of gives
    // npos, and adding 1 wraps to 0, so the whole text would be taken.
    std::string shown_name = named->path().substr(named->path().find_last_of('/') + 1);
    EXPECT_EQ(main.caption, shown_name + "[*] - Ostrel Editor V2 - 318c");
    // The space after the port belongs to the search: without it a port such as COM80 would match
    // as well.
    EXPECT_NE(lint_text(named->path()).find("port=COM8 "), std::string::npos);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.all_used());

    // from then on Save writes that file without asking
    type(main.ed_COM_direct, "COM9");
    main.Save1Click();
    EXPECT_NE(lint_text(named->path()).find("port=COM9 "), std::string::npos);
}

TEST_F(MainWindow, SaveAsNamesTheFile) {
    auto opened = file("opened.xml", two_stations);
    auto copy = file("copy.xml", "<OLD />"); // replaced after a question
    open(opened->path());
    type(main.ed_COM_direct, "COM6");

    // Cancel keeps the file that is there
    platform.answer_save(copy->path());
    platform.answer_question(false);
    main.SaveAs1Click();
    EXPECT_EQ(read_file(copy->path()), "<OLD />");
    EXPECT_EQ(main.file_name, opened->path());
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(platform.messages, (strings{copy->path() + " already exists. Replace it?"}));
    EXPECT_EQ(platform.questions.back().buttons,
              (std::vector<question_button>{question_button::replace, question_button::cancel}));
    // With Cancel as the default, a hasty Enter keeps the existing file.
    EXPECT_EQ(platform.questions.back().default_button, question_button::cancel);

    // The cancelled attempt recorded a name too. Once that is cleared, the single entry below
    // shows that the next dialog still starts from the opened file, not from the refused one.
    platform.save_starts.clear();
    platform.answer_save(copy->path());
    platform.answer_question(true);
    main.SaveAs1Click();
    EXPECT_EQ(platform.save_starts, (strings{opened->path()}));
    EXPECT_EQ(main.file_name, copy->path());
    EXPECT_EQ(main.lb_filename.caption, copy->path());
    EXPECT_EQ(main.OpenDialog1.file_name, copy->path());
    EXPECT_TRUE(main.Save1.enabled);
    EXPECT_FALSE(main.modified);
    EXPECT_EQ(lint_text(copy->path()),
              two_stations_saved({"COM6", "COM4", "d:\\field\\bin", "d:\\field\\xml"}, two_stations_listed));
    // The original is compared byte for byte, because saving a copy must not touch it at all.
    EXPECT_EQ(read_file(opened->path()), two_stations);
}

TEST_F(MainWindow, FailedWriteKeepsNameSaveStateAndFlag) {
    auto opened = file("opened.xml", two_stations);
    auto unwritable = file("no_such_folder/setup.xml");
    struct row {
        const char* label;
        bool from_open;
    } rows[] = {
        {"Save As from a new setup", false},
        {"Save As from an opened file", true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        if (r.from_open) {
            open(opened->path());
        } else {
            main.New1Click();
        }
        // The two rows start from different states: a new setup has an empty name, an opened file
        // has its path. A failed save must leave either one as it was, so the values are taken
        // before the attempt.
        std::string name_before = main.file_name;
        bool save_before = main.Save1.enabled;
        type(main.ed_COM_direct, "COM6");
        platform.messages.clear();

        platform.answer_save(unwritable->path());
        main.SaveAs1Click();
        // The target does not exist, so nothing is asked first and the error is the one message.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find(unwritable->path()), std::string::npos) << platform.messages[0];
        EXPECT_TRUE(main.modified);
        EXPECT_EQ(main.file_name, name_before);
        EXPECT_EQ(main.lb_filename.caption, name_before);
        EXPECT_EQ(main.Save1.enabled, save_before);
        EXPECT_FALSE(std::filesystem::exists(unwritable->path()));

        // still guarded: leaving asks first
        platform.answer_question(false);
        // FormClose refuses because the question was answered with false. The flag stays set, and
        // the next row gets past it through open(), which clears it.
        EXPECT_FALSE(main.FormClose());
    }
}

TEST_F(MainWindow, FailedSaveToTheOpenFileIsReported) {
    // Just the path is taken from file(); the object itself is gone after this statement, so the
    // test creates and removes the folder on its own.
    std::filesystem::path folder = file("folder")->path();
    std::filesystem::create_directories(folder);
    std::string path = (folder / "setup.xml").string();
    ASSERT_TRUE(write_file(path, two_stations));
    open(path);
    // The file was opened normally and vanishes afterwards together with its folder, so the save
    // fails on a name that was good a moment ago.
    std::filesystem::remove_all(folder);

    type(main.ed_COM_direct, "COM6");
    // the file is gone: the user is asked first, then told why the save failed
    platform.answer_question(true);
    main.Save1Click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].find(path), std::string::npos) << platform.messages[1];
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(main.file_name, path);
    EXPECT_TRUE(main.Save1.enabled);
}

TEST_F(MainWindow, DeleteActsOnEverySelectedRow) {
    auto setup = file("setup.xml", two_stations);
    struct row {
        const char* label;
        // These are grid rows, with the header as row 0. Rows 2 to 3 are therefore stations 13 and
        // 14, and station 12 is left.
        int top, bottom;
        strings ids;
    } rows[] = {
        {"first station", 1, 1, {"ID", "13", "14"}},
        {"range of rows", 2, 3, {"ID", "12"}},
        {"last row", 3, 3, {"ID", "12", "13"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        open(setup->path());
        // The selection covers just columns 1 and 2; Delete still removes the whole station of
        // every row it touches.
        main.StringGrid_stations.select_cells(1, r.top, 2, r.bottom);
        main.Button6Click();
        EXPECT_EQ(column(0), r.ids);
        EXPECT_TRUE(main.modified);
        // the removed elements left the document; the NOTE stays beside the stations left
        int children = 0;
        for (TiXmlElement* e = xml_first_element(main.el_stations); e; e = xml_next_element(e))
            ++children;
        // The ids include the header text and the children include the NOTE, so the extra entries
        // cancel out. After deleting station 12, "ID", 13 and 14 make 3, and so do the NOTE and
        // two stations.
        EXPECT_EQ(children, static_cast<int>(r.ids.size()));
    }
}

TEST_F(MainWindow, DeletingTheLastStationLeavesTheHeaderAlone) {
    auto setup = file("one.xml", "<SETUP><STATIONS><STATION id=\"1\" /></STATIONS></SETUP>");
    open(setup->path());
    EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    main.Button6Click();
    EXPECT_EQ(main.StringGrid_stations.row_count, 1);
    EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    EXPECT_EQ(column(0), (strings{"ID"}));
    EXPECT_EQ(main.selected_station(), nullptr);

    // with the header row alone Delete does nothing
    main.modified = false;
    // The header row must never be taken for a station, and a command that removed nothing must
    // not make the setup look changed.
    main.Button6Click();
    EXPECT_FALSE(main.modified);
    EXPECT_EQ(main.StringGrid_stations.row_count, 1);
}

TEST_F(MainWindow, TextTypedBeforeDeleteSurvivesAndTextBeforeNewIsDropped) {
    auto setup = file("setup.xml", two_stations);
    open(setup->path());
    type(main.ed_path_bin, "typed");
    main.Button6Click();
    EXPECT_EQ(main.ed_path_bin.text, "typed");
    // The box and the document are both checked: a delete works on the document, so text still
    // waiting in a box must have reached it by then.
    EXPECT_EQ(xml_attr_text(main.el_path_bin, "path"), std::string("typed"));

    type(main.ed_path_xml, "dropped");
    // The earlier delete and the typed text both count as changes, but New asks once, so one
    // answer is enough.
    platform.answer_question(true);
    main.New1Click();
    EXPECT_EQ(main.ed_path_xml.text, "c:\\quenborne\\data_xml");
}

TEST_F(MainWindow, BrowseStartsAtTheStoredPath) {
    auto setup =
        file("setup.xml",
             "<SETUP><PATH_DATA_BIN path=\"c:\\data\\bin\\\\\" /><PATH_DATA_XML path=\"\" /></SETUP>");
    open(setup->path());
    type(main.ed_path_bin, "c:\\typed\\not\\committed");

    platform.answer_folder("c:\\chosen\\bin");
    main.Button3Click();
    EXPECT_EQ(main.ed_path_bin.text, "c:\\chosen\\bin");
    // the chosen folder is one step of its own
    EXPECT_EQ(xml_attr_text(main.el_path_bin, "path"), std::string("c:\\chosen\\bin"));
    EXPECT_EQ(main.Undo1.caption, "&Undo Choose folder");

    main.modified = false;
    platform.answer_folder(std::nullopt);
    main.Button4Click();
    EXPECT_EQ(main.ed_path_xml.text, "");
    EXPECT_FALSE(main.modified);

    platform.answer_folder(std::string(600, 'x')); // longer than any path the box can take
    main.Button4Click();
    EXPECT_EQ(main.ed_path_xml.text, "");
    EXPECT_FALSE(main.modified);

    // The first start is the stored path with its trailing backslashes removed, not the text typed
    // into the box. The other two come from the empty XML path, which neither the cancelled choice
    // nor the overlong one changed.
    EXPECT_EQ(platform.folder_starts, (strings{"c:\\data\\bin", "", ""}));
}

TEST_F(MainWindow, TenThousandStationsList) {
    for (int i = 0; i < 10000; ++i) {
        // The stations go straight into the document behind the window's back, so show_setup() has
        // to run before the grid knows about them.
        TiXmlElement* station = xml_add_element(main.el_stations, "STATION");
        xml_set_attr_int(station, "id", i);
        xml_set_attr(station, "pin", "0000");
    }
    main.show_setup();
    EXPECT_EQ(main.StringGrid_stations.row_count, 10001);
    // The header shifts everything by one: the station with id i sits in row i + 1, so row 10000
    // shows 9999 and row 5000 holds 4999.
    EXPECT_EQ(main.StringGrid_stations.cell(0, 10000), "9999");
    EXPECT_EQ(main.StringGrid_stations.cell(2, 10000), "****");
    EXPECT_EQ(xml_attr_int(main.StringGrid_stations.object(5000), "id"), 4999);
}

TEST_F(MainWindow, EncodingFollowsTheOpenedFile) {
    auto utf8 = file("utf8.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<SETUP><STATIONS><STATION id=\"1\" pin=\"\xC3\xA9t\xC3\xA9\" /></STATIONS></SETUP>\n");
    // There is no declaration here either, but E9 followed by "t" is not valid UTF-8, so the file
    // is taken as Latin-1 without a question and no choice is queued.
    auto latin1 =
        file("latin1.xml", "<SETUP><STATIONS><STATION id=\"1\" pin=\"\xE9t\xE9\" /></STATIONS></SETUP>\n");

    // every form that shows the document's texts reads them in its encoding
    auto encodings = [] {
        std::vector<text_encoding> all;
        for (Form* form :
             std::initializer_list<Form*>{Fmain, Fedit, Facquisition_sequence, Fext_analog, Fext})
            all.push_back(form->encoding);
        return all;
    };
    // The count has to match the number of forms listed in encodings(), or the vectors can never
    // be equal.
    const std::vector<text_encoding> all_utf8(5, text_encoding::utf8);
    const std::vector<text_encoding> all_latin1(5, text_encoding::latin1);
    open(utf8->path());
    EXPECT_EQ(encodings(), all_utf8);
    // Stars count characters, not bytes: this pin takes five bytes in UTF-8 and three in the
    // Latin-1 file, and both show as "***".
    EXPECT_EQ(main.StringGrid_stations.cell(2, 1), "***");
    main.New1Click(); // the file's declaration stays with the document
    EXPECT_EQ(encodings(), all_utf8);

    open(latin1->path());
    EXPECT_EQ(encodings(), all_latin1);
    EXPECT_EQ(Fabout->encoding, text_encoding::latin1);
    EXPECT_EQ(main.StringGrid_stations.cell(2, 1), "***");
}

TEST_F(MainWindow, AboutBoxShowsOneBoxAtATime) {
    ASSERT_NE(Fabout, nullptr);
    EXPECT_FALSE(Fabout->visible);
    // The number of forms is kept to prove later that asking for the box again reuses it and adds
    // no second one.
    const size_t forms = app->forms().size();
    main.AboutQuenborne1.on_click();
    EXPECT_TRUE(Fabout->visible);
    std::string date = Fabout->lb_date.caption;
    std::string time = Fabout->lb_time.caption;

    main.AboutQuenborne1Click(); // brought to the front, still the one box
    EXPECT_TRUE(Fabout->visible);
    EXPECT_EQ(app->forms().size(), forms);

    Fabout->Button1.on_click();
    EXPECT_FALSE(Fabout->visible);
    main.AboutQuenborne1Click();
    EXPECT_TRUE(Fabout->visible);
    // Showing the box again must not refresh these captions, as they tell when the program was
    // built and not the current time.
    EXPECT_EQ(Fabout->lb_date.caption, date);
    EXPECT_EQ(Fabout->lb_time.caption, time);
    // The box is shown without blocking the main window, so it never appears among the modal
    // forms.
    EXPECT_TRUE(platform.modal_shown.empty());
}

} // namespace

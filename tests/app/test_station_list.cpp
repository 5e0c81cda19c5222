// The main window's station list: find, sort, multi-selection, Delete, Duplicate, Add and the
// ID a new station receives, played through the scripted platform.

#include "app/application.h"
#include "app/station_list_view.h"
#include "app/wmain.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/inline_xml.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

// The rule the rows pin down: the largest ID above 0 plus one, or 100 when there is none. When the
// largest is already 2147483647, adding one would overflow int32_t, so the search goes up from 100
// to the first ID not taken: with 100, 101 and 103 in use the answer is 102. " +41km" counts as
// 41, since the blank and the plus sign are accepted and reading stops at the k. 4294967295 wraps
// to -1 in 32 bits and so does not count as an ID above 0.
TEST(NextFreeStationId, FollowsTheLargestIdAsTheDialogReadsIt) {
    struct row {
        const char* label;
        const char* stations;
        int32_t expected;
    } rows[] = {
        {"no station", "", 100},
        {"no ID above 0", "<STATION id=\"0\" /><STATION id=\"-7\" /><STATION />", 100},
        {"largest plus one, in any order", "<STATION id=\"12\" /><STATION id=\"130\" /><STATION id=\"14\" />",
         131},
        {"small IDs", "<STATION id=\"1\" /><STATION id=\"3\" />", 4},
        {"read as the dialog reads it", "<STATION id=\" +41km\" />", 42},
        {"a number that wraps is negative", "<STATION id=\"4294967295\" />", 100},
        {"names in any letter case, other elements skipped",
         "<station id=\"300\" /><NOTE id=\"900\" /><STATION id=\"299\" />", 301},
        {"largest taken: the first gap from 100",
         "<STATION id=\"2147483647\" /><STATION id=\"101\" /><STATION id=\"100\" /><STATION id=\"103\" />",
         102},
        {"largest taken, no ID from 100", "<STATION id=\"2147483647\" /><STATION id=\"5\" />", 100},
        {"largest taken twice",
         "<STATION id=\"2147483647\" /><STATION id=\"2147483647\" /><STATION id=\"100\" />", 101},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Declared inside the loop, so each row parses into an object of its own and no station of
        // one row reaches the next.
        inline_xml xml;
        // The wrapper makes the "no station" row an element without children, not a missing
        // element.
        TiXmlElement* container = xml.parse(std::string("<STATIONS>") + r.stations + "</STATIONS>");
        EXPECT_EQ(next_free_station_id(container), r.expected);
    }
}

// The flag says whether the bytes are UTF-8. Both readings add 0x20 to a capital, but to different
// bytes: in Latin-1 0xC9 becomes 0xE9, in UTF-8 the lead byte 0xC3 stays and 0x89 becomes 0xA9.
// The sign 0xD7 lies among the Latin-1 capitals; adding 0x20 there would turn it into 0xF7,
// another sign.
TEST(FoldLetterCase, FoldsTheLettersOfTheDocumentEncoding) {
    EXPECT_EQ(fold_letter_case("Loire BRIDGE 12", false), "loire bridge 12");
    // Latin-1: one byte a letter, the multiplication sign is no letter
    EXPECT_EQ(fold_letter_case("\xC9tang \xD7", false), "\xE9tang \xD7");
    // UTF-8: the same letters in two bytes; a Latin-1 reading would break them
    EXPECT_EQ(fold_letter_case("\xC3\x89tang", true), "\xC3\xA9tang");
    // Small letters come back unchanged. Read as Latin-1, the lead byte 0xC3 would pass for a
    // capital and turn into 0xE3.
    EXPECT_EQ(fold_letter_case("\xC3\xA9", true), "\xC3\xA9");
}

// The values are picked to tell wrong results apart. The file order 12, 130, 14, 9 is neither the
// numeric nor the text order of the IDs, the largest ID is 130 so the next new one is 131, and the
// PIN of station 14 equals the first digits of station 130's phone number. The single byte 0xC9 is
// Latin-1; followed by a "t" it is not valid UTF-8. Changing a value here shifts the expected
// results of many tests below.
const char* const fleet =
    "<SETUP>\n"
    "    <STATIONS>\n"
    "        <STATION id=\"12\" phone_nbr=\"0612345678\" pin=\"1234\" description=\"Loire bridge\" />\n"
    "        <STATION id=\"130\" phone_nbr=\"0698765432\" pin=\"9999\" description=\"Quarry north\" />\n"
    "        <NOTE text=\"not a station\" />\n"
    "        <STATION id=\"14\" phone_nbr=\"+33 5 40\" pin=\"0698\" description=\"LOIRE weir\" />\n"
    "        <STATION id=\"9\" phone_nbr=\"0700000000\" pin=\"\" description=\"\xC9tang\" />\n"
    "    </STATIONS>\n"
    "</SETUP>\n";

// Each test starts with a running application that has the fleet file open, unsorted and with an
// empty find box. The helpers read either the grid (column, selected_ids) or the document itself
// (document_ids, text), so a test can tell a wrong list from a wrong file.
class StationList : public ::testing::Test {
protected:
    // The initialisers run in the order the members are declared: the platform first, then the
    // application that uses it, then the reference to the window, which needs Fmain to be set by
    // then. The file is named after the test, so two tests running at once do not write the same
    // one.
    StationList() : app(std::make_unique<Application>(platform)), main(*Fmain) {
        setup = std::make_unique<temp_file>(std::string("station_list_") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                            ".xml");
        // EXPECT and not ASSERT: the fatal form of the macro returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(write_file(setup->path(), fleet));
        // The answer has to be waiting before the click, because the click asks for the file name
        // before it returns.
        platform.answer_open(setup->path());
        main.Open1Click();
    }

    std::vector<std::string> column(int col) const {
        std::vector<std::string> cells;
        // Row 0 is the header, so the stations start at row 1; an empty list, with a row count of
        // 1, gives an empty vector.
        for (int row = 1; row < main.StringGrid_stations.row_count; ++row)
            cells.push_back(main.StringGrid_stations.cell(col, row));
        return cells;
    }
    // the IDs of the STATION elements in document order
    strings document_ids() const {
        // Read from the document and not from the grid, so stations hidden by a find are included
        // and a sort does not change the order. The NOTE element is passed over by the name test.
        strings ids;
        for (TiXmlElement* e = xml_first_element(main.el_stations); e; e = xml_next_element(e)) {
            if (xml_name_equals(e, "STATION")) ids.push_back(xml_attr_text(e, "id"));
        }
        return ids;
    }
    strings selected_ids() const {
        strings ids;
        for (TiXmlElement* station : main.selected_stations())
            ids.push_back(xml_attr_text(station, "id"));
        return ids;
    }
    // Plays one keystroke in its order: key down, new text, change event. The whole text arrives
    // in a single change and replaces what the box held before.
    void find(const std::string& text) {
        main.ed_find.on_key_down('A');
        main.ed_find.text = text;
        main.ed_find.on_change();
    }
    // the rows of these IDs, selected as with Ctrl+click
    void select_ids(const strings& ids) {
        // The rows are collected from top to bottom of the grid, whatever the order of the IDs
        // passed in.
        std::vector<int> rows;
        for (int row = 1; row < main.StringGrid_stations.row_count; ++row) {
            for (const std::string& id : ids) {
                // An ID that the list does not show adds no row and raises no error, so a test
                // that depends on the full selection has to check it, as the Delete test does.
                if (main.StringGrid_stations.cell(0, row) == id) rows.push_back(row);
            }
        }
        main.StringGrid_stations.select_rows(rows);
        // The event is raised by hand after the rows are set, so that the window takes note of the
        // new selection.
        main.StringGrid_stations.on_select();
    }
    // Gives the common state of the buttons and, on the way, expects the menu items and the popup
    // items to agree with them. Each group counts as enabled when all its items are; one disabled
    // item makes the group false.
    bool station_commands_enabled() const {
        bool all = main.Button7.enabled && main.Button8.enabled && main.Button6.enabled;
        bool menus =
            main.EditStation1.enabled && main.DuplicateStation1.enabled && main.DeleteStation1.enabled;
        bool popup = main.PopupEdit1.enabled && main.PopupDuplicate1.enabled && main.PopupDelete1.enabled &&
                     main.PopupApply1.enabled && main.ApplySettings1.enabled;
        EXPECT_EQ(all, menus);
        EXPECT_EQ(all, popup);
        return all;
    }
    // Has to be called before the command that opens the dialog, since the command does not return
    // until the dialog is closed. The action must close it itself, with Button1Click for OK or
    // Button2Click for Cancel. One call serves one opening.
    void in_dialog(std::function<void()> action) { platform.on_modal(*Fedit, std::move(action)); }
    std::string text() const { return main.document->text(); }

    // Declared before the application, so it is built first and destroyed last; it also outlives
    // an application that a test ends and starts again, and keeps its settings.
    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
    // Bound once, to the window of the first application. A test that replaces the application
    // must go through Fmain from then on.
    TFmain& main;
    std::unique_ptr<temp_file> setup;
};

// The rows run one after the other without clearing the box, so the list has to grow again as well
// as shrink. "0" matches all four: 12, 130 and 9 have it in their phone numbers, and so does 14 in
// "+33 5 40".
TEST_F(StationList, FindShowsTheStationsThatContainTheText) {
    const std::string before = text();
    struct row {
        const char* text;
        strings ids;
    } rows[] = {
        {"", {"12", "130", "14", "9"}},
        {"13", {"130"}},         // the ID
        {"0698", {"130"}},       // the phone number, not station 14's PIN
        {"loire", {"12", "14"}}, // the description, letter case ignored
        {"lOIRE W", {"14"}},     //
        {"\xE9TANG", {"9"}},     // a Latin-1 letter
        {"1234", {"12"}},        // in the phone number; the PIN is 1234 too
        {"9999", {}},            // a PIN alone never matches
        {"no such station", {}}, //
        {"0", {"12", "130", "14", "9"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        find(r.text);
        EXPECT_EQ(column(0), r.ids);
        // The total counts stations and not elements, so the NOTE is left out: "loire" gives "2 of
        // 4 stations".
        EXPECT_EQ(main.lb_count.caption, std::to_string(r.ids.size()) + " of 4 stations");
        // the first station shown is selected; with none shown the commands are off
        EXPECT_EQ(selected_ids(), r.ids.empty() ? strings{} : strings{r.ids.front()});
        EXPECT_EQ(station_commands_enabled(), !r.ids.empty());
        // Adding needs no selected station, so it stays available when nothing matches.
        EXPECT_TRUE(main.AddStation1.enabled);
        // Refilling the list must leave the header row in place, also when no station follows it.
        EXPECT_EQ(main.StringGrid_stations.cell(0, 0), "ID");
        EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    }
    // the find box never changes the document
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(main.modified);
}

// Down in the find box hands the focus to the list; Escape empties the box and brings all stations
// back.
TEST_F(StationList, FindKeysAndCtrlF) {
    main.Find1Click();
    EXPECT_EQ(main.PageControl1.active_page, 1);
    EXPECT_EQ(main.focus_request, &main.ed_find);

    find("loire");
    main.ed_findKeyDown(key_down);
    EXPECT_EQ(main.focus_request, &main.StringGrid_stations);
    main.ed_findKeyDown(key_escape);
    EXPECT_EQ(main.ed_find.text, "");
    EXPECT_EQ(column(0), (strings{"12", "130", "14", "9"}));
    EXPECT_EQ(main.lb_count.caption, "4 of 4 stations");

    // the station found stays selected among all the others
    find("\xE9TANG");
    // Station 9 is in row 1 while it is the only one found and in row 4 of the full list, so the
    // selection has to be kept by station and not by row number.
    main.ed_findKeyDown(key_escape);
    EXPECT_EQ(column(0).size(), 4u);
    EXPECT_EQ(selected_ids(), strings{"9"});
}

// The order of the rows matters, as each click builds on the one before: a click on the sorted
// column turns the direction, a click on another column starts ascending. Sorted as text the IDs
// would run 12, 130, 14, 9. Descriptions compare without letter case; otherwise "LOIRE weir" would
// come before "Loire bridge". The phone number of 14 comes first because "+" sorts before the
// digits.
TEST_F(StationList, SortByAColumnBothWaysLeavesTheFileOrder) {
    const std::string before = text();
    struct row {
        int column;
        strings ids;
    } rows[] = {
        {station_list_view::id_column, {"9", "12", "14", "130"}}, // as numbers
        {station_list_view::id_column, {"130", "14", "12", "9"}}, // second click
        {station_list_view::description_column, {"12", "14", "130", "9"}},
        {station_list_view::description_column, {"9", "130", "14", "12"}},
        {station_list_view::phone_column, {"14", "12", "130", "9"}},
    };
    for (const row& r : rows) {
        main.StringGrid_stations.on_header_click(r.column);
        EXPECT_EQ(column(0), r.ids);
    }
    // a find keeps the sort
    find("0");
    EXPECT_EQ(column(0), (strings{"14", "12", "130", "9"}));

    // the selection follows its station through a sort
    select_ids({"130"});
    // Station 130 moves from row 3 to row 4 here. The click comes from the phone column, so the
    // IDs are ascending again.
    main.StringGrid_stations.on_header_click(station_list_view::id_column);
    EXPECT_EQ(selected_ids(), strings{"130"});
    EXPECT_EQ(column(0), (strings{"9", "12", "14", "130"}));

    EXPECT_EQ(text(), before);
    EXPECT_FALSE(main.modified);
    temp_file saved("station_list_sorted.xml");
    platform.answer_save(saved.path());
    main.SaveAs1Click();
    strings saved_ids;
    // The saved file is read back with xmllint instead of the application's own XML code. In this
    // setup the STATION elements are the ones with an id attribute, so collecting that attribute
    // gives the station order.
    for (const xmllint_element& element : xmllint_elements(saved.path())) {
        for (const auto& attribute : element.attributes) {
            if (attribute.first == "id") saved_ids.push_back(attribute.second);
        }
    }
    EXPECT_EQ(saved_ids, (strings{"12", "130", "14", "9"}));
}

// the keyboard's way to sort: Stations > Sort By (also the header's context menu); the
// choice is checked in the menu and kept for the next run
TEST_F(StationList, SortByMenuSortsAndTheNextRunKeepsTheSort) {
    const std::string before = text();
    EXPECT_TRUE(main.SortDocument1.checked);
    // File order has no direction, so the direction items are disabled until a column is chosen.
    EXPECT_FALSE(main.SortAscending1.enabled);
    EXPECT_EQ(main.StringGrid_stations.header_menu, main.SortBy1.items);
    main.SortDescription1.on_click();
    EXPECT_EQ(column(0), (strings{"12", "14", "130", "9"}));
    main.SortDescending1.on_click();
    EXPECT_EQ(column(0), (strings{"9", "130", "14", "12"}));
    EXPECT_TRUE(main.SortDescription1.checked);
    EXPECT_TRUE(main.SortDescending1.checked);
    EXPECT_FALSE(main.SortAscending1.checked);
    EXPECT_FALSE(main.SortDocument1.checked);
    EXPECT_EQ(platform.settings[list_sort_setting], "description descending");
    // another column keeps the direction; a header click on it turns it
    main.SortId1.on_click();
    EXPECT_EQ(column(0), (strings{"130", "14", "12", "9"}));
    main.StringGrid_stations.on_header_click(station_list_view::id_column);
    EXPECT_EQ(platform.settings[list_sort_setting], "id ascending");
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(main.modified);

    // the next run lists the setup as the last one left it
    app.reset();
    app = std::make_unique<Application>(platform);
    platform.answer_open(setup->path());
    // From here the window is reached through Fmain, as the fixture's reference still names the
    // destroyed one.
    Fmain->Open1Click();
    strings ids;
    for (int row = 1; row < Fmain->StringGrid_stations.row_count; ++row)
        ids.push_back(Fmain->StringGrid_stations.cell(0, row));
    EXPECT_EQ(ids, (strings{"9", "12", "14", "130"}));
    EXPECT_TRUE(Fmain->SortId1.checked);
    Fmain->SortDocument1.on_click();
    EXPECT_EQ(platform.settings[list_sort_setting], "file");
    EXPECT_TRUE(platform.all_used());

    // a setting this build does not read leaves the file order
    int column = 7;
    bool descending = true;
    // In turn: nothing at all, a column without direction, an unknown direction, an unknown
    // column, and a direction on the file order, which takes none.
    for (const char* unread : {"", "id", "id upward", "colour ascending", "file descending"})
        EXPECT_FALSE(parse_sort_setting(unread, &column, &descending)) << unread;
    EXPECT_EQ(column, 7);
}

// Undo swaps elements in the document, so a list that kept its old pointers would show a station
// that is no longer there. The test finds the station under two sort columns and compares the
// element behind the row, not just its text.
TEST_F(StationList, FindAndSortAfterAnUndoShowTheStationsOfTheDocument) {
    select_ids({"130"});
    in_dialog([] {
        Fedit->ed_description.text = "Quarry south";
        Fedit->Button1Click();
    });
    main.Button7Click();
    // the undo puts the former station back in place of the edited one
    main.Undo1Click();
    for (int sorted_by : {3, 0}) {
        SCOPED_TRACE(sorted_by);
        main.StringGrid_stationsHeaderClick(sorted_by);
        find("quarry");
        ASSERT_EQ(column(station_list_view::description_column), strings{"Quarry north"});
        TiXmlElement* shown = main.StringGrid_stations.object(1);
        const std::vector<TiXmlElement*> stations = main.all_stations();
        // Compared by address: the right description alone would not prove that the row stands for
        // an element of the current document.
        EXPECT_NE(std::find(stations.begin(), stations.end(), shown), stations.end());
        EXPECT_EQ(main.stations_view.shown(), std::vector<TiXmlElement*>{shown});
        // The box is emptied so that the next round sorts the full list before it searches.
        find("");
    }
}

// Whatever the number of stations, one Delete is one undo step. The selection then goes to the row
// that followed the last deleted one, or to the last row left if none followed. With 12 and 14
// deleted that is 9 and not 130, which lay between them.
TEST_F(StationList, DeleteRemovesEverySelectedStationAsOneStep) {
    struct row {
        const char* label;
        const char* find_text;
        // -1 leaves the list in file order; other values are the header column to click.
        int sort_column;
        strings selected;
        strings left;
        strings selected_after;
    } rows[] = {
        {"one", "", -1, {"130"}, {"12", "14", "9"}, {"14"}},
        {"contiguous", "", -1, {"12", "130"}, {"14", "9"}, {"14"}},
        {"apart", "", -1, {"12", "14"}, {"130", "9"}, {"9"}},
        {"at the end of the list", "", -1, {"14", "9"}, {"12", "130"}, {"130"}},
        {"every station", "", -1, {"12", "130", "14", "9"}, {}, {}},
        // the list shows 12 and 14 only; 130 and 9 stay, hidden
        {"with a find", "loire", -1, {"12", "14"}, {"130", "9"}, {}},
        // after the last deleted in the order shown, not in the file
        {"sorted", "", station_list_view::id_column, {"9", "12"}, {"130", "14"}, {"14"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Opening the file again starts the row with an empty undo history, which the count of 1
        // further down relies on. It is called directly, so no file dialog answer is needed.
        main.open_file(setup->path());
        const std::string before = text();
        if (r.sort_column >= 0) main.StringGrid_stations.on_header_click(r.sort_column);
        find(r.find_text);
        select_ids(r.selected);
        // Stops the test if an ID in the table was not shown and so not selected; otherwise the
        // deletion would be judged on the wrong stations.
        ASSERT_EQ(selected_ids().size(), r.selected.size());

        main.StringGrid_stations.on_key_down(key_delete);
        EXPECT_EQ(document_ids(), r.left);
        EXPECT_EQ(selected_ids(), r.selected_after);
        EXPECT_TRUE(main.modified);
        EXPECT_EQ(main.history.undo_count(), 1u);
        EXPECT_EQ(main.history.undo_caption(),
                  r.selected.size() == 1 ? "Delete station " + r.selected[0]
                                         : "Delete " + std::to_string(r.selected.size()) + " stations");
        EXPECT_TRUE(platform.messages.empty());

        // one Undo puts every station back, byte for byte, in its place
        ASSERT_TRUE(main.history.undo());
        // The history is called directly here and not through the Undo command, so the list has to
        // be refreshed by hand before its caption is read.
        main.show_setup();
        EXPECT_EQ(text(), before);
        // Just the total is compared, because the find text is still in the box: with "loire" the
        // full caption is "2 of 4 stations".
        EXPECT_EQ(main.lb_count.caption.substr(main.lb_count.caption.find(" of ")), " of 4 stations");
    }
}

// Each command that changes the setup says what it did in the status bar, with no box to
// close; Undo and Redo select the stations they bring back or change.
TEST_F(StationList, CommandsSayWhatTheyDidAndUndoSelectsWhatItBringsBack) {
    select_ids({"12", "130", "14"});
    main.StringGrid_stations.on_key_down(key_delete);
    // The three escaped bytes are a dash in UTF-8.
    EXPECT_EQ(platform.statuses.back(), "3 stations deleted \xE2\x80\x94 Ctrl+Z to undo");
    select_ids({"9"});
    main.Undo1Click();
    EXPECT_EQ(platform.statuses.back(), "Undone: Delete 3 stations");
    EXPECT_EQ(selected_ids(), (strings{"12", "130", "14"}));
    main.Redo1Click();
    EXPECT_EQ(platform.statuses.back(), "Redone: Delete 3 stations");
    main.Undo1Click();

    select_ids({"130"});
    main.StringGrid_stations.on_key_down(key_delete);
    EXPECT_EQ(platform.statuses.back(), "Station 130 deleted \xE2\x80\x94 Ctrl+Z to undo");
    main.Undo1Click();

    select_ids({"14"});
    in_dialog([] {
        Fedit->ed_description.text = "weir, moved";
        Fedit->Button1Click();
    });
    main.Button7Click();
    EXPECT_EQ(platform.statuses.back(), "Station 14 changed");
    select_ids({"12"});
    main.Undo1Click();
    EXPECT_EQ(selected_ids(), strings{"14"});
    main.Redo1Click();
    EXPECT_EQ(selected_ids(), strings{"14"});
    // OK on a station left as it was: nothing changed, nothing said
    const size_t said = platform.statuses.size();
    in_dialog([] { Fedit->Button1Click(); });
    main.Button7Click();
    EXPECT_EQ(platform.statuses.size(), said);

    in_dialog([] { Fedit->Button1Click(); });
    main.Button5Click();
    EXPECT_EQ(platform.statuses.back(), "Station 131 added");
    select_ids({"12"});
    in_dialog([] { Fedit->Button1Click(); });
    // The station just added holds 131, so the copy gets 132.
    main.Button8Click();
    EXPECT_EQ(platform.statuses.back(), "Station 132 added, a copy of station 12");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StationList, DuplicateCopiesTheStationRightAfterItAndOkKeepsIt) {
    // The find also selects the first station it shows, so station 130 is the one to be
    // duplicated.
    find("quarry");
    const std::string before = text();
    in_dialog([] {
        // the dialog opens on the copy, as for Add
        EXPECT_EQ(Fedit->ed_ID.text, "131");
        EXPECT_EQ(Fedit->ed_description.text, "Copy of Quarry north");
        EXPECT_EQ(Fedit->ed_phone_nbr.text, "0698765432");
        Fedit->Button1Click();
    });
    main.DuplicateStation1.on_click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(document_ids(), (strings{"12", "130", "131", "14", "9"}));
    // The copy must be the third element: 12, 130, then the copy. Placed after the NOTE it would
    // still be in the right place among the IDs, but this walk would land on the NOTE and find no
    // PIN.
    TiXmlElement* copy = xml_next_element(xml_first_element(main.el_stations));
    copy = xml_next_element(copy);
    EXPECT_EQ(xml_attr_text(copy, "pin"), std::string("9999"));
    // "quarry" shows the copy too: the find text stays, the copy is selected
    EXPECT_EQ(main.ed_find.text, "quarry");
    EXPECT_EQ(column(0), (strings{"130", "131"}));
    EXPECT_EQ(selected_ids(), strings{"131"});
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(main.history.undo_count(), 1u);

    // the next copy takes the next ID
    in_dialog([] {
        EXPECT_EQ(Fedit->ed_ID.text, "132");
        // The proposed ID is a suggestion that the user may overwrite. The copy selected before is
        // the source this time, so 500 lands right after 131.
        Fedit->ed_ID.text = "500";
        Fedit->Button1Click();
    });
    main.Button8Click();
    EXPECT_EQ(document_ids(), (strings{"12", "130", "131", "500", "14", "9"}));

    // Two duplicates are two steps, so it takes two Undos to get the first text back.
    ASSERT_TRUE(main.history.undo());
    ASSERT_TRUE(main.history.undo());
    EXPECT_EQ(text(), before);
}

// The dialog already shows the prepared copy when Cancel is pressed. Neither the document nor the
// undo history may have any trace of it, and the original stays selected.
TEST_F(StationList, DuplicateCancelledLeavesTheSetupAsItWas) {
    select_ids({"14"});
    const std::string before = text();
    in_dialog([] {
        EXPECT_EQ(Fedit->ed_description.text, "Copy of LOIRE weir");
        Fedit->Button2Click();
    });
    main.Button8Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(main.modified);
    EXPECT_FALSE(main.history.can_undo());
    EXPECT_EQ(column(0), (strings{"12", "130", "14", "9"}));
    EXPECT_EQ(selected_ids(), strings{"14"});
}

// The new ID follows 130 although the find hides that station: the whole document counts, not the
// rows shown. The new station goes after the last one.
TEST_F(StationList, AddGivesTheNextIdAndShowsTheNewStation) {
    find("loire");
    in_dialog([] {
        EXPECT_EQ(Fedit->ed_ID.text, "131");
        Fedit->ed_description.text = "Dam";
        Fedit->Button1Click();
    });
    // Insert in the list is Add
    main.StringGrid_stations.on_key_down(key_insert);
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(document_ids(), (strings{"12", "130", "14", "9", "131"}));
    // "loire" would hide the new station: the find text goes
    EXPECT_EQ(main.ed_find.text, "");
    EXPECT_EQ(main.lb_count.caption, "5 of 5 stations");
    EXPECT_EQ(selected_ids(), strings{"131"});
    EXPECT_EQ(main.history.undo_caption(), "Add station");
}

// With several stations selected, the topmost one is edited and the selection of 9 has no effect
// on the dialog.
TEST_F(StationList, EnterIsEditOnTheFirstSelectedStation) {
    select_ids({"14", "9"});
    in_dialog([] {
        EXPECT_EQ(Fedit->ed_ID.text, "14");
        Fedit->ed_description.text = "renamed";
        Fedit->Button1Click();
    });
    main.StringGrid_stations.on_key_down(key_return);
    EXPECT_TRUE(platform.all_used());
    // The vector leaves out the header, so index 2 is grid row 3, station 14.
    EXPECT_EQ(column(station_list_view::description_column)[2], "renamed");
    EXPECT_EQ(main.history.undo_caption(), "Edit station 14");
    ASSERT_TRUE(main.history.undo());
    main.show_setup();
    EXPECT_EQ(column(station_list_view::description_column)[2], "LOIRE weir");
}

// a view follows the list row by row: a command on one station puts in, takes out or
// changes its row only; another file is a new list as a whole
TEST_F(StationList, ACommandOnOneStationChangesOnlyItsRow) {
    struct row {
        const char* label;
        const char* selected;
        std::function<void(TFmain&)> command;
        int dialogs;                    // the station dialogs opened, each confirmed with OK
        std::vector<grid_change> moved; // rows put in or taken out, in that order
        strings ids_after;
    } rows[] = {
        {"Edit", "130", [](TFmain& window) { window.Button7Click(); }, 1, {}, {"12", "130", "14", "9"}},
        {"Delete",
         "130",
         [](TFmain& window) { window.Button6Click(); },
         0,
         {{grid_change::removed, 2, 1}},
         {"12", "14", "9"}},
        {"Add",
         "130",
         [](TFmain& window) { window.Button5Click(); },
         1,
         {{grid_change::inserted, 5, 1}},
         {"12", "130", "14", "9", "131"}},
        {"Duplicate",
         "130",
         [](TFmain& window) { window.Button8Click(); },
         1,
         {{grid_change::inserted, 3, 1}},
         {"12", "130", "131", "14", "9"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        main.open_file(setup->path());
        select_ids({r.selected});
        // One answer for each dialog the command opens. Delete opens none, and an answer left over
        // would fail the all_used check.
        for (int i = 0; i < r.dialogs; ++i) {
            in_dialog([] {
                Fedit->ed_description.text = "changed";
                Fedit->Button1Click();
            });
        }
        const StringGrid& grid = main.StringGrid_stations;
        // Taken after the selection is made, so that the changes listed come from the command
        // alone.
        const uint64_t before = grid.revision();
        r.command(main);
        EXPECT_TRUE(platform.all_used());
        EXPECT_EQ(column(0), r.ids_after);

        std::vector<grid_change> changes;
        // The call returns false when the list cannot be followed row by row, as after the file is
        // opened again at the end of this test.
        ASSERT_TRUE(grid.changes_since(before, changes));
        std::vector<grid_change> moved;
        bool changed_row_of_selection = false;
        for (const grid_change& change : changes) {
            if (change.kind != grid_change::changed) {
                moved.push_back(change);
            } else {
                // Changed rows are not compared one by one. It is enough that one such entry
                // starts at or above the selected row, which the commands with a dialog must
                // produce for the station they wrote.
                changed_row_of_selection = changed_row_of_selection || change.row <= grid.selection_top();
            }
        }
        ASSERT_EQ(moved.size(), r.moved.size());
        for (size_t i = 0; i < moved.size(); ++i) {
            EXPECT_EQ(moved[i].kind, r.moved[i].kind);
            EXPECT_EQ(moved[i].row, r.moved[i].row);
            EXPECT_EQ(moved[i].count, r.moved[i].count);
        }
        EXPECT_TRUE(r.dialogs == 0 || changed_row_of_selection);
        // After Edit, Add and Duplicate the selected row is the station written in the dialog.
        // After Delete it is the one that moved up, station 14.
        EXPECT_EQ(grid.cell(station_list_view::description_column, grid.selection_top()),
                  r.label == std::string("Delete") ? "LOIRE weir" : "changed");
        ASSERT_TRUE(main.history.undo());
    }
    // another file: the list is new as a whole
    const uint64_t before = main.StringGrid_stations.revision();
    // The same file with the same stations still counts as a new list.
    main.open_file(setup->path());
    std::vector<grid_change> changes;
    EXPECT_FALSE(main.StringGrid_stations.changes_since(before, changes));
}

TEST_F(StationList, AChangeThatFailsOrRunsOutOfMemoryLeavesTheSetupAsItWas) {
    const std::string before = main.document->text();
    const strings ids = column(0);
    // half made, then given up or out of memory: what it did so far goes again
    const std::function<void(change_step&)> half_made = [this](change_step& step) {
        TiXmlElement* first = main.StringGrid_stations.object(1);
        step.set_attr(first, "id", "77");
        step.remove(main.el_stations, {main.StringGrid_stations.object(2)});
    };
    // A step marked as failed makes change return false; an exception is passed on to the caller
    // instead. In both cases the partial edits are rolled back and no undo step remains.
    EXPECT_FALSE(main.change("Give up", [&](change_step& step) {
        half_made(step);
        step.fail();
    }));
    EXPECT_THROW(main.change("Out of memory",
                             [&](change_step& step) {
                                 half_made(step);
                                 throw std::bad_alloc();
                             }),
                 std::bad_alloc);
    EXPECT_EQ(main.document->text(), before);
    EXPECT_FALSE(main.history.can_undo());
    EXPECT_FALSE(main.modified);
    // the list shows the stations of the document again, none of those the steps held
    EXPECT_EQ(column(0), ids);
    // Two ways of counting: the rows of the list above, and here the stations the window finds in
    // the document.
    EXPECT_EQ(main.all_stations().size(), ids.size());

    // one that goes through is one step, shown at once
    EXPECT_TRUE(main.change("Renumber", [this](change_step& step) {
        step.set_attr(main.StringGrid_stations.object(1), "id", "77");
        step.note = "renumbered";
    }));
    EXPECT_EQ(main.StringGrid_stations.cell(0, 1), "77");
    EXPECT_EQ(main.Undo1.caption, "&Undo Renumber");
    EXPECT_TRUE(main.modified);
    EXPECT_EQ(platform.statuses.back(), "renumbered");
}

// Each command is followed by an Undo, so the next row starts from four stations again: Add and
// Duplicate reach five, Edit stays at four.
TEST_F(StationList, TheStationDialogChangesNothingUntilOkAndKeepsNoStation) {
    struct row {
        const char* label;
        std::function<void()> command;
        size_t stations_after;
    };
    const row rows[] = {
        {"Add", [this] { main.Button5Click(); }, 5},
        {"Duplicate", [this] { main.Button8Click(); }, 5},
        {"Edit", [this] { main.Button7Click(); }, 4},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // Selected anew in each round, because the Undo of the round before may have moved the
        // selection.
        main.StringGrid_stations.select(1, 1);
        const std::string before = main.document->text();
        const size_t steps = main.history.undo_count();
        // The action captures by reference, which works because the dialog opens and closes inside
        // the command, while these locals still exist.
        platform.on_modal(*Fedit, [&] {
            Fedit->ed_description.text = "from the dialog";
            // while the dialog is open the setup is as it was: the dialog edits its own copy
            EXPECT_EQ(main.document->text(), before);
            Fedit->Button1Click();
        });
        r.command();
        ASSERT_TRUE(platform.all_used());
        EXPECT_EQ(main.history.undo_count(), steps + 1);
        EXPECT_EQ(main.all_stations().size(), r.stations_after);
        // the dialog's copy is not one of the setup's stations
        for (TiXmlElement* station : main.all_stations())
            EXPECT_NE(station, Fedit->working_copy);
        // The text must match exactly, so the step has to take back everything the dialog wrote.
        main.Undo1Click();
        EXPECT_EQ(main.document->text(), before);
    }
}

TEST_F(StationList, AnEmptyListShowsItsHeaderAndDisablesTheStationCommands) {
    platform.answer_question(true);
    // Set by hand so that New has unsaved changes to ask about. The check of all_used at the end
    // confirms that the question was really put.
    main.modified = true;
    main.New1Click();
    EXPECT_EQ(main.StringGrid_stations.row_count, 1);
    EXPECT_EQ(main.StringGrid_stations.fixed_rows, 1);
    EXPECT_EQ(main.selected_station(), nullptr);
    EXPECT_FALSE(station_commands_enabled());
    EXPECT_TRUE(main.Button5.enabled);
    EXPECT_EQ(main.lb_count.caption, "0 of 0 stations");
    // the commands do nothing; a Delete key in the list neither
    main.Button6Click();
    main.Button8Click();
    main.StringGrid_stations.on_key_down(key_delete);
    EXPECT_FALSE(main.history.can_undo());
    EXPECT_TRUE(platform.all_used());
}

// Caption and shortcut are joined into one string, so a single comparison covers the order, the
// texts and the shortcuts; "-" is a separator line and "&" marks the access key. Edit, Add and
// Delete show no shortcut here although Enter, Insert and Delete work inside the list.
TEST_F(StationList, StationsMenu) {
    strings captions;
    for (const MenuItem* item : main.Stations1.items)
        captions.push_back(item->caption + "|" + item->shortcut);
    EXPECT_EQ(main.Stations1.caption, "&Stations");
    EXPECT_EQ(captions,
              (strings{"&Find|Ctrl+F", "&Edit Selected|", "&Add a new station|", "D&uplicate station|Ctrl+D",
                       "&Delete selected station|", "-|", "Sort &By|", "A&pply Settings to Stations\u2026|",
                       "Differences from Defaul&ts\u2026|", "Station &History\u2026|Ctrl+H"}));
    EXPECT_EQ(main.Button8.caption, "Duplicate station");
    EXPECT_EQ(main.ed_find.placeholder, "Find: ID, phone or description");
    EXPECT_TRUE(main.resizable);
}

} // namespace

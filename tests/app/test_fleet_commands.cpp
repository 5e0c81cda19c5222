// The main window's whole-setup commands on a scripted user: Check Setup with its findings
// window, the list's marks and the status bar, the station dialog's marks as one types,
// and the report, print and station list exports.

#include "app/wmain.h"

#include "app/application.h"
#include "app/recent_files.h"
#include "app/wfindings.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char setup_with_problems[] =
    "<SETUP><COMPORTS><COMPORT port=\"COM1\" type=\"direct\" /><COMPORT port=\"COM2\" type=\"modem\" "
    "/></COMPORTS>"
    "<STATIONS>"
    "<STATION id=\"12\" phone_nbr=\"+41790000012\" pin=\"4711\" description=\"sound\" />"
    "<STATION id=\"13\" phone_nbr=\"+41790000013\" pin=\"4712\" description=\"never off\">"
    "<CONFIGURATION><GSM_INTERVAL value=\"86400\" /><GSM_DURATION value=\"90000\" "
    "/></CONFIGURATION></STATION>"
    "<STATION id=\"A14\" phone_nbr=\"12\" pin=\"4713\" description=\"bad ID\" />"
    "</STATIONS></SETUP>";

struct editor {
    ScriptedPlatform platform;
    Application application{platform};
    temp_file setup{"problems.xml"};

    editor() {
        EXPECT_TRUE(write_file(setup.path(), setup_with_problems));
        EXPECT_TRUE(Fmain->open_file(setup.path()));
    }
    TFmain& fleet() { return *Fmain; }
};

std::vector<std::string> column(const StringGrid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < grid.row_count; ++row)
        cells.push_back(grid.cell(col, row));
    return cells;
}

} // namespace

TEST(FleetCommands, ListMarksStationsWithErrorsAndTheStatusBarCounts) {
    editor e;
    const StringGrid& list = Fmain->StringGrid_stations;
    EXPECT_EQ(list.row_note(1), "");
    EXPECT_EQ(list.row_note(2), "GSM power On duration 1500 min is not shorter than the Interval between two "
                                "GSM switch on (24 h): the GSM would never switch off");
    EXPECT_EQ(list.row_note(3), "Station ID \"A14\" is not a whole number from 1 to 2147483647");
    EXPECT_EQ(Fmain->status_text, "2 errors, 1 warning \xE2\x80\x94 F7 to see them");

    // mended in the station dialog: the mark and the count go
    Fmain->StringGrid_stations.select(3, 3);
    e.platform.on_modal(*Fedit, [] {
        Fedit->ed_ID.text = "14";
        Fedit->ed_phone_nbr.text = "+41790000014";
        // no placeholder numbers left by the completion
        Fedit->ed_sms.text = "0791111114";
        Fedit->ed_phone_number.text = "0792222214";
        Fedit->Button1Click();
    });
    Fmain->Button7Click();
    EXPECT_EQ(list.row_note(3), "");
    EXPECT_EQ(Fmain->status_text, "1 error, 0 warnings \xE2\x80\x94 F7 to see them");
}

// A station with warnings only carries a warning mark of its own with its messages; a
// finding on a station that the find text hides clears the find text to open it.
TEST(FleetCommands, WarningsOnlyHaveTheirOwnMarkAndAHiddenStationIsShownToOpenIt) {
    editor e;
    StringGrid& list = Fmain->StringGrid_stations;
    list.select(3, 3);
    e.platform.on_modal(*Fedit, [] {
        Fedit->ed_ID.text = "14"; // the phone number "12" stays: a warning
        Fedit->ed_sms.text = "0791111114";
        Fedit->ed_phone_number.text = "0792222214";
        Fedit->Button1Click();
    });
    Fmain->Button7Click();
    ASSERT_EQ(list.cell(0, 3), "14");
    EXPECT_NE(list.row_note(3), "");
    EXPECT_EQ(list.row_note_kind(3), StringGrid::note_kind::warning);
    EXPECT_EQ(list.row_note_kind(2), StringGrid::note_kind::error);
    EXPECT_EQ(list.row_note(1), "");

    Fmain->ed_find.text = "sound";
    Fmain->ed_find.on_change();
    ASSERT_EQ(list.row_count, 2);
    finding hidden;
    hidden.station = Fmain->all_stations()[1];
    hidden.station_id = "13";
    hidden.element = "GSM_DURATION";
    std::string opened;
    e.platform.on_modal(*Fedit, [&] { opened = Fedit->ed_ID.text; });
    Fmain->open_finding(hidden);
    EXPECT_EQ(opened, "13");
    EXPECT_EQ(Fmain->ed_find.text, "");
    EXPECT_EQ(list.row_count, 4);
    ASSERT_FALSE(e.platform.statuses.empty());
    EXPECT_EQ(e.platform.statuses.back(), "The find text was cleared to show station 13");
}

TEST(FleetCommands, AnEditedIdMarksBothStationsThatShareItAndTheMarksFollowThem) {
    editor e;
    StringGrid& list = Fmain->StringGrid_stations;
    TiXmlElement* first = list.object(1);
    TiXmlElement* second = list.object(2);
    // the error note on the row that shows the station, wherever the list puts it (a
    // station with warnings only has a warning note)
    auto note_of = [&list](TiXmlElement* station) {
        for (int row = 1; row < list.row_count; ++row)
            if (list.object(row) == station)
                return list.row_note_kind(row) == StringGrid::note_kind::error ? list.row_note(row)
                                                                               : std::string();
        return std::string("(not shown)");
    };
    auto select = [&list](TiXmlElement* station) {
        for (int row = 1; row < list.row_count; ++row)
            if (list.object(row) == station) list.select(row, row);
    };
    auto edit_id = [&](TiXmlElement* station, const char* id) {
        select(station);
        e.platform.on_modal(*Fedit, [id] {
            Fedit->ed_ID.text = id;
            Fedit->Button1Click();
        });
        Fmain->Button7Click();
    };
    const std::string duration = "GSM power On duration 1500 min is not shorter than the Interval between "
                                 "two GSM switch on (24 h): the GSM would never switch off";

    edit_id(first, "13");
    EXPECT_EQ(note_of(first), "Station ID \"13\" is also the ID of row 2");
    EXPECT_EQ(note_of(second), "Station ID \"13\" is also the ID of row 1\n" + duration);
    EXPECT_EQ(Fmain->status_text.substr(0, 9), "4 errors,");

    // sorted by description, then narrowed by the find box: each mark stays on its station
    Fmain->StringGrid_stationsHeaderClick(3);
    EXPECT_NE(list.object(1), first);
    EXPECT_EQ(note_of(first), "Station ID \"13\" is also the ID of row 2");
    EXPECT_EQ(note_of(second), "Station ID \"13\" is also the ID of row 1\n" + duration);
    Fmain->ed_find.text = "A14";
    Fmain->ed_findChange();
    EXPECT_EQ(list.row_note(1), "Station ID \"A14\" is not a whole number from 1 to 2147483647");
    Fmain->ed_find.text = "";
    Fmain->ed_findChange();

    // undone, redone: the marks go and come back with the ID
    Fmain->Undo1Click();
    first = Fmain->all_stations().front();
    EXPECT_EQ(note_of(first), "");
    EXPECT_EQ(note_of(second), duration);
    Fmain->Redo1Click();
    first = Fmain->all_stations().front();
    EXPECT_EQ(note_of(first), "Station ID \"13\" is also the ID of row 2");

    // mended: both marks go
    edit_id(first, "12");
    EXPECT_EQ(note_of(first), "");
    EXPECT_EQ(note_of(second), duration);
    EXPECT_EQ(Fmain->status_text.substr(0, 9), "2 errors,");

    // shared again, then one of the two deleted: the other's mark goes with it
    edit_id(first, "13");
    select(first);
    Fmain->Button6Click();
    EXPECT_EQ(note_of(second), duration);
    EXPECT_TRUE(e.platform.all_used());
}

TEST(FleetCommands, FindingsWindowOpensTheStationOnTheFieldAndComputesAgain) {
    editor e;
    int page = -1;
    const Control* focus = nullptr;
    e.platform.on_modal(*Ffindings, [&] {
        EXPECT_EQ(Ffindings->lb_counts.caption, "2 errors, 1 warning");
        const StringGrid& grid = Ffindings->StringGrid_findings;
        EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Error", "Error", "Warning"}));
        EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"13", "A14", "A14"}));
        EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"2", "3", "3"}));
        // the fields by the captions the dialogs show
        EXPECT_EQ(column(grid, 3),
                  (std::vector<std::string>{"GSM power On duration", "Station ID", "Phone Number"}));
        // "Errors only" hides the warnings; the counts stay those of the whole setup
        Ffindings->cb_errors_only.checked = true;
        Ffindings->cb_errors_only.on_click();
        EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Error", "Error"}));
        EXPECT_EQ(Ffindings->lb_counts.caption, "2 errors, 1 warning");
        Ffindings->cb_errors_only.checked = false;
        Ffindings->cb_errors_only.on_click();
        EXPECT_EQ(grid.row_count, 4);

        // a double click on the first finding: the station dialog on "GSM timing", the
        // duration focused; shortened, and the list has one finding less
        e.platform.on_modal(*Fedit, [&] {
            page = Fedit->PageControl1.active_page;
            focus = Fedit->initial_focus;
            EXPECT_EQ(Fedit->ed_gsm_duration.text, "1500");
            EXPECT_NE(Fedit->ed_gsm_duration.problem, "");
            Fedit->ed_gsm_duration.text = "20";
            Fedit->ed_gsm_duration.on_change();
            EXPECT_EQ(Fedit->ed_gsm_duration.problem, "");
            Fedit->ed_sms.text = "0791111113";
            Fedit->ed_phone_number.text = "0792222213";
            Fedit->Button1Click();
        });
        Ffindings->StringGrid_findings.select(1, 1);
        Ffindings->StringGrid_findings.on_double_click();
        EXPECT_EQ(Ffindings->lb_counts.caption, "1 error, 1 warning");

        // Enter on the ID finding opens the "General" tab on the ID; cancelled, nothing changes
        e.platform.on_modal(*Fedit, [&] {
            EXPECT_EQ(Fedit->PageControl1.active_page, 0);
            EXPECT_EQ(Fedit->initial_focus, &Fedit->ed_ID);
            Fedit->Button2Click();
        });
        Ffindings->StringGrid_findings.select(1, 1);
        Ffindings->FormKeyDown(key_return);
        EXPECT_EQ(Ffindings->lb_counts.caption, "1 error, 1 warning");
        Ffindings->Button2Click();
    });
    Fmain->CheckSetup1Click();
    EXPECT_TRUE(e.platform.all_used());
    EXPECT_EQ(page, 1);
    EXPECT_EQ(focus, &Fedit->ed_gsm_duration);
    EXPECT_TRUE(Fmain->modified);
    // the next opening of the station dialog starts on "General" again
    e.platform.on_modal(*Fedit, [] {
        EXPECT_EQ(Fedit->PageControl1.active_page, 0);
        EXPECT_EQ(Fedit->initial_focus, nullptr);
    });
    Fmain->StringGrid_stations.select(1, 1);
    Fmain->Button7Click();
}

TEST(FleetCommands, FindingsSortByAColumnAndBack) {
    editor e;
    e.platform.on_modal(*Ffindings, [] {
        const StringGrid& grid = Ffindings->StringGrid_findings;
        Ffindings->sort_by(1); // station ID
        EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"13", "A14", "A14"}));
        Ffindings->sort_by(1); // again: reversed
        EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"A14", "A14", "13"}));
        Ffindings->sort_by(0); // severity: errors first
        EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Error", "Error", "Warning"}));
        Ffindings->sort_by(0);
        EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Warning", "Error", "Error"}));
    });
    Fmain->CheckSetup1Click();
}

TEST(FleetCommands, NoProblemsFound) {
    ScriptedPlatform platform;
    Application application(platform);
    EXPECT_EQ(Fmain->status_text, "");
    platform.on_modal(*Ffindings, [] {
        EXPECT_EQ(Ffindings->lb_counts.caption, "No problems found.");
        EXPECT_EQ(Ffindings->StringGrid_findings.row_count, 1);
        EXPECT_FALSE(Ffindings->Button1.enabled);
        Ffindings->Button1Click(); // nothing to open
    });
    Fmain->CheckSetup1Click();
    EXPECT_TRUE(platform.all_used());
}

TEST(FleetCommands, StationDialogMarksFieldsAsTheyAreTyped) {
    ScriptedPlatform platform;
    Application application(platform);
    struct {
        Edit TFedit::*field;
        const char* text;
        const char* problem; // "" for none
    } cases[] = {
        {&TFedit::ed_ID, "A12", "Station ID \"A12\" is not a whole number from 1 to 2147483647"},
        {&TFedit::ed_ID, "12", ""},
        {&TFedit::ed_pin, "123", "PIN code has 3 characters; expected empty or 4 to 8 digits"},
        {&TFedit::ed_pin, "", ""},
        {&TFedit::ed_gsm_interval, "24 h",
         "Interval between two GSM switch on \"24 h\" is not a whole number of hours"},
        {&TFedit::ed_gsm_interval, "24", ""},
        {&TFedit::ed_gsm_duration, "0", "GSM power On duration 0 min is not above 0"},
        {&TFedit::ed_gsm_duration, "1440",
         "GSM power On duration 1440 min is not shorter than the Interval between two GSM switch on (24 h): "
         "the GSM would never switch off"},
        {&TFedit::ed_gsm_duration, "1439", ""},
        {&TFedit::ed_acq_interval1, "5,5",
         "Interval between two acquisition in fast mode \"5,5\" is not a whole number of minutes"},
        {&TFedit::ed_sms, "079 111",
         "Phone number where to send the SMS \"079 111\" is not a phone number: an optional \"+\" and 3 to "
         "20 digits"},
    };
    platform.on_modal(*Fedit, [&] {
        for (const auto& c : cases) {
            Edit& field = Fedit->*c.field;
            field.text = c.text;
            field.on_change();
            EXPECT_EQ(field.problem, c.problem) << c.text;
        }
        // checking GSM_CALL with an empty number to call marks it
        Fedit->ed_phone_number.text = "";
        Fedit->cb_gsm_call.checked = true;
        Fedit->cb_gsm_call.on_click();
        EXPECT_NE(Fedit->ed_phone_number.problem, "");
        // OK stays allowed
        Fedit->ed_ID.text = "x";
        Fedit->ed_ID.on_change();
        Fedit->Button1Click();
    });
    Fmain->Button5Click();
    EXPECT_EQ(Fmain->StringGrid_stations.cell(0, 1), "x");
}

TEST(FleetCommands, ExportsAndPrintWithoutAPin) {
    editor e;
    temp_file report("exported.html"), list("exported.csv");
    e.platform.long_works.clear();
    e.platform.long_work_modes.clear();

    // each says in the status bar what it did, naming the file without its folder; a
    // cancelled print dialog says nothing
    e.platform.answer_save(report.path());
    Fmain->ExportReport1Click();
    EXPECT_EQ(e.platform.statuses.back(), "Report written to " + file_name_part(report.path()));
    e.platform.answer_save(list.path());
    Fmain->ExportStationList1Click();
    EXPECT_EQ(e.platform.statuses.back(), "Station list written to " + file_name_part(list.path()));
    e.platform.answer_print(true);
    Fmain->Print1Click();
    EXPECT_EQ(e.platform.statuses.back(), "Report sent to the printer");
    const size_t notes = e.platform.statuses.size();
    e.platform.answer_print(false);
    Fmain->Print1Click();
    EXPECT_EQ(e.platform.statuses.size(), notes);
    EXPECT_TRUE(e.platform.all_used());
    EXPECT_TRUE(e.platform.messages.empty());
    // each text is made off the window's thread while the window shows it is busy
    EXPECT_EQ(e.platform.long_works,
              (std::vector<std::string>{"Writing the report\u2026", "Writing the station list\u2026",
                                        "Making the report\u2026", "Making the report\u2026"}));
    // Cancel stops each of them: they only read the setup
    EXPECT_EQ(e.platform.long_work_modes, std::vector<work_cancel>(4, work_cancel::stop));

    const std::string html = read_file(report.path());
    const std::string csv = read_file(list.path());
    ASSERT_EQ(e.platform.printed.size(), 1u);
    EXPECT_EQ(e.platform.printed[0], html);
    EXPECT_NE(html.find("<td class=\"id\">A14</td>"), std::string::npos);
    EXPECT_EQ(csv.rfind("ID,Phone Number,Description,", 0), 0u);
    EXPECT_NE(csv.find("\r\nA14,12,bad ID,"), std::string::npos);
    for (const char* pin : {"4711", "4712", "4713"}) {
        EXPECT_EQ(html.find(pin), std::string::npos);
        EXPECT_EQ(csv.find(pin), std::string::npos);
    }

    // an existing file is replaced only when the user agrees; a failed write is told
    ASSERT_TRUE(write_file(list.path(), "keep"));
    e.platform.answer_save(list.path());
    e.platform.answer_question(false);
    Fmain->ExportStationList1Click();
    EXPECT_EQ(read_file(list.path()), "keep");
    EXPECT_EQ(e.platform.messages.back(), "\"" + list.path() + "\" already exists. Replace it?");
    // Replace / Cancel, and Return never replaces
    EXPECT_EQ(e.platform.questions.back().buttons,
              (std::vector<question_button>{question_button::replace, question_button::cancel}));
    EXPECT_EQ(e.platform.questions.back().default_button, question_button::cancel);
    e.platform.answer_save("/nonexistent-folder/report.html");
    Fmain->ExportReport1Click();
    EXPECT_EQ(e.platform.messages.back().rfind(
                  "The report was not written to \"/nonexistent-folder/report.html\".\n", 0),
              0u);
    e.platform.answer_save("/nonexistent-folder/stations.csv");
    Fmain->ExportStationList1Click();
    EXPECT_EQ(e.platform.messages.back().rfind(
                  "The station list was not written to \"/nonexistent-folder/stations.csv\".\n", 0),
              0u);
    // a failure says why in its box and puts no note of success
    EXPECT_EQ(e.platform.statuses.size(), notes);

    // printed to a PDF file: the note names the file
    e.platform.printed_to = "/home/field/setups/fleet200.pdf";
    e.platform.answer_print(true);
    Fmain->Print1Click();
    EXPECT_EQ(e.platform.statuses.back(), "Report printed to fleet200.pdf");
}

// Cancel while the report or the station list is made: nothing written or printed, an
// existing file kept, the setup as it was, and the status bar says so
TEST(FleetCommands, CancelledExportsAndPrintWriteNothing) {
    editor e;
    temp_file report("exported.html"), list("exported.csv");
    ASSERT_TRUE(write_file(list.path(), "keep"));
    const std::string before = Fmain->document->text();
    const bool modified = Fmain->modified;
    const bool could_undo = Fmain->history.can_undo();

    e.platform.answer_save(report.path());
    e.platform.cancel_next_long_work();
    Fmain->ExportReport1Click();
    e.platform.answer_save(list.path());
    e.platform.answer_question(question_button::replace);
    e.platform.cancel_next_long_work();
    Fmain->ExportStationList1Click();
    e.platform.cancel_next_long_work();
    Fmain->Print1Click();
    EXPECT_TRUE(e.platform.all_used());
    EXPECT_FALSE(std::ifstream(report.path()).good());
    EXPECT_EQ(read_file(list.path()), "keep");
    EXPECT_TRUE(e.platform.printed.empty());
    EXPECT_EQ(e.platform.statuses.back(), "Cancelled.");
    EXPECT_EQ(std::count(e.platform.statuses.begin(), e.platform.statuses.end(), "Cancelled."), 3);
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_EQ(Fmain->modified, modified);
    EXPECT_EQ(Fmain->history.can_undo(), could_undo);
}

/*
 * Runs the apply, import and compare dialogs through the main window's menu handlers, with a
 * scripted platform in place of the user. The fixture opens a setup of three stations; a test then
 * queues the answers to the file dialogs and the callbacks for the modal windows, and last calls
 * the handler. A callback runs while the handler is still inside the modal window, so its checks
 * come before those written below the call. What the user would see is read back from the
 * platform's recorded messages, statuses and long works, what changed from the document's text.
 * The forms are reached through global pointers such as Fmain, so the script has to be queued
 * before the handler that uses it.
 */
#include "app/application.h"
#include "app/recent_files.h"
#include "app/wapply_stations.h"
#include "app/wcompare.h"
#include "app/wimport_stations.h"
#include "app/wmain.h"
#include "fleet/station_apply.h"
#include "lib/lib_xml.h"
#include "lib/xml_limits.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The intervals are in seconds: 43200 is 12 h, 86400 is 24 h and 3600 is 1 h. They differ so that
// a copied value shows which station it came from. The compare tests find "86400" and "COM1" in
// this text and replace them, so both must stay unique here.
const char* const three_stations =
    "<SETUP><PATH_DATA_BIN path=\"bin\"/><PATH_DATA_XML path=\"xml\"/><COMPORTS>"
    "<COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\"/><COMPORT port=\"COM2\" rate=\"9600\" "
    "type=\"modem\"/>"
    "</COMPORTS><STATIONS>"
    "<STATION id=\"12\" description=\"source\"><CONFIGURATION><GSM_INTERVAL value=\"43200\"/>"
    "<GSM_DURATION value=\"600\"/></CONFIGURATION></STATION>"
    "<STATION id=\"13\" description=\"selected\"><CONFIGURATION><GSM_INTERVAL value=\"86400\"/>"
    "<GSM_DURATION value=\"600\"/></CONFIGURATION></STATION>"
    "<STATION id=\"14\" description=\"other\"><CONFIGURATION><GSM_INTERVAL value=\"3600\"/>"
    "<GSM_DURATION value=\"600\"/></CONFIGURATION></STATION>"
    "</STATIONS></SETUP>";

class FleetDialogs : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a setup that
    // did not open. The check for no messages lets later tests count theirs from zero.
    void SetUp() override {
        ASSERT_TRUE(write_file(setup_file.path(), three_stations));
        platform.answer_open(setup_file.path());
        Fmain->Open1Click();
        ASSERT_TRUE(platform.messages.empty());
    }
    // The row is a row of the station list, where row 0 is the header: row 2 is ID 13. The value
    // comes from the XML element kept with the row, so it is in seconds, not in the hours that the
    // dialogs show.
    std::string gsm_interval(int row) {
        return xml_attr_text(xml_child(Fmain->StringGrid_stations.object(row), "CONFIGURATION/GSM_INTERVAL"),
                             "value");
    }
    // Starts at row 1 to leave out the header, so an empty preview gives an empty vector.
    std::vector<std::string> preview_lines(const StringGrid& grid) {
        std::vector<std::string> lines;
        for (int row = 1; row < grid.row_count; ++row)
            lines.push_back(grid.cell(0, row));
        return lines;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // application goes before the platform it was given, and the file outlives both.
    temp_file setup_file{"fleet-dialogs.xml"};
    ScriptedPlatform platform;
    Application application{platform};
};

TEST_F(FleetDialogs, ApplyPreviewsEachTargetChoiceAndAppliesToTheChosenOnes) {
    // Rows 1 and 2 are IDs 12 and 13. The first of the selection becomes the source, which leaves
    // ID 13 as the one selected target.
    Fmain->StringGrid_stations.select(1, 2); // the source and one more
    const std::string before = Fmain->document->text();
    // Drops what opening the setup recorded, so that the exact lists compared further down hold
    // the work of the apply alone.
    platform.long_works.clear();
    platform.long_work_modes.clear();
    platform.on_modal(*Fapply_stations, [this] {
        TFapply_stations& form = *Fapply_stations;
        EXPECT_EQ(form.lb_source.caption, "Settings of station ID 12 (source)");
        // With another station selected beside the source, the dialog starts at the choice that
        // covers the selection.
        EXPECT_EQ(form.cbb_targets.item_index, 0);
        EXPECT_EQ(form.lb_summary.caption, "Choose the settings to apply.");
        EXPECT_FALSE(form.Button1.enabled);

        // Assigning the tick does not stand for a click by itself; the handler is called by hand
        // to have the preview worked out again.
        form.cb_gsm_timing.checked = true;
        form.cb_gsm_timing.on_click();
        // ID 13 goes from 86400 s to the source's 43200 s, hence 24 h → 12 h. GSM_DURATION is 600
        // in both stations and is not listed. The other two settings are missing from the XML of
        // both stations, yet the preview gives the value each will get.
        EXPECT_EQ(
            preview_lines(form.StringGrid_preview),
            std::vector<std::string>{"ID 13: Interval between two GSM switch on: 24 h → 12 h; GSM power On "
                                     "duration in case of alarm: (none) → 60 min; GSM_CALL: (none) → off"});
        EXPECT_EQ(form.lb_summary.caption, "1 station will change, 0 already have these settings.");

        struct row {
            int targets;
            size_t changes;
            const char* summary;
        };
        // Choices 2 and 1 both reach IDs 13 and 14, the source being left out. Choice 0 comes last
        // on purpose: the loop leaves it set, and the click on Button1 after the loop applies to
        // that choice.
        const row rows[] = {
            {2, 2, "2 stations will change, 0 already have these settings."},
            {1, 2, "2 stations will change, 0 already have these settings."},
            {0, 1, "1 station will change, 0 already have these settings."},
        };
        for (const row& r : rows) {
            SCOPED_TRACE(r.targets);
            form.cbb_targets.item_index = r.targets;
            form.cbb_targets.on_change();
            EXPECT_EQ(preview_lines(form.StringGrid_preview).size(), r.changes);
            EXPECT_EQ(form.lb_summary.caption, r.summary);
        }
        form.Button1Click();
    });
    Fmain->ApplySettings1Click();
    // each preview (at the start, a part ticked, each choice of targets), the apply itself
    // and the check of the setup after it are long work, without Cancel: the apply changes
    // the setup
    std::vector<std::string> works(5, "Preparing the preview\u2026");
    // The five previews are one at the opening, one for the ticked part and three from the loop;
    // with the apply and the check that makes the seven modes compared below.
    works.push_back("Applying the settings\u2026");
    works.push_back("Checking the setup\u2026");
    EXPECT_EQ(platform.long_works, works);
    EXPECT_EQ(platform.long_work_modes, std::vector<work_cancel>(7, work_cancel::none));
    // no box to close for a success: the status bar says it
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.statuses.back(), "Applied to 1 station");
    // Row 2 is ID 13, now with the source's 12 h. Row 3 is ID 14, which two of the previews
    // included: its 3600 shows that a preview writes nothing.
    EXPECT_EQ(gsm_interval(2), "43200");
    EXPECT_EQ(gsm_interval(3), "3600");
    EXPECT_TRUE(Fmain->modified);
    // one Undo takes it all back
    Fmain->Undo1Click();
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_FALSE(Fmain->modified);
}

TEST_F(FleetDialogs, ApplyWithOneStationSelectedOffersAllAndCancelChangesNothing) {
    // A selection of the source alone leaves no selected target, so the dialog starts at index 2,
    // all the other stations. The preview then has three rows: the header, ID 13 and ID 14.
    Fmain->StringGrid_stations.select(1, 1);
    const std::string before = Fmain->document->text();
    platform.on_modal(*Fapply_stations, [] {
        TFapply_stations& form = *Fapply_stations;
        EXPECT_EQ(form.cbb_targets.item_index, 2);
        form.cb_acq_intervals.checked = true;
        form.cb_acq_intervals.on_click();
        EXPECT_EQ(form.StringGrid_preview.row_count, 3);
        // Escape comes after a part is ticked and the preview is filled, so the unchanged text
        // shows that nothing was written on the way.
        form.FormKeyDown(key_escape);
    });
    Fmain->ApplySettings1Click();
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(Fmain->modified);
}

TEST_F(FleetDialogs, ImportShowsThePreviewAndAddsAtTheEndOfTheList) {
    temp_file csv("fleet-dialogs.csv");
    ASSERT_TRUE(write_file(csv.path(), "ID;Description;GSM interval (h)\n13;;2\n20;new;\nx;bad;\n"));
    const std::string before = Fmain->document->text();
    platform.answer_open(csv.path());
    platform.long_works.clear();
    platform.long_work_modes.clear();
    platform.on_modal(*Fimport_stations, [] {
        TFimport_stations& form = *Fimport_stations;
        // Additions are listed before updates, although ID 13 stands first in the file.
        EXPECT_EQ(form.StringGrid_preview.cell(0, 1), "add ID 20: Description: \"new\"");
        EXPECT_EQ(form.StringGrid_preview.cell(0, 2),
                  "update ID 13: Interval between two GSM switch on: 24 h → 2 h");
        EXPECT_EQ(form.StringGrid_preview.cell(0, 3), "line 4 skipped: the ID \"x\" is not a whole number");
        EXPECT_EQ(form.lb_summary.caption,
                  "1 station to add, 1 to update, 0 already up to date, 1 row skipped.");
        // A skipped row does not block the import of the others.
        EXPECT_TRUE(form.Button1.enabled);
        form.Button1Click();
    });
    Fmain->ImportStations1Click();
    // the file read and the import planned, the import, then the check of the setup, as long
    // work without Cancel
    EXPECT_EQ(platform.long_works,
              (std::vector<std::string>{"Reading " + file_name_part(csv.path()) + "\u2026",
                                        "Importing the stations\u2026", "Checking the setup\u2026"}));
    EXPECT_EQ(platform.long_work_modes, std::vector<work_cancel>(3, work_cancel::none));
    EXPECT_EQ(platform.statuses.back(), "Imported: 1 added, 1 updated, 1 row skipped");
    // The header, the three stations and the new one make five rows; the new station is in row 4,
    // after the existing ones.
    EXPECT_EQ(Fmain->StringGrid_stations.row_count, 5);
    EXPECT_EQ(Fmain->StringGrid_stations.cell(0, 4), "20");
    EXPECT_EQ(Fmain->StringGrid_stations.cell(station_list_view::description_column, 4), "new");
    // The file gives hours and the setup keeps seconds: 2 h is 7200.
    EXPECT_EQ(gsm_interval(2), "7200");
    EXPECT_TRUE(Fmain->modified);
    Fmain->Undo1Click();
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_EQ(Fmain->StringGrid_stations.row_count, 4);
}

TEST_F(FleetDialogs, AnImportThatWouldMakeTheSetupTooLargeToOpenIsTakenBack) {
    temp_file csv("fleet-dialogs.csv");
    std::string rows = "ID;Description\n";
    // IDs 100 to 399 give 300 new stations, none of them in the setup yet. Their descriptions, 11
    // characters each, already add 3300 bytes, well over the 1024 left below the limit.
    for (int id = 100; id < 400; ++id)
        rows += std::to_string(id) + ";station " + std::to_string(id) + "\n";
    ASSERT_TRUE(write_file(csv.path(), rows));
    const std::string before = Fmain->document->text();
    // the reader's limit held just above the setup as it is, so that the import crosses it
    size_t& limit = xml_file_size_limit();
    const size_t kept_limit = limit;
    limit = before.size() + 1024;
    platform.answer_open(csv.path());
    platform.on_modal(*Fimport_stations, [] { Fimport_stations->Button1Click(); });
    Fmain->ImportStations1Click();
    // Put back before the first ASSERT, which would leave the test on failure and hand the lowered
    // limit to the tests that follow.
    limit = kept_limit;
    ASSERT_EQ(platform.messages.size(), 1u);
    // The lowered limit is far below one megabyte, which the message shows as 0 MB.
    EXPECT_NE(platform.messages[0].find("would be larger than 0 MB, more than the editor opens"),
              std::string::npos)
        << platform.messages[0];
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_EQ(Fmain->StringGrid_stations.row_count, 4);
    EXPECT_FALSE(Fmain->modified);
    // The import must leave no step behind either, or Undo would be offered for a change that was
    // taken back.
    EXPECT_FALSE(Fmain->history.can_undo());
}

TEST_F(FleetDialogs, ImportOfAFileWithoutIdsIsRefusedWithItsReason) {
    temp_file csv("fleet-dialogs.csv");
    ASSERT_TRUE(write_file(csv.path(), "PIN\n1234\n"));
    platform.answer_open(csv.path());
    // No callback is queued for the import window: the file is refused before there is a preview
    // to show.
    Fmain->ImportStations1Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "The stations of \"" + csv.path() +
                                        "\" cannot be imported: the header row has no \"ID\" column.");
    EXPECT_FALSE(Fmain->modified);
}

TEST_F(FleetDialogs, CompareListsTheDifferencesAndOpensAStationWithEnter) {
    temp_file other("fleet-dialogs-other.xml");
    std::string text = three_stations;
    // The replacement is one character shorter than what it replaces; 5 is the length of the text
    // taken out. With the port below, the file differs in exactly two values.
    text.replace(text.find("86400"), 5, "7200");
    text.replace(text.find("COM1"), 4, "COM7");
    ASSERT_TRUE(write_file(other.path(), text));
    platform.answer_open(other.path());
    platform.long_works.clear();
    platform.long_work_modes.clear();
    platform.on_modal(*Fcompare, [this, &other] {
        TFcompare& form = *Fcompare;
        // A reference to the form's own grid, so the checks after the second comparison read the
        // new list.
        const StringGrid& grid = form.StringGrid_differences;
        // the other file is read and compared as long work that Cancel stops
        EXPECT_EQ(platform.long_works,
                  std::vector<std::string>{"Comparing with " + file_name_part(other.path()) + "\u2026"});
        EXPECT_EQ(platform.long_work_modes, std::vector<work_cancel>{work_cancel::stop});
        EXPECT_EQ(platform.statuses.back(),
                  "Compared with " + file_name_part(other.path()) + ": 2 differences");
        // The header and two differences, the port before the station. Column 0 holds the
        // station's ID, column 1 the setting, column 2 the open setup's value and column 3 the
        // other file's.
        ASSERT_EQ(grid.row_count, 3);
        EXPECT_EQ(grid.cell(1, 1), "COM port for direct (cable) connection");
        EXPECT_EQ(grid.cell(2, 1), "COM1");
        EXPECT_EQ(grid.cell(3, 1), "COM7");
        EXPECT_EQ(grid.cell(0, 2), "13");
        EXPECT_EQ(grid.cell(1, 2), "Interval between two GSM switch on");
        EXPECT_EQ(form.lb_summary.caption, "2 differences.");

        // the station's row opens it in the station dialog; once changed, the list follows
        // (the dialog also completes the station, which the other file's lacks)
        form.StringGrid_differences.select(2, 2);
        // Queued from inside the compare window's callback, because the station dialog opens on
        // top of that window when Enter is pressed.
        platform.on_modal(*Fedit, [] {
            EXPECT_EQ(Fedit->ed_ID.text, "13");
            // 2 h is the 7200 s of the other file, so this edit makes the interval equal on both
            // sides.
            Fedit->ed_gsm_interval.text = "2";
            Fedit->Button1Click();
        });
        form.FormKeyDown(key_return);
        // compared again as long work, without Cancel: a list left as it was could name a
        // station that the change replaced
        EXPECT_EQ(platform.long_works.size(), 2u);
        EXPECT_EQ(platform.long_work_modes.back(), work_cancel::none);
        // Looks for the row by its text, not by a count, since completing the station adds
        // differences of its own.
        bool interval_differs = false;
        for (int row = 1; row < grid.row_count; ++row)
            interval_differs = interval_differs || grid.cell(1, row) == "Interval between two GSM switch on";
        EXPECT_FALSE(interval_differs);
        EXPECT_EQ(grid.cell(1, 1), "COM port for direct (cable) connection");
        form.Button1Click();
    });
    Fmain->CompareWithFile1Click();
    // Checks that the whole script was used. Without it, a window that did not open would leave
    // the checks of its callback unrun and the test would still pass.
    EXPECT_TRUE(platform.all_used());
    EXPECT_TRUE(Fmain->modified);
}

// Cancel stops the comparison, which only reads the open setup: no window, the setup, its
// modified state and its history as they were, and the status bar says so
TEST_F(FleetDialogs, ACancelledCompareShowsNothingAndLeavesTheSetupAsItWas) {
    temp_file other("fleet-dialogs-other.xml");
    std::string text = three_stations;
    text.replace(text.find("86400"), 5, "7200");
    ASSERT_TRUE(write_file(other.path(), text));
    const std::string before = Fmain->document->text();
    platform.answer_open(other.path());
    // Must be queued before the handler runs, since the comparison takes place inside that call.
    platform.cancel_next_long_work();
    Fmain->CompareWithFile1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_TRUE(platform.modal_shown.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.statuses.back(), "Cancelled.");
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_FALSE(Fmain->modified);
    EXPECT_FALSE(Fmain->history.can_undo());

    // a later comparison that finishes replaces the note
    platform.answer_open(other.path());
    platform.on_modal(*Fcompare, [] { Fcompare->Button1Click(); });
    Fmain->CompareWithFile1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(platform.statuses.back(), "Compared with " + file_name_part(other.path()) + ": 1 difference");
}

TEST_F(FleetDialogs, CompareWithTheSameSetupSaysSo) {
    platform.answer_open(setup_file.path());
    platform.on_modal(*Fcompare, [] {
        EXPECT_EQ(Fcompare->lb_summary.caption, "The setups are the same.");
        // Only the header row is left when there is nothing to list.
        EXPECT_EQ(Fcompare->StringGrid_differences.row_count, 1);
        Fcompare->Button1Click();
    });
    Fmain->CompareWithFile1Click();
    EXPECT_TRUE(platform.all_used());
    EXPECT_EQ(platform.statuses.back(),
              "Compared with " + file_name_part(setup_file.path()) + ": the setups are the same");
}

TEST_F(FleetDialogs, ApplyAndImportReturnWhatTheUserChoseAndChangeNothing) {
    const std::string before = Fmain->document->text();
    const std::vector<TiXmlElement*> stations = Fmain->all_stations();
    // The first list holds one station, the other two hold all three. Choice 2 must therefore give
    // back three stations, which the first list could not.
    station_targets targets{{stations[1]}, stations, stations};
    platform.on_modal(*Fapply_stations, [] {
        Fapply_stations->cb_gsm_timing.checked = true;
        Fapply_stations->cb_gsm_timing.on_click();
        Fapply_stations->cbb_targets.item_index = 2;
        Fapply_stations->cbb_targets.on_change();
        Fapply_stations->Button1Click();
    });
    // The dialog is called directly, without the main window's handler, which is the one that
    // applies. It returns the choice, and an empty optional on Cancel.
    const std::optional<apply_choice> chosen =
        Fapply_stations->choose(stations[0], targets, xml_encoding::latin1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->parts, unsigned(apply_gsm_timing));
    EXPECT_EQ(chosen->targets, stations);
    EXPECT_EQ(Fmain->document->text(), before);
    // Cancel chooses nothing
    platform.on_modal(*Fapply_stations, [] { Fapply_stations->Button2Click(); });
    EXPECT_FALSE(Fapply_stations->choose(stations[0], targets, xml_encoding::latin1));

    // Separated by commas here and by semicolons in the earlier import test; both are read. ID 13
    // is in the setup and becomes an update, ID 30 is not and becomes an addition.
    station_import_plan plan =
        plan_station_import("ID,GSM interval (h)\n13,2\n30,3\n", Fmain->el_stations, xml_encoding::latin1);
    std::vector<std::string> lines = TFimport_stations::preview_lines(plan);
    platform.on_modal(*Fimport_stations, [] { Fimport_stations->Button1Click(); });
    const std::optional<station_import_plan> rows = Fimport_stations->confirm("list.csv", plan, lines);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->additions.size(), 1u);
    EXPECT_EQ(rows->updates.size(), 1u);
    EXPECT_EQ(Fmain->document->text(), before);
    EXPECT_FALSE(Fmain->history.can_undo());
    EXPECT_TRUE(platform.all_used());
}

} // namespace

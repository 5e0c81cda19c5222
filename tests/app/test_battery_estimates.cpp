// The battery estimates of the main window: the station list's "Battery (days)" column, its
// sort, the fleet's totals in the status bar's tool tip, each following the changes of the
// setup and of the power model; and the Power Model dialog (values checked as typed,
// defaults, the model file imported and exported, kept in the settings).

#include "app/application.h"
#include "app/station_list_view.h"
#include "app/wmain.h"
#include "app/wpower_model.h"
#include "fleet/power_model.h"
#include "lib/lib_locale.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

// by hand (the user guide's station): a new station lasts 274 days with the default model;
// its GSM every 6 h, 100 days; a slow interval of 0 leaves the budget unable to tell
const char* const fleet = "<SETUP>\n"
                          "    <STATIONS>\n"
                          "        <STATION id=\"12\" description=\"new\" />\n"
                          "        <STATION id=\"13\" description=\"six hours\">\n"
                          "            <CONFIGURATION><GSM_INTERVAL value=\"21600\" /></CONFIGURATION>\n"
                          "        </STATION>\n"
                          "        <STATION id=\"14\" description=\"no interval\">\n"
                          "            <CONFIGURATION><ACQ_INTERVAL0 value=\"0\" /></CONFIGURATION>\n"
                          "        </STATION>\n"
                          "        <STATION id=\"15\" description=\"new too\" />\n"
                          "    </STATIONS>\n"
                          "</SETUP>\n";

class BatteryEstimates : public ::testing::Test {
protected:
    BatteryEstimates() : app(std::make_unique<Application>(platform)), main(*Fmain) {
        setup = std::make_unique<temp_file>(std::string("battery_") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                            ".xml");
        EXPECT_TRUE(write_file(setup->path(), fleet));
        platform.answer_open(setup->path());
        main.Open1Click();
    }

    strings column(int col) const {
        strings cells;
        for (int row = 1; row < main.StringGrid_stations.row_count; ++row)
            cells.push_back(main.StringGrid_stations.cell(col, row));
        return cells;
    }
    int row_of(const std::string& id) const {
        for (int row = 1; row < main.StringGrid_stations.row_count; ++row)
            if (main.StringGrid_stations.cell(0, row) == id) return row;
        return -1;
    }
    // the power model dialog, played by action, then OK
    void in_model_dialog(std::function<void(TFpower_model&)> action) {
        platform.on_modal(*Fpower_model, [action] {
            action(*Fpower_model);
            Fpower_model->Button1Click();
        });
    }
    Edit& value_box(const std::string& key) {
        for (auto& row : Fpower_model->rows)
            if (row.value->name == "ed_" + key) return *row.value;
        throw std::runtime_error("no field " + key);
    }

    ScriptedPlatform platform;
    std::unique_ptr<Application> app;
    TFmain& main;
    std::unique_ptr<temp_file> setup;
};

TEST_F(BatteryEstimates, TheColumnSortsByLifeAndTheTotalsNameTheShortest) {
    EXPECT_EQ(main.StringGrid_stations.cell(station_list_view::battery_column, 0), "Battery (days)");
    EXPECT_EQ(column(station_list_view::battery_column), (strings{"274", "100", "?", "274"}));

    // as numbers, a budget that cannot tell first; equal lives keep the file order
    main.StringGrid_stations.on_header_click(station_list_view::battery_column);
    EXPECT_EQ(column(0), (strings{"14", "13", "12", "15"}));
    main.StringGrid_stations.on_header_click(station_list_view::battery_column);
    EXPECT_EQ(column(0), (strings{"12", "15", "13", "14"}));
    EXPECT_TRUE(main.SortBattery1.checked);
    EXPECT_EQ(platform.settings[list_sort_setting], "battery descending");

    // every station counts, the find text aside
    main.ed_find.text = "new";
    main.ed_find.on_change();
    EXPECT_EQ(column(0), (strings{"12", "15"}));
    EXPECT_EQ(main.status_hint, "Shortest battery life: 100 days, station 13\n"
                                "GSM on 60 h a month across all SIM cards; below the service interval of "
                                "180 days: 1 of 4 stations; cannot tell: 1");
    EXPECT_FALSE(main.modified);
}

TEST_F(BatteryEstimates, AStationChangedOrUndoneShowsItsNewLife) {
    // the GSM of station 13 set to every 24 h in the station dialog: its row and the totals
    main.StringGrid_stations.select(row_of("13"), row_of("13"));
    platform.on_modal(*Fedit, [] {
        Fedit->ed_gsm_interval.text = "24";
        Fedit->Button1Click();
    });
    main.Button7Click();
    EXPECT_EQ(column(station_list_view::battery_column), (strings{"274", "274", "?", "274"}));
    EXPECT_NE(main.status_hint.find("Shortest battery life: 274 days, station 12"), std::string::npos);
    EXPECT_NE(main.status_hint.find("180 days: 0 of 4 stations"), std::string::npos);

    // Undo and Redo bring the budget back with the settings
    main.Undo1Click();
    EXPECT_EQ(column(station_list_view::battery_column), (strings{"274", "100", "?", "274"}));
    main.Redo1Click();
    EXPECT_EQ(column(station_list_view::battery_column), (strings{"274", "274", "?", "274"}));

    // a station deleted leaves the totals
    main.StringGrid_stations.select(row_of("14"), row_of("14"));
    main.Button6Click();
    EXPECT_EQ(main.status_hint.find("cannot tell"), std::string::npos);
    EXPECT_NE(main.status_hint.find("of 3 stations"), std::string::npos);
    EXPECT_TRUE(platform.all_used());
}

TEST_F(BatteryEstimates, ANewModelChangesEveryEstimateShownAndIsKept) {
    // twice the battery and a longer service interval: the lives double, the two new
    // stations fall below the interval
    in_model_dialog([this](TFpower_model& dialog) {
        value_box("battery_capacity_Ah").text = "48";
        dialog.ed_service.text = "600";
        dialog.ed_service.on_change();
    });
    main.PowerModel1Click();
    EXPECT_EQ(column(station_list_view::battery_column), (strings{"548", "201", "?", "548"}));
    EXPECT_NE(main.status_hint.find("below the service interval of 600 days: 3 of 4 stations"),
              std::string::npos);
    // the list's warnings follow the model
    EXPECT_NE(main.StringGrid_stations.row_note(row_of("12")).find("600"), std::string::npos);
    EXPECT_EQ(current_power_model().capacity_Ah, 48);
    const std::string kept = platform.settings[power_model_key];
    EXPECT_NE(kept.find("battery_capacity_Ah=48\n"), std::string::npos);
    EXPECT_NE(kept.find("service_interval_days=600\n"), std::string::npos);
    // the setup file is not touched
    EXPECT_FALSE(main.modified);
    EXPECT_FALSE(main.history.can_undo());

    // the next run starts with the model kept
    app.reset();
    set_current_power_model(power_model());
    app = std::make_unique<Application>(platform);
    EXPECT_EQ(current_power_model().capacity_Ah, 48);
    EXPECT_EQ(current_power_model().service_days, 600);
    app.reset();
    set_current_power_model(power_model());
}

TEST_F(BatteryEstimates, TheModelDialogChecksEachValueAsTyped) {
    const struct {
        const char* key;
        const char* typed;
        const char* field_problem; // "" when the value is sound
    } rows[] = {
        {"sleep_current_mA", "0.5", ""},
        {"sleep_current_mA", "-1", "Sleep current: -1 mA is below 0; a current is 0 or more"},
        {"sleep_current_mA", "abc", "Not a number"},
        {"sleep_current_mA", "", "Not a number"},
        {"battery_capacity_Ah", "0",
         "Battery capacity: 0 Ah; a battery holds more than 0 Ah (at most 100000 Ah)"},
        {"battery_usable_share", "1.5",
         "Usable share of the capacity: 1.5 is not a share above 0 and at most 1"},
        {"fast_mode_share", "0", ""},
        {"logger_time_s", "90000", "Logger time per acquisition: 90000 s is not a time from 0 to 86400 s"},
    };
    in_model_dialog([&rows, this](TFpower_model& dialog) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.key) + " = " + row.typed);
            Edit& box = value_box(row.key);
            box.text = row.typed;
            box.on_change();
            EXPECT_EQ(box.problem, row.field_problem);
            const bool sound = *row.field_problem == '\0';
            EXPECT_EQ(dialog.Button1.enabled, sound);
            EXPECT_EQ(dialog.Button5.enabled, sound);
            EXPECT_EQ(dialog.lb_problems.caption.empty(), sound);
            if (!sound && box.problem != "Not a number")
                EXPECT_EQ(dialog.lb_problems.caption, row.field_problem);
            dialog.Button3Click(); // back to the defaults
        }
        dialog.ed_service.text = "0";
        dialog.ed_service.on_change();
        EXPECT_EQ(dialog.ed_service.problem, "Service interval: 0 days is not from 1 to 3650 days");
        EXPECT_FALSE(dialog.Button1.enabled);
        // OK does nothing while a value is wrong; Reset to Defaults makes it sound again
        dialog.Button1Click();
        EXPECT_EQ(dialog.modal_result, modal::none);
        dialog.Button3Click();
        EXPECT_TRUE(dialog.Button1.enabled);
        EXPECT_EQ(dialog.ed_service.text, "180");
        EXPECT_EQ(value_box("sleep_current_mA").text, "0.4");
        EXPECT_EQ(dialog.cbb_health.item_index, 0);
        // French and German show and read the decimal comma
        set_user_decimal_separator(',');
        dialog.Button3Click();
        EXPECT_EQ(value_box("sleep_current_mA").text, "0,4");
        value_box("battery_usable_share").text = "0,25";
        value_box("battery_usable_share").on_change();
        EXPECT_TRUE(dialog.Button1.enabled);
        set_user_decimal_separator('.');
        dialog.Button3Click();
    });
    // the defaults confirmed change nothing: nothing is stored
    EXPECT_FALSE(Fpower_model->edit_power_model());
    EXPECT_EQ(platform.settings.count(power_model_key), 0u);
    EXPECT_TRUE(platform.all_used());
}

TEST_F(BatteryEstimates, TheModelFileIsExportedAndImported) {
    temp_file exported("battery_exported_model.txt");
    temp_file broken("battery_broken_model.txt");
    ASSERT_TRUE(write_file(broken.path(), "sleep_current_mA=-2\nlogger_time_s\n"));
    in_model_dialog([&](TFpower_model& dialog) {
        value_box("gsm_ready_current_mA").text = "75";
        dialog.cbb_health.item_index = 1;
        dialog.cbb_health.on_change();
        platform.answer_save(exported.path());
        dialog.Button5Click();
        // another model on the screen, then the file brings the exported one back
        dialog.Button3Click();
        platform.answer_open(exported.path());
        dialog.Button4Click();
        EXPECT_EQ(value_box("gsm_ready_current_mA").text, "75");
        EXPECT_EQ(dialog.cbb_health.item_index, 1);
        // a file with faults is refused whole, each fault with its line
        platform.answer_open(broken.path());
        dialog.Button4Click();
        EXPECT_EQ(value_box("gsm_ready_current_mA").text, "75");
    });
    main.PowerModel1Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("The power model was not imported:"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("line 2: expected key=value"), std::string::npos);
    EXPECT_EQ(current_power_model().gsm_ready_mA, 75);
    EXPECT_EQ(current_power_model().health, health_schedule::once_a_day);

    // the file exported reads as the same model on the command line's side
    power_model read;
    std::vector<std::string> problems;
    ASSERT_TRUE(load_power_model_file(exported.path(), read, problems));
    EXPECT_EQ(read, current_power_model());

    // a model the settings cannot keep holds for the run, and the user is told
    platform.settings_fail = true;
    in_model_dialog([this](TFpower_model&) { value_box("sleep_current_mA").text = "0.3"; });
    main.PowerModel1Click();
    EXPECT_EQ(current_power_model().sleep_mA, 0.3);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].find("could not be kept"), std::string::npos);
    EXPECT_TRUE(platform.all_used());
    set_current_power_model(power_model());
}

} // namespace

// The energy budget against figures worked out by hand from the formula (fleet/energy_budget.h)
// and the model's defaults (fleet/power_model.h), and the model file read defensively.

#include "fleet/budget_mode.h"
#include "fleet/energy_budget.h"
#include "fleet/power_model.h"

#include "lib/lib_xml.h"
#include "station/station.h"
#include "tests/support/inline_xml.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// a station's CONFIGURATION with the given children before a complete set of defaults
// (the first child of a name is the one read)
std::string station_xml(const std::string& children) {
    return "<STATION id=\"1\"><CONFIGURATION>" + children +
           "<ACQ_INTERVAL0 value=\"900\" /><ACQ_INTERVAL1 value=\"300\" /><GSM_INTERVAL value=\"86400\" />"
           "<GSM_DURATION value=\"1200\" /><GSM_SMS_DURATION value=\"3600\" />"
           "<SYSCTRL gsm_call=\"off\" /></CONFIGURATION></STATION>";
}

const char every_port[] =
    "<PROBES_POWER state=\"15\" /><ACQ_VBAT channel=\"0\" /><PROBES_POWER state=\"0\" />";

TEST(EnergyBudget, ANewStationWithTheDefaultModel) {
    // worked by hand: sleep 0.4 mA x 24 h = 9.6 mAh; 96 slow acquisitions of 20 mA x 8 s
    // (logger) and 5 mA x 8 s (port 0) = 4.266667 + 1.066667 mAh; one health acquisition at
    // the switch-on = 0.044444 + 0.011111 mAh; GSM 1200 s x 60 mA = 20 mAh. 34.988889 mAh a
    // day of 24 Ah x 0.5 x 0.8 = 9600 mAh: 274.37 days
    for (TiXmlElement* station : {static_cast<TiXmlElement*>(nullptr)}) {
        energy_budget budget = station_budget(station, power_model());
        ASSERT_TRUE(budget.known) << budget.reason;
        EXPECT_NEAR(budget.charge[consumer_sleep], 9.6, 1e-9);
        EXPECT_NEAR(budget.charge[consumer_of_sequence(0, 0)], 4.266667, 1e-6);
        EXPECT_NEAR(budget.charge[consumer_of_sequence(0, 1)], 1.066667, 1e-6);
        EXPECT_NEAR(budget.charge[consumer_of_sequence(2, 0)], 0.044444, 1e-6);
        EXPECT_NEAR(budget.charge[consumer_of_sequence(2, 1)], 0.011111, 1e-6);
        EXPECT_EQ(budget.charge[consumer_of_sequence(1, 0)], 0); // slow mode all the time
        EXPECT_NEAR(budget.charge[consumer_gsm], 20, 1e-9);
        EXPECT_EQ(budget.charge[consumer_calls], 0);
        EXPECT_NEAR(budget.charge_per_day, 34.988889, 1e-6);
        EXPECT_NEAR(budget.average_mA, 1.457870, 1e-6);
        EXPECT_NEAR(budget.life_days, 274.373, 1e-3);
        EXPECT_NEAR(budget.gsm_hours_per_month, 10, 1e-9);
        EXPECT_NEAR(budget.switch_ons_per_day, 1, 1e-12);
        // one alarm: 300 mA x 10 s + 3600 s x 60 mA = 60.833 mAh
        EXPECT_TRUE(budget.alarm_known);
        EXPECT_NEAR(budget.alarm_mAh, 60.833333, 1e-6);
        EXPECT_FALSE(budget.below_service);
        EXPECT_EQ(budget_warning(read_station_settings(station), budget, power_model()), "");
    }
    // the station as the dialog completes it reads the same
    inline_xml xml;
    TiXmlElement* station = xml.parse("<STATION />");
    complete_station(station);
    EXPECT_NEAR(station_budget(station, power_model()).life_days, 274.373, 1e-3);
}

TEST(EnergyBudget, EveryPortPoweredWithCallsEverySixHours) {
    inline_xml xml;
    TiXmlElement* station = xml.parse(
        station_xml("<ACQUISITION_SEQUENCE value=\"0\">" + std::string(every_port) +
                    "</ACQUISITION_SEQUENCE><ACQUISITION_SEQUENCE value=\"2\">" + every_port +
                    "</ACQUISITION_SEQUENCE><GSM_INTERVAL value=\"21600\" /><SYSCTRL gsm_call=\"ON\" />"));
    // by hand: one acquisition 160 + 40 + 200 + 1200 + 9000 = 10600 mAs; 96 slow a day =
    // 282.6667 mAh, 4 health = 11.7778 mAh; GSM 4 x (1200 - 120) s x 60 mA = 72 mAh; calls
    // 4 x 120 s x 250 mA = 33.3333 mAh; with sleep 409.3778 mAh a day: 23.45 days
    energy_budget budget = station_budget(station, power_model());
    ASSERT_TRUE(budget.known) << budget.reason;
    EXPECT_NEAR(budget.charge[consumer_of_sequence(0, 4)], 96 * 9000 / 3600.0, 1e-9); // fluorimeter
    EXPECT_NEAR(budget.charge[consumer_of_sequence(2, 3)], 4 * 1200 / 3600.0, 1e-9);  // analog, health
    EXPECT_NEAR(budget.charge[consumer_gsm], 72, 1e-9);
    EXPECT_NEAR(budget.charge[consumer_calls], 33.333333, 1e-6);
    EXPECT_NEAR(budget.charge_per_day, 409.377778, 1e-6);
    EXPECT_NEAR(budget.life_days, 23.450, 1e-3);
    EXPECT_NEAR(budget.gsm_hours_per_month, 40, 1e-9);
    EXPECT_TRUE(budget.below_service);
    // the slow sequence outweighs the GSM, and no single interval brings it to 180 days
    budget_change change;
    EXPECT_FALSE(change_to_reach_service(read_station_settings(station), power_model(), change));
    EXPECT_EQ(budget_warning(read_station_settings(station), budget, power_model()),
              "Battery about 23 days, below the service interval of 180 days. No single change of the GSM "
              "timing or the acquisition intervals reaches it.");
}

TEST(EnergyBudget, TheSingleChangeThatReachesTheServiceInterval) {
    struct {
        const char* children;
        const char* change; // "" none needed
    } cases[] = {
        // GSM every 6 h: 95.16 mAh a day, 100 days; every 24 h is the new station again
        {"<GSM_INTERVAL value=\"21600\" />", "GSM every 24 h instead of 6 h: 274 days"},
        // GSM on for 2 h a day: 134.99 mAh, 71 days; every 72 h gives 174, every 96 h 213 days
        {"<GSM_DURATION value=\"7200\" />", "GSM every 96 h instead of 24 h: 213 days"},
        // GSM on for 1 h every 12 h: 135.04 mAh, 71 days; every 24 h 128, every 48 h 213 days
        {"<GSM_DURATION value=\"3600\" /><GSM_INTERVAL value=\"43200\" />",
         "GSM every 48 h instead of 12 h: 213 days"},
        // a call of 120 s at 250 mA: 34.99 - 2 + 8.33 = 41.32 mAh, 232 days: nothing to change
        {"<SYSCTRL gsm_call=\"on\" />", ""},
        // slow acquisition every minute with the fluorimeter: 1440 x (160 + 9000) mAs a day
        {"<ACQ_INTERVAL0 value=\"60\" /><ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"8\" />"
         "</ACQUISITION_SEQUENCE>",
         "Slow acquisition every 3 h instead of 1 min: 191 days"},
    };
    for (const auto& item : cases) {
        inline_xml xml;
        station_settings settings = read_station_settings(xml.parse(station_xml(item.children)));
        budget_change change;
        EXPECT_EQ(change_to_reach_service(settings, power_model(), change), *item.change != 0)
            << item.children;
        EXPECT_EQ(change.text, item.change);
    }
}

TEST(EnergyBudget, ValuesItCannotTellFrom) {
    struct {
        const char* children;
        double fast_share;
        const char* reason; // "" the budget is known
    } cases[] = {
        {"<GSM_INTERVAL value=\"0\" />", 0,
         "cannot tell: Interval between two GSM switch on 0 h is not above 0"},
        {"<GSM_INTERVAL value=\"abc\" />", 0,
         "cannot tell: Interval between two GSM switch on \"abc\" is not a whole number of seconds"},
        {"<GSM_INTERVAL value=\"-3600\" />", 0,
         "cannot tell: Interval between two GSM switch on -1 h is not above 0"},
        {"<GSM_DURATION value=\"86400\" />", 0,
         "cannot tell: GSM power On duration 1440 min is not shorter than the Interval between two GSM "
         "switch "
         "on (24 h): the GSM would never switch off"},
        {"<GSM_DURATION value=\"\" />", 0,
         "cannot tell: GSM power On duration \"\" is not a whole number of seconds"},
        {"<ACQ_INTERVAL0 value=\"-60\" />", 0,
         "cannot tell: Interval between two acquisition in slow mode -1 min is not above 0"},
        // the fast interval counts only when the station spends time in fast mode
        {"<ACQ_INTERVAL1 value=\"0\" />", 0, ""},
        {"<ACQ_INTERVAL1 value=\"0\" />", 0.5,
         "cannot tell: Interval between two acquisition in fast mode 0 min is not above 0"},
        // the reader takes what it read before a bad character, as the dialog does
        {"<GSM_INTERVAL value=\"21600 s\" />", 0, ""},
        // a value that wraps to a negative number
        {"<GSM_INTERVAL value=\"4294967295\" />", 0,
         "cannot tell: Interval between two GSM switch on \"4294967295\" is not a whole number of seconds"},
        // the longest interval the file holds: no overflow, a long life
        {"<GSM_INTERVAL value=\"2147483647\" /><ACQ_INTERVAL0 value=\"2147483647\" />", 0, ""},
    };
    for (const auto& item : cases) {
        inline_xml xml;
        power_model model;
        model.fast_share = item.fast_share;
        energy_budget budget = station_budget(xml.parse(station_xml(item.children)), model);
        EXPECT_EQ(budget.known, *item.reason == 0) << item.children;
        EXPECT_EQ(budget.reason, item.reason) << item.children;
        if (budget.known) {
            EXPECT_GT(budget.life_days, 0);
            EXPECT_LT(budget.life_days, 1e6);
        } else {
            EXPECT_EQ(budget.life_days, 0);
            EXPECT_EQ(budget_warning(read_station_settings(nullptr), budget, model),
                      "Battery life: " + std::string(item.reason) + ".");
        }
    }
    // an alarm's GSM time that reads 0 leaves only the alarm unknown
    inline_xml xml;
    energy_budget budget =
        station_budget(xml.parse(station_xml("<GSM_SMS_DURATION value=\"x\" />")), power_model());
    EXPECT_TRUE(budget.known);
    EXPECT_FALSE(budget.alarm_known);
}

TEST(EnergyBudget, FastModeAndHealthScheduleFromTheModel) {
    power_model model;
    model.fast_share = 0.25;
    model.health = health_schedule::never;
    inline_xml xml;
    energy_budget budget = station_budget(xml.parse(station_xml("<GSM_INTERVAL value=\"43200\" />")), model);
    ASSERT_TRUE(budget.known);
    // 86400 x 0.75 / 900 = 72 slow, 86400 x 0.25 / 300 = 72 fast, no health
    EXPECT_NEAR(budget.acquisitions_per_day[0], 72, 1e-9);
    EXPECT_NEAR(budget.acquisitions_per_day[1], 72, 1e-9);
    EXPECT_EQ(budget.acquisitions_per_day[2], 0);
    EXPECT_NEAR(budget.switch_ons_per_day, 2, 1e-12);
    model.health = health_schedule::once_a_day;
    EXPECT_NEAR(station_budget(nullptr, model).acquisitions_per_day[2], 1, 1e-12);
}

TEST(EnergyBudget, TheSequenceAndItsPowerMaskAsTheFileHoldsThem) {
    inline_xml xml;
    // the last slow sequence counts (any letter case), its PROBES_POWER states together;
    // without any, the ports its entries use
    station_settings settings = read_station_settings(xml.parse(station_xml(
        "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"8\" /></ACQUISITION_SEQUENCE>"
        "<acquisition_sequence value=\"0\"><PROBES_POWER state=\"1\" /><PROBES_POWER state=\"4\" />"
        "</acquisition_sequence>"
        "<ACQUISITION_SEQUENCE value=\"1\"><ACQ header=\"17\" channel=\"5\" port=\"6\" "
        "/></ACQUISITION_SEQUENCE>"
        "<ACQUISITION_SEQUENCE value=\"2\" />")));
    EXPECT_EQ(settings.power_mask[0], 5);
    EXPECT_EQ(settings.power_mask[1], 8);
    EXPECT_EQ(settings.power_mask[2], 0);
}

TEST(EnergyBudget, FleetTotalsAndTheReportSection) {
    inline_xml xml;
    std::vector<station_budget_row> rows;
    for (const char* children : {"", "<GSM_INTERVAL value=\"21600\" />", "<GSM_INTERVAL value=\"0\" />"}) {
        TiXmlElement* station = xml.parse(station_xml(children));
        rows.push_back({static_cast<int>(rows.size() + 1), station, station_budget(station, power_model())});
    }
    fleet_budget totals;
    for (const station_budget_row& row : rows)
        add_to_fleet(totals, row.budget);
    EXPECT_EQ(totals.stations, 3u);
    EXPECT_EQ(totals.unknown, 1u);
    EXPECT_EQ(totals.below_service, 1u);
    EXPECT_NEAR(totals.gsm_hours_per_month, 10 + 40, 1e-9);
    EXPECT_NEAR(totals.shortest_life, 100.887, 1e-3);
    EXPECT_EQ(fleet_budget_text(totals, power_model()),
              "GSM on 50 h a month across all SIM cards; below the service interval of 180 days: 1 of 3 "
              "stations; cannot tell: 1");
    std::string html;
    append_budget_html(html, rows, power_model(), false);
    EXPECT_NE(html.find("GSM every 24 h instead of 6 h: 274 days"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"n\">274</td>"), std::string::npos);
    EXPECT_NE(html.find("not above 0"), std::string::npos);
}

TEST(PowerModel, ValuesValidatedAtEntry) {
    EXPECT_TRUE(power_model_problems(power_model()).empty());
    power_model model;
    model.sleep_mA = -1;
    model.capacity_Ah = 0;
    model.usable_share = 1.5;
    model.ports[3].powered_s = -2;
    model.service_days = 0;
    std::vector<std::string> problems = power_model_problems(model);
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "Sleep current: -1 mA is below 0; a current is 0 or more");
    EXPECT_EQ(problems[1], "Fluorimeter (port 6), powered time: -2 s is not a time from 0 to 86400 s");
    EXPECT_EQ(problems[2], "Battery capacity: 0 Ah; a battery holds more than 0 Ah (at most 100000 Ah)");
    EXPECT_EQ(problems[3], "Usable share of the capacity: 1.5 is not a share above 0 and at most 1");
    EXPECT_EQ(problems[4], "Service interval: 0 days is not from 1 to 3650 days");
}

TEST(PowerModel, TheModelFileReadDefensively) {
    power_model model;
    model.sleep_mA = 0.25;
    model.ports[2].current_mA = 35.5;
    model.health = health_schedule::once_a_day;
    model.service_days = 365;
    power_model back;
    std::vector<std::string> problems;
    ASSERT_TRUE(read_power_model(power_model_text(model), back, problems));
    EXPECT_TRUE(back == model);

    struct {
        std::string text;
        std::vector<std::string> problems;
    } cases[] = {
        // unknown keys (a later version's), comments, blanks and CRLF pass; the rest stays default
        {"# team model\r\nfuture_key=7\r\n\r\n  sleep_current_mA = 0.3 \r\n", {}},
        {"sleep_current_mA=0,3\nbattery_capacity_Ah\nlogger_time_s=1e999\n",
         {"line 1: sleep_current_mA: \"0,3\" is not a number", "line 2: expected key=value",
          "line 3: logger_time_s: \"1e999\" is not a number"}},
        {"health_sequence=hourly\nservice_interval_days=1.5\n",
         {"line 1: health_sequence: \"hourly\" is none of gsm_switch_on, daily, never",
          "line 2: service_interval_days: \"1.5\" is not a number"}},
        // read as numbers, refused as values
        {"gsm_ready_current_mA=-5\nbattery_capacity_Ah=0\n",
         {"GSM on and ready, current: -5 mA is below 0; a current is 0 or more",
          "Battery capacity: 0 Ah; a battery holds more than 0 Ah (at most 100000 Ah)"}},
        {std::string(max_power_model_size + 1, '#'), {"larger than 64 KB, not a power model"}},
    };
    for (const auto& item : cases) {
        power_model read;
        read.sleep_mA = 99;
        EXPECT_EQ(read_power_model(item.text, read, problems), item.problems.empty());
        EXPECT_EQ(problems, item.problems) << item.text.substr(0, 80);
        if (item.problems.empty()) {
            EXPECT_EQ(read.sleep_mA, 0.3);
            EXPECT_EQ(read.capacity_Ah, power_model().capacity_Ah);
        } else {
            EXPECT_EQ(read.sleep_mA, 99); // untouched
        }
    }

    // through a file: saved whole, read back, a missing file named
    temp_file model_file("power_model_round_trip.txt");
    const std::string file = model_file.path();
    std::string reason;
    ASSERT_FALSE(save_power_model_file(file, model, reason)) << reason;
    power_model loaded;
    ASSERT_TRUE(load_power_model_file(file, loaded, problems));
    EXPECT_TRUE(loaded == model);
    EXPECT_FALSE(load_power_model_file(file + ".missing", loaded, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(file + ".missing: ", 0), 0u) << problems[0];
}

} // namespace

// ---- the command line, as a user runs it ----

#ifdef OSTREL_WITH_EDITOR
#include <cstdlib>

namespace {

struct run_result {
    int status = -1;
    std::string out, err;
};

run_result run_editor(const std::vector<std::string>& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    ::setenv("LANGUAGE", "en", 1);
    std::vector<std::string> words{editor_path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run_result result;
    result.status = run_program(words, &result.out, &result.err);
    return result;
}

// a new station, one whose GSM switches on every 6 h, one whose interval reads 0
const char budget_setup[] = "<SETUP><STATIONS>"
                            "<STATION id=\"1\" phone_nbr=\"+41790000001\" pin=\"1234\" />"
                            "<STATION id=\"2\" phone_nbr=\"+41790000002\" pin=\"1234\"><CONFIGURATION>"
                            "<GSM_INTERVAL value=\"21600\" /></CONFIGURATION></STATION>"
                            "<STATION id=\"3\" phone_nbr=\"+41790000003\" pin=\"1234\"><CONFIGURATION>"
                            "<GSM_INTERVAL value=\"0\" /></CONFIGURATION></STATION>"
                            "</STATIONS></SETUP>";

} // namespace

TEST(BudgetMode, TheTableTheCsvAndOneStation) {
    temp_file setup("budget_setup.xml");
    ASSERT_TRUE(write_file(setup.path(), budget_setup));
    run_result text = run_editor({"--budget", setup.path()});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(
        text.out,
        std::string(
            "Row  Station ID  Battery (days)  Average current (mA)  Charge per day (mAh)  GSM on (h a month) "
            " "
            "Switch-ons per day  One alarm (mAh)  Note\n"
            "  1  1                      274                  1.46                  35.0                10.0 "
            " "
            "              1.00             60.8\n"
            "  2  2                      100                  3.96                  95.2                40.0 "
            " "
            "              4.00             60.8  Battery about 100 days, below the service interval of 180 "
            "days. GSM every 24 h instead of 6 h: 274 days\n"
            "  3  3                        ?" +
            std::string(103, ' ') +
            "cannot tell: Interval between two GSM switch on 0 h is not above 0\n"
            "\n"
            "GSM on 50 h a month across all SIM cards; below the service interval of 180 days: 1 of 3 "
            "stations; cannot tell: 1\n"));

    run_result csv = run_editor({"--budget", setup.path(), "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")), budget_csv_header);
    EXPECT_NE(csv.out.find("\r\n1,1,274.373,1.458,34.989,9.600,5.333,0.000,0.056,20.000,0.000,10.000,1.000,"
                           "60.833,no,\r\n"),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find("\r\n3,3,,,,,,,,,,,,,,cannot tell:"), std::string::npos) << csv.out;

    run_result one = run_editor({"--budget", setup.path(), "--station", "2"});
    EXPECT_EQ(one.status, 0);
    EXPECT_NE(one.out.find("Charge per day of station 2:\n  Sleep: 9.60 mAh (10 %)\n"), std::string::npos)
        << one.out;
    EXPECT_NE(one.out.find("  GSM on: 80.00 mAh (84 %)\n"), std::string::npos) << one.out;
    EXPECT_EQ(run_editor({"--budget", setup.path(), "--station", "9"}).status, 2);
}

TEST(BudgetMode, TheModelFileAndCheckWarnings) {
    temp_file setup("budget_check.xml");
    ASSERT_TRUE(write_file(setup.path(), budget_setup));
    // --check warns for station 2 and stays without errors for it (station 3's interval is one)
    run_result check = run_editor({"--check", setup.path()});
    EXPECT_NE(
        check.out.find(": warning: station 2 (row 2): Battery about 100 days, below the service interval of "
                       "180 days. GSM every 24 h instead of 6 h: 274 days\n"),
        std::string::npos)
        << check.out;
    EXPECT_EQ(check.out.find("station 1 (row 1): Battery"), std::string::npos);

    // a longer service interval from a model file: station 1 warns too
    temp_file model("budget_model.txt");
    ASSERT_TRUE(write_file(model.path(), "service_interval_days=300\n"));
    check = run_editor({"--check", setup.path(), "--model", model.path()});
    EXPECT_NE(
        check.out.find("station 1 (row 1): Battery about 274 days, below the service interval of 300 days."),
        std::string::npos)
        << check.out;
    run_result budget = run_editor({"--budget", setup.path(), "--model", model.path(), "--csv"});
    EXPECT_NE(budget.out.find("\r\n1,1,274.373,"), std::string::npos);

    // a model that is not sound is refused, with the line and the value
    ASSERT_TRUE(write_file(model.path(), "battery_capacity_Ah=0\nsleep_current_mA=x\n"));
    budget = run_editor({"--budget", setup.path(), "--model", model.path()});
    EXPECT_EQ(budget.status, 2);
    EXPECT_EQ(budget.out, "");
    EXPECT_EQ(budget.err, model.path() + ": error: line 2: sleep_current_mA: \"x\" is not a number\n");
    // the options belong to their modes
    EXPECT_EQ(run_editor({"--report", setup.path(), "-o", "x.html", "--model", model.path()}).status, 2);
    EXPECT_EQ(run_editor({"--check", setup.path(), "--csv"}).status, 2);
}
#endif

// Help inside the program: the user guide with its task chapters and a field reference made
// from the field table, and "Differences from Defaults" for the selected station.
#include "app/application.h"
#include "app/user_guide.h"
#include "app/wmain.h"
#include "app/wfindings.h"
#include "app/wdefaults_diff.h"
#include "station/field_table.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// By the rule of std::string::find, an empty part counts as found in any text.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(FieldHelp, UserGuideHasTheTasksAndEveryFieldOfTheTable) {
    ScriptedPlatform platform;
    // The application takes the platform by reference, so the platform is declared first and
    // outlives it. Fmain is used only once the application exists.
    Application application(platform);
    Fmain->UserGuide1Click();
    ASSERT_EQ(platform.helps_shown.size(), 1u);
    EXPECT_EQ(platform.helps_shown[0].first, "User Guide");
    const std::string& guide = platform.helps_shown[0].second;
    EXPECT_EQ(guide, user_guide_html());
    for (const char* chapter :
         {"Preparing a new station", "Changing many stations", "Importing from a spreadsheet",
          "Checking a setup before a field trip", "Comparing with a colleague",
          "After a crash: the recovery copy", "The command line for scripts", "Field reference"})
        EXPECT_TRUE(contains(guide, chapter)) << chapter;
    // Each field's own HTML has to appear unchanged in the guide, which ties the reference chapter
    // to the table. The help text is escaped before the search because the page is HTML.
    for (const field_info* field : all_fields()) {
        SCOPED_TRACE(field->key);
        EXPECT_TRUE(contains(guide, field_help_html(*field)));
        EXPECT_TRUE(contains(field_help_page(field->key), html_escaped(field->help)));
    }
    EXPECT_EQ(Fmain->UserGuide1.shortcut, "F1");
    // An unknown key gives an empty page instead of failing.
    EXPECT_EQ(field_help_page("NO_SUCH/value"), "");
}

TEST(FieldHelp, DifferencesFromDefaultsOfTheSelectedStation) {
    temp_file file("defaults-window.xml");
    // Station 4 departs from a new station in two values, its description and its interval, while
    // station 5 has nothing but an id.
    ASSERT_TRUE(write_file(file.path(),
                           "<SETUP><STATIONS><STATION id=\"4\" description=\"north\">"
                           "<CONFIGURATION><GSM_INTERVAL value=\"43200\"/></CONFIGURATION></STATION>"
                           "<STATION id=\"5\"/></STATIONS></SETUP>"));
    ScriptedPlatform platform;
    Application application(platform);
    platform.answer_open(file.path());
    Fmain->Open1Click();
    std::vector<std::string> fields, values, defaults;
    std::string station, summary;
    // Registered before the click, because the window is modal and the handler has to read and
    // close it while it is open. The texts are copied out and checked afterwards.
    platform.on_modal(*Fdefaults_diff, [&] {
        const StringGrid& grid = Fdefaults_diff->StringGrid_fields;
        // Row 0 holds the headings, so the data starts at 1.
        for (int row = 1; row < grid.row_count; ++row) {
            fields.push_back(grid.cell(0, row));
            values.push_back(grid.cell(1, row));
            defaults.push_back(grid.cell(2, row));
        }
        station = Fdefaults_diff->lb_station.caption;
        summary = Fdefaults_diff->lb_summary.caption;
        Fdefaults_diff->FormKeyDown(key_escape);
    });
    Fmain->StringGrid_stations.select(1, 1);
    Fmain->DefaultsDiff1.on_click();
    EXPECT_EQ(station, "Station 4 (north)");
    EXPECT_EQ(fields, (std::vector<std::string>{"Description", "Interval between two GSM switch on"}));
    // The file keeps seconds: 43200 / 3600 gives the 12 h shown here.
    EXPECT_EQ(values, (std::vector<std::string>{"north", "12 h"}));
    EXPECT_EQ(defaults, (std::vector<std::string>{"new station", "24 h"}));
    EXPECT_EQ(summary, "2 fields differ from a new station.");

    // the list's context menu does the same; a station with a new station's values says so
    platform.on_modal(*Fdefaults_diff, [&] {
        // Overwrites the summary of the first run, so the last check sees the text for station 5.
        summary = Fdefaults_diff->lb_summary.caption;
        Fdefaults_diff->Button1Click();
    });
    Fmain->StringGrid_stations.select(2, 2);
    Fmain->PopupDefaultsDiff1.on_click();
    EXPECT_EQ(summary, "The station has the values of a new station.");
    // Fails if a scripted answer or window handler was left over, that is, if an expected dialog
    // did not open.
    EXPECT_TRUE(platform.all_used());
}

TEST(FieldHelp, FindingsListAStationsErrorsBeforeItsWarnings) {
    // the shared phone number (a warning) is found before the PIN (an error)
    temp_file file("findings-order.xml");
    // The two-digit PIN gives station 4 its error, and the number both stations share gives each a
    // warning. Station 5 has a valid PIN and so gets the warning alone.
    ASSERT_TRUE(write_file(file.path(), "<SETUP><STATIONS>"
                                        "<STATION id=\"4\" phone_nbr=\"+41790000004\" pin=\"12\"/>"
                                        "<STATION id=\"5\" phone_nbr=\"+41790000004\" pin=\"1234\"/>"
                                        "</STATIONS></SETUP>"));
    ScriptedPlatform platform;
    Application application(platform);
    platform.answer_open(file.path());
    Fmain->Open1Click();
    std::vector<std::string> order;
    platform.on_modal(*Ffindings, [&] {
        const StringGrid& grid = Ffindings->StringGrid_findings;
        for (int row = 1; row < grid.row_count; ++row)
            order.push_back(grid.cell(1, row) + " " + grid.cell(0, row) + " " + grid.cell(3, row));
        Ffindings->Button2Click();
    });
    Fmain->CheckSetup1Click();
    EXPECT_EQ(order, (std::vector<std::string>{"4 Error PIN code", "4 Warning Phone Number",
                                               "5 Warning Phone Number"}));
}

} // namespace

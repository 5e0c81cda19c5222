// The versions of a setup in the user's terms (summaries, one station's history) and the
// modes that print and write them, run as a user runs them.
#include "fleet/version_history.h"

#include "fleet/command_modes.h"
#include "lib/file_replace.h"
#include "lib/version_store.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The station text goes in as given, so an empty string still yields a whole setup with an empty
// STATIONS element. The direct parameter reaches only the first COMPORT, which lets a test change
// something outside the stations.
std::string setup_with(const std::string& stations, const std::string& direct = "COM1") {
    return "<SETUP><PATH_DATA_BIN path=\"c:\\bin\"/><PATH_DATA_XML path=\"c:\\xml\"/><COMPORTS>"
           "<COMPORT port=\"" +
           direct +
           "\" rate=\"38400\" type=\"direct\" description=\"cable connection\"/>"
           "<COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\"/></COMPORTS>"
           "<STATIONS>" +
           stations + "</STATIONS></SETUP>";
}

// The id is also the tail of the phone number, so two calls with the same id differ only in
// interval and PIN. The interval is in seconds: 86400 is reported as 24 h.
std::string station(const std::string& id, const std::string& interval, const std::string& pin = "1212") {
    return "<STATION id=\"" + id + "\" phone_nbr=\"+3360000" + id + "\" pin=\"" + pin +
           "\"><CONFIGURATION><GSM_INTERVAL value=\"" + interval + "\"/></CONFIGURATION></STATION>";
}

// the program's state folder (XDG_STATE_HOME) under the build tree, and the store in it
class VersionHistory : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_output_dir() + "/version_history_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut off may have left its folder, and old versions in it would upset the
        // counts below.
        fs::remove_all(root_);
        fs::create_directories(root_ + "/state/ostrel-editor");
        // Replacing the mode gives exactly 0700, whatever the umask made of the new folder.
        fs::permissions(root_ + "/state/ostrel-editor", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
        // This setting serves the calls made inside the test process, while XDG_STATE_HOME serves
        // the editor started as a child. Both must lead to the same folder, or the child would not
        // see the versions saved here.
        version_store_folder() = root_ + "/state/ostrel-editor";
        file_ = root_ + "/fleet.xml";
    }
    void TearDown() override {
        // The folder setting belongs to the whole process, so it must not stay behind for the next
        // test.
        version_store_folder().clear();
        ::unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // a save as the window makes one
    void save(const std::string& text) {
        std::string error;
        // These calls return true on failure. Keeping must come before replacing, because the
        // content about to be overwritten is what becomes the version. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_FALSE(keep_file_before_writing(file_, text, &error)) << error;
        ASSERT_FALSE(replace_file(file_.c_str(), text, &error)) << error;
        note_saved_file(file_);
    }
    // three saves: station 12's interval and PIN changed, station 15 added, then 7 removed
    void three_saves() {
        // This first call creates the file, so there is nothing to keep yet. Each of the next
        // three keeps the content it replaces, which gives versions 1 to 3. Version 1 therefore
        // holds the 24 h interval, and its summary tells what the save that replaced it changed.
        save(setup_with(station("7", "3600") + station("12", "86400")));
        save(setup_with(station("7", "3600") + station("12", "43200", "99887766")));
        save(setup_with(station("7", "3600") + station("12", "43200", "99887766") + station("15", "60")));
        // Besides removing station 7 and halving the interval of station 12, this save moves the
        // direct port from COM1 to COM3, which is what the "other settings" part of the third
        // summary reports.
        save(setup_with(station("12", "21600", "99887766") + station("15", "60"), "COM3"));
    }

    std::string root_, file_;
};

struct run_result {
    int status = -1;
    std::string out, err;
};

run_result run_editor(const std::vector<std::string>& arguments) {
    // The child inherits this environment, so the modes have to work with no display. English is
    // set because the tests compare the messages word for word.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    ::setenv("LANGUAGE", "en", 1);
    std::vector<std::string> words{editor_path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run_result result;
    result.status = run_program(words, &result.out, &result.err);
    return result;
}

TEST_F(VersionHistory, EachVersionSaysWhatItsSaveChanged) {
    three_saves();
    version_list list = list_versions(file_);
    ASSERT_EQ(list.versions.size(), 3u);
    // The list runs from the oldest version to the newest, so index 0 is version 1.
    EXPECT_EQ(summary_text(list.versions[0].summary), "Stations added: 0, removed: 0, changed: 1");
    EXPECT_EQ(summary_text(list.versions[1].summary), "Stations added: 1, removed: 0, changed: 0");
    EXPECT_EQ(summary_text(list.versions[2].summary),
              "Stations added: 0, removed: 1, changed: 1; ports, folders or other settings changed");
    // Counts that are all zero mean a comparison that found nothing, while an empty record means
    // there is no summary at all. The two must read differently.
    EXPECT_EQ(summary_text(summary_record(version_counts())), "No difference");
    EXPECT_EQ(summary_text(""), "");
    // a content that is no setup keeps its version, without a summary
    save("not a setup");
    // The previous save kept the last good setup as version 4. This one keeps the text that is no
    // setup as version 5, at index 4.
    save(setup_with(""));
    list = list_versions(file_);
    ASSERT_EQ(list.versions.size(), 5u);
    EXPECT_EQ(list.versions[4].summary, "");
}

TEST_F(VersionHistory, StationHistorySaysWhenAValueChangedAndFromWhat) {
    three_saves();
    // The leading zero must not matter: "012" finds the station stored as "12".
    station_history history = history_of_station(file_, "012");
    ASSERT_TRUE(history.problem.empty());
    // Three versions give only two entries, since the save that replaced version 2 added station
    // 15 and left station 12 alone.
    ASSERT_EQ(history.changes.size(), 2u);
    // newest first: the save that replaced version 3, then the one that replaced version 1
    EXPECT_EQ(history.changes[0].number, 3u);
    ASSERT_EQ(history.changes[0].fields.size(), 1u);
    EXPECT_EQ(field_change_line(history.changes[0].fields[0], "->"),
              "Interval between two GSM switch on: 12 h -> 6 h");
    EXPECT_EQ(history.changes[1].number, 1u);
    std::vector<std::string> lines;
    for (const field_change& field : history.changes[1].fields)
        lines.push_back(field_change_line(field, "->"));
    // The interval is shown with both values, but a PIN is only said to have changed.
    EXPECT_EQ(lines, (std::vector<std::string>{"PIN code: changed",
                                               "Interval between two GSM switch on: 24 h -> 12 h"}));
    EXPECT_EQ(history.changes[1].user, login_name());

    station_history added = history_of_station(file_, "15");
    ASSERT_EQ(added.changes.size(), 1u);
    EXPECT_TRUE(added.changes[0].added);
    station_history removed = history_of_station(file_, "7");
    ASSERT_EQ(removed.changes.size(), 1u);
    EXPECT_TRUE(removed.changes[0].removed);
    EXPECT_TRUE(history_of_station(file_, "99").changes.empty());

    // a damaged version is named and the history goes on past it
    std::string middle = read_file(list_versions(file_).versions[1].path);
    // The XOR always alters the byte and keeps the file's length, so the damage shows only in the
    // content.
    middle[middle.size() - 4] ^= 0x21;
    ASSERT_TRUE(write_file(list_versions(file_).versions[1].path, middle));
    history = history_of_station(file_, "12");
    EXPECT_EQ(history.unreadable.size(), 1u);
    // Station 12 is the same in versions 2 and 3, so losing version 2 hides none of its changes.
    EXPECT_EQ(history.changes.size(), 2u);
}

TEST_F(VersionHistory, ModesAsAUserRunsThem) {
    if (editor_path().empty()) GTEST_SKIP() << "this tree builds no editor program";
    three_saves();
    run_result listed = run_editor({"--history", file_});
    EXPECT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> lines;
    std::istringstream out(listed.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << listed.out;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The printed list is newest first, unlike list_versions.
    EXPECT_EQ(lines[0].rfind("3\t", 0), 0u);
    EXPECT_NE(lines[0].find("\t" + login_name() + "\tStations added: 0, removed: 1, changed: 1;"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[2].rfind("1\t", 0), 0u);

    run_result of_station = run_editor({"--history", file_, "--station", "12"});
    EXPECT_EQ(of_station.status, 0) << of_station.err;
    EXPECT_NE(of_station.out.find("\tInterval between two GSM switch on: 24 h -> 12 h\n"), std::string::npos)
        << of_station.out;
    EXPECT_NE(of_station.out.find("\tPIN code: changed\n"), std::string::npos);
    EXPECT_EQ(of_station.out.find("99887766"), std::string::npos);
    EXPECT_EQ(of_station.out.find("1212"), std::string::npos);

    // version 1 as a file: the first content, whole; what it replaces is kept in its turn
    const std::string out_file = root_ + "/first.xml";
    // The output file exists beforehand, so writing version 1 over it must create a history of its
    // own with one version.
    ASSERT_TRUE(write_file(out_file, setup_with("")));
    run_result written = run_editor({"--version-of", file_, "1", "-o", out_file});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(read_file(out_file), setup_with(station("7", "3600") + station("12", "86400")));
    ASSERT_EQ(list_versions(out_file).versions.size(), 1u);
    EXPECT_EQ(fs::status(out_file).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // refused onto its own input (also through a link), an unknown number, a number that is none
    const std::string link = root_ + "/link.xml";
    // The link's path differs from the file's, so comparing the names alone would not reveal that
    // both are one file.
    fs::create_symlink(file_, link);
    const std::string before = read_file(file_);
    struct {
        std::vector<std::string> arguments;
        const char* said;
    } refused[] = {
        {{"--version-of", file_, "1", "-o", link}, "the same file as"},
        {{"--version-of", file_, "9", "-o", out_file}, "there is no version 9"},
        {{"--version-of", file_, "x1", "-o", out_file}, "takes FILE, the number of a version and -o"},
        {{"--version-of", file_, "1"}, "takes FILE, the number of a version and -o"},
        {{"--history", file_, "-o", out_file}, "takes one FILE"},
    };
    for (const auto& c : refused) {
        run_result result = run_editor(c.arguments);
        EXPECT_EQ(result.status, 2) << c.said;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
    EXPECT_EQ(read_file(file_), before);
}

TEST_F(VersionHistory, NoVersionYetIsNoFailure) {
    if (editor_path().empty()) GTEST_SKIP() << "this tree builds no editor program";
    // The file is written directly rather than through save, so no history of it comes into being.
    ASSERT_TRUE(write_file(file_, setup_with(station("7", "3600"))));
    // a store with no history of the file, then no state folder at all (a first run)
    for (const std::string& state : {root_ + "/state", root_ + "/never-made"}) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--history", file_}, {"--history", file_, "--station", "7"}}) {
            run_result listed = run_editor(arguments);
            EXPECT_EQ(listed.status, 0) << state << listed.err;
            // The notice goes to the error stream, and the standard output stays empty for whoever
            // reads the list from it.
            EXPECT_EQ(listed.out, "");
            EXPECT_NE(listed.err.find("no version of this file is kept yet"), std::string::npos)
                << listed.err;
        }
    }
    // Asking for the history must not create the state folder.
    EXPECT_FALSE(fs::exists(root_ + "/never-made"));
}

TEST_F(VersionHistory, HistoryModeNamesWhatItLeavesOut) {
    three_saves();
    version_list list = list_versions(file_);
    ASSERT_TRUE(write_file(list.versions[0].path, "garbage"));
    std::ostringstream out, err;
    // One damaged version is a warning, not a failure: the status stays 0 and the other two
    // versions are still listed.
    EXPECT_EQ(history_of_file(file_, out, err), 0);
    EXPECT_EQ(err.str(), file_ + ": warning: version left out: 000001.version: not a whole version\n");
    const std::string listed = out.str();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2);
    // a store that is a link is never read, and said
    const std::string store = version_store_folder() + "/versions";
    // The link leads to the same versions under the same path, so being a link is the only reason
    // left to refuse the store.
    fs::rename(store, root_ + "/moved");
    fs::create_symlink(root_ + "/moved", store);
    std::ostringstream out2, err2;
    EXPECT_EQ(history_of_file(file_, out2, err2), 2);
    EXPECT_NE(err2.str().find("is a symbolic link"), std::string::npos) << err2.str();
}

TEST_F(VersionHistory, ImportWrittenOverASetupKeepsIt) {
    save(setup_with(station("7", "3600")));
    const std::string csv = root_ + "/stations.csv";
    ASSERT_TRUE(write_file(csv, "ID;GSM interval (h)\n15;12\n"));
    std::ostringstream out, err;
    // The setup is passed as both the second and the third path, so the import overwrites the file
    // it is given.
    import_csv_to_file(csv, file_, file_, out, err);
    version_list list = list_versions(file_);
    ASSERT_EQ(list.versions.size(), 1u) << err.str();
    // Station 7 is absent from the CSV, yet nothing counts as removed: the import adds station 15
    // beside it.
    EXPECT_EQ(summary_text(list.versions[0].summary), "Stations added: 1, removed: 0, changed: 0");
}

} // namespace

/*
 * Runs the command-line modes that compare setups, import a station list and write a report or a
 * list, then checks their status, their output and the files they leave. The first tests call the
 * mode functions in this process with string streams; those under OSTREL_WITH_EDITOR start the
 * editor as a separate program. Both expect one convention: status 0 when there is nothing to
 * point out, 1 for differences or skipped rows, 2 when the job could not be done, with the reason
 * on the error stream. Inputs are temporary files, many of them made from one small setup.
 */
#include "fleet/fleet_modes.h"

#include "fleet/command_modes.h"
#include "lib/file_replace.h"

#include "fleet/station_csv.h"
#include "fleet/station_import.h"
#include "bench/fleet.h"
#include "lib/lib_xml.h"
#include "lib/xml_limits.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests edit this text by searching for "86400", "COM1" and "</STATIONS>", so those pieces
// must stay in it: a search that finds nothing makes std::string::replace throw. The expected
// lines depend on it too, as 86400 seconds is the "24 h" they show.
const std::string setup_a =
    "<SETUP><COMPORTS><COMPORT port=\"COM1\" type=\"direct\"/></COMPORTS><STATIONS>"
    "<STATION id=\"12\"><CONFIGURATION><GSM_INTERVAL value=\"86400\"/></CONFIGURATION></STATION>"
    "</STATIONS></SETUP>";

// Shared by the calls in this process and the runs of the editor, so both kinds of test check the
// same three things.
struct run_result {
    int status;
    std::string out, err;
};

// Keeps the two streams apart, so a test can tell that differences go to the first and failures to
// the second.
run_result diff(const std::string& a, const std::string& b) {
    std::ostringstream out, err;
    int status = diff_files(a, b, out, err);
    return {status, out.str(), err.str()};
}

TEST(FleetModes, DiffPrintsOneLinePerDifferenceAndTellsByItsStatus) {
    temp_file a("diff-a.xml"), b("diff-b.xml"), same("diff-same.xml"), broken("diff-broken.xml");
    ASSERT_TRUE(write_file(a.path(), setup_a));
    // A comment and a line end before the root change the bytes but not the setup, so this file
    // has to compare as equal.
    ASSERT_TRUE(write_file(same.path(), "<!-- reformatted -->\r\n" + setup_a));
    std::string other = setup_a;
    // 43200 seconds is 12 h. Each edit below gives one expected line: a changed value, a changed
    // port and a station that the first file lacks.
    other.replace(other.find("86400"), 5, "43200");
    other.replace(other.find("COM1"), 4, "COM3");
    // Replacing zero characters inserts the new station just before the closing tag, after station
    // 12.
    other.replace(other.find("</STATIONS>"), 0, "<STATION id=\"15\"/>");
    ASSERT_TRUE(write_file(b.path(), other));
    // Both elements stay open, so the file can be read from disk but not parsed.
    ASSERT_TRUE(write_file(broken.path(), "<SETUP><STATIONS>"));

    run_result differs = diff(a.path(), b.path());
    EXPECT_EQ(differs.status, 1);
    // Stations come before the ports, although the ports stand first in the file. The station
    // found in one file is reported with that file's path as it was given.
    EXPECT_EQ(differs.out, "station 12: Interval between two GSM switch on: 24 h -> 12 h\n"
                           "station 15: only in " +
                               b.path() +
                               "\n"
                               "COM port for direct (cable) connection: COM1 -> COM3\n");
    EXPECT_EQ(differs.err, "");

    run_result equal = diff(a.path(), same.path());
    EXPECT_EQ(equal.status, 0);
    EXPECT_EQ(equal.out, "");

    run_result unreadable = diff(a.path(), broken.path());
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.out, "");
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the path of the file that failed, here the second one.
    EXPECT_EQ(unreadable.err.rfind(broken.path() + ": error: ", 0), 0u) << unreadable.err;

    // The other argument is a good file, so the status comes from the missing one alone.
    run_result missing = diff(a.path() + ".none", a.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(".none: error: "), std::string::npos) << missing.err;
}

// A skipped row does not stop the import: the other rows are still applied and the output is
// written, and status 1 tells the caller to look at the messages.
TEST(FleetModes, ImportWritesTheSetupAndTellsSkippedRowsByItsStatus) {
    temp_file setup("import-setup.xml"), csv("import.csv"), output("import-out.xml");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    struct row {
        const char* label;
        std::string csv;
        int status;
        std::string out;
    };
    const row rows[] = {
        {"every row imported", "ID;GSM interval (h)\r\n12;12\r\n31;\r\n", 0,
         "add ID 31: the values of a new station\n"
         "update ID 12: Interval between two GSM switch on: 24 h -> 12 h\n"
         "1 station to add, 1 to update, 0 already up to date, 0 rows skipped\n"},
        {"a row skipped, the others imported", "ID,GSM interval (h)\n12,12\nx,1\n", 1,
         "update ID 12: Interval between two GSM switch on: 24 h -> 12 h\n"
         "line 3 skipped: the ID \"x\" is not a whole number\n"
         "0 stations to add, 1 to update, 0 already up to date, 1 row skipped\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // The list and the output keep their paths from row to row, so the second import also
        // replaces an output that already exists.
        ASSERT_TRUE(write_file(csv.path(), r.csv));
        std::ostringstream out, err;
        EXPECT_EQ(import_csv_to_file(csv.path(), setup.path(), output.path(), out, err), r.status);
        EXPECT_EQ(out.str(), r.out);
        // Skipped rows are part of the normal report, so the error stream stays empty even with
        // status 1.
        EXPECT_EQ(err.str(), "");
        std::vector<xmllint_element> elements = xmllint_elements(output.path());
        bool updated = false;
        // One match is enough, because an added station may bring an interval element of its own
        // with another value.
        for (const xmllint_element& element : elements)
            if (element.path == "SETUP/STATIONS/STATION/CONFIGURATION/GSM_INTERVAL")
                updated = updated || element.attributes ==
                                         std::vector<std::pair<std::string, std::string>>{{"value", "43200"}};
        EXPECT_TRUE(updated);
    }
}

// In each row one argument is unusable and the others are good, so the start of the message shows
// which file was blamed.
TEST(FleetModes, ImportFailsWithTheReasonWhenAFileCannotBeUsed) {
    temp_file setup("import-setup.xml"), csv("import.csv"), output("import-out.xml");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    ASSERT_TRUE(write_file(csv.path(), "ID\n31\n"));
    temp_file no_id("import-no-id.csv"), broken("import-broken.xml");
    ASSERT_TRUE(write_file(no_id.path(), "PIN\n1\n"));
    ASSERT_TRUE(write_file(broken.path(), "<SETUP"));
    struct row {
        const char* label;
        std::string csv, setup, output, err_start;
    };
    // The cases follow the path of an import: reading the list, finding its ID column, parsing the
    // setup and writing the output. The last one names a folder that does not exist, which shows
    // only when the output is to be written.
    const row rows[] = {
        {"no CSV file", csv.path() + ".none", setup.path(), output.path(), csv.path() + ".none: error: "},
        {"no ID column", no_id.path(), setup.path(), output.path(),
         no_id.path() + ": error: the header row has no \"ID\" column"},
        {"setup not XML", csv.path(), broken.path(), output.path(), broken.path() + ": error: "},
        {"output folder missing", csv.path(), setup.path(), output.path() + ".d/out.xml",
         output.path() + ".d/out.xml: error: "},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        std::ostringstream out, err;
        EXPECT_EQ(import_csv_to_file(r.csv, r.setup, r.output, out, err), 2);
        EXPECT_EQ(err.str().rfind(r.err_start, 0), 0u) << err.str();
    }
}

// The exported columns must be read back to the same values, rounding included; a unit or a
// heading that differs between export and import would turn up here as updates or skipped rows.
TEST(FleetModes, AnExportedStationListImportsBackAsUpToDate) {
    std::string text = fleet_text(30);
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load_text(text.data(), text.size(), "fleet.xml"), nullptr);
    // The plan is only worked out here, not applied. It gets the document's encoding because the
    // list's texts are compared with values stored in that encoding.
    station_import_plan plan =
        plan_station_import(station_csv_text(document), document.find("/STATIONS"), document.encoding());
    EXPECT_EQ(plan.error, "");
    EXPECT_EQ(plan.summary(), "0 stations to add, 0 to update, 30 already up to date, 0 rows skipped");
    // The argument is the arrow put between old and new values. With nothing to add, update or
    // skip, no line is left.
    EXPECT_EQ(plan.lines("->"), std::vector<std::string>());
}

TEST(FleetModes, AnOutputThatIsAnInputIsRefusedAndNothingWritten) {
    temp_file setup("same-setup.xml"), csv("same.csv"), link("same-link.xml");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    ASSERT_TRUE(write_file(csv.path(), "ID\n31\n"));
    // The link has another path but leads to the same file, so comparing the paths as texts would
    // not be enough to notice it.
    ASSERT_EQ(::symlink(setup.path().c_str(), link.c_str()), 0);
    struct row {
        const char* label;
        // The three modes take different arguments; wrapping each in a function of the error
        // stream alone lets one loop check them all.
        std::function<int(std::ostream&)> run;
        std::string output;
    };
    // Takes the import's normal output, which this test does not look at. The lambda holds a
    // reference to it, so it must outlive the table.
    std::ostringstream ignored;
    const row rows[] = {
        {"report over its setup",
         [&](std::ostream& err) { return write_report_file(setup.path(), setup.path(), err); }, setup.path()},
        {"station list over a link to its setup",
         [&](std::ostream& err) { return write_station_csv_file(setup.path(), link.path(), err); },
         link.path()},
        {"import over its list",
         [&](std::ostream& err) {
             return import_csv_to_file(csv.path(), setup.path(), csv.path(), ignored, err);
         },
         csv.path()},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        std::ostringstream err;
        EXPECT_EQ(r.run(err), 2);
        EXPECT_NE(err.str().find(r.output + ": error: the same file as "), std::string::npos) << err.str();
        // Both inputs are read again after each run: opening an output for writing too early would
        // already have emptied one of them, even if the status were right.
        EXPECT_EQ(read_file(setup.path()), setup_a);
        EXPECT_EQ(read_file(csv.path()), "ID\n31\n");
    }
    // the import may write back into the setup it reads
    std::ostringstream out, err;
    // The output is given through the link and read back through the setup's own path. The new
    // station is found there only if the write followed the link instead of putting a new file in
    // its place.
    EXPECT_EQ(import_csv_to_file(csv.path(), setup.path(), link.path(), out, err), 0) << err.str();
    EXPECT_NE(read_file(setup.path()).find("id=\"31\""), std::string::npos);
}

// The kind of file has to be found out before reading. No one writes to the pipe, so a plain open
// for reading would wait forever, and /dev/zero never comes to an end; a mistake here shows as a
// test that hangs.
TEST(FleetModes, PipesDevicesAndFoldersAreRefusedAsTheListAtOnce) {
    temp_file setup("pipe-setup.xml"), fifo("pipe.csv"), output("pipe-out.xml"), folder("folder.csv");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::pair<std::string, std::string> rows[] = {
        {fifo.path(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder.path(), "a folder, not a file"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.first);
        std::ostringstream out, err;
        EXPECT_EQ(import_csv_to_file(r.first, setup.path(), output.path(), out, err), 2);
        // The whole message is compared, so nothing else may be printed before or after the
        // reason.
        EXPECT_EQ(err.str(), r.first + ": error: " + r.second + "\n");
    }
    ::rmdir(folder.c_str());
    // All three runs were given this output, and none may have put text into it.
    EXPECT_EQ(read_file(output.path()), "");
}

// A setup holds PINs and phone numbers, so a file made from it must not be readable by more users
// than the setup is. The test goes through two umasks, three setup modes and three ways to make a
// file, each with a new output and with an existing one.
TEST(FleetModes, EveryFileMadeFromASetupIsNoMoreOpenThanIt) {
    temp_file setup("private-setup.xml"), csv("private.csv"), fresh("private-new"), open("private-open");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    ASSERT_TRUE(write_file(csv.path(), "ID;PIN\n31;9876\n"));
    using mode_run = std::function<int(const std::string& output, std::ostream& out, std::ostream& err)>;
    // The report and the list print nothing to the normal stream, so their lambdas leave that
    // parameter unnamed to fit the common signature.
    const std::vector<std::pair<const char*, mode_run>> modes = {
        {"import",
         [&](const std::string& output, std::ostream& out, std::ostream& err) {
             return import_csv_to_file(csv.path(), setup.path(), output, out, err);
         }},
        {"report", [&](const std::string& output, std::ostream&,
                       std::ostream& err) { return write_report_file(setup.path(), output, err); }},
        {"csv", [&](const std::string& output, std::ostream&,
                    std::ostream& err) { return write_station_csv_file(setup.path(), output, err); }},
    };
    // umask can only be read by setting it, and it belongs to the whole process, so the old value
    // is kept to be put back after the loops.
    const mode_t old_mask = ::umask(022);
    for (mode_t mask : {mode_t(022), mode_t(0)})
        for (mode_t setup_mode : {mode_t(0600), mode_t(0640), mode_t(0666)})
            for (const auto& mode : modes) {
                // to_string prints the modes in decimal: umask 022 appears as 18, and setup modes
                // 0600, 0640 and 0666 as 384, 416 and 438.
                SCOPED_TRACE(std::string(mode.first) + " umask " + std::to_string(mask) + " setup " +
                             std::to_string(setup_mode));
                ASSERT_EQ(::chmod(setup.c_str(), setup_mode), 0);
                ::unlink(fresh.c_str());
                // Made while the umask is 022, so the file has to be opened up to 0666 by chmod,
                // which the umask does not affect.
                ASSERT_TRUE(write_file(open.path(), "old"));
                ASSERT_EQ(::chmod(open.c_str(), 0666), 0);
                ::umask(mask);
                std::ostringstream out, err;
                // a new file: what the umask leaves, at most the setup's; an open one it replaces
                // is made as private as the setup
                EXPECT_EQ(mode.second(fresh.path(), out, err), 0) << err.str();
                // With umask 022 a new file could have 0644 at most: a 0600 setup gives 0600, a
                // 0640 setup 0640 and a 0666 setup 0644. With umask 0 the result is the setup's
                // own mode.
                EXPECT_EQ(file_permissions(fresh.path()), (0666 & ~mask) & setup_mode);
                EXPECT_EQ(mode.second(open.path(), out, err), 0) << err.str();
                // The umask has no part in this case: for a 0666 setup under umask 022 the
                // replaced file has 0666, where the new one has 0644.
                EXPECT_EQ(file_permissions(open.path()), setup_mode);
                ::umask(022);
                // The list gives station 31 the PIN 9876, and the import's report of that station
                // must not show it.
                EXPECT_EQ(out.str().find("9876"), std::string::npos);
            }
    ::umask(old_mask);
}

TEST(FleetModes, TheImportNeverWritesASetupTheEditorRefusesToOpen) {
    temp_file setup("limit-setup.xml"), csv("limit.csv"), output("limit-out.xml");
    ASSERT_TRUE(write_file(setup.path(), setup_a));
    ASSERT_TRUE(write_file(csv.path(), "ID\n31\n32\n33\n34\n"));
    const size_t limit = xml_file_size_limit();
    // The function returns a reference to a value shared by the whole process. The input fits
    // under the lowered limit, but four more stations need more than 100 bytes, so only the result
    // is too large.
    xml_file_size_limit() = setup_a.size() + 100;
    std::ostringstream out, err;
    int status = import_csv_to_file(csv.path(), setup.path(), output.path(), out, err);
    // Put back before the first check, so that a failing check cannot leave the low limit to the
    // tests that follow.
    xml_file_size_limit() = limit;
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.str().find("more than the editor opens; nothing was written"), std::string::npos)
        << err.str();
    EXPECT_EQ(read_file(output.path()), "");
}

#ifdef OSTREL_WITH_EDITOR
// runs the editor with the arguments, its display taken away, and waits for it
// (a first word "/usr/bin/prlimit" with its limit runs the editor under that limit)
run_result run_editor(const std::vector<std::string>& arguments) {
    // Removed from this process's own environment, which a started program inherits by default.
    // They are not set again, so later tests run without them too.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    std::vector<std::string> words;
    size_t first = 0;
    // prlimit takes its limit first and then the command to run, so the editor's path has to go
    // between them: prlimit, --as=94371840, the editor, --check, the file.
    if (!arguments.empty() && arguments[0] == "/usr/bin/prlimit") {
        words = {arguments[0], arguments[1]};
        first = 2;
    }
    words.push_back(editor_path());
    words.insert(words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(first), arguments.end());
    run_result result;
    result.status = run_program(words, &result.out, &result.err);
    return result;
}

TEST(FleetModes, RunAsAUserRunsThemWithoutADisplay) {
    temp_file a("run-a.xml"), b("run-b.xml"), csv("run.csv"), output("run-out.xml");
    ASSERT_TRUE(write_file(a.path(), setup_a));
    std::string other = setup_a;
    other.replace(other.find("86400"), 5, "43200");
    ASSERT_TRUE(write_file(b.path(), other));
    ASSERT_TRUE(write_file(csv.path(), "ID;GSM interval (h)\n12;12\n;5\n"));

    run_result help = run_editor({"--help"});
    EXPECT_NE(help.out.find("--import-csv"), std::string::npos);
    EXPECT_NE(help.out.find("--diff"), std::string::npos);

    run_result differs = run_editor({"--diff", a.path(), b.path()});
    EXPECT_EQ(differs.status, 1);
    EXPECT_EQ(differs.out, "station 12: Interval between two GSM switch on: 24 h -> 12 h\n");
    EXPECT_EQ(run_editor({"--diff", a.path(), a.path()}).status, 0);
    run_result missing = run_editor({"--diff", a.path(), a.path() + ".none"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err.rfind(a.path() + ".none: error: ", 0), 0u) << missing.err;
    // One file is not enough to compare, and a wrong command line gives the same status as a file
    // that cannot be read.
    EXPECT_EQ(run_editor({"--diff", a.path()}).status, 2);

    run_result imported = run_editor({"--import-csv", csv.path(), a.path(), "-o", output.path()});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, "update ID 12: Interval between two GSM switch on: 24 h -> 12 h\n"
                            "line 3 skipped: no ID\n"
                            "0 stations to add, 1 to update, 0 already up to date, 1 row skipped\n");
    // Compares the import's result with a setup edited by hand to 43200, so the whole output is
    // checked and not just the interval.
    EXPECT_EQ(run_editor({"--diff", output.path(), b.path()}).status, 0);
    run_result no_output = run_editor({"--import-csv", csv.path(), a.path()});
    EXPECT_EQ(no_output.status, 2);
    EXPECT_NE(no_output.err.find("--import-csv takes FILE.csv SETUP.xml and -o OUT.xml"), std::string::npos);
}

TEST(FleetModes, DefaultsDiffAsAUserRunsIt) {
    temp_file file("defaults.xml");
    // Station 7 has nothing but its ID. Station 12 has a PIN, a longer GSM duration and a slow
    // sequence with one entry but no battery entry, and each of these departs from a new station.
    ASSERT_TRUE(write_file(file.path(),
                           "<SETUP><STATIONS><STATION id=\"7\"/>"
                           "<STATION id=\"12\" pin=\"1111\"><CONFIGURATION><GSM_DURATION value=\"1800\"/>"
                           "<ACQUISITION_SEQUENCE value=\"0\"><ACQ header=\"168\" channel=\"9\" port=\"0\" "
                           "timeout=\"10\" compare=\"ge\" threshold=\"12.5\"/></ACQUISITION_SEQUENCE>"
                           "</CONFIGURATION></STATION></STATIONS></SETUP>"));
    const std::string row = "station 12: Slow sequence, [168] Channel 9 : Relative pulse counter #0";
    // 1800 seconds is 30 min. The battery line comes from an entry that is absent, since a new
    // station measures it. One added pulse entry gives three lines: that it is measured, its test
    // and its threshold.
    const std::string expected =
        "station 12: PIN code: not the default PIN\n"
        "station 12: GSM power On duration: 30 min (new station: 20 min)\n"
        "station 12: Slow sequence, Measure VBat: not measured (new station: measured)\n" +
        row + ": measured (new station: not measured)\n" + row +
        ": threshold test: >= Greater Or Equal (new station: No threshold)\n" + row +
        ": threshold: 12.5 pulse (new station: 5.0 pulse)\n";

    run_result one = run_editor({"--defaults-diff", file.path(), "--station", "12"});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, expected);
    // The PIN line says only that it differs; the digits themselves must not appear.
    EXPECT_EQ(one.out.find("1111"), std::string::npos);
    run_result all = run_editor({"--defaults-diff", file.path()});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(all.out, expected); // station 7 has a new station's values
    run_result none = run_editor({"--defaults-diff", file.path(), "--station", "7"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    run_result unknown = run_editor({"--defaults-diff", file.path(), "--station", "99"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no station with ID 99"), std::string::npos);
    EXPECT_EQ(run_editor({"--defaults-diff", file.path() + ".none"}).status, 2);
    // The two files are the same, so without --station this would give 0; the 2 shows that --diff
    // does not accept that option.
    EXPECT_EQ(run_editor({"--diff", file.path(), file.path(), "--station", "7"}).status, 2);

    // values are compared as values: a value equal to the default (11.90 V and 11.9 V, a
    // threshold of 5 where a new station has none but would show 5.0) is no difference; the
    // tests that were switched on are
    temp_file same("same.xml");
    ASSERT_TRUE(
        write_file(same.path(),
                   "<SETUP><STATIONS><STATION id=\"13\"><CONFIGURATION><GSM_DURATION value=\"1200\"/>"
                   "<ACQUISITION_SEQUENCE value=\"0\"><ACQ_VBAT channel=\"0\" threshold=\"11.90\"/>"
                   "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" "
                   "threshold=\"05\"/></ACQUISITION_SEQUENCE></CONFIGURATION></STATION></STATIONS></SETUP>"));
    run_result equal = run_editor({"--defaults-diff", same.path()});
    EXPECT_EQ(equal.status, 1);
    const std::string row13 = "station 13: Slow sequence, [168] Channel 9 : Relative pulse counter #0";
    // 1200 seconds is the default 20 min, "11.90" equals 11.9 and "05" equals 5, so none of these
    // gives a line. What remains is that the battery threshold and the pulse entry are switched on
    // at all.
    EXPECT_EQ(equal.out, "station 13: Slow sequence, End-Of-Life Threshold: on (new station: off)\n" + row13 +
                             ": measured (new station: not measured)\n" + row13 +
                             ": threshold test: >= Greater Or Equal (new station: No threshold)\n");

    run_result help = run_editor({"--help"});
    EXPECT_NE(help.out.find("--defaults-diff"), std::string::npos);
    EXPECT_NE(help.out.find("share/doc/ostrel-editor/guide.html"), std::string::npos);
}

TEST(FleetModes, EveryModeSaysWhenMemoryRunsOutInsteadOfAborting) {
    // the address sanitizer's allocator ends the process when memory runs out
    if (under_address_sanitizer())
        GTEST_SKIP() << "an address-space limit cannot be tested under the address sanitizer";
    temp_file big("memory-big.xml"), csv("memory.csv"), output("memory-out");
    // 400000 stations of about 64 bytes make some 25 MB of text, which takes far more memory once
    // it is parsed.
    std::string stations = "<SETUP><STATIONS>\n";
    for (int i = 0; i < 400000; ++i)
        stations +=
            "<STATION id=\"" + std::to_string(i) + "\" description=\"d\"><CONFIGURATION/></STATION>\n";
    ASSERT_TRUE(write_file(big.path(), stations + "</STATIONS></SETUP>\n"));
    ASSERT_TRUE(write_file(csv.path(), "ID\n1\n"));
    const std::vector<std::vector<std::string>> modes = {
        {"--check", big.path()},
        {"--report", big.path(), "-o", output.path()},
        {"--export-csv", big.path(), "-o", output.path()},
        {"--diff", big.path(), big.path()},
        {"--import-csv", csv.path(), big.path(), "-o", output.path()},
        {"--defaults-diff", big.path()},
    };
    // the program itself needs about 200 MB of address space, the file twice that; at 90 MB
    // its libraries cannot even start, and no library's message or status comes first
    for (unsigned megabytes : {90u, 320u})
        for (const std::vector<std::string>& mode : modes) {
            SCOPED_TRACE(mode[0] + " " + std::to_string(megabytes) + " MB");
            // prlimit counts --as in bytes, and the shift by 20 turns megabytes into them: 320
            // becomes 335544320. The limit applies to the started program and not to this test.
            std::vector<std::string> limited{"/usr/bin/prlimit", "--as=" + std::to_string(megabytes << 20)};
            limited.insert(limited.end(), mode.begin(), mode.end());
            run_result result = run_editor(limited);
            EXPECT_EQ(result.status, 2);
            EXPECT_NE(result.err.find(": error: not enough memory"), std::string::npos) << result.err;
            EXPECT_EQ(result.err.find("libgomp"), std::string::npos);
            // The modes that write share this path, so a partly written file would be noticed
            // right after the run that left it.
            EXPECT_EQ(read_file(output.path()), "");
        }
}
#endif

} // namespace

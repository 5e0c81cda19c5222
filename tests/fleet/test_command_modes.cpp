// The command-line modes, called through their stream API and run as a user runs them:
// the real executable with arguments, without a display, its exit status and output.

#include "fleet/command_modes.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What --check prints for the fixture check_lines.xml, in the order of the file's lines; with_file
// puts the real path in place of FILE. A shared ID is told at both stations, each naming the
// other's row. The duration of 1500 min is 25 h, longer than the 24 h interval. The last line
// counts the five errors and one warning above it.
const char check_lines_expected[] =
    "FILE:4: warning: COM port for direct (cable) connection is empty; expected a name such as COM1\n"
    "FILE:8: error: station 12 (row 1): Station ID \"12\" is also the ID of row 3\n"
    "FILE:11: error: station 12 (row 1): GSM power On duration 1500 min is not shorter than the Interval "
    "between two GSM switch on (24 h): the GSM would never switch off\n"
    "FILE:14: error: station A12 (row 2): Station ID \"A12\" is not a whole number from 1 to 2147483647\n"
    "FILE:14: error: station A12 (row 2): PIN code has 3 characters; expected empty or 4 to 8 digits\n"
    "FILE:15: error: station 12 (row 3): Station ID \"12\" is also the ID of row 1\n"
    "FILE: 5 errors, 1 warning\n";

std::string with_file(std::string text, const std::string& file) {
    // The search goes on behind the inserted path. Starting again at the same place would find
    // FILE inside a path that holds that word, and never end.
    for (size_t at = text.find("FILE"); at != std::string::npos; at = text.find("FILE", at + file.size()))
        text.replace(at, 4, file);
    return text;
}

// One station that gives neither error nor warning: its summary is "0 errors, 0 warnings" and its
// exit status 0. The tests also use it as the plain input of the report, the list, the comparison
// and the import.
const char sound_setup[] =
    "<SETUP><STATIONS><STATION id=\"5\" phone_nbr=\"+41790000005\" pin=\"1234\" /></STATIONS>"
    "</SETUP>";

struct run_result {
    // The status stays -1 until the program has run, a value none of the tests expects.
    int status = -1;
    std::string out, err;
};

// runs the editor with the arguments, its display taken away, and waits for it; it speaks
// language ("en" unless a test asks for another), whatever the language of the test's run
run_result run_editor(const std::vector<std::string>& arguments, const char* language = "en") {
    // The variables are changed in the test's own process, since the program started from it
    // inherits them, and they stay changed for later runs. QT_QPA_PLATFORM goes too, so that no Qt
    // platform chosen outside hides a need for a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    ::setenv("LANGUAGE", language, 1);
    // The path of the executable is the first word, as in an argument vector; the arguments follow
    // without a shell, so spaces or special characters in paths need no quoting.
    std::vector<std::string> words{editor_path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run_result result;
    result.status = run_program(words, &result.out, &result.err);
    return result;
}

} // namespace

TEST(CommandModes, CheckPrintsFindingsByLineAndASummaryPerFile) {
    const std::string fixture = data_path("check_lines.xml");
    temp_file sound("sound.xml");
    ASSERT_TRUE(write_file(sound.path(), sound_setup));
    std::ostringstream out, err;
    // The status is 1 for the errors of the fixture although the second file has none: one status
    // stands for all the files.
    EXPECT_EQ(check_files({fixture, sound.path()}, out, err), 1);
    // The whole output is compared, so order counts too: the findings of the first file, its
    // summary, then the summary of the second, which has no finding lines.
    EXPECT_EQ(out.str(),
              with_file(check_lines_expected, fixture) + sound.path() + ": 0 errors, 0 warnings\n");
    EXPECT_EQ(err.str(), "");
}

TEST(CommandModes, AFileNameCannotForgeALine) {
    // a name holding a line end and a line of its own form, and a tab
    temp_file forged("forged\nx.xml:1: error: fake\t.xml"), output("forged-out.csv");
    ASSERT_TRUE(write_file(forged.path(), sound_setup));
    const std::string shown = shown_file(forged.path());
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    EXPECT_NE(shown.find("forged\\nx.xml:1: error: fake\\t.xml"), std::string::npos) << shown;
    std::ostringstream out, err;
    // The second name adds ".missing" and a carriage return to the first; no such file exists,
    // hence status 2. It lets the error stream be tested with a control character as well.
    EXPECT_EQ(check_files({forged.path(), forged.path() + ".missing\r"}, out, err), 2);
    EXPECT_EQ(out.str(), shown + ": 0 errors, 0 warnings\n");
    EXPECT_EQ(err.str(), shown + ".missing\\r: error: cannot read the file: No such file or directory\n");
}

TEST(CommandModes, CheckExitStatus) {
    temp_file sound("sound.xml"), warned("warned.xml"), broken("broken.xml");
    ASSERT_TRUE(write_file(sound.path(), sound_setup));
    ASSERT_TRUE(write_file(warned.path(),
                           "<SETUP><STATIONS><STATION id=\"5\" phone_nbr=\"12\" /></STATIONS></SETUP>"));
    ASSERT_TRUE(write_file(broken.path(), "<SETUP><STATIONS>"));
    // A name made from a temporary file's path, in a folder that exists, so that the reason is the
    // missing file and not a missing folder.
    const std::string missing = sound.path() + ".missing";
    const std::string fixture = data_path("check_lines.xml");
    // 0 means no errors, 1 means errors found, 2 means a file could not be read. The highest of
    // these wins whatever the order of the files: the missing one comes first in its case, the
    // broken one last in its own.
    struct {
        std::vector<std::string> files;
        int status;
    } cases[] = {
        {{sound.path()}, 0},           {{warned.path()}, 0}, // warnings alone pass
        {{sound.path(), fixture}, 1},  {{missing, sound.path()}, 2},
        {{fixture, broken.path()}, 2}, // a file that cannot be read outweighs errors
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(check_files(c.files, out, err), c.status) << c.files.front();
    }
    // the file that cannot be read says why, and the others are still checked
    std::ostringstream out, err;
    // The missing file comes first here, so the summary of the sound one on the other stream
    // proves that the check went on after the failure.
    check_files({missing, sound.path()}, out, err);
    EXPECT_EQ(err.str(), missing + ": error: cannot read the file: No such file or directory\n");
    EXPECT_EQ(out.str(), sound.path() + ": 0 errors, 0 warnings\n");
    std::ostringstream out2, err2;
    check_files({broken.path()}, out2, err2);
    // the reason with its place, the file named once
    EXPECT_EQ(err2.str().rfind(broken.path() + ": error: line 1, column ", 0), 0u) << err2.str();
}

TEST(CommandModes, CheckPrintsTheDocumentsTextsInUtf8OnOneLine) {
    temp_file latin1("latin1.xml"), undeclared("undeclared.xml");
    // a Latin-1 document (no declaration): "Genève", a Windows dash (0x96), an escape and a
    // line feed, each shown so that a UTF-8 terminal reads one line of characters
    ASSERT_TRUE(write_file(latin1.path(), "<SETUP><STATIONS><STATION id=\"Gen&#xE8;ve&#x96;&#x1B;&#x0A;x\" "
                                          "phone_nbr=\"+41790000005\" /></STATIONS></SETUP>"));
    std::ostringstream out, err;
    // The status is 1 because the ID is text and not a whole number, which also gives an error
    // line showing the converted ID.
    EXPECT_EQ(check_files({latin1.path()}, out, err), 1);
    // In UTF-8, 0xE8 becomes C3 A8 and the Windows dash 0x96 becomes E2 80 93. The escape and the
    // line feed each become EF BF BD, the replacement character, so the ID cannot break the line
    // or steer a terminal.
    EXPECT_NE(out.str().find("error: station Gen\xC3\xA8ve\xE2\x80\x93\xEF\xBF\xBD\xEF\xBF\xBDx (row 1): "),
              std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find('\x1B'), std::string::npos);
    // the control character is kept, and named as what other XML readers refuse
    EXPECT_NE(
        out.str().find("warning: station Gen\xC3\xA8ve\xE2\x80\x93\xEF\xBF\xBD\xEF\xBF\xBDx (row 1): id of "
                       "STATION: holds a control character, written &#x1B;, which other XML readers refuse"),
        std::string::npos)
        << out.str();

    // a file without declaration whose bytes read as UTF-8 is read as UTF-8, as Open reads it
    // first, with a word; the same bytes that are no well-formed UTF-8 document are refused
    ASSERT_TRUE(write_file(undeclared.path(), "<SETUP description=\"caf\xC3\xA9\"/>"));
    std::ostringstream out2, err2;
    // The word about the encoding goes to the error stream as a warning and leaves the exit status
    // at 0.
    EXPECT_EQ(check_files({undeclared.path()}, out2, err2), 0);
    EXPECT_EQ(err2.str(),
              undeclared.path() +
                  ": warning: the file has no XML declaration and its text reads as UTF-8; it is read as "
                  "UTF-8, as Open reads it first\n");
    // U+00B7 may follow a name's first letter but not begin it: refused as UTF-8, as Open does
    ASSERT_TRUE(write_file(undeclared.path(), "<SETUP \xC2\xB7"
                                              "a=\"1\"/>"));
    // Taken as Latin-1, the two bytes would be a capital A with circumflex and a middle dot, which
    // XML allows at the start of a name. Status 2 therefore shows that the check does not fall
    // back to that reading.
    std::ostringstream out3, err3;
    EXPECT_EQ(check_files({undeclared.path()}, out3, err3), 2);
    EXPECT_NE(err3.str().find(": error: "), std::string::npos) << err3.str();
}

TEST(CommandModes, ModesRefuseWrongArguments) {
    // The modes share one signature, so a single loop can call them. Each row gives the mode's
    // word, its files, the output path and whether an output was given. The refused cases are no
    // file for the check, no output for the report, two files for the report and no file for the
    // export.
    struct {
        int (*run)(const mode_arguments&, std::ostream&, std::ostream&);
        mode_arguments arguments;
        const char* says;
    } cases[] = {
        {run_check_mode, {"check", {}, "", false}, "--check takes one FILE or more"},
        {run_report_mode, {"report", {"a.xml"}, "", false}, "--report takes one FILE and -o OUT.html"},
        {run_report_mode, {"report", {"a.xml", "b.xml"}, "r.html", true}, "--report takes one FILE"},
        {run_export_csv_mode,
         {"export-csv", {}, "o.csv", true},
         "--export-csv takes one FILE and -o OUT.csv"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(c.run(c.arguments, out, err), 2);
        // The text is searched for anywhere in the error output, so the rows can hold just the
        // part of the message that matters.
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST(CommandModes, ReportAndCsvWriteTheirFileOrSayWhy) {
    temp_file sound("sound.xml"), report("report.html"), csv("list.csv");
    ASSERT_TRUE(write_file(sound.path(), sound_setup));
    std::ostringstream err;
    EXPECT_EQ(write_report_file(sound.path(), report.path(), err), 0);
    EXPECT_EQ(write_station_csv_file(sound.path(), csv.path(), err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(read_file(report.path()).find("<td class=\"phone\">+41790000005</td>"), std::string::npos);
    // The first CRLF ends the header, and + 2 steps over it to the first station. The 17
    // characters are the ID with its comma (2), the phone number (12) and three commas (3): two
    // empty fields follow the number.
    EXPECT_EQ(read_file(csv.path()).substr(read_file(csv.path()).find("\r\n") + 2, 17), "5,+41790000005,,,");

    std::ostringstream err2;
    // One call fails on its input, the next on its output folder. Both give status 2 and write to
    // the same stream, so the text compared below holds the two messages in the order of the
    // calls.
    EXPECT_EQ(write_report_file(sound.path() + ".missing", report.path(), err2), 2);
    EXPECT_EQ(write_station_csv_file(sound.path(), "/nonexistent-folder/list.csv", err2), 2);
    EXPECT_EQ(err2.str(), sound.path() +
                              ".missing: error: cannot read the file: No such file or directory\n"
                              "/nonexistent-folder/list.csv: error: cannot create a file in its folder: "
                              "No such file or directory\n");
}

TEST(CommandLine, SpeaksTheUsersLanguage) {
    // A list such as "es:de:fr" is tried from the left, so German is taken when Spanish is not
    // there; "es" alone ends in English. The full stop at the end of each guide name is part of
    // the text searched for.
    struct {
        const char* language;
        const char* help_line;
        const char* usage;
        const char* guide; // the installed guide in that language
    } cases[] = {
        {"en", "Show this help.", "Usage: ", "/guide.html."},
        {"fr", "Affiche cette aide.", "Utilisation : ", "/guide.fr.html."},
        {"de", "Zeigt diese Hilfe an.", "Aufruf: ", "/guide.de.html."},
        {"es:de:fr", "Zeigt diese Hilfe an.", "Aufruf: ", "/guide.de.html."}, // the first language it speaks
        {"es", "Show this help.", "Usage: ", "/guide.html."},
    };
    for (const auto& c : cases) {
        run_result help = run_editor({"--help"}, c.language);
        EXPECT_EQ(help.status, 0) << c.language;
        EXPECT_NE(help.out.find(c.help_line), std::string::npos) << c.language << ":\n" << help.out;
        // Position 0 is required: the usage line must open the output with nothing before it.
        EXPECT_EQ(help.out.find(c.usage), 0u) << c.language << ":\n" << help.out;
        EXPECT_NE(help.out.find(c.guide), std::string::npos) << c.language << ":\n" << help.out;
    }
    // without LANGUAGE the locale's language decides
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LANGUAGE is passed empty so that it names no language. LC_ALL and LC_MESSAGES were removed
    // above because both rank before LANG and would hide the German locale. LANG is taken away
    // right after the run, so later runs do not inherit it.
    run_result german = run_editor({"--help"}, "");
    ::unsetenv("LANG");
    EXPECT_NE(german.out.find("Zeigt diese Hilfe an."), std::string::npos) << german.out;
}

TEST(CommandLine, CheckLinesKeepTheirFormatAndWordsInEveryLanguage) {
    const std::string fixture = data_path("check_lines.xml");
    run_result english = run_editor({"--check", fixture});
    for (const char* language : {"fr", "de"}) {
        // The language must not change the status either: scripts may rely on it as they do on the
        // line format.
        run_result other = run_editor({"--check", fixture}, language);
        EXPECT_EQ(other.status, english.status) << language;
        // the same lines, each "FILE:LINE: error: " or "FILE:LINE: warning: " as in English
        std::istringstream a(english.out), b(other.out);
        std::string line_a, line_b;
        while (std::getline(a, line_a)) {
            ASSERT_TRUE(std::getline(b, line_b)) << language;
            // The part that must agree ends just behind the severity word: 9 is the length of ":
            // error: " and 11 that of ": warning: ". A line with neither, such as the summary,
            // must agree over its full length, so it stays English.
            size_t mark = line_a.find(": error: ") != std::string::npos     ? line_a.find(": error: ") + 9
                          : line_a.find(": warning: ") != std::string::npos ? line_a.find(": warning: ") + 11
                                                                            : line_a.size();
            EXPECT_EQ(line_b.substr(0, mark), line_a.substr(0, mark)) << language;
        }
        // After the last English line the other output must be at its end too; otherwise extra
        // lines would go unseen.
        EXPECT_FALSE(std::getline(b, line_b)) << language;
    }
}

TEST(CommandLine, TheReportSpeaksTheUsersLanguageAndTheExportStaysEnglish) {
    temp_file warned("warned.xml"), report("report.html"), csv("list.csv");
    ASSERT_TRUE(write_file(warned.path(),
                           "<SETUP><STATIONS><STATION id=\"5\" phone_nbr=\"12\" /></STATIONS></SETUP>"));
    // The language shows in four places of the page: the lang attribute, the heading, the counts
    // with their singular and plural, and the label of a warning. The class name "warning" stays
    // the same, as it is markup and not text.
    struct {
        const char* language;
        const char* html_lang;
        const char* heading;
        const char* counts;
        const char* warning;
    } cases[] = {
        {"en", "<html lang=\"en\">", "<h1>Setup report</h1>", "1 station &#8212; 0 errors, 1 warning",
         "<li class=\"warning\">Warning: "},
        {"fr", "<html lang=\"fr\">", "<h1>Rapport de configuration</h1>",
         "1 station &#8212; 0 erreurs, 1 avertissement", "<li class=\"warning\">Avertissement : "},
        {"de", "<html lang=\"de\">", "<h1>Konfigurationsbericht</h1>",
         "1 Station &#8212; 0 Fehler, 1 Warnung", "<li class=\"warning\">Warnung: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The setup's only finding is a warning, and the report's status is 0. Each language
        // writes to the same path again, so the page must be read before the next round.
        EXPECT_EQ(run_editor({"--report", warned.path(), "-o", report.path()}, c.language).status, 0);
        const std::string page = read_file(report.path());
        for (const char* expected : {c.html_lang, c.heading, c.counts, c.warning})
            EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
        // what spreadsheets and scripts read keeps its English header
        EXPECT_EQ(run_editor({"--export-csv", warned.path(), "-o", csv.path()}, c.language).status, 0);
        EXPECT_EQ(read_file(csv.path()).rfind("ID,Phone Number,", 0), 0u);
    }
}

TEST(CommandLine, TheReadersRefusalIsInTheUsersLanguageAfterTheEnglishWord) {
    temp_file broken("broken.xml");
    ASSERT_TRUE(write_file(broken.path(), "<SETUP><A></B></SETUP>"));
    // Column 11 is where the end tag begins: <SETUP> fills columns 1 to 7 and <A> columns 8 to 10.
    // The word "error" stays English in each language, while the place and the reason are
    // translated.
    const struct {
        const char* language;
        const char* reason;
    } cases[] = {
        {"en", ": error: line 1, column 11: the end tag </B> does not match <A>.\n"},
        {"fr", ": error: ligne 1, colonne 11 : la balise de fin </B> ne correspond pas \xC3\xA0 <A>.\n"},
        {"de", ": error: Zeile 1, Spalte 11: das End-Tag </B> passt nicht zu <A>.\n"},
    };
    for (const auto& c : cases) {
        run_result refused = run_editor({"--check", broken.path()}, c.language);
        EXPECT_EQ(refused.status, 2) << c.language;
        // Comparing the whole error output also shows that the refusal is one line and names the
        // file once.
        EXPECT_EQ(refused.err, broken.path() + c.reason) << c.language;
    }
}

TEST(CommandLine, RunsWithoutADisplay) {
    const std::string fixture = data_path("check_lines.xml");
    temp_file sound("sound.xml"), report("report.html"), csv("list.csv");
    ASSERT_TRUE(write_file(sound.path(), sound_setup));

    // Help asked for is a result: it goes to standard output with status 0 and leaves the error
    // stream empty. The usage shown after a wrong option goes to the error stream with status 2.
    run_result help = run_editor({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: "), std::string::npos);
    EXPECT_NE(help.out.find("--check"), std::string::npos);
    EXPECT_EQ(help.err, "");

    run_result version = run_editor({"--version"});
    EXPECT_EQ(version.status, 0);
    // OSTREL_VERSION must be a string literal, as the compiler joins it with the texts beside it.
    EXPECT_EQ(version.out, "ostrel-editor " OSTREL_VERSION "\n");

    run_result unknown = run_editor({"--frobnicate", sound.path()});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("Unknown option 'frobnicate'"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("Usage: "), std::string::npos);

    // Only one mode can be chosen in a run; two together count as wrong usage, like an unknown
    // option.
    run_result two_modes = run_editor({"--check", "--export-csv", sound.path()});
    EXPECT_EQ(two_modes.status, 2);

    // The same files as in the stream test above, now through the real executable: status and
    // output must come out the same.
    run_result check = run_editor({"--check", fixture, sound.path()});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out,
              with_file(check_lines_expected, fixture) + sound.path() + ": 0 errors, 0 warnings\n");

    run_result clean = run_editor({"--check", sound.path()});
    EXPECT_EQ(clean.status, 0);

    run_result unreadable = run_editor({"--check", sound.path() + ".missing"});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.err,
              sound.path() + ".missing: error: cannot read the file: No such file or directory\n");

    run_result reported = run_editor({"--report", sound.path(), "-o", report.path()});
    EXPECT_EQ(reported.status, 0);
    EXPECT_NE(read_file(report.path()).find("<!DOCTYPE html>"), std::string::npos);

    // The long form --output is used here and -o in the report above, so both spellings are
    // covered.
    run_result listed = run_editor({"--export-csv", sound.path(), "--output", csv.path()});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(read_file(csv.path()).rfind("ID,Phone Number,", 0), 0u);

    // Without an output the report is refused rather than written to standard output, and the
    // message names the missing option.
    run_result no_output = run_editor({"--report", sound.path()});
    EXPECT_EQ(no_output.status, 2);
    EXPECT_NE(no_output.err.find("-o OUT.html"), std::string::npos);
}

TEST(CommandLine, MessagesAndDifferencesSpeakTheUsersLanguage) {
    temp_file first("first.xml"), second("second.xml");
    ASSERT_TRUE(write_file(first.path(), sound_setup));
    ASSERT_TRUE(write_file(second.path(), "<SETUP><STATIONS><STATION id=\"5\" phone_nbr=\"+41790000005\" "
                                          "pin=\"1234\" /><STATION id=\"6\" /></STATIONS></SETUP>"));
    // Station 5 is the same in both files, so the comparison prints just one line, for station 6,
    // which is in the second file alone.
    const struct {
        const char* language;
        const char* usage;
        const char* only_in;
    } cases[] = {
        {"en", "ostrel-editor: --check takes one FILE or more, and no -o\n", "station 6: only in "},
        {"fr", "ostrel-editor: --check prend un ou plusieurs FILE, et pas de -o\n",
         "station 6 : seulement dans "},
        {"de", "ostrel-editor: --check erwartet eine oder mehrere Dateien (FILE) und kein -o\n",
         "Station 6: nur in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        run_result usage = run_editor({"--check"}, c.language);
        EXPECT_EQ(usage.status, 2);
        // The message is compared whole: the program's name in front is the same in each language
        // and the option names are not translated.
        EXPECT_EQ(usage.err, c.usage);
        run_result diff = run_editor({"--diff", first.path(), second.path()}, c.language);
        // Status 1 means that differences were found, as with the diff command; it is no failure.
        EXPECT_EQ(diff.status, 1);
        EXPECT_EQ(diff.out, c.only_in + second.path() + "\n");
    }
}

// the values of --defaults-diff in the user's words: on and off, the dialog's choices, a
// decimal number with the language's separator; the setup's own texts as they stand
TEST(CommandLine, DefaultsDiffValuesSpeakTheUsersLanguage) {
    temp_file file("values.xml");
    ASSERT_TRUE(
        write_file(file.path(),
                   "<SETUP><STATIONS><STATION id=\"12\" description=\"Col\"><CONFIGURATION>"
                   "<ACQUISITION_SEQUENCE value=\"0\"><ACQ_VBAT channel=\"0\" threshold=\"12.5\"/>"
                   "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" "
                   "threshold=\"7\"/></ACQUISITION_SEQUENCE></CONFIGURATION></STATION></STATIONS></SETUP>"));
    // The file's threshold 12.5 is written with a point and shown as "12,5" in French and German.
    // In the description line, "new station" in brackets is the default description itself and so
    // stays English. The value "ge" becomes the dialog's words for greater or equal. The German
    // literal is split after \x9F because the "e" that follows would be read as another
    // hexadecimal digit.
    const struct {
        const char* language;
        std::vector<const char*> lines;
    } cases[] = {
        {"en",
         {"Description: Col (new station: new station)", "Threshold: on (new station: off)",
          "voltage: 12.5 V (new station: 11.9 V)",
          "[168] Channel 9 : Relative pulse counter #0: threshold test: >= Greater Or Equal (new station: No "
          "threshold)"}},
        {"fr",
         {"Description : Col (nouvelle station : new station)",
          "Seuil de fin de vie : activ\xC3\xA9 (nouvelle station : d\xC3\xA9sactiv\xC3\xA9)",
          "tension : 12,5 V (nouvelle station : 11,9 V)",
          // a channel row's field as the sequence dialog names the row
          "[168] Canal 9 : Compteur d'impulsions relatif n\xC2\xB0 0 : test de seuil : >= Sup\xC3\xA9rieur "
          "ou "
          "\xC3\xA9gal (nouvelle station : Pas de seuil)"}},
        {"de",
         {"Beschreibung: Col (neue Station: new station)", "Schwelle Lebensende: ein (neue Station: aus)",
          "Spannung: 12,5 V (neue Station: 11,9 V)",
          "[168] Kanal 9 : Relativer Impulsz\xC3\xA4hler Nr. 0: Schwellentest: >= Gr\xC3\xB6\xC3\x9F"
          "er oder gleich (neue Station: Keine Schwelle)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        run_result diff = run_editor({"--defaults-diff", file.path()}, c.language);
        // The station differs from a new one, hence status 1 as for --diff.
        EXPECT_EQ(diff.status, 1);
        // Each line is searched for by itself, so other differences in the output and their order
        // do not matter here.
        for (const char* line : c.lines)
            EXPECT_NE(diff.out.find(line), std::string::npos) << line << "\n" << diff.out;
    }
}

// a finding holds the setup's own text inside the sentence of the user's language: both read
// right whichever the setup's encoding, in --check's lines and in the report
TEST(CommandLine, FindingsHoldTheSetupsTextInTheUsersLanguage) {
    temp_file latin1("latin1.xml"), utf8("utf8.xml"), report("report.html");
    ASSERT_TRUE(write_file(latin1.path(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SETUP><STATIONS>"
                                          "<STATION id=\"B\xE2le\" phone_nbr=\"+41790000005\" /></STATIONS>"
                                          "</SETUP>"));
    ASSERT_TRUE(write_file(utf8.path(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SETUP><STATIONS>"
                                        "<STATION id=\"B\xC3\xA2le\" phone_nbr=\"+41790000005\" /></STATIONS>"
                                        "</SETUP>"));
    // The expected texts are UTF-8 for both files, although one holds the letter as the single
    // byte E2 and the other as C3 A2. The report writes quotation marks as &quot; and the
    // apostrophe as &#39;, while the French and German quotation marks stay as characters. The
    // German ones end a literal because the "B" after them would count as a hexadecimal digit.
    const struct {
        const char* language;
        const char* line;   // after "FILE:2: "
        const char* listed; // the report's list item
    } cases[] = {
        {"en",
         "error: station B\xC3\xA2le (row 1): Station ID \"B\xC3\xA2le\" is not a whole number from 1 to "
         "2147483647\n",
         "Error: Station ID &quot;B\xC3\xA2le&quot; is not a whole number from 1 to 2147483647</li>"},
        {"fr",
         "error: station B\xC3\xA2le (ligne 1) : ID de la station \xC2\xAB B\xC3\xA2le \xC2\xBB n'est pas un "
         "nombre entier de 1 \xC3\xA0 2147483647\n",
         "Erreur : ID de la station \xC2\xAB B\xC3\xA2le \xC2\xBB n&#39;est pas un nombre entier de 1 "
         "\xC3\xA0 "
         "2147483647</li>"},
        {"de",
         "error: Station B\xC3\xA2le (Zeile 1): Stations-ID \xE2\x80\x9E"
         "B\xC3\xA2le\xE2\x80\x9C ist keine "
         "ganze Zahl von 1 bis 2147483647\n",
         "Fehler: Stations-ID \xE2\x80\x9E"
         "B\xC3\xA2le\xE2\x80\x9C ist keine ganze Zahl von 1 bis 2147483647</li>"},
    };
    for (const auto& c : cases)
        for (const temp_file* setup : {&latin1, &utf8}) {
            SCOPED_TRACE(std::string(c.language) + " " + setup->path());
            run_result checked = run_editor({"--check", setup->path()}, c.language);
            EXPECT_EQ(checked.status, 1);
            EXPECT_EQ(checked.out,
                      setup->path() + ":2: " + c.line + setup->path() + ": 1 error, 0 warnings\n");
            // The report gives status 0 although the setup has an error: its status tells whether
            // the page was written, where --check gives 1 for the same file.
            EXPECT_EQ(run_editor({"--report", setup->path(), "-o", report.path()}, c.language).status, 0);
            const std::string page = read_file(report.path());
            EXPECT_NE(page.find(c.listed), std::string::npos) << page;
        }
}

// the import reads the header the export writes, and the same header in the user's language
TEST(CommandLine, ImportReadsTheEnglishHeaderAndThatOfTheUsersLanguage) {
    temp_file setup("setup.xml"), list("list.csv"), out("out.xml");
    ASSERT_TRUE(write_file(setup.path(), sound_setup));
    // French comes twice, once with the English header and once with its own. Both must give the
    // same first line, so the header's language does not decide that of the output.
    const struct {
        const char* language;
        const char* header;
        const char* first_line;
    } cases[] = {
        {"en", "ID,GSM interval (h),Phone Number",
         "update ID 5: Interval between two GSM switch on: (none) -> 2 h; Phone Number: "},
        {"fr", "ID,GSM interval (h),Phone Number",
         "mettre \xC3\xA0 jour l'ID 5 : Intervalle entre deux mises sous tension du GSM : (aucun) -> 2 h ; "
         "Num\xC3\xA9ro de t\xC3\xA9l\xC3\xA9phone : "},
        {"fr", "ID,Intervalle GSM (h),Num\xC3\xA9ro de t\xC3\xA9l\xC3\xA9phone",
         "mettre \xC3\xA0 jour l'ID 5 : Intervalle entre deux mises sous tension du GSM : (aucun) -> 2 h ; "
         "Num\xC3\xA9ro de t\xC3\xA9l\xC3\xA9phone : "},
        {"de", "ID,GSM-Intervall (h),Telefonnummer",
         "ID 5 aktualisieren: Intervall zwischen zwei GSM-Einschaltungen: (keiner) -> 2 h; Telefonnummer: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.header);
        // The row sets an interval of 2 h and a new phone number for station 5. Each case expects
        // "(none)" as the old interval, so the setup read must stay as it was: the result goes to
        // out.xml.
        ASSERT_TRUE(write_file(list.path(), std::string(c.header) + "\n5,2,+41790000009\n"));
        run_result imported =
            run_editor({"--import-csv", list.path(), setup.path(), "-o", out.path()}, c.language);
        EXPECT_EQ(imported.status, 0) << imported.err;
        // Only the beginning is compared, up to the label of the phone number; the values behind
        // it are left open.
        EXPECT_EQ(imported.out.rfind(c.first_line, 0), 0u) << imported.out;
        // The list gives hours and the setup holds seconds: 2 h are 7200.
        EXPECT_NE(read_file(out.path()).find("<GSM_INTERVAL value=\"7200\""), std::string::npos);
    }
}

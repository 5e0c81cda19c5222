/*
 * Loads two setup texts, compares them with compare_setups and checks the result, mostly as the
 * lines that difference_line makes of it. The second text is usually the first with a small
 * literal edit, so a row shows what one change leads to. Whole lists of lines are compared, which
 * also fixes their order and rules out extra ones. The last tests look at the difference objects,
 * at files in two encodings and at the step callback that can stop a comparison.
 */
#include "fleet/setup_compare.h"

#include "lib/lib_xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// a setup around the given stations, with the ports and folders of a new setup
std::string setup_with(const std::string& stations, const std::string& direct = "COM1") {
    // The modem port is fixed and the cable port can be chosen, so a test can change a port
    // without editing the text. The description "cable connection" is expected again in the row
    // with a second direct port.
    return "<SETUP><PATH_DATA_BIN path=\"c:\\bin\"/><PATH_DATA_XML path=\"c:\\xml\"/><COMPORTS>"
           "<COMPORT port=\"" +
           direct +
           "\" rate=\"38400\" type=\"direct\" description=\"cable connection\"/>"
           "<COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\"/></COMPORTS>"
           "<STATIONS>" +
           stations + "</STATIONS></SETUP>";
}

// The rows edit the first match of a piece of this text, so a new attribute or element must not
// bring an earlier match for one of them, such as another "1212" before the PIN.
const char* const station_12 =
    "<STATION id=\"12\" phone_nbr=\"+33600000012\" pin=\"1212\" description=\"well\"><CONFIGURATION>"
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ header=\"168\" channel=\"9\" "
    "port=\"0\""
    " timeout=\"10\" compare=\"ge\" threshold=\"5\"/><ACQ_VBAT channel=\"0\"/><CONDITIONAL_ACTION port=\"0\""
    " and=\"255\" or=\"1\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<GSM_INTERVAL value=\"86400\"/><SMS_TEXT_ACQ value=\"ALARM\"/>"
    "<SYSCTRL gsm_call=\"off\" flash_store=\"on\"/></CONFIGURATION></STATION>";

// Changes the first match only. A missing piece fails the test, because the text would come back
// unedited and a row that expects no difference would then pass without testing anything. EXPECT
// is used since gtest's ASSERT macros cannot stand in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The differences point to elements of the two documents, so both must stay alive until the lines
// are made. An empty result means that the setups count as equal.
std::vector<std::string> lines_of(const std::string& a, const std::string& b) {
    myXMLdocument first(nullptr), second(nullptr);
    EXPECT_NE(first.load_text(a.data(), a.size(), "A.xml"), nullptr) << first.error();
    EXPECT_NE(second.load_text(b.data(), b.size(), "B.xml"), nullptr) << second.error();
    std::vector<std::string> lines;
    for (const setup_difference& difference : compare_setups(first, second))
        lines.push_back(difference_line(difference, "A.xml", "B.xml", "->"));
    return lines;
}

TEST(SetupCompare, EachKindOfDifferenceIsOneLine) {
    const std::string a = setup_with(station_12);
    struct row {
        const char* label;
        std::string b;
        std::vector<std::string> lines;
    };
    // Values are shown in the unit of their field, so 86400 -> 43200 reads 24 h -> 12 h. Sequence
    // entries are matched by what they measure: moving one from channel 9 to 11 gives two lines,
    // one measurement gone and one new, although its header still says 168. IDs match as numbers,
    // so "012" is still station 12. With a second direct port, the later one is set against the
    // first file's port, which explains the lost description, and the surplus is named #2.
    const row rows[] = {
        {"value changed",
         replaced(a, "86400", "43200"),
         {"station 12: Interval between two GSM switch on: 24 h -> 12 h"}},
        {"element added",
         replaced(a, "<SYSCTRL", "<GSM_DURATION value=\"1200\"/><SYSCTRL"),
         {"station 12: CONFIGURATION/GSM_DURATION: only in B.xml"}},
        {"element removed",
         replaced(a, "<SMS_TEXT_ACQ value=\"ALARM\"/>", ""),
         {"station 12: CONFIGURATION/SMS_TEXT_ACQ: only in A.xml"}},
        {"attribute added and removed",
         replaced(a, "gsm_call=\"off\" flash_store=\"on\"", "gsm_call=\"off\" acq_dump=\"on\""),
         {"station 12: CONFIGURATION/SYSCTRL flash_store: on -> (none)",
          "station 12: CONFIGURATION/SYSCTRL acq_dump: (none) -> on"}},
        {"identity, the PIN masked",
         replaced(replaced(a, "well", "spring"), "1212", "98765"),
         {"station 12: PIN code: changed", "station 12: Description: well -> spring"}},
        {"station added",
         setup_with(std::string(station_12) + "<STATION id=\"15\"/>"),
         {"station 15: only in B.xml"}},
        {"station removed", setup_with(""), {"station 12: only in A.xml"}},
        {"sequence entry changed",
         replaced(a, "threshold=\"5\"", "threshold=\"6\""),
         {"station 12: Slow sequence, [168] Channel 9 : Relative pulse counter #0: threshold: 5 pulse -> 6 "
          "pulse"}},
        {"sequence entry of another channel",
         replaced(a, "channel=\"9\"", "channel=\"11\""),
         {"station 12: Slow sequence, [168] Channel 9 : Relative pulse counter #0: measured -> not measured",
          "station 12: Slow sequence, [171] Channel 11 : Relative pulse counter #1: not measured -> "
          "measured"}},
        {"action changed",
         replaced(a, "or=\"1\"", "or=\"3\""),
         {"station 12: CONFIGURATION/slow sequence/CONDITIONAL_ACTION port 0 or: 1 -> 3"}},
        {"second power entry changed",
         replaced(a, "<PROBES_POWER state=\"0\"/>", "<PROBES_POWER state=\"4\"/>"),
         {"station 12: CONFIGURATION/slow sequence/PROBES_POWER #2 state: 0 -> 4"}},
        {"port changed",
         setup_with(station_12, "COM3"),
         {"COM port for direct (cable) connection: COM1 -> COM3"}},
        {"the same ID written otherwise",
         replaced(a, "id=\"12\"", "id=\"012\""),
         {"station 12: Station ID: 12 -> 012"}},
        {"folder changed",
         replaced(a, "c:\\bin", "d:\\bin"),
         {"Path to BIN directory (flash downloaded file, binary format): c:\\bin -> d:\\bin"}},
        {"PIN_CODE masked like the PIN",
         replaced(a, "<GSM_INTERVAL", "<PIN_CODE value=\"4321\"/><GSM_INTERVAL"),
         {"station 12: CONFIGURATION/PIN_CODE: only in B.xml"}},
        {"top-level element added",
         replaced(a, "<STATIONS>", "<NOTES text=\"x\"/><STATIONS>"),
         {"NOTES: only in B.xml"}},
        {"attribute of the root changed",
         replaced(a, "<SETUP>", "<SETUP version=\"2\">"),
         {"SETUP version: (none) -> 2"}},
        {"root element renamed",
         replaced(replaced(a, "<SETUP>", "<CONFIG>"), "</SETUP>", "</CONFIG>"),
         {"root element: SETUP -> CONFIG"}},
        {"element inside STATIONS that is no station",
         replaced(a, "<STATIONS>", "<STATIONS group=\"north\"><COMMENT_TEXT/>"),
         {"STATIONS group: (none) -> north", "STATIONS/COMMENT_TEXT: only in B.xml"}},
        {"a second direct port",
         replaced(a, "</COMPORTS>", "<COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\"/></COMPORTS>"),
         {"COMPORT direct description: cable connection -> (none)",
          "COMPORTS/COMPORT DIRECT #2: only in B.xml"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // A change that also produced a side effect elsewhere would add a line and fail here.
        EXPECT_EQ(lines_of(a, r.b), r.lines);
    }
}

TEST(SetupCompare, PinCodeValuesAreMasked) {
    // The element has to be in both setups, since one found on a single side is reported without
    // its value.
    const std::string a =
        setup_with(replaced(station_12, "<GSM_INTERVAL", "<PIN_CODE value=\"4321\"/><GSM_INTERVAL"));
    // The mask has one star for each character, four for 4321 and five for 98765, so a change of
    // length can be seen but no digit.
    EXPECT_EQ(lines_of(a, replaced(a, "4321", "98765")),
              std::vector<std::string>{"station 12: CONFIGURATION/PIN_CODE value: **** -> *****"});
}

TEST(SetupCompare, WhatTheProgramReadsTheSameIsNoDifference) {
    const std::string a = setup_with(station_12);
    struct row {
        const char* label;
        std::string b;
    };
    // The search texts "<STATION id" and "</STATION>" are long enough to pass over the STATIONS
    // tags, which keep their case. In the reordering row the battery entry moves ahead of the
    // pulse entry. In the last row &#65; is the letter A, so the text is still ALARM once parsed.
    const row rows[] = {
        {"the same file", a},
        {"reformatted", replaced(replaced(a, "<CONFIGURATION>", "\r\n\t<CONFIGURATION >\n  "), "<STATIONS>",
                                 "<STATIONS>\n\n")},
        {"attributes reordered",
         replaced(a, "gsm_call=\"off\" flash_store=\"on\"", "flash_store=\"on\"  gsm_call=\"off\"")},
        {"comments", replaced(replaced(a, "<STATIONS>", "<STATIONS><!-- fleet -->"), "<GSM_INTERVAL",
                              "<!-- daily --><GSM_INTERVAL")},
        {"tags read in any letter case",
         replaced(replaced(replaced(replaced(a, "<ACQUISITION_SEQUENCE value=\"0\">",
                                             "<acquisition_sequence value=\"0\">"),
                                    "</ACQUISITION_SEQUENCE>", "</acquisition_sequence>"),
                           "<STATION id", "<station id"),
                  "</STATION>", "</station>")},
        {"sequence entries reordered, compare keyword in upper case",
         replaced(replaced(replaced(a, "<ACQ_VBAT channel=\"0\"/>", ""), "<PROBES_POWER state=\"1\"/>",
                           "<PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"),
                  "compare=\"ge\"", "compare=\"GE\"")},
        {"a declaration and entities", "<?xml version=\"1.0\"?>" + replaced(a, "ALARM", "&#65;LARM")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(lines_of(a, r.b), std::vector<std::string>());
    }
}

// Stations with the same ID are paired first with first and second with second, wherever they
// stand in the file.
TEST(SetupCompare, RepeatedIdsMatchByOrderAndStationsOnlyInBComeLast) {
    const std::string a =
        setup_with("<STATION id=\"7\" description=\"first\"/><STATION id=\"7\" description=\"second\"/>"
                   "<STATION id=\"9\"/>");
    const std::string b = setup_with("<STATION id=\"20\"/><STATION id=\"7\" description=\"first\"/>"
                                     "<STATION id=\"9\"/><STATION id=\"7\" description=\"changed\"/>"
                                     "<STATION id=\"7\" description=\"third\"/>",
                                     "COM4");
    // The first station 7 has an equal partner and station 9 only moved, so neither gives a line.
    // The second pair differs in its description. Station 20 and the third 7 have no partner and
    // follow in the second file's order, and the port comes after all stations.
    EXPECT_EQ(lines_of(a, b), (std::vector<std::string>{
                                  "station 7: Description: second -> changed",
                                  "station 20: only in B.xml",
                                  "station 7: only in B.xml",
                                  "COM port for direct (cable) connection: COM1 -> COM4",
                              }));
}

TEST(SetupCompare, DifferencesKeepTheStationsOfBothSides) {
    const std::string a = setup_with(station_12);
    const std::string b = replaced(a, "86400", "3600");
    myXMLdocument first(nullptr), second(nullptr);
    ASSERT_NE(first.load_text(a.data(), a.size(), "A.xml"), nullptr);
    ASSERT_NE(second.load_text(b.data(), b.size(), "B.xml"), nullptr);
    std::vector<setup_difference> differences = compare_setups(first, second);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].kind, difference_kind::station_value);
    // Compares pointers: the difference refers to the element inside the loaded document and not
    // to a copy, so a caller can go to that station while the document lives. Each setup has one
    // station, which makes it the first element under STATIONS.
    EXPECT_EQ(differences[0].first_station, xml_first_element(first.find("/STATIONS")));
    EXPECT_EQ(differences[0].second_station, xml_first_element(second.find("/STATIONS")));
    // The names and the arrow come from the caller, and 3600 seconds is shown as 1 h.
    EXPECT_EQ(difference_line(differences[0], "this setup", "the other", "→"),
              "station 12: Interval between two GSM switch on: 24 h → 1 h");
}

TEST(SetupCompare, Latin1AndUtf8FilesCompareByTheirCharacters) {
    const std::string latin1 = setup_with("<STATION id=\"1\" description=\"&#xE9;t&#xE9;\"/>");
    // The first three bytes are the UTF-8 byte order mark, which tells the reader how to take the
    // rest. The other text writes the same letters as character references, so the two agree only
    // once both are decoded.
    const std::string utf8 =
        "\xEF\xBB\xBF" + setup_with("<STATION id=\"1\" description=\"\xC3\xA9t\xC3\xA9\"/>");
    EXPECT_EQ(lines_of(latin1, utf8), std::vector<std::string>());
    // The "t" in the search text makes sure that the last letter is changed and not the first. The
    // line is UTF-8 whatever the encoding of the two files.
    EXPECT_EQ(lines_of(latin1, replaced(utf8, "t\xC3\xA9", "t\xC3\xA8")),
              std::vector<std::string>{"station 1: Description: été -> étè"});
}

// The comparison tells its step of each station of the first setup and, told to stop,
// returns what it found so far
TEST(SetupCompare, StepsThroughTheStationsAndStopsWhenTold) {
    // The quotes belong to the search, so the ID is changed and the PIN "1212" is left alone.
    const std::string stations = std::string(station_12) + replaced(station_12, "\"12\"", "\"13\"") +
                                 replaced(station_12, "\"12\"", "\"14\"");
    // Only the first interval is edited, so the setups differ in station 12 and in the direct
    // port, one difference near the start and one at the end.
    const std::string a = setup_with(stations), b = replaced(setup_with(stations, "COM3"), "86400", "43200");
    myXMLdocument first(nullptr), second(nullptr);
    ASSERT_NE(first.load_text(a.data(), a.size(), "A.xml"), nullptr);
    ASSERT_NE(second.load_text(b.data(), b.size(), "B.xml"), nullptr);
    std::vector<std::pair<long, long>> told;
    const std::vector<setup_difference> whole = compare_setups(first, second, [&](long done, long total) {
        told.emplace_back(done, total);
        return true;
    });
    // The count starts at 0, before the first station, and a last call with 3 of 3 comes once all
    // are done.
    EXPECT_EQ(told, (std::vector<std::pair<long, long>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    ASSERT_EQ(whole.size(), 2u); // station 12's interval, the direct port
    int calls = 0;
    // The first call lets station 12 be compared and the second one stops the work before station
    // 13.
    const std::vector<setup_difference> stopped =
        compare_setups(first, second, [&](long, long) { return ++calls < 2; });
    // After a refusal the callback must not be called again.
    EXPECT_EQ(calls, 2);
    // The port is compared after the stations, so its difference is absent from the stopped
    // result.
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].station, "12");
}

} // namespace

/*
 * Checks how settings are copied from one station to others, how that copy is previewed, and how
 * it is undone. The fixture parses a source and a target station as siblings; a test passes both
 * to apply_settings or preview_apply with a mask of parts joined by "|". Expected results are
 * mostly the target's own XML text with a few pieces replaced, so an unwanted change elsewhere in
 * the station also fails the comparison. The translator is shared by the whole program, so the
 * test that sets it has to put it back.
 */
#include "fleet/station_apply.h"

#include "fleet/command_history.h"
#include "fleet/history_recorder.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the source: a complete station whose every applicable value differs from the target's
const char* const source_xml =
    "<STATION id=\"1\" phone_nbr=\"+33600000001\" pin=\"1111\" description=\"source\"><CONFIGURATION>"
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ header=\"168\" channel=\"9\" "
    "port=\"0\""
    " timeout=\"10\" compare=\"ge\" threshold=\"5\"/><ACQ_VBAT channel=\"0\"/><CONDITIONAL_SMS/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"0\"/><PROBES_POWER "
    "state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<ACQUISITION_SEQUENCE value=\"2\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\" threshold=\"3.3\"/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<ACQ_INTERVAL0 value=\"600\"/><ACQ_INTERVAL1 value=\"120\"/><GSM_INTERVAL value=\"43200\"/>"
    "<GSM_DURATION value=\"600\"/><GSM_SMS_DURATION value=\"1800\"/><SMS_NUMBER value=\"0611111111\"/>"
    "<PHONE_NUMBER value=\"0622222222\"/><SMS_TEXT_ACQ value=\"Alarm \"/><SMS_TEXT_EOL value=\"Battery \"/>"
    "<SYSTEM_CONFIG data0=\"7\"/><PIN_CODE code=\"1\"/><STATION_ID number=\"1\"/>"
    "<SYSCTRL acq_enabled=\"off\" acq_automatic=\"off\" gsm_enabled=\"off\" gsm_call=\"ON\" acq_dump=\"on\""
    " flash_store=\"off\"/></CONFIGURATION></STATION>";

// a target with values of its own, an element and an attribute the program does not know,
// and no fast sequence
const char* const target_xml =
    "<STATION id=\"12\" phone_nbr=\"+33600000012\" pin=\"1212\" description=\"target\"><CONFIGURATION>"
    "<UNKNOWN_FIRST a=\"1\"/>"
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<ACQUISITION_SEQUENCE value=\"2\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>"
    "<ACQ_INTERVAL0 value=\"900\"/><ACQ_INTERVAL1 value=\"300\"/><GSM_INTERVAL value=\"86400\" extra=\"x\"/>"
    "<GSM_DURATION value=\"1200\"/><SMS_NUMBER value=\"0600000000\"/>"
    "<PHONE_NUMBER value=\"0700000000\"/><SMS_TEXT_ACQ value=\"ALARM ! Station \"/>"
    "<SMS_TEXT_EOL value=\"Low Bat. Station \"/><SYSTEM_CONFIG data0=\"0\"/><PIN_CODE/><STATION_ID/>"
    "<SYSCTRL acq_enabled=\"on\" acq_automatic=\"on\" gsm_enabled=\"on\" gsm_call=\"off\" acq_dump=\"off\""
    " flash_store=\"on\" own=\"kept\"/><UNKNOWN_LAST/></CONFIGURATION></STATION>";

// Each test starts from a freshly parsed pair of stations. Tests go on using source and target
// after parsing more text, so xml_ has to keep the earlier trees alive.
class StationApply : public ::testing::Test {
protected:
    void SetUp() override {
        // Both stations go under one root because target is reached as the next sibling of source;
        // swapping the two texts would swap the roles.
        stations = xml_.parse(std::string("<STATIONS>") + source_xml + target_xml + "</STATIONS>");
        source = xml_first_element(stations);
        target = xml_next_element(source);
    }
    TiXmlElement* parse(const std::string& xml) { return xml_.parse(xml); }

    TiXmlElement* stations = nullptr;
    TiXmlElement* source = nullptr;
    TiXmlElement* target = nullptr;

private:
    inline_xml xml_;
};

// the target's text with one piece replaced: what a part is expected to change
std::string target_with(std::vector<std::pair<std::string, std::string>> replacements) {
    // Replacements run in order, each on the text the one before left, and change the first match
    // alone. A piece must therefore be long enough to be unique: "900" is searched with its
    // quotes.
    std::string text = target_xml;
    for (const auto& replacement : replacements) {
        size_t at = text.find(replacement.first);
        // A piece that is not found fails the test and is named, so a typing error in a row cannot
        // pass as "no change expected".
        EXPECT_NE(at, std::string::npos) << replacement.first;
        if (at != std::string::npos) text.replace(at, replacement.first.size(), replacement.second);
    }
    return text;
}

// These pieces repeat the sequences inside source_xml and target_xml. The target ones are searched
// for literally, so an edit to target_xml has to be made here too.
const char* const source_slow =
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ header=\"168\" channel=\"9\" "
    "port=\"0\""
    " timeout=\"10\" compare=\"ge\" threshold=\"5\"/><ACQ_VBAT channel=\"0\"/><CONDITIONAL_SMS/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>";
const char* const target_slow =
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>";
// There is no target counterpart: the target has no sequence of value 1, so this one is expected
// as an addition.
const char* const source_fast = "<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"0\"/><PROBES_POWER "
                                "state=\"0\"/></ACQUISITION_SEQUENCE>";
const char* const target_health =
    "<ACQUISITION_SEQUENCE value=\"2\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
    "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>";
const char* const source_health =
    "<ACQUISITION_SEQUENCE value=\"2\"><PROBES_POWER state=\"1\"/><ACQ_VBAT "
    "channel=\"0\" threshold=\"3.3\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>";

// Runs each part on its own against a fresh target and compares the whole station, so a part that
// touches a neighbour's element fails as well.
TEST_F(StationApply, EachPartChangesItsElementsAndNothingElse) {
    struct row {
        const char* label;
        unsigned parts;
        // Pairs of old and new text, handed to target_with to build the expected station.
        std::vector<std::pair<std::string, std::string>> changes;
    };
    // Replacing UNKNOWN_LAST by itself plus a new element states that additions go after the last
    // child. gsm_call belongs to the GSM timing: that row turns the source's "ON" into "on", while
    // the switches row leaves the target's "off" alone.
    const row rows[] = {
        {"GSM timing: values set, a missing one added at the end, gsm_call as the dialog writes it",
         apply_gsm_timing,
         {{"<GSM_INTERVAL value=\"86400\"", "<GSM_INTERVAL value=\"43200\""},
          {"<GSM_DURATION value=\"1200\"/>", "<GSM_DURATION value=\"600\"/>"},
          {"gsm_call=\"off\"", "gsm_call=\"on\""},
          {"<UNKNOWN_LAST/>", "<UNKNOWN_LAST/><GSM_SMS_DURATION value=\"1800\"/>"}}},
        {"SMS numbers and texts",
         apply_sms,
         {{"0600000000", "0611111111"},
          {"0700000000", "0622222222"},
          {"ALARM ! Station ", "Alarm "},
          {"Low Bat. Station ", "Battery "}}},
        {"acquisition intervals", apply_acq_intervals, {{"\"900\"", "\"600\""}, {"\"300\"", "\"120\""}}},
        {"slow sequence replaced in its place", apply_slow_sequence, {{target_slow, source_slow}}},
        {"missing fast sequence added at the end",
         apply_fast_sequence,
         {{"<UNKNOWN_LAST/>", std::string("<UNKNOWN_LAST/>") + source_fast}}},
        {"health sequence", apply_health_sequence, {{target_health, source_health}}},
        {"switches: the five others, gsm_call and unknown attributes untouched",
         apply_switches,
         {{"acq_enabled=\"on\" acq_automatic=\"on\" gsm_enabled=\"on\" gsm_call=\"off\" acq_dump=\"off\""
           " flash_store=\"on\"",
           "acq_enabled=\"off\" acq_automatic=\"off\" gsm_enabled=\"off\" gsm_call=\"off\" acq_dump=\"on\""
           " flash_store=\"off\""}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        // The previous row changed the target, so the pair is parsed again. Without this the
        // changes would pile up from row to row.
        SetUp();
        // The result counts the stations that changed, here the one target. The null recorder
        // means that no undo step is kept.
        EXPECT_EQ(apply_settings(source, {target}, r.parts, nullptr), 1);
        // The expected text is parsed and written out by the same function as the target, so
        // differences in spacing or tag style between literal and output do not count.
        EXPECT_EQ(lf_text(target), lf_text(parse(target_with(r.changes))));
    }
}

// Uses the full mask, then looks at what must stay the target's own: its identity attributes, the
// elements that belong to one device, and content the program does not know.
TEST_F(StationApply, AllPartsNeverCopyIdentityPinCodeStationIdOrSystemConfig) {
    apply_settings(source, {target}, apply_all_parts, nullptr);
    EXPECT_STREQ(xml_attr(target, "id"), "12");
    EXPECT_STREQ(xml_attr(target, "phone_nbr"), "+33600000012");
    EXPECT_STREQ(xml_attr(target, "pin"), "1212");
    EXPECT_STREQ(xml_attr(target, "description"), "target");
    TiXmlElement* configuration = xml_child(target, "CONFIGURATION");
    // The source has code="1" and number="1" where the target has bare elements, so a copied value
    // would show up as an attribute here.
    EXPECT_EQ(lf_text(xml_child(configuration, "PIN_CODE")), "<PIN_CODE />\n");
    EXPECT_EQ(lf_text(xml_child(configuration, "STATION_ID")), "<STATION_ID />\n");
    EXPECT_STREQ(xml_attr(xml_child(configuration, "SYSTEM_CONFIG"), "data0"), "0");
    EXPECT_NE(xml_child(configuration, "UNKNOWN_FIRST"), nullptr);
    EXPECT_STREQ(xml_attr(xml_child(configuration, "SYSCTRL"), "own"), "kept");
    // applied twice, the second finds nothing left to change
    EXPECT_EQ(apply_settings(source, {target}, apply_all_parts, nullptr), 0);
}

// A source with no CONFIGURATION at all is still usable: each chosen part falls back to the values
// a new station would have.
TEST_F(StationApply, SourceLackingAPartAppliesTheValuesOfANewStation) {
    TiXmlElement* bare = parse("<STATION id=\"3\"/>");
    apply_settings(bare, {target}, apply_gsm_timing | apply_fast_sequence, nullptr);
    TiXmlElement* configuration = xml_child(target, "CONFIGURATION");
    EXPECT_STREQ(xml_attr(xml_child(configuration, "GSM_INTERVAL"), "value"), "86400");
    // The target had no such element, so the default of 3600 seconds is added to it rather than
    // written over a value.
    EXPECT_STREQ(xml_attr(xml_child(configuration, "GSM_SMS_DURATION"), "value"), "3600");
    EXPECT_STREQ(xml_attr(xml_child(configuration, "SYSCTRL"), "gsm_call"), "off");
    TiXmlElement* last = xml_child(configuration, "UNKNOWN_LAST");
    // Walks to the final sibling, since two elements are appended after UNKNOWN_LAST: the alarm
    // duration and then the fast sequence.
    while (xml_next_element(last))
        last = xml_next_element(last);
    // This default sequence differs from the source fixture's fast one, which has no ACQ_VBAT, so
    // the two cannot be mistaken for each other.
    EXPECT_EQ(
        lf_text(last),
        lf_text(parse("<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
                      "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>")));
}

// The CONFIGURATION element is created on demand and holds just the two intervals. No other
// default is filled in, unlike when a station is newly made.
TEST_F(StationApply, TargetWithoutConfigurationGetsOnlyTheAppliedPart) {
    TiXmlElement* empty = parse("<STATION id=\"4\"/>");
    apply_settings(source, {empty}, apply_acq_intervals, nullptr);
    EXPECT_EQ(lf_text(empty), lf_text(parse("<STATION id=\"4\"><CONFIGURATION><ACQ_INTERVAL0 value=\"600\"/>"
                                            "<ACQ_INTERVAL1 value=\"120\"/></CONFIGURATION></STATION>")));
}

TEST_F(StationApply, ReplacedSequenceIsTheOneTheStationDialogEdits) {
    // two slow sequences, one in lower case: the last one is the slow sequence; the other stays
    TiXmlElement* twice = parse("<STATION><CONFIGURATION><ACQUISITION_SEQUENCE value=\"0\"><OLD/>"
                                "</ACQUISITION_SEQUENCE><acquisition_sequence><LAST/></acquisition_sequence>"
                                "</CONFIGURATION></STATION>");
    apply_settings(source, {twice}, apply_slow_sequence, nullptr);
    // The first sequence must keep its OLD child, which shows that it was passed over although its
    // value is 0 too.
    TiXmlElement* first = xml_first_element(xml_child(twice, "CONFIGURATION"));
    EXPECT_NE(xml_child(first, "OLD"), nullptr);
    TiXmlElement* last = xml_next_element(first);
    // The element keeps its lower-case name while its content is replaced. It has no value
    // attribute either, so a missing value has to be read as 0 for it to count as slow.
    EXPECT_STREQ(xml_name(last), "acquisition_sequence");
    EXPECT_EQ(xml_child(last, "LAST"), nullptr);
    EXPECT_NE(xml_child(last, "CONDITIONAL_SMS"), nullptr);
}

TEST_F(StationApply, PreviewNamesEachChangeAndCountsTheStationsAlreadySet) {
    // A second parse of the source's text gives a station with equal settings; a new ID makes it a
    // different station.
    TiXmlElement* same = parse(std::string("<STATIONS>") + source_xml + "</STATIONS>");
    TiXmlElement* copy = xml_first_element(same);
    xml_set_attr(copy, "id", "13");
    // The source is among its own targets on purpose. It has to be left out of both counts,
    // otherwise unchanged would be 2 below.
    std::vector<TiXmlElement*> targets = {source, target, copy};

    apply_preview preview = preview_apply(
        source, targets, apply_gsm_timing | apply_sms | apply_slow_sequence | apply_fast_sequence,
        xml_encoding::latin1);
    ASSERT_EQ(preview.changes.size(), 1u);
    EXPECT_EQ(preview.changes[0].station, target);
    // Values are shown in readable units: 86400 s becomes 24 h and 1200 s becomes 20 min. A
    // missing element reads "(none)", and sequences are compared by their number of child
    // elements, 3 against 5.
    EXPECT_EQ(
        preview.changes[0].line,
        "ID 12: Interval between two GSM switch on: 24 h → 12 h; GSM power On duration: 20 min → 10 min; "
        "GSM power On duration in case of alarm: (none) → 30 min; "
        "Phone number where to send the SMS: \"0600000000\" → \"0611111111\"; "
        "Phone number that will be called by the station when the GSM is powered on: \"0700000000\" → "
        "\"0622222222\"; SMS message in case of threshold passing: \"ALARM ! Station \" → \"Alarm \"; "
        "SMS message in case of low battery: \"Low Bat. Station \" → \"Battery \"; GSM_CALL: off → on; "
        "slow sequence replaced: 3 entries → 5; fast sequence added: 2 entries");
    EXPECT_EQ(preview.unchanged, 1);
    EXPECT_EQ(preview.summary(), "1 station will change, 1 already has these settings");

    // the preview changed nothing
    EXPECT_STREQ(xml_attr(xml_child(target, "CONFIGURATION/GSM_INTERVAL"), "value"), "86400");
    // With no part chosen there is nothing to compare, so the stations are not counted as already
    // set either.
    EXPECT_EQ(preview_apply(source, targets, 0, xml_encoding::latin1).summary(),
              "0 stations will change, 0 already have these settings");
}

TEST_F(StationApply, PreviewShowsLatin1ValuesAsUtf8) {
    // In Latin-1 the byte E9 is "é" and B2 is "²". Both the copied value and the target's ID must
    // be converted, as the line is UTF-8 whatever the setup's encoding.
    xml_set_attr(xml_child(source, "CONFIGURATION/SMS_TEXT_ACQ"), "value", "Alarme \xE9t\xE9");
    xml_set_attr(target, "id", "1\xB2");
    apply_preview preview = preview_apply(source, {target}, apply_sms, xml_encoding::latin1);
    ASSERT_EQ(preview.changes.size(), 1u);
    EXPECT_NE(preview.changes[0].line.find("ID 1²: "), std::string::npos);
    EXPECT_NE(preview.changes[0].line.find("→ \"Alarme été\""), std::string::npos);
}

// the switches the station dialog has no field for keep the file's names, which the Apply
// dialog names too; the preview's words come in the user's language
TEST_F(StationApply, PreviewSpeaksTheUsersLanguage) {
    // at() throws when there is no change, so a failure is reported instead of reading past an
    // empty list. gsm_call is absent because the switches part does not cover it.
    EXPECT_EQ(preview_apply(source, {target}, apply_switches, xml_encoding::latin1).changes.at(0).line,
              "ID 12: acq_enabled: on → off; acq_automatic: on → off; gsm_enabled: on → off; "
              "acq_dump: off → on; flash_store: on → off");
    // Stands in for a French catalogue, looked up by context and text. Anything not listed comes
    // back unchanged, which is why "ID 12" stays as it is.
    set_ostrel_translator([](const char* context, const char* text) -> std::string {
        const std::string wanted = std::string(context) + "|" + text;
        if (wanted == "apply|%1: %2 → %3") return "%1 : %2 → %3";
        if (wanted == "fields|Interval between two GSM switch on")
            return "Intervalle entre deux mises sous tension du GSM";
        if (wanted == "command_line|on") return "activ\xC3\xA9";
        if (wanted == "command_line|off") return "d\xC3\xA9sactiv\xC3\xA9";
        return text;
    });
    // The line is kept as a string of its own so that the translator can be removed before the
    // first expectation.
    const std::string line =
        preview_apply(source, {target}, apply_gsm_timing, xml_encoding::latin1).changes.at(0).line;
    // Removed before the checks, because the setting would otherwise leak into later tests and
    // turn their expected English texts wrong.
    set_ostrel_translator(nullptr);
    // rfind from position 0 can match at the start alone, so this is a "begins with" test.
    EXPECT_EQ(line.rfind("ID 12: Intervalle entre deux mises sous tension du GSM : 24 h → 12 h; ", 0), 0u)
        << line;
    EXPECT_NE(line.find("GSM_CALL : d\xC3\xA9sactiv\xC3\xA9 → activ\xC3\xA9"), std::string::npos) << line;
}

TEST_F(StationApply, UndoRestoresTheBytesAndRedoAppliesAgain) {
    // comments and unknown content inside the targets come back too
    TiXmlElement* setup =
        parse(std::string("<SETUP><STATIONS>") + source_xml + target_xml +
              "<STATION id=\"20\"><!-- field note --><CONFIGURATION><GSM_INTERVAL value=\"1\"/>"
              "<!-- inside --></CONFIGURATION></STATION><STATION id=\"21\"/></STATIONS></SETUP>");
    TiXmlElement* all = xml_child(setup, "STATIONS");
    std::vector<TiXmlElement*> targets;
    for (TiXmlElement* station = xml_first_element(all); station; station = xml_next_element(station))
        targets.push_back(station);
    // Taken from the whole setup, not from single stations, so that a trace left anywhere in the
    // tree is noticed.
    const std::string before = xml_element_text(setup);

    // recorded as the window records it: one step of the history
    command_history history;
    history.set_root(setup);
    history.begin("Apply settings to stations");
    {
        // The recorder lives in its own block so that it is gone before history.end() closes the
        // step.
        history_recorder recorder(history);
        // Three, not four: targets[0] is the source, which is not applied to itself.
        EXPECT_EQ(apply_settings(targets[0], targets, apply_all_parts, &recorder), 3);
    }
    ASSERT_TRUE(history.end());
    const std::string after = xml_element_text(setup);
    // Without a real change here, the undo check below would succeed without proving anything.
    ASSERT_NE(after, before);

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(xml_element_text(setup), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(xml_element_text(setup), after);
    // A second undo shows that redo leaves the history in a state that can still be taken back.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(xml_element_text(setup), before);
}

} // namespace

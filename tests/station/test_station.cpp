/*
 * Checks how complete_station fills a STATION element up to the shape of a new station, how values
 * under CONFIGURATION are read and written, and how the stations of a list are walked and their
 * PINs masked. The tests parse small inline documents, run the code on the live element, and then
 * compare its printed text or the position of an element among its siblings. Expected XML goes
 * through the same parse and print as the result, so only content and order count, not the spacing
 * of the literals. The default PIN outlives a test, and the expected new station assumes the
 * factory one, so a test that changes it has to put it back.
 */
#include "station/station.h"
#include "station/setup.h"

#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class StationElement : public ::testing::Test {
protected:
    // the root element of a small inline document; it lives as long as the test
    TiXmlElement* parse(const std::string& xml) { return xml_.parse(xml); }
    // the element's printed form after reading the XML text, so expectations can be
    // written as plain XML and compared as whole text
    std::string printed(const std::string& xml) { return xml_element_text(parse(xml)); }

private:
    // Must keep earlier documents alive when a new one is parsed: a test goes on using its station
    // after printed() has parsed the expected text, as EmptyStationBecomesNewStation does.
    inline_xml xml_;
};

// number becomes the value attribute that tells the sequences apart: 0 is slow, 1 is fast, 2 is
// health. The three entries inside are the same whatever the number.
std::string sequence_xml(const char* number) {
    return std::string("<ACQUISITION_SEQUENCE value=\"") + number +
           "\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/>"
           "</ACQUISITION_SEQUENCE>";
}

// the CONFIGURATION children of a new station after the sequences
std::string new_station_settings() {
    // Order counts, because the result is compared as text: the elements, and the switches inside
    // SYSCTRL, stand here in the order complete_station appends them. The times are in seconds, so
    // 86400 is 24 hours.
    return std::string("<ACQ_INTERVAL0 value=\"900\"/><ACQ_INTERVAL1 value=\"300\"/>"
                       "<GSM_INTERVAL value=\"86400\"/><GSM_DURATION value=\"1200\"/>"
                       "<GSM_SMS_DURATION value=\"3600\"/>"
                       "<SMS_NUMBER value=\"") +
           new_station_sms_number + "\"/><PHONE_NUMBER value=\"" + new_station_phone_number +
           "\"/>"
           "<SMS_TEXT_ACQ value=\"ALARM ! Station \"/><SMS_TEXT_EOL value=\"Low Bat. Station \"/>"
           "<SYSTEM_CONFIG data0=\"0\"/><PIN_CODE/><STATION_ID/>"
           "<SYSCTRL acq_enabled=\"on\" acq_automatic=\"on\" gsm_enabled=\"on\" gsm_call=\"off\""
           " acq_dump=\"off\" flash_store=\"on\"/>";
}

// The pin is written out instead of being read from default_pin_setting(), so this text matches
// only while the factory setting is in force.
std::string new_station_xml() {
    return std::string("<STATION id=\"100\" phone_nbr=\"") + new_station_phone_nbr +
           "\" pin=\"6093\" description=\"new station\"><CONFIGURATION>" + sequence_xml("0") +
           sequence_xml("1") + sequence_xml("2") + new_station_settings() + "</CONFIGURATION></STATION>";
}

// position of child among its parent's child elements; -1 when it is not one
int index_of(TiXmlElement* parent, TiXmlElement* child) {
    int index = 0;
    for (TiXmlElement* e = xml_first_element(parent); e; e = xml_next_element(e), ++index)
        if (e == child) return index;
    // A null child ends here too, since e is never null inside the loop. A part that was not found
    // therefore cannot pass for position 0.
    return -1;
}

// restores the PIN setting that other tests expect
struct pin_guard {
    // A destructor runs on every way out of the test body, an early return from a failed ASSERT
    // included.
    ~pin_guard() { set_default_pin_setting(factory_default_pin); }
};

} // namespace

// With nothing present everything is appended, so the three sequences come first under
// CONFIGURATION, in the order of their numbers.
TEST_F(StationElement, EmptyStationBecomesNewStation) {
    TiXmlElement* station = parse("<STATION/>");
    station_parts parts = complete_station(station);
    EXPECT_EQ(xml_element_text(station), printed(new_station_xml()));

    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    // Pointers are compared, not text: the parts have to refer to the elements inside the station,
    // so that a change made through them reaches it.
    EXPECT_EQ(parts.configuration, configuration);
    EXPECT_EQ(index_of(configuration, parts.slow), 0);
    EXPECT_EQ(index_of(configuration, parts.fast), 1);
    EXPECT_EQ(index_of(configuration, parts.health), 2);
}

// A null station is accepted and yields four null pointers, with no element made to stand in for
// it.
TEST_F(StationElement, NullStationGivesNoParts) {
    station_parts parts = complete_station(nullptr);
    EXPECT_EQ(parts.configuration, nullptr);
    EXPECT_EQ(parts.slow, nullptr);
    EXPECT_EQ(parts.fast, nullptr);
    EXPECT_EQ(parts.health, nullptr);
}

// A second run has to find what the first one added. The pointers are compared as well as the
// text, because a sequence removed and made anew could print the same.
TEST_F(StationElement, CompletingAgainChangesNothing) {
    // The second row has its sequences out of number order and carries extra parts, so sorting or
    // dropping anything would show. The third repeats a sequence number and has lower-case and
    // unreadable parts, which must not be added again on each run.
    const struct {
        const char* label;
        std::string xml;
    } rows[] = {
        {"empty station", "<STATION/>"},
        {"complete station with own values",
         "<STATION id=\"7\" phone_nbr=\"\" pin=\"1\" description=\"d\" extra=\"x\"><CONFIGURATION>" +
             sequence_xml("2") + sequence_xml("0") + sequence_xml("1") + new_station_settings() +
             "<OTHER a=\"b\"/></CONFIGURATION></STATION>"},
        {"odd parts", "<STATION id=\"\"><configuration/><CONFIGURATION><ACQUISITION_SEQUENCE value=\"3\"/>"
                      "<acquisition_sequence/><ACQUISITION_SEQUENCE value=\"1\"/>"
                      "<ACQUISITION_SEQUENCE value=\"1\"/><sysctrl/><ACQ_INTERVAL0 value=\"abc\"/>"
                      "</CONFIGURATION></STATION>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TiXmlElement* station = parse(row.xml);
        station_parts first = complete_station(station);
        const std::string once = xml_element_text(station);
        station_parts second = complete_station(station);
        EXPECT_EQ(xml_element_text(station), once);
        EXPECT_EQ(second.configuration, first.configuration);
        EXPECT_EQ(second.slow, first.slow);
        EXPECT_EQ(second.fast, first.fast);
        EXPECT_EQ(second.health, first.health);
    }
    // a station that was complete before the first run is not touched either
    TiXmlElement* complete = parse(rows[1].xml);
    complete_station(complete);
    EXPECT_EQ(xml_element_text(complete), printed(rows[1].xml));
}

// A sequence is recognised by the number in its value, not by its place. A missing one is appended
// behind all children already there, in number order.
TEST_F(StationElement, SequencesAreFoundOrAppended) {
    // the index of each sequence among CONFIGURATION's children after completion
    const struct {
        const char* label;
        const char* children;
        // In the first row three children stand at 0 to 2, so the absent health sequence lands at
        // 3, after SYSCTRL. In the +2x row the lone element reads as 2, which makes it health at
        // 0, and slow and fast follow at 1 and 2.
        int slow, fast, health;
    } rows[] = {
        {"only health missing",
         "<ACQUISITION_SEQUENCE value=\"0\"/><ACQUISITION_SEQUENCE value=\"1\"/><SYSCTRL/>", 0, 1, 3},
        {"missing value is the slow sequence", "<ACQUISITION_SEQUENCE/>", 0, 1, 2},
        {"number read as a decimal", "<ACQUISITION_SEQUENCE value=\" +2x\"/>", 1, 2, 0},
        {"tag in lower case counts", "<acquisition_sequence value=\"1\"/>", 1, 0, 2},
        {"other number left aside", "<ACQUISITION_SEQUENCE value=\"3\"/>", 1, 2, 3},
        {"last of a number wins",
         "<ACQUISITION_SEQUENCE value=\"1\" first=\"yes\"/><ACQUISITION_SEQUENCE value=\"1\"/>", 2, 1, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string xml =
            std::string("<STATION><CONFIGURATION>") + row.children + "</CONFIGURATION></STATION>";
        TiXmlElement* station = parse(xml);
        // Counted before completion, because complete_station adds children to the same
        // CONFIGURATION.
        int existing = 0;
        for (TiXmlElement* e = xml_first_element(xml_child(station, "CONFIGURATION")); e;
             e = xml_next_element(e))
            ++existing;

        station_parts parts = complete_station(station);
        EXPECT_EQ(index_of(parts.configuration, parts.slow), row.slow);
        EXPECT_EQ(index_of(parts.configuration, parts.fast), row.fast);
        EXPECT_EQ(index_of(parts.configuration, parts.health), row.health);
        // a sequence made anew holds the three entries of a new station
        const char* numbers[] = {"0", "1", "2"};
        TiXmlElement* found[] = {parts.slow, parts.fast, parts.health};
        for (int n = 0; n < 3; ++n) {
            // An index at or past the old count means the element was appended. Sequences that
            // were already there are not held to the template: the bare ones in the rows have no
            // entries.
            if (index_of(parts.configuration, found[n]) >= existing) {
                EXPECT_EQ(xml_element_text(found[n]), printed(sequence_xml(numbers[n])));
            }
        }
    }
}

// Presence of the attribute decides, not its content: an empty or unreadable value stays, and only
// a missing attribute gets the default.
TEST_F(StationElement, PresentValuesStayAndAbsentOnesAreAdded) {
    const struct {
        const char* label;
        const char* children;
        const char* element;
        const char* attribute;
        const char* expected;
    } rows[] = {
        {"interval without value gets its default", "<ACQ_INTERVAL0/>", "ACQ_INTERVAL0", "value", "900"},
        {"non-numeric interval is kept", "<ACQ_INTERVAL0 value=\"abc\"/>", "ACQ_INTERVAL0", "value", "abc"},
        {"empty text is kept", "<SMS_TEXT_ACQ value=\"\"/>", "SMS_TEXT_ACQ", "value", ""},
        {"first of two is used", "<GSM_DURATION/><GSM_DURATION value=\"5\"/>", "GSM_DURATION", "value",
         "1200"},
        {"unknown switch value is kept", "<SYSCTRL gsm_call=\"maybe\"/>", "SYSCTRL", "gsm_call", "maybe"},
        {"missing switch is added", "<SYSCTRL gsm_call=\"on\"/>", "SYSCTRL", "acq_dump", "off"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TiXmlElement* station =
            parse(std::string("<STATION><CONFIGURATION>") + row.children + "</CONFIGURATION></STATION>");
        station_parts parts = complete_station(station);
        // Reads the first element of the name. In the GSM_DURATION row that one had no value, so
        // it is given 1200, and the 5 in the second element plays no part.
        EXPECT_STREQ(config_value(parts.configuration, row.element, row.attribute), row.expected);
    }

    // identity: present attributes keep their place and text, absent ones follow in order
    TiXmlElement* station = parse("<STATION pin=\"1234\" id=\"\"/>");
    complete_station(station);
    // Drops the children that completion added, so that the comparison covers the STATION tag and
    // its attributes alone.
    xml_clear_elements(station);
    EXPECT_EQ(xml_element_text(station), printed(std::string("<STATION pin=\"1234\" id=\"\" phone_nbr=\"") +
                                                 new_station_phone_nbr + "\" description=\"new station\"/>"));

    // the switches keep their place; the missing ones follow in their order
    TiXmlElement* with_switches = parse(
        "<STATION><CONFIGURATION><SYSCTRL flash_store=\"off\" gsm_call=\"on\"/></CONFIGURATION></STATION>");
    complete_station(with_switches);
    EXPECT_EQ(xml_element_text(xml_child(with_switches, "CONFIGURATION/SYSCTRL")),
              printed("<SYSCTRL flash_store=\"off\" gsm_call=\"on\" acq_enabled=\"on\" acq_automatic=\"on\""
                      " gsm_enabled=\"on\" acq_dump=\"off\"/>"));
}

TEST_F(StationElement, OtherLetterCaseIsNotRecognised) {
    // only the sequence tag is matched in any letter case; other parts are looked up exactly
    TiXmlElement* station =
        parse("<STATION><configuration><ACQ_INTERVAL0 value=\"1\"/></configuration></STATION>");
    station_parts parts = complete_station(station);
    // The lower-case configuration stays at 0 as a foreign element, and a new CONFIGURATION is
    // appended behind it at 1.
    EXPECT_EQ(index_of(station, parts.configuration), 1);
    EXPECT_EQ(xml_element_text(xml_first_element(station)),
              printed("<configuration><ACQ_INTERVAL0 value=\"1\"/></configuration>"));

    TiXmlElement* other =
        parse("<STATION><CONFIGURATION><sysctrl gsm_call=\"on\"/></CONFIGURATION></STATION>");
    parts = complete_station(other);
    TiXmlElement* sysctrl = xml_child(parts.configuration, "SYSCTRL");
    // The lower-case sysctrl holds position 0, the three sequences take 1 to 3 and the twelve
    // settings before SYSCTRL take 4 to 15, which leaves 16.
    EXPECT_EQ(index_of(parts.configuration, sysctrl), 16);
    // The new element has the default off; the on of the lower-case element is not carried over.
    EXPECT_STREQ(xml_attr(sysctrl, "gsm_call"), "off");
    EXPECT_EQ(xml_element_text(xml_first_element(parts.configuration)),
              printed("<sysctrl gsm_call=\"on\"/>"));
}

TEST_F(StationElement, ConfigValueAccess) {
    // A null configuration is allowed in all four functions: reading gives empty text, and the
    // three that write have nothing to write to and simply return.
    EXPECT_STREQ(config_value(nullptr, "GSM_INTERVAL", "value"), "");
    ensure_config_value(nullptr, "GSM_INTERVAL", "value", "1");
    ensure_config_element(nullptr, "PIN_CODE");
    set_config_value(nullptr, "GSM_INTERVAL", "value", "1");

    TiXmlElement* configuration =
        parse("<CONFIGURATION><GSM_INTERVAL value=\"60\"/><GSM_INTERVAL value=\"90\"/>"
              "<SMS_NUMBER/></CONFIGURATION>");
    const std::string before = xml_element_text(configuration);
    // missing child, missing attribute, no name: empty text, nothing created
    EXPECT_STREQ(config_value(configuration, "GSM_DURATION", "value"), "");
    EXPECT_STREQ(config_value(configuration, "SMS_NUMBER", "value"), "");
    EXPECT_STREQ(config_value(configuration, nullptr, "value"), "");
    // Setting a value does not create its element, so this call must leave no trace; adding an
    // absent element is left to the ensure functions.
    set_config_value(configuration, "GSM_DURATION", "value", "5");
    ensure_config_element(configuration, nullptr);
    ensure_config_element(configuration, "");
    ensure_config_value(configuration, nullptr, "value", "1");
    // The first GSM_INTERVAL already has 60, and ensuring a value does not overwrite one that is
    // present.
    ensure_config_value(configuration, "GSM_INTERVAL", "value", "1");
    EXPECT_EQ(xml_element_text(configuration), before);

    // the first of two elements of one name is the one read and written
    EXPECT_STREQ(config_value(configuration, "GSM_INTERVAL", "value"), "60");
    // The first interval goes from 60 to 120 while the 90 stays. SMS_NUMBER exists without a
    // value, so setting one adds the attribute, and the two ensure calls append their elements at
    // the end.
    set_config_value(configuration, "GSM_INTERVAL", "value", "120");
    set_config_value(configuration, "SMS_NUMBER", "value", "0123");
    ensure_config_value(configuration, "GSM_DURATION", "value", "1200");
    ensure_config_element(configuration, "PIN_CODE");
    EXPECT_EQ(
        xml_element_text(configuration),
        printed("<CONFIGURATION><GSM_INTERVAL value=\"120\"/><GSM_INTERVAL value=\"90\"/>"
                "<SMS_NUMBER value=\"0123\"/><GSM_DURATION value=\"1200\"/><PIN_CODE/></CONFIGURATION>"));
}

TEST_F(StationElement, NewStationTakesDefaultPinSetting) {
    pin_guard restore;
    // Holds only if earlier tests put the factory setting back, which is what pin_guard is for.
    EXPECT_EQ(default_pin_setting(), "6093");
    set_default_pin_setting("4711");
    EXPECT_EQ(default_pin_setting(), "4711");
    TiXmlElement* station = parse("<STATION/>");
    complete_station(station);
    EXPECT_STREQ(xml_attr(station, "pin"), "4711");
    // a station with its own PIN keeps it
    TiXmlElement* own = parse("<STATION pin=\"\"/>");
    complete_station(own);
    // An empty pin counts as present, so the default does not replace it.
    EXPECT_STREQ(xml_attr(own, "pin"), "");
}

// the stations of the list: STATION children (any letter case) only, in order, whatever else
// STATIONS holds
TEST_F(StationElement, StationsOfTheListAndTheirMask) {
    TiXmlElement* stations =
        parse("<STATIONS><STATION id=\"1\"/><!-- note --><NOTE/><STATION id=\"2\"/>"
              "<station id=\"3\"/><STATION id=\"4\"><STATION id=\"5\"/></STATION></STATIONS>");
    std::vector<std::string> ids;
    for (TiXmlElement* station : stations_in(stations))
        ids.push_back(xml_attr_text(station, "id"));
    // Station 5 is left out because it is a child of station 4, not of STATIONS.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(stations_in(nullptr).begin(), stations_in(nullptr).end());
    // A default-constructed iterator is the end position, so a list without stations begins there.
    EXPECT_EQ(stations_in(parse("<STATIONS><NOTE/></STATIONS>")).begin(), station_iterator());

    // The flag chooses what one star stands for: a UTF-8 character when true, a byte when false.
    // The four bytes C3 A9 C3 A9 therefore give two stars or four.
    EXPECT_EQ(masked_pin("6093", false), "****");
    EXPECT_EQ(masked_pin("\xC3\xA9\xC3\xA9", true), "**"); // two characters of two bytes
    EXPECT_EQ(masked_pin("\xC3\xA9\xC3\xA9", false), "****");
    EXPECT_EQ(masked_pin(nullptr, true), "");
}

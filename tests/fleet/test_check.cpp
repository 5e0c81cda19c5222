// The checker's rules, each with a value that breaks it and a near miss that does not.

#include "fleet/check.h"

#include "acquisition/sequence.h"
#include "app/setup.h"
#include "lib/lib_xml.h"
#include "station/station.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// a setup of two sound stations, which the checker finds nothing in
struct sound_setup {
    myXMLdocument document{"SETUP"};
    setup_elements setup;
    // Pointers into the document above: station[0] is row 1 of a finding and station[1] is row 2.
    // A copy of this struct would still point into the original's document.
    TiXmlElement* station[2];
    station_parts parts[2];

    // Completes the elements first and then sets the IDs and numbers. Station 1 gets +41790000001
    // and station 2 gets +41790000002, and so on for the SMS and call numbers. Empty or
    // placeholder numbers, and an ID or phone number used twice, are findings, so each is filled
    // in and differs between the two.
    sound_setup() {
        setup = complete_setup(document);
        for (int i = 0; i < 2; ++i) {
            station[i] = xml_add_element(setup.el_stations, "STATION");
            parts[i] = complete_station(station[i]);
            std::string n = std::to_string(i + 1);
            xml_set_attr(station[i], "id", n.c_str());
            xml_set_attr(station[i], "phone_nbr", ("+4179000000" + n).c_str());
            set_config_value(parts[i].configuration, "SMS_NUMBER", "value", ("079111111" + n).c_str());
            set_config_value(parts[i].configuration, "PHONE_NUMBER", "value", ("079222222" + n).c_str());
        }
    }
    TiXmlElement* config(int i) { return parts[i].configuration; }
};

// One value tried against the rules. The message is looked for as a part of the real one, so a row
// gives just the words that matter. For a near miss the fields after finds are fillers and are not
// looked at.
struct rule_case {
    const char* name;
    std::function<void(sound_setup&)> change;
    bool finds;                // false: a near miss, nothing found
    finding_severity severity; // of the finding
    const char* element;
    const char* attribute;
    const char* message; // a part of the message
};

// Changes the first station only, so the finding is expected on row 1.
void set_value(sound_setup& s, const char* element, const char* text) {
    set_config_value(s.config(0), element, "value", text);
}

// The function returned keeps the pointer and not a copy of the text, so it must be given a
// literal or something else that lives as long as the table. The same holds for the three helpers
// that follow.
std::function<void(sound_setup&)> id(const char* text) {
    return [text](sound_setup& s) { xml_set_attr(s.station[0], "id", text); };
}
std::function<void(sound_setup&)> pin(const char* text) {
    return [text](sound_setup& s) { xml_set_attr(s.station[0], "pin", text); };
}
std::function<void(sound_setup&)> value(const char* element, const char* text) {
    return [element, text](sound_setup& s) { set_value(s, element, text); };
}
// Adds an entry to the first station's fast sequence. The header, channel and port are those of
// the entry that the expected message calls "[168] Channel 9 : Relative pulse counter #0".
std::function<void(sound_setup&)> threshold(const char* compare, const char* text) {
    return [compare, text](sound_setup& s) {
        TiXmlElement* entry = xml_add_element(s.parts[0].fast, "ACQ");
        xml_set_attr(entry, "header", "168");
        xml_set_attr(entry, "channel", "9");
        xml_set_attr(entry, "port", "0");
        // A null compare leaves the attribute out. The entry then tests nothing, and even "abc" as
        // its threshold is not reported.
        if (compare) xml_set_attr(entry, "compare", compare);
        xml_set_attr(entry, "threshold", text);
    };
}

// Where a rule has a limit, rows sit on both sides of it. The GSM interval is 86400 s unless a row
// changes it, so 86399 s on passes and 86400 s does not; 90000 s is shown as 1500 min and 86430 s
// as 1440 min 30 s. A PIN has 4 to 8 digits or is empty, a phone number 3 to 20 digits with a
// leading plus not counted, and an SMS text up to 160 characters.
const rule_case rule_cases[] = {
    // errors
    {"duplicate ID", id("2"), true, severity_error, "STATION", "id", "is also the ID of row 2"},
    {"same number written otherwise", id("02"), true, severity_error, "STATION", "id",
     "is also the ID of row 2"},
    {"other ID", id("3"), false, severity_error, "", "", ""},
    {"ID with a letter", id("A12"), true, severity_error, "STATION", "id", "\"A12\" is not a whole number"},
    {"empty ID", id(""), true, severity_error, "STATION", "id", "\"\" is not a whole number"},
    {"ID 0", id("0"), true, severity_error, "STATION", "id", "from 1 to 2147483647"},
    {"negative ID", id("-5"), true, severity_error, "STATION", "id", "\"-5\""},
    {"ID 1.5", id("1.5"), true, severity_error, "STATION", "id", "\"1.5\""},
    {"ID with a blank", id("1 2"), true, severity_error, "STATION", "id", "\"1 2\""},
    {"ID past 32 bits", id("2147483648"), true, severity_error, "STATION", "id", "\"2147483648\""},
    {"largest ID", id("2147483647"), false, severity_error, "", "", ""},
    {"interval with a unit", value("GSM_INTERVAL", "15 min"), true, severity_error, "GSM_INTERVAL", "value",
     "Interval between two GSM switch on \"15 min\" is not a whole number of seconds"},
    {"slow interval 0", value("ACQ_INTERVAL0", "0"), true, severity_error, "ACQ_INTERVAL0", "value",
     "Interval between two acquisition in slow mode 0 min is not above 0"},
    {"fast interval below 0", value("ACQ_INTERVAL1", "-60"), true, severity_error, "ACQ_INTERVAL1", "value",
     "-1 min is not above 0"},
    {"alarm duration empty", value("GSM_SMS_DURATION", ""), true, severity_error, "GSM_SMS_DURATION", "value",
     "\"\" is not a whole number"},
    {"duration with a blank", value("GSM_DURATION", "1200 "), true, severity_error, "GSM_DURATION", "value",
     "\"1200 \""},
    {"interval of one second", value("ACQ_INTERVAL0", "1"), false, severity_error, "", "", ""},
    {"GSM never off", value("GSM_DURATION", "90000"), true, severity_error, "GSM_DURATION", "value",
     "GSM power On duration 1500 min is not shorter than the Interval between two GSM switch on (24 h): the "
     "GSM would never switch off"},
    {"GSM on as long as its interval", value("GSM_DURATION", "86400"), true, severity_error, "GSM_DURATION",
     "value", "1440 min is not shorter"},
    {"GSM off one second", value("GSM_DURATION", "86399"), false, severity_error, "", "", ""},
    // in the dialog's units, what is no whole minute in seconds after them
    {"GSM on a day and thirty seconds", value("GSM_DURATION", "86430"), true, severity_error, "GSM_DURATION",
     "value",
     "GSM power On duration 1440 min 30 s is not shorter than the Interval between two GSM switch on (24 h)"},
    {"PIN of three digits", pin("123"), true, severity_error, "STATION", "pin",
     "PIN code has 3 characters; expected empty or 4 to 8 digits"},
    {"PIN of nine digits", pin("123456789"), true, severity_error, "STATION", "pin", "9 characters"},
    {"PIN with a letter", pin("12a4"), true, severity_error, "STATION", "pin", "not all digits"},
    {"PIN of eight digits", pin("12345678"), false, severity_error, "", "", ""},
    {"empty PIN", pin(""), false, severity_error, "", "", ""},
    {"threshold with a comma", threshold("ge", "12,5"), true, severity_error, "ACQ", "threshold",
     "Fast sequence, [168] Channel 9 : Relative pulse counter #0: threshold \"12,5\" is not a decimal "
     "number"},
    {"threshold of letters", threshold("LT", "abc"), true, severity_error, "ACQ", "threshold", "\"abc\""},
    {"empty threshold", threshold("lt", ""), true, severity_error, "ACQ", "threshold", "\"\""},
    {"decimal threshold", threshold("ge", "-12.5"), false, severity_error, "", "", ""},
    {"threshold without a test", threshold(nullptr, "abc"), false, severity_error, "", "", ""},
    {"battery threshold with a comma",
     [](sound_setup& s) { xml_set_attr(find_vbat_entry(s.parts[0].slow, 0), "threshold", "11,9"); }, true,
     severity_error, "ACQ_VBAT", "threshold", "Slow sequence, End-Of-Life Threshold: voltage \"11,9\""},

    // warnings
    {"duplicate phone number",
     [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", "+41790000002"); }, true, severity_warning,
     "STATION", "phone_nbr", "\"+41790000002\" is also the number of row 2"},
    {"phone number with a blank", [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", "+41 79"); },
     true, severity_warning, "STATION", "phone_nbr", "is not a phone number"},
    {"phone number of two digits", [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", "12"); },
     true, severity_warning, "STATION", "phone_nbr", "\"12\""},
    {"empty phone number", [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", ""); }, true,
     severity_warning, "STATION", "phone_nbr", "is empty"},
    {"phone number of three digits", [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", "+123"); },
     false, severity_warning, "", "", ""},
    {"SMS number with a dash", value("SMS_NUMBER", "079-111"), true, severity_warning, "SMS_NUMBER", "value",
     "Phone number where to send the SMS \"079-111\" is not a phone number"},
    {"call number of 21 digits", value("PHONE_NUMBER", "123456789012345678901"), true, severity_warning,
     "PHONE_NUMBER", "value", "is not a phone number"},
    {"call number of 20 digits", value("PHONE_NUMBER", "+12345678901234567890"), false, severity_warning, "",
     "", ""},
    {"placeholder phone number",
     [](sound_setup& s) { xml_set_attr(s.station[0], "phone_nbr", new_station_phone_nbr); }, true,
     severity_warning, "STATION", "phone_nbr", "is still the placeholder of a new station"},
    {"placeholder SMS number", value("SMS_NUMBER", new_station_sms_number), true, severity_warning,
     "SMS_NUMBER", "value", "placeholder"},
    {"placeholder call number", value("PHONE_NUMBER", new_station_phone_number), true, severity_warning,
     "PHONE_NUMBER", "value", "placeholder"},
    {"call on without a number",
     [](sound_setup& s) {
         // Both changes are needed: an empty call number is a finding only while the station is
         // set to call, as the next row shows.
         set_value(s, "PHONE_NUMBER", "");
         set_config_value(s.config(0), "SYSCTRL", "gsm_call", "On");
     },
     true, severity_warning, "PHONE_NUMBER", "value",
     "GSM_CALL is checked but the Phone number that will be called by the station when the GSM is powered on "
     "is empty"},
    {"call off without a number", value("PHONE_NUMBER", ""), false, severity_warning, "", "", ""},
    {"alarm on as long as the interval", value("GSM_SMS_DURATION", "86400"), true, severity_warning,
     "GSM_SMS_DURATION", "value",
     "GSM power On duration in case of alarm 1440 min is not shorter than the Interval between two GSM "
     "switch on (24 h)"},
    {"SMS text of 161 characters",
     [](sound_setup& s) { set_value(s, "SMS_TEXT_ACQ", std::string(161, 'x').c_str()); }, true,
     severity_warning, "SMS_TEXT_ACQ", "value",
     "SMS message in case of threshold passing has 161 characters; one SMS holds 160"},
    {"SMS text of 160 characters",
     [](sound_setup& s) { set_value(s, "SMS_TEXT_EOL", std::string(160, 'x').c_str()); }, false,
     severity_warning, "", "", ""},
    {"SMS without a threshold", [](sound_setup& s) { xml_add_element(s.parts[0].slow, "CONDITIONAL_SMS"); },
     true, severity_warning, "CONDITIONAL_SMS", "", "Slow sequence: sends an SMS or forces outputs"},
    {"outputs forced without a threshold",
     [](sound_setup& s) {
         // With and 7 and or 0, an output byte of 255 becomes 7: outputs are forced, so a sequence
         // without a threshold is reported.
         TiXmlElement* action = xml_add_element(s.parts[0].health, "CONDITIONAL_ACTION");
         xml_set_attr(action, "and", "7");
         xml_set_attr(action, "or", "0");
     },
     true, severity_warning, "CONDITIONAL_ACTION", "", "Health sequence: sends an SMS"},
    {"SMS with a threshold",
     [](sound_setup& s) {
         // The SMS and the threshold go into the same sequence, which is what makes this a near
         // miss.
         xml_add_element(s.parts[0].fast, "CONDITIONAL_SMS");
         threshold("ge", "5")(s);
     },
     false, severity_warning, "", "", ""},
    {"action forcing nothing",
     [](sound_setup& s) {
         // And 255 with or 0 gives an output byte back unchanged, 7 stays 7, so the action forces
         // nothing and needs no threshold.
         TiXmlElement* action = xml_add_element(s.parts[0].slow, "CONDITIONAL_ACTION");
         xml_set_attr(action, "and", "255");
         xml_set_attr(action, "or", "0");
     },
     false, severity_warning, "", "", ""},
    {"empty COM port", [](sound_setup& s) { xml_set_attr(s.setup.el_com_modem, "port", ""); }, true,
     severity_warning, "COMPORT", "port", "modem connection is empty"},
    {"GSM every 6 h drains the battery before the service interval", value("GSM_INTERVAL", "21600"), true,
     severity_warning, "GSM_INTERVAL", "value",
     "Battery about 100 days, below the service interval of 180 days. GSM every 24 h instead of 6 h: 274 "
     "days"},
    {"GSM every 12 h lasts the service interval", value("GSM_INTERVAL", "43200"), false, severity_warning, "",
     "", ""},
};

} // namespace

TEST(FleetCheck, SoundSetupHasNoFinding) {
    sound_setup s;
    // Every finding is reported with its message, which tells more than a count when a new rule
    // starts to object to the base setup. The other cases rest on this one: they expect no
    // findings beyond the one they cause.
    std::vector<finding> findings = check_setup(s.document);
    for (const finding& item : findings)
        ADD_FAILURE() << item.message;
}

TEST(FleetCheck, EachRuleFindsItsValueAndNotItsNearMiss) {
    for (const rule_case& c : rule_cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no change adds to the one before.
        sound_setup s;
        c.change(s);
        std::vector<finding> findings = check_setup(s.document);
        // Calling rfind with position 0 matches only at the very start, so a message that merely
        // mentions the battery later on is still unexpected.
        if (!c.finds) {
            // a near miss may still spend the battery faster than the service interval: that
            // warning is a rule of its own (its case below)
            for (const finding& item : findings)
                if (item.message.rfind("Battery about ", 0) != 0)
                    ADD_FAILURE() << "unexpected: " << item.message;
            // The checks below are for a finding that must exist, and reading the front of an
            // empty list would be undefined.
            continue;
        }
        // a duplicate is found on both stations; everything else on the first alone
        ASSERT_FALSE(findings.empty());
        // Findings on row 1 come before those on row 2, so for a duplicate the first one belongs
        // to the changed station.
        const finding& item = findings.front();
        EXPECT_EQ(item.severity, c.severity);
        EXPECT_EQ(item.element, c.element);
        EXPECT_EQ(item.attribute, c.attribute);
        EXPECT_NE(item.message.find(c.message), std::string::npos) << item.message;
        // A COM port belongs to the setup and not to a station, which a finding shows by a null
        // station and row 0.
        if (item.element == "COMPORT") {
            EXPECT_EQ(item.station, nullptr);
            EXPECT_EQ(item.row, 0);
        } else {
            EXPECT_EQ(item.station, s.station[0]);
            EXPECT_EQ(item.row, 1);
        }
        // Both duplicate rules, for IDs and for phone numbers, use these words, and each reports
        // the two stations that share the value.
        bool duplicate = item.message.find("is also") != std::string::npos;
        // The exact count also catches a change that sets off a second rule along with the one
        // meant.
        EXPECT_EQ(findings.size(), duplicate ? 2u : 1u);
    }
}

TEST(FleetCheck, NoMessageRepeatsThePin) {
    // All four break the PIN rule by length, by a character or by both. A message may describe
    // what is wrong, such as "has 3 characters", but must not contain the PIN, since reports are
    // shown and passed on.
    for (const char* pin : {"98x", "x7", "987654321", "ab cd"}) {
        sound_setup s;
        xml_set_attr(s.station[0], "pin", pin);
        for (const finding& item : check_setup(s.document))
            EXPECT_EQ(item.message.find(pin), std::string::npos);
    }
}

TEST(FleetCheck, DuplicatesNameTheOtherRowsEachAtItsOwnLine) {
    // Made without a root element, as the text loaded below brings its own.
    myXMLdocument document(nullptr);
    // Set before loading, since the line of an element is known only while the text is being read.
    document.keep_lines = true;
    const std::string text = "<SETUP>\n<STATIONS>\n"
                             "<STATION id=\"7\" />\n"
                             "<STATION id=\"8\" />\n"
                             "<STATION id=\"7\" />\n"
                             "<STATION id=\"007\" />\n"
                             "</STATIONS>\n</SETUP>\n";
    ASSERT_NE(document.load_text(text.data(), text.size(), "t.xml"), nullptr) << document.error();
    std::vector<std::string> messages;
    // an editor that jumps to the line shows the station the finding is about
    const int line_of_row[] = {0, 3, 4, 5, 6};
    // These bare stations break other rules as well, so only the findings on the ID are kept. Rows
    // count from 1, which is why the table of lines starts with an unused 0.
    for (const finding& item : check_setup(document))
        if (item.attribute == "id") {
            messages.push_back(std::to_string(item.row) + ": " + item.message);
            EXPECT_EQ(item.line, line_of_row[item.row]);
            EXPECT_EQ(item.field, "Station ID");
        }
    // Each message quotes the ID as its own station writes it, 007 on row 4, and names the other
    // rows but not its own. Row 2, with ID 8, appears nowhere.
    EXPECT_EQ(messages, (std::vector<std::string>{"1: Station ID \"7\" is also the ID of rows 3, 4",
                                                  "3: Station ID \"7\" is also the ID of rows 1, 4",
                                                  "4: Station ID \"007\" is also the ID of rows 1, 3"}));
}

TEST(FleetCheck, SmsTextCountsCharactersOfAUtf8Document) {
    // 160 accented letters are 320 bytes in UTF-8, and still one SMS
    std::string letters;
    // The two bytes C3 A9 are one accented letter in UTF-8, so the loop gives 160 characters in
    // 320 bytes.
    for (int i = 0; i < 160; ++i)
        letters += "\xC3\xA9";
    // The same bytes are checked with and without the declaration. Declared as UTF-8 they count as
    // 160 characters and fit; without it they count as more than 160 and give the one warning.
    for (bool utf8 : {true, false}) {
        myXMLdocument document(nullptr);
        // The station has an ID and a phone number of three digits, the least that passes, so the
        // SMS text is all that can be found.
        std::string text = std::string(utf8 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "") +
                           "<SETUP><STATIONS><STATION id=\"1\" phone_nbr=\"123\"><CONFIGURATION>"
                           "<SMS_TEXT_ACQ value=\"" +
                           letters + "\"/></CONFIGURATION></STATION></STATIONS></SETUP>";
        ASSERT_NE(document.load_text(text.data(), text.size(), "t.xml"), nullptr) << document.error();
        std::vector<finding> findings = check_setup(document);
        // The list is tested before its front is read, because the message is put together even
        // when no finding exists.
        EXPECT_EQ(findings.size(), utf8 ? 0u : 1u) << (findings.empty() ? "" : findings.front().message);
    }
}

TEST(FleetCheck, ManyDuplicatesNameAFewRows) {
    sound_setup s;
    // Row 1 already has ID 1 and row 2 has ID 2, so the new stations are rows 3 to 22.
    for (int i = 0; i < 20; ++i)
        xml_set_attr(xml_add_element(s.setup.el_stations, "STATION"), "id", "1");
    std::vector<finding> findings = check_setup(s.document);
    ASSERT_FALSE(findings.empty());
    // Row 1 shares its ID with 20 others: the first five are named and the remaining 15 only
    // counted, which keeps the message short however many there are.
    EXPECT_EQ(findings.front().message, "Station ID \"1\" is also the ID of rows 3, 4, 5, 6, 7 and 15 more");
}

TEST(FleetCheck, CountText) {
    // Errors come first, then warnings. Only a count of exactly one takes the singular, so zero is
    // written like the larger numbers.
    EXPECT_EQ(count_text({0, 0}), "0 errors, 0 warnings");
    EXPECT_EQ(count_text({1, 1}), "1 error, 1 warning");
    EXPECT_EQ(count_text({2, 3}), "2 errors, 3 warnings");
}

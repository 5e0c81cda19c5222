/*
 * Checks a loaded setup against the rules for its fields and returns the problems as a list of
 * findings, each an error or a warning tied to an element, a row and a line. check_setup puts the
 * port findings first, then goes through the stations in list order: duplicates, identity,
 * configuration, control characters. check_ports and check_station run parts of this alone. The
 * station checks go through station_checker, whose add drops empty messages, so a rule reports a
 * sound value by returning "". Findings point into the document, so it must outlive them.
 */
#include "fleet/check.h"

#include "station/setup.h"
#include "fleet/fleet_text.h"
#include "fleet/text_utf8.h"
#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "lib/lib_text.h"
#include "lib/lib_xml.h"
#include "station/field_table.h"
#include "station/station.h"
#include "station/station_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The order matters: check_configuration uses the indices 2, 3 and 4 by number, and
// configuration_parts::counts has one slot for each name. A new name goes at the end, and the
// arrays and loops of 5 must grow with it.
constexpr const char* count_elements[] = {"ACQ_INTERVAL0", "ACQ_INTERVAL1", "GSM_INTERVAL", "GSM_DURATION",
                                          "GSM_SMS_DURATION"};

// a duplicate names this many other rows at most, so a fleet of one ID stays readable
constexpr size_t rows_named = 5;

// collects the findings of one station
struct station_checker {
    // The list belongs to the caller and is only appended to, so several checkers can fill the
    // same one in turn. The members are set by position in a braced list, so their order must stay
    // as it is.
    std::vector<finding>& out;
    TiXmlElement* station;
    int row;
    const char* id;
    bool utf8;

    void add(finding_severity severity, TiXmlElement* element, const char* element_name,
             const char* attribute, std::string message, int sequence = -1) {
        // An empty message means that the rule found nothing. Callers can therefore pass a rule's
        // result straight in without testing it.
        if (message.empty()) return;
        finding item;
        item.severity = severity;
        item.row = row;
        item.station = station;
        item.station_id = id;
        item.element = element_name;
        item.attribute = attribute;
        item.field = caption_of(element, element_name, attribute);
        item.sequence = sequence;
        item.message = std::move(message);
        // The element is null when the finding is about something that is not there; the station's
        // line is then the nearest place to show.
        item.line = xml_line(element ? element : station);
        out.push_back(std::move(item));
    }

    // the caption of the field a value belongs to: a channel row's by its port and channel
    static std::string caption_of(TiXmlElement* element, const char* element_name, const char* attribute) {
        // An empty attribute stands for the element itself and is looked up as "present". An ACQ
        // needs its port and channel for the key, because the same element name serves many rows.
        // With no matching field the caption is empty, as for a CONDITIONAL_SMS.
        const field_info* field = nullptr;
        if (std::strcmp(element_name, "ACQ") == 0)
            field =
                find_field(channel_field_key(xml_attr_int(element, "port"), xml_attr_int(element, "channel"),
                                             *attribute ? attribute : "present"));
        else if (std::strcmp(element_name, "ACQ_VBAT") == 0)
            field = find_field(std::string("ACQ_VBAT/") + (*attribute ? attribute : "present"));
        else if (*attribute)
            field = find_field(element_name, attribute);
        return field ? field->caption : std::string();
    }

    size_t characters(const char* text) const { return character_count(text, utf8); }

    // the program's words (the user's language) in the setup's bytes
    std::string words(const std::string& text) const { return ostrel_in_setup(text, utf8); }

    void check_identity() {
        // xml_attr can return null, so id_problem and pin_problem can tell a missing attribute
        // from an empty one. A bad ID or PIN is an error, a doubtful phone number only a warning.
        add(severity_error, station, "STATION", "id", id_problem(xml_attr(station, "id"), utf8));
        add(severity_error, station, "STATION", "pin", pin_problem(xml_attr(station, "pin"), utf8));
        add(severity_warning, station, "STATION", "phone_nbr",
            phone_problem(*find_field("STATION/phone_nbr"), xml_attr_text(station, "phone_nbr"),
                          new_station_phone_nbr, true, utf8));
    }

    // a control character below 0x20 (but tab, line feed and carriage return) is kept as the
    // reference the program has always written for it, which other XML readers refuse
    void check_control_characters(TiXmlElement* element) {
        std::vector<std::pair<const char*, const char*>> attributes;
        xml_attributes(element, attributes);
        for (const auto& [name, value] : attributes) {
            // The bytes are read as unsigned: as signed values, those from 0x80 up would be
            // negative and pass for control characters.
            for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p; ++p) {
                if (*p >= 0x20 || *p == '\t' || *p == '\n' || *p == '\r') continue;
                char code[16];
                // The byte 1 is shown as &#x01;, and 31 as &#x1F;.
                std::snprintf(code, sizeof code, "&#x%02X;", *p);
                add(severity_warning, element, xml_name(element), name,
                    ostrel_fill(words(ostrel_tr("check", "%1 of %2: holds a control character, written %3, "
                                                         "which other XML readers refuse")),
                                {name, xml_name(element), code}));
                // One finding for an attribute is enough, so the search stops at its first control
                // character.
                break;
            }
        }
        // Calls itself for each child, so one call on the station reaches every element below it
        // at any depth.
        for (TiXmlElement* child = xml_first_element(element); child; child = xml_next_element(child))
            check_control_characters(child);
    }

    // the value of an element of the configuration that is there; null when it is not
    static const char* present_value(TiXmlElement* element) { return xml_attr(element, "value"); }

    // the first child of each name the rules read (names exact, as every reader takes
    // them), and the sequences (any letter case), found in one pass
    struct configuration_parts {
        // A slot left null means that the configuration has no such element. The slots follow the
        // order of count_elements.
        TiXmlElement* counts[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
        TiXmlElement *sms = nullptr, *phone = nullptr, *sysctrl = nullptr, *text_acq = nullptr,
                     *text_eol = nullptr;
        std::vector<TiXmlElement*> sequences;
    };

    static void take_first(TiXmlElement*& slot, TiXmlElement* element) {
        // Later elements of the same name are ignored, so the rules look at the first one only.
        if (!slot) slot = element;
    }

    static configuration_parts parts_of(TiXmlElement* configuration) {
        configuration_parts parts;
        for (TiXmlElement* child = xml_first_element(configuration); child; child = xml_next_element(child)) {
            const char* name = xml_name(child);
            bool known = false;
            for (int i = 0; i < 5 && !known; ++i)
                if (std::strcmp(name, count_elements[i]) == 0) {
                    take_first(parts.counts[i], child);
                    known = true;
                }
            // The names are exclusive, so a count element needs none of the comparisons below.
            if (known) continue;
            if (std::strcmp(name, "SMS_NUMBER") == 0)
                take_first(parts.sms, child);
            else if (std::strcmp(name, "PHONE_NUMBER") == 0)
                take_first(parts.phone, child);
            else if (std::strcmp(name, "SYSCTRL") == 0)
                take_first(parts.sysctrl, child);
            else if (std::strcmp(name, "SMS_TEXT_ACQ") == 0)
                take_first(parts.text_acq, child);
            else if (std::strcmp(name, "SMS_TEXT_EOL") == 0)
                take_first(parts.text_eol, child);
            else if (xml_name_equals(child, "ACQUISITION_SEQUENCE"))
                parts.sequences.push_back(child);
        }
        return parts;
    }

    void check_configuration(TiXmlElement* configuration) {
        // A station without a CONFIGURATION gets no finding from here.
        if (!configuration) return;
        configuration_parts parts = parts_of(configuration);
        const field_info* fields[5];
        int32_t seconds[5] = {0, 0, 0, 0, 0};
        // True only for a value that is present, breaks no rule and was read into seconds. The
        // comparisons between two values rely on it.
        bool sound[5] = {false, false, false, false, false};
        for (int i = 0; i < 5; ++i) {
            fields[i] = find_field(count_elements[i], "value");
            const char* value = present_value(parts.counts[i]);
            // A missing count element is passed over without a finding and stays unsound.
            if (!value) continue;
            std::string problem = count_problem(*fields[i], value, false, utf8);
            // plain_integer runs only when the rule found no problem, so seconds[i] may still be 0
            // for a bad value.
            sound[i] = problem.empty() && plain_integer(value, &seconds[i]);
            add(severity_error, parts.counts[i], count_elements[i], "value", problem);
        }
        // GSM_INTERVAL 2, GSM_DURATION 3, GSM_SMS_DURATION 4
        if (sound[2] && sound[3])
            add(severity_error, parts.counts[3], "GSM_DURATION", "value",
                duration_problem(*fields[3], seconds[3], *fields[2], seconds[2], true, utf8));
        // Compared only when both numbers are sound: a bad number already has its own finding and
        // would make a second one meaningless. The SMS duration gives a warning, where
        // GSM_DURATION above gives an error.
        if (sound[2] && sound[4])
            add(severity_warning, parts.counts[4], "GSM_SMS_DURATION", "value",
                duration_problem(*fields[4], seconds[4], *fields[2], seconds[2], false, utf8));

        if (const char* value = present_value(parts.sms))
            add(severity_warning, parts.sms, "SMS_NUMBER", "value",
                phone_problem(*find_field("SMS_NUMBER/value"), value, new_station_sms_number, false, utf8));
        // Kept outside the if because call_number_problem below needs it as well, null included.
        const char* phone_value = present_value(parts.phone);
        if (phone_value)
            add(severity_warning, parts.phone, "PHONE_NUMBER", "value",
                phone_problem(*find_field("PHONE_NUMBER/value"), phone_value, new_station_phone_number, false,
                              utf8));
        // Judges gsm_call and the phone number together, so it also runs when the number is
        // missing. The finding then points to SYSCTRL, where the call is switched on, and failing
        // that add falls back to the station's line.
        add(severity_warning, parts.phone ? parts.phone : parts.sysctrl, "PHONE_NUMBER", "value",
            call_number_problem(xml_attr_equals(parts.sysctrl, "gsm_call", "on"), phone_value, utf8));

        // The SMS rules are given the length in characters and not the text, so an accented letter
        // of two bytes in a UTF-8 setup counts once.
        if (const char* value = present_value(parts.text_acq))
            add(severity_warning, parts.text_acq, "SMS_TEXT_ACQ", "value",
                sms_text_problem(*find_field("SMS_TEXT_ACQ/value"), characters(value), utf8));
        if (const char* value = present_value(parts.text_eol))
            add(severity_warning, parts.text_eol, "SMS_TEXT_EOL", "value",
                sms_text_problem(*find_field("SMS_TEXT_EOL/value"), characters(value), utf8));

        for (TiXmlElement* sequence : parts.sequences)
            check_sequence(sequence);
    }

    // "Slow sequence, <problem>"
    std::string in_sequence(const std::string& name, const std::string& problem) const {
        // Both arguments must already be in the setup's bytes, as name() and the rule functions
        // called with utf8 provide them; only the pattern is converted here.
        return ostrel_fill(words(ostrel_tr("check", "%1, %2")), {name, problem});
    }

    void check_sequence(TiXmlElement* sequence) {
        int number = xml_attr_int(sequence, "value");
        // named only for a finding: a sound sequence asks no translation
        auto name = [this, number] { return words(sequence_title(number)); };
        bool any_threshold = false;
        bool acts = false;
        TiXmlElement* first_action = nullptr;
        for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry)) {
            if (xml_name_equals(entry, "ACQ")) {
                // An entry whose compare is neither "ge" nor "lt" has no threshold in use, so
                // whatever its threshold attribute holds is not checked.
                if (!xml_attr_equals(entry, "compare", "ge") && !xml_attr_equals(entry, "compare", "lt"))
                    continue;
                // Set before the number is looked at. A threshold that cannot be read thus gives
                // its own error, and not also the warning that no channel has one.
                any_threshold = true;
                const char* threshold = xml_attr_text(entry, "threshold");
                if (!decimal_number(threshold)) {
                    // a channel of the dialogs by its row's caption, another by its port and channel
                    const int port = xml_attr_int(entry, "port"), channel = xml_attr_int(entry, "channel");
                    const field_info* field = find_field(channel_field_key(port, channel, "threshold"));
                    std::string what = field ? field->caption
                                             : ostrel_arg(ostrel_tr("check", "port %1 channel %2: threshold"),
                                                          port, channel);
                    add(severity_error, entry, "ACQ", "threshold",
                        in_sequence(name(), threshold_problem(what, threshold, "12.5", utf8)), number);
                }
            } else if (xml_name_equals(entry, "ACQ_VBAT")) {
                const char* threshold = xml_attr(entry, "threshold");
                // A battery entry may lack the attribute, but a value that is there must be a
                // number. any_threshold stays untouched: the warning at the end is about measured
                // channels, so a battery threshold does not prevent it.
                if (threshold && !decimal_number(threshold))
                    add(severity_error, entry, "ACQ_VBAT", "threshold",
                        in_sequence(name(), threshold_problem(field_caption("ACQ_VBAT/threshold"), threshold,
                                                              "11.9", utf8)),
                        number);
            } else if (xml_name_equals(entry, "CONDITIONAL_SMS")) {
                acts = true;
                if (!first_action) first_action = entry;
            } else if (xml_name_equals(entry, "CONDITIONAL_ACTION")) {
                // an action that forces no output does nothing
                bool forces =
                    (xml_attr_int(entry, "and") & 15) != 15 || (xml_attr_int(entry, "or") & 15) != 0;
                // Only the low four bits count. An and of 255 with an or of 0 masks to 15 and 0
                // and forces nothing; an and of 14, or an or of 1, does.
                if (forces) {
                    acts = true;
                    if (!first_action) first_action = entry;
                }
            }
        }
        // Decided after the loop, because a channel with a threshold may come after the action.
        // The sequence gets one warning, placed at its first SMS or forcing action.
        if (acts && !any_threshold)
            add(severity_warning, first_action, xml_name(first_action), "",
                ostrel_fill(words(ostrel_tr("check", "%1: sends an SMS or forces outputs when a threshold is "
                                                     "passed, but no measured channel has a threshold")),
                            {name()}),
                number);
    }
};

TiXmlElement* last_port(TiXmlElement* comports, const char* type) {
    TiXmlElement* found = nullptr;
    // The loop does not stop at a match, so the last COMPORT of the type is returned, or null when
    // there is none.
    for (TiXmlElement* child = xml_first_element(comports); child; child = xml_next_element(child))
        if (xml_name_equals(child, "COMPORT") && xml_attr_equals(child, "type", type)) found = child;
    return found;
}

void add_port_findings(myXMLdocument& document, std::vector<finding>& out) {
    const bool utf8 = document.encoding() == xml_encoding::utf8;
    TiXmlElement* comports = document.find("/COMPORTS");
    for (const char* type : {"direct", "modem"}) {
        TiXmlElement* port = last_port(comports, type);
        // A type without any COMPORT gives no finding; only an existing one with an empty port
        // does.
        if (!port || *xml_attr_text(port, "port")) continue;
        // No station is set, and finding_place describes a finding without one as "ports and
        // folders".
        finding item;
        item.severity = severity_warning;
        item.element = "COMPORT";
        item.attribute = "port";
        item.field = field_caption(type[0] == 'd' ? "COMPORT[direct]/port" : "COMPORT[modem]/port");
        item.message = ostrel_fill(
            ostrel_in_setup(ostrel_tr("check", "%1 is empty; expected a name such as COM1"), utf8),
            {ostrel_in_setup(ostrel_tr("fields", item.field.c_str()), utf8)});
        item.line = xml_line(port);
        out.push_back(std::move(item));
    }
}

// the key under which two IDs are the same station: the number when it is plain, else the text
std::string id_key(const char* id) {
    int32_t value = 0;
    // "007" and "7" both give the key "7". Any other text gets a leading \x01, which no number's
    // key can start with, so the two kinds cannot meet.
    if (plain_integer(id, &value)) return std::to_string(value);
    return std::string("\x01") + id;
}

// the rows but except, "3, 5" (the first rows_named of them); *others: how many more there are,
// *count: how many in all
std::string rows_text(const std::vector<int>& rows, int except, size_t* others, size_t* count) {
    // For the rows 1 to 8 without row 1, the text is "2, 3, 4, 5, 6", *others is 2 and *count is
    // 7.
    std::string text;
    size_t named = 0;
    *others = 0;
    for (int row : rows) {
        if (row == except) continue;
        // Goes on past the limit instead of stopping, because the remaining rows still have to be
        // counted.
        if (named == rows_named) {
            ++*others;
            continue;
        }
        text += (named ? ", " : "") + std::to_string(row);
        ++named;
    }
    *count = named + *others;
    return text;
}

// stations that share a value: each gets one finding naming the rows of the others, at
// its own line
void check_duplicates(const std::vector<duplicate_member>& stations, std::vector<finding>& out, bool phones,
                      bool utf8) {
    // the stations' keys sorted: equal keys side by side, without a table of groups to fill
    std::vector<std::string> made; // keys that differ from their text ("007" is "7")
    made.reserve(16);
    std::vector<std::pair<std::string_view, size_t>> keys;
    keys.reserve(stations.size());
    // Half-open ranges: the second index is one past the last key of the group.
    std::vector<std::pair<size_t, size_t>> spans; // first and end index into keys
    for (size_t i = 0; i < stations.size(); ++i) {
        TiXmlElement* station = stations[i].station;
        if (phones) {
            const char* phone = xml_attr_text(station, "phone_nbr");
            // an empty or placeholder number has its own finding
            if (!*phone || std::strcmp(phone, new_station_phone_nbr) == 0) continue;
            keys.emplace_back(phone, i);
        } else {
            const char* id = xml_attr(station, "id");
            // A station without an ID takes no part. An empty one does, so two empty IDs are found
            // as duplicates.
            if (!id) continue;
            std::string key = id_key(id);
            // An ID already in its plain form, such as "7", is viewed in the document without a
            // copy. "007" and all text IDs need a made key.
            if (key == id) {
                keys.emplace_back(id, i);
            } else {
                // the made keys keep their texts where the views point: a list of its own
                made.push_back(std::move(key));
                // A view without data marks a key whose text lies in made. Setting it now would be
                // wrong: when made grows its strings move, and short ones carry their characters
                // with them.
                keys.emplace_back(std::string_view(), i);
            }
        }
    }
    // the views of made keys are set once the list no longer grows
    size_t made_at = 0;
    // Relies on keys still being in the order of insertion, so that the nth empty view belongs to
    // the nth made key. The sort must come after this.
    for (auto& key : keys)
        if (key.first.data() == nullptr) key.first = made[made_at++];
    // Pairs with equal keys are ordered by station index, so each group comes out in list order.
    std::sort(keys.begin(), keys.end());
    for (size_t first = 0; first < keys.size();) {
        size_t end = first + 1;
        while (end < keys.size() && keys[end].first == keys[first].first)
            ++end;
        // A run of one key is a station that shares its value with nobody.
        if (end - first > 1) spans.emplace_back(first, end);
        first = end;
    }
    std::vector<duplicate_member> group;
    for (const auto& span : spans) {
        group.clear();
        for (size_t at = span.first; at < span.second; ++at)
            group.push_back(stations[keys[at].second]);
        add_duplicate_findings(group, phones, utf8, out);
    }
}

} // namespace

// Gives the key by which one station would be grouped, or false when it takes no part. It must
// follow the same rules as check_duplicates, or the two would disagree about which stations are
// duplicates.
bool duplicate_key(TiXmlElement* station, bool phones, std::string* key) {
    if (phones) {
        const char* phone = xml_attr_text(station, "phone_nbr");
        // The placeholder number may stand in many stations without making them duplicates.
        if (!*phone || std::strcmp(phone, new_station_phone_nbr) == 0) return false;
        *key = phone;
        return true;
    }
    const char* id = xml_attr(station, "id");
    if (!id) return false;
    *key = id_key(id);
    return true;
}

void add_duplicate_findings(const std::vector<duplicate_member>& group, bool phones, bool utf8,
                            std::vector<finding>& out) {
    if (group.size() < 2) return;
    // All rows are gathered first because each member's message names the others. The rows must
    // differ from each other, since a member leaves itself out by its row number.
    std::vector<int> rows;
    rows.reserve(group.size());
    for (const duplicate_member& member : group)
        rows.push_back(member.row);
    for (const duplicate_member& member : group) {
        finding item;
        // A shared ID is an error, a shared phone number only a warning.
        item.severity = phones ? severity_warning : severity_error;
        item.row = member.row;
        item.station = member.station;
        // The ID as written and not its key: stations "007" and "7" are each shown with their own
        // text.
        item.station_id = xml_attr_text(member.station, "id");
        item.element = "STATION";
        item.attribute = phones ? "phone_nbr" : "id";
        item.field = field_caption(phones ? "STATION/phone_nbr" : "STATION/id");
        size_t more = 0, count = 0;
        // A group of rows 2, 4 and 9 gives the station in row 4 the text "2, 9", with count 2 and
        // more 0, so its message says "rows 2, 9".
        const std::string others = rows_text(rows, member.row, &more, &count);
        // "row 3", "rows 3, 5", "rows 3, 5, 7, 9, 11 and 2 more"
        const std::string named = count == 1 ? ostrel_arg(ostrel_tr("check", "row %1"), others)
                                  : more ? ostrel_arg(ostrel_tr("check", "rows %1 and %2 more"), others, more)
                                         : ostrel_arg(ostrel_tr("check", "rows %1"), others);
        const std::string frame = phones ? ostrel_tr("check", "%1 \"%2\" is also the number of %3")
                                         : ostrel_tr("check", "%1 \"%2\" is also the ID of %3");
        item.message =
            ostrel_fill(ostrel_in_setup(frame, utf8),
                        {ostrel_in_setup(ostrel_tr("fields", item.field.c_str()), utf8),
                         phones ? std::string(xml_attr_text(member.station, "phone_nbr")) : item.station_id,
                         ostrel_in_setup(named, utf8)});
        // each at its own station's line, so an editor that jumps there shows that station
        item.line = xml_line(member.station);
        out.push_back(std::move(item));
    }
}

std::vector<finding> check_ports(myXMLdocument& document) {
    std::vector<finding> out;
    // Without a root there is nothing loaded to look at, and the list stays empty.
    if (document.root) add_port_findings(document, out);
    return out;
}

std::vector<finding> check_station(TiXmlElement* station, int row, bool utf8) {
    std::vector<finding> out;
    if (!station) return out;
    // Duplicates are not looked for here, since they need the other stations. The row is taken
    // from the caller and only copied into the findings.
    station_checker checker{out, station, row, xml_attr_text(station, "id"), utf8};
    checker.check_identity();
    checker.check_configuration(xml_child(station, "CONFIGURATION"));
    // the station's own attributes, then everything below it
    checker.check_control_characters(station);
    return out;
}

std::vector<finding> check_setup(myXMLdocument& document) {
    std::vector<finding> out;
    if (!document.root) return out;
    bool utf8 = document.encoding() == xml_encoding::utf8;
    add_port_findings(document, out);

    std::vector<duplicate_member> stations;
    int row = 0;
    // Rows count from 1 in the order of stations_in.
    for (TiXmlElement* station : stations_in(stations_element(document)))
        stations.push_back({station, ++row});

    // Kept apart from out, because they come grouped by shared value and have to be sorted back to
    // their stations. IDs are checked before phone numbers, so a station's ID finding comes first.
    std::vector<finding> duplicates;
    check_duplicates(stations, duplicates, false, utf8);
    check_duplicates(stations, duplicates, true, utf8);
    // each station's findings together, in list order: its duplicates first
    std::unordered_map<TiXmlElement*, std::vector<finding>> duplicates_of;
    // Appending keeps the order within a station. The moved-from items left in duplicates are not
    // used again.
    for (finding& item : duplicates)
        duplicates_of[item.station].push_back(std::move(item));
    for (const duplicate_member& entry : stations) {
        // find does not add an entry, where [] would create an empty one for each station without
        // duplicates.
        auto found = duplicates_of.find(entry.station);
        if (found != duplicates_of.end())
            for (finding& item : found->second)
                out.push_back(std::move(item));
        station_checker checker{out, entry.station, entry.row, xml_attr_text(entry.station, "id"), utf8};
        // The same calls in the same order as in check_station, so a station checked alone gives
        // the same findings, apart from duplicates. Keep the two in step.
        checker.check_identity();
        checker.check_configuration(xml_child(entry.station, "CONFIGURATION"));
        checker.check_control_characters(entry.station);
    }
    return out;
}

finding_count count_findings(const std::vector<finding>& findings) {
    finding_count count;
    for (const finding& item : findings)
        (item.severity == severity_error ? count.errors : count.warnings)++;
    return count;
}

std::string count_text(const finding_count& count) {
    // Fixed English, such as "1 error, 0 warnings"; shown_count_text gives the translated form.
    return std::to_string(count.errors) + (count.errors == 1 ? " error, " : " errors, ") +
           std::to_string(count.warnings) + (count.warnings == 1 ? " warning" : " warnings");
}

std::string shown_count_text(const finding_count& count) {
    // The singular forms are whole phrases of their own, so a translation need not build them from
    // a number and a word.
    return ostrel_arg(ostrel_tr("check", "%1, %2"),
                      count.errors == 1 ? ostrel_tr("check", "1 error")
                                        : ostrel_arg(ostrel_tr("check", "%1 errors"), count.errors),
                      count.warnings == 1 ? ostrel_tr("check", "1 warning")
                                          : ostrel_arg(ostrel_tr("check", "%1 warnings"), count.warnings));
}

std::string finding_place(const finding& item, bool utf8_setup) {
    // Tested before the ID, because port findings have neither station nor ID and would otherwise
    // read as a station without ID.
    if (!item.station) return ostrel_tr("check", "ports and folders");
    if (item.station_id.empty())
        return ostrel_arg(ostrel_tr("check", "station without ID (row %1)"), item.row);
    // The ID is still in the setup's bytes, so utf8_setup must describe the setup the finding came
    // from. The row is added because several stations can share an ID.
    return ostrel_arg(ostrel_tr("check", "station %1 (row %2)"),
                      display_utf8(item.station_id, utf8_setup, false), item.row);
}

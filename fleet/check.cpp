#include "fleet/check.h"

#include "lib/lib_xml.h"
#include "station/station.h"
#include "station/station_rules.h"

#include <unordered_map>

namespace {

constexpr const char* count_elements[] = {"ACQ_INTERVAL0", "ACQ_INTERVAL1", "GSM_INTERVAL", "GSM_DURATION",
                                          "GSM_SMS_DURATION"};

// a duplicate names this many other rows at most, so a fleet of one ID stays readable
constexpr size_t rows_named = 5;

// collects the findings of one station
struct station_checker {
    std::vector<finding>& out;
    TiXmlElement* station;
    int row;
    std::string id;
    bool utf8;

    void add(finding_severity severity, TiXmlElement* element, const char* element_name,
             const char* attribute, std::string message, int sequence = -1) {
        if (message.empty()) return;
        finding item;
        item.severity = severity;
        item.row = row;
        item.station = station;
        item.station_id = id;
        item.element = element_name;
        item.attribute = attribute;
        item.sequence = sequence;
        item.message = std::move(message);
        item.line = xml_line(element ? element : station);
        out.push_back(std::move(item));
    }

    size_t characters(const char* text) const {
        size_t count = 0;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
            if (!utf8 || (*p & 0xC0) != 0x80) ++count;
        return count;
    }

    void check_identity() {
        add(severity_error, station, "STATION", "id", id_problem(xml_attr(station, "id")));
        add(severity_error, station, "STATION", "pin", pin_problem(xml_attr(station, "pin")));
        add(severity_warning, station, "STATION", "phone_nbr",
            phone_problem("phone number", xml_attr_text(station, "phone_nbr"), new_station_phone_nbr, true));
    }

    // the value of an element of the configuration that is there; null when it is not
    static const char* present_value(TiXmlElement* element) { return xml_attr(element, "value"); }

    void check_configuration(TiXmlElement* configuration) {
        if (!configuration) return;
        int32_t seconds[5] = {0, 0, 0, 0, 0};
        bool sound[5] = {false, false, false, false, false};
        for (int i = 0; i < 5; ++i) {
            TiXmlElement* element = xml_child(configuration, count_elements[i]);
            const char* value = present_value(element);
            if (!value) continue;
            std::string problem = count_problem(count_elements[i], value, unit_seconds);
            sound[i] = problem.empty() && plain_integer(value, &seconds[i]);
            add(severity_error, element, count_elements[i], "value", problem);
        }
        // GSM_INTERVAL 2, GSM_DURATION 3, GSM_SMS_DURATION 4
        if (sound[2] && sound[3] && seconds[3] >= seconds[2])
            add(severity_error, xml_child(configuration, "GSM_DURATION"), "GSM_DURATION", "value",
                "GSM_DURATION " + std::to_string(seconds[3]) + " s is not shorter than GSM_INTERVAL " +
                    std::to_string(seconds[2]) + " s");
        if (sound[2] && sound[4] && seconds[4] >= seconds[2])
            add(severity_warning, xml_child(configuration, "GSM_SMS_DURATION"), "GSM_SMS_DURATION", "value",
                "GSM_SMS_DURATION " + std::to_string(seconds[4]) + " s is not shorter than GSM_INTERVAL " +
                    std::to_string(seconds[2]) + " s");

        TiXmlElement* sms = xml_child(configuration, "SMS_NUMBER");
        if (const char* value = present_value(sms))
            add(severity_warning, sms, "SMS_NUMBER", "value",
                phone_problem("SMS_NUMBER", value, new_station_sms_number, false));
        TiXmlElement* phone = xml_child(configuration, "PHONE_NUMBER");
        const char* phone_value = present_value(phone);
        if (phone_value)
            add(severity_warning, phone, "PHONE_NUMBER", "value",
                phone_problem("PHONE_NUMBER", phone_value, new_station_phone_number, false));
        TiXmlElement* sysctrl = xml_child(configuration, "SYSCTRL");
        if (xml_attr_equals(sysctrl, "gsm_call", "on") && (!phone_value || !*phone_value))
            add(severity_warning, phone ? phone : sysctrl, "PHONE_NUMBER", "value",
                "gsm_call is on but PHONE_NUMBER is empty; expected the number the station calls");

        for (const char* name : {"SMS_TEXT_ACQ", "SMS_TEXT_EOL"}) {
            TiXmlElement* element = xml_child(configuration, name);
            if (const char* value = present_value(element))
                add(severity_warning, element, name, "value", sms_text_problem(name, characters(value)));
        }

        for (TiXmlElement* child = xml_first_element(configuration); child; child = xml_next_element(child))
            if (xml_name_equals(child, "ACQUISITION_SEQUENCE")) check_sequence(child);
    }

    static std::string sequence_name(int number) {
        switch (number) {
        case 0:
            return "slow sequence";
        case 1:
            return "fast sequence";
        case 2:
            return "health sequence";
        default:
            return "sequence " + std::to_string(number);
        }
    }

    void check_sequence(TiXmlElement* sequence) {
        int number = xml_attr_int(sequence, "value");
        std::string name = sequence_name(number);
        bool any_threshold = false;
        bool acts = false;
        TiXmlElement* first_action = nullptr;
        for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry)) {
            if (xml_name_equals(entry, "ACQ")) {
                if (!xml_attr_equals(entry, "compare", "ge") && !xml_attr_equals(entry, "compare", "lt"))
                    continue;
                any_threshold = true;
                const char* threshold = xml_attr_text(entry, "threshold");
                if (!decimal_number(threshold))
                    add(severity_error, entry, "ACQ", "threshold",
                        name + ", port " + std::to_string(xml_attr_int(entry, "port")) + " channel " +
                            std::to_string(xml_attr_int(entry, "channel")) + ": threshold \"" + threshold +
                            "\" is not a decimal number such as 12.5",
                        number);
            } else if (xml_name_equals(entry, "ACQ_VBAT")) {
                const char* threshold = xml_attr(entry, "threshold");
                if (threshold && !decimal_number(threshold))
                    add(severity_error, entry, "ACQ_VBAT", "threshold",
                        name + ", battery: end-of-life threshold \"" + std::string(threshold) +
                            "\" is not a decimal number such as 11.9",
                        number);
            } else if (xml_name_equals(entry, "CONDITIONAL_SMS")) {
                acts = true;
                if (!first_action) first_action = entry;
            } else if (xml_name_equals(entry, "CONDITIONAL_ACTION")) {
                // an action that forces no output does nothing
                bool forces =
                    (xml_attr_int(entry, "and") & 15) != 15 || (xml_attr_int(entry, "or") & 15) != 0;
                if (forces) {
                    acts = true;
                    if (!first_action) first_action = entry;
                }
            }
        }
        if (acts && !any_threshold)
            add(severity_warning, first_action, xml_name(first_action), "",
                name + ": sends an SMS or forces outputs when a threshold is passed, but no measured channel "
                       "has a threshold",
                number);
    }
};

TiXmlElement* last_port(TiXmlElement* comports, const char* type) {
    TiXmlElement* found = nullptr;
    for (TiXmlElement* child = xml_first_element(comports); child; child = xml_next_element(child))
        if (xml_name_equals(child, "COMPORT") && xml_attr_equals(child, "type", type)) found = child;
    return found;
}

void check_ports(myXMLdocument& document, std::vector<finding>& out) {
    TiXmlElement* comports = document.find("/COMPORTS");
    for (const char* type : {"direct", "modem"}) {
        TiXmlElement* port = last_port(comports, type);
        if (!port || *xml_attr_text(port, "port")) continue;
        finding item;
        item.severity = severity_warning;
        item.element = "COMPORT";
        item.attribute = "port";
        item.message = std::string("the COM port name of the ") +
                       (type[0] == 'd' ? "direct (cable)" : "modem") +
                       " connection is empty; expected a name such as COM1";
        item.line = xml_line(port);
        out.push_back(std::move(item));
    }
}

// the key under which two IDs are the same station: the number when it is plain, else the text
std::string id_key(const char* id) {
    int32_t value = 0;
    if (plain_integer(id, &value)) return std::to_string(value);
    return std::string("\x01") + id;
}

std::string rows_text(const std::vector<int>& rows, int except) {
    std::string text;
    size_t named = 0, others = 0;
    for (int row : rows) {
        if (row == except) continue;
        if (named == rows_named) {
            ++others;
            continue;
        }
        text += (named ? ", " : "") + std::to_string(row);
        ++named;
    }
    if (others) text += " and " + std::to_string(others) + " more";
    return text;
}

struct station_entry {
    TiXmlElement* station;
    int row;
};

// stations that share a value: each gets one finding naming the rows of the others, at
// the line of the first of them
void check_duplicates(const std::vector<station_entry>& stations, std::vector<finding>& out, bool phones) {
    std::unordered_map<std::string, std::vector<size_t>> groups;
    groups.reserve(stations.size());
    for (size_t i = 0; i < stations.size(); ++i) {
        TiXmlElement* station = stations[i].station;
        if (phones) {
            const char* phone = xml_attr_text(station, "phone_nbr");
            // an empty or placeholder number has its own finding
            if (!*phone || std::string(phone) == new_station_phone_nbr) continue;
            groups[phone].push_back(i);
        } else {
            const char* id = xml_attr(station, "id");
            if (!id) continue;
            groups[id_key(id)].push_back(i);
        }
    }
    std::vector<std::pair<size_t, const std::vector<size_t>*>> found;
    for (const auto& group : groups)
        if (group.second.size() > 1) found.emplace_back(group.second.front(), &group.second);
    if (found.empty()) return;
    for (const auto& group : found) {
        std::vector<int> rows;
        for (size_t index : *group.second)
            rows.push_back(stations[index].row);
        int first_line = xml_line(stations[group.first].station);
        for (size_t index : *group.second) {
            const station_entry& entry = stations[index];
            finding item;
            item.severity = phones ? severity_warning : severity_error;
            item.row = entry.row;
            item.station = entry.station;
            item.station_id = xml_attr_text(entry.station, "id");
            item.element = "STATION";
            item.attribute = phones ? "phone_nbr" : "id";
            std::string others = rows_text(rows, entry.row);
            bool one = others.find(',') == std::string::npos && others.find(" and ") == std::string::npos;
            item.message =
                phones
                    ? "phone number \"" + std::string(xml_attr_text(entry.station, "phone_nbr")) +
                          "\" is also the number of " + (one ? "row " : "rows ") + others
                    : "ID \"" + item.station_id + "\" is also the ID of " + (one ? "row " : "rows ") + others;
            item.line = first_line;
            out.push_back(std::move(item));
        }
    }
}

} // namespace

std::vector<finding> check_station(TiXmlElement* station, int row, bool utf8) {
    std::vector<finding> out;
    if (!station) return out;
    station_checker checker{out, station, row, xml_attr_text(station, "id"), utf8};
    checker.check_identity();
    checker.check_configuration(xml_child(station, "CONFIGURATION"));
    return out;
}

std::vector<finding> check_setup(myXMLdocument& document) {
    std::vector<finding> out;
    if (!document.root) return out;
    bool utf8 = document.encoding() == xml_encoding::utf8;
    check_ports(document, out);

    std::vector<station_entry> stations;
    int row = 0;
    for (TiXmlElement* child = xml_first_element(document.find("/STATIONS")); child;
         child = xml_next_element(child))
        if (xml_name_equals(child, "STATION")) stations.push_back({child, ++row});

    std::vector<finding> duplicates;
    check_duplicates(stations, duplicates, false);
    check_duplicates(stations, duplicates, true);
    // each station's findings together, in list order: its duplicates first
    std::unordered_map<TiXmlElement*, std::vector<finding>> duplicates_of;
    for (finding& item : duplicates)
        duplicates_of[item.station].push_back(std::move(item));
    for (const station_entry& entry : stations) {
        auto found = duplicates_of.find(entry.station);
        if (found != duplicates_of.end())
            for (finding& item : found->second)
                out.push_back(std::move(item));
        station_checker checker{out, entry.station, entry.row, xml_attr_text(entry.station, "id"), utf8};
        checker.check_identity();
        checker.check_configuration(xml_child(entry.station, "CONFIGURATION"));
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
    return std::to_string(count.errors) + (count.errors == 1 ? " error, " : " errors, ") +
           std::to_string(count.warnings) + (count.warnings == 1 ? " warning" : " warnings");
}

std::string finding_place(const finding& item) {
    if (!item.station) return "ports and folders";
    std::string id = item.station_id.empty() ? "without ID" : item.station_id;
    return "station " + id + " (row " + std::to_string(item.row) + ")";
}

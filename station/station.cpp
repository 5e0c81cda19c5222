/*
 * Fills a STATION element with the parts of a new station, and reads or writes single values in
 * its CONFIGURATION. complete_station goes from the outside in: attributes, CONFIGURATION, the
 * three sequences, then the valued children and switches of the two tables, each step adding only
 * what is absent. The config value functions share config_child and so agree on the first child of
 * a name, whereas sequences are taken by number. The default PIN is state of the whole process,
 * read when a station is completed.
 */
#include "station/station.h"

#include "lib/lib_text.h"
#include "lib/lib_xml.h"

#include <cstring>

namespace {

// The local static is built at the first call, so the setting is ready whenever it is first asked
// for. The reference lets the setter assign to the very string the getter copies.
std::string& pin_setting() {
    static std::string pin = factory_default_pin;
    return pin;
}

// adds the attribute with its default only when it is absent; an empty value stays
void ensure_attr(TiXmlElement* element, const char* name, const char* default_text) {
    if (!xml_attr(element, name)) xml_set_attr(element, name, default_text);
}

// the first child of that name; the name is one segment, never a path
TiXmlElement* config_child(TiXmlElement* configuration, const char* element) {
    if (!configuration || !element || !*element) return nullptr;
    return xml_child(configuration, element);
}

// a sequence as a new station has it: power on, battery voltage, power off
TiXmlElement* add_default_sequence(TiXmlElement* configuration, const char* number) {
    TiXmlElement* sequence = xml_add_element(configuration, "ACQUISITION_SEQUENCE");
    xml_set_attr(sequence, "value", number);
    xml_set_attr(xml_add_element(sequence, "PROBES_POWER"), "state", "1");
    xml_set_attr(xml_add_element(sequence, "ACQ_VBAT"), "channel", "0");
    xml_set_attr(xml_add_element(sequence, "PROBES_POWER"), "state", "0");
    return sequence;
}

// One row of the tables below: the text an attribute of the named element gets when it is absent.
// The rows point to literals and constants that live as long as the program, so nothing is freed.
struct default_value {
    const char* element;
    const char* attribute;
    const char* text;
};

// the valued children of CONFIGURATION in the order a new station gets them
const default_value config_defaults[] = {
    {"ACQ_INTERVAL0", "value", "900"},
    {"ACQ_INTERVAL1", "value", "300"},
    {"GSM_INTERVAL", "value", "86400"},
    {"GSM_DURATION", "value", "1200"},
    {"GSM_SMS_DURATION", "value", "3600"},
    {"SMS_NUMBER", "value", new_station_sms_number},
    {"PHONE_NUMBER", "value", new_station_phone_number},
    {"SMS_TEXT_ACQ", "value", "ALARM ! Station "},
    {"SMS_TEXT_EOL", "value", "Low Bat. Station "},
    {"SYSTEM_CONFIG", "data0", "0"},
};

// the station's switches in the order a new station gets them
const default_value switch_defaults[] = {
    {"SYSCTRL", "acq_enabled", "on"}, {"SYSCTRL", "acq_automatic", "on"}, {"SYSCTRL", "gsm_enabled", "on"},
    {"SYSCTRL", "gsm_call", "off"},   {"SYSCTRL", "acq_dump", "off"},     {"SYSCTRL", "flash_store", "on"},
};

} // namespace

// Each child is tested against the caller's names first, then SYSCTRL, then the sequences, so a
// name the caller lists hides the later tests: with "SYSCTRL" among the names, found.sysctrl stays
// null. named must have room for name_count pointers.
configuration_elements find_configuration_elements(TiXmlElement* configuration, size_t name_count,
                                                   const char* (*name_of)(size_t), TiXmlElement** named) {
    configuration_elements found;
    // The walk recognizes a first match by its null slot, so whatever the caller's array held has
    // to be cleared beforehand.
    for (size_t i = 0; i < name_count; ++i)
        named[i] = nullptr;
    for (TiXmlElement* child = xml_first_element(configuration); child; child = xml_next_element(child)) {
        const char* name = xml_name(child);
        size_t i = 0;
        // Ends with i equal to name_count when no name matches, which is what sends the child on
        // to the other tests.
        while (i < name_count && std::strcmp(name, name_of(i)) != 0)
            ++i;
        if (i < name_count) {
            if (!named[i]) named[i] = child;
        } else if (std::strcmp(name, "SYSCTRL") == 0) {
            if (!found.sysctrl) found.sysctrl = child;
        } else if (xml_name_equals(child, "ACQUISITION_SEQUENCE")) {
            int32_t number = xml_attr_int(child, "value");
            // There is no test for null here, so a later sequence replaces an earlier one: of two
            // with the value "1", the second stays. The range test keeps values such as -1 or 3
            // from indexing outside the array.
            if (number >= 0 && number < 3) found.sequences[number] = child;
        }
    }
    return found;
}

station_parts complete_station(TiXmlElement* station) {
    station_parts parts{nullptr, nullptr, nullptr, nullptr};
    if (!station) return parts;

    const std::string pin = default_pin_setting();
    ensure_attr(station, "id", "100");
    ensure_attr(station, "phone_nbr", new_station_phone_nbr);
    ensure_attr(station, "pin", pin.c_str());
    ensure_attr(station, "description", "new station");

    // This has to come before the steps below, since the ensure_config functions do nothing for a
    // null configuration.
    parts.configuration = xml_child(station, "CONFIGURATION");
    if (!parts.configuration) parts.configuration = xml_add_element(station, "CONFIGURATION");

    // a later sequence with the same number replaces an earlier one: the last one wins
    for (TiXmlElement* child = xml_first_element(parts.configuration); child;
         child = xml_next_element(child)) {
        if (!xml_name_equals(child, "ACQUISITION_SEQUENCE")) continue;
        switch (xml_attr_int(child, "value")) {
        case 0:
            parts.slow = child;
            break;
        case 1:
            parts.fast = child;
            break;
        case 2:
            parts.health = child;
            break;
        // A sequence with another number stays in the document but is not returned.
        default:
            break;
        }
    }
    // Defaults are added only after the whole walk, as the wanted sequence may be the last child.
    // With 0 and 2 present, only "1" is appended.
    if (!parts.slow) parts.slow = add_default_sequence(parts.configuration, "0");
    if (!parts.fast) parts.fast = add_default_sequence(parts.configuration, "1");
    if (!parts.health) parts.health = add_default_sequence(parts.configuration, "2");

    // A child that exists keeps its place and gains at most the missing attribute. An empty
    // CONFIGURATION thus ends up with its three sequences first and these children after them, in
    // table order.
    for (const default_value& value : config_defaults)
        ensure_config_value(parts.configuration, value.element, value.attribute, value.text);
    ensure_config_element(parts.configuration, "PIN_CODE");
    ensure_config_element(parts.configuration, "STATION_ID");
    // The switches are attributes of SYSCTRL, so the element must exist before the loop sets them.
    ensure_config_element(parts.configuration, "SYSCTRL");
    TiXmlElement* sysctrl = config_child(parts.configuration, "SYSCTRL");
    for (const default_value& value : switch_defaults)
        ensure_attr(sysctrl, value.attribute, value.text);
    return parts;
}

void ensure_config_value(TiXmlElement* configuration, const char* element, const char* attribute,
                         const char* default_text) {
    ensure_config_element(configuration, element);
    ensure_attr(config_child(configuration, element), attribute, default_text);
}

void ensure_config_element(TiXmlElement* configuration, const char* element) {
    if (!configuration || !element || !*element) return;
    if (!config_child(configuration, element)) xml_add_element(configuration, element);
}

const char* config_value(TiXmlElement* configuration, const char* element, const char* attribute) {
    return xml_attr_text(config_child(configuration, element), attribute);
}

void set_config_value(TiXmlElement* configuration, const char* element, const char* attribute,
                      const char* text) {
    xml_set_attr(config_child(configuration, element), attribute, text);
}

// The length is counted in characters, so a two-byte UTF-8 character gives one "*". The
// parentheses matter: braces would select the constructor that takes a list of characters.
std::string masked_pin(const char* pin, bool utf8) {
    constexpr char mask = '*';
    return std::string(character_count(pin, utf8), mask);
}

// Returns a copy, so a caller can hold on to the former PIN while the setting is replaced.
std::string default_pin_setting() {
    return pin_setting();
}

// Reaches only stations completed from now on; a pin attribute already present keeps its text.
void set_default_pin_setting(const std::string& pin) {
    pin_setting() = pin;
}

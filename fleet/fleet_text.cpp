/*
 * Converts setup text between the document's encoding and UTF-8, and puts stored values, field
 * names and counts into words for the user. field_name_in_words and field_value_in_words both look
 * for the station dialog's field first, and fall back on the file's own name or the quoted value
 * when there is none. A number or a list choice goes on through shown_value and
 * shown_in_user_words. No state is kept between calls.
 */
#include "fleet/fleet_text.h"

#include "fleet/text_utf8.h"
#include "acquisition/channel_rows.h"
#include "lib/lib_locale.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "station/field_table.h"

#include <cstring>

std::string utf8_of(const char* bytes, xml_encoding encoding) {
    std::string out;
    append_utf8(out, bytes, encoding == xml_encoding::utf8);
    return out;
}

// Decodes one character at a time into a local string, so a failure halfway leaves bytes as it
// was. In a Latin-1 document the two UTF-8 bytes C3 A9 (U+00E9) become the single byte E9.
bool document_bytes_of(const std::string& utf8, xml_encoding encoding, std::string& bytes) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        unsigned long code = 0;
        size_t length = 0;
        if (!utf8_code_point(utf8, at, code, length)) return false;
        // a zero ends the text, and other control characters are not allowed in an XML file
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') return false;
        if (code == 0xFFFE || code == 0xFFFF) return false;
        if (encoding == xml_encoding::latin1) {
            if (code > 0xFF) return false;
            out += static_cast<char>(static_cast<unsigned char>(code));
        } else {
            out.append(utf8, at, length);
        }
        at += length;
    }
    bytes = std::move(out);
    return true;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string counted(long count, const char* singular, const char* plural) {
    if (count == 1) return "1 " + std::string(singular);
    return std::to_string(count) + " " + (plural ? std::string(plural) : std::string(singular) + "s");
}

std::string station_id_key(const char* id) {
    if (!id) return "";
    const char* p = id;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    const char* end = p;
    while (*p == ' ' || *p == '\t')
        ++p;
    // nine digits always fit the 32 bits the station dialog reads an ID into
    while (end - digits > 9 && *digits == '0')
        ++digits;
    // Trailing characters, no digit at all, or more than nine digits once leading zeros are
    // dropped give the ID back unchanged, blanks included: " 12a" stays " 12a".
    if (*p || end == digits || end - digits > 9) return id;
    int32_t value = 0;
    // The sign is joined again to the shortened digits: "-0000000012" has ten digits, loses one
    // zero to fit in nine, and gives the key "-12".
    parse_int((std::string(start, digits) + std::string(digits, end)).c_str(), &value);
    return std::to_string(value);
}

const char* sequence_name(int32_t number) {
    switch (number) {
    case 0:
        return "slow sequence";
    case 1:
        return "fast sequence";
    case 2:
        return "health sequence";
    default:
        return nullptr;
    }
}

std::string shown_in_user_words(const field_info& field, const std::string& shown) {
    if (shown == "on") return ostrel_tr("command_line", "on");
    if (shown == "off") return ostrel_tr("command_line", "off");
    for (const std::vector<std::string>* items : {&threshold_items(), &output_items()})
        for (const std::string& item : *items)
            if (shown == item) return ostrel_tr("Facquisition_sequence", item.c_str());
    if (field.kind != field_value_kind::number) return shown;
    // Only the part before the first blank is converted, so the unit stays as it is: "12.5 V"
    // splits into "12.5" and " V". Without a blank, substr up to npos takes the whole text.
    const size_t space = shown.find(' ');
    return decimal_to_user(shown.substr(0, space)) + (space == std::string::npos ? "" : shown.substr(space));
}

namespace {

// the station dialog's field of a stored value; null when it has none
const field_info* dialog_field(const char* element, const char* attribute) {
    return find_field(element ? element : "STATION", attribute ? attribute : "");
}

} // namespace

std::string field_name_in_words(const char* element, const char* attribute) {
    if (const field_info* field = dialog_field(element, attribute)) return shown_caption(*field);
    if (element && attribute && std::strcmp(attribute, "value") == 0) return element;
    return attribute ? attribute : "";
}

std::string field_value_in_words(const char* element, const char* attribute, const std::string& utf8) {
    const field_info* field = dialog_field(element, attribute);
    if (!field || field->kind == field_value_kind::on_off) {
        // a switch, which the dialog reads in any letter case
        if (ascii_equal_ignoring_case(utf8.c_str(), "on")) return ostrel_tr("command_line", "on");
        if (ascii_equal_ignoring_case(utf8.c_str(), "off")) return ostrel_tr("command_line", "off");
    }
    // A switch gets this far only when it holds neither on nor off; it is quoted like a text, so
    // the user sees what is really stored.
    if (!field || field->kind == field_value_kind::text || field->kind == field_value_kind::on_off)
        return quoted(utf8);
    return shown_in_user_words(*field, shown_value(*field, utf8.c_str()));
}

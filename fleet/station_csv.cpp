#include "fleet/station_csv.h"

#include "station/setup.h"
#include "fleet/text_utf8.h"
#include "lib/lib_text.h"
#include "lib/lib_xml.h"
#include "station/station.h"

#include <cstdlib>

void append_csv_field(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

namespace {

// a sign, digits, and at most one decimal point followed by digits: what a spreadsheet
// reads as a number, never as a formula (a phone number "+41790000001", "-1.5")
bool plain_number(const std::string& text, size_t at) {
    size_t digits = 0;
    bool point = false;
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point && digits > 0 && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

// what a spreadsheet runs as a formula: a cell beginning with "=", "@", a tab or a carriage
// return (both dropped before the cell is read), or a sign that does not begin a plain number
// ("-2+3+cmd|...")
bool formula_start(const std::string& text, size_t at) {
    if (at >= text.size()) return false;
    char c = text[at];
    if (c == '=' || c == '@' || c == '\t' || c == '\r') return true;
    if (c != '+' && c != '-') return false;
    return !plain_number(text, at);
}

// the text starts with a formula after any number of apostrophes
bool marked_start(const std::string& text) {
    size_t at = text.find_first_not_of('\'');
    return at != std::string::npos && formula_start(text, at);
}

} // namespace

std::string csv_formula_marked(const std::string& text) {
    return marked_start(text) ? "'" + text : text;
}

std::string csv_formula_unmarked(const std::string& text) {
    return !text.empty() && text[0] == '\'' && marked_start(text) ? text.substr(1) : text;
}

std::string seconds_in_unit(const char* seconds, int unit_seconds) {
    if (!seconds || unit_seconds <= 0) return "";
    int32_t value = 0;
    parse_int(seconds, &value); // what the editor reads, even from a text that is not plain
    int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(magnitude / unit_seconds);
    int64_t rest = magnitude % unit_seconds;
    if (rest) {
        // four decimals say a minute in hours closely enough; trailing zeros go
        int64_t fraction = (rest * 10000 + unit_seconds / 2) / unit_seconds;
        if (fraction >= 10000) fraction = 9999;
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (!digits.empty()) text += "." + digits;
    }
    return text;
}

namespace {

void add_text(std::string& out, const char* text, bool utf8, bool first = false) {
    if (!first) out += ',';
    std::string field;
    append_utf8(field, text, utf8);
    append_csv_field(out, csv_formula_marked(field));
}

} // namespace

std::string station_csv_text(myXMLdocument& document, const work_step& step) {
    std::string out;
    for (int column = 0; column < station_csv_column_count; ++column) {
        if (column) out += ',';
        append_csv_field(out, station_csv_columns[column]);
    }
    out += "\r\n";
    bool utf8 = document_is_utf8(document);
    long done = 0;
    for (TiXmlElement* station : stations_in(stations_element(document))) {
        if (!go_on(step, done++, 0)) return out;
        TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
        auto value = [configuration](const char* element) {
            return xml_attr(xml_child(configuration, element), "value");
        };
        add_text(out, xml_attr_text(station, "id"), utf8, true);
        add_text(out, xml_attr_text(station, "phone_nbr"), utf8);
        add_text(out, xml_attr_text(station, "description"), utf8);
        out += ',' + seconds_in_unit(value("GSM_INTERVAL"), 3600);
        out += ',' + seconds_in_unit(value("GSM_DURATION"), 60);
        out += ',' + seconds_in_unit(value("GSM_SMS_DURATION"), 60);
        out += ',' + seconds_in_unit(value("ACQ_INTERVAL0"), 60);
        out += ',' + seconds_in_unit(value("ACQ_INTERVAL1"), 60);
        add_text(out, value("SMS_NUMBER"), utf8);
        add_text(out, value("PHONE_NUMBER"), utf8);
        add_text(out, xml_attr(xml_child(configuration, "SYSCTRL"), "gsm_call"), utf8);
        out += "\r\n";
    }
    return out;
}

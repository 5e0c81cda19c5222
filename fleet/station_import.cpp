#include "fleet/station_import.h"

#include "station/setup.h"
#include "fleet/csv_reader.h"
#include "fleet/history_recorder.h"
#include "fleet/fleet_text.h"
#include "fleet/station_csv.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "station/field_table.h"
#include "station/station.h"
#include "station/station_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

// the columns of the station list export, read back, and the PIN that the export leaves out
const import_column import_columns[] = {
    {station_csv_columns[csv_id], nullptr, "id", 0},
    {station_csv_columns[csv_phone_nbr], nullptr, "phone_nbr", 0},
    {OSTREL_TR_NOOP("csv", "PIN"), nullptr, "pin", 0},
    {station_csv_columns[csv_description], nullptr, "description", 0},
    {station_csv_columns[csv_gsm_interval], "GSM_INTERVAL", "value", seconds_per_hour},
    {station_csv_columns[csv_gsm_duration], "GSM_DURATION", "value", seconds_per_minute},
    {station_csv_columns[csv_gsm_sms_duration], "GSM_SMS_DURATION", "value", seconds_per_minute},
    {station_csv_columns[csv_acq_interval0], "ACQ_INTERVAL0", "value", seconds_per_minute},
    {station_csv_columns[csv_acq_interval1], "ACQ_INTERVAL1", "value", seconds_per_minute},
    {station_csv_columns[csv_sms_number], "SMS_NUMBER", "value", 0},
    {station_csv_columns[csv_phone_number], "PHONE_NUMBER", "value", 0},
    {station_csv_columns[csv_gsm_call], "SYSCTRL", "gsm_call", 0},
};
const int import_column_count = static_cast<int>(sizeof import_columns / sizeof import_columns[0]);

namespace {

constexpr int id_column = 0;
// the lines a skipped row with a repeated ID names
constexpr size_t max_lines_named = 3;

std::string trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

bool same_header(const std::string& field, const char* header) {
    return ascii_equal_ignoring_case(trimmed(field).c_str(), header);
}

// how a count of units reads: as whole seconds, or why not
enum class count_reading { seconds, not_a_number, not_whole_seconds, too_large };

// a count of units ("24", "1.5", "0,25") as whole seconds
count_reading seconds_of(const std::string& text, int unit_seconds, int64_t& seconds) {
    std::string number = trimmed(text);
    size_t at = 0;
    int64_t whole = 0;
    size_t digits = 0;
    bool too_large = false;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
        if (whole <= INT32_MAX) whole = whole * 10 + (number[at] - '0');
        too_large = too_large || whole > INT32_MAX;
        ++at;
        ++digits;
    }
    int64_t fraction = 0, scale = 1;
    bool too_precise = false;
    if (at < number.size() && (number[at] == '.' || number[at] == ',')) {
        ++at;
        while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
            if (scale < 1000000) {
                fraction = fraction * 10 + (number[at] - '0');
                scale *= 10;
            } else {
                too_precise = too_precise || number[at] != '0';
            }
            ++at;
            ++digits;
        }
    }
    if (digits == 0 || at != number.size()) return count_reading::not_a_number;
    if (too_large) return count_reading::too_large;
    if (too_precise || (fraction * unit_seconds) % scale != 0) return count_reading::not_whole_seconds;
    seconds = whole * unit_seconds + fraction * unit_seconds / scale;
    return seconds <= INT32_MAX ? count_reading::seconds : count_reading::too_large;
}

std::string unit_name(int unit_seconds) {
    return unit_seconds == seconds_per_hour ? ostrel_tr("csv", "hours") : ostrel_tr("csv", "minutes");
}

// the value's name in the preview: the station dialog's caption of its field, in the user's
// language
std::string value_name(const import_column& column) {
    return field_name_in_words(column.element, column.attribute);
}

bool is_pin(const import_column& column) {
    return !column.element && std::strcmp(column.attribute, "pin") == 0;
}

// a value as the preview shows it: as the station dialog does (in the field's unit), texts
// quoted, a PIN masked
std::string shown(const import_column& column, const std::string& utf8) {
    if (is_pin(column)) return masked_pin(utf8.c_str(), true);
    return field_value_in_words(column.element, column.attribute, utf8);
}

// the station's current value for a column; null when absent
const char* current_value(TiXmlElement* station, const import_column& column) {
    if (!column.element) return xml_attr(station, column.attribute);
    return xml_attr(xml_child(station, (std::string("CONFIGURATION/") + column.element).c_str()),
                    column.attribute);
}

void store_value(TiXmlElement* station, const import_column& column, const std::string& bytes) {
    if (!column.element) {
        xml_set_attr(station, column.attribute, bytes.c_str());
        return;
    }
    // set or added as the station dialog would: the first element of that name
    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    if (!configuration) configuration = xml_add_element(station, "CONFIGURATION");
    ensure_config_element(configuration, column.element);
    set_config_value(configuration, column.element, column.attribute, bytes.c_str());
}

// what the field's rules say of a value the row brings (bytes as stored, times in
// seconds): "" when it is sound; *warning tells a warning (the row is imported) from an
// error (the row is skipped). The reasons never hold a PIN; they are in the setup's bytes, as
// the value (utf8: a UTF-8 setup).
std::string value_problem(const import_column& column, const std::string& bytes, bool utf8, bool* warning) {
    *warning = false;
    const field_info* field = column.element ? find_field(column.element, column.attribute)
                                             : find_field("STATION", column.attribute);
    if (!field) return "";
    if (field->key == "STATION/id") return id_problem(bytes.c_str(), utf8);
    if (field->key == "STATION/pin") return pin_problem(bytes.c_str(), utf8);
    if (field->kind == field_value_kind::count) return count_problem(*field, bytes.c_str(), false, utf8);
    *warning = true;
    if (field->key == "STATION/phone_nbr")
        return phone_problem(*field, bytes.c_str(), new_station_phone_nbr, true, utf8);
    if (field->key == "SMS_NUMBER/value")
        return phone_problem(*field, bytes.c_str(), new_station_sms_number, false, utf8);
    if (field->key == "PHONE_NUMBER/value")
        return phone_problem(*field, bytes.c_str(), new_station_phone_number, false, utf8);
    return "";
}

// the header step: which known column each field of the header row is (-1: none); texts
// that name no known column go to plan.ignored_columns, each once. A known column named
// twice sets plan.error at once (which of the two holds the values could only be guessed).
std::vector<int> read_header(const csv_row& header, station_import_plan& plan) {
    std::vector<int> column_of(header.fields.size(), -1);
    std::vector<size_t> field_of_column(import_column_count, header.fields.size());
    std::unordered_set<std::string> ignored;
    for (size_t field = 0; field < header.fields.size(); ++field) {
        for (int column = 0; column < import_column_count; ++column) {
            // the header the export writes, or the same in the user's language
            const char* english = import_columns[column].header;
            if (!same_header(header.fields[field], english) &&
                !same_header(header.fields[field], ostrel_tr("csv", english).c_str()))
                continue;
            if (field_of_column[column] < header.fields.size()) {
                plan.error = ostrel_arg(
                    ostrel_tr("csv", "the header row names the column %1 twice (fields %2 and %3)"),
                    quoted(ostrel_tr("csv", english)), field_of_column[column] + 1, field + 1);
                return column_of;
            }
            field_of_column[column] = field;
            column_of[field] = column;
            break;
        }
        std::string name = trimmed(header.fields[field]);
        if (column_of[field] < 0 && !name.empty() && ignored.insert(name).second)
            plan.ignored_columns.push_back(name);
    }
    return column_of;
}

// the stations of the setup, and the rows of each ID in the file, so that a repeated one
// is skipped wherever it stands
struct id_index {
    std::unordered_map<std::string, std::vector<TiXmlElement*>> stations;
    std::unordered_map<std::string, std::vector<int>> lines;
    std::vector<std::string> keys; // per row of the table: its ID's key; "": not a whole number
};

id_index index_ids(const csv_table& table, const std::vector<int>& column_of, TiXmlElement* stations) {
    id_index index;
    for (TiXmlElement* station : stations_in(stations))
        index.stations[station_id_key(xml_attr_text(station, "id"))].push_back(station);
    index.keys.resize(table.rows.size());
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const csv_row& row = table.rows[r];
        for (size_t field = 0; field < row.fields.size() && field < column_of.size(); ++field) {
            if (column_of[field] != id_column) continue;
            std::string id = trimmed(row.fields[field]);
            // a whole number: its key is plain decimal digits (with a minus sign)
            std::string key = station_id_key(id.c_str());
            if (!id.empty() && key.find_first_not_of("-0123456789") == std::string::npos) {
                index.keys[r] = key;
                index.lines[key].push_back(row.line);
            }
        }
    }
    return index;
}

// the row step: why the row r cannot be used as a whole ("" when it can); id is its ID
std::string row_skip_reason(const csv_table& table, size_t r, const std::vector<int>& column_of,
                            const id_index& index, const std::string& id) {
    const csv_row& row = table.rows[r];
    if (table.unclosed_line && row.line <= table.unclosed_line && r + 1 == table.rows.size())
        return ostrel_tr("csv", "a quoted field is never closed");
    if (id.empty()) return ostrel_tr("csv", "no ID");
    if (index.keys[r].empty())
        return ostrel_arg(ostrel_tr("csv", "the ID %1 is not a whole number"), quoted(id));
    const std::vector<int>& lines = index.lines.at(index.keys[r]);
    if (lines.size() > 1) {
        // a few lines named, however often the ID comes back
        std::string where;
        for (size_t i = 0; i < lines.size() && i < max_lines_named; ++i)
            where += (where.empty() ? "" : ", ") + std::to_string(lines[i]);
        if (lines.size() > max_lines_named)
            where += ostrel_arg(ostrel_tr("csv", " and %1 more"), lines.size() - max_lines_named);
        return ostrel_arg(ostrel_tr("csv", "the ID %1 is repeated in the file (lines %2)"), id, where);
    }
    bool extra = false;
    for (size_t field = column_of.size(); field < row.fields.size(); ++field)
        extra = extra || !trimmed(row.fields[field]).empty();
    if (extra)
        return ostrel_arg(ostrel_tr("csv", "%1 fields where the header row has %2"), row.fields.size(),
                          column_of.size());
    auto found = index.stations.find(index.keys[r]);
    if (found != index.stations.end() && found->second.size() > 1)
        return ostrel_arg(ostrel_tr("csv", "the ID %1 belongs to %2 stations of the setup"), id,
                          found->second.size());
    return "";
}

enum class value_step { store, unchanged, refused };

// the value step: the field text of a known column as the value to store, for a station to
// add (station null) or to update; unchanged when the station holds it already; refused
// with the reason when it cannot be stored; warning: what the rules warn of a value stored
value_step plan_value(int column, const std::string& text, TiXmlElement* station, xml_encoding encoding,
                      import_value& value, std::string& reason, std::string& warning) {
    const import_column& known = import_columns[column];
    std::string utf8 = text;
    if (known.unit_seconds) {
        int64_t seconds = 0;
        // told in the column's own unit, as the user typed it
        const std::string typed = quoted(trimmed(text));
        switch (seconds_of(text, known.unit_seconds, seconds)) {
        case count_reading::seconds:
            break;
        case count_reading::not_a_number:
            reason = ostrel_arg(ostrel_tr("csv", "%1 %2 is not a number of %3"),
                                ostrel_tr("csv", known.header), typed, unit_name(known.unit_seconds));
            return value_step::refused;
        case count_reading::not_whole_seconds:
            reason = ostrel_arg(ostrel_tr("csv", "%1 %2 %3 is not a whole number of seconds"),
                                ostrel_tr("csv", known.header), typed, unit_name(known.unit_seconds));
            return value_step::refused;
        case count_reading::too_large:
            reason = ostrel_arg(ostrel_tr("csv", "%1 %2 %3 is more than the station can hold"),
                                ostrel_tr("csv", known.header), typed, unit_name(known.unit_seconds));
            return value_step::refused;
        }
        utf8 = std::to_string(seconds);
    } else if (known.element && std::strcmp(known.attribute, "gsm_call") == 0) {
        std::string word = trimmed(text);
        if (same_header(word, "on"))
            utf8 = "on";
        else if (same_header(word, "off"))
            utf8 = "off";
        else {
            reason = ostrel_arg(ostrel_tr("csv", "%1 is neither on nor off"), ostrel_tr("csv", known.header));
            return value_step::refused;
        }
    }
    value.column = column;
    if (!document_bytes_of(utf8, encoding, value.bytes)) {
        reason = ostrel_arg(ostrel_tr("csv", "%1 holds a character that the setup's encoding cannot hold"),
                            ostrel_tr("csv", known.header));
        return value_step::refused;
    }
    if (station) {
        const char* present = current_value(station, known);
        if (present && std::strcmp(present, value.bytes.c_str()) == 0) return value_step::unchanged;
        // gsm_call is read in any letter case
        if (present && known.element && std::strcmp(known.attribute, "gsm_call") == 0 &&
            same_header(present, value.bytes.c_str()))
            return value_step::unchanged;
        value.had_before = present != nullptr;
        value.before = present ? utf8_of(present, encoding) : std::string();
    }
    // a value that changes: the field's own rules, as the checker applies them; an error
    // skips the row, a warning is told with it
    bool only_warning = false;
    std::string problem = value_problem(known, value.bytes, encoding == xml_encoding::utf8, &only_warning);
    if (!problem.empty() && !only_warning) {
        reason = utf8_of(problem.c_str(), encoding);
        return value_step::refused;
    }
    if (!problem.empty()) warning = utf8_of(problem.c_str(), encoding);
    return value_step::store;
}

// a configuration value of a new station ("86400" for GSM_INTERVAL)
const char* new_station_value(const char* element) {
    static TiXmlElement* fresh = [] {
        TiXmlElement* station = xml_add_element(nullptr, "STATION");
        complete_station(station);
        return station;
    }();
    return config_value(xml_child(fresh, "CONFIGURATION"), element, "value");
}

// the GSM power On durations against the interval, as the station will hold them after the
// row: the row's values over the station's (or a new station's); "" when sound. An error
// for the GSM power On duration, a warning (*warning) for the one in case of alarm. In UTF-8,
// as the plan's other texts (the times hold no text of the setup).
std::string timing_problem(const import_row& row, bool* warning) {
    auto seconds = [&row](const char* element, int32_t* value) {
        const char* text = nullptr;
        for (const import_value& planned : row.values)
            if (import_columns[planned.column].element &&
                std::strcmp(import_columns[planned.column].element, element) == 0)
                text = planned.bytes.c_str();
        if (!text)
            text = row.station ? config_value(xml_child(row.station, "CONFIGURATION"), element, "value")
                               : new_station_value(element);
        return plain_integer(text, value) && *value > 0;
    };
    *warning = false;
    // only a row that brings one of the three times is answerable for them
    bool brings_time = false;
    for (const import_value& planned : row.values) {
        const char* element = import_columns[planned.column].element;
        brings_time = brings_time || (element && (std::strcmp(element, "GSM_INTERVAL") == 0 ||
                                                  std::strcmp(element, "GSM_DURATION") == 0 ||
                                                  std::strcmp(element, "GSM_SMS_DURATION") == 0));
    }
    int32_t interval = 0, duration = 0;
    if (!brings_time || !seconds("GSM_INTERVAL", &interval)) return "";
    const field_info& interval_field = *find_field("GSM_INTERVAL/value");
    if (seconds("GSM_DURATION", &duration)) {
        std::string problem = duration_problem(*find_field("GSM_DURATION/value"), duration, interval_field,
                                               interval, true, true);
        if (!problem.empty()) return problem;
    }
    *warning = true;
    if (seconds("GSM_SMS_DURATION", &duration))
        return duration_problem(*find_field("GSM_SMS_DURATION/value"), duration, interval_field, interval,
                                false, true);
    return "";
}

} // namespace

station_import_plan plan_station_import(const std::string& csv_bytes, TiXmlElement* stations,
                                        xml_encoding encoding) {
    station_import_plan plan;
    plan.encoding = encoding;
    csv_table table = read_csv(csv_bytes);
    if (table.rows.empty()) {
        plan.error = ostrel_tr("csv", "the file holds no header row");
        return plan;
    }
    const std::vector<int> column_of = read_header(table.rows.front(), plan);
    if (!plan.error.empty()) return plan;
    if (std::find(column_of.begin(), column_of.end(), id_column) == column_of.end()) {
        plan.error = ostrel_tr("csv", "the header row has no \"ID\" column");
        return plan;
    }
    // the marks the station list export puts before texts a spreadsheet would run as formulas
    for (size_t r = 1; r < table.rows.size(); ++r)
        for (std::string& field : table.rows[r].fields)
            field = csv_formula_unmarked(field);
    const id_index index = index_ids(table, column_of, stations);

    for (size_t r = 1; r < table.rows.size(); ++r) {
        const csv_row& row = table.rows[r];
        std::string id;
        for (size_t field = 0; field < row.fields.size() && field < column_of.size(); ++field)
            if (column_of[field] == id_column) id = trimmed(row.fields[field]);
        std::string reason = row_skip_reason(table, r, column_of, index, id);
        if (!reason.empty()) {
            plan.skipped.push_back({row.line, reason});
            continue;
        }

        import_row planned;
        planned.line = row.line;
        planned.id = id;
        auto found = index.stations.find(index.keys[r]);
        planned.station = found != index.stations.end() ? found->second.front() : nullptr;
        std::vector<import_skip> row_warnings;
        for (size_t field = 0; field < row.fields.size() && field < column_of.size() && reason.empty();
             ++field) {
            int column = column_of[field];
            if (column < 0) continue;
            // the ID of a station found stays as the setup writes it
            if (column == id_column && planned.station) continue;
            const std::string& text = column == id_column ? id : row.fields[field];
            // an empty field changes nothing
            if (trimmed(text).empty()) continue;
            import_value value;
            std::string warning;
            if (plan_value(column, text, planned.station, encoding, value, reason, warning) ==
                value_step::store) {
                if (!warning.empty()) row_warnings.push_back({row.line, warning});
                planned.values.push_back(std::move(value));
            }
        }
        if (reason.empty() && !planned.values.empty()) {
            bool warning = false;
            std::string problem = timing_problem(planned, &warning);
            if (!problem.empty() && !warning) reason = problem;
            if (!problem.empty() && warning) row_warnings.push_back({row.line, problem});
        }
        if (!reason.empty()) {
            plan.skipped.push_back({row.line, reason});
            continue;
        }
        plan.warnings.insert(plan.warnings.end(), row_warnings.begin(), row_warnings.end());
        if (!planned.station)
            plan.additions.push_back(std::move(planned));
        else if (planned.values.empty())
            ++plan.unchanged;
        else
            plan.updates.push_back(std::move(planned));
    }
    return plan;
}

namespace {

// a value of a preview line after the line's start or the values before it, joined by the
// language's "%1; %2" (French puts a space before the semicolon)
void append_value(std::string& line, bool first, const std::string& value, const std::string& joined) {
    if (first)
        line += " " + value;
    else
        line = ostrel_fill(joined, {line, value});
}

} // namespace

std::vector<std::string> station_import_plan::lines(const char* arrow) const {
    std::vector<std::string> out;
    const std::string joined = ostrel_tr("csv", "%1; %2");
    for (const import_row& row : additions) {
        std::string line = ostrel_arg(ostrel_tr("csv", "add ID %1:"), row.id);
        bool first = true;
        for (const import_value& value : row.values) {
            if (value.column == id_column) continue;
            const import_column& column = import_columns[value.column];
            append_value(line, first,
                         ostrel_arg(ostrel_tr("csv", "%1: %2"), value_name(column),
                                    shown(column, utf8_of(value.bytes.c_str(), encoding))),
                         joined);
            first = false;
        }
        if (first) line += " " + ostrel_tr("csv", "the values of a new station");
        out.push_back(line);
    }
    for (const import_row& row : updates) {
        std::string line = ostrel_arg(ostrel_tr("csv", "update ID %1:"), row.id);
        bool first = true;
        for (const import_value& value : row.values) {
            const import_column& column = import_columns[value.column];
            append_value(
                line, first,
                ostrel_arg(ostrel_tr("csv", "%1: %2 %3 %4"), value_name(column),
                           value.had_before ? shown(column, value.before) : ostrel_tr("csv", "(none)"), arrow,
                           shown(column, utf8_of(value.bytes.c_str(), encoding))),
                joined);
            first = false;
        }
        out.push_back(line);
    }
    for (const import_skip& skip : skipped)
        out.push_back(ostrel_arg(ostrel_tr("csv", "line %1 skipped: %2"), skip.line, skip.reason));
    for (const import_skip& warning : warnings)
        out.push_back(ostrel_arg(ostrel_tr("csv", "line %1 imported with a warning: %2"), warning.line,
                                 warning.reason));
    // a few by name, the rest counted (a header of 300,000 unknown names stays a few lines)
    for (size_t i = 0; i < ignored_columns.size() && i < max_lines_named; ++i)
        out.push_back(ostrel_arg(ostrel_tr("csv", "column %1 ignored: not a column the editor imports"),
                                 quoted(ignored_columns[i])));
    if (ignored_columns.size() > max_lines_named)
        out.push_back(ostrel_arg(ostrel_tr("csv", "%1 more columns ignored: not columns the editor imports"),
                                 ignored_columns.size() - max_lines_named));
    return out;
}

std::string station_import_plan::summary() const {
    return ostrel_arg(ostrel_tr("csv", "%1 to add, %2 to update, %3 already up to date, %4 skipped"),
                      additions.size() == 1 ? ostrel_tr("csv", "1 station")
                                            : ostrel_arg(ostrel_tr("csv", "%1 stations"), additions.size()),
                      updates.size(), unchanged,
                      skipped.size() == 1 ? ostrel_tr("csv", "1 row")
                                          : ostrel_arg(ostrel_tr("csv", "%1 rows"), skipped.size()));
}

long import_stations(const station_import_plan& plan, TiXmlElement* stations, station_recorder* recorder) {
    if (!stations || !plan.error.empty()) return 0;
    for (const import_row& row : plan.updates) {
        if (recorder) recorder->changing(row.station);
        for (const import_value& value : row.values)
            store_value(row.station, import_columns[value.column], value.bytes);
        if (recorder) recorder->changed(row.station);
    }
    for (const import_row& row : plan.additions) {
        TiXmlElement* station = xml_add_element(stations, "STATION");
        complete_station(station);
        for (const import_value& value : row.values)
            store_value(station, import_columns[value.column], value.bytes);
        if (recorder) recorder->added(station);
    }
    return static_cast<long>(plan.updates.size() + plan.additions.size());
}

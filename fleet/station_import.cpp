#include "fleet/station_import.h"

#include "fleet/csv_reader.h"
#include "fleet/fleet_change.h"
#include "fleet/fleet_text.h"
#include "fleet/station_csv.h"
#include "station/field_table.h"
#include "station/station.h"
#include "lib/lib_tr.h"
#include "station/station_rules.h"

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
    {station_csv_columns[csv_gsm_interval], "GSM_INTERVAL", "value", 3600},
    {station_csv_columns[csv_gsm_duration], "GSM_DURATION", "value", 60},
    {station_csv_columns[csv_gsm_sms_duration], "GSM_SMS_DURATION", "value", 60},
    {station_csv_columns[csv_acq_interval0], "ACQ_INTERVAL0", "value", 60},
    {station_csv_columns[csv_acq_interval1], "ACQ_INTERVAL1", "value", 60},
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
    std::string a = trimmed(field);
    if (a.size() != std::strlen(header)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = header[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// a count of units ("24", "1.5", "0,25") as whole seconds; false when it is not a
// non-negative number, not a whole number of seconds, or too large for the station
bool seconds_of(const std::string& text, int unit_seconds, int64_t& seconds) {
    std::string number = trimmed(text);
    size_t at = 0;
    int64_t whole = 0;
    size_t digits = 0;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
        whole = whole * 10 + (number[at] - '0');
        if (whole > INT32_MAX) return false;
        ++at;
        ++digits;
    }
    int64_t fraction = 0, scale = 1;
    if (at < number.size() && (number[at] == '.' || number[at] == ',')) {
        ++at;
        while (at < number.size() && number[at] >= '0' && number[at] <= '9') {
            if (scale >= 1000000) return false;
            fraction = fraction * 10 + (number[at] - '0');
            scale *= 10;
            ++at;
            ++digits;
        }
    }
    if (digits == 0 || at != number.size()) return false;
    if ((fraction * unit_seconds) % scale != 0) return false;
    seconds = whole * unit_seconds + fraction * unit_seconds / scale;
    return seconds <= INT32_MAX;
}

std::string unit_name(int unit_seconds) {
    return unit_seconds == 3600 ? ostrel_tr("csv", "hours") : ostrel_tr("csv", "minutes");
}

// the value's name in the preview: the element, or the station's attribute
std::string value_name(const import_column& column) {
    if (column.element && std::strcmp(column.attribute, "value") == 0) return column.element;
    return column.attribute;
}

bool is_pin(const import_column& column) {
    return !column.element && std::strcmp(column.attribute, "pin") == 0;
}

std::string masked(const std::string& utf8) {
    size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return std::string(count, '*');
}

// a value as the preview shows it: seconds with their unit, texts quoted, a PIN masked
std::string shown(const import_column& column, const std::string& utf8) {
    if (is_pin(column)) return masked(utf8);
    if (column.unit_seconds) return utf8 + " s";
    if (column.element && std::strcmp(column.attribute, "gsm_call") == 0) return utf8;
    return quoted(utf8);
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
// error (the row is skipped). The reasons never hold a PIN.
std::string value_problem(const import_column& column, const std::string& bytes, bool* warning) {
    *warning = false;
    const field_info* field = column.element ? find_field(column.element, column.attribute)
                                             : find_field("STATION", column.attribute);
    if (!field) return "";
    if (field->key == "STATION/id") return id_problem(bytes.c_str());
    if (field->key == "STATION/pin") return pin_problem(bytes.c_str());
    if (field->kind == field_value_kind::count) return count_problem(*field, bytes.c_str(), false);
    *warning = true;
    if (field->key == "STATION/phone_nbr")
        return phone_problem(*field, bytes.c_str(), new_station_phone_nbr, true);
    if (field->key == "SMS_NUMBER/value")
        return phone_problem(*field, bytes.c_str(), new_station_sms_number, false);
    if (field->key == "PHONE_NUMBER/value")
        return phone_problem(*field, bytes.c_str(), new_station_phone_number, false);
    return "";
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
// for the GSM power On duration, a warning (*warning) for the one in case of alarm.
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
        std::string problem =
            duration_problem(*find_field("GSM_DURATION/value"), duration, interval_field, interval, true);
        if (!problem.empty()) return problem;
    }
    *warning = true;
    if (seconds("GSM_SMS_DURATION", &duration))
        return duration_problem(*find_field("GSM_SMS_DURATION/value"), duration, interval_field, interval,
                                false);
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

    // the header: which known column each field is; a known column named twice is refused
    // at once (which of the two holds the values could only be guessed), an unknown one is
    // listed once
    const csv_row& header = table.rows.front();
    std::vector<int> column_of(header.fields.size(), -1);
    std::vector<size_t> field_of_column(import_column_count, header.fields.size());
    std::unordered_set<std::string> ignored;
    bool has_id = false;
    for (size_t field = 0; field < header.fields.size(); ++field) {
        for (int column = 0; column < import_column_count; ++column) {
            if (!same_header(header.fields[field], import_columns[column].header)) continue;
            if (field_of_column[column] < header.fields.size()) {
                plan.error = "the header row names the column " + quoted(import_columns[column].header) +
                             " twice (fields " + std::to_string(field_of_column[column] + 1) + " and " +
                             std::to_string(field + 1) + ")";
                return plan;
            }
            field_of_column[column] = field;
            column_of[field] = column;
            break;
        }
        if (column_of[field] == id_column) has_id = true;
        std::string name = trimmed(header.fields[field]);
        if (column_of[field] < 0 && !name.empty() && ignored.insert(name).second)
            plan.ignored_columns.push_back(name);
    }
    if (!has_id) {
        plan.error = ostrel_tr("csv", "the header row has no \"ID\" column");
        return plan;
    }
    // the marks the station list export puts before texts a spreadsheet would run as formulas
    for (size_t r = 1; r < table.rows.size(); ++r)
        for (std::string& field : table.rows[r].fields)
            field = csv_formula_unmarked(field);

    // the setup's stations by ID
    std::unordered_map<std::string, std::vector<TiXmlElement*>> by_id;
    for (TiXmlElement* station = xml_first_element(stations); station; station = xml_next_element(station))
        if (xml_name_equals(station, "STATION"))
            by_id[station_id_key(xml_attr_text(station, "id"))].push_back(station);

    // the rows of each ID in the file, so that a repeated one is skipped wherever it stands
    std::unordered_map<std::string, std::vector<int>> lines_of_id;
    std::vector<std::string> keys(table.rows.size());
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const csv_row& row = table.rows[r];
        for (size_t field = 0; field < row.fields.size() && field < column_of.size(); ++field) {
            if (column_of[field] != id_column) continue;
            std::string id = trimmed(row.fields[field]);
            // a whole number: its key is plain decimal digits (with a minus sign)
            std::string key = station_id_key(id.c_str());
            if (!id.empty() && key.find_first_not_of("-0123456789") == std::string::npos) {
                keys[r] = key;
                lines_of_id[key].push_back(row.line);
            }
        }
    }

    for (size_t r = 1; r < table.rows.size(); ++r) {
        const csv_row& row = table.rows[r];
        auto skip = [&](const std::string& reason) { plan.skipped.push_back({row.line, reason}); };
        if (table.unclosed_line && row.line <= table.unclosed_line && r + 1 == table.rows.size()) {
            skip(ostrel_tr("csv", "a quoted field is never closed"));
            continue;
        }
        std::string id;
        for (size_t field = 0; field < row.fields.size() && field < column_of.size(); ++field)
            if (column_of[field] == id_column) id = trimmed(row.fields[field]);
        if (id.empty()) {
            skip(ostrel_tr("csv", "no ID"));
            continue;
        }
        if (keys[r].empty()) {
            skip(ostrel_arg(ostrel_tr("csv", "the ID %1 is not a whole number"), quoted(id)));
            continue;
        }
        const std::vector<int>& lines = lines_of_id[keys[r]];
        if (lines.size() > 1) {
            // a few lines named, however often the ID comes back
            std::string where;
            for (size_t i = 0; i < lines.size() && i < max_lines_named; ++i)
                where += (where.empty() ? "" : ", ") + std::to_string(lines[i]);
            if (lines.size() > max_lines_named)
                where += " and " + std::to_string(lines.size() - max_lines_named) + " more";
            skip("the ID " + id + " is repeated in the file (lines " + where + ")");
            continue;
        }
        bool extra = false;
        for (size_t field = column_of.size(); field < row.fields.size(); ++field)
            extra = extra || !trimmed(row.fields[field]).empty();
        if (extra) {
            skip(ostrel_arg(ostrel_tr("csv", "%1 fields where the header row has %2"), row.fields.size(),
                            column_of.size()));
            continue;
        }
        auto found = by_id.find(keys[r]);
        if (found != by_id.end() && found->second.size() > 1) {
            skip(ostrel_arg(ostrel_tr("csv", "the ID %1 belongs to %2 stations of the setup"), id,
                            found->second.size()));
            continue;
        }

        import_row planned;
        planned.line = row.line;
        planned.id = id;
        planned.station = found != by_id.end() ? found->second.front() : nullptr;
        std::string reason;
        std::vector<import_skip> row_warnings;
        for (size_t field = 0; field < row.fields.size() && field < column_of.size() && reason.empty();
             ++field) {
            int column = column_of[field];
            if (column < 0) continue;
            const import_column& known = import_columns[column];
            // the ID of a station found stays as the setup writes it
            if (column == id_column && planned.station) continue;
            std::string text = column == id_column ? id : row.fields[field];
            // an empty field changes nothing
            if (trimmed(text).empty()) continue;
            std::string utf8 = text;
            if (known.unit_seconds) {
                int64_t seconds = 0;
                if (!seconds_of(text, known.unit_seconds, seconds)) {
                    reason = std::string(known.header) + " is not a whole number of seconds in " +
                             unit_name(known.unit_seconds);
                    break;
                }
                utf8 = std::to_string(seconds);
            } else if (known.element && std::strcmp(known.attribute, "gsm_call") == 0) {
                std::string value = trimmed(text);
                if (same_header(value, "on"))
                    utf8 = "on";
                else if (same_header(value, "off"))
                    utf8 = "off";
                else {
                    reason = std::string(known.header) + " is neither on nor off";
                    break;
                }
            }
            import_value value;
            value.column = column;
            if (!document_bytes_of(utf8, encoding, value.bytes)) {
                reason =
                    std::string(known.header) + " holds a character that the setup's encoding cannot hold";
                break;
            }
            if (planned.station) {
                const char* present = current_value(planned.station, known);
                if (present && std::strcmp(present, value.bytes.c_str()) == 0) continue;
                // gsm_call is read in any letter case
                if (present && known.element && std::strcmp(known.attribute, "gsm_call") == 0 &&
                    same_header(present, value.bytes.c_str()))
                    continue;
                value.had_before = present != nullptr;
                value.before = present ? utf8_of(present, encoding) : std::string();
            }
            // a value that changes: the field's own rules, as the checker applies them: an error skips the
            // row
            bool warning = false;
            std::string problem = value_problem(known, value.bytes, &warning);
            if (!problem.empty() && !warning) {
                reason = utf8_of(problem.c_str(), encoding);
                break;
            }
            if (!problem.empty()) row_warnings.push_back({row.line, utf8_of(problem.c_str(), encoding)});
            planned.values.push_back(std::move(value));
        }
        if (reason.empty() && !planned.values.empty()) {
            bool warning = false;
            std::string problem = timing_problem(planned, &warning);
            if (!problem.empty() && !warning) reason = problem;
            if (!problem.empty() && warning) row_warnings.push_back({row.line, problem});
        }
        if (!reason.empty()) {
            skip(reason);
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

std::vector<std::string> station_import_plan::lines(const char* arrow) const {
    std::vector<std::string> out;
    for (const import_row& row : additions) {
        std::string line = ostrel_arg(ostrel_tr("csv", "add ID %1:"), row.id);
        bool first = true;
        for (const import_value& value : row.values) {
            if (value.column == id_column) continue;
            const import_column& column = import_columns[value.column];
            line += first ? " " : "; ";
            line += value_name(column) + " " + shown(column, utf8_of(value.bytes.c_str(), encoding));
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
            line += first ? " " : "; ";
            // the unit once, after the new value
            std::string before = column.unit_seconds ? value.before : shown(column, value.before);
            line += value_name(column) + " " + (value.had_before ? before : ostrel_tr("csv", "(none)")) +
                    " " + arrow + " " + shown(column, utf8_of(value.bytes.c_str(), encoding));
            first = false;
        }
        out.push_back(line);
    }
    for (const import_skip& skip : skipped)
        out.push_back(ostrel_arg(ostrel_tr("csv", "line %1 skipped: %2"), skip.line, skip.reason));
    for (const import_skip& warning : warnings)
        out.push_back(ostrel_arg(ostrel_tr("csv", "line %1 imported with a warning: %2"), warning.line,
                                 warning.reason));
    for (const std::string& column : ignored_columns)
        out.push_back(ostrel_arg(ostrel_tr("csv", "column %1 ignored: not a column the editor imports"),
                                 quoted(column)));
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

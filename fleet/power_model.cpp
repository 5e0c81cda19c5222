/*
 * Checks, compares, reads and writes the power model, and holds the one the program currently
 * uses. A single table, model_values, ties each numeric figure to its file key, caption, kind and
 * place in the struct, and the comparison, the checks, the file text and the access by index all
 * walk it. Reading a file goes from load_power_model_file to read_power_model, which parses into a
 * fresh model, runs power_model_problems on it and hands it over only when nothing was found. The
 * health schedule and the service interval are not in the table and are handled by name beside it.
 */
#include "fleet/power_model.h"

#include "lib/file_replace.h"
#include "lib/lib_tr.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

// the model's values by their key in the file, each with its caption, unit and bounds
enum class value_kind { current, time, capacity, share, days };

// One row of the table. Either member is set, or member is null and both port and port_member are
// set; value_of relies on this and checks nothing.
struct model_value {
    const char* key;
    const char* caption; // as the Power Model dialog shows it
    value_kind kind;
    double power_model::*member; // a plain value, or
    int port = -1;               // a port's (index) current or time
    double port_power::*port_member = nullptr;
};

// The row order is the index the power_model_value functions take and the order of the lines in
// the file. A new numeric figure needs a row here, or it is neither saved, read, checked nor
// compared. The port column is an index into ports, not the port's own number: port 4 is at index
// 1, port 6 at index 3.
const model_value model_values[] = {
    {"sleep_current_mA", OSTREL_TR_NOOP("power_model", "Sleep current"), value_kind::current,
     &power_model::sleep_mA},
    {"logger_current_mA", OSTREL_TR_NOOP("power_model", "Logger current during an acquisition"),
     value_kind::current, &power_model::logger_mA},
    {"logger_time_s", OSTREL_TR_NOOP("power_model", "Logger time per acquisition"), value_kind::time,
     &power_model::logger_s},
    {"port0_current_mA", OSTREL_TR_NOOP("power_model", "On-board probes (port 0), current"),
     value_kind::current, nullptr, 0, &port_power::current_mA},
    {"port0_time_s", OSTREL_TR_NOOP("power_model", "On-board probes (port 0), powered time"),
     value_kind::time, nullptr, 0, &port_power::powered_s},
    {"port4_current_mA", OSTREL_TR_NOOP("power_model", "Port 4, current"), value_kind::current, nullptr, 1,
     &port_power::current_mA},
    {"port4_time_s", OSTREL_TR_NOOP("power_model", "Port 4, powered time"), value_kind::time, nullptr, 1,
     &port_power::powered_s},
    {"port5_current_mA", OSTREL_TR_NOOP("power_model", "Analog extension (port 5), current"),
     value_kind::current, nullptr, 2, &port_power::current_mA},
    {"port5_time_s", OSTREL_TR_NOOP("power_model", "Analog extension (port 5), powered time"),
     value_kind::time, nullptr, 2, &port_power::powered_s},
    {"port6_current_mA", OSTREL_TR_NOOP("power_model", "Fluorimeter (port 6), current"), value_kind::current,
     nullptr, 3, &port_power::current_mA},
    {"port6_time_s", OSTREL_TR_NOOP("power_model", "Fluorimeter (port 6), powered time"), value_kind::time,
     nullptr, 3, &port_power::powered_s},
    {"gsm_ready_current_mA", OSTREL_TR_NOOP("power_model", "GSM on and ready, current"), value_kind::current,
     &power_model::gsm_ready_mA},
    {"gsm_call_current_mA", OSTREL_TR_NOOP("power_model", "GSM during a call, current"), value_kind::current,
     &power_model::gsm_call_mA},
    {"gsm_call_time_s", OSTREL_TR_NOOP("power_model", "Length of a call"), value_kind::time,
     &power_model::call_s},
    {"sms_current_mA", OSTREL_TR_NOOP("power_model", "GSM sending an SMS, current"), value_kind::current,
     &power_model::sms_mA},
    {"sms_time_s", OSTREL_TR_NOOP("power_model", "Time to send an SMS"), value_kind::time,
     &power_model::sms_s},
    {"battery_capacity_Ah", OSTREL_TR_NOOP("power_model", "Battery capacity"), value_kind::capacity,
     &power_model::capacity_Ah},
    {"battery_usable_share", OSTREL_TR_NOOP("power_model", "Usable share of the capacity"), value_kind::share,
     &power_model::usable_share},
    {"cold_derating", OSTREL_TR_NOOP("power_model", "Capacity left in the cold"), value_kind::share,
     &power_model::cold_derating},
    {"fast_mode_share", OSTREL_TR_NOOP("power_model", "Share of the time in fast mode"), value_kind::share,
     &power_model::fast_share},
};

// bounds that keep every figure finite: a day in seconds, 100 A, 100,000 Ah
constexpr double max_current_mA = 100000;
constexpr double max_time_s = 86400;
constexpr double max_capacity_Ah = 100000;
constexpr int32_t max_service_days = 3650;

const char* unit_of(value_kind kind) {
    switch (kind) {
    case value_kind::current:
        return "mA";
    case value_kind::time:
        return "s";
    case value_kind::capacity:
        return "Ah";
    default:
        return "";
    }
}

// Picks the figure through the member pointers, so the caller can read or assign it in place. For
// "port5_time_s" member is null, and the result is model.ports[2].powered_s.
double& value_of(power_model& model, const model_value& value) {
    return value.member ? model.*value.member : model.ports[value.port].*value.port_member;
}
double value_of(const power_model& model, const model_value& value) {
    return value.member ? model.*value.member : model.ports[value.port].*value.port_member;
}

// Indexed by the number of a health_schedule value, so the order must follow that enum: "daily" at
// 1 is once_a_day. Both the writer and the reader depend on it.
const char* const health_words[] = {"gsm_switch_on", "daily", "never"};

// the shortest text that reads back as the same number
std::string number_text(double value) {
    char buffer[64];
    // fixed where it fits ("100000", not "1e+05"), else with an exponent
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // A number too long for the buffer in fixed form, such as 1e300 with its 301 digits, makes
    // to_chars report an error; the second call may then choose the exponent form.
    if (result.ec != std::errc()) result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// a number in the C form, nothing else on the line but blanks
bool read_number(std::string_view text, double& value) {
    // Blanks are taken off both ends first, because from_chars skips none. The '\r' at the back is
    // what a Windows line end leaves once the text is split at '\n'.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is removed here to let "+5" read as 5.
    if (text.front() == '+') text.remove_prefix(1);
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "0,5" stops at the comma and is refused instead of being
    // read as 0. The finite test is needed because from_chars also accepts "inf" and "nan". On
    // failure value may already be changed, so callers pass a local variable.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

// Guards current_model; both functions that touch it take this lock and copy the whole model, so a
// reader cannot see a half-written one.
std::mutex current_mutex;
power_model current_model;

} // namespace

size_t power_model_value_count() {
    return sizeof model_values / sizeof model_values[0];
}

// The index must be below power_model_value_count(); it is not checked. The strings are literals,
// so the pointers stay valid, and the caption is still English for the caller to translate.
power_model_value_info power_model_value_at(size_t index) {
    const model_value& value = model_values[index];
    return {value.key, value.caption, unit_of(value.kind)};
}

double power_model_value(const power_model& model, size_t index) {
    return value_of(model, model_values[index]);
}

// Stores the number as it is, without any bounds; power_model_problems is what tells whether the
// result is acceptable.
void set_power_model_value(power_model& model, size_t index, double number) {
    value_of(model, model_values[index]) = number;
}

// Figures are compared exactly, with no tolerance, so 0.4 and 0.4001 make two different models.
bool operator==(const power_model& a, const power_model& b) {
    for (const model_value& value : model_values)
        if (value_of(a, value) != value_of(b, value)) return false;
    return a.health == b.health && a.service_days == b.service_days;
}

// Collects every problem instead of stopping at the first, in table order with the service
// interval last, so the user can correct them all at once.
std::vector<std::string> power_model_problems(const power_model& model) {
    std::vector<std::string> problems;
    for (const model_value& value : model_values) {
        const double number = value_of(model, value);
        const std::string caption = ostrel_tr("power_model", value.caption);
        const std::string shown = number_text(number);
        switch (value.kind) {
        case value_kind::current:
            // Written as a negated test so that a NaN, for which every comparison is false, is
            // reported too; number < 0 would let it through. The other kinds below use the same
            // form.
            if (!(number >= 0))
                problems.push_back(
                    ostrel_arg(ostrel_tr("power_model", "%1: %2 mA is below 0; a current is 0 or more"),
                               caption, shown));
            else if (number > max_current_mA)
                problems.push_back(ostrel_arg(
                    ostrel_tr("power_model", "%1: %2 mA is more than a station draws (at most %3 mA)"),
                    caption, shown, number_text(max_current_mA)));
            break;
        case value_kind::time:
            if (!(number >= 0) || number > max_time_s)
                problems.push_back(
                    ostrel_arg(ostrel_tr("power_model", "%1: %2 s is not a time from 0 to %3 s"), caption,
                               shown, number_text(max_time_s)));
            break;
        case value_kind::capacity:
            // Zero is refused here, unlike for a current or a time: 0 Ah gives a problem, while 0
            // mA and 0 s pass.
            if (!(number > 0) || number > max_capacity_Ah)
                problems.push_back(ostrel_arg(
                    ostrel_tr("power_model", "%1: %2 Ah; a battery holds more than 0 Ah (at most %3 Ah)"),
                    caption, shown, number_text(max_capacity_Ah)));
            break;
        case value_kind::share:
        case value_kind::days:
            // the fast mode's share may be 0; the battery's shares must leave some charge
            if (value.member == &power_model::fast_share ? !(number >= 0 && number <= 1)
                                                         : !(number > 0 && number <= 1))
                problems.push_back(
                    ostrel_arg(value.member == &power_model::fast_share
                                   ? ostrel_tr("power_model", "%1: %2 is not a share from 0 to 1")
                                   : ostrel_tr("power_model", "%1: %2 is not a share above 0 and at most 1"),
                               caption, shown));
            break;
        }
    }
    // The interval is an integer outside the table, so it has its own check: 0 and 3651 are
    // reported, 1 and 3650 pass.
    if (model.service_days < 1 || model.service_days > max_service_days)
        problems.push_back(ostrel_arg(ostrel_tr("power_model", "%1: %2 days is not from 1 to %3 days"),
                                      ostrel_tr("power_model", "Service interval"), model.service_days,
                                      max_service_days));
    return problems;
}

// Writes what read_power_model reads back to an equal model: the two heading lines start with '#'
// and are skipped, and number_text gives digits that return the same double.
std::string power_model_text(const power_model& model) {
    std::string text = "# Ostrel Editor V2 power model: currents in mA, times in s, capacity in Ah,\n"
                       "# shares from 0 to 1; health_sequence: gsm_switch_on, daily or never\n";
    for (const model_value& value : model_values)
        text += std::string(value.key) + "=" + number_text(value_of(model, value)) + "\n";
    text += std::string("health_sequence=") + health_words[static_cast<int>(model.health)] + "\n";
    text += "service_interval_days=" + std::to_string(model.service_days) + "\n";
    return text;
}

bool read_power_model(const std::string& text, power_model& model, std::vector<std::string>& problems) {
    problems.clear();
    if (text.size() > max_power_model_size) {
        problems.push_back(ostrel_arg(ostrel_tr("power_model", "larger than %1 KB, not a power model"),
                                      max_power_model_size >> 10));
        return false;
    }
    // Starts from the defaults, not from the caller's model: a key absent from the file gets its
    // default value, whatever model held before.
    power_model read;
    size_t start = 0;
    int line_number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line end. It then runs to the end of the text, and start
        // moves past the size, which ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number in a problem matches
        // what a text editor shows.
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        // The first "=" separates key and value; any further one belongs to the value. Both sides
        // are trimmed, so "sms_time_s = 12" reads the same as "sms_time_s=12".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            problems.push_back(
                ostrel_arg(ostrel_tr("power_model", "line %1: expected key=value"), line_number));
            continue;
        }
        const std::string key = trimmed(std::string_view(line).substr(0, equals));
        const std::string value = trimmed(std::string_view(line).substr(equals + 1));
        auto bad_value = [&] {
            // the value quoted at most 40 bytes long: the file may hold anything
            problems.push_back(ostrel_arg(ostrel_tr("power_model", "line %1: %2: \"%3\" is not a number"),
                                          line_number, key, value.substr(0, 40)));
        };
        if (key == "health_sequence") {
            bool known = false;
            for (int i = 0; i < 3; ++i)
                if (value == health_words[i]) {
                    read.health = static_cast<health_schedule>(i);
                    known = true;
                }
            if (!known)
                problems.push_back(ostrel_arg(
                    ostrel_tr("power_model", "line %1: health_sequence: \"%2\" is none of gsm_switch_on, "
                                             "daily, never"),
                    line_number, value.substr(0, 40)));
            continue;
        }
        if (key == "service_interval_days") {
            double days = 0;
            // The range is tested before the cast, since converting a double that does not fit an
            // int32_t is undefined. "180.0" is taken as 180 and "180.5" is refused. A whole number
            // such as 0 passes here and is reported by power_model_problems.
            if (!read_number(value, days) || days != std::floor(days) || days < -2147483648.0 ||
                days > 2147483647.0)
                bad_value();
            else
                read.service_days = static_cast<int32_t>(days);
            continue;
        }
        // When a key is repeated, each line is stored in turn and the last one counts.
        for (const model_value& entry : model_values) {
            if (key != entry.key) continue;
            double number = 0;
            if (read_number(value, number))
                value_of(read, entry) = number;
            else
                bad_value();
        }
        // any other key is left for a later version of the model
    }
    // The bounds are checked only when every line could be read; otherwise a refused value would
    // be judged by the default still standing in its place.
    if (problems.empty()) problems = power_model_problems(read);
    if (!problems.empty()) return false;
    // The caller's model is assigned only here, so any failure leaves it as it was.
    model = read;
    return true;
}

bool load_power_model_file(const std::string& file, power_model& model, std::vector<std::string>& problems) {
    std::string bytes, reason;
    // The size limit is passed on to the read itself, so an oversized file is reported here and
    // its text never reaches read_power_model.
    switch (read_regular_file(file, max_power_model_size, bytes, &reason)) {
    case file_read::read:
        break;
    case file_read::too_large:
        problems = {file + ": " +
                    ostrel_arg(ostrel_tr("power_model", "larger than %1 KB, not a power model"),
                               max_power_model_size >> 10)};
        return false;
    case file_read::failed:
        // The reason may already start with the file's name; it is added only when it does not, so
        // the name is not shown twice.
        problems = {reason.compare(0, file.size(), file) == 0 ? reason : file + ": " + reason};
        return false;
    }
    if (read_power_model(bytes, model, problems)) return true;
    for (std::string& problem : problems)
        problem = file + ": " + problem;
    return false;
}

// The values are not checked before writing: a model with a capacity of 0 would be written, but
// read_power_model would then refuse the file. The result of replace_file is passed on unchanged,
// so true means failure, the reverse of load_power_model_file.
bool save_power_model_file(const std::string& file, const power_model& model, std::string& reason) {
    return replace_file(file.c_str(), power_model_text(model), &reason);
}

// Returns a copy, so a long calculation works with one consistent model even if another is set
// meanwhile.
power_model current_power_model() {
    std::lock_guard<std::mutex> lock(current_mutex);
    return current_model;
}

void set_current_power_model(const power_model& model) {
    std::lock_guard<std::mutex> lock(current_mutex);
    current_model = model;
}

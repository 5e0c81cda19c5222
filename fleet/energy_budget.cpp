/*
 * Estimates how long a station's battery lasts from its timing settings and a power model, and
 * presents the result as warnings, fleet totals and an HTML section. read_station_settings turns
 * the station's XML into plain numbers, and compute_budget turns those into a charge per day for
 * each consumer, their sum and a life in days. Settings that give no usable answer yield a budget
 * with known unset and a reason, which the later steps check before using the numbers. For a
 * station below the service interval the same calculation is repeated on changed copies of the
 * settings to find one change that reaches it. The totals and the HTML section work from budgets
 * already computed.
 */
#include "fleet/energy_budget.h"

#include "acquisition/sequence.h"
#include "fleet/fleet_text.h"
#include "fleet/text_utf8.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "station/field_table.h"
#include "station/station.h"
#include "station/station_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr double seconds_per_day = 86400;
constexpr double days_per_month = 30;
// beyond a hundred years a life is shown as that
constexpr double longest_shown_life = 36500;

// the count elements in the order of station_settings::unreadable_text, with their field
const char* const count_elements[5] = {"ACQ_INTERVAL0", "ACQ_INTERVAL1", "GSM_INTERVAL", "GSM_DURATION",
                                       "GSM_SMS_DURATION"};
// Used when a count has no value attribute. They are texts because they take the same path through
// parse_int as a stored value; the order is that of count_elements.
const char* const count_defaults[5] = {"900", "300", "86400", "1200", "3600"};

// Ties the index of count_elements to its field, so the cases, both arrays and the indices passed
// by try_gsm and try_acquisitions have to change together.
int32_t* count_slot(station_settings& settings, int index) {
    switch (index) {
    case 0:
        return &settings.acq_interval[0];
    case 1:
        return &settings.acq_interval[1];
    case 2:
        return &settings.gsm_interval;
    case 3:
        return &settings.gsm_duration;
    default:
        return &settings.gsm_sms_duration;
    }
}

// The cast lets the one switch serve constant settings too; the slot is read here and not written.
int32_t count_value(const station_settings& settings, int index) {
    return *count_slot(const_cast<station_settings&>(settings), index);
}

// the text a count's "cannot tell" names: as the file holds it, or the number
std::string count_text(const station_settings& settings, int index) {
    const std::string& text = settings.unreadable_text[index];
    // The file's own text is preferred, cut to 40 bytes so that a long one does not fill the
    // message. A value of 0 without a stored text shows as empty, another number as its digits.
    if (!text.empty() || count_value(settings, index) == 0)
        return display_utf8(text.substr(0, 40), settings.utf8, false);
    return std::to_string(count_value(settings, index));
}

std::string cannot_tell(const std::string& why) {
    return ostrel_arg(ostrel_tr("budget", "cannot tell: %1"), why);
}

// why a count read as 0 or less leaves the budget unable to tell, in the checker's words
std::string count_reason(const station_settings& settings, int index) {
    // Index 2, for instance, looks up "GSM_INTERVAL/value". Without such a field the message falls
    // back on the element's name and plain seconds.
    const field_info* field = find_field(std::string(count_elements[index]) + "/value");
    const std::string text = count_text(settings, index);
    std::string problem = field ? count_problem(*field, text.c_str(), false, true) : std::string();
    // a text such as "-0" is read as 0 and passes as a whole number
    if (problem.empty())
        problem = field ? ostrel_arg(ostrel_tr("budget", "%1 reads as %2"), shown_caption(*field),
                                     seconds_in_field_unit(*field, count_value(settings, index)))
                        : ostrel_arg(ostrel_tr("budget", "%1 reads as %2 s"), count_elements[index],
                                     count_value(settings, index));
    return cannot_tell(problem);
}

// Milliampere-seconds to milliampere-hours: 7200 mAs are 2 mAh.
double mAs_to_mAh(double charge) {
    return charge / 3600;
}

// a number with that many decimals in the C form ("1.46"), whatever the C library's locale
std::string number_text(double value, int decimals) {
    // Fixed notation of the largest double takes 309 digits before the point, so the buffer has
    // room for them with the few decimals asked for here. to_chars writes no terminating zero,
    // which is why the string is built from the two pointers.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return "?";
    return std::string(buffer, result.ptr);
}

} // namespace

int sequence_power_mask(TiXmlElement* sequence) {
    int mask = 0;
    // Tells "entries that switch nothing on" from "no entry": the first gives 0, the second leaves
    // the answer to probes_power_state.
    bool any = false;
    for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry))
        if (xml_name_equals(entry, "PROBES_POWER")) {
            any = true;
            // The states are joined, not replaced: entries with 1 and 4 give 5, so a port powered
            // at one point of the sequence counts as powered. Bits above the lowest four are
            // dropped.
            mask |= xml_attr_int(entry, "state") & 15;
        }
    return any ? mask : probes_power_state(sequence);
}

station_settings read_station_settings(TiXmlElement* station, bool utf8) {
    station_settings settings;
    settings.utf8 = utf8;
    TiXmlElement* configuration = xml_child(station, "CONFIGURATION");
    // Without a CONFIGURATION the settings keep the initial values of their type; the defaults
    // below are not applied.
    if (!configuration) return settings;
    TiXmlElement* counts[std::size(count_elements)];
    // One call fills counts in the order of count_elements, so the loop below can use one index
    // for element, default and slot.
    const configuration_elements found = find_configuration_elements(
        configuration, std::size(count_elements), [](size_t i) { return count_elements[i]; }, counts);
    TiXmlElement* sysctrl = found.sysctrl;
    for (int i = 0; i < 5; ++i) {
        const char* text = xml_attr(counts[i], "value");
        int32_t value = 0;
        parse_int(text ? text : count_defaults[i], &value);
        *count_slot(settings, i) = value;
        // The text is kept just for a count that came from the file and cannot be used; for a good
        // count or a default it stays as it was. count_reason needs it to quote what the file
        // says.
        if (value <= 0 && text) settings.unreadable_text[i] = text;
    }
    // A missing attribute counts as calls switched off.
    const char* call = xml_attr(sysctrl, "gsm_call");
    settings.gsm_call = call && xml_attr_equals(sysctrl, "gsm_call", "on");
    // A sequence that is not there leaves its mask at the initial value.
    for (int i = 0; i < 3; ++i)
        if (found.sequences[i]) settings.power_mask[i] = sequence_power_mask(found.sequences[i]);
    return settings;
}

std::string consumer_name(int consumer) {
    if (consumer == consumer_sleep) return ostrel_tr("budget", "Sleep");
    if (consumer == consumer_gsm) return ostrel_tr("budget", "GSM on");
    if (consumer == consumer_calls) return ostrel_tr("budget", "Calls");
    // Undoes the numbering of consumer_of_sequence: every sequence takes a block of one logger
    // entry and power_port_count ports. Index 0 is the slow sequence's logger, index 1 its first
    // port, and index 1 + power_port_count the fast sequence's logger.
    const int index = consumer - consumer_sequence_first;
    const int sequence = index / (1 + power_port_count);
    const int part = index % (1 + power_port_count);
    const std::string name = sequence_title(sequence);
    if (part == 0) return ostrel_arg(ostrel_tr("budget", "%1: logger"), name);
    return ostrel_arg(ostrel_tr("budget", "%1: port %2"), name, power_port_numbers[part - 1]);
}

energy_budget compute_budget(const station_settings& settings, const power_model& model) {
    energy_budget budget;
    // A fresh budget is returned, so a caller that gets a reason does not also see half-computed
    // numbers.
    auto unknown = [](std::string reason) {
        energy_budget out;
        out.reason = std::move(reason);
        return out;
    };
    // The share of the day spent in fast mode, from 0 to 1; the rest is slow mode.
    const double fast = model.fast_share;
    // a count is needed only where the model uses it: the fast interval not in slow mode
    if (fast < 1 && settings.acq_interval[0] <= 0) return unknown(count_reason(settings, 0));
    // Each interval checked here is a divisor further down, so these returns must stay ahead of
    // the arithmetic.
    if (fast > 0 && settings.acq_interval[1] <= 0) return unknown(count_reason(settings, 1));
    if (settings.gsm_interval <= 0) return unknown(count_reason(settings, 2));
    if (settings.gsm_duration <= 0) return unknown(count_reason(settings, 3));
    // An on-time as long as the interval would leave no switch-off between two switch-ons. Both
    // keys must exist in the field table, as the fields are used directly.
    if (settings.gsm_duration >= settings.gsm_interval) {
        const field_info* duration = find_field("GSM_DURATION/value");
        const field_info* interval = find_field("GSM_INTERVAL/value");
        return unknown(cannot_tell(duration_problem(*duration, settings.gsm_duration, *interval,
                                                    settings.gsm_interval, true, true)));
    }

    const double switch_ons = seconds_per_day / settings.gsm_interval;
    budget.switch_ons_per_day = switch_ons;
    // With a fast share of 0.25, a slow interval of 900 s gives 86400 * 0.75 / 900 = 72
    // acquisitions a day, and a fast interval of 300 s also gives 72. An unused mode gives 0
    // without dividing by its unchecked interval.
    budget.acquisitions_per_day[0] = fast < 1 ? seconds_per_day * (1 - fast) / settings.acq_interval[0] : 0;
    budget.acquisitions_per_day[1] = fast > 0 ? seconds_per_day * fast / settings.acq_interval[1] : 0;
    switch (model.health) {
    case health_schedule::at_gsm_switch_on:
        budget.acquisitions_per_day[2] = switch_ons;
        break;
    case health_schedule::once_a_day:
        budget.acquisitions_per_day[2] = 1;
        break;
    case health_schedule::never:
        break;
    }

    // The sleep current is counted for all 24 hours and the other consumers come on top of it.
    // Milliamperes times hours are already mAh, so no conversion is needed.
    budget.charge[consumer_sleep] = model.sleep_mA * 24;
    for (int sequence = 0; sequence < 3; ++sequence) {
        const double count = budget.acquisitions_per_day[sequence];
        // For example, 96 acquisitions at 30 mA for 10 s are 28800 mAs, or 8 mAh a day.
        budget.charge[consumer_of_sequence(sequence, 0)] =
            mAs_to_mAh(count * model.logger_mA * model.logger_s);
        for (int port = 0; port < power_port_count; ++port)
            if (settings.power_mask[sequence] & (1 << port))
                budget.charge[consumer_of_sequence(sequence, port + 1)] =
                    mAs_to_mAh(count * model.ports[port].current_mA * model.ports[port].powered_s);
    }
    // A call cannot outlast the time the GSM is on, and its seconds are taken out of the ready
    // time so that they are not charged twice: 1200 s on with a 300 s call are 900 s ready and 300
    // s calling.
    const double call_s = settings.gsm_call ? std::min<double>(model.call_s, settings.gsm_duration) : 0;
    budget.charge[consumer_gsm] =
        mAs_to_mAh(switch_ons * (settings.gsm_duration - call_s) * model.gsm_ready_mA);
    budget.charge[consumer_calls] = mAs_to_mAh(switch_ons * call_s * model.gsm_call_mA);

    for (double charge : budget.charge)
        budget.charge_per_day += charge;
    // Written as a negation so that a sum that is not a number is caught along with zero. The life
    // below divides by this sum.
    if (!(budget.charge_per_day > 0))
        return unknown(cannot_tell(ostrel_tr("budget", "the power model draws no current")));
    budget.known = true;
    budget.average_mA = budget.charge_per_day / 24;
    // 20 Ah with a usable share of 0.8 and a cold factor of 0.9 leave 14400 mAh; at 48 mAh a day
    // that is a life of 300 days.
    budget.usable_mAh = model.capacity_Ah * 1000 * model.usable_share * model.cold_derating;
    budget.life_days = budget.usable_mAh / budget.charge_per_day;
    // 12 switch-ons a day of 1200 s each make 120 hours in a month of 30 days.
    budget.gsm_hours_per_month = switch_ons * settings.gsm_duration * days_per_month / 3600;
    // An unusable GSM_SMS_DURATION does not spoil the budget, since the charge per day does not
    // depend on it; just the cost of an alarm remains unknown.
    budget.alarm_known = settings.gsm_sms_duration > 0;
    if (budget.alarm_known)
        budget.alarm_mAh =
            mAs_to_mAh(model.sms_mA * model.sms_s + double(settings.gsm_sms_duration) * model.gsm_ready_mA);
    budget.below_service = budget.life_days < model.service_days;
    return budget;
}

std::string budget_number(double value, int decimals) {
    return number_text(value, decimals);
}

energy_budget station_budget(TiXmlElement* station, const power_model& model) {
    return compute_budget(read_station_settings(station), model);
}

std::string days_text(double days) {
    // The negation also sends infinity and a value that is not a number to the capped text.
    if (!(days < longest_shown_life)) return "> " + number_text(longest_shown_life, 0);
    // Rounded down, so 364.9 days show as 364 and a life just under the limit is not shown as
    // reaching it.
    return number_text(std::floor(days), 0);
}

std::string duration_text(int64_t seconds) {
    // Whole hours first, then whole minutes: 7200 gives "2 h", 5400 "90 min", 90 "90 s". Above an
    // hour an uneven value gets one decimal, so 4000 gives "1.1 h"; zero skips the first two tests
    // and gives "0 s".
    if (seconds != 0 && seconds % 3600 == 0) return std::to_string(seconds / 3600) + " h";
    if (seconds != 0 && seconds % 60 == 0) return std::to_string(seconds / 60) + " min";
    if (seconds > 3600) return number_text(seconds / 3600.0, 1) + " h";
    return std::to_string(seconds) + " s";
}

namespace {

// the life with one setting changed; 0 when the budget cannot tell
double life_with(const station_settings& settings, const power_model& model) {
    energy_budget budget = compute_budget(settings, model);
    return budget.known ? budget.life_days : 0;
}

// The order of these lists matters: try_count takes the first value that is enough, so they run
// from the mildest change to the strongest. Intervals rise and durations fall.
const int32_t gsm_intervals[] = {2 * 3600,  3 * 3600,  4 * 3600,  6 * 3600,  8 * 3600,   12 * 3600,
                                 24 * 3600, 48 * 3600, 72 * 3600, 96 * 3600, 168 * 3600, 336 * 3600};
const int32_t gsm_durations[] = {60 * 60, 45 * 60, 30 * 60, 20 * 60, 15 * 60, 10 * 60, 5 * 60, 2 * 60, 60};
const int32_t acq_intervals[] = {5 * 60,   10 * 60,  15 * 60,  20 * 60,  30 * 60,  45 * 60,  60 * 60,
                                 120 * 60, 180 * 60, 240 * 60, 360 * 60, 720 * 60, 1440 * 60};

// the first value of the list, on the saving side of the count's own (a longer interval, a
// shorter duration), that reaches the service interval; frame names the change
bool try_count(const station_settings& settings, const power_model& model, int index, const int32_t* values,
               size_t count, bool longer, const std::string& frame, budget_change& change) {
    const int32_t current = count_value(settings, index);
    for (size_t i = 0; i < count; ++i) {
        // Skips the current value and those on the wrong side of it: for a GSM interval of 24 h
        // the first one tried is 48 h.
        if (longer ? values[i] <= current : values[i] >= current) continue;
        // Each trial starts from the original settings, so the result is the effect of a single
        // change.
        station_settings changed = settings;
        *count_slot(changed, index) = values[i];
        const double life = life_with(changed, model);
        // The same limit as below_service in compute_budget. A trial whose budget cannot be told
        // has a life of 0 and is passed over.
        if (life < model.service_days) continue;
        // frame takes the new value as %1, the current one as %2 and the resulting life as %3.
        // change is written on success alone.
        change.text = ostrel_arg(frame, duration_text(values[i]), duration_text(current), days_text(life));
        change.life_days = life;
        return true;
    }
    return false;
}

bool try_gsm(const station_settings& settings, const power_model& model, budget_change& change) {
    // The interval is tried first, then the duration, and calls are switched off last; the first
    // one that reaches the service interval ends the search.
    if (try_count(settings, model, 2, gsm_intervals, std::size(gsm_intervals), true,
                  ostrel_tr("budget", "GSM every %1 instead of %2: %3 days"), change) ||
        try_count(settings, model, 3, gsm_durations, std::size(gsm_durations), false,
                  ostrel_tr("budget", "GSM on for %1 instead of %2: %3 days"), change))
        return true;
    if (!settings.gsm_call) return false;
    station_settings changed = settings;
    changed.gsm_call = false;
    const double life = life_with(changed, model);
    if (life < model.service_days) return false;
    change.text = ostrel_arg(ostrel_tr("budget", "GSM_CALL off: %1 days"), days_text(life));
    change.life_days = life;
    return true;
}

// mode is 0 for slow and 1 for fast, which are also the indices of the two acquisition counts.
bool try_acquisitions(const station_settings& settings, const power_model& model, int mode,
                      budget_change& change) {
    return try_count(settings, model, mode, acq_intervals, std::size(acq_intervals), true,
                     mode == 0 ? ostrel_tr("budget", "Slow acquisition every %1 instead of %2: %3 days")
                               : ostrel_tr("budget", "Fast acquisition every %1 instead of %2: %3 days"),
                     change);
}

} // namespace

bool change_to_reach_service(const station_settings& settings, const power_model& model,
                             budget_change& change) {
    const energy_budget budget = compute_budget(settings, model);
    // False covers three cases: nothing can be told, nothing needs changing, or no single change
    // is enough.
    if (!budget.known || !budget.below_service) return false;
    // the consumers a change can reduce, largest first
    auto sequence_charge = [&](int sequence) {
        // Part 0 is the logger and the rest are the ports, all of which shrink with fewer
        // acquisitions.
        double sum = 0;
        for (int part = 0; part <= power_port_count; ++part)
            sum += budget.charge[consumer_of_sequence(sequence, part)];
        return sum;
    };
    struct group {
        int kind; // 0 GSM, 1 slow, 2 fast
        double charge;
    };
    // Sleep and the health sequence are not ranked, as no change tried here is aimed at them. The
    // kinds of the acquisitions are their mode plus 1, which the loop below takes off again.
    group groups[3] = {{0, budget.charge[consumer_gsm] + budget.charge[consumer_calls]},
                       {1, sequence_charge(0)},
                       {2, sequence_charge(1)}};
    // Stable, so that equal charges keep the order GSM, slow, fast and the same settings give the
    // same advice.
    std::stable_sort(std::begin(groups), std::end(groups),
                     [](const group& a, const group& b) { return a.charge > b.charge; });
    for (const group& item : groups) {
        // A mode that is not used has no charge, and its interval may not even be readable.
        if (!(item.charge > 0)) continue;
        if (item.kind == 0 ? try_gsm(settings, model, change)
                           : try_acquisitions(settings, model, item.kind - 1, change))
            return true;
    }
    return false;
}

std::string budget_warning(const station_settings& settings, const energy_budget& budget,
                           const power_model& model) {
    if (!budget.known) return ostrel_arg(ostrel_tr("budget", "Battery life: %1."), budget.reason);
    // An empty text means there is nothing to warn about.
    if (!budget.below_service) return "";
    std::string text =
        ostrel_arg(ostrel_tr("budget", "Battery about %1 days, below the service interval of %2 days."),
                   days_text(budget.life_days), model.service_days);
    budget_change change;
    if (change_to_reach_service(settings, model, change))
        text += " " + change.text;
    else
        text += " " + ostrel_tr("budget", "No single change of the GSM timing or the acquisition intervals "
                                          "reaches it.");
    return text;
}

void add_to_fleet(fleet_budget& totals, const energy_budget& budget) {
    ++totals.stations;
    // An unknown budget counts as a station and as unknown, and adds nothing to the sums.
    if (!budget.known) {
        ++totals.unknown;
        return;
    }
    if (budget.below_service) ++totals.below_service;
    totals.gsm_hours_per_month += budget.gsm_hours_per_month;
    totals.charge_per_day += budget.charge_per_day;
    // The first known station sets the shortest life whatever its value; without this test the
    // initial value would be compared as if it were a life. stations has already been raised, so
    // the difference is 1 exactly then.
    if (totals.stations - totals.unknown == 1 || budget.life_days < totals.shortest_life)
        totals.shortest_life = budget.life_days;
}

std::string fleet_budget_text(const fleet_budget& totals, const power_model& model) {
    std::string text = ostrel_arg(
        ostrel_tr("budget", "GSM on %1 h a month across all SIM cards; below the service interval of "
                            "%2 days: %3 of %4 stations"),
        number_text(totals.gsm_hours_per_month, 0), model.service_days, totals.below_service,
        totals.stations);
    if (totals.unknown) text += "; " + ostrel_arg(ostrel_tr("budget", "cannot tell: %1"), totals.unknown);
    return text;
}

namespace {

void append_own(std::string& out, const std::string& text) {
    append_html_text(out, text);
}

void cell(std::string& out, const std::string& text, bool number) {
    out += number ? "<td class=\"n\">" : "<td>";
    append_own(out, text);
    out += "</td>";
}

} // namespace

void append_budget_html(std::string& out, const std::vector<station_budget_row>& rows,
                        const power_model& model, bool utf8_document) {
    // The totals need a pass of their own because their text stands above the table.
    fleet_budget totals;
    for (const station_budget_row& row : rows)
        add_to_fleet(totals, row.budget);
    out += "<h2 id=\"energy-budget\">";
    append_own(out, ostrel_tr("budget", "Energy budget"));
    out += "</h2>\n<p>";
    append_own(out, fleet_budget_text(totals, model));
    out += "</p>\n<p>";
    append_own(out,
               ostrel_arg(ostrel_tr("budget", "Power model: battery %1 Ah, %2 % usable, %3 % left in the "
                                              "cold; sleep current %4 mA; GSM ready %5 mA."),
                          number_text(model.capacity_Ah, 1), number_text(model.usable_share * 100, 0),
                          number_text(model.cold_derating * 100, 0), number_text(model.sleep_mA, 2),
                          number_text(model.gsm_ready_mA, 0)));
    out += "</p>\n";
    // Without stations the section ends after the two paragraphs.
    if (rows.empty()) return;

    // the distribution of the lives, in steps of the service interval
    const double service = model.service_days;
    // Five bounds make six bins. A service interval of 360 days gives 90, 180, 360, 720 and 1440.
    const double bounds[] = {service / 4, service / 2, service, service * 2, service * 4};
    size_t counts[7] = {0, 0, 0, 0, 0, 0, 0}; // 6 bins of known lives, then the unknown
    for (const station_budget_row& row : rows) {
        if (!row.budget.known) {
            ++counts[6];
            continue;
        }
        // A life equal to a bound goes to the bin above it: with a service interval of 360, 359
        // days land in bin 2 and 360 in bin 3. Bins 0 to 2 are thus exactly the stations below
        // service, which the red colour relies on.
        size_t bin = 0;
        while (bin < 5 && row.budget.life_days >= bounds[bin])
            ++bin;
        ++counts[bin];
    }
    // The longest bar fills the width, and the unknown stations take part in the scale.
    const size_t largest = *std::max_element(std::begin(counts), std::end(counts));
    out += "<h3>";
    append_own(out, ostrel_tr("budget", "Battery life of the stations"));
    out += "</h3>\n<table class=\"chart\" style=\"width:60%\">\n";
    for (int bin = 0; bin < 7; ++bin) {
        // The upper end of a range is the last whole day below the bound: 359 for a bound of 360,
        // and 182 for one of 182.5.
        std::string label;
        if (bin == 6)
            label = ostrel_tr("budget", "cannot tell");
        else if (bin == 0)
            label = ostrel_arg(ostrel_tr("budget", "under %1 days"), days_text(bounds[0]));
        else if (bin == 5)
            label = ostrel_arg(ostrel_tr("budget", "%1 days or more"), days_text(bounds[4]));
        else
            label = ostrel_arg(ostrel_tr("budget", "%1 to %2 days"), days_text(bounds[bin - 1]),
                               days_text(std::ceil(bounds[bin]) - 1));
        // A whole percentage, rounded down: 3 stations against a largest bin of 12 give 25, while
        // 1 against 300 gives 0 and relies on the minimum width below.
        const int width = largest ? static_cast<int>(counts[bin] * 100 / largest) : 0;
        out += "<tr><th>";
        append_own(out, label);
        out += "</th><td class=\"n\">" + std::to_string(counts[bin]) + "</td><td style=\"width:70%\">";
        // below the service interval in red, cannot tell in grey; a bar of one station is never invisible
        out += "<div style=\"height:.8em;min-width:" + std::string(counts[bin] ? "2px" : "0") +
               ";background:" +
               (bin == 6  ? "#888888"
                : bin < 3 ? "#c0392b"
                          : "#2e8b57") +
               ";width:" + std::to_string(width) + "%\"></div></td></tr>\n";
    }
    out += "</table>\n";

    out += "<table class=\"budget\">\n<tr>";
    // The titles are marked for translation here and translated in the loop. Their order must
    // match the cells written for each row.
    for (const char* title :
         {OSTREL_TR_NOOP("budget", "Row"), OSTREL_TR_NOOP("budget", "Station ID"),
          OSTREL_TR_NOOP("budget", "Average current (mA)"), OSTREL_TR_NOOP("budget", "Charge per day (mAh)"),
          OSTREL_TR_NOOP("budget", "Battery (days)"), OSTREL_TR_NOOP("budget", "GSM on (h a month)"),
          OSTREL_TR_NOOP("budget", "Switch-ons per day"), OSTREL_TR_NOOP("budget", "One alarm (mAh)"),
          OSTREL_TR_NOOP("budget", "Note")}) {
        out += "<th>";
        append_own(out, ostrel_tr("budget", title));
        out += "</th>";
    }
    out += "</tr>\n";
    for (const station_budget_row& row : rows) {
        const energy_budget& budget = row.budget;
        out += "<tr>";
        cell(out, std::to_string(row.row), true);
        out += "<td class=\"id\">";
        std::string id;
        append_display_utf8(id, xml_attr_text(row.station, "id"), utf8_document, false);
        append_own(out, id);
        out += "</td>";
        if (budget.known) {
            cell(out, number_text(budget.average_mA, 2), true);
            cell(out, number_text(budget.charge_per_day, 1), true);
            cell(out, days_text(budget.life_days), true);
            cell(out, number_text(budget.gsm_hours_per_month, 1), true);
            cell(out, number_text(budget.switch_ons_per_day, 2), true);
            // The alarm cost can be unknown in a budget that is otherwise known.
            cell(out, budget.alarm_known ? number_text(budget.alarm_mAh, 1) : std::string("?"), true);
            out += budget.below_service ? "<td class=\"warning\">" : "<td>";
            // A row holds the budget but not the settings, so they are read again from its station
            // to look for a change. The station must still exist, and the row's budget must come
            // from the same model.
            if (budget.below_service)
                append_own(out,
                           budget_warning(read_station_settings(row.station, utf8_document), budget, model));
            out += "</td>";
        } else {
            // Seven columns are what remains of the nine after the row number and the ID; a new
            // column changes this number too.
            out += "<td colspan=\"7\" class=\"warning\">";
            append_own(out, budget.reason);
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
}

#pragma once
// The energy budget of a station: from its settings and the power model, what it draws
// from its battery each day and by whom, how long the battery lasts, how long its GSM is
// on. A pure computation: it reads the station and changes nothing. The station dialog's
// estimate, the list's "Battery (days)" column, the report, --check and --budget all
// come from here.
//
// The formula (the user guide works one station through it by hand):
//   acquisitions per day: slow 86400 (1 - f) / ACQ_INTERVAL0, fast 86400 f / ACQ_INTERVAL1
//     (f the model's share of fast mode), health 86400 / GSM_INTERVAL (or 1, or 0)
//   one acquisition: logger current x logger time, plus for each port its power mask
//     switches on, the port's current x its powered time
//   GSM: switch-ons per day n = 86400 / GSM_INTERVAL; on time n x GSM_DURATION at the
//     ready current; with GSM_CALL on, each switch-on spends the call's time (at most
//     GSM_DURATION) at the call current instead
//   sleep: the sleep current all day, under every other current
//   life in days = capacity x usable share x cold derating / charge per day
//   one alarm (apart: alarms cannot be foreseen) = one SMS + GSM_SMS_DURATION at the
//     ready current

#include "fleet/power_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

// the settings of a station the budget reads, as the file's rules read them: a value that
// is missing is the one a new station receives (the station dialog completes the station
// with it), one that is present is read with the decimal integer reader (a text without
// digits reads 0)
struct station_settings {
    int32_t acq_interval[2] = {900, 300}; // slow, fast (s)
    int32_t gsm_interval = 86400;         // s
    int32_t gsm_duration = 1200;          // s
    int32_t gsm_sms_duration = 3600;      // s
    bool gsm_call = false;
    // the ports each sequence's power mask switches on (bits 0 to 3: ports 0, 4, 5, 6),
    // slow, fast, health
    int power_mask[3] = {1, 1, 1};
    // for a value read as 0 or less, its text as the file holds it (to say why the budget
    // cannot tell); in the order of the integers above: ACQ_INTERVAL0, ACQ_INTERVAL1,
    // GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION
    std::array<std::string, 5> unreadable_text;
    bool utf8 = false; // how those texts are encoded: UTF-8, else Latin-1
};

// the settings of a STATION element (null: a new station's); utf8: the setup's encoding
station_settings read_station_settings(TiXmlElement* station, bool utf8 = false);
// the ports a sequence's power mask switches on: every PROBES_POWER state in it, or where
// it has none, the ports its entries use
int sequence_power_mask(TiXmlElement* sequence);

// who draws the charge: index into energy_budget::charge
enum budget_consumer : int {
    consumer_sleep = 0,
    // per sequence (0 slow, 1 fast, 2 health): the logger, then the ports 0, 4, 5, 6
    consumer_sequence_first = 1,
    consumer_gsm = consumer_sequence_first + 3 * (1 + power_port_count),
    consumer_calls,
    consumer_count,
};
inline constexpr int consumer_of_sequence(int sequence, int part) {
    return consumer_sequence_first + sequence * (1 + power_port_count) + part;
}
// "Sleep", "Slow sequence: logger", "Slow sequence: port 5", "GSM on", "Calls", in the
// user's language
std::string consumer_name(int consumer);

struct energy_budget {
    // false: the budget cannot tell (reason says why, in the user's language); every
    // figure below is then 0
    bool known = false;
    std::string reason;
    std::array<double, consumer_count> charge{}; // mAh per day, by consumer
    double charge_per_day = 0;                   // mAh, all consumers
    double average_mA = 0;
    double usable_mAh = 0;
    double life_days = 0;
    double switch_ons_per_day = 0;
    double gsm_hours_per_month = 0; // a month of 30 days
    double acquisitions_per_day[3] = {0, 0, 0};
    // one alarm: an SMS and GSM_SMS_DURATION at the ready current; alarm_known false when
    // GSM_SMS_DURATION is not above 0
    bool alarm_known = false;
    double alarm_mAh = 0;
    // the life is shorter than the model's service interval
    bool below_service = false;
};

energy_budget compute_budget(const station_settings& settings, const power_model& model);
// the same, straight from the element
energy_budget station_budget(TiXmlElement* station, const power_model& model);

// a single change of the station's settings and the life it gives
struct budget_change {
    std::string text; // "GSM every 24 h instead of 6 h: 212 days", user's language
    double life_days = 0;
};
// the single change that reaches the service interval, tried on the largest consumer
// first: a longer GSM interval, a shorter GSM duration, GSM_CALL off, a longer slow (or
// fast) acquisition interval; none when the budget is unknown, already reaches it, or
// no single change does
bool change_to_reach_service(const station_settings& settings, const power_model& model,
                             budget_change& change);

// a figure with that many decimals, "." whatever the locale ("1.46")
std::string budget_number(double value, int decimals);
// whole days, rounded down ("212"); "> 36500" beyond a hundred years
std::string days_text(double days);
// a time in seconds as a person reads it: "6 h", "20 min", "90 s", "1.5 h"
std::string duration_text(int64_t seconds);
// "Battery about 101 days, below the service interval of 180 days." (or its
// "cannot tell" sentence), then the change that reaches it when there is one; "" when
// the budget reaches the service interval
std::string budget_warning(const station_settings& settings, const energy_budget& budget,
                           const power_model& model);

// the fleet's totals
struct fleet_budget {
    size_t stations = 0;
    size_t unknown = 0;       // budgets that cannot tell
    size_t below_service = 0; // known and below the service interval
    double gsm_hours_per_month = 0;
    double charge_per_day = 0; // mAh
    double shortest_life = 0;  // of the known budgets; 0 when none
};
void add_to_fleet(fleet_budget& totals, const energy_budget& budget);
// "GSM on 240 h a month across 10 SIM cards; 2 stations below 180 days of battery"
std::string fleet_budget_text(const fleet_budget& totals, const power_model& model);

// the report's section: fleet totals, the per-station table and a chart of the lives
// (HTML bars); stations in file order with their row and ID (document bytes)
struct station_budget_row {
    int row = 0;
    TiXmlElement* station = nullptr;
    energy_budget budget;
};
void append_budget_html(std::string& out, const std::vector<station_budget_row>& rows,
                        const power_model& model, bool utf8_document);

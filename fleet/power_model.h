#pragma once
// The power model: what a station's parts draw from its battery, and the battery itself.
// Every figure is an assumption the user can change (Options > Power Model...); the
// defaults describe a 12 V lead-acid station whose battery is worn out at 11.9 V (the
// end-of-life threshold a new sequence offers), so about half of its nominal charge is
// usable. A team shares one model as a small text file of key=value lines.

#include <cstdint>
#include <string>
#include <vector>

// the probe ports the power mask switches on, in the order of its bits (bit 0: port 0,
// bit 1: port 4, bit 2: port 5, bit 3: port 6)
inline constexpr int power_port_count = 4;
inline constexpr int power_port_numbers[power_port_count] = {0, 4, 5, 6};

// when the health sequence runs
enum class health_schedule {
    at_gsm_switch_on, // once at each switch-on of the GSM
    once_a_day,
    never,
};

// one probe port: the current its probes draw while powered and how long the power mask
// keeps them powered in one acquisition
struct port_power {
    double current_mA = 0;
    double powered_s = 0;
};

struct power_model {
    // the station asleep, between acquisitions; drawn all the time, every other current
    // comes on top of it
    double sleep_mA = 0.4;
    // the logger itself during one acquisition of any sequence
    double logger_mA = 20;
    double logger_s = 8;
    // on-board probes (port 0), port 4, analog extension (port 5), fluorimeter (port 6)
    port_power ports[power_port_count] = {{5, 8}, {20, 10}, {40, 30}, {150, 60}};
    // the GSM module switched on and ready to communicate
    double gsm_ready_mA = 60;
    // during the call the station makes at each switch-on when GSM_CALL is on (the call
    // is part of the GSM's on time)
    double gsm_call_mA = 250;
    double call_s = 120;
    // sending one SMS
    double sms_mA = 300;
    double sms_s = 10;
    // the battery: nominal capacity, the share of it a station can use before the
    // end-of-life voltage, and what is left of it in the cold
    double capacity_Ah = 24;
    double usable_share = 0.5;
    double cold_derating = 0.8;
    // the share of the time the station spends in fast mode (0: slow mode all the time)
    double fast_share = 0;
    health_schedule health = health_schedule::at_gsm_switch_on;
    // how long a station should run between two visits
    int32_t service_days = 180;
};

bool operator==(const power_model& a, const power_model& b);
inline bool operator!=(const power_model& a, const power_model& b) {
    return !(a == b);
}

// the model's numeric values in the order the Power Model dialog shows them: the key in
// the model file, the caption (English, marked for translation) and the unit ("" for a share)
struct power_model_value_info {
    const char* key;
    const char* caption;
    const char* unit;
};
size_t power_model_value_count();
power_model_value_info power_model_value_at(size_t index);
double power_model_value(const power_model& model, size_t index);
void set_power_model_value(power_model& model, size_t index, double number);

// what is wrong with the model's values, one sentence each in the user's language; empty
// when every value is sound (no current or time below 0, a capacity above 0, shares
// within 0 to 1, a service interval of 1 day or more)
std::vector<std::string> power_model_problems(const power_model& model);

// the model file: "# comment" lines and key=value lines, numbers in the C form ("0.4")
std::string power_model_text(const power_model& model);
// reads a model file's text over the defaults. Unknown keys are ignored (a later version
// may know more); a value that is not a number, a line without "=" or a text larger than
// max_power_model_size is an error, named with its line. problems receives them; the
// model is returned only when there is none (and the values then pass
// power_model_problems).
bool read_power_model(const std::string& text, power_model& model, std::vector<std::string>& problems);
inline constexpr size_t max_power_model_size = 64 * 1024;
// the same from a file; the file's name starts each problem
bool load_power_model_file(const std::string& file, power_model& model, std::vector<std::string>& problems);
// writes the model file whole or not at all; true when it was NOT written, reason set
bool save_power_model_file(const std::string& file, const power_model& model, std::string& reason);

// the model the program uses: the defaults until set. Held in memory; the Application
// sets it at start-up from the platform's setting power_model_key, the command line from
// --model. Safe to read from the long work's thread.
power_model current_power_model();
void set_current_power_model(const power_model& model);
inline constexpr char power_model_key[] = "power_model";

#pragma once
// --budget FILE [--station ID] [--model FILE] [--csv]: the energy budget of each station
// (or of one) as a text table for people or as CSV for scripts, then the fleet's totals.

#include "fleet/power_model.h"

#include <iosfwd>
#include <string>

struct mode_arguments;

// the model a mode uses: the file of --model, else the defaults; false after writing
// "FILE: error: ..." for each problem of the file
bool mode_power_model(const mode_arguments& arguments, power_model& model, std::ostream& err);

// 0, or 2 when the setup or the model cannot be read, or there is no station of that ID
int run_budget_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
int budget_file(const std::string& file, const std::string* station_id, const power_model& model, bool csv,
                std::ostream& out, std::ostream& err);

// the CSV header, never translated (scripts read it)
inline constexpr char budget_csv_header[] =
    "row,id,life_days,average_mA,charge_mAh_per_day,sleep_mAh,slow_mAh,fast_mAh,health_mAh,gsm_mAh,"
    "calls_mAh,gsm_hours_per_month,switch_ons_per_day,alarm_mAh,below_service,note";

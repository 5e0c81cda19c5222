/*
 * Turns the two typed texts into a bounded ratio of seconds: 20 minutes over 24 hours is 1200 /
 * 86400, about 0.014, which is raised to 0.06.
 */
#include "station/gsm_timing.h"

#include "acquisition/field_info.h"
#include "lib/lib_text.h"

#include <algorithm>
#include <cstdint>

double gsm_pulse_share(const std::string& interval_hours, const std::string& duration_minutes) {
    int32_t hours = 0, minutes = 0;
    parse_int(interval_hours.c_str(), &hours);
    parse_int(duration_minutes.c_str(), &minutes);
    // Tested before the hours, so two zeros give the narrowest share.
    if (minutes <= 0) return gsm_narrowest_share;
    if (hours <= 0) return gsm_widest_share;
    const double share =
        (static_cast<double>(minutes) * seconds_per_minute) / (static_cast<double>(hours) * seconds_per_hour);
    return std::clamp(share, gsm_narrowest_share, gsm_widest_share);
}

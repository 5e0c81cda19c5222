#pragma once
// The proportions of the station dialog's GSM timing diagram, from its fields as typed.

#include <string>

// the pulse is never drawn narrower or wider than these shares of the interval, so the
// drawing stays readable for a one-minute pulse a day as for a pulse longer than its interval
inline constexpr double gsm_narrowest_share = 0.06;
inline constexpr double gsm_widest_share = 0.6;

// the share of the interval that the GSM stays on: duration (minutes) over interval
// (hours), clamped to the shares above; a duration of zero or less is the narrowest, an
// interval of zero or less the widest
double gsm_pulse_share(const std::string& interval_hours, const std::string& duration_minutes);

#include "station/station_rules.h"

#include "station/field_table.h"

#include <cstring>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// the value quoted as it stands, so an empty text or blanks show
std::string quoted(const char* text) {
    return std::string("\"") + (text ? text : "") + "\"";
}

const char* unit_word(count_unit unit) {
    switch (unit) {
    case unit_minutes:
        return "minutes";
    case unit_hours:
        return "hours";
    default:
        return "seconds";
    }
}

const char* unit_symbol(count_unit unit) {
    switch (unit) {
    case unit_minutes:
        return "min";
    case unit_hours:
        return "h";
    default:
        return "s";
    }
}

} // namespace

bool plain_integer(const char* text, int32_t* value) {
    if (!text) return false;
    const char* p = text;
    bool negative = *p == '-';
    if (negative) ++p;
    if (!*p) return false;
    // accumulated unsigned: the bound is checked before it could wrap
    uint64_t magnitude = 0;
    for (; *p; ++p) {
        if (!is_digit(*p)) return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
        if (magnitude > uint64_t(2147483648u)) return false;
    }
    if (!negative && magnitude > uint64_t(2147483647u)) return false;
    if (value)
        *value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                          : static_cast<int32_t>(magnitude);
    return true;
}

bool phone_number(const char* text) {
    if (!text) return false;
    const char* p = text;
    if (*p == '+') ++p;
    size_t digits = 0;
    for (; *p; ++p) {
        if (!is_digit(*p)) return false;
        ++digits;
    }
    return digits >= 3 && digits <= 20;
}

std::string id_problem(const char* id) {
    const std::string& caption = field_caption("STATION/id");
    if (!id) return "the station has no " + caption + "; expected a whole number from 1 to 2147483647";
    int32_t value = 0;
    if (plain_integer(id, &value) && value >= 1) return "";
    return caption + " " + quoted(id) + " is not a whole number from 1 to 2147483647";
}

std::string pin_problem(const char* pin) {
    if (!pin || !*pin) return "";
    size_t length = std::strlen(pin);
    bool digits = true;
    for (const char* p = pin; *p; ++p)
        digits = digits && is_digit(*p);
    if (digits && length >= 4 && length <= 8) return "";
    // the PIN itself stays out of every message
    std::string found = field_caption("STATION/pin") + " has " + std::to_string(length) +
                        (length == 1 ? " character" : " characters");
    if (!digits) found += ", not all digits";
    return found + "; expected empty or 4 to 8 digits";
}

std::string count_problem(const char* name, const char* text, count_unit unit) {
    int32_t value = 0;
    if (!plain_integer(text, &value))
        return std::string(name) + " " + quoted(text) + " is not a whole number of " + unit_word(unit);
    if (value <= 0)
        return std::string(name) + " " + std::to_string(value) + " " + unit_symbol(unit) + " is not above 0";
    return "";
}

std::string phone_problem(const char* name, const char* text, const char* placeholder, bool required) {
    const char* value = text ? text : "";
    if (!*value) return required ? std::string(name) + " is empty; expected a phone number" : std::string();
    if (placeholder && std::strcmp(value, placeholder) == 0)
        return std::string(name) + " " + quoted(value) + " is still the placeholder of a new station";
    if (!phone_number(value))
        return std::string(name) + " " + quoted(value) +
               " is not a phone number: an optional \"+\" and 3 to 20 digits";
    return "";
}

std::string sms_text_problem(const char* name, size_t characters) {
    if (characters <= sms_text_limit) return "";
    return std::string(name) + " has " + std::to_string(characters) + " characters; one SMS holds " +
           std::to_string(sms_text_limit);
}

std::string count_problem(const field_info& field, const char* text, bool in_field_unit) {
    if (!in_field_unit) {
        // a whole number of the field's unit is told in that unit, as the dialog shows it
        int32_t seconds = 0;
        if (field.scale > 1 && plain_integer(text, &seconds) && seconds % field.scale == 0) {
            std::string shown = std::to_string(seconds / field.scale);
            return count_problem(field.caption.c_str(), shown.c_str(),
                                 field.scale == 3600 ? unit_hours : unit_minutes);
        }
        return count_problem(field.caption.c_str(), text, unit_seconds);
    }
    return count_problem(field.caption.c_str(), text, field.scale == 3600 ? unit_hours : unit_minutes);
}

std::string phone_problem(const field_info& field, const char* text, const char* placeholder, bool required) {
    return phone_problem(field.caption.c_str(), text, placeholder, required);
}

std::string sms_text_problem(const field_info& field, size_t characters) {
    return sms_text_problem(field.caption.c_str(), characters);
}

namespace {

std::string seconds_in_unit(const field_info& field, int64_t seconds) {
    if (field.scale > 1 && seconds % field.scale == 0)
        return std::to_string(seconds / field.scale) + " " + field.unit;
    return std::to_string(seconds) + " s";
}

} // namespace

std::string duration_problem(const field_info& duration, int64_t duration_seconds, const field_info& interval,
                             int64_t interval_seconds, bool never_off) {
    if (duration_seconds < interval_seconds) return "";
    return duration.caption + " " + seconds_in_unit(duration, duration_seconds) +
           " is not shorter than the " + interval.caption + " (" +
           seconds_in_unit(interval, interval_seconds) + ")" +
           (never_off ? ": the GSM would never switch off" : "");
}

std::string call_number_problem(bool gsm_call, const char* number) {
    if (!gsm_call || (number && *number)) return "";
    return field_caption("SYSCTRL/gsm_call") + " is checked but the " + field_caption("PHONE_NUMBER/value") +
           " is empty; expected the number the station calls";
}

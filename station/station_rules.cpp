/*
 * Checks single values of a station as text and words what is wrong with them. plain_integer and
 * phone_number judge the form; the problem functions build on them, choose a message frame and
 * return an empty string for a sound value. A frame is translated, converted to the setup's
 * encoding and only then filled, because the values put into it are already in the document's
 * bytes. The overloads that take a field_info get the caption, and for counts the unit, from the
 * field and pass the work to those that take a name.
 */
#include "station/station_rules.h"

#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "station/field_table.h"

#include <cstring>

namespace {

// The plain range test holds for any char, whereas std::isdigit is undefined for a negative one,
// such as a Latin-1 letter where char is signed.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Seconds share the default branch. The symbols are ASCII, so they go into a message of either
// encoding without conversion.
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

// Gathers the digits into a magnitude and applies the sign last. "-2147483648" passes and
// "2147483648" does not; "", "-", "+5" and " 5" are refused, while "007" gives 7. value may be
// null when only the verdict is wanted.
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
        // The bound is one above the largest positive number because a negative one may need it;
        // the test after the loop withdraws it for positive numbers. Stopping here means magnitude
        // never exceeds 21474836489, however long the text is.
        if (magnitude > uint64_t(2147483648u)) return false;
    }
    if (!negative && magnitude > uint64_t(2147483647u)) return false;
    // The negation is done in 64 bits, because 2147483648 has no positive int32_t form.
    if (value)
        *value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                          : static_cast<int32_t>(magnitude);
    return true;
}

// The "+" does not count toward the limit, so "+" with 20 digits passes. A blank, a dash or a
// second "+" is refused.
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

namespace {

// the program's words (the user's language, UTF-8) in the setup's bytes
std::string words(const std::string& text, bool utf8) {
    return ostrel_in_setup(text, utf8);
}

// a field's caption in the user's language, in the setup's bytes
std::string caption_words(const std::string& caption, bool utf8) {
    return words(ostrel_tr("fields", caption.c_str()), utf8);
}

} // namespace

std::string id_problem(const char* id, bool utf8) {
    // the caption is looked up only for a problem: a sound value costs no translation
    auto caption = [utf8] { return caption_words(field_caption("STATION/id"), utf8); };
    if (!id)
        return ostrel_fill(
            words(ostrel_tr("rules", "the station has no %1; expected a whole number from 1 to 2147483647"),
                  utf8),
            {caption()});
    int32_t value = 0;
    // "0" and "-4" are plain integers and fail only the lower bound; the upper bound is the one
    // plain_integer enforces.
    if (plain_integer(id, &value) && value >= 1) return "";
    return ostrel_fill(
        words(ostrel_tr("rules", "%1 \"%2\" is not a whole number from 1 to 2147483647"), utf8),
        {caption(), id});
}

// Null and empty both mean no PIN and are accepted. Otherwise the message gives only the length
// and whether all characters are digits: "123" is told as 3 characters, and "12a4" as not all
// digits although its length fits.
std::string pin_problem(const char* pin, bool utf8) {
    if (!pin || !*pin) return "";
    size_t length = std::strlen(pin);
    bool digits = true;
    for (const char* p = pin; *p; ++p)
        digits = digits && is_digit(*p);
    if (digits && length >= 4 && length <= 8) return "";
    // the PIN itself stays out of every message
    const std::string caption = caption_words(field_caption("STATION/pin"), utf8);
    std::string frame;
    // The frames for one character have the number in their own words and no %2, so a translation
    // can phrase the singular separately.
    if (digits)
        frame = length == 1 ? ostrel_tr("rules", "%1 has 1 character; expected empty or 4 to 8 digits")
                            : ostrel_tr("rules", "%1 has %2 characters; expected empty or 4 to 8 digits");
    else
        frame =
            length == 1
                ? ostrel_tr("rules", "%1 has 1 character, not all digits; expected empty or 4 to 8 digits")
                : ostrel_tr("rules", "%1 has %2 characters, not all digits; expected empty or 4 to 8 digits");
    return ostrel_fill(words(frame, utf8), {caption, std::to_string(length)});
}

// Text that is no whole number is quoted as it stands, with null shown as an empty quotation. A
// number at or below zero is written with its unit instead: "-5" in minutes reads "-5 min is not
// above 0".
std::string count_problem(const char* name, const char* text, count_unit unit, bool utf8) {
    auto caption = [name, utf8] { return caption_words(name, utf8); };
    int32_t value = 0;
    if (!plain_integer(text, &value)) {
        const std::string frame =
            unit == unit_minutes ? ostrel_tr("rules", "%1 \"%2\" is not a whole number of minutes")
            : unit == unit_hours ? ostrel_tr("rules", "%1 \"%2\" is not a whole number of hours")
                                 : ostrel_tr("rules", "%1 \"%2\" is not a whole number of seconds");
        return ostrel_fill(words(frame, utf8), {caption(), text ? text : ""});
    }
    if (value <= 0)
        return ostrel_fill(words(ostrel_tr("rules", "%1 %2 %3 is not above 0"), utf8),
                           {caption(), std::to_string(value), unit_symbol(unit)});
    return "";
}

// Tests run in the order empty, placeholder, form, and the first that fails gives the message. The
// placeholders of a new station are ten or twelve zeros, which phone_number would accept, so only
// the comparison catches them. A null placeholder skips that comparison.
std::string phone_problem(const char* name, const char* text, const char* placeholder, bool required,
                          bool utf8) {
    const char* value = text ? text : "";
    auto caption = [name, utf8] { return caption_words(name, utf8); };
    if (!*value)
        return required ? ostrel_fill(words(ostrel_tr("rules", "%1 is empty; expected a phone number"), utf8),
                                      {caption()})
                        : std::string();
    if (placeholder && std::strcmp(value, placeholder) == 0)
        return ostrel_fill(
            words(ostrel_tr("rules", "%1 \"%2\" is still the placeholder of a new station"), utf8),
            {caption(), value});
    if (!phone_number(value))
        return ostrel_fill(
            words(ostrel_tr("rules", "%1 \"%2\" is not a phone number: an optional \"+\" and 3 to 20 digits"),
                  utf8),
            {caption(), value});
    return "";
}

// Takes a count instead of the text, so the caller must count characters in the document's
// encoding. 160 passes and 161 is a problem.
std::string sms_text_problem(const char* name, size_t characters, bool utf8) {
    if (characters <= sms_text_limit) return "";
    return ostrel_fill(
        words(ostrel_tr("rules", "%1 has %2 characters; one SMS holds %3"), utf8),
        {caption_words(name, utf8), std::to_string(characters), std::to_string(sms_text_limit)});
}

std::string count_problem(const field_info& field, const char* text, bool in_field_unit, bool utf8) {
    if (!in_field_unit) {
        // a whole number of the field's unit is told in that unit, as the dialog shows it
        int32_t seconds = 0;
        // Only an exact multiple is converted, as the division would drop a remainder: with a
        // scale of 60, "-1200" is told as -20 min, but "-90" stays -90 s. Testing the scale first
        // also keeps a zero out of the remainder. Text that is no integer falls through to the
        // call in seconds, which words the problem.
        if (field.scale > 1 && plain_integer(text, &seconds) && seconds % field.scale == 0) {
            std::string shown = std::to_string(seconds / field.scale);
            return count_problem(field.caption.c_str(), shown.c_str(),
                                 field.scale == seconds_per_hour ? unit_hours : unit_minutes, utf8);
        }
        return count_problem(field.caption.c_str(), text, unit_seconds, utf8);
    }
    // Typed text is already in the field's unit, so just the unit has to be chosen: a scale other
    // than seconds_per_hour counts as minutes.
    return count_problem(field.caption.c_str(), text,
                         field.scale == seconds_per_hour ? unit_hours : unit_minutes, utf8);
}

std::string phone_problem(const field_info& field, const char* text, const char* placeholder, bool required,
                          bool utf8) {
    return phone_problem(field.caption.c_str(), text, placeholder, required, utf8);
}

std::string sms_text_problem(const field_info& field, size_t characters, bool utf8) {
    return sms_text_problem(field.caption.c_str(), characters, utf8);
}

// Equal times are a problem too: 3600 s in an interval of 3600 s leaves no time off. The
// comparison needs both in seconds, while the message shows each in its own field's unit.
std::string duration_problem(const field_info& duration, int64_t duration_seconds, const field_info& interval,
                             int64_t interval_seconds, bool never_off, bool utf8) {
    if (duration_seconds < interval_seconds) return "";
    const std::string frame =
        never_off
            ? ostrel_tr("rules", "%1 %2 is not shorter than the %3 (%4): the GSM would never switch off")
            : ostrel_tr("rules", "%1 %2 is not shorter than the %3 (%4)");
    return ostrel_fill(words(frame, utf8), {caption_words(duration.caption, utf8),
                                            seconds_in_field_unit(duration, duration_seconds),
                                            caption_words(interval.caption, utf8),
                                            seconds_in_field_unit(interval, interval_seconds)});
}

// Any text counts as a number here; its form is left to phone_problem, which mark_problems calls
// only when this rule found nothing, so the field shows one message at a time.
std::string call_number_problem(bool gsm_call, const char* number, bool utf8) {
    if (!gsm_call || (number && *number)) return "";
    return ostrel_fill(
        words(ostrel_tr("rules", "%1 is checked but the %2 is empty; expected the number the station calls"),
              utf8),
        {caption_words(field_caption("SYSCTRL/gsm_call"), utf8),
         caption_words(field_caption("PHONE_NUMBER/value"), utf8)});
}

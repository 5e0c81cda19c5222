#pragma once
// The rules one value of a station must follow to work in the field. Each returns what is
// wrong in words that name the value found and what is expected, or "" when the value is
// sound. The texts are the document's bytes, and so are the messages: the user's language
// written in the setup's encoding (utf8: UTF-8, else Latin-1), the setup's own text put into
// them as it stands. A PIN is never repeated in a message.

#include "acquisition/field_info.h" // decimal_number and threshold_problem, the rules of the sequences

#include <cstdint>
#include <string>

// true when text is a plain decimal integer ("-" allowed, no blanks, no other character)
// that fits a signed 32-bit number; value is written only then
bool plain_integer(const char* text, int32_t* value);
// true for a phone number: an optional leading "+" and 3 to 20 digits, nothing else
bool phone_number(const char* text);

// the station ID: a plain whole number from 1 to 2147483647 as written; null: missing
std::string id_problem(const char* id, bool utf8);
// the PIN: empty, or 4 to 8 digits
std::string pin_problem(const char* pin, bool utf8);

// The rules below name the field by its caption in the field table and give times in the
// dialog's units, so the station dialog's marks and the checker's findings read the same.

// the unit a count is written in: seconds in the file, minutes or hours in the dialog
enum count_unit { unit_seconds, unit_minutes, unit_hours };
// a count of time named name (an element such as "GSM_DURATION"): a plain whole number
// above 0 in its unit
std::string count_problem(const char* name, const char* text, count_unit unit, bool utf8);
// the text of a phone number field named name: a phone number, and not the placeholder
// a new station receives; an empty text is a problem only when required
std::string phone_problem(const char* name, const char* text, const char* placeholder, bool required,
                          bool utf8);
// an SMS text of characters characters: at most 160 (one SMS)
std::string sms_text_problem(const char* name, size_t characters, bool utf8);

// a count field (a field of the table whose kind is count): as typed in the dialog
// (in_field_unit true: minutes or hours) or as stored in the file (seconds)
std::string count_problem(const field_info& field, const char* text, bool in_field_unit, bool utf8);
// the table's phone number fields, by caption
std::string phone_problem(const field_info& field, const char* text, const char* placeholder, bool required,
                          bool utf8);
// the table's SMS text fields, by caption
std::string sms_text_problem(const field_info& field, size_t characters, bool utf8);
// a GSM power On duration that is not shorter than the interval between two GSM switch on
// (both in seconds, both sound); never_off adds that the GSM would then never switch off
std::string duration_problem(const field_info& duration, int64_t duration_seconds, const field_info& interval,
                             int64_t interval_seconds, bool never_off, bool utf8);
// GSM_CALL checked with no number to call
std::string call_number_problem(bool gsm_call, const char* number, bool utf8);

// the longest SMS text that goes in one message
constexpr size_t sms_text_limit = 160;

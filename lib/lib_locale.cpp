/*
 * Carries numbers and dates between the form the file keeps and the form the user sees. One
 * separator and two optional function pointers, set through the setters here, steer the
 * conversions. They are read at each call, so text made before a setter runs keeps its old form. A
 * number is changed only when the whole text is a plain decimal, and a date goes to the writer
 * that is set or falls back to a year-first form.
 */
#include "lib/lib_locale.h"

#include "lib/file_system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

char separator = '.';
date_writer writer = nullptr;
date_time_writer time_writer = nullptr;

// digits with one separator among them at most, and a sign before them
bool plain_decimal(const std::string& text, char point) {
    // The sign alone is not enough: "-" and "." hold no digit and are refused, as are "1e5" and
    // "1.2.3".
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    bool digits = false, seen_point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == point && !seen_point) {
            seen_point = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

char user_decimal_separator() {
    return separator;
}

void set_user_decimal_separator(char wanted) {
    separator = wanted == ',' ? ',' : '.';
}

std::string decimal_to_user(const std::string& file_text) {
    if (separator == '.' || !plain_decimal(file_text, '.')) return file_text;
    std::string shown = file_text;
    std::replace(shown.begin(), shown.end(), '.', separator);
    return shown;
}

std::string decimal_from_user(const std::string& typed) {
    // With ',' set, a typed "12.5" fails the check on its point and comes back unchanged, which is
    // already the file's form.
    if (separator == '.' || !plain_decimal(typed, separator)) return typed;
    std::string stored = typed;
    std::replace(stored.begin(), stored.end(), separator, '.');
    return stored;
}

void set_user_date_writer(date_writer wanted) {
    writer = wanted;
}

std::string user_date(int year, int month, int day) {
    if (writer) return writer(year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void set_user_date_time_writer(date_time_writer wanted) {
    time_writer = wanted;
}

std::string user_date_time(long long seconds) {
    if (time_writer) return time_writer(seconds);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    char text[32] = "";
    if (local_time_of(time, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string user_date_of_build(const char* compiler_date) {
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char month_name[4] = "";
    int day = 0, year = 0;
    if (!compiler_date || std::sscanf(compiler_date, "%3s %d %d", month_name, &day, &year) != 3)
        return compiler_date ? compiler_date : "";
    const char* found = std::strlen(month_name) == 3 ? std::strstr(months, month_name) : nullptr;
    // The offset gives the month: "Dec" lies at 33, and 33 / 3 + 1 is 12. A match such as "anF" at
    // offset 1 straddles two names and is refused.
    if (!found || (found - months) % 3 != 0 || day < 1 || day > 31) return compiler_date;
    return user_date(year, static_cast<int>(found - months) / 3 + 1, day);
}

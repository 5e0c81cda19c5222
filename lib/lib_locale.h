#pragma once
// Numbers and dates as the user reads and types them. The file keeps a point ("12.5") in
// every language; French and German show and read a comma ("12,5"), as their users write
// numbers. Dates are written as the user's language writes them.

#include <string>

// the decimal separator of the user's language: '.' until set
char user_decimal_separator();
// set by the front end with the language; anything but ',' means '.'
void set_user_decimal_separator(char separator);

// a decimal number of the file ("-12.5") as the user reads it ("-12,5"); any other text as it is
std::string decimal_to_user(const std::string& file_text);
// a number as the user typed it, with the language's separator or a point ("12,5", "12.5"), in
// the file's form ("12.5"); any other text as it is (the checks then refuse it as it was typed)
std::string decimal_from_user(const std::string& typed);

// writes a date in the user's language, UTF-8 (set by the front end with the language)
using date_writer = std::string (*)(int year, int month, int day);
void set_user_date_writer(date_writer writer);
// the date as the user's language writes it ("December 18, 2026", "18 décembre 2026");
// "2026-12-18" while no writer is set
std::string user_date(int year, int month, int day);
// writes a moment (seconds since the epoch) as date and time in the user's language and
// time zone, UTF-8, short form (set by the front end with the language)
using date_time_writer = std::string (*)(long long seconds);
void set_user_date_time_writer(date_time_writer writer);
// "18/12/2026 10:42" in French; local "2026-12-18 10:42" while no writer is set
std::string user_date_time(long long seconds);
// the date the compiler gives as __DATE__ ("Dec 18 2026") in the user's form; the text as it is
// when it is not of that form
std::string user_date_of_build(const char* compiler_date);

#pragma once
// Text and number helpers over zero-terminated 8-bit texts. The readers return an error
// flag (true on failure) and store what they read even when they report an error.

#include <cstddef>
#include <cstdint>
#include <string>

// signed decimal; blanks skipped anywhere, last sign wins, wraps modulo 2^32;
// null text: stores 0, returns true; limit > 0 stops after that many characters
bool parse_int(const char* text, int32_t* value, int limit = 0);
// as parse_int, but "+" is skipped and "-" is a bad character; null text: 0, true
bool parse_uint(const char* text, uint32_t* value, int limit = 0);
// decimal with fraction and exponent, digit by digit; null text: stores 0.0, returns true
bool parse_real(const char* text, double* value);
// copies the whole source or nothing; returns the length copied, 0 for null or no fit
int copy_text(char* buffer, int size, const char* source);
// removes trailing "/" and "\" down to one character; null: nothing
void trim_path_end(char* path);

// the characters of a text (null: none): each byte of a Latin-1 text, each sequence of a
// UTF-8 one (the bytes that do not continue a sequence)
size_t character_count(const char* text, bool utf8);

// the code point of the UTF-8 sequence at text[at] and its length in bytes; false for a
// malformed sequence (cut short, overlong, a surrogate, past U+10FFFF)
bool utf8_code_point(const std::string& text, size_t at, unsigned long& code, size_t& length);
// the byte upper-cased when it is an ASCII letter, whatever the locale; others as they are
inline char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// both texts equal but for the case of ASCII letters (whatever the locale); false when
// either is null
bool ascii_equal_ignoring_case(const char* a, const char* b);

// UTF-8 text as HTML text, appended: & < > " ' escaped, and the control characters HTML
// forbids (all below 0x20 but tab, line feed and carriage return) shown as U+FFFD
void append_html_text(std::string& out, const std::string& text);
// the same, as a new text
std::string html_escaped(const std::string& text);

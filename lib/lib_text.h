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

// the byte continues a UTF-8 sequence (10xxxxxx): it starts no character of its own
inline bool utf8_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// the characters of a text (null: none): each byte of a Latin-1 text, each sequence of a
// UTF-8 one (the bytes that do not continue a sequence)
size_t character_count(const char* text, bool utf8);
// the same for a UTF-8 text held in a string
size_t utf8_character_count(const std::string& text);

// how many bytes the lead byte announces by its shape alone: 1 for ASCII, 2 for 110xxxxx,
// 3 for 1110xxxx, 4 for 11110xxx; 0 for a continuation byte or 0xF8 up
size_t utf8_announced_length(unsigned char lead);
// the length of the well-formed UTF-8 sequence that starts the first available bytes of
// text (a zero byte ends a zero-terminated text there); 0 for a malformed one (cut short,
// overlong, a surrogate, past U+10FFFF)
size_t utf8_sequence_length(const char* text, size_t available);
// the code point of a well-formed sequence of that length (utf8_sequence_length)
unsigned long utf8_decode(const char* sequence, size_t length);
// every byte of the text belongs to a well-formed UTF-8 sequence
bool utf8_valid(const std::string& text);
// the code point of the UTF-8 sequence at text[at] and its length in bytes; false for a
// malformed sequence (cut short, overlong, a surrogate, past U+10FFFF)
bool utf8_code_point(const std::string& text, size_t at, unsigned long& code, size_t& length);

// the byte upper-cased when it is an ASCII letter, whatever the locale; others as they are
inline char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// the byte lower-cased when it is an ASCII letter, whatever the locale; others as they are
inline char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// both texts equal but for the case of ASCII letters (whatever the locale); false when
// either is null
bool ascii_equal_ignoring_case(const char* a, const char* b);
// the text begins with the prefix but for the case of ASCII letters; the text's end (a
// zero byte) stops the comparison
bool ascii_starts_with_ignoring_case(const char* text, const char* prefix);
// the text with its ASCII letters lower-cased
std::string ascii_lowered(std::string text);

// UTF-8 text as HTML text, appended: & < > " ' escaped, and the control characters HTML
// forbids (all below 0x20 but tab, line feed and carriage return) shown as U+FFFD
void append_html_text(std::string& out, const std::string& text);
// the same, as a new text
std::string html_escaped(const std::string& text);

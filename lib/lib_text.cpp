/*
 * Reads numbers from text, copies and compares C strings, escapes text for HTML and checks and
 * decodes UTF-8. The number readers return true on failure, and they store a value even then when
 * given a destination. The UTF-8 part builds up in steps: the lead byte announces a length, the
 * sequence check confirms it against the bytes that follow, and validation, like reading one code
 * point, relies on that check before moving on or decoding. Nothing here keeps state between
 * calls.
 */
#include "lib/lib_text.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(unsigned char c) {
    return c == ' ' || c == '\t';
}

// the shared digit loop of parse_int and parse_uint; the value wraps modulo 2^32, which
// unsigned arithmetic gives without overflow
bool read_decimal(const char* text, int limit, bool signed_reader, uint32_t* value, bool* negative) {
    uint32_t result = 0;
    bool failed = false;
    size_t examined = 0;
    *negative = false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        unsigned char c = *p;
        if (is_digit(c)) {
            result = result * 10u + static_cast<uint32_t>(c - '0');
        } else if (is_blank(c)) {
            // blanks join the digits on either side
        } else if (c == '+') {
            *negative = false;
        } else if (c == '-' && signed_reader) {
            *negative = true;
        } else {
            // The digits read so far stay in the value: "12x" gives 12 together with the failure.
            failed = true;
            break;
        }
        // Blanks and signs count towards the limit as digits do: "1 23" with limit 3 is read as
        // 12.
        ++examined;
        if (limit > 0 && examined >= static_cast<size_t>(limit)) break;
    }
    *value = result;
    return failed;
}

} // namespace

bool parse_int(const char* text, int32_t* value, int limit) {
    if (!text) {
        if (value) *value = 0;
        return true;
    }
    uint32_t magnitude = 0;
    bool negative = false;
    bool failed = read_decimal(text, limit, true, &magnitude, &negative);
    // Negating in unsigned arithmetic wraps instead of overflowing: 5 becomes 4294967291, whose
    // bits are those of -5. The sign applies wherever it stood, the last one winning, so "5-" is
    // -5 too.
    if (negative) magnitude = 0u - magnitude;
    // two's complement conversion: the bit pattern is kept
    if (value) *value = static_cast<int32_t>(magnitude);
    return failed;
}

bool parse_uint(const char* text, uint32_t* value, int limit) {
    if (!text) {
        if (value) *value = 0;
        return true;
    }
    uint32_t result = 0;
    bool negative = false;
    // With the signed reader off, a minus is a bad character: "-5" stops at once, stores 0 and
    // reports failure.
    bool failed = read_decimal(text, limit, false, &result, &negative);
    if (value) *value = result;
    return failed;
}

bool parse_real(const char* text, double* value) {
    if (!text) {
        if (value) *value = 0.0;
        return true;
    }
    // part 0 is the mantissa, part 1 the exponent; "e" moves from the first to the second
    double part[2] = {0.0, 0.0};
    bool negative[2] = {false, false};
    int current = 0;
    bool fraction = false;
    double weight = 0.1;
    bool failed = false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        unsigned char c = *p;
        if (is_digit(c)) {
            double digit = static_cast<double>(c - '0');
            if (fraction) {
                // For "1.25" the weights are 0.1 and then 0.01: 1 + 0.2 + 0.05.
                part[current] += digit * weight;
                weight /= 10.0;
            } else {
                part[current] = part[current] * 10.0 + digit;
            }
        } else if (c == '.') {
            // the weight is kept: a second point in the same part changes nothing
            fraction = true;
        } else if (c == 'e' || c == 'E') {
            // Digits and signs from here on belong to the exponent, which starts again as a whole
            // number: "1.5e-3" ends with the parts 1.5 and 3, the second negative. A later "e"
            // stays in the exponent.
            current = 1;
            fraction = false;
            weight = 0.1;
        } else if (c == '+' || c == '-') {
            negative[current] = (c == '-');
        } else if (is_blank(c)) {
        } else {
            failed = true;
            break;
        }
    }
    double mantissa = negative[0] ? -part[0] : part[0];
    double exponent = negative[1] ? -part[1] : part[1];
    // a zero mantissa stays zero: 0 times an exponent that overflows to infinity is no number
    double result = mantissa == 0.0 ? mantissa : mantissa * std::pow(10.0, exponent);
    if (value) *value = result;
    return failed;
}

// Copies all or nothing: a source that does not fit leaves an empty buffer and returns 0, the same
// result as for an empty source. The source must not overlap the buffer, whose first byte is
// cleared before the source is read.
int copy_text(char* buffer, int size, const char* source) {
    if (buffer && size > 0) buffer[0] = '\0';
    if (!buffer || !source || size <= 0) return 0;
    size_t length = std::strlen(source);
    // The terminating zero needs a byte too: size 4 holds "abc" but not "abcd".
    if (length >= static_cast<size_t>(size)) return 0;
    std::memcpy(buffer, source, length + 1);
    return static_cast<int>(length);
}

void trim_path_end(char* path) {
    if (!path) return;
    size_t length = std::strlen(path);
    // Stopping at one character keeps the root "/" whole, while "a//" becomes "a". The zeros are
    // written in place, so a caller that passes a std::string's data must shorten the string
    // itself afterwards, as choose_folder does.
    while (length >= 2 && (path[length - 1] == '/' || path[length - 1] == '\\'))
        path[--length] = '\0';
}

size_t character_count(const char* text, bool utf8) {
    size_t count = 0;
    for (const char* p = text; p && *p; ++p)
        if (!utf8 || !utf8_continuation(*p)) ++count;
    return count;
}

// Goes by the string's own size, so a zero byte inside counts as a character, where
// character_count would stop.
size_t utf8_character_count(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if (!utf8_continuation(c)) ++count;
    return count;
}

bool ascii_equal_ignoring_case(const char* a, const char* b) {
    if (!a || !b) return false;
    for (;; ++a, ++b) {
        if (ascii_upper(*a) != ascii_upper(*b)) return false;
        // Both characters matched, so a zero here means both texts ended together; a shorter text
        // has already differed at its zero.
        if (!*a) return true;
    }
}

// Neither pointer may be null. An empty prefix matches any text.
bool ascii_starts_with_ignoring_case(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (!*text || ascii_lower(*text) != ascii_lower(*prefix)) return false;
    return true;
}

std::string ascii_lowered(std::string text) {
    for (char& c : text)
        c = ascii_lower(c);
    return text;
}

void append_html_text(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and would be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
}

std::string html_escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    append_html_text(out, text);
    return out;
}

// Judges the lead byte alone: 0xC3 announces 2, while a continuation byte or anything from 0xF8 up
// gives 0.
size_t utf8_announced_length(unsigned char lead) {
    return lead < 0x80             ? 1
           : (lead & 0xE0) == 0xC0 ? 2
           : (lead & 0xF0) == 0xE0 ? 3
           : (lead & 0xF8) == 0xF0 ? 4
                                   : 0;
}

size_t utf8_sequence_length(const char* text, size_t available) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    constexpr unsigned char smallest_two_byte_lead = 0xC2, largest_four_byte_lead = 0xF4;
    unsigned char lead = p[0];
    size_t length = utf8_announced_length(lead);
    // The length is compared before the later bytes are read, so a sequence cut off by the end of
    // the text is refused without reading past it.
    if (length == 0 || length > available) return 0;
    // 0xC0 and 0xC1 could only encode values below 0x80, which fit one byte; leads above 0xF4 lie
    // past U+10FFFF.
    if ((length == 2 && lead < smallest_two_byte_lead) || (length == 4 && lead > largest_four_byte_lead))
        return 0;
    for (size_t i = 1; i < length; ++i)
        if (!utf8_continuation(static_cast<char>(p[i]))) return 0; // the zero at the end stops here too
    // overlong forms, surrogates and values past U+10FFFF, told by the second byte
    if (length == 3 && lead == 0xE0 && p[1] < 0xA0) return 0;
    if (length == 3 && lead == 0xED && p[1] >= 0xA0) return 0;
    if (length == 4 && lead == 0xF0 && p[1] < 0x90) return 0;
    if (length == 4 && lead == 0xF4 && p[1] >= 0x90) return 0;
    return length;
}

unsigned long utf8_decode(const char* sequence, size_t length) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sequence);
    // the payload bits of the lead byte by the sequence's length
    static const unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The length must come from a successful check, since it indexes the table. For C3 A9, 0xC3
    // gives 3, and 3 * 64 + 41 is 233, U+00E9.
    unsigned long code = p[0] & lead_bits[length];
    for (size_t i = 1; i < length; ++i)
        code = code << 6 | (p[i] & 0x3Fu);
    return code;
}

bool utf8_valid(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        size_t length = utf8_sequence_length(text.data() + at, text.size() - at);
        // Leaving on 0 also keeps the loop finite, since the position would no longer advance.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool utf8_code_point(const std::string& text, size_t at, unsigned long& code, size_t& length) {
    // The position may be at most the text's size, or the subtraction wraps; at the size itself
    // nothing is available and the result is false. On failure length is 0 and code keeps its old
    // value.
    length = utf8_sequence_length(text.data() + at, text.size() - at);
    if (length == 0) return false;
    code = utf8_decode(text.data() + at, length);
    return true;
}

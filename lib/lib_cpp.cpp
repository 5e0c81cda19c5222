#include "lib/lib_cpp.h"
#include "lib/lib_text.h"
#include "lib/lib_xml_escape.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

const char empty_text[] = "";

// longest conversion directive, '%' and the conversion character included
constexpr size_t max_directive = 31;
// longest text of one numeric or pointer conversion
constexpr size_t max_number = 34;
// largest width or precision handed to the C conversion; the text is cut to max_number
// characters anyway, so larger values only cost time (or overflow int inside snprintf)
constexpr unsigned max_field = 99;

bool is_url_safe(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::strchr("-_.!*'()", c) != nullptr;
}

// writes the piece that mode gives for one byte (zero-terminated) and returns its length
size_t escape_byte(unsigned char c, int mode, char* piece, size_t size) {
    static const char hex[] = "0123456789ABCDEF";
    switch (mode) {
    case escape_backslash:
        if (c == '\'' || c == '"' || c == '\\') {
            piece[0] = '\\';
            piece[1] = static_cast<char>(c);
            piece[2] = '\0';
            return 2;
        }
        break;
    case escape_xml: {
        int length = xml_escape_char(c, piece, static_cast<int>(size));
        return length > 0 ? static_cast<size_t>(length) : 0;
    }
    case escape_percent:
        if (!is_url_safe(c)) {
            piece[0] = '%';
            piece[1] = hex[c >> 4];
            piece[2] = hex[c & 0x0F];
            piece[3] = '\0';
            return 3;
        }
        break;
    default:
        break;
    }
    piece[0] = static_cast<char>(c);
    piece[1] = '\0';
    return 1;
}

bool is_conversion(char c) {
    return c != '\0' && std::strchr("diuxXeEfgGpcsamr%n", c) != nullptr;
}

// rebuilds a collected directive ("%", then everything up to the conversion character)
// in the plain C form for the argument type that ostrel passes: flags the conversion allows,
// width, precision, and for integers the "h" and "hh" modifiers; every other character
// (modifiers that would make the C conversion read a wider argument, "*", "$", letters) is
// left out, so the conversion reads exactly the argument that was taken
void clean_directive(const char* directive, size_t directive_length, char conversion, char* out) {
    const char* flags;
    bool integer = false;
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
        flags = "-+ 0";
        integer = true;
        break;
    case 'x':
    case 'X':
        flags = "-+ #0";
        integer = true;
        break;
    case 'p':
        flags = "-";
        break;
    default:
        flags = "-+ #0";
        break;
    }
    size_t o = 0;
    out[o++] = '%';
    size_t i = 1;                      // after the '%'
    size_t end = directive_length - 1; // before the conversion character
    char seen_flags[6] = {};
    size_t flag_count = 0;
    for (; i < end && std::strchr("-+ #0", directive[i]); ++i) {
        char c = directive[i];
        if (std::strchr(flags, c) && !std::memchr(seen_flags, c, flag_count)) {
            seen_flags[flag_count++] = c;
            out[o++] = c;
        }
    }
    unsigned width = 0;
    bool has_width = false;
    for (; i < end && directive[i] >= '0' && directive[i] <= '9'; ++i) {
        has_width = true;
        if (width <= max_field) width = width * 10u + static_cast<unsigned>(directive[i] - '0');
    }
    if (has_width)
        o += static_cast<size_t>(std::snprintf(out + o, 3, "%u", width < max_field ? width : max_field));
    // C gives a precision no meaning with %p
    if (i < end && directive[i] == '.' && conversion != 'p') {
        unsigned precision = 0;
        for (++i; i < end && directive[i] >= '0' && directive[i] <= '9'; ++i)
            if (precision <= max_field)
                precision = precision * 10u + static_cast<unsigned>(directive[i] - '0');
        out[o++] = '.';
        o += static_cast<size_t>(
            std::snprintf(out + o, 3, "%u", precision < max_field ? precision : max_field));
    }
    if (integer) {
        size_t h_count = 0;
        for (; i < end; ++i)
            if (directive[i] == 'h' && h_count < 2) ++h_count;
        for (size_t h = 0; h < h_count; ++h)
            out[o++] = 'h';
    }
    out[o++] = conversion;
    out[o] = '\0';
}

} // namespace

Tmy_string::~Tmy_string() {
    std::free(buffer_);
}

const char* Tmy_string::text() const {
    return buffer_ ? buffer_ : empty_text;
}

void Tmy_string::append(const char* text) {
    if (!text || !*text) return;
    append_bytes(text, std::strlen(text));
}

void Tmy_string::append_bytes(const char* text, size_t n) {
    if (!text || n == 0) return;
    // the text may lie in this builder's own buffer, which growing frees: keep its offset
    bool own = buffer_ && !std::less<const char*>()(text, buffer_) &&
               std::less<const char*>()(text, buffer_ + capacity_);
    size_t offset = own ? static_cast<size_t>(text - buffer_) : 0;
    // sizes in 64 bits: a size that does not fit the 32-bit capacity is a failed allocation
    uint64_t needed = static_cast<uint64_t>(length_) + n + 1u;
    if (needed >= capacity_) {
        uint64_t size = static_cast<uint64_t>(capacity_) + 128u;
        if (needed > size) size = needed;
        char* grown =
            size <= UINT32_MAX ? static_cast<char*>(std::malloc(static_cast<size_t>(size))) : nullptr;
        if (grown) {
            if (buffer_) std::memcpy(grown, buffer_, length_);
            grown[length_] = '\0';
            std::free(buffer_);
            buffer_ = grown;
            capacity_ = static_cast<uint32_t>(size);
        }
    }
    if (!buffer_ || static_cast<uint64_t>(length_) + n >= capacity_) return;
    if (own) text = buffer_ + offset;
    std::memmove(buffer_ + length_, text, n);
    length_ += static_cast<uint32_t>(n);
    buffer_[length_] = '\0';
}

void Tmy_string::append_escaped(const char* text, int mode) {
    if (!text) return;
    size_t n = std::strlen(text);
    // the text may lie in this builder's own buffer: read it by offset, since appending
    // may move the buffer; the bytes before the old end are never touched
    bool own = buffer_ && !std::less<const char*>()(text, buffer_) &&
               std::less<const char*>()(text, buffer_ + capacity_);
    size_t offset = own ? static_cast<size_t>(text - buffer_) : 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(own ? buffer_[offset + i] : text[i]);
        char piece[8];
        append_bytes(piece, escape_byte(c, mode, piece, sizeof piece));
    }
}

struct Tmy_string::directive {
    char text[max_directive + 1];
    size_t length = 0;
    char conversion = '\0';
    // longer than max_directive: appends nothing, but still takes its argument
    bool too_long = false;

    // reads the directive that starts at p ('%'); the format after it, or null when the
    // format ends inside it
    const char* read(const char* p) {
        text[length++] = *p++;
        while (*p && !is_conversion(*p)) {
            if (length < max_directive - 1)
                text[length++] = *p;
            else
                too_long = true;
            ++p;
        }
        if (!*p) return nullptr;
        conversion = *p++;
        text[length++] = conversion;
        text[length] = '\0';
        return p;
    }
};

namespace {

// the text of a numeric or pointer conversion, cut to max_number characters; "" when the
// directive is too long or the C conversion fails
template <typename T>
void c_conversion(const char* directive_text, size_t length, char conversion, bool too_long,
                  char (&number)[max_number + 1], T value) {
    if (too_long) return;
    char c_directive[max_directive + 1];
    clean_directive(directive_text, length, conversion, c_directive);
    if (std::snprintf(number, sizeof number, c_directive, value) < 0) number[0] = '\0';
}

} // namespace

void Tmy_string::append_conversion(const directive& d, va_list* args) {
    // the argument is taken even when a too long directive appends nothing, so the
    // conversions after it still read their own arguments
    char number[max_number + 1] = "";
    auto convert = [&d, &number](auto value) {
        c_conversion(d.text, d.length, d.conversion, d.too_long, number, value);
    };
    switch (d.conversion) {
    case 'd':
    case 'i':
        convert(va_arg(*args, int));
        break;
    case 'u':
    case 'x':
    case 'X':
        convert(static_cast<unsigned>(va_arg(*args, int)));
        break;
    case 'e':
    case 'f':
    case 'g':
    case 'E':
    case 'G':
        convert(va_arg(*args, double));
        break;
    case 'p':
        convert(va_arg(*args, void*));
        break;
    case 'c': {
        constexpr unsigned low_byte = 0xFFu;
        char value = static_cast<char>(static_cast<unsigned>(va_arg(*args, int)) & low_byte);
        if (!d.too_long && value) append_bytes(&value, 1);
        break;
    }
    case 's':
    case 'a':
    case 'm':
    case 'r': {
        const char* value = va_arg(*args, const char*);
        if (d.too_long) break;
        if (d.conversion == 's')
            append(value);
        else
            append_escaped(value, d.conversion == 'a'   ? escape_backslash
                                  : d.conversion == 'm' ? escape_xml
                                                        : escape_percent);
        break;
    }
    case '%':
        if (!d.too_long) append_bytes("%", 1);
        break;
    default: // 'n': no argument, nothing appended
        break;
    }
    append(number);
}

void Tmy_string::printf(const char* format, ...) {
    if (!format) return;
    // the text is built in a fresh buffer of the same capacity, so that an argument that
    // points into the old text still reads it whole; the old buffer goes at the end
    char* old = buffer_;
    if (buffer_) {
        char* fresh = static_cast<char*>(std::malloc(capacity_));
        if (!fresh) return; // a failed allocation leaves the text as it was
        buffer_ = fresh;
    }
    length_ = 0;
    if (buffer_) buffer_[0] = '\0';

    va_list args;
    va_start(args, format);
    for (const char* p = format; p && *p;) {
        if (*p != '%') {
            append_bytes(p++, 1);
            continue;
        }
        directive d;
        p = d.read(p); // the format ends inside a directive: so does the text
        if (p) append_conversion(d, &args);
    }
    va_end(args);
    std::free(old);
}

bool text_to_value(const char* text, void* value, int type, int size) {
    if (!text || !value) return true;
    switch (type) {
    case value_char_buffer: {
        if (size < 1) return true;
        char* buffer = static_cast<char*>(value);
        size_t length = std::strlen(text);
        size_t room = static_cast<size_t>(size) - 1u;
        size_t copied = length < room ? length : room;
        std::memcpy(buffer, text, copied);
        buffer[copied] = '\0';
        return length > room;
    }
    case value_int32:
        return parse_int(text, static_cast<int32_t*>(value));
    case value_uint32:
        return parse_uint(text, static_cast<uint32_t*>(value));
    case value_double:
        return parse_real(text, static_cast<double*>(value));
    case value_my_string:
        static_cast<Tmy_string*>(value)->printf("%s", text);
        return false;
    default:
        return true;
    }
}

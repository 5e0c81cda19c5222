#pragma once
// Tmy_string: growable text with its own printf-like formatter.

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// the modes of Tmy_string::append_escaped and of printf's %a %m %r
constexpr int escape_backslash = 1, escape_xml = 2, escape_percent = 3;
// the destinations of text_to_value
constexpr int value_char_buffer = 0, value_int32 = 1, value_uint32 = 2, value_double = 3, value_my_string = 4;

class Tmy_string {
public:
    Tmy_string() = default;
    ~Tmy_string();
    Tmy_string(const Tmy_string&) = delete;
    Tmy_string& operator=(const Tmy_string&) = delete;

    // the text; the empty text (never null) while there is no buffer
    const char* text() const;
    uint32_t capacity() const { return capacity_; }
    uint32_t length() const { return length_; }
    // appends the text; null or empty changes nothing; the text may be this builder's own
    void append(const char* text);
    // appends the text escaped: mode 1 backslash, 2 XML, 3 percent (URL); null: nothing
    //   s.append_escaped("a<b", 2);   // "a&lt;b"
    //   mode 1: ' " \ get a backslash before them        "say \"hi\""
    //   mode 2: the five entities, "&#N;" for bytes below 0x20 and from 0x80 up
    //   mode 3: "%XX" for every byte but letters, digits and - _ . ! * ' ( )
    // any other mode appends the text unchanged
    void append_escaped(const char* text, int mode);
    // replaces the text by the formatted text; null format changes nothing. Arguments:
    // %d %i %u %x %X an int (32-bit), %e %f %g %E %G a double, %p a void*, %c an int,
    // %s %a %m %r a const char* (null appends nothing).
    // %d.. %G and %p as in C, with flags, width (at most 99), precision (at most 99) and,
    // for integers, "h"/"hh"; other modifiers are ignored (the argument stays 32-bit);
    // %c appends the low byte (none for 0), %s the text itself (width ignored),
    // %a %m %r the text escaped in mode 1, 2, 3, %% one "%".
    // %n takes no argument and appends nothing.
    // A specification longer than 31 characters ("%" and the conversion character
    // included) appends nothing but still takes its argument; the text of one numeric or
    // pointer conversion is cut to its first 34 characters.
    // Arguments may point into this builder's own text: they read the text as it was.
    //   s.printf("%s - Analog Probes setup", caption.text());
    void printf(const char* format, ...);

private:
    // one conversion of printf's format, "%" and the conversion character included
    struct directive;
    // appends what the conversion d makes of its argument, taken from args
    void append_conversion(const directive& d, va_list* args);
    // appends n bytes (no terminating zero needed): grows by 128 bytes, or at once to the
    // size needed; a failed allocation drops the append
    void append_bytes(const char* text, size_t n);

    uint32_t capacity_ = 0;
    uint32_t length_ = 0;
    char* buffer_ = nullptr;
};

// converts text into a destination chosen by type: 0 char buffer of size bytes, 1 int32_t,
// 2 uint32_t, 3 double, 4 Tmy_string; returns the error flag (true on failure; null text
// or destination, unknown type, size below 1 for type 0: nothing written); type 0 keeps
// at most size - 1 characters and fails when it cut the text; numbers are stored even
// when an error is reported
bool text_to_value(const char* text, void* value, int type, int size);

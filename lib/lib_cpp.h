#pragma once
// Tmy_string: growable text with its own printf-like formatter.

#include <cstdint>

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
    // appends the text; null or empty changes nothing
    void append(const char* text);
    // appends the text escaped: mode 1 backslash, 2 XML, 3 percent (URL); null: nothing
    //   s.append_escaped("a<b", 2);   // "a&lt;b"
    void append_escaped(const char* text, int mode);
    // replaces the text by the formatted text; null format changes nothing.
    // %d %i %u %x %X (32-bit), %e %f %g %E %G (double), %p, %c, %s, %% as in C;
    // %a %m %r append a text escaped in mode 1, 2, 3; %n writes nothing
    void printf(const char* format, ...);

private:
    uint32_t capacity_ = 0;
    uint32_t length_ = 0;
    char* buffer_ = nullptr;
};

// converts text into a destination chosen by type: 0 char buffer of size bytes, 1 int32_t,
// 2 uint32_t, 3 double, 4 Tmy_string; returns the error flag (true on failure; null text
// or destination, unknown type); numbers are stored even when an error is reported
bool text_to_value(const char* text, void* value, int type, int size);

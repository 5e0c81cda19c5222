#pragma once
// The bytes 0x80 to 0x9F of a Latin-1 document as the characters they almost always are:
// Windows programs write their "Latin-1" (Windows-1252) with a dash at 0x96 or a euro sign
// at 0x80, and browsers read "ISO-8859-1" so. Only what is shown changes; the document's
// bytes stay as they are.

#include <cstdint>

// the character shown for a byte of a Latin-1 document: U+00nn but for the bytes 0x80 to
// 0x9F that Windows-1252 gives a character (0x81, 0x8D, 0x8F, 0x90 and 0x9D stay U+00nn)
constexpr uint32_t windows1252_character(unsigned char byte) {
    constexpr uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : byte;
}

// the byte of a Latin-1 document that shows as the character; -1 when none does
constexpr int windows1252_byte(uint32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<int>(character);
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        if (windows1252_character(static_cast<unsigned char>(byte)) == character) return byte;
    return -1;
}

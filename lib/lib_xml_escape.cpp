/*
 * Spells one byte for XML in a local buffer, trying the named entity first, then a decimal
 * reference, and copies it out only when whole.
 */
#include "lib/lib_xml_escape.h"

#include <cstdio>
#include <cstring>

int xml_escape_char(unsigned char byte, char* piece, int size) {
    if (!piece || size < 1) return 0;
    char text[8];
    int length;
    const xml_entity_text& entity = xml_entities.entity[byte];
    if (entity.length > 0) {
        std::memcpy(text, entity.text, entity.length);
        length = entity.length;
    } else if (byte < 0x20 || byte >= 0x80) {
        length = std::snprintf(text, sizeof text, "&#%u;", static_cast<unsigned>(byte));
    } else {
        text[0] = static_cast<char>(byte);
        length = 1;
    }
    // The terminating zero needs room too: "&#233;" has 6 characters, so size 6 gives 0 and size 7
    // fits.
    if (length + 1 > size) {
        piece[0] = '\0';
        return 0;
    }
    std::memcpy(piece, text, static_cast<size_t>(length));
    piece[length] = '\0';
    return length;
}

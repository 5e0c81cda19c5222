#pragma once
// XML escaping of single bytes: one table of the five named entities, used by the file
// writer and by Tmy_string's XML mode.

// the named entity of one byte, as written in a file
struct xml_entity_text {
    char text[7] = {};        // "&amp;" and so on, zero-terminated; "" for a byte without one
    unsigned char length = 0; // 0 for a byte without a named entity
};

struct xml_entity_table {
    xml_entity_text entity[256];
    constexpr xml_entity_table() : entity() {
        add('&', "&amp;");
        add('<', "&lt;");
        add('>', "&gt;");
        add('"', "&quot;");
        add('\'', "&apos;");
    }

private:
    constexpr void add(char byte, const char* text) {
        xml_entity_text& slot = entity[static_cast<unsigned char>(byte)];
        unsigned char length = 0;
        for (; text[length]; ++length)
            slot.text[length] = text[length];
        slot.text[length] = '\0';
        slot.length = length;
    }
};

// the five named entities by byte
inline constexpr xml_entity_table xml_entities{};

// the XML escaping of one byte as Tmy_string mode 2 does it ("&lt;", "&#233;", or the
// byte itself) into piece with its terminating zero; returns the length, or 0 and the
// empty text when it does not fit in size bytes (0 and nothing written for null or size < 1)
int xml_escape_char(unsigned char byte, char* piece, int size);

#include "fleet/text_utf8.h"

#include "lib/lib_xml.h"

namespace {

// the length of the whole UTF-8 sequence at p, 0 when it is not one
size_t sequence_length(const unsigned char* p) {
    unsigned char lead = p[0];
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || (length == 2 && lead < 0xC2) || (length == 4 && lead > 0xF4)) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0; // the zero at the end stops here too
    // overlong forms, surrogates and values past U+10FFFF
    if (length == 3 && lead == 0xE0 && p[1] < 0xA0) return 0;
    if (length == 3 && lead == 0xED && p[1] >= 0xA0) return 0;
    if (length == 4 && lead == 0xF0 && p[1] < 0x90) return 0;
    if (length == 4 && lead == 0xF4 && p[1] >= 0x90) return 0;
    return length;
}

} // namespace

void append_utf8(std::string& out, const char* text, bool utf8_document) {
    if (!text) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p < 0x80) {
            // runs of ASCII go at once
            const unsigned char* start = p;
            while (*p && *p < 0x80)
                ++p;
            out.append(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start));
        } else if (!utf8_document) {
            out += static_cast<char>(0xC0 | (*p >> 6));
            out += static_cast<char>(0x80 | (*p & 0x3F));
            ++p;
        } else if (size_t length = sequence_length(p)) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++p;
        }
    }
}

bool document_is_utf8(const myXMLdocument& document) {
    return document.encoding() == xml_encoding::utf8;
}

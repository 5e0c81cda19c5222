/*
 * Turns text held in Latin-1 or UTF-8 into UTF-8 by walking it byte by byte up to its terminating
 * zero. One path copies faithfully, the other maps each character to a code point, filters it and
 * encodes it again. The caller says which encoding the text has; document_is_utf8 supplies that
 * answer from the document.
 */
#include "fleet/text_utf8.h"

#include "lib/lib_text.h"
#include "lib/lib_xml.h"
#include "lib/text_windows1252.h"

#include <cstdint>

namespace {

// The lead byte carries the length mark and the high bits, each further byte six more bits: 0xE9
// gives 0xC3 0xA9. Codes are not checked here, so callers pass valid ones.
void append_code(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// a character that a page may not hold and a terminal may take for a command
bool hidden_character(uint32_t code, bool lines) {
    if (code == '\t' || code == '\n' || code == '\r') return !lines;
    // The last test finds the final two code points of every plane, since the mask drops the plane
    // and the lowest bit: 0x1FFFF becomes 0xFFFE.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0xFDD0 && code <= 0xFDEF) ||
           (code & 0xFFFE) == 0xFFFE;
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
        } else if (size_t length = utf8_sequence_length(reinterpret_cast<const char*>(p), SIZE_MAX)) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            // U+FFFD stands for one byte only, so reading resumes at the very next byte and a
            // valid sequence after a broken one survives.
            out += "\xEF\xBF\xBD";
            ++p;
        }
    }
}

void append_display_utf8(std::string& out, const char* text, bool utf8_document, bool lines) {
    if (!text) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code;
        size_t length = 1;
        if (*p < 0x80 || !utf8_document) {
            code = utf8_document ? *p : windows1252_character(*p);
        } else if ((length = utf8_sequence_length(reinterpret_cast<const char*>(p), SIZE_MAX)) != 0) {
            code = static_cast<uint32_t>(utf8_decode(reinterpret_cast<const char*>(p), length));
        } else {
            code = 0xFFFD;
            // The failed check left length at 0; without this reset the loop would never advance.
            length = 1;
        }
        append_code(out, hidden_character(code, lines) ? 0xFFFD : code);
        p += length;
    }
}

std::string display_utf8(const std::string& text, bool utf8_document, bool lines) {
    std::string out;
    out.reserve(text.size());
    append_display_utf8(out, text.c_str(), utf8_document, lines);
    return out;
}

bool document_is_utf8(const myXMLdocument& document) {
    return document.encoding() == xml_encoding::utf8;
}

#pragma once
// A pre-scan of setup file text for myXMLdocument: it steps through the text the way
// TinyXML 2.6.2 reads it, to know the encoding the parser will settle on and how deep the
// parser will recurse, so that a file nested deep enough to overflow the stack is refused
// before it is parsed, and to find what the parser would pass over without an error but
// not keep (text after the root element, an unknown entity, a character reference the
// document cannot hold, a comment the end of the file cuts off). Nothing is built. The
// text is zero-terminated and followed by at least four more zero bytes (the parser may
// step past a cut UTF-8 character).

#include <cstddef>
#include <string>

// what the first declaration before the first element says of the encoding
enum class xml_declared { nothing, utf8, other };

// bytes that a UTF-8 lead byte makes the parser take as one character, whatever they
// are; 1 for every other byte
constexpr unsigned char xml_utf8_length(unsigned char byte) {
    return byte >= 0xC2 && byte <= 0xDF   ? 2
           : byte >= 0xE0 && byte <= 0xEF ? 3
           : byte >= 0xF0 && byte <= 0xF4 ? 4
                                          : 1;
}

// true when a value read in whole UTF-8 sequences ends in a sequence cut short
bool xml_cut_sequence(const char* value, size_t length);

// the result of xml_too_deep for a text that nests no deeper than the bound
constexpr size_t xml_scan_none = static_cast<size_t>(-1);

// without a byte-order mark the parser reads byte by byte up to its first declaration and
// then as it names: UTF-8 for no encoding or "UTF-8", else byte by byte; nothing when an
// element (or the end of what the parser reads) comes first
xml_declared xml_first_declaration(const unsigned char* text);
// the offset of the first start tag nested deeper than max_nesting levels, or
// xml_scan_none; utf8: read as UTF-8 from the start (byte-order mark); follow: the first
// declaration switches the reading as it names
size_t xml_too_deep(const unsigned char* text, bool utf8, xml_declared follow, int max_nesting);

// what xml_check found
struct xml_scan_result {
    size_t fault_at = xml_scan_none;      // where the text is refused, or xml_scan_none
    std::string reason;                   // why, a sentence ending in "."
    size_t unreadable_at = xml_scan_none; // where the parser will stop with an error, when seen
};
// the first place that a file must be refused for, although the parser would read on:
// nesting deeper than max_nesting, an element with more than max_attributes attributes,
// content after the root element, an "&" that starts no known entity, a character
// reference without digits, to the zero byte or beyond what the reading holds (0xFF byte
// by byte, U+10FFFF in UTF-8), a comment, CDATA section, declaration or other markup that
// the end of the text cuts off; utf8 and follow as for xml_too_deep
xml_scan_result xml_check(const unsigned char* text, bool utf8, xml_declared follow, int max_nesting,
                          int max_attributes);

#pragma once
// A pre-scan of setup file text for myXMLdocument: it steps through the text the way
// TinyXML 2.6.2 reads it, only far enough to know the encoding the parser will settle on
// and how deep the parser will recurse, so that a file nested deep enough to overflow the
// stack is refused before it is parsed. Nothing is built. The text is zero-terminated and
// followed by at least four more zero bytes (the parser may step past a cut UTF-8 character).

#include <cstddef>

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

#pragma once
// The document's bytes as UTF-8 for what the editor writes outside the setup file
// (report, CSV): a Latin-1 document's byte n is U+00nn; a UTF-8 document's bytes are kept,
// a byte that does not belong to a whole UTF-8 sequence becomes U+FFFD.

#include <string>

class myXMLdocument;

// appends text (null: nothing) to out as UTF-8
void append_utf8(std::string& out, const char* text, bool utf8_document);
// appends text (null: nothing) to out as UTF-8 for a person to read (a page, a terminal):
// in a Latin-1 document the bytes 0x80 to 0x9F as their Windows-1252 characters; every
// character a page or a terminal must not hold (a control character, DEL, a C1 control, a
// noncharacter, a byte outside a whole UTF-8 sequence) becomes U+FFFD. lines: tab, line
// feed and carriage return stay (a page); else they become U+FFFD as well (one line)
void append_display_utf8(std::string& out, const char* text, bool utf8_document, bool lines);
// the same into a new string
std::string display_utf8(const std::string& text, bool utf8_document, bool lines);
// true when the document's texts are UTF-8
bool document_is_utf8(const myXMLdocument& document);

#pragma once
// The document's bytes as UTF-8 for what the editor writes outside the setup file
// (report, CSV): a Latin-1 document's byte n is U+00nn; a UTF-8 document's bytes are kept,
// a byte that does not belong to a whole UTF-8 sequence becomes U+FFFD.

#include <string>

class myXMLdocument;

// appends text (null: nothing) to out as UTF-8
void append_utf8(std::string& out, const char* text, bool utf8_document);
// true when the document's texts are UTF-8
bool document_is_utf8(const myXMLdocument& document);

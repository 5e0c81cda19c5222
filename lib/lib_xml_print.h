#pragma once
// The file writer over the parsed tree: one element per line, four spaces a level, CRLF
// line ends; the layout is TinyXML's own, the escaping keeps every value exact. Given the
// form of the file the document was loaded from, it keeps that file's line ends and writes
// each value, text and CDATA section the way the file wrote it while it still reads back
// as the same (lib_xml_form.h); text beside other nodes gains no layout.

#include "lib/lib_xml.h"

#include <cstddef>
#include <string>

class TiXmlDocument;
struct xml_file_form;

// every node of the document in its file form, each followed by a line end, the
// byte-order mark first when asked; reserve: room to set aside for the text (0: a little);
// form: the loaded file's (null: the editor's own form)
std::string xml_document_text(const TiXmlDocument& document, xml_encoding encoding, bool byte_order_mark,
                              size_t reserve, const xml_file_form* form = nullptr);
// an attribute value as the writer writes it, quotes included; utf8: in a UTF-8 document
std::string xml_value_form(const std::string& value, bool utf8);
// an element's text as the writer writes it when it has no form of the file's
std::string xml_text_form(const std::string& value, bool utf8);

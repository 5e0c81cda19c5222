#pragma once
// The file writer over the parsed tree: one element per line, four spaces a level, CRLF
// line ends; the layout is TinyXML's own, the escaping keeps every value exact.

#include "lib/lib_xml.h"

#include <cstddef>
#include <string>

class TiXmlDocument;

// every node of the document in its file form, each followed by a line end, the
// byte-order mark first when asked; reserve: room to set aside for the text (0: a little)
std::string xml_document_text(const TiXmlDocument& document, xml_encoding encoding, bool byte_order_mark,
                              size_t reserve);

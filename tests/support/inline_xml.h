#pragma once
// Inline XML for tests: a few characters of XML parsed into documents that live as long as
// the holder, and the file form with plain line feeds so that expectations stay readable.

#include "lib/lib_xml.h"

#include <memory>
#include <string>
#include <vector>

class inline_xml {
public:
    // the root of the parsed text; fails the current test (and gives null) when it does not load
    TiXmlElement* parse(const std::string& xml);

private:
    std::vector<std::unique_ptr<myXMLdocument>> documents_;
};

// the text with every CRLF line end turned into a plain line feed
std::string lf_lines(const std::string& text);
// the element in the file form, with plain line feeds
std::string lf_text(TiXmlElement* element);

#pragma once
// The well-formedness check of a setup file before it is parsed: the parser is lenient (it
// takes a value without quotes, a "<" inside a value, a declaration after the root...), so
// the text is first walked the way XML 1.0 defines a document, and a file that is not one
// is refused with the place and the reason, before anything is built from it.

#include "lib/lib_xml_scan.h"

#include <cstddef>
#include <string>

struct xml_wellformed_result {
    size_t fault_at = xml_scan_none;   // where the text is refused, or xml_scan_none
    std::string reason;                // why, a sentence ending in "."
    bool unsupported = false;          // the text is XML, but of a kind the editor does not read
    bool raw_blanks_in_values = false; // a tab or line feed was written as it is in a value
};

// checks the first length bytes of text (line ends already read as line feeds, a zero byte
// after them) as an XML 1.0 document without internal DTD subset. utf8: the characters are
// UTF-8, else each byte is the character U+00nn. A character reference to a C0 control
// (&#x1; to &#x1F;) is taken: it is what the program has always written for such a byte.
// normalise: a tab or line feed written as it is inside an attribute value becomes a blank
// in text, as every XML reader reads it.
xml_wellformed_result xml_well_formed(unsigned char* text, size_t length, bool utf8, bool normalise);

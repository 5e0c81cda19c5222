#pragma once
// The form a loaded file gave what the editor does not change: its line ends, and the text
// of each attribute value, text and CDATA section as the file wrote it, where the writer
// would write it otherwise (the other quote, another reference, blanks laid out otherwise).
// The reader keeps such a raw form beside the parsed tree (the node's user data points at
// it); the writer writes it in place of its own form as long as it still reads back as the
// node's value, so an edited value takes the writer's form and every other keeps the file's.
// A file in the editor's own form needs no raw form at all.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class TiXmlNode;

// the raw forms of one loaded document
struct xml_file_form {
    bool lf_line_ends = false; // the file ends its lines with LF alone (else CR LF, the editor's)
    // the raw forms, one after the other: four bytes of length, then the bytes (an
    // attribute's begins with its quote); line ends as LF
    std::string raw;
};

// what a scan of the file's text found, in document order, before the parse
struct xml_form_scan {
    // (ordinal of the attribute among all elements' attributes, offset of its raw form)
    std::vector<std::pair<uint32_t, uint32_t>> attributes;
    // (ordinal of the text or CDATA node among all of them, offset of its raw form)
    std::vector<std::pair<uint32_t, uint32_t>> texts;
};

// the line ends of the file's bytes as read (before line ends become LF): LF alone when
// its first line ends so, else the editor's CR LF
bool xml_lf_line_ends(const char* bytes, size_t size);
// walks text (line ends read as LF, a zero byte after length) as the parser will read it and
// keeps in form.raw the raw form of every attribute value, text and CDATA section that the
// writer would write otherwise; utf8: the document is read as UTF-8
xml_form_scan xml_scan_form(const char* text, size_t length, bool utf8, xml_file_form& form);
// gives the parsed document's attributes and text nodes the raw forms the scan found
void xml_attach_form(TiXmlDocument& document, const xml_form_scan& scan);

// the raw form recorded for a node or attribute's user data; null when none or out of form
const char* xml_raw_form(const void* user_data, const xml_file_form& form, size_t* length);
// true when the raw attribute value (without quotes) reads back as value: references and
// entities decoded, a tab or line feed as a blank
bool xml_raw_value_reads_as(const char* raw, size_t length, const std::string& value, bool utf8);
// true when the raw text (blanks around it, references) reads back as the text node's value:
// blanks condensed as the parser does, references decoded
bool xml_raw_text_reads_as(const char* raw, size_t length, const std::string& value, bool utf8);
// gives the attributes of copy (a deep copy of source, or source's attributes set anew in
// the same order) the raw forms of source's, which the parser's copy leaves behind
class TiXmlElement;
void xml_carry_form(TiXmlElement* copy, const TiXmlElement* source);
// what a raw attribute value (without quotes) or a raw text reads as, into out; false when
// the parser would not read it so or it holds markup
bool xml_read_raw_value(const char* raw, size_t length, bool utf8, std::string& out);
bool xml_read_raw_text(const char* raw, size_t length, bool utf8, std::string& out);

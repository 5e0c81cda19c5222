#pragma once
// The setup document and the element functions over TinyXML. Every function accepts null
// for any pointer and then does nothing or returns null, "", 0 or false, so lookups chain.

#include "lib/file_stamp.h"
#include "lib/lib_xml_escape.h" // xml_escape_char, for those who escape single bytes
#include "lib/lib_xml_form.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

// how the document's bytes are meant; the writer and the Qt text conversion follow it
enum class xml_encoding { latin1, utf8 };

class myXMLdocument {
public:
    // with a root name, the document holds that one empty element as root; null: empty
    explicit myXMLdocument(const char* root_name);
    ~myXMLdocument();
    myXMLdocument(const myXMLdocument&) = delete;
    myXMLdocument& operator=(const myXMLdocument&) = delete;

    // empties the document and loads the file; the new root, or null (document left empty,
    // reason in error()); a null name returns null and keeps the content
    TiXmlElement* load(const char* file_name);
    // as load, from bytes in memory (file_name is only used in the reason)
    TiXmlElement* load_text(const char* data, size_t size, const char* file_name);
    // writes the document; true when it was NOT written (reason in error()), the previous
    // file then left as it was
    bool save(const char* file_name);
    // the whole document in its file form
    std::string text() const;
    // xml_clear of the root; nothing when root is null
    void clear();
    // the element at an absolute path ("/STATIONS"); null for a relative path or no root
    TiXmlElement* find(const char* path);
    // readable reason of the last failed load or save ("setup.xml, line 12, column 5: ..."),
    // empty after a success
    const std::string& error() const { return error_; }
    // the encoding the loaded file declared (latin1 for a new document)
    xml_encoding encoding() const { return encoding_; }
    // the file as the last successful load or save left it (unknown for a new document or
    // one loaded from memory)
    const file_stamp& stamp() const { return stamp_; }
    // what the document stands for on disk, when it was loaded from elsewhere (a recovery copy)
    void set_stamp(const file_stamp& stamp) { stamp_ = stamp; }
    // after a failed save: true when the file on disk was changed all the same (written in
    // place and cut off midway); false when it is as it was, or was not there
    bool save_touched_file() const { return save_touched_; }
    // after a failed save: true when the file was there before it
    bool save_found_file() const { return save_found_; }

    // after a load: the file has neither an XML declaration nor a byte-order mark, and its
    // bytes from 0x80 up (there are some) all form UTF-8 sequences: it was most likely
    // written as UTF-8, although files without a declaration are read as Latin-1
    bool undeclared_utf8() const { return undeclared_utf8_; }

    TiXmlElement* root = nullptr;
    // set before load: such a file (undeclared_utf8) is read as UTF-8 and stays UTF-8 at
    // Save; false reads it as Latin-1, as every other file without a declaration
    bool read_undeclared_as_utf8 = false;
    // set before load: the parser keeps the line of each element for xml_line (it costs a
    // walk over the text, so only readers that report lines ask for it)
    bool keep_lines = false;

private:
    // parses the first size bytes of text (which it changes and which holds room after
    // them) into the emptied document
    TiXmlElement* parse_text(std::vector<char>& text, size_t size, const std::string& label);
    // opens and reads the file for load, then parse_text
    TiXmlElement* read_file(const char* file_name, const std::string& label);

    TiXmlDocument* document_;
    std::string error_;
    xml_encoding encoding_ = xml_encoding::latin1;
    bool byte_order_mark_ = false;
    bool undeclared_utf8_ = false;
    size_t size_hint_ = 0; // room to reserve for text(): the loaded size and a little more
    xml_file_form form_;   // the loaded file's line ends and raw forms
    file_stamp stamp_;
    bool save_touched_ = false;
    bool save_found_ = false;
};

// the element that the relative path names below element; null path: element itself
TiXmlElement* xml_child(TiXmlElement* element, const char* path);
// the 1-based line of the element's start tag in the file it was loaded from; 0 for null,
// for an element made in memory, or when the document did not keep lines
int xml_line(TiXmlElement* element);
// the tag name; null for a null element
const char* xml_name(TiXmlElement* element);
// true when the element's tag equals name without regard to ASCII letter case (the way the
// program compares tags itself while walking children); false for null
bool xml_name_equals(TiXmlElement* element, const char* name);
// first child node that is an element; null when none
TiXmlElement* xml_first_element(TiXmlElement* element);
// next sibling node that is an element; null when none
TiXmlElement* xml_next_element(TiXmlElement* element);
// the attribute's value; null when absent (an empty value gives "")
const char* xml_attr(TiXmlElement* element, const char* name);
// as xml_attr, "" in place of null
const char* xml_attr_text(TiXmlElement* element, const char* name);
// the attribute read as a decimal number by parse_int; 0 when the element or the attribute is missing
int32_t xml_attr_int(TiXmlElement* element, const char* name);
// value equals text ignoring ASCII letter case; false when anything is null or absent
bool xml_attr_equals(TiXmlElement* element, const char* name, const char* text);
// sets in place or appends; null value sets ""; nothing for a null element or name
void xml_set_attr(TiXmlElement* element, const char* name, const char* value);
// as xml_set_attr with the value in plain signed decimal
void xml_set_attr_int(TiXmlElement* element, const char* name, int32_t value);
// a new element, last child of parent; with a null parent it is detached and the
// caller deletes it (delete_detached):
//   TiXmlElement* copy = xml_add_element(nullptr, "STATION");
// null name: null
TiXmlElement* xml_add_element(TiXmlElement* parent, const char* name);
// destroys an element made by xml_add_element(nullptr, ...); nothing for null or for an
// element linked into a tree
void xml_delete_detached(TiXmlElement* element);
// unlinks and destroys child when it is a direct child of parent; else nothing
void xml_remove_element(TiXmlElement* parent, TiXmlElement* child);
// removes every attribute
void xml_clear_attributes(TiXmlElement* element);
// removes every child element, depth first; other nodes stay
void xml_clear_elements(TiXmlElement* element);
// xml_clear_elements then xml_clear_attributes
void xml_clear(TiXmlElement* element);
// merges a deep copy of source's attributes and child elements into destination;
// nothing when either is null, when they are the same, or one lies inside the other
void xml_copy_into(TiXmlElement* destination, TiXmlElement* source);
// reads attribute name into value by type (see text_to_value); true when the attribute
// was present and converted cleanly; type 0 empties the buffer first; an absent
// attribute leaves other destinations untouched
bool xml_read_value(TiXmlElement* element, const char* name, int type, void* value, int size);
// the element and everything below it in the file form, indented from level 0, CRLF ends
std::string xml_element_text(TiXmlElement* element);
// the element's attributes as (name, value) pairs in their order, into out (emptied
// first; nothing else for a null element); the texts belong to the element
void xml_attributes(TiXmlElement* element, std::vector<std::pair<const char*, const char*>>& out);
// gives element deep copies of source's attributes and child nodes (comments and text
// included) in place of its own; the element keeps its tag, its place and its identity.
// Nothing when either is null, when they are the same, or one lies inside the other.
void xml_replace_content(TiXmlElement* element, TiXmlElement* source);

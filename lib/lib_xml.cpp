/*
 * Walks and edits TinyXML's tree through plain functions, so callers need neither its node types
 * nor null checks of their own. Lookups return pointers into the tree itself: nothing is copied,
 * and a pointer lasts only until its node or attribute is removed. The attribute readers build on
 * xml_attr and keep its null for an absent attribute until they turn it into "", 0 or false.
 * Structural edits give new nodes to the tree, which destroys them on removal, and the two copying
 * functions refuse overlapping trees before they change anything.
 */
#include "lib/lib_xml.h"

#include "lib/lib_cpp.h"
#include "lib/lib_text.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <string>

// The element functions: lookups, attributes and structural edits over TinyXML's tree.

namespace {

// Climbs the parent links from node, starting above it, so a node does not count as inside itself;
// callers compare the two pointers separately.
bool is_inside(const TiXmlNode* node, const TiXmlNode* ancestor) {
    for (const TiXmlNode* parent = node->Parent(); parent; parent = parent->Parent())
        if (parent == ancestor) return true;
    return false;
}

} // namespace

// Goes down one level per path segment and takes the first child with that exact, case-sensitive
// name. It does not backtrack: for "A/B", when the first A has no B, the result is null even if a
// second A has one.
TiXmlElement* xml_child(TiXmlElement* element, const char* path) {
    if (!element) return nullptr;
    if (!path) return element;
    constexpr int max_segment = 254;
    char segment[max_segment + 1];
    int length = 0;
    for (const char* p = path;; ++p) {
        if (*p && *p != '/') {
            if (length == max_segment) return element;
            segment[length++] = *p;
            continue;
        }
        // An empty segment is skipped, so leading, doubled and trailing slashes change nothing:
        // "/A//B/" finds the same element as "A/B", and "" or "/" gives the starting element.
        if (length > 0) {
            segment[length] = '\0';
            TiXmlElement* child = xml_first_element(element);
            while (child && std::strcmp(child->Value(), segment) != 0)
                child = xml_next_element(child);
            if (!child) return nullptr;
            element = child;
            length = 0;
        }
        // The end of the path is tested only after the segment before it has been looked up,
        // otherwise the last name would be ignored.
        if (!*p) return element;
    }
}

int xml_line(TiXmlElement* element) {
    if (!element) return 0;
    // 1-based; 0 when the parser kept no place for it
    int row = element->Row();
    return row > 0 ? row : 0;
}

const char* xml_name(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->Value();
}

TiXmlElement* xml_first_element(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->FirstChildElement();
}

TiXmlElement* xml_next_element(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->NextSiblingElement();
}

const char* xml_attr(TiXmlElement* element, const char* name) {
    if (!element || !name) return nullptr;
    return element->Attribute(name);
}

const char* xml_attr_text(TiXmlElement* element, const char* name) {
    const char* value = xml_attr(element, name);
    return value ? value : "";
}

int32_t xml_attr_int(TiXmlElement* element, const char* name) {
    const char* text = xml_attr(element, name);
    if (!text) return 0;
    int32_t value = 0;
    parse_int(text, &value); // a number cut short by a stray character keeps what was read
    return value;
}

bool xml_name_equals(TiXmlElement* element, const char* name) {
    return ascii_equal_ignoring_case(xml_name(element), name);
}

// An absent attribute differs from an empty one here: compared with "", a present but empty value
// is equal, while an absent one gives false.
bool xml_attr_equals(TiXmlElement* element, const char* name, const char* text) {
    return ascii_equal_ignoring_case(xml_attr(element, name), text);
}

void xml_set_attr(TiXmlElement* element, const char* name, const char* value) {
    if (!element || !name) return;
    element->SetAttribute(name, value ? value : "");
}

void xml_set_attr_int(TiXmlElement* element, const char* name, int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the closing zero, so 16 bytes hold
    // any int32_t.
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    xml_set_attr(element, name, text);
}

TiXmlElement* xml_add_element(TiXmlElement* parent, const char* name) {
    if (!name) return nullptr;
    TiXmlElement* element = new TiXmlElement(name);
    // The tree takes over this very node without copying it, so the returned pointer stays usable
    // and the caller must not delete it.
    if (parent) parent->LinkEndChild(element);
    return element;
}

void xml_delete_detached(TiXmlElement* element) {
    // an element still linked belongs to its tree
    if (!element || element->Parent()) return;
    delete element;
}

void xml_remove_element(TiXmlElement* parent, TiXmlElement* child) {
    if (!parent || !child || child->Parent() != parent) return;
    parent->RemoveChild(child);
}

void xml_clear_attributes(TiXmlElement* element) {
    if (!element) return;
    // Starts again from the first attribute each time, since the removal destroys the one just
    // read and its link to the next.
    while (const TiXmlAttribute* attribute = element->FirstAttribute()) {
        std::string name = attribute->NameTStr(); // the name dies with the attribute
        element->RemoveAttribute(name.c_str());
    }
}

void xml_clear_elements(TiXmlElement* element) {
    if (!element) return;
    TiXmlNode* node = element->FirstChild();
    while (node) {
        // The next sibling is fetched first because RemoveChild destroys the node that holds the
        // link.
        TiXmlNode* next = node->NextSibling();
        if (TiXmlElement* child = node->ToElement()) {
            xml_clear_elements(child);
            element->RemoveChild(child);
        }
        node = next;
    }
}

void xml_clear(TiXmlElement* element) {
    xml_clear_elements(element);
    xml_clear_attributes(element);
}

// Attributes of the same name are overwritten and others stay: a="1" b="2" merged with a="3" gives
// a="3" b="2". Child elements are appended, not matched by name, so an A on both sides leaves two;
// the source's comments and text are not copied.
void xml_copy_into(TiXmlElement* destination, TiXmlElement* source) {
    if (!destination || !source || destination == source) return;
    // copying into itself or into its own part would copy without end
    if (is_inside(destination, source) || is_inside(source, destination)) return;
    for (const TiXmlAttribute* attribute = source->FirstAttribute(); attribute; attribute = attribute->Next())
        destination->SetAttribute(attribute->NameTStr(), attribute->ValueStr());
    for (TiXmlElement* child = source->FirstChildElement(); child; child = child->NextSiblingElement())
        xml_copy_into(xml_add_element(destination, child->Value()), child);
}

bool xml_read_value(TiXmlElement* element, const char* name, int type, void* value, int size) {
    if (!element || !name || !value) return false;
    if (type == 0) {
        if (size < 1) return false;
        // Emptied before the lookup, so a missing attribute leaves a valid empty text; the size
        // check above ensures room for the zero.
        static_cast<char*>(value)[0] = '\0';
    }
    const char* text = xml_attr(element, name);
    if (!text) return false;
    bool failed = text_to_value(text, value, type, size);
    return !failed;
}
void xml_attributes(TiXmlElement* element, std::vector<std::pair<const char*, const char*>>& out) {
    out.clear();
    if (!element) return;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
        out.emplace_back(attribute->Name(), attribute->Value());
}

void xml_replace_content(TiXmlElement* element, TiXmlElement* source) {
    if (!element || !source || element == source) return;
    // Must come before the clearing below, which would destroy a source lying inside element.
    if (is_inside(element, source) || is_inside(source, element)) return;
    element->Clear(); // every child node, comments and text included
    xml_clear_attributes(element);
    for (const TiXmlAttribute* attribute = source->FirstAttribute(); attribute; attribute = attribute->Next())
        element->SetAttribute(attribute->NameTStr(), attribute->ValueStr());
    // InsertEndChild adds a clone of the node, so source keeps its own children and the loop can
    // go on along its siblings.
    for (const TiXmlNode* node = source->FirstChild(); node; node = node->NextSibling())
        element->InsertEndChild(*node);
    // what the user did not change keeps the form the file gave it
    xml_carry_form(element, source);
}

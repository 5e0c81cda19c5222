/*
 * Takes TinyXML elements out of a tree and puts them back at a chosen place by rewriting sibling
 * pointers, so that no node is copied or destroyed on the way. A move reads the place with
 * xml_node_position, detaches with xml_unlink_element, turns the place back into a neighbour with
 * xml_node_at and passes that neighbour to xml_link_element. Attributes have no such links to
 * rewrite here: their order is restored by removing and appending them again. Two trees can then
 * be compared node by node, attribute order included.
 */
#include "lib/lib_xml_tree.h"

#include "lib/lib_xml_form.h"

#include <tinyxml.h>

#include <utility>
#include <vector>

namespace {

// TinyXML unlinks a child only to destroy it, and links a given node only at the end. To move
// a subtree without copying it, these reach its sibling links; the pointers to members are
// named through a derived class, which the language allows for protected members.
struct node_links : TiXmlNode {
    // The members are declared in TiXmlNode, so these pointers carry that class in their type and
    // apply to any node; no node_links object has to exist.
    static constexpr TiXmlNode* TiXmlNode::*parent_of = &node_links::parent;
    static constexpr TiXmlNode* TiXmlNode::*first_of = &node_links::firstChild;
    static constexpr TiXmlNode* TiXmlNode::*last_of = &node_links::lastChild;
    static constexpr TiXmlNode* TiXmlNode::*prev_of = &node_links::prev;
    static constexpr TiXmlNode* TiXmlNode::*next_of = &node_links::next;
};

} // namespace

TiXmlNode* xml_node_of(TiXmlElement* element) {
    return element;
}

TiXmlElement* xml_parent_element(TiXmlNode* node) {
    if (!node || !node->Parent()) return nullptr;
    // The parent of a top-level node is the document, for which ToElement gives null.
    return node->Parent()->ToElement();
}

TiXmlNode* xml_first_node(TiXmlElement* parent) {
    if (!parent) return nullptr;
    return parent->FirstChild();
}

TiXmlNode* xml_next_node(TiXmlNode* node) {
    if (!node) return nullptr;
    return node->NextSibling();
}

TiXmlNode* xml_previous_node(TiXmlNode* node) {
    if (!node) return nullptr;
    return node->PreviousSibling();
}

TiXmlElement* xml_node_element(TiXmlNode* node) {
    if (!node) return nullptr;
    return node->ToElement();
}

int xml_node_position(TiXmlElement* parent, TiXmlNode* child) {
    if (!parent || !child || child->Parent() != parent) return -1;
    int position = 0;
    // Counts the siblings before the child, comments and text included: in a comment followed by
    // two elements the second element is at 2.
    for (TiXmlNode* node = child->PreviousSibling(); node; node = node->PreviousSibling())
        ++position;
    return position;
}

TiXmlNode* xml_node_at(TiXmlElement* parent, int position) {
    if (!parent || position < 0) return nullptr;
    TiXmlNode* node = parent->FirstChild();
    // A place equal to the number of children runs off the end and gives null, which
    // xml_link_element takes as "append"; so a place read before an unlink also works for a former
    // last child.
    while (node && position > 0) {
        node = node->NextSibling();
        --position;
    }
    return node;
}

TiXmlElement* xml_unlink_element(TiXmlElement* parent, TiXmlElement* child) {
    if (!parent || !child || child->Parent() != parent) return nullptr;
    TiXmlNode* node = child;
    TiXmlNode* owner = parent;
    // Both neighbours are read before anything is changed, since the node's own links are cleared
    // below.
    TiXmlNode* previous = node->*node_links::prev_of;
    TiXmlNode* following = node->*node_links::next_of;
    // Without a previous sibling the parent's first-child link has to move instead, and likewise
    // its last-child link without a following one. For an only child both become null.
    if (previous)
        previous->*node_links::next_of = following;
    else
        owner->*node_links::first_of = following;
    if (following)
        following->*node_links::prev_of = previous;
    else
        owner->*node_links::last_of = previous;
    // A null parent is what xml_link_element checks for before it accepts the element again.
    node->*node_links::parent_of = nullptr;
    node->*node_links::prev_of = nullptr;
    node->*node_links::next_of = nullptr;
    return child;
}

bool xml_link_element(TiXmlElement* parent, TiXmlNode* before, TiXmlElement* element) {
    if (!parent || !element || element->Parent()) return false;
    if (before && before->Parent() != parent) return false;
    // an element cannot go below itself
    for (TiXmlNode* node = parent; node; node = node->Parent())
        if (node == element) return false;
    if (!before) {
        // LinkEndChild takes the node itself, not a copy, and sets its links and the parent's last
        // child.
        parent->LinkEndChild(element);
        return true;
    }
    TiXmlNode* node = element;
    TiXmlNode* owner = parent;
    // The new node goes between previous and before. As a node always follows it, the parent's
    // last child stays as it is.
    TiXmlNode* previous = before->*node_links::prev_of;
    node->*node_links::parent_of = owner;
    node->*node_links::prev_of = previous;
    node->*node_links::next_of = before;
    before->*node_links::prev_of = node;
    if (previous)
        previous->*node_links::next_of = node;
    else
        owner->*node_links::first_of = node;
    return true;
}

TiXmlElement* xml_clone_element(TiXmlElement* element) {
    if (!element) return nullptr;
    TiXmlNode* copy = element->Clone();
    if (!copy) return nullptr;
    // what the user did not change keeps the form the file gave it
    xml_carry_form(copy->ToElement(), element);
    return copy->ToElement();
}

int xml_attr_position(TiXmlElement* element, const char* name) {
    if (!element || !name) return -1;
    int position = 0;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        // Names are compared exactly, case included.
        if (attribute->NameTStr() == name) return position;
        ++position;
    }
    return -1;
}

void xml_remove_attr(TiXmlElement* element, const char* name) {
    if (!element || !name) return;
    element->RemoveAttribute(name);
}

void xml_set_attr_at(TiXmlElement* element, const char* name, const char* value, int position) {
    if (!element || !name) return;
    if (!value) value = "";
    // A present attribute keeps its place, and position is ignored.
    if (element->Attribute(name)) {
        element->SetAttribute(name, value);
        return;
    }
    // TinyXML appends a new attribute: take the ones from that place on out, and put
    // them back after it
    std::vector<std::pair<std::string, std::string>> after;
    // With a, b, c and position 1, b and c are saved, x is appended after a, and b and c follow:
    // a, x, b, c. The strings are copied because removal destroys the attributes, and removal
    // waits for its own loop so that this walk does not lose its footing.
    int index = 0;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        if (index++ >= position) after.emplace_back(attribute->NameTStr(), attribute->ValueStr());
    }
    for (const auto& attribute : after)
        element->RemoveAttribute(attribute.first.c_str());
    element->SetAttribute(name, value);
    for (const auto& attribute : after)
        element->SetAttribute(attribute.first, attribute.second);
}

namespace {

bool same_node(const TiXmlNode* a, const TiXmlNode* b) {
    if (a->Type() != b->Type() || a->ValueStr() != b->ValueStr()) return false;
    if (const TiXmlText* text = a->ToText()) {
        // The types are already known to be equal, so b is a text node too.
        if (text->CDATA() != b->ToText()->CDATA()) return false;
    }
    if (const TiXmlElement* element = a->ToElement()) {
        const TiXmlAttribute* x = element->FirstAttribute();
        const TiXmlAttribute* y = b->ToElement()->FirstAttribute();
        for (; x && y; x = x->Next(), y = y->Next())
            if (x->NameTStr() != y->NameTStr() || x->ValueStr() != y->ValueStr()) return false;
        // One list still has attributes, so the counts differ.
        if (x || y) return false;
    }
    const TiXmlNode* x = a->FirstChild();
    const TiXmlNode* y = b->FirstChild();
    // Recursion goes one call deeper for each level of nesting.
    for (; x && y; x = x->NextSibling(), y = y->NextSibling())
        if (!same_node(x, y)) return false;
    return !x && !y;
}

} // namespace

bool xml_same_tree(TiXmlElement* a, TiXmlElement* b) {
    if (!a || !b) return false;
    return a == b || same_node(a, b);
}

#pragma once
// Moving element subtrees within the document without copying them, by node position, and
// attributes at a given place in an element's attribute order: what undo and redo need to
// put a document back exactly as it was. Every function accepts null and then does nothing
// or returns null, -1 or false.

#include <string>

class TiXmlElement;
class TiXmlNode;

// the element as a node of the tree (for the node walks below); null for null
TiXmlNode* xml_node_of(TiXmlElement* element);
// the element that holds node; null for a node at the top of its document or detached
TiXmlElement* xml_parent_element(TiXmlNode* node);
// the first, next and previous child node of any kind (element, comment, text...); null at the end
TiXmlNode* xml_first_node(TiXmlElement* parent);
TiXmlNode* xml_next_node(TiXmlNode* node);
TiXmlNode* xml_previous_node(TiXmlNode* node);
// the node as an element; null when it is another kind of node
TiXmlElement* xml_node_element(TiXmlNode* node);
// the place of child among parent's child nodes of every kind, from 0; -1 when it is not a child
int xml_node_position(TiXmlElement* parent, TiXmlNode* child);
// the child node at that place; null past the last one or for a negative place
TiXmlNode* xml_node_at(TiXmlElement* parent, int position);
// takes child out of parent without destroying it and returns it, detached: the caller
// owns it (xml_delete_detached); null when child is not a child of parent
TiXmlElement* xml_unlink_element(TiXmlElement* parent, TiXmlElement* child);
// links a detached element into parent just before the child node before (null: as the last
// child); false, and nothing done, when element is linked somewhere or before is not a child
bool xml_link_element(TiXmlElement* parent, TiXmlNode* before, TiXmlElement* element);
// a detached deep copy of element with every node below it (comments and text included);
// the caller owns it (xml_delete_detached)
TiXmlElement* xml_clone_element(TiXmlElement* element);
// the place of the attribute in the element's attribute order, from 0; -1 when absent
int xml_attr_position(TiXmlElement* element, const char* name);
// removes the attribute; nothing when absent
void xml_remove_attr(TiXmlElement* element, const char* name);
// sets the attribute in place when present; else inserts it at that place of the attribute
// order (past the end: last)
void xml_set_attr_at(TiXmlElement* element, const char* name, const char* value, int position);
// true when both elements are the same tree: the same tag, the same attributes in the same
// order, and below them the same nodes, kind for kind and text for text (what makes them
// print the same); stops at the first difference. False when either is null.
bool xml_same_tree(TiXmlElement* a, TiXmlElement* b);

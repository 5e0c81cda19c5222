#pragma once
// A canonical dump of a whole document tree, independent of the file writer: one line per
// node with its kind, its name or text and, for an element, its attributes in order, every
// byte outside printable ASCII as \xNN, texts side by side joined into one as XML reads
// them. Two trees are equal exactly when their dumps are.
// Needs no test framework, so the fuzz target uses it too.

#include <string>

class myXMLdocument;

// every top-level node of the document and everything below; "" for a document without root
std::string tree_dump(const myXMLdocument& document);

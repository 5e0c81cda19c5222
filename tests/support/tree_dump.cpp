/*
 * Turns a parsed document into text, so that two trees can be compared as strings. tree_dump goes
 * from the root element up to the TinyXML document that owns it, which brings in the comments and
 * declarations beside the root, and dump_node then walks each top-level node depth first, adding
 * to one shared string.
 */
#include "tests/support/tree_dump.h"

#include "lib/lib_xml.h"

#include <tinyxml.h>

#include <cstdio>

namespace {

// The quote and the backslash are escaped too, so a value cannot imitate the dump's own marks: a"b
// comes out as "a\x22b".
void append_bytes(std::string& out, const std::string& bytes) {
    out += '"';
    // Read as unsigned char, since a negative char would print as FFFFFFE9 instead of E9.
    for (unsigned char c : bytes) {
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// TinyXML keeps CDATA as a text node as well; it is left out here because it is dumped as a kind
// of its own and not joined.
bool is_plain_text(const TiXmlNode* node) {
    const TiXmlText* text = node->ToText();
    return text && !text->CDATA();
}

void dump_node(std::string& out, const TiXmlNode* node, int depth) {
    // The indent is part of the comparison: the same nodes nested otherwise give another dump.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    if (const TiXmlElement* element = node->ToElement()) {
        out += "element ";
        append_bytes(out, element->ValueStr());
        for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            out += ' ';
            append_bytes(out, attribute->NameTStr());
            out += '=';
            append_bytes(out, attribute->ValueStr());
        }
    } else if (const TiXmlText* text = node->ToText()) {
        out += text->CDATA() ? "cdata " : "text ";
        // texts side by side are one text to XML: a file cannot keep them apart, so the
        // dump joins them (the station dialog leaves the texts of a station side by side)
        std::string joined = text->ValueStr();
        // Gathers the rest of the run from its first text: "a" and "b" side by side give one line
        // with "ab".
        for (const TiXmlNode* next = node->NextSibling();
             !text->CDATA() && next && next->ToText() && !next->ToText()->CDATA(); next = next->NextSibling())
            joined += next->ValueStr();
        append_bytes(out, joined);
    } else if (const TiXmlComment* comment = node->ToComment()) {
        out += "comment ";
        append_bytes(out, comment->ValueStr());
    } else if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
        out += "declaration ";
        append_bytes(out, declaration->Version());
        out += ' ';
        append_bytes(out, declaration->Encoding());
        out += ' ';
        append_bytes(out, declaration->Standalone());
    } else if (const TiXmlUnknown* unknown = node->ToUnknown()) {
        out += "unknown ";
        append_bytes(out, unknown->ValueStr());
    } else {
        out += "other";
    }
    out += '\n';
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        // a text joined to the one before it was dumped with it
        const TiXmlNode* previous = child->PreviousSibling();
        // Only the direct neighbour counts, so a comment between two texts keeps them on separate
        // lines.
        if (is_plain_text(child) && previous && is_plain_text(previous)) continue;
        dump_node(out, child, depth + 1);
    }
}

} // namespace

std::string tree_dump(const myXMLdocument& document) {
    if (!document.root) return "";
    const TiXmlDocument* tree = document.root->GetDocument();
    if (!tree) return "";
    std::string out;
    for (const TiXmlNode* node = tree->FirstChild(); node; node = node->NextSibling())
        dump_node(out, node, 0);
    return out;
}

#include "tests/support/tree_dump.h"

#include "lib/lib_xml.h"

#include <tinyxml.h>

#include <cstdio>

namespace {

void append_bytes(std::string& out, const std::string& bytes) {
    out += '"';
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

void dump_node(std::string& out, const TiXmlNode* node, int depth) {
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
        append_bytes(out, text->ValueStr());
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
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
        dump_node(out, child, depth + 1);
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

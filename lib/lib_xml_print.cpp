#include "lib/lib_xml_print.h"

#include "lib/lib_xml_escape.h"
#include "lib/lib_xml_scan.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

constexpr char line_end[] = "\r\n";

// how a byte is written in a value: 0 as it is, 1 named entity, 2 reference, 3 as it is in
// a UTF-8 document and a reference in a Latin-1 one
struct escape_table {
    unsigned char kind[256];
    constexpr escape_table() : kind() {
        for (int c = 0; c < 256; ++c)
            kind[c] = xml_entities.entity[c].length > 0 ? 1 : c < 0x20 || c == 0x7F ? 2 : c >= 0x80 ? 3 : 0;
    }
};
constexpr escape_table escapes;

// how the parser reads the bytes of a value back: one by one (a Latin-1 document), in a
// UTF-8 document one by one (its first declaration, read before the parser knows the
// encoding, when the file has no byte-order mark) or in whole UTF-8 sequences (the rest)
enum class reading { latin1, utf8_bytes, utf8 };

// the bytes of U+FEFF (a byte-order mark), U+FFFE or U+FFFF in UTF-8 at the start
bool starts_like_byte_order_mark(const std::string& value) {
    return value.size() >= 3 && static_cast<unsigned char>(value[0]) == 0xEF &&
           ((static_cast<unsigned char>(value[1]) == 0xBB && static_cast<unsigned char>(value[2]) == 0xBF) ||
            (static_cast<unsigned char>(value[1]) == 0xBF &&
             (static_cast<unsigned char>(value[2]) == 0xBE || static_cast<unsigned char>(value[2]) == 0xBF)));
}

// every "&" is escaped, also before "#x", so a value that holds such text reads back as
// written. condensed: the parser drops blanks at either end of the text and reads a run of
// them as one (element text), so those are written as references, which it keeps
void append_escaped(std::string& out, const std::string& value, reading how, bool condensed = false) {
    static const char hex[] = "0123456789ABCDEF";
    const char* text = value.data();
    size_t run = 0;
    if (condensed && how == reading::utf8 && starts_like_byte_order_mark(value)) {
        // in UTF-8 the parser passes over U+FEFF, U+FFFE and U+FFFF where a text begins, as
        // over a blank; as a reference the character stays
        unsigned code = 0xF000u | (static_cast<unsigned char>(text[1]) & 0x3Fu) << 6 |
                        (static_cast<unsigned char>(text[2]) & 0x3Fu);
        char reference[8] = {
            '&', '#', 'x', hex[code >> 12], hex[(code >> 8) & 15], hex[(code >> 4) & 15], hex[code & 15],
            ';'};
        out.append(reference, 8);
        run = 3;
    }
    for (size_t i = run; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned char kind = escapes.kind[c];
        if (c == ' ' && condensed && (i == 0 || i + 1 == value.size() || text[i - 1] == ' ')) kind = 2;
        if (kind == 0) continue;
        if (kind == 3 && how != reading::latin1) {
            // the parser takes a lead byte and the bytes after it as one character, whatever
            // they are (a quote, an "&"): written as they are, they read back the same
            if (how == reading::utf8) i += std::min<size_t>(xml_utf8_length(c), value.size() - i) - 1;
            continue;
        }
        out.append(text + run, i - run);
        run = i + 1;
        const xml_entity_text& entity = xml_entities.entity[c];
        if (entity.length > 0) {
            out.append(entity.text, entity.length);
        } else {
            char reference[6] = {'&', '#', 'x', hex[c >> 4], hex[c & 15], ';'};
            out.append(reference, 6);
        }
    }
    out.append(text + run, value.size() - run);
}

// text that is written without escaping (comments, CDATA, other markup): its line feeds
// become line ends like every other line of the file
void append_raw(std::string& out, const std::string& value) {
    size_t run = 0;
    for (size_t i = value.find('\n'); i != std::string::npos; i = value.find('\n', run)) {
        out.append(value, run, i - run);
        out.append(line_end, 2);
        run = i + 1;
    }
    out.append(value, run, std::string::npos);
}

void append_attribute(std::string& out, const std::string& name, const std::string& value, reading how) {
    // A value that ends in a cut UTF-8 sequence can only come from a value the file held
    // without quotes, which the parser reads byte by byte up to a blank, "/" or ">": in
    // quotes the parser would take the closing quote into the sequence, so it is written
    // back without them
    if (how == reading::utf8 && xml_cut_sequence(value.data(), value.size()) &&
        value.find_first_of(" \t\n\r\v\f/>\"'") == std::string::npos) {
        out += name;
        out += '=';
        out += value;
        return;
    }
    char quote = value.find('"') == std::string::npos ? '"' : '\'';
    out += name;
    out += '=';
    out += quote;
    append_escaped(out, value, how);
    out += quote;
}

void append_indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

void append_node(std::string& out, const TiXmlNode* node, int depth, reading how);

void append_element(std::string& out, const TiXmlElement* element, int depth, reading how) {
    append_indent(out, depth);
    out += '<';
    out += element->ValueStr();
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        out += ' ';
        append_attribute(out, attribute->NameTStr(), attribute->ValueStr(), how);
    }
    const TiXmlNode* first = element->FirstChild();
    if (!first) {
        out.append(" />", 3);
        return;
    }
    out += '>';
    if (first == element->LastChild() && first->ToText()) {
        // a lone text stays on the element's line
        append_node(out, first, depth + 1, how);
    } else {
        for (const TiXmlNode* child = first; child; child = child->NextSibling()) {
            if (!child->ToText()) out.append(line_end, 2);
            append_node(out, child, depth + 1, how);
        }
        out.append(line_end, 2);
        append_indent(out, depth);
    }
    out.append("</", 2);
    out += element->ValueStr();
    out += '>';
}

void append_node(std::string& out, const TiXmlNode* node, int depth, reading how) {
    if (const TiXmlElement* element = node->ToElement()) {
        append_element(out, element, depth, how);
    } else if (const TiXmlText* text = node->ToText()) {
        if (text->CDATA()) {
            out.append(line_end, 2);
            append_indent(out, depth);
            out.append("<![CDATA[", 9);
            append_raw(out, text->ValueStr());
            out.append("]]>", 3);
            out.append(line_end, 2);
        } else {
            append_escaped(out, text->ValueStr(), how, true);
        }
    } else if (const TiXmlComment* comment = node->ToComment()) {
        append_indent(out, depth);
        out.append("<!--", 4);
        append_raw(out, comment->ValueStr());
        out.append("-->", 3);
    } else if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
        out.append("<?xml ", 6);
        const struct {
            const char* name;
            const char* value;
        } parts[] = {{"version", declaration->Version()},
                     {"encoding", declaration->Encoding()},
                     {"standalone", declaration->Standalone()}};
        for (const auto& part : parts) {
            if (*part.value) {
                append_attribute(out, part.name, part.value, how);
                out += ' ';
            }
        }
        out.append("?>", 2);
    } else if (const TiXmlUnknown* unknown = node->ToUnknown()) {
        append_indent(out, depth);
        out += '<';
        append_raw(out, unknown->ValueStr());
        out += '>';
    }
}

} // namespace

std::string xml_document_text(const TiXmlDocument& document, xml_encoding encoding, bool byte_order_mark,
                              size_t reserve) {
    std::string out;
    out.reserve(reserve ? reserve : 4096);
    reading how = encoding == xml_encoding::utf8 ? reading::utf8 : reading::latin1;
    if (byte_order_mark) out.append("\xEF\xBB\xBF", 3);
    // without a byte-order mark the parser learns the encoding from the first declaration,
    // which it reads byte by byte
    bool first_declaration = how == reading::utf8 && !byte_order_mark;
    for (const TiXmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (first_declaration && node->ToDeclaration()) {
            append_node(out, node, 0, reading::utf8_bytes);
            first_declaration = false;
        } else {
            append_node(out, node, 0, how);
        }
        out.append(line_end, 2);
    }
    return out;
}

std::string xml_element_text(TiXmlElement* element) {
    if (!element) return "";
    std::string out;
    append_element(out, element, 0, reading::latin1);
    out.append(line_end, 2);
    return out;
}

#include "lib/lib_xml_print.h"

#include "lib/lib_xml_escape.h"
#include "lib/lib_xml_form.h"
#include "lib/lib_xml_scan.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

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

// what the writer is asked for, and what it found on the way
struct writer {
    std::string& out;
    const char* line_end = "\r\n";
    size_t line_end_length = 2;
    const xml_file_form* form = nullptr;
    // a Latin-1 document without a declaration: other XML readers take it for UTF-8, so
    // bytes from 0x80 up are written as references wherever XML allows them
    bool undeclared_latin1 = false;
    // such a document holds such bytes where no reference can stand (a comment, a CDATA
    // section, a processing instruction): it is written with a declaration of Latin-1
    bool needs_declaration = false;

    void end_line() { out.append(line_end, line_end_length); }
    void indent(int depth) { out.append(static_cast<size_t>(depth) * 4, ' '); }

    // text written without escaping (comments, CDATA, other markup, raw forms): its line
    // feeds become the file's line ends like every other line of the file
    void raw(const char* value, size_t length) {
        size_t run = 0;
        for (size_t i = 0; i < length; ++i) {
            unsigned char c = static_cast<unsigned char>(value[i]);
            if (c >= 0x80 && undeclared_latin1) needs_declaration = true;
            if (c != '\n') continue;
            out.append(value + run, i - run);
            end_line();
            run = i + 1;
        }
        out.append(value + run, length - run);
    }
    void raw(const std::string& value) { raw(value.data(), value.size()); }

    // the raw form the file gave a node or attribute, when it can still stand for it
    const char* raw_form(const void* user_data, size_t* length) const {
        if (!form) return nullptr;
        const char* found = xml_raw_form(user_data, *form, length);
        if (!found || !undeclared_latin1) return found;
        for (size_t i = 0; i < *length; ++i)
            if (static_cast<unsigned char>(found[i]) >= 0x80) return nullptr;
        return found;
    }

    void attribute(const TiXmlAttribute* attribute, reading how);
    void named_value(const std::string& name, const std::string& value, reading how);
    void element(const TiXmlElement* element, int depth, reading how, bool in_text);
    void node(const TiXmlNode* node, int depth, reading how, bool in_text);
    void text(const TiXmlText* text, int depth, reading how, bool in_text);
};

void writer::named_value(const std::string& name, const std::string& value, reading how) {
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

void writer::attribute(const TiXmlAttribute* attribute, reading how) {
    size_t length = 0;
    const char* kept = raw_form(attribute->GetUserData(), &length);
    // the quote, then the value as the file wrote it
    if (kept && length >= 1 && (kept[0] == '"' || kept[0] == '\'') &&
        std::find(kept + 1, kept + length, kept[0]) == kept + length &&
        xml_raw_value_reads_as(kept + 1, length - 1, attribute->ValueStr(), how == reading::utf8)) {
        out += attribute->NameTStr();
        out += '=';
        raw(kept, length);
        out += kept[0];
        return;
    }
    named_value(attribute->NameTStr(), attribute->ValueStr(), how);
}

// a CDATA section's raw form: blanks, the section holding value, blanks
bool cdata_form(const char* kept, size_t length, const std::string& value) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t begin = 0;
    while (begin < length && blank(kept[begin]))
        ++begin;
    size_t end = length;
    while (end > begin && blank(kept[end - 1]))
        --end;
    const std::string section = "<![CDATA[" + value + "]]>";
    return end - begin == section.size() && std::equal(section.begin(), section.end(), kept + begin);
}

void writer::text(const TiXmlText* text, int depth, reading how, bool in_text) {
    size_t length = 0;
    const char* kept = raw_form(text->GetUserData(), &length);
    if (text->CDATA()) {
        if (kept && cdata_form(kept, length, text->ValueStr())) {
            raw(kept, length);
        } else if (in_text) {
            out.append("<![CDATA[", 9);
            raw(text->ValueStr());
            out.append("]]>", 3);
        } else {
            // the layout of a CDATA section the editor writes on its own
            end_line();
            indent(depth);
            out.append("<![CDATA[", 9);
            raw(text->ValueStr());
            out.append("]]>", 3);
            end_line();
        }
        return;
    }
    // texts side by side (an edit moved what stood between them) read back as one: their
    // values are written as they join, without the blanks that stood around them
    const TiXmlNode* before = text->PreviousSibling();
    const TiXmlNode* after = text->NextSibling();
    const bool joined = (before && before->ToText() && !before->ToText()->CDATA()) ||
                        (after && after->ToText() && !after->ToText()->CDATA());
    if (kept && !joined && xml_raw_text_reads_as(kept, length, text->ValueStr(), how == reading::utf8)) {
        raw(kept, length);
        return;
    }
    append_escaped(out, text->ValueStr(), how, true);
}

void writer::element(const TiXmlElement* element, int depth, reading how, bool in_text) {
    if (!in_text) indent(depth);
    out += '<';
    out += element->ValueStr();
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        out += ' ';
        this->attribute(attribute, how);
    }
    const TiXmlNode* first = element->FirstChild();
    if (!first) {
        out.append(" />", 3);
        return;
    }
    out += '>';
    // text beside other nodes: every blank there is part of the text, so nothing below is
    // laid out (the raw forms keep the file's blanks)
    // (a lone CDATA section the editor made keeps the layout it always had)
    bool mixed = in_text;
    for (const TiXmlNode* child = first; child && !mixed; child = child->NextSibling())
        mixed = child->ToText() != nullptr &&
                (!child->ToText()->CDATA() || child->GetUserData() || first != element->LastChild());
    if (mixed) {
        for (const TiXmlNode* child = first; child; child = child->NextSibling())
            node(child, depth + 1, how, true);
    } else {
        for (const TiXmlNode* child = first; child; child = child->NextSibling()) {
            if (!child->ToText()) end_line();
            node(child, depth + 1, how, false);
        }
        if (!first->ToText()) {
            end_line();
            indent(depth);
        }
    }
    out.append("</", 2);
    out += element->ValueStr();
    out += '>';
}

void writer::node(const TiXmlNode* node, int depth, reading how, bool in_text) {
    if (const TiXmlElement* element = node->ToElement()) {
        this->element(element, depth, how, in_text);
    } else if (const TiXmlText* text = node->ToText()) {
        this->text(text, depth, how, in_text);
    } else if (const TiXmlComment* comment = node->ToComment()) {
        if (!in_text) indent(depth);
        out.append("<!--", 4);
        raw(comment->ValueStr());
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
                named_value(part.name, part.value, how);
                out += ' ';
            }
        }
        out.append("?>", 2);
    } else if (const TiXmlUnknown* unknown = node->ToUnknown()) {
        if (!in_text) indent(depth);
        out += '<';
        raw(unknown->ValueStr());
        out += '>';
    }
}

} // namespace

std::string xml_document_text(const TiXmlDocument& document, xml_encoding encoding, bool byte_order_mark,
                              size_t reserve, const xml_file_form* form) {
    std::string out;
    out.reserve(reserve ? reserve : 4096);
    writer write{out};
    if (form) {
        write.form = form;
        if (form->lf_line_ends) {
            write.line_end = "\n";
            write.line_end_length = 1;
        }
    }
    reading how = encoding == xml_encoding::utf8 ? reading::utf8 : reading::latin1;
    bool declared = false;
    for (const TiXmlNode* node = document.FirstChild(); node && !declared; node = node->NextSibling())
        declared = node->ToDeclaration() != nullptr;
    write.undeclared_latin1 = how == reading::latin1 && !declared && !byte_order_mark;
    if (byte_order_mark) out.append("\xEF\xBB\xBF", 3);
    // without a byte-order mark the parser learns the encoding from the first declaration,
    // which it reads byte by byte
    bool first_declaration = how == reading::utf8 && !byte_order_mark;
    for (const TiXmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (first_declaration && node->ToDeclaration()) {
            write.node(node, 0, reading::utf8_bytes, false);
            first_declaration = false;
        } else {
            write.node(node, 0, how, false);
        }
        write.end_line();
    }
    if (write.needs_declaration) {
        std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
        declaration.append(write.line_end, write.line_end_length);
        out.insert(0, declaration);
    }
    return out;
}

std::string xml_value_form(const std::string& value, bool utf8) {
    std::string out;
    writer write{out};
    write.named_value("", value, utf8 ? reading::utf8 : reading::latin1);
    return out.substr(1);
}

std::string xml_text_form(const std::string& value, bool utf8) {
    std::string out;
    append_escaped(out, value, utf8 ? reading::utf8 : reading::latin1, true);
    return out;
}

std::string xml_element_text(TiXmlElement* element) {
    if (!element) return "";
    std::string out;
    writer write{out};
    write.element(element, 0, reading::latin1, false);
    write.end_line();
    return out;
}

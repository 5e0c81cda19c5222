#include "lib/lib_xml_form.h"

#include "lib/lib_text.h"
#include "lib/lib_xml_print.h"

#include <tinyxml.h>

#include <cstring>

namespace {

// a blank as XML writes one between markup
bool xml_blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// a blank as the parser condenses text: also a vertical tab and a form feed
bool parser_blank(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// the entity or character reference at raw[i] ("&") as the parser reads it, appended to
// out; the bytes it takes, or 0 for one the parser would not read so (the file is then
// refused before this matters, or the raw form is not used)
size_t decode_reference(const char* raw, size_t length, size_t i, bool utf8, std::string& out) {
    static const struct {
        const char* text;
        size_t length;
        char byte;
    } named[] = {
        {"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
    for (const auto& entity : named)
        if (length - i >= entity.length && std::memcmp(raw + i, entity.text, entity.length) == 0) {
            out += entity.byte;
            return entity.length;
        }
    if (length - i < 4 || raw[i + 1] != '#') return 0;
    size_t at = i + 2;
    const bool hex = raw[at] == 'x';
    if (hex) ++at;
    uint32_t code = 0;
    size_t digits = 0;
    for (; at < length && raw[at] != ';'; ++at) {
        unsigned char c = static_cast<unsigned char>(raw[at]);
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0x10FFFF) return 0;
        ++digits;
    }
    if (at >= length || digits == 0 || code == 0) return 0;
    if (utf8) {
        utf8_append(out, code);
    } else {
        if (code > 0xFF) return 0;
        out += static_cast<char>(code);
    }
    return at + 1 - i;
}

// the value a raw attribute value reads as; false when the parser would not read it so
bool decode_value(const char* raw, size_t length, bool utf8, std::string& out) {
    out.clear();
    for (size_t i = 0; i < length;) {
        char c = raw[i];
        if (c == '&') {
            size_t taken = decode_reference(raw, length, i, utf8, out);
            if (taken == 0) return false;
            i += taken;
            continue;
        }
        if (c == '<') return false; // markup, never a value
        out += c == '\t' || c == '\n' ? ' ' : c;
        ++i;
    }
    return true;
}

// the value a raw text reads as (blanks condensed, none at either end); false when the
// parser would not read it so
bool decode_text(const char* raw, size_t length, bool utf8, std::string& out) {
    out.clear();
    size_t i = 0;
    // where a text begins the parser passes over blanks and, in UTF-8, over U+FEFF, U+FFFE
    // and U+FFFF as well
    for (;;) {
        if (i < length && parser_blank(static_cast<unsigned char>(raw[i]))) {
            ++i;
            continue;
        }
        if (!utf8 || length - i < 3 || static_cast<unsigned char>(raw[i]) != 0xEF) break;
        unsigned char b = static_cast<unsigned char>(raw[i + 1]), c = static_cast<unsigned char>(raw[i + 2]);
        if (!((b == 0xBB && c == 0xBF) || (b == 0xBF && (c == 0xBE || c == 0xBF)))) break;
        i += 3;
    }
    bool blank = false;
    while (i < length) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (parser_blank(c)) {
            blank = true;
            ++i;
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        if (c == '&') {
            size_t taken = decode_reference(raw, length, i, utf8, out);
            if (taken == 0) return false;
            i += taken;
            continue;
        }
        // markup, or the end of a CDATA section that no text may hold
        if (c == '<' || (c == '>' && i >= 2 && raw[i - 1] == ']' && raw[i - 2] == ']')) return false;
        out += static_cast<char>(c);
        ++i;
    }
    return true;
}

// a text the parser keeps as a node: one that holds more than blanks once read
bool text_node(const std::string& value) {
    for (char c : value)
        if (!parser_blank(static_cast<unsigned char>(c))) return true;
    return false;
}

// what the parser takes for the start of an element's name after "<": a letter, "_", or
// any byte from 0x7F up
bool element_start(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x7F || byte == '_' || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool starts(const char* text, size_t at, size_t length, const char* with) {
    size_t n = std::strlen(with);
    return length - at >= n && std::memcmp(text + at, with, n) == 0;
}

// where the next occurrence of what begins from at; length when none
size_t find(const char* text, size_t at, size_t length, const char* what) {
    size_t n = std::strlen(what);
    while (at < length) {
        const void* hit = std::memchr(text + at, what[0], length - at);
        if (!hit) return length;
        at = static_cast<size_t>(static_cast<const char*>(hit) - text);
        if (length - at >= n && std::memcmp(text + at, what, n) == 0) return at;
        ++at;
    }
    return length;
}

uint32_t keep(xml_file_form& form, const char* bytes, size_t length, char first) {
    uint32_t offset = static_cast<uint32_t>(form.raw.size());
    uint32_t size = static_cast<uint32_t>(length + (first ? 1 : 0));
    char prefix[4] = {static_cast<char>(size & 0xFF), static_cast<char>((size >> 8) & 0xFF),
                      static_cast<char>((size >> 16) & 0xFF), static_cast<char>(size >> 24)};
    form.raw.append(prefix, 4);
    if (first) form.raw += first;
    form.raw.append(bytes, length);
    return offset;
}

// a byte of an attribute value that the writer writes otherwise than as it stands
struct unusual_table {
    bool byte[256];
    constexpr unusual_table() : byte() {
        for (int c = 0; c < 256; ++c)
            byte[c] = c < 0x20 || c == 0x7F || c == '&' || c == '\'' || c == '>' || c == '<' || c == '"';
    }
};
constexpr unusual_table unusual;

} // namespace

bool xml_lf_line_ends(const char* bytes, size_t size) {
    const void* line_feed = bytes ? std::memchr(bytes, '\n', size) : nullptr;
    if (!line_feed) return false;
    size_t at = static_cast<size_t>(static_cast<const char*>(line_feed) - bytes);
    return at == 0 || bytes[at - 1] != '\r';
}

namespace {

// one pass over the text, in the parser's steps: text between markup, CDATA sections,
// comments and declarations, end tags, and start tags with their attributes; what the file
// wrote otherwise than the writer would is kept in the form, by ordinal
class form_scanner {
public:
    form_scanner(const char* text, size_t length, bool utf8, xml_file_form& form)
        : text_(text), length_(length), utf8_(utf8), form_(form) {}

    xml_form_scan run() {
        while (at_ < length_) {
            if (text_[at_] != '<') {
                text_run();
                continue;
            }
            if (starts(text_, at_, length_, "<![CDATA[")) {
                // a section the text's end cuts off ends the scan (the file is refused)
                if (!cdata_section()) break;
                continue;
            }
            markup();
            gap_ = at_;
        }
        return std::move(scan_);
    }

private:
    bool blank_at(size_t i) const { return xml_blank(static_cast<unsigned char>(text_[i])); }
    void skip_blanks() {
        while (at_ < length_ && blank_at(at_))
            ++at_;
    }

    // the text up to the next markup
    void text_run() {
        const void* next = std::memchr(text_ + at_, '<', length_ - at_);
        size_t end = next ? static_cast<size_t>(static_cast<const char*>(next) - text_) : length_;
        // blanks between markup, most of what lies outside it: no node
        size_t first = at_;
        while (first < end && blank_at(first))
            ++first;
        bool decoded = first == end || decode_text(text_ + at_, end - at_, utf8_, value_);
        if (depth_ > 0 && first < end && (!decoded || text_node(value_))) {
            if (!decoded || xml_text_form(value_, utf8_) != std::string(text_ + at_, end - at_))
                scan_.texts.emplace_back(text_ordinal_, keep(form_, text_ + at_, end - at_, 0));
            ++text_ordinal_;
            gap_ = end;
        } else {
            gap_ = at_;
        }
        at_ = end;
    }

    // a CDATA section, with the blanks before it (when no text took them) and after it up
    // to the next markup; false when the text ends inside it
    bool cdata_section() {
        size_t end = find(text_, at_ + 9, length_, "]]>");
        if (end == length_) return false;
        end += 3;
        // the blanks after it up to the next markup are its own too
        size_t after = end;
        while (after < length_ && blank_at(after))
            ++after;
        if (after == length_ || text_[after] == '<') end = after;
        size_t from = gap_ < at_ ? gap_ : at_;
        if (depth_ > 0) scan_.texts.emplace_back(text_ordinal_++, keep(form_, text_ + from, end - from, 0));
        at_ = end;
        gap_ = at_;
        return true;
    }

    // a comment, a declaration, an end tag, other markup the parser keeps as it stands, or a
    // start tag
    void markup() {
        const char* at = text_ + at_;
        const size_t left = length_ - at_;
        if (starts(text_, at_, length_, "<!--")) {
            size_t end = find(text_, at_ + 4, length_, "-->");
            at_ = end == length_ ? length_ : end + 3;
        } else if (left >= 5 && at[1] == '?' && (at[2] | 0x20) == 'x' && (at[3] | 0x20) == 'm' &&
                   (at[4] | 0x20) == 'l') {
            size_t end = find(text_, at_ + 5, length_, "?>");
            at_ = end == length_ ? length_ : end + 2;
        } else if (left >= 2 && (at[1] == '!' || at[1] == '?' || at[1] == '/' || !element_start(at[1]))) {
            // an end tag, or markup the parser keeps as it stands up to its ">"
            if (at[1] == '/' && depth_ > 0) --depth_;
            size_t end = find(text_, at_ + 1, length_, ">");
            at_ = end == length_ ? length_ : end + 1;
        } else {
            start_tag();
        }
    }

    // a start tag: its name, then the attributes up to ">" or "/>"
    void start_tag() {
        ++at_;
        while (at_ < length_ && !blank_at(at_) && text_[at_] != '/' && text_[at_] != '>')
            ++at_;
        while (next_attribute()) {
        }
    }

    // the next attribute of a start tag; false at the tag's end (or the text's)
    bool next_attribute() {
        skip_blanks();
        if (at_ >= length_) return false;
        if (text_[at_] == '>') {
            ++at_;
            ++depth_;
            return false;
        }
        if (text_[at_] == '/') {
            at_ += at_ + 1 < length_ && text_[at_ + 1] == '>' ? 2 : 1;
            return false;
        }
        while (at_ < length_ && !blank_at(at_) && text_[at_] != '=' && text_[at_] != '>' && text_[at_] != '/')
            ++at_;
        skip_blanks();
        if (at_ >= length_ || text_[at_] != '=') return true;
        ++at_;
        skip_blanks();
        if (at_ >= length_) return false;
        const char quote = text_[at_];
        if (quote != '"' && quote != '\'') {
            // a value without quotes: the file is refused
            while (at_ < length_ && !blank_at(at_) && text_[at_] != '>')
                ++at_;
            ++attribute_ordinal_;
            return true;
        }
        const void* close = std::memchr(text_ + at_ + 1, quote, length_ - at_ - 1);
        if (!close) {
            at_ = length_;
            return false;
        }
        attribute_value(quote, static_cast<size_t>(static_cast<const char*>(close) - text_));
        return true;
    }

    // the value from the quote at at_ to its closing quote at end
    void attribute_value(char quote, size_t end) {
        size_t begin = at_ + 1;
        // what the writer writes as it stands needs no raw form
        bool plain = quote == '"';
        for (size_t i = begin; plain && i < end; ++i) {
            unsigned char c = static_cast<unsigned char>(text_[i]);
            plain = !unusual.byte[c] && (utf8_ || c < 0x80);
        }
        if (!plain && (!decode_value(text_ + begin, end - begin, utf8_, value_) ||
                       xml_value_form(value_, utf8_) != std::string(text_ + at_, end + 1 - at_)))
            scan_.attributes.emplace_back(attribute_ordinal_, keep(form_, text_ + begin, end - begin, quote));
        ++attribute_ordinal_;
        at_ = end + 1;
    }

    const char* const text_;
    const size_t length_;
    const bool utf8_;
    xml_file_form& form_;
    xml_form_scan scan_;
    uint32_t attribute_ordinal_ = 0, text_ordinal_ = 0;
    std::string value_;
    // where the blanks before the markup at hand began (they belong to a CDATA section
    // there), and whether the last node was text, which took them
    size_t gap_ = 0;
    size_t at_ = 0;
    // elements open here: text and CDATA at the top are no nodes (the file is refused)
    size_t depth_ = 0;
};

} // namespace

xml_form_scan xml_scan_form(const char* text, size_t length, bool utf8, xml_file_form& form) {
    return form_scanner(text, length, utf8, form).run();
}

namespace {

TiXmlNode* next_in_order(TiXmlNode* node) {
    if (node->FirstChild()) return node->FirstChild();
    while (node) {
        if (node->NextSibling()) return node->NextSibling();
        node = node->Parent();
    }
    return nullptr;
}

void* packed(uint32_t offset) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(offset) + 1);
}

} // namespace

void xml_attach_form(TiXmlDocument& document, const xml_form_scan& scan) {
    size_t a = 0, t = 0;
    uint32_t attribute_ordinal = 0, text_ordinal = 0;
    for (TiXmlNode* node = document.FirstChild();
         node && (a < scan.attributes.size() || t < scan.texts.size()); node = next_in_order(node)) {
        if (TiXmlElement* element = node->ToElement()) {
            for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
                 attribute = attribute->Next(), ++attribute_ordinal) {
                if (a < scan.attributes.size() && scan.attributes[a].first == attribute_ordinal)
                    attribute->SetUserData(packed(scan.attributes[a++].second));
            }
        } else if (TiXmlText* text = node->ToText()) {
            if (t < scan.texts.size() && scan.texts[t].first == text_ordinal)
                text->SetUserData(packed(scan.texts[t++].second));
            ++text_ordinal;
        }
    }
}

const char* xml_raw_form(const void* user_data, const xml_file_form& form, size_t* length) {
    uintptr_t packed_offset = reinterpret_cast<uintptr_t>(user_data);
    if (packed_offset == 0) return nullptr;
    uintptr_t offset = packed_offset - 1;
    if (offset > form.raw.size() || form.raw.size() - offset < 4) return nullptr;
    const unsigned char* prefix = reinterpret_cast<const unsigned char*>(form.raw.data() + offset);
    size_t size = static_cast<size_t>(prefix[0]) | static_cast<size_t>(prefix[1]) << 8 |
                  static_cast<size_t>(prefix[2]) << 16 | static_cast<size_t>(prefix[3]) << 24;
    if (form.raw.size() - offset - 4 < size) return nullptr;
    *length = size;
    return form.raw.data() + offset + 4;
}

bool xml_raw_value_reads_as(const char* raw, size_t length, const std::string& value, bool utf8) {
    std::string read;
    return decode_value(raw, length, utf8, read) && read == value;
}

bool xml_raw_text_reads_as(const char* raw, size_t length, const std::string& value, bool utf8) {
    std::string read;
    return decode_text(raw, length, utf8, read) && read == value;
}

void xml_carry_form(TiXmlElement* copy, const TiXmlElement* source) {
    if (!copy || !source) return;
    // the same shape, walked side by side; the parser's copy keeps the nodes' user data but
    // not the attributes'
    TiXmlNode* to = copy;
    const TiXmlNode* from = source;
    while (to && from) {
        TiXmlElement* element = to->ToElement();
        const TiXmlElement* original = from->ToElement();
        if (element && original) {
            TiXmlAttribute* a = element->FirstAttribute();
            const TiXmlAttribute* b = original->FirstAttribute();
            for (; a && b && a->NameTStr() == b->NameTStr(); a = a->Next(), b = b->Next())
                a->SetUserData(const_cast<void*>(b->GetUserData()));
        }
        if (to->FirstChild() && from->FirstChild()) {
            to = to->FirstChild();
            from = from->FirstChild();
            continue;
        }
        while (to && from && to != copy && !(to->NextSibling() && from->NextSibling())) {
            to = to->Parent();
            from = from->Parent();
        }
        if (!to || !from || to == copy) return;
        to = to->NextSibling();
        from = from->NextSibling();
    }
}

bool xml_read_raw_value(const char* raw, size_t length, bool utf8, std::string& out) {
    return decode_value(raw, length, utf8, out);
}

bool xml_read_raw_text(const char* raw, size_t length, bool utf8, std::string& out) {
    return decode_text(raw, length, utf8, out);
}

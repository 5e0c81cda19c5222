#include "lib/lib_xml_scan.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where the parser would fail, the scan may stop or go on: the file is refused either way.
// What must hold is that it never stops where the parser goes on.

constexpr size_t npos = xml_scan_none;

enum class node_kind { declaration, comment, cdata, unknown, element };

class markup_scan {
public:
    markup_scan(const unsigned char* text, int max_nesting, int max_attributes = 0)
        : s_(text), max_nesting_(max_nesting), max_attributes_(max_attributes), strict_(max_attributes > 0) {
        // the parser asks the C library of every byte; asked once here for all 256, the
        // answers are the same (in the same locale) and the scan no longer calls out per byte
        for (int c = 0; c < 256; ++c) {
            unsigned char kind = 0;
            if (std::isspace(c) || c == '\n' || c == '\r') kind |= space_bit;
            if (c >= 127 || std::isalpha(c)) kind |= alpha_bit;
            if (c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':') kind |= name_bit;
            classes_[c] = kind;
        }
    }

    // the parser reads a text without byte-order mark byte by byte until its first
    // declaration, then as that declaration names: UTF-8 for none or "UTF-8", else byte by
    // byte; the first element comes before any declaration: nothing
    xml_declared first_declaration() {
        utf8_ = false;
        size_t p = skip_space(0);
        while (s_[p] == '<') {
            node_kind kind = classify(p);
            if (kind == node_kind::element) return xml_declared::nothing;
            if (kind == node_kind::declaration) {
                std::string encoding;
                declaration(p, &encoding);
                bool utf8 = encoding.empty() || ascii_starts_with_ignoring_case(encoding.c_str(), "UTF-8") ||
                            ascii_starts_with_ignoring_case(encoding.c_str(), "UTF8");
                return utf8 ? xml_declared::utf8 : xml_declared::other;
            }
            p = other_node(kind, p);
            if (p == npos) return xml_declared::nothing;
            p = skip_space(p);
        }
        return xml_declared::nothing;
    }

    // the offset of the first start tag that lies deeper than max_nesting_, or npos; utf8:
    // the text is read as UTF-8 from the start; follow: byte by byte until the first
    // declaration, then as it says
    size_t too_deep(bool utf8, xml_declared follow) {
        run(utf8, follow);
        return deep_at_;
    }

    // the whole check (a scan made with a bound on attributes)
    xml_scan_result check(bool utf8, xml_declared follow) {
        run(utf8, follow);
        xml_scan_result result;
        result.fault_at = fault_at_;
        result.reason = fault_;
        result.unreadable_at = unreadable_at_;
        return result;
    }

private:
    void run(bool utf8, xml_declared follow) {
        utf8_ = utf8;
        bool switched = follow == xml_declared::nothing;
        bool rooted = false;
        size_t p = skip_space(0);
        // text at the top level ends the parser's reading
        while (s_[p] == '<') {
            node_kind kind = classify(p);
            // the parser would read on and keep a second element; text ends its reading and
            // whatever follows would be lost
            if (strict_ && rooted &&
                (kind == node_kind::element || kind == node_kind::cdata || starts_with(p, "</"))) {
                refuse(p, ostrel_tr("xml", "content after the root element."));
                return;
            }
            p = kind == node_kind::element ? element(p) : other_node(kind, p);
            if (p == npos) return;
            rooted = rooted || kind == node_kind::element;
            if (kind == node_kind::declaration && !switched) {
                utf8_ = follow == xml_declared::utf8;
                switched = true;
            }
            p = skip_space(p);
        }
        if (strict_ && rooted && s_[p]) refuse(p, ostrel_tr("xml", "content after the root element."));
    }

    // stops the scan at a fault the parser would pass over
    size_t refuse(size_t at, const std::string& reason) {
        if (fault_at_ == npos) {
            fault_at_ = at;
            fault_ = reason;
        }
        return npos;
    }

    // stops the scan where the parser stops with an error
    size_t fail(size_t at) {
        if (unreadable_at_ == npos) unreadable_at_ = at;
        return npos;
    }

    // the reference or entity at p as the message quotes it: printable ASCII up to its ";"
    std::string quoted_entity(size_t p) const {
        std::string text = "\"";
        for (size_t q = p; q < p + 24 && s_[q] > 0x20 && s_[q] < 0x7F && s_[q] != '<' && s_[q] != '"'; ++q) {
            text += static_cast<char>(s_[q]);
            if (s_[q] == ';') break;
        }
        return text + "\"";
    }

    struct name_ref {
        size_t at, length;
    };

    static constexpr unsigned char space_bit = 1, alpha_bit = 2, name_bit = 4;
    bool is_space(unsigned char c) const { return classes_[c] & space_bit; }
    bool is_alpha(unsigned char c) const { return classes_[c] & alpha_bit; }
    bool is_name_char(unsigned char c) const { return classes_[c] & name_bit; }

    bool starts_with(size_t p, const char* tag) const {
        for (const unsigned char* q = s_ + p; *tag; ++q, ++tag)
            if (*q != static_cast<unsigned char>(*tag)) return false;
        return true;
    }

    size_t skip_space(size_t p) const {
        for (;;) {
            // in UTF-8 the parser passes over byte-order marks wherever it skips blanks
            if (utf8_ && s_[p] == 0xEF &&
                ((s_[p + 1] == 0xBB && s_[p + 2] == 0xBF) ||
                 (s_[p + 1] == 0xBF && (s_[p + 2] == 0xBE || s_[p + 2] == 0xBF)))) {
                p += 3;
                continue;
            }
            if (s_[p] && is_space(s_[p]))
                ++p;
            else
                return p;
        }
    }

    node_kind classify(size_t p) const {
        if (ascii_starts_with_ignoring_case(reinterpret_cast<const char*>(s_ + p), "<?xml"))
            return node_kind::declaration;
        if (starts_with(p, "<!--")) return node_kind::comment;
        if (starts_with(p, "<![CDATA[")) return node_kind::cdata;
        if (starts_with(p, "<!")) return node_kind::unknown;
        if (is_alpha(s_[p + 1]) || s_[p + 1] == '_') return node_kind::element;
        return node_kind::unknown;
    }

    // one character of text or of an attribute value; an entity counts as one
    size_t character(size_t p, std::string* value) {
        unsigned char length = utf8_ ? xml_utf8_length(s_[p]) : 1;
        if (length > 1) return p + length;
        if (s_[p] != '&') {
            if (value) value->push_back(static_cast<char>(s_[p]));
            return p + 1;
        }
        if (s_[p + 1] == '#' && s_[p + 2]) {
            bool hex = s_[p + 2] == 'x';
            if (hex && !s_[p + 3]) return fail(p);
            const char* semicolon = std::strchr(reinterpret_cast<const char*>(s_ + p + (hex ? 3 : 2)), ';');
            if (!semicolon) return fail(p);
            size_t end = static_cast<size_t>(reinterpret_cast<const unsigned char*>(semicolon) - s_);
            // read from the last digit back, as the parser does; beyond the largest character
            // the code is only known to be too large
            constexpr unsigned long largest = 0x10FFFF;
            unsigned long code = 0, weight = 1;
            bool too_large = false;
            for (size_t q = end - 1; s_[q] != (hex ? 'x' : '#'); --q) {
                if (!(hex ? std::isxdigit(s_[q]) : std::isdigit(s_[q]))) return fail(q);
                unsigned digit =
                    std::isdigit(s_[q]) ? s_[q] - '0' : (ascii_lower(static_cast<char>(s_[q])) - 'a' + 10);
                if (digit > 0) {
                    if (weight > largest)
                        too_large = true;
                    else
                        code += weight * digit;
                }
                if (weight <= largest) weight *= hex ? 16 : 10;
            }
            if (strict_) {
                // the parser would store a zero byte, which ends the value at the next save, or
                // keep only the low byte of a character a Latin-1 document cannot hold
                if (end == p + (hex ? 3 : 2))
                    return refuse(p, ostrel_arg(ostrel_tr("xml", "a character reference without digits: %1."),
                                                quoted_entity(p)));
                if (code == 0)
                    return refuse(p,
                                  ostrel_arg(ostrel_tr("xml", "a character reference to the zero byte: %1."),
                                             quoted_entity(p)));
                if (!utf8_ && (too_large || code > 0xFF))
                    return refuse(
                        p,
                        ostrel_arg(
                            ostrel_tr("xml", "a character reference beyond 0xFF in a Latin-1 document: %1."),
                            quoted_entity(p)));
                if (too_large || code > largest)
                    return refuse(p,
                                  ostrel_arg(ostrel_tr("xml", "a character reference beyond U+10FFFF: %1."),
                                             quoted_entity(p)));
            }
            if (value) value->push_back(static_cast<char>(code));
            return end + 1;
        }
        static const struct {
            const char* text;
            char byte;
        } entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& entity : entities)
            if (starts_with(p, entity.text)) {
                if (value) value->push_back(entity.byte);
                return p + std::strlen(entity.text);
            }
        // the parser drops an "&" that starts no entity it knows
        if (strict_)
            return refuse(p, ostrel_arg(ostrel_tr("xml", "an \"&\" that starts no known entity: %1."),
                                        quoted_entity(p)));
        if (value) value->push_back('&');
        return p + 1;
    }

    // a quoted value up to its closing quote; the parser fails when nothing follows it
    size_t quoted(size_t p, unsigned char quote, std::string* value) {
        while (s_[p] && s_[p] != quote) {
            p = character(p, value);
            if (p == npos) return npos;
        }
        if (s_[p]) ++p;
        return s_[p] ? p : fail(p);
    }

    size_t attribute(size_t p, std::string* value) {
        p = skip_space(p);
        if (!(is_alpha(s_[p]) || s_[p] == '_')) return fail(p);
        while (s_[p] && is_name_char(s_[p]))
            ++p;
        if (!s_[p]) return fail(p);
        p = skip_space(p);
        if (s_[p] != '=') return fail(p);
        p = skip_space(p + 1);
        if (!s_[p]) return fail(p);
        if (s_[p] == '"' || s_[p] == '\'') return quoted(p + 1, s_[p], value);
        // the parser also takes a value without quotes, and reads no entity in it
        while (s_[p] && !is_space(s_[p]) && s_[p] != '/' && s_[p] != '>') {
            if (s_[p] == '"' || s_[p] == '\'') return fail(p);
            if (value) value->push_back(static_cast<char>(s_[p]));
            ++p;
        }
        return p;
    }

    // "<?xml" up to its ">"; only the three known attributes are read as attributes
    size_t declaration(size_t p, std::string* encoding) {
        size_t start = p;
        p += 5;
        while (s_[p]) {
            if (s_[p] == '>') return p + 1;
            p = skip_space(p);
            const char* here = reinterpret_cast<const char*>(s_ + p);
            if (ascii_starts_with_ignoring_case(here, "version") ||
                ascii_starts_with_ignoring_case(here, "standalone")) {
                p = attribute(p, nullptr);
            } else if (ascii_starts_with_ignoring_case(here, "encoding")) {
                if (encoding) encoding->clear();
                p = attribute(p, encoding);
            } else {
                while (s_[p] && s_[p] != '>' && !is_space(s_[p]))
                    ++p;
            }
            if (p == npos) break;
        }
        // the parser keeps a declaration that the end of the file cuts off, without a word
        return strict_ ? refuse(start, ostrel_tr("xml", "the file ends inside an XML declaration.")) : npos;
    }

    // a node that is not an element; may return the end of the text
    // (the parser completes a comment or other markup that the end of the file cuts off)
    size_t other_node(node_kind kind, size_t p) {
        size_t start = p;
        switch (kind) {
        case node_kind::declaration:
            return declaration(p, nullptr);
        case node_kind::comment:
            for (p += 4; s_[p] && !starts_with(p, "-->"); ++p) {
            }
            if (!s_[p] && strict_) return refuse(start, ostrel_tr("xml", "the comment is not closed."));
            return s_[p] ? p + 3 : p;
        case node_kind::cdata:
            for (p += 9; s_[p] && !starts_with(p, "]]>"); ++p) {
            }
            if (!s_[p] && strict_) return refuse(start, ostrel_tr("xml", "the CDATA section is not closed."));
            if (!s_[p] || !s_[p + 3]) return fail(p);
            return p + 3;
        case node_kind::unknown:
            for (++p; s_[p] && s_[p] != '>'; ++p) {
            }
            if (!s_[p] && strict_)
                return refuse(start, s_[start + 1] == '?'
                                         ? ostrel_tr("xml", "the processing instruction is not closed.")
                                     : s_[start + 1] == '!'
                                         ? ostrel_tr("xml", "the declaration is not closed.")
                                         : ostrel_tr("xml", "the markup is not closed."));
            return s_[p] ? p + 1 : p;
        case node_kind::element:
            break;
        }
        return npos;
    }

    // text inside an element, up to the next "<"
    size_t text(size_t p) {
        while (s_[p] && s_[p] != '<') {
            p = character(p, nullptr);
            if (p == npos) return npos;
        }
        return s_[p] && s_[p + 1] ? p : fail(p);
    }

    // the start tag at p, pushed on open; *empty when it closes itself
    size_t start_tag(size_t p, std::vector<name_ref>& open, bool* empty) {
        // the parser has entered the element once it has seen "<" and a letter
        if (open.size() >= static_cast<size_t>(max_nesting_)) {
            deep_at_ = p;
            return refuse(
                p, ostrel_arg(ostrel_tr("xml", "elements are nested deeper than %1 levels."), max_nesting_));
        }
        size_t start = p;
        p = skip_space(p + 1);
        if (!(is_alpha(s_[p]) || s_[p] == '_')) return fail(p);
        size_t name = p;
        while (s_[p] && is_name_char(s_[p]))
            ++p;
        if (!s_[p]) return fail(p);
        open.push_back({name, p - name});
        // the parser looks up every attribute among those before it: a few lookups per
        // attribute are free, those past them are counted for the whole text, which keeps
        // the reading linear in the text however its attributes are spread
        for (int attributes = 0;; ++attributes) {
            if (strict_ && attributes > max_attributes_)
                return refuse(start, ostrel_arg(ostrel_tr("xml", "an element with more than %1 attributes."),
                                                max_attributes_));
            if (attributes > free_lookups) lookups_ += static_cast<uint64_t>(attributes - free_lookups);
            if (strict_ && lookups_ > max_lookups)
                return refuse(start,
                              ostrel_tr("xml", "too many elements with hundreds of attributes (a setup's "
                                               "elements have fewer than twenty)."));
            p = skip_space(p);
            if (s_[p] == '/') {
                *empty = true;
                return s_[p + 1] == '>' ? p + 2 : fail(p);
            }
            if (s_[p] == '>') {
                *empty = false;
                return p + 1;
            }
            if (!s_[p]) return fail(p);
            p = attribute(p, nullptr);
            if (p == npos) return npos;
            if (!s_[p]) return fail(p);
        }
    }

    // the parser's test of an end tag: "</" and the name as a prefix, blanks, ">"
    size_t end_tag(size_t p, const name_ref& name) {
        p += 2;
        for (size_t i = 0; i < name.length; ++i, ++p)
            if (s_[p] != s_[name.at + i]) return fail(p);
        p = skip_space(p);
        return s_[p] == '>' ? p + 1 : fail(p);
    }

    // an element and everything in it, kept on a stack of open elements, not by recursion
    size_t element(size_t p) {
        std::vector<name_ref> open;
        for (;;) {
            bool empty = false;
            p = start_tag(p, open, &empty);
            if (p == npos) return npos;
            if (empty) open.pop_back();
            for (;;) {
                if (open.empty()) return p;
                p = skip_space(p);
                if (!s_[p]) return fail(p);
                if (s_[p] != '<') {
                    p = text(p);
                } else if (starts_with(p, "</")) {
                    p = end_tag(p, open.back());
                    open.pop_back();
                } else {
                    node_kind kind = classify(p);
                    if (kind == node_kind::element) break;
                    p = other_node(kind, p);
                }
                if (p == npos) return npos;
            }
        }
    }

    // lookups of attributes among those before them that each attribute makes for free,
    // and the most the text may make beyond those (about a tenth of a second)
    static constexpr int free_lookups = 32;
    static constexpr uint64_t max_lookups = 20000000;

    const unsigned char* s_;
    uint64_t lookups_ = 0;
    int max_nesting_;
    int max_attributes_;
    bool strict_; // refuse what the parser would pass over
    bool utf8_ = false;
    unsigned char classes_[256];
    size_t deep_at_ = npos;
    size_t fault_at_ = npos;
    std::string fault_;
    size_t unreadable_at_ = npos;
};

} // namespace

xml_declared xml_first_declaration(const unsigned char* text) {
    return markup_scan(text, 0).first_declaration();
}

size_t xml_too_deep(const unsigned char* text, bool utf8, xml_declared follow, int max_nesting) {
    return markup_scan(text, max_nesting).too_deep(utf8, follow);
}

xml_scan_result xml_check(const unsigned char* text, bool utf8, xml_declared follow, int max_nesting,
                          int max_attributes) {
    return markup_scan(text, max_nesting, max_attributes < 1 ? 1 : max_attributes).check(utf8, follow);
}

bool xml_cut_sequence(const char* value, size_t length) {
    for (size_t i = 0; i < length; i += xml_utf8_length(static_cast<unsigned char>(value[i]))) {
        if (i + xml_utf8_length(static_cast<unsigned char>(value[i])) > length) return true;
    }
    return false;
}

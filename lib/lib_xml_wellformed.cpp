/*
 * Checks a text for XML well-formedness in one forward pass, without building a tree. The
 * scanner's methods each take the offset where a construct starts and return the offset just after
 * it, or npos once the text is refused; callers pass npos straight up, and the result keeps the
 * first fault. run drives the prolog, the root element and what follows it, and element walks all
 * nested content with its own stack. Tabs and line feeds found in attribute values are only noted
 * on the way, and replaced in the caller's buffer at the end if nothing was refused.
 */
#include "lib/lib_xml_wellformed.h"

#include "lib/lib_text.h"
#include "lib/lib_tr.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// One value serves as "refused" for an offset and as "no fault" in the result, so it must never be
// a real offset.
constexpr size_t npos = xml_scan_none;

// classes of the bytes below 0x80 (and, in a Latin-1 reading, of every byte)
constexpr unsigned char space_bit = 1, start_bit = 2, name_bit = 4, char_bit = 8;

// Filled at compile time, one set of bits per byte. Code points below 0x100 have the same numbers
// as Latin-1 bytes, so the name tests for decoded UTF-8 use the same table.
struct byte_classes {
    unsigned char of[256];
    constexpr byte_classes() : of() {
        for (int c = 0; c < 256; ++c) {
            unsigned char kind = 0;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') kind |= space_bit;
            // 0xD7 and 0xF7, the multiplication and division signs, fall in the gaps between these
            // ranges and are no name characters.
            bool start = c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || c >= 0xF8;
            if (start) kind |= start_bit | name_bit;
            if (c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7) kind |= name_bit;
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') kind |= char_bit;
            of[c] = kind;
        }
    }
};
constexpr byte_classes latin1_classes;

// Leaves out the surrogates 0xD800 to 0xDFFF, 0xFFFE, 0xFFFF and the control characters below 0x20
// other than tab, line feed and carriage return.
bool is_xml_char(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool is_name_start(uint32_t c) {
    if (c < 0x100) return latin1_classes.of[c] & start_bit;
    return (c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) ||
           (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

// Whatever may start a name may also continue it. Digits, "-" and "." get only name_bit in the
// table, so "a1" is a name and "1a" is not.
bool is_name_char(uint32_t c) {
    if (c < 0x100) return latin1_classes.of[c] & name_bit;
    return is_name_start(c) || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Holds the text by pointer for the length of one scan. Several tests look at the byte after the
// current one without comparing with length_, so the byte at text[length] must be readable; a zero
// there matches none of the expected characters and stops the look-ahead. The reading, UTF-8 or
// byte by byte, is fixed by the constructor and does not follow the encoding the declaration
// names.
class wellformed_scan {
public:
    wellformed_scan(unsigned char* text, size_t length, bool utf8, bool normalise)
        : s_(text), length_(length), utf8_(utf8), normalise_(normalise) {}

    xml_wellformed_result run() {
        size_t p = 0;
        // The byte-order mark is skipped whichever reading was chosen; declaration recognises it
        // later by its own start offset of 3.
        if (length_ >= 3 && s_[0] == 0xEF && s_[1] == 0xBB && s_[2] == 0xBF) p = 3;
        // The blank after "<?xml" tells a declaration from an instruction such as
        // "<?xml-stylesheet", which instruction deals with.
        if (starts_with(p, "<?xml") && is_space(s_[p + 5])) p = declaration(p);
        bool doctype = false;
        // the prolog: comments, processing instructions, blanks and one DOCTYPE
        while (p != npos) {
            p = skip_space(p);
            if (p >= length_) {
                // The breaks after a refusal leave p as it is, so the second loop still runs and
                // may refuse again. That changes nothing, because refuse keeps the first fault.
                refuse(p, ostrel_tr("xml", "the file holds no element."));
                break;
            }
            if (s_[p] != '<') {
                refuse(p, ostrel_tr("xml", "text before the root element."));
                break;
            }
            if (starts_with(p, "<!--")) {
                p = comment(p);
            } else if (starts_with(p, "<?")) {
                p = instruction(p);
            } else if (starts_with(p, "<!DOCTYPE")) {
                if (doctype) {
                    refuse(p, ostrel_tr("xml", "a second DOCTYPE."));
                    break;
                }
                // The flag lives outside the loop, so a second DOCTYPE is found even with comments
                // between the two.
                doctype = true;
                p = doctype_declaration(p);
            } else {
                // The root ends the prolog whether it was read whole or refused; with npos the
                // second loop does not start.
                p = element(p);
                break;
            }
        }
        // after the root: comments, processing instructions and blanks only
        while (p != npos) {
            p = skip_space(p);
            if (p >= length_) break;
            if (starts_with(p, "<!--")) {
                p = comment(p);
            } else if (starts_with(p, "<?")) {
                p = instruction(p);
            } else if (s_[p] == '<') {
                p = refuse(p, ostrel_tr("xml", "content after the root element."));
            } else {
                p = refuse(p, ostrel_tr("xml", "content after the root element."));
            }
        }
        // a refused text keeps its lines for the place in the message
        if (result_.fault_at == npos)
            for (size_t at : blanks_)
                s_[at] = ' ';
        return result_;
    }

private:
    // Keeps the first fault only, and returns npos so that a caller can refuse and leave in one
    // statement. It relies on fault_at being npos at the start of the scan.
    size_t refuse(size_t at, const std::string& reason) {
        if (result_.fault_at == npos) {
            result_.fault_at = at;
            result_.reason = reason;
        }
        return npos;
    }
    size_t unsupported(size_t at, const std::string& reason) {
        // The flag belongs to the first fault, so it has to be set before refuse fills fault_at.
        if (result_.fault_at == npos) result_.unsupported = true;
        return refuse(at, reason);
    }

    bool starts_with(size_t p, const char* tag) const {
        size_t n = std::strlen(tag);
        // The length test comes first, so memcmp does not read past the text.
        return p + n <= length_ && std::memcmp(s_ + p, tag, n) == 0;
    }
    bool is_space(unsigned char c) const { return latin1_classes.of[c] & space_bit; }
    size_t skip_space(size_t p) const {
        while (p < length_ && is_space(s_[p]))
            ++p;
        return p;
    }

    // the character at p and its length in bytes; 0 when the bytes are no character
    size_t character(size_t p, uint32_t* code) const {
        // Needs s_[p] to be readable, also when p equals length_. In the byte-by-byte reading
        // every byte is a character whose code is its own value.
        unsigned char lead = s_[p];
        if (lead < 0x80 || !utf8_) {
            *code = lead;
            return 1;
        }
        // The lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no valid sequence. Leaving out 0xC0
        // and 0xC1 also rules out every overlong two-byte form, so the test below covers only
        // three and four bytes.
        size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        if (length == 0 || p + length > length_) return 0;
        // The lead byte gives its low bits and each further byte six more: E2 82 AC gives 2, then
        // 0x82, then 0x20AC.
        uint32_t c = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (size_t i = 1; i < length; ++i) {
            if ((s_[p + i] & 0xC0) != 0x80) return 0;
            c = c << 6 | (s_[p + i] & 0x3Fu);
        }
        // Refuses a code written longer than needed (E0 80 80 gives 0), one above U+10FFFF (F4 90
        // 80 80 gives 0x110000) and the surrogates (ED A0 80 gives 0xD800).
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return 0;
        *code = c;
        return length;
    }

    // one character that must be allowed in XML; npos (refused) otherwise
    size_t legal_character(size_t p, uint32_t* code) {
        // The two refusals differ on purpose: the first is about bytes that form no character, so
        // it shows the raw byte; the second has a decoded code to show.
        size_t length = character(p, code);
        if (length == 0)
            return refuse(p,
                          ostrel_arg(ostrel_tr("xml", "bytes that are not UTF-8 in a file read as UTF-8%1."),
                                     byte_text(p)));
        if (!is_xml_char(*code))
            return refuse(
                p, ostrel_arg(ostrel_tr("xml", "a character that XML does not allow%1."), code_text(*code)));
        return p + length;
    }

    std::string byte_text(size_t p) const {
        static const char hex[] = "0123456789ABCDEF";
        return std::string(" (0x") + hex[s_[p] >> 4] + hex[s_[p] & 15] + ")";
    }
    static std::string code_text(uint32_t code) {
        char text[16];
        // The longest result, " (U+10FFFF)", takes 11 characters and the terminator, which fits
        // the buffer.
        std::snprintf(text, sizeof text, " (U+%04X)", static_cast<unsigned>(code));
        return text;
    }
    std::string quoted(size_t at, size_t length) const {
        // Longer names and values are cut after 40 bytes and marked with "...".
        return "\"" + shown(at, length < 40 ? length : 40) + (length > 40 ? "...\"" : "\"");
    }
    // bytes of the text as the message shows them: UTF-8 (a reason is one of the program's
    // own texts), a Latin-1 byte n as U+00nn
    std::string shown(size_t at, size_t length) const {
        std::string text;
        for (size_t i = at; i < at + length && i < length_; ++i) {
            unsigned char c = s_[i];
            if (c < 0x80 || utf8_) {
                // Control characters become "?" so that a line break in the text cannot break up
                // the message.
                text += static_cast<char>(c < 0x20 ? '?' : c);
            } else {
                // Splits the byte into two UTF-8 bytes: 0xE9 gives 0xC3 and 0xA9.
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return text;
    }

    // the reference or entity at p as the message quotes it: printable ASCII up to its ";"
    std::string quoted_entity(size_t p) const {
        std::string text = "\"";
        // Stops after 24 bytes, at a blank, at a quote or at "<", so an "&" with no ";" near it
        // does not pull the following text into the message.
        for (size_t q = p;
             q < p + 24 && q < length_ && s_[q] > 0x20 && s_[q] < 0x7F && s_[q] != '<' && s_[q] != '"'; ++q) {
            text += static_cast<char>(s_[q]);
            if (s_[q] == ';') break;
        }
        return text + "\"";
    }

    // a name at p; its end, or npos when no name starts there
    size_t name(size_t p) const {
        // Records no fault itself: each caller refuses with a message that fits its place, so an
        // npos from here must not simply be passed up.
        uint32_t code;
        size_t length = character(p, &code);
        if (p >= length_ || length == 0 || !is_name_start(code)) return npos;
        p += length;
        while (p < length_) {
            length = character(p, &code);
            // Bytes that are no character end the name like any other foreign byte; whoever reads
            // on from there meets them again.
            if (length == 0 || !is_name_char(code)) break;
            p += length;
        }
        return p;
    }

    // "&..." in text or in a value
    size_t reference(size_t p) {
        size_t start = p;
        // Only a small "x" marks a hexadecimal reference; with "X" no digit is found and the
        // reference is refused.
        if (s_[p + 1] == '#') {
            bool hex = s_[p + 2] == 'x';
            p += hex ? 3 : 2;
            uint32_t code = 0;
            size_t digits = 0;
            for (; p < length_; ++p, ++digits) {
                unsigned char c = s_[p];
                unsigned digit = c >= '0' && c <= '9'          ? c - '0'
                                 : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                 : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                               : 99;
                if (digit == 99) break;
                // The code stops growing once it is above 0x10FFFF. The largest value reached is
                // 0x10FFFF * 16 + 15 = 0x10FFFFF, so a long row of digits cannot wrap round to a
                // legal code. For "&#x41;" it goes 4, then 4 * 16 + 1 = 65.
                if (code <= 0x10FFFF) code = code * (hex ? 16 : 10) + digit;
            }
            std::string written = quoted_entity(start);
            // "&#;" and "&#x;" get their own message; a missing ";" or a foreign character gets
            // the one below.
            if (digits == 0 && p < length_ && s_[p] == ';')
                return refuse(start, ostrel_arg(ostrel_tr("xml", "a character reference without digits: %1."),
                                                written));
            if (digits == 0 || p >= length_ || s_[p] != ';')
                return refuse(
                    start,
                    ostrel_arg(
                        ostrel_tr(
                            "xml",
                            "a character reference that is not written as \"&#NN;\" or \"&#xHH;\": %1."),
                        written));
            // Zero has to be caught here, because the last test would give it the general message.
            if (code == 0)
                return refuse(
                    start,
                    ostrel_arg(ostrel_tr("xml", "a character reference to the zero byte: %1."), written));
            // A Latin-1 document holds one byte per character, so "&#233;" passes and "&#8364;" is
            // refused. This comes before the U+10FFFF test, which therefore speaks only for UTF-8.
            if (!utf8_ && code > 0xFF)
                return refuse(
                    start,
                    ostrel_arg(
                        ostrel_tr("xml", "a character reference beyond 0xFF in a Latin-1 document: %1."),
                        written));
            if (code > 0x10FFFF)
                return refuse(
                    start,
                    ostrel_arg(ostrel_tr("xml", "a character reference beyond U+10FFFF: %1."), written));
            // a reference to a control character below 0x20 is what the program writes for
            // such a byte: it is read back as that byte, though other XML readers refuse it
            if (!is_xml_char(code) && !(code >= 1 && code < 0x20))
                return refuse(
                    start,
                    ostrel_arg(
                        ostrel_tr("xml", "a character reference to a character that XML does not allow: %1."),
                        written));
            return p + 1;
        }
        // Without a name, or without ";" directly after it, entity stays empty and matches none of
        // the five names. Entities that a DTD might define are refused as well.
        size_t end = name(p + 1);
        std::string_view entity;
        if (end != npos && end < length_ && s_[end] == ';')
            entity = std::string_view(reinterpret_cast<const char*>(s_ + p + 1), end - p - 1);
        if (entity != "amp" && entity != "lt" && entity != "gt" && entity != "quot" && entity != "apos")
            return refuse(start, ostrel_arg(ostrel_tr("xml", "an \"&\" that starts no known entity: %1."),
                                            quoted_entity(start)));
        return end + 1;
    }

    // "<?xml ...?>" at the very start
    size_t declaration(size_t p) {
        // start is 0, or 3 after a byte-order mark; the encoding test below relies on that.
        size_t start = p;
        p += 5;
        const char* names[] = {"version", "encoding", "standalone"};
        // The index of the first name still allowed. It only grows, which enforces both the order
        // and that nothing is given twice.
        int next = 0;
        for (;;) {
            size_t blank = skip_space(p);
            if (starts_with(blank, "?>")) {
                // next is still 0, so no attribute was read, and version is the one that may not
                // be missing.
                if (next == 0) return refuse(start, ostrel_tr("xml", "the XML declaration has no version."));
                return blank + 2;
            }
            // Each attribute needs a blank before it, so version="1.0"encoding="x" is refused at
            // the "e".
            if (blank == p) return refuse(p, ostrel_tr("xml", "the XML declaration is not well-formed."));
            p = blank;
            size_t end = name(p);
            if (end == npos) return refuse(p, ostrel_tr("xml", "the XML declaration is not well-formed."));
            std::string_view attribute(reinterpret_cast<const char*>(s_ + p), end - p);
            // The search starts at next: after version (next 1), standalone is found at 2 and
            // encoding is skipped; an encoding after that starts at 3 and is refused. While next
            // is 0 only version is accepted.
            int which = next;
            while (which < 3 && attribute != names[which])
                ++which;
            if (which == 3 || (next == 0 && which != 0))
                return refuse(
                    p,
                    ostrel_arg(
                        ostrel_tr("xml", "the XML declaration is not well-formed: %1 is not expected there."),
                        quoted(p, end - p)));
            next = which + 1;
            p = skip_space(end);
            if (s_[p] != '=') return refuse(p, ostrel_tr("xml", "the XML declaration is not well-formed."));
            p = skip_space(p + 1);
            unsigned char quote = s_[p];
            if (quote != '"' && quote != '\'')
                return refuse(p, ostrel_tr("xml", "the XML declaration is not well-formed."));
            // A quote was just matched at p, so value is at most length_ and the length given to
            // memchr cannot wrap.
            size_t value = p + 1;
            const void* close = std::memchr(s_ + value, quote, length_ - value);
            if (!close) return refuse(start, ostrel_tr("xml", "the XML declaration is not closed."));
            size_t value_end = static_cast<size_t>(static_cast<const unsigned char*>(close) - s_);
            std::string text(reinterpret_cast<const char*>(s_ + value), value_end - value);
            if (which == 0) {
                // "1.0" and "1.1" pass; "1." is too short and "2.0" has the wrong start.
                bool good = text.size() > 2 && text.compare(0, 2, "1.") == 0 &&
                            text.find_first_not_of("0123456789", 2) == std::string::npos;
                if (!good)
                    return refuse(value, ostrel_arg(ostrel_tr("xml", "the XML version %1 is not 1.x."),
                                                    quoted(value, text.size())));
            } else if (which == 1) {
                // A letter first, then letters, digits, ".", "_" and "-": "ISO-8859-1" passes,
                // "8859-1" does not.
                bool good = !text.empty() &&
                            ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
                for (char c : text)
                    good = good && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                    (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-');
                if (!good)
                    return refuse(value,
                                  ostrel_arg(ostrel_tr("xml", "the encoding name %1 is not a legal name."),
                                             quoted(value, text.size())));
                bool utf8_name = text.size() >= 4 && ascii_starts_with_ignoring_case(text.c_str(), "utf") &&
                                 (text.compare(3, 2, "-8") == 0 || text.compare(3, 1, "8") == 0);
                // After a byte-order mark the text is UTF-8, so another declared encoding
                // contradicts it.
                if (start == 3 && !utf8_name)
                    return refuse(value,
                                  ostrel_arg(ostrel_tr("xml", "the file starts as UTF-8 (byte-order mark) "
                                                              "but declares the encoding \"%1\"."),
                                             text));
                // This ends the scan as unsupported rather than malformed: the file may be correct
                // XML that cannot be read here.
                if (multibyte_encoding(text))
                    return unsupported(
                        value,
                        ostrel_arg(
                            ostrel_tr(
                                "xml",
                                "the encoding \"%1\" is not supported; save the file as UTF-8 or Latin-1"),
                            text));
            } else if (text != "yes" && text != "no") {
                return refuse(value, ostrel_tr("xml", "standalone must be \"yes\" or \"no\"."));
            }
            // Just after the closing quote, where the next round looks for a blank or "?>".
            p = value_end + 1;
        }
    }

    // encodings whose characters are not single bytes nor UTF-8: read byte by byte they
    // would be shown and written wrong
    static bool multibyte_encoding(const std::string& name) {
        // The comparison is made in capitals, so "utf-16" is found as well as "UTF-16".
        std::string upper;
        for (char c : name)
            upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        const char* prefixes[] = {"UTF-16", "UTF-32",   "UCS-", "UTF16",  "UTF32", "SHIFT_JIS", "SJIS",
                                  "EUC-",   "ISO-2022", "BIG5", "GB2312", "GBK",   "GB18030",   "CP932"};
        // Prefixes cover whole families: "UTF-16LE" matches "UTF-16", and "EUC-JP" matches "EUC-".
        for (const char* prefix : prefixes)
            if (upper.compare(0, std::strlen(prefix), prefix) == 0) return true;
        return false;
    }

    size_t comment(size_t p) {
        size_t start = p;
        // Starting after the four bytes of the opening keeps its own "--" from being taken for the
        // end.
        for (p += 4; p < length_;) {
            if (s_[p] == '-' && s_[p + 1] == '-') {
                // XML allows "--" only as part of the end, so a comment that closes with "--->" is
                // refused at the first of its three hyphens.
                if (s_[p + 2] == '>') return p + 3;
                return refuse(p, ostrel_tr("xml", "\"--\" inside a comment."));
            }
            uint32_t code;
            p = legal_character(p, &code);
            if (p == npos) return npos;
        }
        // Reported at the opening, since the end of the file would not show which comment is
        // meant.
        return refuse(start, ostrel_tr("xml", "the comment is not closed."));
    }

    size_t instruction(size_t p) {
        size_t start = p;
        size_t end = name(p + 2);
        if (end == npos) return refuse(p, ostrel_tr("xml", "a processing instruction without a name."));
        // Length of the name without the "<?" before it.
        size_t target = end - p - 2;
        const bool xml_prefix =
            target >= 3 && ascii_starts_with_ignoring_case(reinterpret_cast<const char*>(s_ + p + 2), "xml");
        // A declaration at the start of the text was already read by run, so "<?xml" followed by a
        // blank arrives here only from a later place. Other spellings such as "<?XML" get the
        // second message.
        if (target == 3 && xml_prefix) {
            if (starts_with(p, "<?xml"))
                return refuse(
                    p, ostrel_tr("xml", "an XML declaration is allowed only at the very start of the file."));
            return refuse(p, ostrel_tr("xml", "a processing instruction may not be named \"xml\"."));
        }
        // the parser takes every "<?xml..." for a declaration
        if (target > 3 && xml_prefix)
            return unsupported(
                p,
                ostrel_tr("xml", "a processing instruction whose name begins with \"xml\" is not supported"));
        p = end;
        if (starts_with(p, "?>")) return p + 2;
        if (!is_space(s_[p]))
            return refuse(p, ostrel_tr("xml", "the processing instruction is not well-formed."));
        while (p < length_) {
            // Tested before the lone ">", so the closing "?>" is not taken for one.
            if (s_[p] == '?' && s_[p + 1] == '>') return p + 2;
            // the parser ends an instruction at its first ">", which would write it back cut
            if (s_[p] == '>')
                return unsupported(
                    start, ostrel_tr("xml", "a processing instruction holding \">\" is not supported"));
            uint32_t code;
            p = legal_character(p, &code);
            if (p == npos) return npos;
        }
        return refuse(start, ostrel_tr("xml", "the processing instruction is not closed."));
    }

    // a quoted literal of a DOCTYPE; public: only the characters a public ID may hold
    size_t literal(size_t p, bool public_id) {
        // Returns the offset after the closing quote. In a system literal blanks and quotes of the
        // other kind are plain characters.
        unsigned char quote = s_[p];
        if (quote != '"' && quote != '\'')
            return refuse(p, ostrel_tr("xml", "the DOCTYPE is not well-formed."));
        for (++p; p < length_ && s_[p] != quote;) {
            // ">" is not among the characters of a public ID, so this branch needs no test of its
            // own for it. An apostrophe is allowed, but ends the literal when it is also the
            // quote.
            if (public_id) {
                unsigned char c = s_[p];
                bool good = c == ' ' || c == '\n' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || std::strchr("-'()+,./:=?;!*#@$_%", c);
                if (!good) return refuse(p, ostrel_tr("xml", "a character that a public ID may not hold."));
                ++p;
            } else {
                // the parser ends a DOCTYPE at its first ">", which would write it back cut
                if (s_[p] == '>')
                    return unsupported(
                        p, ostrel_tr("xml", "a DOCTYPE whose literal holds \">\" is not supported"));
                uint32_t code;
                p = legal_character(p, &code);
                if (p == npos) return npos;
            }
        }
        if (p >= length_) return refuse(p, ostrel_tr("xml", "the DOCTYPE is not closed."));
        return p + 1;
    }

    size_t doctype_declaration(size_t p) {
        size_t start = p;
        // Past the nine characters of "<!DOCTYPE"; the blank that must follow is checked next.
        p += 9;
        size_t blank = skip_space(p);
        if (blank == p) return refuse(p, ostrel_tr("xml", "the DOCTYPE is not well-formed."));
        size_t end = name(blank);
        if (end == npos) return refuse(blank, ostrel_tr("xml", "the DOCTYPE names no root element."));
        p = end;
        blank = skip_space(p);
        // The keyword counts only after a blank. Without one, or with any other word, p falls
        // through to the test for ">" and is refused there.
        if (blank > p && (starts_with(blank, "SYSTEM") || starts_with(blank, "PUBLIC"))) {
            bool is_public = s_[blank] == 'P';
            // Both keywords are six characters long.
            p = blank + 6;
            blank = skip_space(p);
            if (blank == p) return refuse(p, ostrel_tr("xml", "the DOCTYPE is not well-formed."));
            p = literal(blank, is_public);
            if (p == npos) return npos;
            // PUBLIC takes two literals, the public ID and then a system literal, with a blank
            // between them; SYSTEM takes one.
            if (is_public) {
                blank = skip_space(p);
                if (blank == p) return refuse(p, ostrel_tr("xml", "the DOCTYPE is not well-formed."));
                p = literal(blank, false);
                if (p == npos) return npos;
            }
            blank = skip_space(p);
        }
        p = blank;
        if (p >= length_) return refuse(start, ostrel_tr("xml", "the DOCTYPE is not closed."));
        // Reported as unsupported, since an internal subset is legal XML; its contents are not
        // looked at.
        if (s_[p] == '[')
            return unsupported(start, ostrel_tr("xml", "a DOCTYPE with an internal subset is not supported"));
        if (s_[p] != '>') return refuse(p, ostrel_tr("xml", "the DOCTYPE is not well-formed."));
        return p + 1;
    }

    // A name as a place in the text instead of a copy: the bytes stay put during the scan, so
    // offsets are enough for comparing and for messages.
    struct name_ref {
        size_t at, length;
    };

    // an element and everything in it, kept on a stack of open elements
    size_t element(size_t p) {
        // The stack is on the heap, so deep nesting costs memory but no call depth. Each round of
        // the outer loop reads one start tag; the inner loop then reads content until a child
        // starts or the last open element is closed.
        std::vector<name_ref> open;
        for (;;) {
            // p is at "<" followed by something that is not "/", "!" or "?"
            size_t name_end = name(p + 1);
            if (name_end == npos)
                return refuse(
                    p, ostrel_tr("xml", "a \"<\" that starts no element name (write it as \"&lt;\")."));
            name_ref tag{p + 1, name_end - p - 1};
            bool empty = false;
            p = start_tag(name_end, tag, &empty);
            if (p == npos) return npos;
            // An empty tag is not pushed, so its parent's content goes on: in <a><b/>x</a> the "x"
            // is read with a still on top. An empty root leaves the stack empty and the method
            // returns at once.
            if (!empty) open.push_back(tag);
            // content, up to the next start tag or the end of the element that opened it
            while (!open.empty()) {
                if (p >= length_)
                    return refuse(p, ostrel_arg(ostrel_tr("xml", "the file ends before the end tag of <%1>."),
                                                text_of(open.back())));
                unsigned char c = s_[p];
                if (c == '<') {
                    if (s_[p + 1] == '/') {
                        // Only the innermost open element may be closed, which is what rules out
                        // crossed tags such as <a><b></a></b>.
                        p = end_tag(p, open.back());
                        if (p == npos) return npos;
                        open.pop_back();
                    } else if (starts_with(p, "<!--")) {
                        p = comment(p);
                    } else if (starts_with(p, "<![CDATA[")) {
                        p = cdata(p);
                    } else if (starts_with(p, "<?")) {
                        p = instruction(p);
                    } else if (s_[p + 1] == '!') {
                        return refuse(p, ostrel_tr("xml", "a declaration inside an element."));
                    } else {
                        break; // a child element
                    }
                } else if (c == '&') {
                    p = reference(p);
                } else if (c == ']' && s_[p + 1] == ']' && s_[p + 2] == '>') {
                    return refuse(p, ostrel_tr("xml", "\"]]>\" in text (write it as \"]]&gt;\")."));
                } else if (c < 0x80 && (latin1_classes.of[c] & char_bit)) {
                    // Short cut for plain ASCII, the bulk of most markup; other bytes go through
                    // legal_character, which decodes or refuses them.
                    ++p;
                } else {
                    uint32_t code;
                    p = legal_character(p, &code);
                }
                if (p == npos) return npos;
            }
            // Empty means that the root has been closed. Otherwise the inner loop stopped at a
            // child's "<", and the outer loop reads that tag.
            if (open.empty()) return p;
        }
    }

    std::string text_of(const name_ref& name) const { return shown(name.at, name.length); }

    size_t end_tag(size_t p, const name_ref& open) {
        size_t start = p;
        size_t end = name(p + 2);
        if (end == npos) return refuse(p, ostrel_tr("xml", "an end tag without a name."));
        // The names are compared byte for byte. name reads as far as the name goes, so the lengths
        // differ for </ab> against <a>, and </A> does not close <a>.
        if (end - p - 2 != open.length || std::memcmp(s_ + p + 2, s_ + open.at, open.length) != 0)
            return refuse(start, ostrel_arg(ostrel_tr("xml", "the end tag </%1> does not match <%2>."),
                                            shown(p + 2, end - p - 2), text_of(open)));
        // Blanks are allowed after the name of an end tag, but not between "</" and the name.
        p = skip_space(end);
        if (p >= length_ || s_[p] != '>')
            return refuse(p, ostrel_arg(ostrel_tr("xml", "the end tag </%1> is not closed."), text_of(open)));
        return p + 1;
    }

    size_t cdata(size_t p) {
        size_t start = p;
        for (p += 9; p < length_;) {
            // On a mismatch p moves on by a single byte, so "]]]>" is handled: the first "]" is
            // content and the next three characters close the section.
            if (s_[p] == ']' && s_[p + 1] == ']' && s_[p + 2] == '>') return p + 3;
            if (s_[p] < 0x80 && (latin1_classes.of[s_[p]] & char_bit)) {
                ++p;
                continue;
            }
            uint32_t code;
            p = legal_character(p, &code);
            if (p == npos) return npos;
        }
        return refuse(start, ostrel_tr("xml", "the CDATA section is not closed."));
    }

    // the attributes after the tag's name, up to ">" or "/>"
    size_t start_tag(size_t p, const name_ref& tag, bool* empty) {
        // Both collections describe one tag only. Clearing them instead of making new ones lets
        // the vector keep its memory from tag to tag.
        names_.clear();
        seen_.clear();
        for (;;) {
            // p stays just after the name or value read before, so blank == p below means that
            // nothing separated them.
            size_t blank = skip_space(p);
            if (blank >= length_)
                return refuse(blank,
                              ostrel_arg(ostrel_tr("xml", "the file ends inside the start tag of <%1>."),
                                         text_of(tag)));
            // The end of the tag is looked for before a name, as no blank is needed in front of
            // ">" or "/>".
            if (s_[blank] == '>') return blank + 1;
            if (s_[blank] == '/') {
                if (s_[blank + 1] != '>')
                    return refuse(blank, ostrel_arg(ostrel_tr("xml", "a \"/\" inside the start tag of <%1>."),
                                                    text_of(tag)));
                *empty = true;
                // empty is set on this path only; the caller has to pass it in as false.
                return blank + 2;
            }
            size_t end = name(blank);
            if (end == npos)
                return refuse(
                    blank, ostrel_arg(ostrel_tr("xml", "an unexpected character in the start tag of <%1>."),
                                      text_of(tag)));
            // This refuses a="1"b="2" at the b.
            if (blank == p)
                return refuse(blank, ostrel_tr("xml", "attributes must be separated by a blank."));
            name_ref attribute{blank, end - blank};
            if (duplicate(attribute))
                return refuse(blank, ostrel_arg(ostrel_tr("xml", "the attribute \"%1\" is given twice."),
                                                text_of(attribute)));
            p = skip_space(end);
            if (s_[p] != '=')
                return refuse(blank, ostrel_arg(ostrel_tr("xml", "the attribute \"%1\" has no value."),
                                                text_of(attribute)));
            p = skip_space(p + 1);
            unsigned char quote = s_[p];
            if (quote != '"' && quote != '\'')
                return refuse(
                    p, ostrel_arg(ostrel_tr("xml", "the value of the attribute \"%1\" is not in quotes."),
                                  text_of(attribute)));
            // Steps over the opening quote and runs until the same quote comes again; the other
            // kind of quote is a plain character. The end of the text has to be tested in the
            // loop, as nothing else would stop it.
            for (++p;;) {
                if (p >= length_)
                    return refuse(
                        blank,
                        ostrel_arg(ostrel_tr("xml", "the value of the attribute \"%1\" is not closed."),
                                   text_of(attribute)));
                unsigned char c = s_[p];
                if (c == quote) break;
                if (c == '<')
                    return refuse(
                        p,
                        ostrel_arg(
                            ostrel_tr(
                                "xml",
                                "a \"<\" inside the value of the attribute \"%1\" (write it as \"&lt;\")."),
                            text_of(attribute)));
                if (c == '&') {
                    p = reference(p);
                    if (p == npos) return npos;
                    continue;
                }
                if (c == '\t' || c == '\n') {
                    // Set whether or not normalise was asked for, so the caller can learn of such
                    // values without having them changed.
                    result_.raw_blanks_in_values = true;
                    // Only the offset is kept, because the text must stay as it was if a later
                    // fault refuses it. Replacing one byte by one blank leaves all offsets valid.
                    if (normalise_) blanks_.push_back(p);
                    ++p;
                    continue;
                }
                if (c < 0x80 && (latin1_classes.of[c] & char_bit)) {
                    ++p;
                    continue;
                }
                uint32_t code;
                p = legal_character(p, &code);
                if (p == npos) return npos;
            }
            // Past the closing quote.
            ++p;
        }
    }

    // true when an attribute of that name came before in the same tag
    bool duplicate(const name_ref& attribute) {
        std::string_view text(reinterpret_cast<const char*>(s_ + attribute.at), attribute.length);
        // Small tags are compared name by name, without filling a set. With the 32nd name all of
        // them go into the set, and names_ stops growing.
        if (names_.size() < 32) {
            for (const name_ref& before : names_)
                if (before.length == attribute.length &&
                    std::memcmp(s_ + before.at, s_ + attribute.at, before.length) == 0)
                    return true;
            names_.push_back(attribute);
            if (names_.size() == 32)
                for (const name_ref& before : names_)
                    seen_.insert(
                        std::string_view(reinterpret_cast<const char*>(s_ + before.at), before.length));
            return false;
        }
        // From the 33rd attribute on the set does the work: insert reports false when the name was
        // already there. This keeps the cost of a tag with very many attributes from growing with
        // the square of their number.
        return !seen_.insert(text).second;
    }

    // Belongs to the caller and is not const, since run writes the blanks into it.
    unsigned char* s_;
    size_t length_;
    bool utf8_;
    // Whether tabs and line feeds in values are to be replaced by blanks.
    bool normalise_;
    xml_wellformed_result result_;
    std::vector<size_t> blanks_; // tabs and line feeds in values, made blanks once the text is whole
    // Names of the current start tag, at most the first 32.
    std::vector<name_ref> names_;
    // Views into s_ itself, so they stay valid when names_ grows. Only bytes inside values are
    // ever changed, and not before the scan is over.
    std::unordered_set<std::string_view> seen_;
};

} // namespace

xml_wellformed_result xml_well_formed(unsigned char* text, size_t length, bool utf8, bool normalise) {
    // The scanner lives for this call only. The result is returned by value, while the blanks are
    // left in the caller's text.
    return wellformed_scan(text, length, utf8, normalise).run();
}

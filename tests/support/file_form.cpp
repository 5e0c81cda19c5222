#include "tests/support/file_form.h"

#include "lib/lib_xml.h"
#include "lib/lib_xml_form.h"

#include <cstring>
#include <vector>

namespace {

struct token {
    enum kind_t { start, end, text, markup } kind;
    std::string name; // a tag's name; a text's or other markup's bytes
    std::vector<std::pair<std::string, std::string>> attributes; // name, quote and raw value
};

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// the file's markup and texts in order, line ends read as LF, blanks between markup and
// the XML declaration left out; declared: the file has an XML declaration
std::vector<token> tokens(std::string bytes, bool utf8, bool* declared) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<token> out;
    *declared = false;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            size_t end = text.find('<', at);
            if (end == std::string::npos) end = text.size();
            std::string run = text.substr(at, end - at);
            // a text of blanks, written as they are or as references, is no node
            std::string read;
            bool only_blanks = xml_read_raw_text(run.data(), run.size(), utf8, read);
            for (char c : read)
                only_blanks = only_blanks && (blank(c) || c == '\v' || c == '\f');
            if (!only_blanks) out.push_back({token::text, run, {}});
            at = end;
            continue;
        }
        // the end of the markup at hand: past close, looked for after the opening of length skip
        auto ends_at = [&](const char* close, size_t skip = 1) {
            size_t end = text.find(close, at + skip);
            return end == std::string::npos ? text.size() : end + std::strlen(close);
        };
        if (text.compare(at, 4, "<!--") == 0 || text.compare(at, 9, "<![CDATA[") == 0) {
            size_t end = text[at + 2] == '-' ? ends_at("-->", 4) : ends_at("]]>", 9);
            out.push_back({text[at + 2] == '-' ? token::markup : token::text, text.substr(at, end - at), {}});
            at = end;
        } else if (text.size() - at > 5 && text[at + 1] == '?' && (text[at + 2] | 0x20) == 'x' &&
                   (text[at + 3] | 0x20) == 'm' && (text[at + 4] | 0x20) == 'l' && blank(text[at + 5])) {
            *declared = true;
            at = ends_at("?>", 5);
        } else if (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0) {
            size_t end = ends_at(">");
            out.push_back({token::markup, text.substr(at, end - at), {}});
            at = end;
        } else if (text.compare(at, 2, "</") == 0) {
            size_t end = ends_at(">");
            std::string name = text.substr(at + 2, end - at - 3);
            while (!name.empty() && blank(name.back()))
                name.pop_back();
            out.push_back({token::end, name, {}});
            at = end;
        } else {
            token tag{token::start, "", {}};
            ++at;
            while (at < text.size() && !blank(text[at]) && text[at] != '/' && text[at] != '>')
                tag.name += text[at++];
            bool empty = false;
            while (at < text.size()) {
                while (at < text.size() && blank(text[at]))
                    ++at;
                if (at >= text.size()) break;
                if (text[at] == '>' || text[at] == '/') {
                    empty = text[at] == '/';
                    at = ends_at(">", 0);
                    break;
                }
                std::string name;
                while (at < text.size() && !blank(text[at]) && text[at] != '=')
                    name += text[at++];
                while (at < text.size() && (blank(text[at]) || text[at] == '='))
                    ++at;
                if (at >= text.size()) break;
                size_t close = text.find(text[at], at + 1);
                if (close == std::string::npos) close = text.size();
                tag.attributes.emplace_back(name, text.substr(at, close - at));
                at = close + 1;
            }
            std::string name = tag.name;
            out.push_back(std::move(tag));
            if (empty) out.push_back({token::end, name, {}});
        }
    }
    return out;
}

// a name as the reader keeps it: it passes over U+FEFF, U+FFFE and U+FFFF (in UTF-8) where
// a name begins, as over a blank
std::string read_name(const std::string& name) {
    size_t at = 0;
    while (name.size() - at >= 3 && static_cast<unsigned char>(name[at]) == 0xEF &&
           ((static_cast<unsigned char>(name[at + 1]) == 0xBB &&
             static_cast<unsigned char>(name[at + 2]) == 0xBF) ||
            (static_cast<unsigned char>(name[at + 1]) == 0xBF &&
             (static_cast<unsigned char>(name[at + 2]) & 0xFE) == 0xBE)))
        at += 3;
    return name.substr(at);
}

bool high_byte(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// the two raw forms differ as the editor's form requires: they read as the same, and the
// original held a byte from 0x80 up in a Latin-1 file without declaration, or in UTF-8
// began with a character the parser passes over
bool allowed_change(const std::string& was, const std::string& now, bool value, bool utf8, bool undeclared) {
    std::string a, b;
    size_t skip = value ? 1 : 0; // the quote
    bool read = value ? xml_read_raw_value(was.data() + skip, was.size() - skip, utf8, a) &&
                            xml_read_raw_value(now.data() + skip, now.size() - skip, utf8, b)
                      : xml_read_raw_text(was.data(), was.size(), utf8, a) &&
                            xml_read_raw_text(now.data(), now.size(), utf8, b);
    if (!read || a != b) return false;
    if (!utf8 && undeclared && high_byte(was)) return true;
    return false;
}

// in UTF-8 the reader passes over U+FEFF, U+FFFE and U+FFFF where a text begins, as over a
// blank: the text without them reads as the saved one
bool passed_over_start(const std::string& was, const std::string& now) {
    size_t at = 0;
    for (;;) {
        at = was.find_first_not_of(" \t\n\r", at);
        if (at == std::string::npos || was.size() - at < 3 || static_cast<unsigned char>(was[at]) != 0xEF)
            break;
        unsigned char b = static_cast<unsigned char>(was[at + 1]),
                      c = static_cast<unsigned char>(was[at + 2]);
        if (!((b == 0xBB && c == 0xBF) || (b == 0xBF && (c == 0xBE || c == 0xBF)))) break;
        at += 3;
    }
    if (at == 0 || at == std::string::npos) return false;
    std::string a, b;
    return xml_read_raw_text(was.data() + at, was.size() - at, true, a) &&
           xml_read_raw_text(now.data(), now.size(), true, b) && a == b;
}

} // namespace

std::string unedited_save_change(const char* data, size_t size) {
    myXMLdocument document(nullptr);
    document.read_undeclared_as_utf8 = true;
    if (!document.load_text(data, size, "input")) return "";
    const std::string saved = document.text();
    const std::string original(data, size);
    const bool utf8 = document.encoding() == xml_encoding::utf8;

    // the file's own line ends, its first telling
    size_t line_feed = original.find('\n');
    bool lf = line_feed != std::string::npos && (line_feed == 0 || original[line_feed - 1] != '\r');
    for (size_t i = 0; i < saved.size(); ++i) {
        bool crlf = saved[i] == '\r' && i + 1 < saved.size() && saved[i + 1] == '\n';
        if ((lf && saved[i] == '\r') || (!lf && saved[i] == '\n' && (i == 0 || saved[i - 1] != '\r')) ||
            (saved[i] == '\r' && !crlf))
            return std::string("line ends changed at byte ") + std::to_string(i) + " of\n" + saved;
    }

    bool declared = false, saved_declared = false;
    std::vector<token> was = tokens(original, utf8, &declared);
    std::vector<token> now = tokens(saved, utf8, &saved_declared);
    const bool undeclared = !declared;
    for (size_t i = 0; i < was.size() || i < now.size(); ++i) {
        if (i >= was.size() || i >= now.size())
            return "a node more or less at node " + std::to_string(i) + " of " + std::to_string(was.size()) +
                   "/" + std::to_string(now.size());
        const token& a = was[i];
        const token& b = now[i];
        std::string where = "node " + std::to_string(i) + " (" + a.name + ")";
        if (a.kind != b.kind) return where + ": another kind of node";
        if (a.kind == token::start) {
            if (read_name(a.name) != b.name || a.attributes.size() != b.attributes.size())
                return where + ": another tag";
            for (size_t k = 0; k < a.attributes.size(); ++k)
                if (read_name(a.attributes[k].first) != b.attributes[k].first ||
                    (a.attributes[k].second != b.attributes[k].second &&
                     !allowed_change(a.attributes[k].second, b.attributes[k].second, true, utf8, undeclared)))
                    return where + ": " + a.attributes[k].first + "=" + a.attributes[k].second + " became " +
                           b.attributes[k].first + "=" + b.attributes[k].second;
        } else if (a.kind == token::end) {
            if (read_name(a.name) != b.name) return where + ": another end tag";
        } else if (a.name != b.name &&
                   (a.kind != token::text || (!allowed_change(a.name, b.name, false, utf8, undeclared) &&
                                              !(utf8 && passed_over_start(a.name, b.name))))) {
            return where + ": \"" + a.name + "\" became \"" + b.name + "\"";
        }
    }
    return "";
}

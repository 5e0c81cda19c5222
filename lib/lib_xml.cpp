#include "lib/lib_xml.h"

#include "lib/lib_cpp.h"
#include "lib/lib_text.h"

#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// the parser recurses once per level of element nesting, so a file nested a few hundred
// thousand levels deep would overflow the stack; a setup file needs fewer than ten
constexpr int max_nesting = 256;
// only keeps a wrong file (a disk image, a log) from exhausting memory
constexpr size_t max_file_size = size_t(256) << 20;
// zero bytes after the text: the parser may step up to three bytes past the end of the
// text on a UTF-8 lead byte that the text cuts off
constexpr size_t parse_padding = 8;

// ---------------------------------------------------------------------------------------
// Pre-scan: steps through the text the way TinyXML 2.6.2 does, only far enough to know the
// encoding it will read the document in and how deep its elements nest. Nothing is built.
// Where the parser would fail the scan may stop or go on: the file is refused either way.

constexpr size_t npos = static_cast<size_t>(-1);

// bytes that a UTF-8 lead byte makes the parser take as one character
constexpr unsigned char utf8_length(unsigned char byte) {
    return byte >= 0xC2 && byte <= 0xDF   ? 2
           : byte >= 0xE0 && byte <= 0xEF ? 3
           : byte >= 0xF0 && byte <= 0xF4 ? 4
                                          : 1;
}

enum class node_kind { declaration, comment, cdata, unknown, element };

// what the first declaration before the first element says of the encoding
enum class declared { nothing, utf8, other };

class markup_scan {
public:
    explicit markup_scan(const unsigned char* text) : s_(text) {}

    // the parser reads a text without byte-order mark byte by byte until its first
    // declaration, then as that declaration names: UTF-8 for none or "UTF-8", else byte by
    // byte; the first element comes before any declaration: nothing
    declared first_declaration() {
        utf8_ = false;
        size_t p = skip_space(0);
        while (s_[p] == '<') {
            node_kind kind = classify(p);
            if (kind == node_kind::element) return declared::nothing;
            if (kind == node_kind::declaration) {
                std::string encoding;
                declaration(p, &encoding);
                bool utf8 = encoding.empty() || starts_with_nocase(encoding.c_str(), "UTF-8") ||
                            starts_with_nocase(encoding.c_str(), "UTF8");
                return utf8 ? declared::utf8 : declared::other;
            }
            p = other_node(kind, p);
            if (p == npos) return declared::nothing;
            p = skip_space(p);
        }
        return declared::nothing;
    }

    // the offset of the first start tag that lies deeper than max_nesting, or npos; utf8:
    // the text is read as UTF-8 from the start; follow: byte by byte until the first
    // declaration, then as it says
    size_t too_deep(bool utf8, declared follow) {
        utf8_ = utf8;
        bool switched = follow == declared::nothing;
        size_t p = skip_space(0);
        // text at the top level ends the parser's reading
        while (s_[p] == '<') {
            node_kind kind = classify(p);
            p = kind == node_kind::element ? element(p) : other_node(kind, p);
            if (p == npos) break;
            if (kind == node_kind::declaration && !switched) {
                utf8_ = follow == declared::utf8;
                switched = true;
            }
            p = skip_space(p);
        }
        return deep_at_;
    }

private:
    struct name_ref {
        size_t at, length;
    };

    bool is_space(unsigned char c) const { return std::isspace(c) || c == '\n' || c == '\r'; }
    bool is_alpha(unsigned char c) const { return c >= 127 || std::isalpha(c); }
    bool is_name_char(unsigned char c) const {
        return c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    }

    static bool starts_with_nocase(const char* text, const char* tag) {
        for (; *tag; ++text, ++tag)
            if (!*text || std::tolower(static_cast<unsigned char>(*text)) !=
                              std::tolower(static_cast<unsigned char>(*tag)))
                return false;
        return true;
    }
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
        if (starts_with_nocase(reinterpret_cast<const char*>(s_ + p), "<?xml")) return node_kind::declaration;
        if (starts_with(p, "<!--")) return node_kind::comment;
        if (starts_with(p, "<![CDATA[")) return node_kind::cdata;
        if (starts_with(p, "<!")) return node_kind::unknown;
        if (is_alpha(s_[p + 1]) || s_[p + 1] == '_') return node_kind::element;
        return node_kind::unknown;
    }

    // one character of text or of an attribute value; an entity counts as one
    size_t character(size_t p, std::string* value) const {
        unsigned char length = utf8_ ? utf8_length(s_[p]) : 1;
        if (length > 1) return p + length;
        if (s_[p] != '&') {
            if (value) value->push_back(static_cast<char>(s_[p]));
            return p + 1;
        }
        if (s_[p + 1] == '#' && s_[p + 2]) {
            bool hex = s_[p + 2] == 'x';
            if (hex && !s_[p + 3]) return npos;
            const char* semicolon = std::strchr(reinterpret_cast<const char*>(s_ + p + (hex ? 3 : 2)), ';');
            if (!semicolon) return npos;
            size_t end = static_cast<size_t>(reinterpret_cast<const unsigned char*>(semicolon) - s_);
            unsigned long code = 0, weight = 1;
            for (size_t q = end - 1; s_[q] != (hex ? 'x' : '#'); --q, weight *= hex ? 16 : 10) {
                if (!(hex ? std::isxdigit(s_[q]) : std::isdigit(s_[q]))) return npos;
                unsigned digit = std::isdigit(s_[q]) ? s_[q] - '0' : (std::tolower(s_[q]) - 'a' + 10);
                code += weight * digit;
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
        if (value) value->push_back('&');
        return p + 1;
    }

    // a quoted value up to its closing quote; the parser fails when nothing follows it
    size_t quoted(size_t p, unsigned char quote, std::string* value) const {
        while (s_[p] && s_[p] != quote) {
            p = character(p, value);
            if (p == npos) return npos;
        }
        if (s_[p]) ++p;
        return s_[p] ? p : npos;
    }

    size_t attribute(size_t p, std::string* value) const {
        p = skip_space(p);
        if (!(is_alpha(s_[p]) || s_[p] == '_')) return npos;
        while (s_[p] && is_name_char(s_[p]))
            ++p;
        if (!s_[p]) return npos;
        p = skip_space(p);
        if (s_[p] != '=') return npos;
        p = skip_space(p + 1);
        if (!s_[p]) return npos;
        if (s_[p] == '"' || s_[p] == '\'') return quoted(p + 1, s_[p], value);
        // the parser also takes a value without quotes
        while (s_[p] && !is_space(s_[p]) && s_[p] != '/' && s_[p] != '>') {
            if (s_[p] == '"' || s_[p] == '\'') return npos;
            if (value) value->push_back(static_cast<char>(s_[p]));
            ++p;
        }
        return p;
    }

    // "<?xml" up to its ">"; only the three known attributes are read as attributes
    size_t declaration(size_t p, std::string* encoding) const {
        p += 5;
        while (s_[p]) {
            if (s_[p] == '>') return p + 1;
            p = skip_space(p);
            const char* here = reinterpret_cast<const char*>(s_ + p);
            if (starts_with_nocase(here, "version") || starts_with_nocase(here, "standalone")) {
                p = attribute(p, nullptr);
            } else if (starts_with_nocase(here, "encoding")) {
                if (encoding) encoding->clear();
                p = attribute(p, encoding);
            } else {
                while (s_[p] && s_[p] != '>' && !is_space(s_[p]))
                    ++p;
            }
            if (p == npos) return npos;
        }
        return npos;
    }

    // a node that is not an element; may return the end of the text
    size_t other_node(node_kind kind, size_t p) const {
        switch (kind) {
        case node_kind::declaration:
            return declaration(p, nullptr);
        case node_kind::comment:
            for (p += 4; s_[p] && !starts_with(p, "-->"); ++p) {
            }
            return s_[p] ? p + 3 : p;
        case node_kind::cdata:
            for (p += 9; s_[p] && !starts_with(p, "]]>"); ++p) {
            }
            if (!s_[p] || !s_[p + 3]) return npos;
            return p + 3;
        case node_kind::unknown:
            for (++p; s_[p] && s_[p] != '>'; ++p) {
            }
            return s_[p] ? p + 1 : p;
        case node_kind::element:
            break;
        }
        return npos;
    }

    // text inside an element, up to the next "<"
    size_t text(size_t p) const {
        while (s_[p] && s_[p] != '<') {
            p = character(p, nullptr);
            if (p == npos) return npos;
        }
        return s_[p] && s_[p + 1] ? p : npos;
    }

    // the start tag at p, pushed on open; *empty when it closes itself
    size_t start_tag(size_t p, std::vector<name_ref>& open, bool* empty) {
        // the parser has entered the element once it has seen "<" and a letter
        if (open.size() >= static_cast<size_t>(max_nesting)) {
            deep_at_ = p;
            return npos;
        }
        p = skip_space(p + 1);
        if (!(is_alpha(s_[p]) || s_[p] == '_')) return npos;
        size_t name = p;
        while (s_[p] && is_name_char(s_[p]))
            ++p;
        if (!s_[p]) return npos;
        open.push_back({name, p - name});
        for (;;) {
            p = skip_space(p);
            if (s_[p] == '/') {
                *empty = true;
                return s_[p + 1] == '>' ? p + 2 : npos;
            }
            if (s_[p] == '>') {
                *empty = false;
                return p + 1;
            }
            if (!s_[p]) return npos;
            p = attribute(p, nullptr);
            if (p == npos || !s_[p]) return npos;
        }
    }

    // the parser's test of an end tag: "</" and the name as a prefix, blanks, ">"
    size_t end_tag(size_t p, const name_ref& name) const {
        p += 2;
        for (size_t i = 0; i < name.length; ++i, ++p)
            if (s_[p] != s_[name.at + i]) return npos;
        p = skip_space(p);
        return s_[p] == '>' ? p + 1 : npos;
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
                if (!s_[p]) return npos;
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

    const unsigned char* s_;
    bool utf8_ = false;
    size_t deep_at_ = npos;
};

// "name, line 3, column 7" for a byte offset of the text
std::string place(const std::string& label, const std::vector<char>& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return label + ", line " + std::to_string(line) + ", column " + std::to_string(column);
}

// ---------------------------------------------------------------------------------------
// File writer: one element per line, four spaces a level, CRLF line ends; the layout is
// TinyXML's own, the escaping keeps every value exact.

constexpr char line_end[] = "\r\n";

// how a byte is written in a value: 0 as it is, 1 named entity, 2 reference, 3 as it is in
// a UTF-8 document and a reference in a Latin-1 one
struct escape_table {
    unsigned char kind[256];
    constexpr escape_table() : kind() {
        for (int c = 0; c < 256; ++c)
            kind[c] = c < 0x20 || c == 0x7F ? 2 : c >= 0x80 ? 3 : 0;
        kind[static_cast<unsigned char>('&')] = 1;
        kind[static_cast<unsigned char>('<')] = 1;
        kind[static_cast<unsigned char>('>')] = 1;
        kind[static_cast<unsigned char>('"')] = 1;
        kind[static_cast<unsigned char>('\'')] = 1;
    }
};
constexpr escape_table escapes;

// every "&" is escaped, also before "#x", so a value that holds such text reads back as written
void append_escaped(std::string& out, const std::string& value, bool utf8) {
    static const char hex[] = "0123456789ABCDEF";
    const char* text = value.data();
    size_t run = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned char kind = escapes.kind[c];
        if (kind == 0 || (kind == 3 && utf8)) continue;
        out.append(text + run, i - run);
        run = i + 1;
        switch (c) {
        case '&':
            out.append("&amp;", 5);
            break;
        case '<':
            out.append("&lt;", 4);
            break;
        case '>':
            out.append("&gt;", 4);
            break;
        case '"':
            out.append("&quot;", 6);
            break;
        case '\'':
            out.append("&apos;", 6);
            break;
        default: {
            char reference[6] = {'&', '#', 'x', hex[c >> 4], hex[c & 15], ';'};
            out.append(reference, 6);
        }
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

void append_attribute(std::string& out, const std::string& name, const std::string& value, bool utf8) {
    char quote = value.find('"') == std::string::npos ? '"' : '\'';
    out += name;
    out += '=';
    out += quote;
    append_escaped(out, value, utf8);
    out += quote;
}

void append_indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

void append_node(std::string& out, const TiXmlNode* node, int depth, bool utf8);

void append_element(std::string& out, const TiXmlElement* element, int depth, bool utf8) {
    append_indent(out, depth);
    out += '<';
    out += element->ValueStr();
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        out += ' ';
        append_attribute(out, attribute->NameTStr(), attribute->ValueStr(), utf8);
    }
    const TiXmlNode* first = element->FirstChild();
    if (!first) {
        out.append(" />", 3);
        return;
    }
    out += '>';
    if (first == element->LastChild() && first->ToText()) {
        // a lone text stays on the element's line
        append_node(out, first, depth + 1, utf8);
    } else {
        for (const TiXmlNode* child = first; child; child = child->NextSibling()) {
            if (!child->ToText()) out.append(line_end, 2);
            append_node(out, child, depth + 1, utf8);
        }
        out.append(line_end, 2);
        append_indent(out, depth);
    }
    out.append("</", 2);
    out += element->ValueStr();
    out += '>';
}

void append_node(std::string& out, const TiXmlNode* node, int depth, bool utf8) {
    if (const TiXmlElement* element = node->ToElement()) {
        append_element(out, element, depth, utf8);
    } else if (const TiXmlText* text = node->ToText()) {
        if (text->CDATA()) {
            out.append(line_end, 2);
            append_indent(out, depth);
            out.append("<![CDATA[", 9);
            append_raw(out, text->ValueStr());
            out.append("]]>", 3);
            out.append(line_end, 2);
        } else {
            append_escaped(out, text->ValueStr(), utf8);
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
                append_attribute(out, part.name, part.value, utf8);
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

// ---------------------------------------------------------------------------------------
// Saving: the text goes to a new file beside the target, which replaces the target only
// once it is wholly on disk.

std::string system_reason(const std::string& label, const char* what, int error) {
    return label + ": " + what + ": " + std::strerror(error);
}

bool write_all(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// true when not written, reason in *error
bool replace_file(const char* file_name, const std::string& text, std::string* error) {
    std::string label = file_name;
    std::string target = file_name;
    struct stat existing;
    bool exists = ::stat(file_name, &existing) == 0;
    if (exists) {
        // a device or a folder is never replaced by a plain file
        if (!S_ISREG(existing.st_mode)) {
            *error = label + ": not a regular file";
            return true;
        }
        // as writing the file in place would, a file we may not write stays as it is
        if (::access(file_name, W_OK) != 0) {
            *error = system_reason(label, "cannot write the file", errno);
            return true;
        }
        // through a link, the file it points to is replaced
        char resolved[PATH_MAX];
        if (::realpath(file_name, resolved)) target = resolved;
    }

    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "/." + base.substr(0, 200) + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = system_reason(label, "cannot create a file in its folder", errno);
        return true;
    }

    // the new file takes the old one's permissions, or those fopen would give a new file
    mode_t mode;
    if (exists) {
        mode = existing.st_mode & 07777;
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // not permitted: the file becomes ours, as any new file would
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        // some file systems keep no permissions; the save still counts
    }

    const char* step = "cannot write the file";
    bool failed = !write_all(fd, text);
    if (!failed && ::fsync(fd) != 0 && errno != EINVAL) {
        failed = true;
    }
    int saved_errno = errno;
    if (::close(fd) != 0 && !failed) {
        failed = true;
        saved_errno = errno;
    }
    if (!failed && ::rename(temporary.data(), target.c_str()) != 0) {
        failed = true;
        saved_errno = errno;
        step = "cannot replace the file";
    }
    if (failed) {
        ::unlink(temporary.data());
        *error = system_reason(label, step, saved_errno);
        return true;
    }
    // the rename itself reaches the disk with the folder
    int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
    return false;
}

bool is_inside(const TiXmlNode* node, const TiXmlNode* ancestor) {
    for (const TiXmlNode* parent = node->Parent(); parent; parent = parent->Parent())
        if (parent == ancestor) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------

myXMLdocument::myXMLdocument(const char* root_name) : document_(new TiXmlDocument()) {
    if (root_name) {
        root = new TiXmlElement(root_name);
        document_->LinkEndChild(root);
    }
}

myXMLdocument::~myXMLdocument() {
    delete document_;
}

TiXmlElement* myXMLdocument::load(const char* file_name) {
    root = nullptr;
    if (!file_name) {
        error_ = "no file name given";
        return nullptr;
    }
    document_->Clear();
    encoding_ = xml_encoding::latin1;
    byte_order_mark_ = false;

    std::string label = file_name;
    FILE* file = std::fopen(file_name, "rbe");
    if (!file) {
        error_ = system_reason(label, "cannot read the file", errno);
        return nullptr;
    }
    std::vector<char> data;
    struct stat status;
    if (::fstat(::fileno(file), &status) == 0 && status.st_size > 0 &&
        static_cast<size_t>(status.st_size) <= max_file_size)
        data.reserve(static_cast<size_t>(status.st_size) + parse_padding);
    char chunk[65536];
    bool too_large = false;
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (data.size() + got > max_file_size) {
            too_large = true;
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    int read_errno = errno;
    bool read_failed = std::ferror(file) != 0;
    std::fclose(file);
    if (read_failed) {
        error_ = system_reason(label, "cannot read the file", read_errno);
        return nullptr;
    }
    if (too_large) {
        error_ =
            label + ": the file is too large (more than " + std::to_string(max_file_size >> 20) + " MB).";
        return nullptr;
    }
    return load_text(data.data(), data.size(), file_name);
}

TiXmlElement* myXMLdocument::load_text(const char* data, size_t size, const char* file_name) {
    root = nullptr;
    document_->Clear();
    encoding_ = xml_encoding::latin1;
    byte_order_mark_ = false;
    std::string label = file_name ? file_name : "document";

    if (!data || size == 0) {
        error_ = label + ": the file is empty.";
        return nullptr;
    }

    // line ends become line feeds, as TinyXML's own file reading does; the zero bytes
    // after the text end it for the parser
    std::vector<char> text;
    text.reserve(size + parse_padding);
    for (size_t i = 0; i < size; ++i) {
        char c = data[i];
        if (c == '\0') {
            // the parser would stop there and the rest of the file be lost on saving
            error_ = place(label, text, text.size()) + ": the file holds a zero byte.";
            return nullptr;
        }
        if (c == '\r') {
            c = '\n';
            if (i + 1 < size && data[i + 1] == '\n') ++i;
        }
        text.push_back(c);
    }
    size_t length = text.size();
    text.resize(length + parse_padding, '\0');

    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    bool byte_order_mark = length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    declared declaration = byte_order_mark ? declared::nothing : markup_scan(bytes).first_declaration();
    bool utf8 = byte_order_mark || declaration == declared::utf8;

    size_t deep_at = markup_scan(bytes).too_deep(byte_order_mark, declaration);
    if (deep_at != npos) {
        error_ = place(label, text, deep_at) + ": elements are nested deeper than " +
                 std::to_string(max_nesting) + " levels.";
        return nullptr;
    }

    // without a declaration before the root the parser is held to Latin-1: a declaration
    // after the root would switch it to UTF-8 for the rest, which the writer would not follow
    TiXmlEncoding parse_encoding =
        byte_order_mark || declaration != declared::nothing ? TIXML_ENCODING_UNKNOWN : TIXML_ENCODING_LEGACY;
    document_->Parse(text.data(), nullptr, parse_encoding);
    if (document_->Error()) {
        std::string description = document_->ErrorDesc();
        if (description.empty() || description.back() != '.') description += '.';
        if (document_->ErrorRow() > 0)
            error_ = label + ", line " + std::to_string(document_->ErrorRow()) + ", column " +
                     std::to_string(document_->ErrorCol()) + ": " + description;
        else
            error_ = label + ": " + description;
        document_->Clear();
        return nullptr;
    }
    TiXmlElement* first = document_->FirstChildElement();
    if (!first) {
        error_ = label + ": the file holds no element.";
        document_->Clear();
        return nullptr;
    }
    root = first;
    encoding_ = utf8 ? xml_encoding::utf8 : xml_encoding::latin1;
    byte_order_mark_ = byte_order_mark;
    size_hint_ = length + length / 8;
    error_.clear();
    return root;
}

std::string myXMLdocument::text() const {
    std::string out;
    out.reserve(size_hint_ ? size_hint_ : 4096);
    bool utf8 = encoding_ == xml_encoding::utf8;
    if (byte_order_mark_) out.append("\xEF\xBB\xBF", 3);
    for (const TiXmlNode* node = document_->FirstChild(); node; node = node->NextSibling()) {
        append_node(out, node, 0, utf8);
        out.append(line_end, 2);
    }
    return out;
}

bool myXMLdocument::save(const char* file_name) {
    if (!file_name || !*file_name) {
        error_ = "no file name given";
        return true;
    }
    bool failed = replace_file(file_name, text(), &error_);
    if (!failed) error_.clear();
    return failed;
}

void myXMLdocument::clear() {
    xml_clear(root);
}

TiXmlElement* myXMLdocument::find(const char* path) {
    if (!path || path[0] != '/' || !root) return nullptr;
    return xml_child(root, path);
}

// ---------------------------------------------------------------------------------------

TiXmlElement* xml_child(TiXmlElement* element, const char* path) {
    if (!element) return nullptr;
    if (!path) return element;
    constexpr int max_segment = 254;
    char segment[max_segment + 1];
    int length = 0;
    for (const char* p = path;; ++p) {
        if (*p && *p != '/') {
            if (length == max_segment) return element;
            segment[length++] = *p;
            continue;
        }
        if (length > 0) {
            segment[length] = '\0';
            TiXmlElement* child = xml_first_element(element);
            while (child && std::strcmp(child->Value(), segment) != 0)
                child = xml_next_element(child);
            if (!child) return nullptr;
            element = child;
            length = 0;
        }
        if (!*p) return element;
    }
}

const char* xml_name(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->Value();
}

TiXmlElement* xml_first_element(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->FirstChildElement();
}

TiXmlElement* xml_next_element(TiXmlElement* element) {
    if (!element) return nullptr;
    return element->NextSiblingElement();
}

const char* xml_attr(TiXmlElement* element, const char* name) {
    if (!element || !name) return nullptr;
    return element->Attribute(name);
}

const char* xml_attr_text(TiXmlElement* element, const char* name) {
    const char* value = xml_attr(element, name);
    return value ? value : "";
}

int32_t xml_attr_int(TiXmlElement* element, const char* name) {
    const char* text = xml_attr(element, name);
    if (!text) return 0;
    int32_t value = 0;
    parse_int(text, &value); // a number cut short by a stray character keeps what was read
    return value;
}

bool xml_attr_equals(TiXmlElement* element, const char* name, const char* text) {
    const char* value = xml_attr(element, name);
    if (!value || !text) return false;
    for (;; ++value, ++text) {
        unsigned char a = static_cast<unsigned char>(*value), b = static_cast<unsigned char>(*text);
        if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
        if (a != b) return false;
        if (!a) return true;
    }
}

void xml_set_attr(TiXmlElement* element, const char* name, const char* value) {
    if (!element || !name) return;
    element->SetAttribute(name, value ? value : "");
}

void xml_set_attr_int(TiXmlElement* element, const char* name, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    xml_set_attr(element, name, text);
}

TiXmlElement* xml_add_element(TiXmlElement* parent, const char* name) {
    if (!name) return nullptr;
    TiXmlElement* element = new TiXmlElement(name);
    if (parent) parent->LinkEndChild(element);
    return element;
}

void xml_delete_detached(TiXmlElement* element) {
    // an element still linked belongs to its tree
    if (!element || element->Parent()) return;
    delete element;
}

void xml_remove_element(TiXmlElement* parent, TiXmlElement* child) {
    if (!parent || !child || child->Parent() != parent) return;
    parent->RemoveChild(child);
}

void xml_clear_attributes(TiXmlElement* element) {
    if (!element) return;
    while (const TiXmlAttribute* attribute = element->FirstAttribute()) {
        std::string name = attribute->NameTStr(); // the name dies with the attribute
        element->RemoveAttribute(name.c_str());
    }
}

void xml_clear_elements(TiXmlElement* element) {
    if (!element) return;
    TiXmlNode* node = element->FirstChild();
    while (node) {
        TiXmlNode* next = node->NextSibling();
        if (TiXmlElement* child = node->ToElement()) {
            xml_clear_elements(child);
            element->RemoveChild(child);
        }
        node = next;
    }
}

void xml_clear(TiXmlElement* element) {
    xml_clear_elements(element);
    xml_clear_attributes(element);
}

void xml_copy_into(TiXmlElement* destination, TiXmlElement* source) {
    if (!destination || !source || destination == source) return;
    // copying into itself or into its own part would copy without end
    if (is_inside(destination, source) || is_inside(source, destination)) return;
    for (const TiXmlAttribute* attribute = source->FirstAttribute(); attribute; attribute = attribute->Next())
        destination->SetAttribute(attribute->NameTStr(), attribute->ValueStr());
    for (TiXmlElement* child = source->FirstChildElement(); child; child = child->NextSiblingElement())
        xml_copy_into(xml_add_element(destination, child->Value()), child);
}

bool xml_read_value(TiXmlElement* element, const char* name, int type, void* value, int size) {
    if (!element || !name || !value) return false;
    if (type == 0) {
        if (size < 1) return false;
        static_cast<char*>(value)[0] = '\0';
    }
    const char* text = xml_attr(element, name);
    if (!text) return false;
    bool failed = text_to_value(text, value, type, size);
    return !failed;
}

int xml_escape_char(unsigned char byte, char* piece, int size) {
    if (!piece || size < 1) return 0;
    char text[8];
    int length;
    switch (byte) {
    case '"':
        length = std::snprintf(text, sizeof text, "&quot;");
        break;
    case '&':
        length = std::snprintf(text, sizeof text, "&amp;");
        break;
    case '\'':
        length = std::snprintf(text, sizeof text, "&apos;");
        break;
    case '<':
        length = std::snprintf(text, sizeof text, "&lt;");
        break;
    case '>':
        length = std::snprintf(text, sizeof text, "&gt;");
        break;
    default:
        if (byte < 0x20 || byte >= 0x80) {
            length = std::snprintf(text, sizeof text, "&#%u;", static_cast<unsigned>(byte));
        } else {
            text[0] = static_cast<char>(byte);
            length = 1;
        }
    }
    if (length + 1 > size) {
        piece[0] = '\0';
        return 0;
    }
    std::memcpy(piece, text, static_cast<size_t>(length));
    piece[length] = '\0';
    return length;
}

std::string xml_element_text(TiXmlElement* element) {
    if (!element) return "";
    std::string out;
    append_element(out, element, 0, false);
    out.append(line_end, 2);
    return out;
}

#include "lib/lib_xml.h"

#include "lib/lib_cpp.h"
#include "lib/lib_text.h"
#include "lib/lib_xml_scan.h"

#include <tinyxml.h>

#include <algorithm>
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

// true when a value read in whole UTF-8 sequences ends in a sequence cut short
bool cut_sequence(const char* value, size_t length) {
    for (size_t i = 0; i < length; i += xml_utf8_length(static_cast<unsigned char>(value[i]))) {
        if (i + xml_utf8_length(static_cast<unsigned char>(value[i])) > length) return true;
    }
    return false;
}

void append_attribute(std::string& out, const std::string& name, const std::string& value, reading how) {
    // A value that ends in a cut UTF-8 sequence can only come from a value the file held
    // without quotes, which the parser reads byte by byte up to a blank, "/" or ">": in
    // quotes the parser would take the closing quote into the sequence, so it is written
    // back without them
    if (how == reading::utf8 && cut_sequence(value.data(), value.size()) &&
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

// The parser keeps, without a word, a declaration that the end of the file cuts off, and
// in a UTF-8 document a value of it may then end in a sequence cut short, which no file
// reads back as the same bytes. Only the declarations it reads in whole sequences can:
// all of them after a byte-order mark, else all but the first.
bool cut_declaration(const TiXmlDocument* document, bool byte_order_mark) {
    bool sequences = byte_order_mark;
    for (const TiXmlNode* node = document->FirstChild(); node; node = node->NextSibling()) {
        const TiXmlDeclaration* declaration = node->ToDeclaration();
        if (!declaration) continue;
        if (sequences && (cut_sequence(declaration->Version(), std::strlen(declaration->Version())) ||
                          cut_sequence(declaration->Encoding(), std::strlen(declaration->Encoding())) ||
                          cut_sequence(declaration->Standalone(), std::strlen(declaration->Standalone()))))
            return true;
        sequences = true;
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
    // the file is read straight into the buffer the parser works on, sized from the file
    // (a file that grows meanwhile is read on to its end)
    std::vector<char> text;
    struct stat status;
    size_t expected = 65536;
    if (::fstat(::fileno(file), &status) == 0 && status.st_size > 0 &&
        static_cast<size_t>(status.st_size) <= max_file_size)
        expected = static_cast<size_t>(status.st_size) + 1;
    text.resize(expected + parse_padding);
    size_t size = 0;
    bool too_large = false;
    for (;;) {
        size_t room = text.size() - parse_padding - size;
        if (room == 0) {
            text.resize(text.size() * 2);
            continue;
        }
        size_t got = std::fread(text.data() + size, 1, room, file);
        size += got;
        if (size > max_file_size) {
            too_large = true;
            break;
        }
        if (got < room) break;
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
    return parse_text(text, size, label);
}

TiXmlElement* myXMLdocument::load_text(const char* data, size_t size, const char* file_name) {
    root = nullptr;
    document_->Clear();
    encoding_ = xml_encoding::latin1;
    byte_order_mark_ = false;
    std::string label = file_name ? file_name : "document";
    std::vector<char> text;
    if (data && size > 0) {
        text.reserve(size + parse_padding);
        text.assign(data, data + size);
        text.resize(size + parse_padding);
    }
    return parse_text(text, data ? size : 0, label);
}

TiXmlElement* myXMLdocument::parse_text(std::vector<char>& text, size_t size, const std::string& label) {
    if (size == 0) {
        error_ = label + ": the file is empty.";
        return nullptr;
    }

    // the parser would stop at a zero byte and the rest of the file be lost on saving
    char* bytes_in = text.data();
    const char* zero = static_cast<const char*>(std::memchr(bytes_in, '\0', size));
    size_t scan_end = zero ? static_cast<size_t>(zero - bytes_in) : size;

    // line ends become line feeds in place, as TinyXML's own file reading does
    size_t length = 0;
    for (size_t i = 0; i < scan_end;) {
        const char* cr = static_cast<const char*>(std::memchr(bytes_in + i, '\r', scan_end - i));
        size_t run_end = cr ? static_cast<size_t>(cr - bytes_in) : scan_end;
        if (length != i) std::memmove(bytes_in + length, bytes_in + i, run_end - i);
        length += run_end - i;
        i = run_end;
        if (!cr) break;
        bytes_in[length++] = '\n';
        i += i + 1 < scan_end && bytes_in[i + 1] == '\n' ? 2 : 1;
    }
    if (zero) {
        error_ = place(label, text, length) + ": the file holds a zero byte.";
        return nullptr;
    }
    // the zero bytes after the text end it for the parser
    std::memset(bytes_in + length, 0, text.size() - length);

    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    bool byte_order_mark = length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    xml_declared declaration = byte_order_mark ? xml_declared::nothing : xml_first_declaration(bytes);
    bool utf8 = byte_order_mark || declaration == xml_declared::utf8;

    size_t deep_at = xml_too_deep(bytes, byte_order_mark, declaration, max_nesting);
    if (deep_at != xml_scan_none) {
        error_ = place(label, text, deep_at) + ": elements are nested deeper than " +
                 std::to_string(max_nesting) + " levels.";
        return nullptr;
    }

    // without a declaration before the root the parser is held to Latin-1: a declaration
    // after the root would switch it to UTF-8 for the rest, which the writer would not follow
    TiXmlEncoding parse_encoding = byte_order_mark || declaration != xml_declared::nothing
                                       ? TIXML_ENCODING_UNKNOWN
                                       : TIXML_ENCODING_LEGACY;
    // without a tab size the parser keeps no line and column for each node, which costs it
    // a walk over the whole text; only readers that report lines ask for them, and a failed
    // parse is run again with them, for the place in the message
    document_->SetTabSize(keep_lines ? 4 : 0);
    document_->Parse(text.data(), nullptr, parse_encoding);
    if (document_->Error()) {
        document_->Clear();
        document_->SetTabSize(4);
        document_->Parse(text.data(), nullptr, parse_encoding);
    }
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
    if (utf8 && cut_declaration(document_, byte_order_mark)) {
        error_ = label + ": the file ends inside an XML declaration.";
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
    reading how = encoding_ == xml_encoding::utf8 ? reading::utf8 : reading::latin1;
    if (byte_order_mark_) out.append("\xEF\xBB\xBF", 3);
    // without a byte-order mark the parser learns the encoding from the first declaration,
    // which it reads byte by byte
    bool first_declaration = how == reading::utf8 && !byte_order_mark_;
    for (const TiXmlNode* node = document_->FirstChild(); node; node = node->NextSibling()) {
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

int xml_line(TiXmlElement* element) {
    if (!element) return 0;
    // 1-based; 0 when the parser kept no place for it
    int row = element->Row();
    return row > 0 ? row : 0;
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

namespace {
// both texts upper-cased letter by letter (ASCII only, whatever the locale), other bytes as
// they are; false when either is null
bool ascii_equal_ignoring_case(const char* a, const char* b) {
    if (!a || !b) return false;
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
        if (!x) return true;
    }
}
} // namespace

bool xml_name_equals(TiXmlElement* element, const char* name) {
    return ascii_equal_ignoring_case(xml_name(element), name);
}

bool xml_attr_equals(TiXmlElement* element, const char* name, const char* text) {
    return ascii_equal_ignoring_case(xml_attr(element, name), text);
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
    append_element(out, element, 0, reading::latin1);
    out.append(line_end, 2);
    return out;
}

bool xml_replace_file(const char* file_name, const std::string& text, std::string* error) {
    std::string reason;
    bool failed = !file_name ? (reason = "no file name given", true) : replace_file(file_name, text, &reason);
    if (error) *error = reason;
    return failed;
}

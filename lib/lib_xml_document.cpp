#include "lib/lib_xml.h"

#include "lib/file_replace.h"
#include "lib/lib_text.h"
#include "lib/lib_xml_form.h"
#include "lib/lib_xml_print.h"
#include "lib/lib_xml_scan.h"
#include "lib/xml_limits.h"
#include "lib/lib_xml_wellformed.h"
#include "lib/lib_tr.h"

#include <tinyxml.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

// The setup document: reading a file into the parser's tree (checks before and after the
// parse, the place of an error) and saving it through the file writer.

namespace {

// the parser recurses once per level of element nesting, so a file nested a few hundred
// thousand levels deep would overflow the stack; a setup file needs fewer than ten
constexpr int max_nesting = 256;
// the parser looks each attribute up among those before it, so an element with very many
// takes minutes; a station has fewer than twenty
constexpr int max_attributes = 1000;
// only keeps a wrong file (a disk image, a log) from exhausting memory
size_t max_file_size = size_t(256) << 20;
// zero bytes after the text: the parser may step up to three bytes past the end of the
// text on a UTF-8 lead byte that the text cuts off
constexpr size_t parse_padding = 8;

// true when the text holds bytes from 0x80 up and they all come in the shape of UTF-8
// sequences (a lead byte and as many continuation bytes as it announces); whether each
// sequence is a character XML allows is for the reading as UTF-8 to say
bool utf8_shaped(const unsigned char* text, size_t length) {
    bool any = false;
    for (size_t i = 0; i < length;) {
        unsigned char lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t announced = utf8_announced_length(lead);
        if (announced == 0 || announced > length - i) return false;
        for (size_t k = 1; k < announced; ++k)
            if (!utf8_continuation(static_cast<char>(text[i + k]))) return false;
        any = true;
        i += announced;
    }
    return any;
}

// the line of a byte offset of the text, from 1
size_t line_of(const std::vector<char>& text, size_t offset) {
    size_t line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n';
    return line;
}

// "name: reason" in the user's language (French puts a space before the colon)
std::string labelled(const std::string& label, const std::string& reason) {
    return ostrel_arg(ostrel_tr("files", "%1: %2"), label, reason);
}

// "name, line 3, column 7: reason"
std::string at_place(const std::string& label, size_t line, size_t column, const std::string& reason) {
    return ostrel_arg(ostrel_tr("files", "%1, line %2, column %3: %4"), label, line, column, reason);
}

// "name, line 3, column 7: reason" for a byte offset of the text
std::string place(const std::string& label, const std::vector<char>& text, size_t offset,
                  const std::string& reason) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return at_place(label, line, column, reason);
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
        if (sequences &&
            (xml_cut_sequence(declaration->Version(), std::strlen(declaration->Version())) ||
             xml_cut_sequence(declaration->Encoding(), std::strlen(declaration->Encoding())) ||
             xml_cut_sequence(declaration->Standalone(), std::strlen(declaration->Standalone()))))
            return true;
        sequences = true;
    }
    return false;
}

} // namespace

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
        error_ = ostrel_tr("files", "no file name given");
        return nullptr;
    }
    document_->Clear();
    encoding_ = xml_encoding::latin1;
    byte_order_mark_ = false;
    undeclared_utf8_ = false;
    form_ = xml_file_form();

    stamp_ = file_stamp();
    try {
        return read_file(file_name, file_name);
    } catch (const std::bad_alloc&) {
        document_->Clear();
        root = nullptr;
        error_ = ostrel_arg(ostrel_tr("files", "not enough memory to open %1"), file_name);
        return nullptr;
    }
}

TiXmlElement* myXMLdocument::read_file(const char* file_name, const std::string& label) {
    // a pipe or a device in the file's place would block the open or the read for ever
    int fd = open_file(file_name, file_open::read);
    if (fd < 0) {
        error_ = file_reason(label, OSTREL_TR_NOOP("files", "cannot read the file"), errno);
        return nullptr;
    }
    file_status status;
    if (!status_of_open_file(fd, &status) || !status.regular) {
        close_file(fd);
        error_ = labelled(label, ostrel_tr("files", "not a regular file"));
        return nullptr;
    }
    FILE* file = read_stream_of(fd);
    if (!file) {
        error_ = file_reason(label, OSTREL_TR_NOOP("files", "cannot read the file"), errno);
        close_file(fd);
        return nullptr;
    }
    // the file is read straight into the buffer the parser works on, sized from the file
    // (a file that grows meanwhile is read on to its end)
    std::vector<char> text;
    size_t expected = 65536;
    if (status.size > 0 && status.size <= max_file_size) expected = static_cast<size_t>(status.size) + 1;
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
    // what was read, as the file stood when reading ended
    file_stamp stamp = read_failed || too_large ? file_stamp() : stamp_of_open_file(fd, text.data(), size);
    std::fclose(file);
    if (read_failed) {
        error_ = file_reason(label, OSTREL_TR_NOOP("files", "cannot read the file"), read_errno);
        return nullptr;
    }
    if (too_large) {
        error_ = labelled(label, ostrel_arg(ostrel_tr("files", "the file is too large (more than %1 MB)."),
                                            max_file_size >> 20));
        return nullptr;
    }
    TiXmlElement* loaded = parse_text(text, size, label);
    if (loaded) stamp_ = stamp;
    return loaded;
}

TiXmlElement* myXMLdocument::load_text(const char* data, size_t size, const char* file_name) {
    root = nullptr;
    document_->Clear();
    encoding_ = xml_encoding::latin1;
    byte_order_mark_ = false;
    undeclared_utf8_ = false;
    form_ = xml_file_form();
    stamp_ = file_stamp();
    std::string label = file_name ? file_name : "document";
    try {
        std::vector<char> text;
        if (data && size > 0) {
            text.reserve(size + parse_padding);
            text.assign(data, data + size);
            text.resize(size + parse_padding);
        }
        return parse_text(text, data ? size : 0, label);
    } catch (const std::bad_alloc&) {
        document_->Clear();
        root = nullptr;
        error_ = ostrel_arg(ostrel_tr("files", "not enough memory to open %1"), label);
        return nullptr;
    }
}

namespace {

// a UTF-16 or UTF-32 text: a byte-order mark of two bytes, or a zero among the first two
bool wide_text(const std::vector<char>& text, size_t size) {
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(text.data());
    bool wide_mark = size >= 2 && ((raw[0] == 0xFF && raw[1] == 0xFE) || (raw[0] == 0xFE && raw[1] == 0xFF));
    bool wide_start = size >= 2 && (raw[0] == 0 || raw[1] == 0);
    return wide_mark || wide_start;
}

// the line ends of bytes[0, end) made line feeds in place, as TinyXML's own file reading
// does; the text's new length
size_t line_feeds_in_place(char* bytes, size_t end) {
    size_t length = 0;
    for (size_t i = 0; i < end;) {
        const char* cr = static_cast<const char*>(std::memchr(bytes + i, '\r', end - i));
        size_t run_end = cr ? static_cast<size_t>(cr - bytes) : end;
        if (length != i) std::memmove(bytes + length, bytes + i, run_end - i);
        length += run_end - i;
        i = run_end;
        if (!cr) break;
        bytes[length++] = '\n';
        i += i + 1 < end && bytes[i + 1] == '\n' ? 2 : 1;
    }
    return length;
}

// how a text is read: its byte-order mark, its declaration, and whether it is UTF-8
struct text_reading {
    bool byte_order_mark = false;
    xml_declared declaration = xml_declared::nothing;
    // no declaration, but the bytes read as UTF-8
    bool undeclared_utf8 = false;
    // read as UTF-8 from the first byte, as with a byte-order mark
    bool utf8_start = false;
    bool utf8 = false;
};

text_reading reading_of(const unsigned char* bytes, size_t length, bool read_undeclared_as_utf8) {
    text_reading reading;
    reading.byte_order_mark = length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    reading.declaration = reading.byte_order_mark ? xml_declared::nothing : xml_first_declaration(bytes);
    reading.undeclared_utf8 = !reading.byte_order_mark && reading.declaration == xml_declared::nothing &&
                              utf8_shaped(bytes, length);
    reading.utf8_start = reading.byte_order_mark || (reading.undeclared_utf8 && read_undeclared_as_utf8);
    reading.utf8 = reading.utf8_start || reading.declaration == xml_declared::utf8;
    return reading;
}

// why the text is refused before anything is built, whatever the parser would make of it
// ("" : it is not); scan is the check's result, which names where an unreadable text ends
std::string refused_before_parse(std::vector<char>& text, size_t length, const text_reading& reading,
                                 const std::string& label, xml_scan_result& scan) {
    // a tab or line feed written as it is in a value is read as a blank, as every XML
    // reader reads it
    xml_wellformed_result formed =
        xml_well_formed(reinterpret_cast<unsigned char*>(text.data()), length, reading.utf8, true);
    if (formed.fault_at != xml_scan_none) {
        if (formed.unsupported)
            return labelled(label, ostrel_arg(ostrel_tr("files", "%1 (line %2)."), formed.reason,
                                              line_of(text, formed.fault_at)));
        return place(label, text, formed.fault_at, formed.reason);
    }
    scan = xml_check(reinterpret_cast<const unsigned char*>(text.data()), reading.utf8_start,
                     reading.declaration, max_nesting, max_attributes);
    if (scan.fault_at != xml_scan_none) return place(label, text, scan.fault_at, scan.reason);
    return std::string();
}

// the text parsed into document; why it could not be ("" : it was, the document holds it)
std::string parse_tree(TiXmlDocument& document, std::vector<char>& text, size_t length,
                       const text_reading& reading, const xml_scan_result& scan, bool keep_lines,
                       const std::string& label) {
    // without a declaration before the root the parser is held to Latin-1: a declaration
    // after the root would switch it to UTF-8 for the rest, which the writer would not follow
    TiXmlEncoding parse_encoding = reading.utf8_start && !reading.byte_order_mark ? TIXML_ENCODING_UTF8
                                   : reading.byte_order_mark || reading.declaration != xml_declared::nothing
                                       ? TIXML_ENCODING_UNKNOWN
                                       : TIXML_ENCODING_LEGACY;
    // without a tab size the parser keeps no line and column for each node, which costs it
    // a walk over the whole text; only readers that report lines ask for them, and a failed
    // parse is run again with them, for the place in the message
    document.SetTabSize(keep_lines ? 4 : 0);
    document.Parse(text.data(), nullptr, parse_encoding);
    if (document.Error()) {
        document.Clear();
        document.SetTabSize(4);
        document.Parse(text.data(), nullptr, parse_encoding);
    }
    std::string error;
    if (document.Error()) {
        std::string description = document.ErrorDesc();
        if (description.empty() || description.back() != '.') description += '.';
        if (document.ErrorRow() > 0)
            error = at_place(label, static_cast<size_t>(document.ErrorRow()),
                             static_cast<size_t>(document.ErrorCol()), description);
        else // the parser kept no place for some errors: where the scan saw the text end
            error = place(label, text, scan.unreadable_at != xml_scan_none ? scan.unreadable_at : length,
                          description);
    } else if (reading.utf8 && cut_declaration(&document, reading.byte_order_mark)) {
        error = labelled(label, ostrel_tr("files", "the file ends inside an XML declaration."));
    } else if (!document.FirstChildElement()) {
        error = labelled(label, ostrel_tr("files", "the file holds no element."));
    }
    if (!error.empty()) document.Clear();
    return error;
}

} // namespace

TiXmlElement* myXMLdocument::parse_text(std::vector<char>& text, size_t size, const std::string& label) {
    if (size == 0) {
        error_ = labelled(label, ostrel_tr("files", "the file is empty."));
        return nullptr;
    }
    if (wide_text(text, size)) {
        error_ = labelled(
            label,
            ostrel_tr("files", "UTF-16 and UTF-32 files are not supported; save it as UTF-8 or Latin-1."));
        return nullptr;
    }

    // the parser would stop at a zero byte and the rest of the file be lost on saving
    char* bytes_in = text.data();
    const char* zero = static_cast<const char*>(std::memchr(bytes_in, '\0', size));
    size_t scan_end = zero ? static_cast<size_t>(zero - bytes_in) : size;

    // the file's own line ends, which it keeps at Save
    xml_file_form form;
    form.lf_line_ends = xml_lf_line_ends(bytes_in, scan_end);
    const size_t length = line_feeds_in_place(bytes_in, scan_end);
    if (zero) {
        error_ = place(label, text, length, ostrel_tr("files", "the file holds a zero byte."));
        return nullptr;
    }
    // the zero bytes after the text end it for the parser
    std::memset(bytes_in + length, 0, text.size() - length);

    const text_reading reading =
        reading_of(reinterpret_cast<const unsigned char*>(text.data()), length, read_undeclared_as_utf8);
    // the values and texts the file wrote otherwise than the writer would, as they stand
    // before the parse reads them (and blanks in values are read as such below)
    const size_t mark_length = reading.byte_order_mark ? 3 : 0;
    xml_form_scan form_scan =
        xml_scan_form(text.data() + mark_length, length - mark_length, reading.utf8, form);

    xml_scan_result scan;
    error_ = refused_before_parse(text, length, reading, label, scan);
    if (error_.empty()) error_ = parse_tree(*document_, text, length, reading, scan, keep_lines, label);
    if (!error_.empty()) return nullptr;

    xml_attach_form(*document_, form_scan);
    form.raw.shrink_to_fit();
    form_ = std::move(form);
    root = document_->FirstChildElement();
    encoding_ = reading.utf8 ? xml_encoding::utf8 : xml_encoding::latin1;
    byte_order_mark_ = reading.byte_order_mark;
    undeclared_utf8_ = reading.undeclared_utf8;
    size_hint_ = length + length / 8;
    return root;
}

size_t& xml_file_size_limit() {
    return max_file_size;
}

std::string myXMLdocument::text() const {
    return xml_document_text(*document_, encoding_, byte_order_mark_, size_hint_, &form_);
}

bool myXMLdocument::save(const char* file_name) {
    if (!file_name || !*file_name) {
        error_ = ostrel_tr("files", "no file name given");
        return true;
    }
    save_touched_ = false;
    save_found_ = false;
    file_write_outcome outcome;
    bool failed;
    try {
        // a copy saved elsewhere is never more open than the file the setup came from
        failed =
            replace_file(file_name, text(), &error_, &outcome, 0,
                         stamp_is_of(stamp_, file_name) ? 07777 : static_cast<mode_t>(mode_limit_of(stamp_)));
    } catch (const std::bad_alloc&) {
        error_ = ostrel_arg(ostrel_tr("files", "not enough memory to save %1"), file_name);
        save_found_ = path_exists(file_name);
        return true;
    }
    save_touched_ = failed && outcome.touched;
    save_found_ = outcome.existed;
    if (failed) return true;
    error_.clear();
    stamp_ = outcome.stamp;
    return false;
}

void myXMLdocument::clear() {
    xml_clear(root);
}

TiXmlElement* myXMLdocument::find(const char* path) {
    if (!path || path[0] != '/' || !root) return nullptr;
    return xml_child(root, path);
}

/*
 * Gives tests scratch files with the process id in their names, byte-exact reading and writing of
 * whole files, and a second reading of XML that does not use the editor's own parser. For that
 * reading, run_program collects the canonical form xmllint prints, a small scanner walks its tags
 * while a stack holds the names of the open elements, and attribute values are decoded from
 * references first and from UTF-8 to Latin-1 after that. The scanner leans on the fixed layout of
 * canonical XML and cannot read XML in general.
 */
#include "tests/support/test_files.h"

#include "lib/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

temp_file::temp_file(const std::string& name)
    // the process id keeps tests that run side by side apart
    : path_(test_output_dir() + "/" + std::to_string(process_id()) + "-" + name) {
    // A file left by an earlier process that had the same id must not pass for this test's output.
    // Two helpers of one name in one process share the path, so making the second deletes the
    // first one's file.
    std::remove(path_.c_str());
}

temp_file::~temp_file() {
    std::remove(path_.c_str());
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream bytes;
    // An empty file sets failbit on bytes here, but str() still gives "", the same answer as for a
    // missing file.
    bytes << in.rdbuf();
    return bytes.str();
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then, as on a full disk, still
    // reaches the result below.
    out.close();
    return static_cast<bool>(out);
}

std::string data_path(const std::string& name) {
    return std::string(OSTREL_TEST_DATA_DIR) + "/" + name;
}

namespace {

// UTF-8 to Latin-1; false when a character lies beyond U+00FF
bool utf8_to_latin1(const std::string& text, std::string* latin1) {
    // After a false return this holds the characters converted up to the one that did not fit.
    latin1->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            latin1->push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            unsigned char next = static_cast<unsigned char>(text[++i]);
            // The lead bytes C2 and C3 cover U+0080 to U+00FF. For C3 A9, (C3 & 03) << 6 is C0 and
            // A9 & 3F is 29, together E9.
            latin1->push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
        } else {
            return false;
        }
    }
    return true;
}

// the references the canonical form uses, and the named ones
std::string decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.push_back(text[i]);
            continue;
        }
        size_t end = text.find(';', i);
        std::string entity = text.substr(i + 1, end - i - 1);
        // Leaves i on the ";", which the loop's ++i then steps over: in "&lt;b" i goes from 0 to 3
        // and the next character read is the "b" at 4.
        i = end;
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.size() > 2 && entity[0] == '#' && entity[1] == 'x')
            out += static_cast<char>(std::stoul(entity.substr(2), nullptr, 16)); // only blanks and line ends
        else if (entity.size() > 1 && entity[0] == '#')
            out += static_cast<char>(std::stoul(entity.substr(1), nullptr, 10));
    }
    return out;
}

} // namespace

std::vector<xmllint_element> xmllint_elements(const std::string& path, const std::string& encoding) {
    std::vector<xmllint_element> elements;
    std::string canonical, messages;
    // the canonical form is UTF-8 with few references and a fixed layout: easy to read back
    std::string file = !path.empty() && path[0] == '-' ? "./" + path : path;
    // A path that begins with "-" has "./" before it by now, so xmllint does not take it for an
    // option.
    int status = run_program({"/usr/bin/xmllint", "--nonet", "--c14n", file}, &canonical, &messages);
    if (status != 0) {
        ADD_FAILURE() << "xmllint rejects " << path << " (status " << status << "):\n" << messages;
        return elements;
    }
    std::vector<std::string> open;
    size_t p = 0;
    while ((p = canonical.find('<', p)) != std::string::npos) {
        if (canonical.compare(p, 4, "<!--") == 0) {
            // "<!-->" opens a comment whose text begins with ">"
            p = canonical.find("-->", p + 4) + 3;
        } else if (canonical.compare(p, 2, "<?") == 0) {
            p = canonical.find("?>", p) + 2;
        } else if (canonical.compare(p, 2, "</") == 0) {
            // Canonical XML writes <A/> as <A></A>, so each name pushed has an end tag that pops
            // it.
            open.pop_back();
            p = canonical.find('>', p) + 1;
        } else {
            // a start tag: every value is in double quotes, and a ">" inside one is escaped
            size_t end = p + 1;
            // Following the quotes keeps a ">" within a value from ending the tag: <A b="x>y"> is
            // read up to its last ">".
            bool quoted = false;
            for (; end < canonical.size() && (quoted || canonical[end] != '>'); ++end)
                if (canonical[end] == '"') quoted = !quoted;
            std::string tag = canonical.substr(p + 1, end - p - 1);
            // A tag without attributes has no blank: name_end is npos, the whole tag is the name
            // and the attribute loop does not run.
            size_t name_end = tag.find(' ');
            xmllint_element element;
            std::string name = tag.substr(0, name_end);
            std::string parent_path;
            for (const std::string& part : open)
                parent_path += part + "/";
            element.path = parent_path + name;
            // q stands on the blank before an attribute. In A b="1" c="2" it starts at 1, "=" is
            // at 3, the value runs from 5 to the quote at 6, and q moves on to the blank at 7.
            size_t q = name_end;
            while (q != std::string::npos && q < tag.size()) {
                size_t equals = tag.find('=', q);
                if (equals == std::string::npos) break;
                std::string attribute = tag.substr(q + 1, equals - q - 1);
                size_t close = tag.find('"', equals + 2);
                std::string value = decode(tag.substr(equals + 2, close - equals - 2));
                if (encoding == "ISO-8859-1") {
                    std::string latin1;
                    if (!utf8_to_latin1(value, &latin1))
                        ADD_FAILURE() << "xmllint reads a character beyond Latin-1 in " << element.path << " "
                                      << attribute;
                    value = latin1;
                }
                element.attributes.emplace_back(attribute, value);
                q = close + 1;
            }
            elements.push_back(element);
            // Pushed only after the element's own path is built, so that its name counts as a
            // parent for its children alone.
            open.push_back(name);
            p = end + 1;
        }
    }
    return elements;
}

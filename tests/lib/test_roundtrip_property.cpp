// Save and load keep any document the editor may hold: random trees from fixed seeds,
// with random names, attribute values of any byte, comments, texts and nesting, are
// written and read back into the same tree; the files that hold only what XML 1.0 allows
// are also read by xmllint, which must see the same attribute values.

#include "lib/lib_xml.h"
#include "tests/support/test_files.h"
#include "tests/support/tree_dump.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// a small generator of our own, so that a seed gives the same documents everywhere
class random_source {
public:
    explicit random_source(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t state_;
};

// what a document may hold: strict documents keep to what XML 1.0 and xmllint accept
enum class content { any_bytes, xml_legal, utf8_legal };

struct generator {
    random_source random;
    content kind;

    generator(uint64_t seed, content what) : random(seed), kind(what) {}

    std::string name() {
        static const char first[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
        static const char rest[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789.-";
        std::string text;
        do {
            text.assign(1, first[random.below(sizeof first - 1)]);
            int length = random.below(12);
            for (int i = 0; i < length; ++i) {
                // the Latin-1 letters XML allows in a name
                if (kind == content::any_bytes && random.chance(10)) {
                    unsigned char c = static_cast<unsigned char>(0xC0 + random.below(0x40));
                    text += static_cast<char>(c == 0xD7 || c == 0xF7 ? 0xB7 : c);
                } else {
                    text += rest[random.below(sizeof rest - 1)];
                }
            }
            // names that begin with "xml" in any letter case are reserved
        } while (text.size() >= 3 && (text[0] | 0x20) == 'x' && (text[1] | 0x20) == 'm' &&
                 (text[2] | 0x20) == 'l');
        return text;
    }

    // one character of UTF-8 text that XML allows, mostly short ones
    void append_utf8(std::string& text) {
        static const uint32_t ranges[][2] = {
            {0x20, 0x7E}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};
        const auto& range = ranges[random.chance(60) ? 0 : 1 + random.below(4)];
        uint32_t code = range[0] + static_cast<uint32_t>(random.next() % (range[1] - range[0] + 1));
        if (random.chance(3)) code = "\t\n\r"[random.below(3)];
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // a byte of the document's character set, never 0
    char byte() {
        for (;;) {
            unsigned char c = static_cast<unsigned char>(1 + random.below(255));
            // the five that the writer escapes by name, often, to test them well
            if (random.chance(10)) c = static_cast<unsigned char>("&<>\"'"[random.below(5)]);
            if (kind == content::xml_legal && c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
            return static_cast<char>(c);
        }
    }

    std::string value() {
        std::string text;
        int length = random.chance(5) ? 100 + random.below(300) : random.below(20);
        for (int i = 0; i < length; ++i) {
            if (kind == content::utf8_legal)
                append_utf8(text);
            else
                text += byte();
        }
        return text;
    }

    // text as the parser leaves it: white space condensed, so no blank at either end nor
    // two in a row, and at least one byte that is not white space (a blank text is dropped)
    std::string text() {
        std::string raw = value() + "t";
        std::string condensed;
        for (char c : raw) {
            if (c == ' ' && (condensed.empty() || condensed.back() == ' ')) continue;
            condensed += c;
        }
        while (!condensed.empty() && condensed.back() == ' ')
            condensed.pop_back();
        return condensed;
    }

    // comment or CDATA text, written as it is: printable ASCII and line feeds in a strict
    // document, else any byte XML allows but carriage return, which reads back as a line feed
    std::string raw_text(const char* end) {
        std::string text;
        int length = random.below(30);
        for (int i = 0; i < length; ++i) {
            char c;
            if (kind == content::any_bytes) {
                do
                    c = static_cast<char>(1 + random.below(255));
                while (c == '\r' || (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n'));
            } else {
                c = random.chance(5) ? '\n' : static_cast<char>(0x20 + random.below(0x5F));
            }
            text += c;
            // the end marker may not occur, and XML forbids "--" inside a comment
            while (text.find(end) != std::string::npos || text.find("--") != std::string::npos)
                text.pop_back();
        }
        if (!text.empty() && (text.back() == '-' || text.back() == ']')) text.pop_back();
        return text;
    }

    void attributes(TiXmlElement* element) {
        std::set<std::string> names;
        int count = random.below(6);
        for (int i = 0; i < count; ++i) {
            std::string attribute = name();
            if (!names.insert(attribute).second) continue;
            xml_set_attr(element, attribute.c_str(), value().c_str());
        }
    }

    void children(TiXmlElement* element, int depth) {
        int count = depth > 5 ? 0 : random.below(depth == 0 ? 8 : 5);
        bool after_text = false;
        for (int i = 0; i < count; ++i) {
            int pick = random.below(100);
            // two texts in a row read back as one
            if (after_text && pick >= 80) pick = 0;
            after_text = false;
            if (pick < 70) {
                TiXmlElement* child = xml_add_element(element, name().c_str());
                attributes(child);
                children(child, depth + 1);
            } else if (pick < 80) {
                element->LinkEndChild(new TiXmlComment(raw_text("-->").c_str()));
            } else if (pick < 95) {
                element->LinkEndChild(new TiXmlText(text()));
                after_text = true;
            } else {
                TiXmlText* cdata = new TiXmlText(raw_text("]]>"));
                cdata->SetCDATA(true);
                element->LinkEndChild(cdata);
            }
        }
    }

    // a whole document: perhaps a comment before the root, the tree, perhaps one after
    void fill(myXMLdocument& document) {
        TiXmlDocument* tree = document.root->GetDocument();
        if (random.chance(30)) tree->InsertBeforeChild(document.root, TiXmlComment(raw_text("-->").c_str()));
        attributes(document.root);
        children(document.root, 0);
        if (random.chance(30)) tree->LinkEndChild(new TiXmlComment(raw_text("-->").c_str()));
    }
};

// the attributes of every element as xmllint reports them: path and name-sorted values
std::vector<xmllint_element> expected_elements(TiXmlElement* element, const std::string& parent) {
    std::vector<xmllint_element> out;
    xmllint_element entry;
    entry.path = parent + xml_name(element);
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
        entry.attributes.emplace_back(attribute->Name(), attribute->Value());
    std::sort(entry.attributes.begin(), entry.attributes.end());
    out.push_back(entry);
    for (TiXmlElement* child = xml_first_element(element); child; child = xml_next_element(child)) {
        std::vector<xmllint_element> below = expected_elements(child, entry.path + "/");
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// a new document in the encoding a kind of content needs
void start(myXMLdocument& document, content kind, const std::string& root) {
    std::string text = kind == content::utf8_legal
                           ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root + "/>"
                           : "<" + root + "/>";
    ASSERT_NE(document.load_text(text.data(), text.size(), "start.xml"), nullptr) << document.error();
}

void check_round_trip(uint64_t seed, content kind) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    generator make(seed, kind);
    myXMLdocument document(nullptr);
    start(document, kind, make.name());
    make.fill(document);
    std::string dump = tree_dump(document);

    temp_file file("property.xml");
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    myXMLdocument again(nullptr);
    ASSERT_NE(again.load(file.c_str()), nullptr) << again.error();
    // a Latin-1 document without declaration whose comments or CDATA sections hold bytes
    // from 0x80 up is written with a declaration, which other XML readers need to read it
    const std::string declaration = "declaration \"1.0\" \"ISO-8859-1\" \"\"\n";
    if (kind != content::utf8_legal && dump.compare(0, declaration.size(), declaration) != 0 &&
        tree_dump(again).compare(0, declaration.size(), declaration) == 0)
        dump = declaration + dump;
    ASSERT_EQ(tree_dump(again), dump);
    EXPECT_EQ(again.encoding(), document.encoding());
    // and the writer is stable: the same tree gives the same file
    EXPECT_EQ(again.text(), read_file(file.path()));

    if (kind == content::any_bytes) return;
    std::vector<xmllint_element> seen =
        xmllint_elements(file.path(), kind == content::utf8_legal ? "UTF-8" : "ISO-8859-1");
    std::vector<xmllint_element> expected = expected_elements(document.root, "");
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        ASSERT_EQ(seen[i].path, expected[i].path);
        ASSERT_EQ(seen[i].attributes, expected[i].attributes) << seen[i].path;
    }
}

} // namespace

TEST(RoundtripProperty, AnyBytesReadBackAsTheSameTree) {
    for (uint64_t seed = 1; seed <= 200; ++seed)
        check_round_trip(seed, content::any_bytes);
}

TEST(RoundtripProperty, LegalLatin1DocumentsReadTheSameInXmllint) {
    for (uint64_t seed = 1001; seed <= 1080; ++seed)
        check_round_trip(seed, content::xml_legal);
}

TEST(RoundtripProperty, Utf8DocumentsReadTheSameInXmllint) {
    for (uint64_t seed = 2001; seed <= 2040; ++seed)
        check_round_trip(seed, content::utf8_legal);
}

/*
 * Checks two scans that work on raw bytes, before a tree exists, against what is known about the
 * text. The nesting scan runs over random, partly damaged markup, and its verdict is compared with
 * the depth of the tree that the parser builds from the same text. The declaration scan runs over
 * a fixed table and also supplies the encoding that the nesting scan is given. Both get a pointer
 * without a length, so the tests copy each text into a buffer with zero bytes after it.
 */
#include "lib/lib_xml_scan.h"

#include "lib/lib_xml.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// small documents of the markup the scan must tell apart, some of them damaged
class document_maker {
public:
    explicit document_maker(unsigned seed) : random_(seed) {}

    // Builds a start and a root element, then makes zero to two random edits, each of which
    // overwrites, erases or inserts at one place. Many results stay loadable, others are cut open
    // in the middle of a tag, quote or comment.
    std::string next() {
        static const char* const starts[] = {"", "\xEF\xBB\xBF", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                             "<?xml version='1.0' encoding='ISO-8859-1'?><!-- x -->"};
        std::string text = starts[pick(4)] + element(0);
        // An erase can empty a short text, and pick(0) would then divide by zero, hence the second
        // condition.
        for (int damage = pick(3); damage > 0 && !text.empty(); --damage) {
            static const char bytes[] = "<>/\"'=&;![]-? a\xE0\xC3\xF0";
            size_t at = pick(static_cast<int>(text.size()));
            // The array's closing zero is left out of the choice, so no edit puts a zero byte into
            // the text.
            char byte = bytes[pick(sizeof bytes - 1)];
            switch (pick(3)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                // Takes out one to three bytes; erase stops by itself at the end of the text.
                text.erase(at, 1 + pick(3));
                break;
            default:
                text.insert(at, 1, byte);
            }
        }
        return text;
    }

private:
    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    // Markup that looks like tags is put inside quotes, comments, CDATA and processing
    // instructions, where it must not count as nesting. A value such as '/>' would close the
    // element early for a scan that ignores quotes.
    std::string element(int depth) {
        static const char* const names[] = {"a", "b", "x-y", "_x", "a.b"};
        static const char* const values[] = {"\"&lt;a>\"", "'/>'", "\"x'y\"",
                                             "'\"&lt;b>'", "'v'",  "\"&#x3C;a>\""};
        static const char* const others[] = {"<!-- c<a> -->",
                                             "<![CDATA[<a><b>]]>",
                                             "<?pi <a> ?>",
                                             "<!-- a -->",
                                             "text&amp;",
                                             "\xE2\x82\xAC",
                                             "&#x41;",
                                             " ",
                                             "\n",
                                             "<?pi?>"};
        std::string name = names[pick(5)];
        std::string text = "<" + name;
        for (int i = pick(3); i > 0; --i)
            text += " k" + std::to_string(i) + "=" + values[pick(6)];
        // Ends the recursion: an element at depth 7 is always written empty, so an undamaged
        // document has at most eight levels.
        if (depth > 6 || pick(4) == 0) return text + "/>";
        text += ">";
        for (int i = pick(4); i > 0; --i)
            text += pick(2) ? element(depth + 1) : others[pick(10)];
        return text + "</" + name + (pick(5) == 0 ? " >" : ">");
    }

    std::mt19937 random_;
};

// Counts levels with the element itself as 1, so <a><b/></a> gives 2. Comments and texts add
// nothing, since the walk visits elements only.
int depth(TiXmlElement* element) {
    int deepest = 0;
    for (TiXmlElement* child = xml_first_element(element); child; child = xml_next_element(child))
        deepest = std::max(deepest, depth(child));
    return deepest + 1;
}

} // namespace

TEST(LibXmlScan, NestingMatchesWhatTheParserBuilds) {
    // against the tree the parser builds: a deeper one is always refused, a shallower one never
    constexpr int bound = 3;
    document_maker maker(20261215);
    int deep = 0, shallow = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = maker.next();
        myXMLdocument document(nullptr);
        // A text the parser rejects has no tree to compare with, so it is passed over.
        if (!document.load_text(text.data(), text.size(), "scan.xml")) continue;
        std::vector<unsigned char> bytes(text.begin(), text.end());
        bytes.resize(text.size() + 8, 0);
        bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
        // A byte order mark already settles the encoding, so the declaration is not looked up and
        // the scan learns of the mark through its own argument.
        xml_declared declared = bom ? xml_declared::nothing : xml_first_declaration(bytes.data());
        bool refused = xml_too_deep(bytes.data(), bom, declared, bound) != xml_scan_none;
        bool deeper = depth(document.root) > bound;
        // a second top-level element, after a damaged end, may nest deeper than the root
        if (refused && !deeper && xml_next_element(document.root)) continue;
        EXPECT_EQ(refused, deeper) << text;
        (deeper ? deep : shallow)++;
    }
    // Without these counts the test could pass although nearly all texts were rejected or lay on
    // one side of the bound.
    EXPECT_GT(deep, 500);
    EXPECT_GT(shallow, 1000);
}

// A declaration still counts after a comment and blanks, but not after an element or text. One
// that names no encoding is reported as UTF-8, the default in XML.
TEST(LibXmlScan, FirstDeclarationNamesTheEncoding) {
    const struct {
        const char* label;
        const char* text;
        xml_declared declared;
    } rows[] = {
        {"no declaration", "<R/>", xml_declared::nothing},
        {"element first", "<R/><?xml version=\"1.0\"?>", xml_declared::nothing},
        {"no encoding", "<?xml version=\"1.0\"?><R/>", xml_declared::utf8},
        {"UTF-8 any case", "<?xml version=\"1.0\" encoding='utf-8'?><R/>", xml_declared::utf8},
        {"UTF8 without dash", "<?xml encoding=\"UTF8\"?><R/>", xml_declared::utf8},
        {"after a comment", "<!-- c --> <?xml version=\"1.0\" encoding=\"UTF-8\"?><R/>", xml_declared::utf8},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R/>", xml_declared::other},
        {"encoding by reference", "<?xml encoding=\"UTF&#x2D;8\"?><R/>", xml_declared::utf8},
        {"text first", "x<?xml version=\"1.0\"?><R/>", xml_declared::nothing},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        std::string text = row.text;
        std::vector<unsigned char> bytes(text.begin(), text.end());
        bytes.resize(text.size() + 8, 0);
        EXPECT_EQ(xml_first_declaration(bytes.data()), row.declared);
    }
}

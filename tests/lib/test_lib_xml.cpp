/*
 * Checks the XML layer over TinyXML: loading, path lookup, iteration, attributes, editing, the
 * text form and saving. A test gets a tree from inline XML through parsed, or from a root name
 * through myXMLdocument, changes it with the xml_ functions and compares document.text(), which is
 * also what save writes. Saved files are compared as bytes, loaded again and read by xmllint, so
 * that a mistake shared by writer and reader still shows. Load returns null on failure while save
 * returns true, and both leave the reason in error().
 */
#include "lib/lib_xml.h"

#include "lib/file_replace.h"
#include "lib/lib_cpp.h"
#include "tests/support/test_files.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// a document loaded from a few characters of inline XML
struct parsed {
    // A null name gives a document without a root. The document owns the tree, so root and every
    // element reached from it are usable only while this object lives.
    myXMLdocument document{nullptr};
    TiXmlElement* root = nullptr;
    explicit parsed(const std::string& xml) {
        // The length is passed along with the pointer, and the last argument is the name by which
        // error messages call the text.
        root = document.load_text(xml.data(), xml.size(), "test.xml");
        // An ASSERT cannot be used in a constructor because it returns from the function, so after
        // a failed load the test goes on with a null root.
        EXPECT_NE(root, nullptr) << document.error();
    }
};

// Starts at 1 because the attribute functions take zero-terminated text and a zero byte would end
// the value.
std::string every_byte() {
    std::string bytes;
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

// files that a save left beside its target
int leftovers(const std::string& target) {
    // Counts the entries in the target's folder whose names begin with a dot, the file name and
    // another dot; for setup.xml the prefix is ".setup.xml.". The target itself does not match, so
    // 0 means that a save cleaned up after itself.
    std::filesystem::path path(target);
    std::string prefix = "." + path.filename().string() + ".";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
    return count;
}

// Builds one chain of elements inside each other: nested(2) is <a><a></a></a>. Each start tag
// takes three characters, which the expected error column in the failed load test relies on.
std::string nested(int levels) {
    std::string xml;
    for (int i = 0; i < levels; ++i)
        xml += "<a>";
    for (int i = 0; i < levels; ++i)
        xml += "</a>";
    return xml;
}

std::string repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// U+0001 to U+00FF and two characters beyond, as UTF-8
std::string utf8_text() {
    // Builds the UTF-8 counterpart of every_byte, again without the zero character.
    std::string text;
    for (int c = 1; c < 0x80; ++c)
        text += static_cast<char>(c);
    // Splits each character into a lead byte with the upper two bits and a continuation byte with
    // the lower six: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    for (int c = 0x80; c < 0x100; ++c) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    // U+20AC takes three bytes and U+1D11E four, so together with the loops above every sequence
    // length occurs.
    return text + "\xE2\x82\xAC\xF0\x9D\x84\x9E";
}

// XML 1.0 has no character for the bytes 0x01 to 0x1F but tab, line feed and carriage
// return, so xmllint rejects a reference to them although our parser reads it back: the
// whole range is checked with our own load, the rest against xmllint as well
std::string without_illegal_controls(const std::string& text) {
    // The cast in the loop matters where char is signed: 0xE9 would be negative there, compare
    // below 0x20 and be dropped.
    std::string legal;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') legal += c;
    return legal;
}

} // namespace

TEST(LibXml, NullArgumentsGiveNeutralResults) {
    // Each call gets a null element, name, value or buffer. Where a result comes back it is
    // checked at once; the calls that would change the tree are judged together by the text
    // comparison after them.
    parsed xml("<R a=\"1\"><A/></R>");
    char buffer[8] = "keep";
    EXPECT_EQ(xml_child(nullptr, "A"), nullptr);
    // A null path names the element itself, as the empty path does.
    EXPECT_EQ(xml_child(xml.root, nullptr), xml.root);
    EXPECT_EQ(xml_name(nullptr), nullptr);
    EXPECT_EQ(xml_first_element(nullptr), nullptr);
    EXPECT_EQ(xml_next_element(nullptr), nullptr);
    EXPECT_EQ(xml_attr(nullptr, "a"), nullptr);
    EXPECT_EQ(xml_attr(xml.root, nullptr), nullptr);
    // The difference between the two readers: xml_attr gives null for a missing attribute,
    // xml_attr_text gives an empty text that can be used without a check.
    EXPECT_STREQ(xml_attr_text(nullptr, "a"), "");
    EXPECT_EQ(xml_attr_int(nullptr, "a"), 0);
    EXPECT_EQ(xml_attr_int(xml.root, nullptr), 0);
    EXPECT_FALSE(xml_attr_equals(xml.root, "a", nullptr));
    EXPECT_FALSE(xml_attr_equals(nullptr, "a", "1"));
    EXPECT_EQ(xml_add_element(xml.root, nullptr), nullptr);
    EXPECT_FALSE(xml_read_value(nullptr, "a", 0, buffer, sizeof buffer));
    EXPECT_FALSE(xml_read_value(xml.root, "a", 0, nullptr, 8));
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(xml_escape_char('<', nullptr, 8), 0);
    EXPECT_EQ(xml_element_text(nullptr), "");
    xml_set_attr(nullptr, "a", "1");
    xml_set_attr(xml.root, nullptr, "1");
    xml_set_attr_int(nullptr, "a", 1);
    // The child is a real one but the parent is null, so A must still be in the text below.
    xml_remove_element(nullptr, xml_first_element(xml.root));
    xml_remove_element(xml.root, nullptr);
    xml_clear(nullptr);
    xml_copy_into(xml.root, nullptr);
    xml_copy_into(nullptr, xml.root);
    xml_delete_detached(nullptr);
    EXPECT_EQ(xml.document.find(nullptr), nullptr);
    // The tree is unchanged after all the calls above. The text form indents by four blanks and
    // ends its lines in CR LF.
    EXPECT_EQ(xml.document.text(), "<R a=\"1\">\r\n    <A />\r\n</R>\r\n");

    // A document without a root must accept the same calls, and its text is empty.
    myXMLdocument empty(nullptr);
    EXPECT_EQ(empty.root, nullptr);
    EXPECT_EQ(empty.find("/"), nullptr);
    empty.clear();
    EXPECT_EQ(empty.text(), "");
}

TEST(LibXml, FindWalksPathsFromTheRoot) {
    parsed xml("<SETUP><STATIONS><STATION id=\"1\"/><STATION id=\"2\"/></STATIONS><SETUP/>"
               "<A/><A><B/></A></SETUP>");
    TiXmlElement* stations = xml_first_element(xml.root);
    // Expected elements are compared by address, so a row tells apart two elements with the same
    // name. The inner SETUP shows that the root's name is not part of a path, and "/A/B" gives
    // null because the walk takes the first A, which is empty, and does not go back to the second.
    const struct {
        const char* label;
        const char* path;
        TiXmlElement* expected;
    } rows[] = {
        {"relative path", "STATIONS", nullptr},
        {"absolute path", "/STATIONS", stations},
        {"slash alone is the root", "/", xml.root},
        {"doubled and trailing slashes", "//STATIONS//", stations},
        {"first of two names", "/STATIONS/STATION", xml_first_element(stations)},
        {"letter case differs", "/stations", nullptr},
        {"root's own name names a child", "/SETUP", xml_next_element(stations)},
        {"only the first A is searched", "/A/B", nullptr},
        {"missing element", "/PATH_DATA_BIN", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(xml.document.find(row.path), row.expected);
    }
    // xml_child starts at the given element and takes a path without a leading slash, while find
    // needs the slash.
    EXPECT_EQ(xml_child(stations, ""), stations);
    EXPECT_EQ(xml_child(xml.root, "STATIONS/STATION"), xml_first_element(stations));
    EXPECT_STREQ(xml_attr(xml_child(xml.root, "STATIONS/STATION"), "id"), "1");
}

TEST(LibXml, PathSegmentOf255CharactersStopsTheWalk) {
    myXMLdocument document("SETUP");
    TiXmlElement* a = xml_add_element(document.root, "A");
    // 254 characters is the longest segment that is still looked up; one more and the walk stops.
    std::string long_name(254, 'N');
    TiXmlElement* deep = xml_add_element(a, long_name.c_str());
    EXPECT_EQ(document.find(("/A/" + long_name).c_str()), deep);
    // The result is then the element reached so far, here A, and not null, so a caller cannot take
    // a non-null result as proof that the whole path was found.
    EXPECT_EQ(document.find(("/A/" + long_name + "N").c_str()), a);
    // What follows the long segment is not walked either.
    EXPECT_EQ(document.find(("/A/" + long_name + "N/more").c_str()), a);
}

TEST(LibXml, IterationVisitsElementsOnlyInOrder) {
    // Text, a comment, a processing instruction and a CDATA section stand before, between and
    // after the two elements, so each step has some other node to pass over.
    parsed xml("<R>text<!--c--><A/>more<?pi x?><B/><![CDATA[c]]></R>");
    TiXmlElement* a = xml_first_element(xml.root);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(xml_name(a), "A");
    TiXmlElement* b = xml_next_element(a);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(xml_name(b), "B");
    EXPECT_EQ(xml_next_element(b), nullptr);
    EXPECT_EQ(xml_first_element(a), nullptr);
}

TEST(LibXml, AttributesReadAsTextAndNumbers) {
    // The numbers follow the rules of parse_int: blanks are skipped, a bad character ends the
    // reading and what was read until then counts, so "12.5" is 12 and "0x10" is 0.
    const struct {
        const char* label;
        const char* value;
        int32_t number;
    } rows[] = {
        {"plain number", "42", 42},
        {"negative", "-3", -3},
        {"fraction cut", "12.5", 12},
        {"letters", "abc", 0},
        {"blanks join digits", "4 2", 42},
        {"hexadecimal prefix", "0x10", 0},
        {"lone minus", "-", 0},
        {"empty", "", 0},
        {"two to the 31 wraps", "2147483648", INT32_MIN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document("R");
        xml_set_attr(document.root, "v", row.value);
        EXPECT_STREQ(xml_attr(document.root, "v"), row.value);
        EXPECT_STREQ(xml_attr_text(document.root, "v"), row.value);
        EXPECT_EQ(xml_attr_int(document.root, "v"), row.number);
    }
    myXMLdocument document("R");
    EXPECT_EQ(xml_attr(document.root, "absent"), nullptr);
    EXPECT_STREQ(xml_attr_text(document.root, "absent"), "");
    // A missing attribute reads as 0, just like one that holds "0" or letters; xml_attr is the
    // call that tells them apart.
    EXPECT_EQ(xml_attr_int(document.root, "absent"), 0);
    parsed upper("<R V=\"1\"/>");
    // Attribute names are compared with their letter case, although xml_attr_equals ignores it in
    // values.
    EXPECT_EQ(xml_attr(upper.root, "v"), nullptr);
}

TEST(LibXml, AttrEqualsIgnoresAsciiLetterCaseOnly) {
    // The bytes 0xE9 and 0xC9 are small and capital e acute in Latin-1; folding them would be
    // wrong in a UTF-8 document, where such bytes are parts of longer sequences.
    parsed xml("<R type=\"DiReCt\" e=\"\xE9\" empty=\"\"/>");
    EXPECT_TRUE(xml_attr_equals(xml.root, "type", "direct"));
    EXPECT_TRUE(xml_attr_equals(xml.root, "type", "DIRECT"));
    EXPECT_FALSE(xml_attr_equals(xml.root, "type", "direct "));
    EXPECT_FALSE(xml_attr_equals(xml.root, "type", "dir"));
    EXPECT_FALSE(xml_attr_equals(xml.root, "e", "\xC9"));
    EXPECT_TRUE(xml_attr_equals(xml.root, "empty", ""));
    // A missing attribute does not equal the empty text, even though xml_attr_text would return
    // just that for it.
    EXPECT_FALSE(xml_attr_equals(xml.root, "absent", ""));
    EXPECT_FALSE(xml_attr_equals(xml.root, "TYPE", "direct"));
}

TEST(LibXml, NameEqualsIgnoresAsciiLetterCaseOnly) {
    EXPECT_FALSE(xml_name_equals(nullptr, "STATION"));
    parsed xml("<station><Sta\xE9/></station>");
    EXPECT_FALSE(xml_name_equals(xml.root, nullptr));
    EXPECT_TRUE(xml_name_equals(xml.root, "STATION"));
    EXPECT_FALSE(xml_name_equals(xml.root, "STATIONS"));
    // The ASCII letters fold while the last byte has to match exactly; the next check changes that
    // byte alone.
    EXPECT_TRUE(xml_name_equals(xml_first_element(xml.root), "STA\xE9"));
    EXPECT_FALSE(xml_name_equals(xml_first_element(xml.root), "STA\xC9"));
}

TEST(LibXml, SetAttrChangesInPlaceOrAppends) {
    myXMLdocument document("E");
    xml_set_attr(document.root, "a", "1");
    xml_set_attr(document.root, "b", "2");
    // Setting a again must keep its place before b, so that a saved file does not change its
    // attribute order.
    xml_set_attr(document.root, "a", "3");
    // A null value is stored as an empty text; the attribute is not removed.
    xml_set_attr(document.root, "c", nullptr);
    xml_set_attr_int(document.root, "d", -7);
    // The smallest value has no positive counterpart in 32 bits, so code that negates before
    // writing digits would overflow here.
    xml_set_attr_int(document.root, "e", INT32_MIN);
    xml_set_attr_int(document.root, "f", 38400);
    xml_set_attr_int(document.root, "g", 0);
    EXPECT_EQ(document.text(),
              "<E a=\"3\" b=\"2\" c=\"\" d=\"-7\" e=\"-2147483648\" f=\"38400\" g=\"0\" />\r\n");
}

TEST(LibXml, AddAndRemoveElements) {
    parsed xml("<R><A><B/></A><!--last node--></R>");
    TiXmlElement* a = xml_first_element(xml.root);
    TiXmlElement* b = xml_first_element(a);
    // The new element goes behind the last node of any kind, here the comment, which the text at
    // the end of the test confirms.
    TiXmlElement* added = xml_add_element(xml.root, "C");
    EXPECT_STREQ(xml_name(added), "C");
    EXPECT_EQ(xml_next_element(a), added);

    // not a direct child: nothing happens
    xml_remove_element(xml.root, b);
    EXPECT_EQ(xml_first_element(a), b);

    // A null parent gives an element outside any tree. It belongs to the caller, who has to free
    // it with xml_delete_detached.
    TiXmlElement* detached = xml_add_element(nullptr, "STATION");
    ASSERT_NE(detached, nullptr);
    // The element has no parent, so this must neither unlink nor free it; it is still used in the
    // lines below.
    xml_remove_element(xml.root, detached);
    xml_delete_detached(a); // linked: stays
    xml_set_attr(detached, "id", "7");
    // Copies only the id, as there are no children. The root keeps its own copy: the text below
    // still shows the 7 after the detached element is gone.
    xml_copy_into(xml.root, detached);
    xml_delete_detached(detached);

    // Takes B along with A, so neither pointer may be used after this.
    xml_remove_element(xml.root, a);
    EXPECT_EQ(lf_lines(xml.document.text()), "<R id=\"7\">\n    <!--last node-->\n    <C />\n</R>\n");
}

TEST(LibXml, ClearKeepsTheElementAndItsOtherNodes) {
    parsed xml(
        "<?xml version=\"1.0\"?><R a=\"1\" b=\"2\"><!--note--><A x=\"1\"><B/></A>text<C/></R><!--tail-->");
    TiXmlElement* root = xml.root;
    // Attributes and child elements go, while the comment, the text and the nodes outside the root
    // stay. The root is the same object afterwards, so pointers to it remain usable.
    xml.document.clear();
    EXPECT_EQ(xml.document.root, root);
    EXPECT_EQ(xml_first_element(root), nullptr);
    EXPECT_EQ(lf_lines(xml.document.text()),
              "<?xml version=\"1.0\" ?>\n<R>\n    <!--note-->text\n</R>\n<!--tail-->\n");

    parsed only_attributes("<R a=\"1\"><A/></R>");
    // The narrower call: the attributes go and the child elements stay.
    xml_clear_attributes(only_attributes.root);
    EXPECT_EQ(only_attributes.document.text(), "<R>\r\n    <A />\r\n</R>\r\n");
}

TEST(LibXml, CopyIntoMergesAttributesAndAppendsChildren) {
    parsed xml("<R><D a=\"old\" keep=\"k\"><OLD/></D><S b=\"2\" a=\"new\"><!--skipped--><X "
               "v=\"1\"><Y/></X>text<Z/></S></R>");
    TiXmlElement* destination = xml_first_element(xml.root);
    TiXmlElement* source = xml_next_element(destination);
    // An attribute that exists takes the new value in its old place, one that is missing is
    // appended and keep is left alone. Child elements are added behind OLD with everything below
    // them, while the source's comment and text are left out.
    xml_copy_into(destination, source);
    EXPECT_EQ(lf_lines(xml_element_text(destination)), "<D a=\"new\" keep=\"k\" b=\"2\">\n"
                                                       "    <OLD />\n"
                                                       "    <X v=\"1\">\n"
                                                       "        <Y />\n"
                                                       "    </X>\n"
                                                       "    <Z />\n"
                                                       "</D>\n");

    // the working-copy round: clear the copy, copy in, and back
    TiXmlElement* copy = xml_add_element(nullptr, "COPY");
    // The copy holds the attributes and elements but neither the comment nor the text of the
    // source.
    xml_copy_into(copy, source);
    // Needed before copying back, because xml_copy_into appends: without it X and Z would be there
    // twice. The comment and text survive the clearing, which is why they now stand before X.
    xml_clear(source);
    xml_copy_into(source, copy);
    EXPECT_EQ(lf_lines(xml_element_text(source)), "<S b=\"2\" a=\"new\">\n    <!--skipped-->text\n    <X "
                                                  "v=\"1\">\n        <Y />\n    </X>\n    <Z />\n</S>\n");
    xml_delete_detached(copy);
}

TEST(LibXml, CopyIntoItselfOrItsOwnPartDoesNothing) {
    parsed xml("<R a=\"1\"><A b=\"2\"><B c=\"3\"/></A></R>");
    // Any attribute or element that moved would show in this text, since R, A and B each carry a
    // different attribute.
    std::string before = xml.document.text();
    TiXmlElement* a = xml_first_element(xml.root);
    TiXmlElement* b = xml_first_element(a);
    xml_copy_into(a, a);
    // Copying an element into its own descendant would add to the very tree being read, so the
    // call must refuse it. The opposite direction, a part into the whole, is refused as well.
    xml_copy_into(b, xml.root);
    xml_copy_into(xml.root, b);
    EXPECT_EQ(xml.document.text(), before);
}

TEST(LibXml, ReadValueConvertsByType) {
    parsed xml("<R text=\"abcdef\" empty=\"\" mixed=\"12a\" negative=\"-7\"/>");
    char buffer[8] = "old";
    // The third argument chooses the destination: 0 a character buffer, 1 a 32-bit number, 4 a
    // Tmy_string. A text that is too long is cut to fit, "abc" and a zero in 4 bytes, and the
    // result false reports the loss.
    EXPECT_FALSE(xml_read_value(xml.root, "text", 0, buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    // Seven bytes are just enough for six letters and the zero.
    EXPECT_TRUE(xml_read_value(xml.root, "text", 0, buffer, 7));
    EXPECT_STREQ(buffer, "abcdef");
    // A missing attribute empties a buffer, whereas a number or a Tmy_string keeps its earlier
    // content, as the checks further down show.
    EXPECT_FALSE(xml_read_value(xml.root, "absent", 0, buffer, 8));
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "old");
    // With size 0 not even the terminating zero may be written.
    EXPECT_FALSE(xml_read_value(xml.root, "text", 0, buffer, 0));
    EXPECT_STREQ(buffer, "old");

    int32_t number = 99;
    // The digits before the letter are stored although the call reports failure, so false does not
    // mean that the number is unchanged.
    EXPECT_FALSE(xml_read_value(xml.root, "mixed", 1, &number, 4));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(xml_read_value(xml.root, "negative", 1, &number, 4));
    EXPECT_EQ(number, -7);
    EXPECT_FALSE(xml_read_value(xml.root, "absent", 1, &number, 4));
    EXPECT_EQ(number, -7);
    // Type 5 is refused before anything is written, even though the attribute holds a number.
    EXPECT_FALSE(xml_read_value(xml.root, "negative", 5, &number, 4));
    EXPECT_EQ(number, -7);

    Tmy_string builder;
    EXPECT_FALSE(xml_read_value(xml.root, "absent", 4, &builder, 0));
    // The size is not used for this type: 0 still takes over the whole text.
    EXPECT_TRUE(xml_read_value(xml.root, "text", 4, &builder, 0));
    EXPECT_STREQ(builder.text(), "abcdef");
    EXPECT_FALSE(xml_read_value(xml.root, "absent", 4, &builder, 0));
    EXPECT_STREQ(builder.text(), "abcdef");
    // An attribute that is there but empty counts as read and replaces the old content, unlike a
    // missing one.
    EXPECT_TRUE(xml_read_value(xml.root, "empty", 4, &builder, 0));
    EXPECT_STREQ(builder.text(), "");
}

TEST(LibXml, EscapeCharGivesTheXmlPieceOfOneByte) {
    // These references are decimal, "&#233;" for 0xE9, while the document writer uses hexadecimal
    // ones such as "&#xE9;". The result is the length of the piece without its zero.
    const struct {
        const char* label;
        unsigned char byte;
        const char* piece;
    } rows[] = {
        {"less than", '<', "&lt;"},
        {"greater than", '>', "&gt;"},
        {"ampersand", '&', "&amp;"},
        {"double quote", '"', "&quot;"},
        {"apostrophe", '\'', "&apos;"},
        {"tab", '\t', "&#9;"},
        {"zero", 0, "&#0;"},
        {"e acute", 0xE9, "&#233;"},
        {"delete stays", 0x7F, "\x7F"},
        {"letter stays", 'A', "A"},
        {"top byte", 0xFF, "&#255;"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // The longest piece, "&quot;", takes six characters and a zero.
        char piece[8];
        EXPECT_EQ(xml_escape_char(row.byte, piece, sizeof piece), static_cast<int>(std::strlen(row.piece)));
        EXPECT_STREQ(piece, row.piece);
    }
    // "&amp;" needs six bytes, so four are too few: the result is 0 and the buffer is emptied, not
    // filled with part of a reference that would spoil the XML.
    char small[4] = "old";
    EXPECT_EQ(xml_escape_char('&', small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(xml_escape_char('&', small, 0), 0);
}

TEST(LibXml, TextFormKeepsLayoutAndOtherNodes) {
    parsed xml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- head\nsecond line -->\n"
               "<R a=\"1\"><A/><B x=\"y\"><C/></B><!--in--><T>some  text</T><?pi data?>"
               "<D><![CDATA[<raw>]]></D></R>\n<!-- tail -->");
    // Two results are easy to take for mistakes: the double blank inside T becomes a single one,
    // and the end tag after a CDATA section starts at the left margin. lf_lines lets the expected
    // text use plain line feeds; the loop below checks the real line ends.
    EXPECT_EQ(lf_lines(xml.document.text()), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
                                             "<!-- head\nsecond line -->\n"
                                             "<R a=\"1\">\n"
                                             "    <A />\n"
                                             "    <B x=\"y\">\n"
                                             "        <C />\n"
                                             "    </B>\n"
                                             "    <!--in-->\n"
                                             "    <T>some text</T>\n"
                                             "    <?pi data?>\n"
                                             "    <D>\n"
                                             "        <![CDATA[<raw>]]>\n"
                                             "</D>\n"
                                             "</R>\n"
                                             "<!-- tail -->\n");
    // every line of the file ends in CR LF
    std::string text = xml.document.text();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // Looking one character back is possible because the text starts with the declaration,
            // so no line feed stands at index 0.
            EXPECT_EQ(text[i - 1], '\r') << "line feed at " << i;
        }
    }

    temp_file file("layout.xml");
    ASSERT_FALSE(xml.document.save(file.c_str())) << xml.document.error();
    EXPECT_EQ(read_file(file.path()), text);
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    // The elements come in document order: R, A, B, C, T, D. Index 2 is therefore B, and index 3
    // is C with its path through B.
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements[0].path, "R");
    EXPECT_EQ(elements[3].path, "R/B/C");
    ASSERT_EQ(elements[2].attributes.size(), 1u);
    EXPECT_EQ(elements[2].attributes[0].second, "y");
}

TEST(LibXml, ValuesAreEscapedAndReadBackUnchanged) {
    // A value with a double quote is written between apostrophes, any other between double quotes.
    // The ampersand of "&#x41;" is escaped so that it reads back as these six characters and not
    // as A. Tab and line ends need references, because an XML reader turns raw ones in an
    // attribute into blanks.
    const struct {
        const char* label;
        std::string value;
        std::string written;
    } rows[] = {
        {"markup and double quote", "a<b&c\"d>", "<E v='a&lt;b&amp;c&quot;d&gt;' />\r\n"},
        {"apostrophe", "it's", "<E v=\"it&apos;s\" />\r\n"},
        {"latin-1 byte", "caf\xE9", "<E v=\"caf&#xE9;\" />\r\n"},
        {"control bytes", "a\tb\nc\rd\x7F", "<E v=\"a&#x09;b&#x0A;c&#x0D;d&#x7F;\" />\r\n"},
        {"text of a reference", "&#x41;", "<E v=\"&amp;#x41;\" />\r\n"},
        {"text of a decimal reference", "&#65;&amp;", "<E v=\"&amp;#65;&amp;amp;\" />\r\n"},
        {"blanks kept", "  two  blanks  ", "<E v=\"  two  blanks  \" />\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document("E");
        xml_set_attr(document.root, "v", row.value.c_str());
        EXPECT_EQ(document.text(), row.written);
        temp_file file("escaped.xml");
        ASSERT_FALSE(document.save(file.c_str())) << document.error();
        myXMLdocument again(nullptr);
        ASSERT_NE(again.load(file.c_str()), nullptr) << again.error();
        // The first of two readers: our own load must undo the escaping.
        EXPECT_EQ(xml_attr_text(again.root, "v"), row.value);
        std::vector<xmllint_element> elements = xmllint_elements(file.path());
        ASSERT_EQ(elements.size(), 1u);
        ASSERT_EQ(elements[0].attributes.size(), 1u);
        // An outside reader must find the same value, which shows that the file is proper XML and
        // not just something our own load accepts.
        EXPECT_EQ(elements[0].attributes[0].second, row.value);
    }
}

TEST(LibXml, EveryByteRoundTripsThroughSaveAndLoad) {
    const struct {
        const char* label;
        const char* start;
        std::string value;
        const char* xmllint_encoding;
    } rows[] = {
        // a Latin-1 document carries any byte; a UTF-8 one carries UTF-8 text
        {"Latin-1 document, bytes 1 to 255", "<R/>", every_byte(), "ISO-8859-1"},
        {"UTF-8 document, characters 1 to 255 and beyond", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R/>",
         utf8_text(), "UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // The starting text settles the encoding: without a declaration the document is Latin-1,
        // with the UTF-8 one it is UTF-8, and save writes accordingly.
        parsed xml(row.start);
        xml_set_attr(xml.root, "all", row.value.c_str());
        temp_file file("all-bytes.xml");
        ASSERT_FALSE(xml.document.save(file.c_str())) << xml.document.error();
        myXMLdocument again(nullptr);
        ASSERT_NE(again.load(file.c_str()), nullptr) << again.error();
        EXPECT_EQ(xml_attr_text(again.root, "all"), row.value);
        // saved again, the file does not change
        temp_file second("all-bytes-again.xml");
        // Loading and saving must settle at once, or a file would change a little with every save.
        ASSERT_FALSE(again.save(second.c_str()));
        EXPECT_EQ(read_file(second.path()), read_file(file.path()));

        // The value is replaced by its legal part and saved over the first file, so that xmllint
        // can judge everything except the characters XML 1.0 forbids.
        std::string legal = without_illegal_controls(row.value);
        xml_set_attr(xml.root, "all", legal.c_str());
        ASSERT_FALSE(xml.document.save(file.c_str()));
        std::vector<xmllint_element> elements = xmllint_elements(file.path(), row.xmllint_encoding);
        ASSERT_EQ(elements.size(), 1u);
        ASSERT_EQ(elements[0].attributes.size(), 1u);
        EXPECT_EQ(elements[0].attributes[0].second, legal);
    }
}

TEST(LibXml, EncodingFollowsTheFile) {
    const std::string e_acute = "\xC3\xA9"; // U+00E9 in UTF-8
    // The declaration decides: none at all means Latin-1, one that names no encoding means UTF-8,
    // and a byte-order mark means UTF-8 by itself. In Latin-1 the value is one byte for the e
    // acute, in UTF-8 two.
    const struct {
        const char* label;
        std::string file;
        xml_encoding encoding;
        std::string value;
        // False where the input uses a spelling that save does not: a raw 0xE9 in Latin-1 comes
        // out as a reference, and a reference in UTF-8 does not stay as it was. The value is the
        // same either way.
        bool saved_unchanged;
    } rows[] = {
        {"no declaration", "<R v=\"caf&#xE9;\" />\r\n", xml_encoding::latin1, "caf\xE9", true},
        {"raw byte without declaration", "<R v=\"caf\xE9\" />\r\n", xml_encoding::latin1, "caf\xE9", false},
        {"declares Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<R v=\"caf&#xE9;\" />\r\n",
         xml_encoding::latin1, "caf\xE9", true},
        {"byte-order mark", "\xEF\xBB\xBF<R v=\"caf" + e_acute + "\" />\r\n", xml_encoding::utf8,
         "caf" + e_acute, true},
        {"declares UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<R v=\"caf" + e_acute + "\" />\r\n",
         xml_encoding::utf8, "caf" + e_acute, true},
        {"declaration without encoding",
         "<?xml version=\"1.0\" ?>\r\n<!--c-->\r\n<R v=\"caf" + e_acute + "\" />\r\n", xml_encoding::utf8,
         "caf" + e_acute, true},
        {"reference in UTF-8", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<R v=\"caf&#xE9;\" />\r\n",
         xml_encoding::utf8, "caf" + e_acute, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        temp_file file("encoding.xml");
        ASSERT_TRUE(write_file(file.path(), row.file));
        myXMLdocument document(nullptr);
        ASSERT_NE(document.load(file.c_str()), nullptr) << document.error();
        EXPECT_EQ(document.encoding(), row.encoding);
        EXPECT_EQ(xml_attr_text(document.root, "v"), row.value);
        // Saved over its own source, so the checks that follow read what save wrote and not the
        // bytes of the row.
        ASSERT_FALSE(document.save(file.c_str()));
        if (row.saved_unchanged) {
            EXPECT_EQ(read_file(file.path()), row.file);
        }
        myXMLdocument again(nullptr);
        ASSERT_NE(again.load(file.c_str()), nullptr);
        // Holds for the rows whose bytes changed too: the spelling may differ after a save but the
        // value may not.
        EXPECT_EQ(xml_attr_text(again.root, "v"), row.value);
        std::vector<xmllint_element> elements =
            xmllint_elements(file.path(), row.encoding == xml_encoding::utf8 ? "UTF-8" : "ISO-8859-1");
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].attributes[0].second, row.value);
    }
}

TEST(LibXml, NewDocumentSavedIsOneLine) {
    myXMLdocument document("SETUP");
    temp_file file("new.xml");
    EXPECT_FALSE(document.save(file.c_str()));
    EXPECT_EQ(document.error(), "");
    EXPECT_EQ(read_file(file.path()), "<SETUP />\r\n");
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].path, "SETUP");
}

TEST(LibXml, FailedLoadLeavesTheDocumentEmptyWithAReason) {
    temp_file file("bad.xml");
    std::string missing = file.path() + "-missing";
    // Positions count from 1 and name the place where reading stopped. The comment row is 16
    // characters long, so the error is at column 17. For 300 levels the 257th start tag is
    // refused, and 256 tags of three characters put it at column 769.
    const struct {
        const char* label;
        std::string bytes; // not written when empty and the file is missing
        bool write;
        std::string reason;
    } rows[] = {
        {"missing file", "", false, missing + ": cannot read the file: No such file or directory"},
        {"zero bytes", "", true, file.path() + ": the file is empty."},
        {"only blanks", " \r\n", true, file.path() + ", line 2, column 1: the file holds no element."},
        {"only a comment", "<!-- nothing -->", true,
         file.path() + ", line 1, column 17: the file holds no element."},
        {"truncated", "<SETUP>\r\n    <STATIONS>\r\n", true,
         file.path() + ", line 3, column 1: the file ends before the end tag of <STATIONS>."},
        {"wrong end tag", "<SETUP>\r\n  <A></B>\r\n</SETUP>", true,
         file.path() + ", line 2, column 6: the end tag </B> does not match <A>."},
        {"zero byte inside", std::string("<SETUP>\n <A/>\0</SETUP>", 22), true,
         file.path() + ", line 2, column 6: the file holds a zero byte."},
        {"nested too deep", nested(300), true,
         file.path() + ", line 1, column 769: elements are nested deeper than 256 levels."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        if (row.write) {
            ASSERT_TRUE(write_file(file.path(), row.bytes));
        }
        // The document starts with content so that the checks below show a failed load dropping it
        // instead of keeping the old tree.
        myXMLdocument document("OLD");
        xml_add_element(document.root, "CHILD");
        EXPECT_EQ(document.load(row.write ? file.c_str() : missing.c_str()), nullptr);
        EXPECT_EQ(document.root, nullptr);
        EXPECT_EQ(document.error(), row.reason);
        EXPECT_EQ(document.text(), "");
    }

    // saving the emptied document writes an empty file
    myXMLdocument document("OLD");
    EXPECT_EQ(document.load(missing.c_str()), nullptr);
    ASSERT_FALSE(document.save(file.c_str()));
    // The file held the 300 levels of the last row before, so being empty now shows that the save
    // did replace it.
    EXPECT_EQ(read_file(file.path()), "");

    // no name: the content stays
    myXMLdocument kept("KEEP");
    // A null name is refused before the old tree is given up, unlike a name that cannot be read.
    EXPECT_EQ(kept.load(nullptr), nullptr);
    EXPECT_EQ(kept.text(), "<KEEP />\r\n");
}

TEST(LibXml, DeepNestingIsRefusedWithoutCrash) {
    temp_file file("deep.xml");
    // Far more levels than a recursive parser could follow on a normal stack, so the depth has to
    // be checked before or while descending.
    ASSERT_TRUE(write_file(file.path(), nested(300000)));
    myXMLdocument document(nullptr);
    EXPECT_EQ(document.load(file.c_str()), nullptr);
    EXPECT_NE(document.error().find("nested deeper than 256 levels"), std::string::npos) << document.error();

    // the deepest a file may go still loads and saves unchanged
    ASSERT_NE(document.load_text(nested(256).data(), nested(256).size(), "limit.xml"), nullptr)
        << document.error();
    myXMLdocument refused(nullptr);
    // One level past the limit; together with the load of 256 levels above, this fixes the exact
    // boundary.
    EXPECT_EQ(refused.load_text(nested(257).data(), nested(257).size(), "over.xml"), nullptr);
}

TEST(LibXml, NestingCountSeesOnlyRealElements) {
    // markup inside comments, sections and quoted values does not nest, and end tags close
    const std::string deep = repeated("<a>", 250);
    const std::string close = repeated("</a>", 250);
    // On top of the 250 open levels, 100 more would pass the limit of 256 if they were counted, so
    // a row that loads proves they were not.
    const std::string hundred = repeated("<b>", 100);
    // Some rows are refused for a reason other than depth, and the reason shows which check came
    // first. In the rows with "/>" or ">" inside a value, all 300 levels are real: a counter that
    // took those characters for the end of a tag would miscount and let the text through.
    const struct {
        const char* label;
        std::string xml;
        const char* refused; // what the reason holds; null: loaded
    } rows[] = {
        {"comment", deep + "<!--" + hundred + "-->" + close, nullptr},
        {"CDATA", deep + "<![CDATA[" + hundred + "]]>" + close, nullptr},
        {"quoted value with tags", deep + "<c v=\"" + hundred + "\" w='" + hundred + "'/>" + close,
         "a \"<\" inside the value"},
        {"quoted value with escaped tags", deep + "<c v=\"" + repeated("&lt;b>", 100) + "\"/>" + close,
         nullptr},
        {"quoted value with empty-tag end", repeated("<a v=\"/>\">", 300) + repeated("</a>", 300),
         "nested deeper"},
        {"quoted value with greater-than", repeated("<a v='>'>", 300) + repeated("</a>", 300),
         "nested deeper"},
        {"declaration value", "<?xml version=\"" + hundred + "\"?>" + deep + close, "is not 1.x"},
        {"processing instruction", deep + "<?pi data?>" + close, nullptr},
        {"siblings closed by end tags", "<r>" + repeated("<a></a><b/>", 400) + "</r>", nullptr},
        {"end tag with blank", "<r>" + repeated("<a></a >", 400) + "</r>", nullptr},
        {"element in a processing instruction",
         deep + "<?pi " + repeated("<a>", 10) + "?>" + repeated("</a>", 10) + close,
         "a processing instruction holding \">\" is not supported"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document(nullptr);
        TiXmlElement* root = document.load_text(row.xml.data(), row.xml.size(), "nesting.xml");
        if (row.refused) {
            EXPECT_EQ(root, nullptr);
            // Only a part of the reason is compared, since the full text also names the file and
            // the position.
            EXPECT_NE(document.error().find(row.refused), std::string::npos) << document.error();
        } else {
            EXPECT_NE(root, nullptr) << document.error();
        }
    }
}

TEST(LibXml, SaveReplacesTheFileOnlyWhenWrittenWhole) {
    temp_file file("saved.xml");
    const std::string old_bytes = "<OLD keep=\"me\" />\r\n";
    myXMLdocument document("SETUP");
    // Makes the text longer than the 1000 bytes that the file size limit allows further down, so
    // that the write has to fail.
    xml_set_attr(document.root, "value", std::string(4000, 'x').c_str());

    EXPECT_TRUE(document.save(nullptr));
    EXPECT_FALSE(document.error().empty());

    // a folder that does not exist
    std::string in_missing_folder = file.path() + "-folder/setup.xml";
    EXPECT_TRUE(document.save(in_missing_folder.c_str()));
    EXPECT_EQ(document.error(),
              in_missing_folder + ": cannot create a file in its folder: No such file or directory");

    // a folder in the file's place
    ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
    // The folder must be refused and left in place; the rmdir below succeeds only if it is still
    // there and empty.
    EXPECT_TRUE(document.save(file.c_str()));
    EXPECT_EQ(document.error(), file.path() + ": not a regular file");
    ASSERT_EQ(::rmdir(file.c_str()), 0);

    // the disk fills up while writing: the old file stays whole and nothing is left behind
    ASSERT_TRUE(write_file(file.path(), old_bytes));
    rlimit old_limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    // Only the soft limit is lowered, which lets the process raise it again without special
    // rights.
    small.rlim_cur = 1000;
    // Going past the limit sends SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that save can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the handler are back, so that nothing
    // else written by the test run meets the small limit.
    bool failed = document.save(file.c_str());
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(document.error(), file.path() + ": cannot write the file: File too large");
    // The old bytes can survive a failed write only if save does not write into the target
    // directly.
    EXPECT_EQ(read_file(file.path()), old_bytes);
    EXPECT_EQ(leftovers(file.path()), 0);

    // written: the whole text, and the error is cleared
    EXPECT_FALSE(document.save(file.c_str()));
    EXPECT_EQ(document.error(), "");
    // The limit is gone, so the same document now saves, and the earlier error must not linger.
    EXPECT_EQ(read_file(file.path()), document.text());
    EXPECT_EQ(leftovers(file.path()), 0);
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].attributes[0].second, std::string(4000, 'x'));
}

TEST(LibXml, SaveAsIsNoMoreOpenThanTheFileTheSetupCameFrom) {
    temp_file source("private-source.xml"), copy("private-copy.xml"), open("open-copy.xml");
    // Sets a known mask and keeps the old one, because the umask belongs to the whole process and
    // affects later tests.
    const mode_t old_mask = ::umask(022);
    for (mode_t mask : {mode_t(022), mode_t(0)})
        for (mode_t source_mode : {mode_t(0600), mode_t(0644)}) {
            // The modes are printed in decimal: 0600 shows as 384, 0644 as 420 and the mask 022 as
            // 18.
            SCOPED_TRACE("umask " + std::to_string(mask) + " source " + std::to_string(source_mode));
            ASSERT_TRUE(write_file(source.path(), "<SETUP pin=\"1234\" />\r\n"));
            ASSERT_EQ(::chmod(source.c_str(), source_mode), 0);
            ::unlink(copy.c_str());
            ASSERT_TRUE(write_file(open.path(), "<OLD />\r\n"));
            // Set with chmod because the umask would cut the mode if it were given when the file
            // is created.
            ASSERT_EQ(::chmod(open.c_str(), 0666), 0);
            ::umask(mask);
            myXMLdocument document(nullptr);
            ASSERT_NE(document.load(source.c_str()), nullptr) << document.error();
            // Save As to a new file and over a file open to all; the setup's own file keeps
            // what its owner gives it
            EXPECT_FALSE(document.save(copy.c_str())) << document.error();
            // A new file gets what both the umask and the source allow: mask 022 with a 0600
            // source gives 0644 & 0600 = 0600, and mask 0 with a 0644 source gives 0644.
            EXPECT_EQ(file_permissions(copy.path()), (0666 & ~mask) & source_mode);
            EXPECT_FALSE(document.save(open.c_str())) << document.error();
            // The target was open to all, 0666, and ends up with the mode of the source; keeping
            // its old mode would expose the pin to other users.
            EXPECT_EQ(file_permissions(open.path()), source_mode);
            // Loaded again because a save makes its target the file that later saves are measured
            // against; this puts the source back in that place.
            ASSERT_FALSE(document.load(source.c_str()) == nullptr);
            // Changed after the load, so the save below has to use the mode the file has now and
            // not one remembered from loading.
            ASSERT_EQ(::chmod(source.c_str(), 0664), 0);
            EXPECT_FALSE(document.save(source.c_str())) << document.error();
            // The umask plays no part for the document's own file: with 022 a newly created one
            // would have lost the group's write permission.
            EXPECT_EQ(file_permissions(source.path()), 0664u);
            // a new setup follows the umask alone
            myXMLdocument fresh("SETUP");
            ::unlink(copy.c_str());
            EXPECT_FALSE(fresh.save(copy.c_str())) << fresh.error();
            // Without a source only the mask counts: 0644 for 022 and 0666 for 0.
            EXPECT_EQ(file_permissions(copy.path()), 0666 & ~mask);
            ::umask(022);
        }
    ::umask(old_mask);
}

TEST(LibXml, SaveKeepsPermissionsAndFollowsLinks) {
    temp_file file("mode.xml");
    temp_file link("mode-link.xml");
    ASSERT_TRUE(write_file(file.path(), "<OLD />\r\n"));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    myXMLdocument document("SETUP");
    ASSERT_FALSE(document.save(link.c_str())) << document.error();
    struct stat status;
    // lstat looks at the link itself, whereas the stat below follows it to the file.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    // Renaming a new file onto the link's own path would have put a regular file here and left the
    // linked one old.
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask 07777 keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(read_file(file.path()), "<SETUP />\r\n");

    // saved as a copy it is no more open than the file it was saved to
    temp_file fresh("fresh.xml");
    // With this mask a new file would get 0644, so the 0640 expected below can come only from the
    // file saved before.
    mode_t mask = ::umask(022);
    EXPECT_FALSE(document.save(fresh.c_str()));
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(xmllint_elements(file.path()).size(), 1u);
    EXPECT_EQ(xmllint_elements(fresh.path()).size(), 1u);
}

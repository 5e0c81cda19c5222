/*
 * Checks how myXMLdocument reads XML and writes it back, with Google Test. Most cases hand bytes
 * held in memory to load_text, with a made-up file name that comes back in the error text, and
 * then look either at the error or at what text() gives. Accepted files are judged mainly by
 * text(), so reading and writing are tested together. load() is used for the one test that needs
 * real objects in the file system. The tables build a fresh document for each row, so no state
 * passes from row to row, and SCOPED_TRACE names the row in a failure.
 */
#include "lib/lib_xml.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds one empty element on a single line, without a line end. The number in each name keeps the
// names distinct, so that a row about the count is not refused for an attribute given twice. A
// count of 2 gives <SETUP a0="0" a1="1"/>.
std::string attributes(int count) {
    std::string xml = "<SETUP";
    for (int i = 0; i < count; ++i)
        xml += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return xml + "/>";
}

// lines of elements of 1,000 attributes each, which the parser would read in time that
// grows with the square of their attributes
std::string many_elements_of_many_attributes(int count) {
    std::string one = attributes(1000) + "\n", xml = "<R>\n";
    for (int i = 0; i < count; ++i)
        xml += one;
    return xml + "</R>";
}

// It names no encoding, which makes the document UTF-8, whereas a file without any declaration is
// read as Latin-1. It is 21 characters long, so a root put right behind it starts at column 22,
// and a value after <SETUP a=" at column 32, as the rows below expect. A change to this text moves
// those columns.
constexpr char utf8_declaration[] = "<?xml version=\"1.0\"?>";

} // namespace

// Lines and columns count from 1, and CR LF ends one line, not two. Blanks are skipped before a
// stray part is reported: in "</SETUP> stray" the tag fills columns 1 to 8, the blank is 9, and
// the error names 10. A byte-order mark counts as three columns, which moves the encoding name
// from column 31 to 34. A text cut by the end of the file is reported one column behind its last
// character: "  text" has six, so the place is column 7.
TEST(LibXmlDocument, IllFormedTextIsRefusedWithItsPlace) {
    // what the parser would read on from without a word, while the next save loses or
    // changes it; each refused with the line and column where it starts
    const struct {
        const char* label;
        std::string xml;
        // Holds the message from the place onwards; the loop puts the file name and a comma in
        // front of it.
        std::string reason;
    } rows[] = {
        {"text after the root", "<SETUP>\n</SETUP> stray <!-- c --> <EXTRA/>",
         "line 2, column 10: content after the root element."},
        {"element after the root", "<SETUP/>\r\n<!-- c -->\r\n<EXTRA/>",
         "line 3, column 1: content after the root element."},
        {"CDATA after the root", "<SETUP/><![CDATA[x]]>",
         "line 1, column 9: content after the root element."},
        {"end tag after the root", "<SETUP/></SETUP>", "line 1, column 9: content after the root element."},
        {"unknown entity in a value", "<SETUP a=\"caf&eacute;\"/>",
         "line 1, column 14: an \"&\" that starts no known entity: \"&eacute;\"."},
        {"lone ampersand in text", "<SETUP>fish & chips</SETUP>",
         "line 1, column 13: an \"&\" that starts no known entity: \"&\"."},
        {"hexadecimal reference without digits", "<SETUP a=\"x&#x;y\"/>",
         "line 1, column 12: a character reference without digits: \"&#x;\"."},
        {"decimal reference without digits", "<SETUP>\n  <A b='&#;'/>\n</SETUP>",
         "line 2, column 9: a character reference without digits: \"&#;\"."},
        {"reference to the zero byte", "<SETUP a=\"&#x00;\"/>",
         "line 1, column 11: a character reference to the zero byte: \"&#x00;\"."},
        {"euro sign in Latin-1", "<SETUP a=\"&#x20AC;\"/>",
         "line 1, column 11: a character reference beyond 0xFF in a Latin-1 document: \"&#x20AC;\"."},
        {"huge decimal reference in Latin-1", "<SETUP>&#99999999;</SETUP>",
         "line 1, column 8: a character reference beyond 0xFF in a Latin-1 document: \"&#99999999;\"."},
        {"beyond Unicode in UTF-8", std::string(utf8_declaration) + "<SETUP a=\"&#x110000;\"/>",
         "line 1, column 32: a character reference beyond U+10FFFF: \"&#x110000;\"."},
        {"comment cut by the end", "<SETUP/>\n<!-- end", "line 2, column 1: the comment is not closed."},
        {"CDATA cut by the end", "<SETUP><![CDATA[x", "line 1, column 8: the CDATA section is not closed."},
        {"declaration cut by the end", "<SETUP/><?xml version=\"1.0\"",
         "line 1, column 9: an XML declaration is allowed only at the very start of the file."},
        {"document type cut by the end", "<!DOCTYPE SETUP", "line 1, column 1: the DOCTYPE is not closed."},
        {"processing instruction cut by the end", "<SETUP/><?pi data",
         "line 1, column 9: the processing instruction is not closed."},
        {"too many attributes", "<R>\n" + attributes(1001) + "</R>",
         "line 2, column 1: an element with more than 1000 attributes."},
        {"very many attributes", attributes(200000),
         "line 1, column 1: an element with more than 1000 attributes."},
        {"many elements of many attributes", many_elements_of_many_attributes(100),
         "line 44, column 1: too many elements with hundreds of attributes (a setup's elements have fewer "
         "than "
         "twenty)."},
        {"text cut inside an element", "<SETUP>\n  text",
         "line 2, column 7: the file ends before the end tag of <SETUP>."},
        // what XML 1.0 does not allow, though the parser reads on
        {"value without quotes", "<SETUP a1=v1/>",
         "line 1, column 11: the value of the attribute \"a1\" is not in quotes."},
        {"attribute without a value", "<SETUP a1= />",
         "line 1, column 12: the value of the attribute \"a1\" is not in quotes."},
        {"attribute without \"=\"", "<SETUP a1/>", "line 1, column 8: the attribute \"a1\" has no value."},
        {"attributes without a blank between", "<SETUP a=\"1\"b=\"2\"/>",
         "line 1, column 13: attributes must be separated by a blank."},
        {"attribute given twice", "<SETUP a=\"1\" a=\"2\"/>",
         "line 1, column 14: the attribute \"a\" is given twice."},
        {"less-than in a value", "<SETUP a=\"x<y\"/>",
         "line 1, column 12: a \"<\" inside the value of the attribute \"a\" (write it as \"&lt;\")."},
        {"form feed in text", "<SETUP>a\fb</SETUP>",
         "line 1, column 9: a character that XML does not allow (U+000C)."},
        {"escape in a value", "<SETUP a=\"\x1B\"/>",
         "line 1, column 11: a character that XML does not allow (U+001B)."},
        {"declaration inside the root", "<SETUP><?xml version=\"1.0\"?></SETUP>",
         "line 1, column 8: an XML declaration is allowed only at the very start of the file."},
        {"two dashes in a comment", "<SETUP><!-- a -- b --></SETUP>",
         "line 1, column 15: \"--\" inside a comment."},
        {"encoding name with a blank", "<?xml version=\"1.0\" encoding=\" utf-8\"?><SETUP/>",
         "line 1, column 31: the encoding name \" utf-8\" is not a legal name."},
        {"encoding name with a slash", "<?xml version=\"1.0\" encoding=\"a/b\"?><SETUP/>",
         "line 1, column 31: the encoding name \"a/b\" is not a legal name."},
        {"declaration without version", "<?xml encoding=\"UTF-8\"?><SETUP/>",
         "line 1, column 7: the XML declaration is not well-formed: \"encoding\" is not expected there."},
        {"end tag of another element", "<SETUP><A></SETUP>",
         "line 1, column 11: the end tag </SETUP> does not match <A>."},
        {"text before the root", "x<SETUP/>", "line 1, column 1: text before the root element."},
        {"bytes not UTF-8 in a UTF-8 file", std::string(utf8_declaration) + "<SETUP a=\"\xE9t\xE9\"/>",
         "line 1, column 32: bytes that are not UTF-8 in a file read as UTF-8 (0xE9)."},
        {"noncharacter in UTF-8", std::string(utf8_declaration) + "<SETUP>\xEF\xBF\xBF</SETUP>",
         "line 1, column 29: a character that XML does not allow (U+FFFF)."},
        {"byte-order mark and another encoding",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SETUP/>",
         "line 1, column 34: the file starts as UTF-8 (byte-order mark) but declares the encoding "
         "\"ISO-8859-1\"."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Built with a name here, where the other tests pass nullptr. Whatever that sets up, a
        // refused load has to leave root null, so a caller can't go on with an older tree or with
        // half of the new one.
        myXMLdocument document("OLD");
        // The length is passed along with the data, so the end of the text comes from the size and
        // not from a zero byte. EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(document.load_text(row.xml.data(), row.xml.size(), "ill.xml"), nullptr);
        EXPECT_EQ(document.error(), "ill.xml, " + row.reason);
        EXPECT_EQ(document.root, nullptr);
    }
}

// The accepting side of the limits tested above: 0xFF is the largest reference in Latin-1 where
// 0x20AC is refused, 1000 attributes pass where 1001 do not, and an "&" is allowed in a comment
// though not in text. It guards against checks that refuse too much.
TEST(LibXmlDocument, WellFormedNeighboursStillLoad) {
    const struct {
        const char* label;
        std::string xml;
        // Also shows the writer's defaults: a file that holds no line end at all is written with
        // CR LF, while one that uses LF keeps LF. An empty string means that only the loading is
        // checked, as for the rows with very long elements.
        std::string text; // the file form after loading
    } rows[] = {
        {"comment, instruction and blanks after the root", "<SETUP/>\n<!-- c -->\n<?pi x?>\n",
         "<SETUP />\n<!-- c -->\n<?pi x?>\n"},
        {"largest Latin-1 reference", "<SETUP a=\"&#xFF;&#255;\"/>", "<SETUP a=\"&#xFF;&#255;\" />\r\n"},
        {"euro sign in UTF-8", std::string(utf8_declaration) + "<SETUP a=\"&#x20AC;\"/>",
         "<?xml version=\"1.0\" ?>\r\n<SETUP a=\"&#x20AC;\" />\r\n"},
        {"the five entities", "<SETUP a=\"&amp;&lt;&gt;&quot;&apos;\"/>",
         "<SETUP a=\"&amp;&lt;&gt;&quot;&apos;\" />\r\n"},
        {"ampersand in a comment", "<SETUP><!-- a & b --></SETUP>",
         "<SETUP>\r\n    <!-- a & b -->\r\n</SETUP>\r\n"},
        {"as many attributes as allowed", attributes(1000), ""},
        {"some elements of as many", many_elements_of_many_attributes(40), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document(nullptr);
        // ASSERT leaves the whole test at the first row that fails, since text() of a document
        // that did not load would tell nothing.
        ASSERT_NE(document.load_text(row.xml.data(), row.xml.size(), "good.xml"), nullptr)
            << document.error();
        if (!row.text.empty()) {
            EXPECT_EQ(document.text(), row.text);
        }
    }
}

// These refusals put the line at the end, in brackets, and give no column, unlike those for
// ill-formed text. A subset that is never closed gets the same message as a closed one, so the
// opening "[" is enough to refuse it and its end need not be found.
TEST(LibXmlDocument, XmlTheEditorDoesNotReadIsRefusedWithItsReason) {
    const struct {
        const char* label;
        std::string xml;
        // Here the whole message, with the file name, unlike the table of ill-formed texts.
        std::string reason;
    } rows[] = {
        {"internal subset",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE SETUP [\n<!ELEMENT SETUP EMPTY>\n]>\n<SETUP/>",
         "doc.xml: a DOCTYPE with an internal subset is not supported (line 2)."},
        {"internal subset never closed", "<!DOCTYPE SETUP [ <!ELEMENT SETUP EMPTY>\n<SETUP/>",
         "doc.xml: a DOCTYPE with an internal subset is not supported (line 1)."},
        {"multibyte encoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><SETUP/>",
         "doc.xml: the encoding \"Shift_JIS\" is not supported; save the file as UTF-8 or Latin-1 (line 1)."},
        // the parser would end these at the first ">" and the save would write them cut
        {"instruction holding >", "<SETUP>\n<?pi a/>b?><X/></SETUP>",
         "doc.xml: a processing instruction holding \">\" is not supported (line 2)."},
        {"DOCTYPE literal holding >", "<!DOCTYPE SETUP SYSTEM \"a>b.dtd\">\n<SETUP/>",
         "doc.xml: a DOCTYPE whose literal holds \">\" is not supported (line 1)."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document(nullptr);
        EXPECT_EQ(document.load_text(row.xml.data(), row.xml.size(), "doc.xml"), nullptr);
        EXPECT_EQ(document.error(), row.reason);
    }
    // a DOCTYPE without internal subset is read and written back
    std::string plain = "<!DOCTYPE SETUP SYSTEM \"setup.dtd\">\n<SETUP/>";
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load_text(plain.data(), plain.size(), "doc.xml"), nullptr) << document.error();
    // The DOCTYPE comes back unchanged and the file's LF is kept; the blank before "/>" is the
    // writer's own layout.
    EXPECT_EQ(document.text(), "<!DOCTYPE SETUP SYSTEM \"setup.dtd\">\n<SETUP />\n");
}

TEST(LibXmlDocument, WideEncodingsAreNamed) {
    const struct {
        const char* label;
        // Each string is given its length, because a std::string made from a bare literal would
        // stop at the first zero byte: the UTF-16 row without mark would shrink from 8 bytes to
        // the single "<". The UTF-32 row holds just "<R", yet it must be refused for its encoding
        // and not as a document cut short.
        std::string bytes;
    } rows[] = {
        {"UTF-16 little-endian with mark", std::string("\xFF\xFE<\0R\0/\0>\0", 10)},
        {"UTF-16 big-endian with mark", std::string("\xFE\xFF\0<\0R\0/\0>", 10)},
        {"UTF-16 without mark", std::string("<\0R\0/\0>\0", 8)},
        {"UTF-32 big-endian", std::string("\0\0\0<\0\0\0R", 8)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        myXMLdocument document(nullptr);
        EXPECT_EQ(document.load_text(row.bytes.data(), row.bytes.size(), "wide.xml"), nullptr);
        // One message serves all four rows, and it names no line or column.
        EXPECT_EQ(document.error(),
                  "wide.xml: UTF-16 and UTF-32 files are not supported; save it as UTF-8 or Latin-1.");
    }
}

TEST(LibXmlDocument, OnlyRegularFilesAreReadAndNothingBlocks) {
    temp_file pipe("pipe.xml");
    // The modes here and for the folder give the owner access, so the refusal has to come from the
    // kind of file and not from a missing permission.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0); // nobody writes: reading it would wait for ever
    temp_file folder("folder.xml");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const temp_file* file : {&pipe, &folder}) {
        SCOPED_TRACE(file->path());
        myXMLdocument document(nullptr);
        // EXPECT and not ASSERT, so that a failure still reaches the rmdir after the loop.
        EXPECT_EQ(document.load(file->c_str()), nullptr);
        EXPECT_EQ(document.error(), file->path() + ": not a regular file");
    }
    ::rmdir(folder.c_str());
}

TEST(LibXmlDocument, BlanksWrittenAsTheyAreInAValueReadAsOtherReadersReadThem) {
    // a tab or line feed written as it is in a value is a blank to every XML reader; one
    // written as a reference stays what it is
    std::string xml = "<SETUP a=\"1\t2\n3\" b=\"4&#x09;5&#x0A;6\"/>";
    // The only line feed of this text stands inside a value, and it is enough to make the writer
    // end its lines with LF: the expected texts below end in "\n", not in the "\r\n" given to a
    // file without any.
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load_text(xml.data(), xml.size(), "blanks.xml"), nullptr) << document.error();
    EXPECT_STREQ(xml_attr(document.root, "a"), "1 2 3");
    EXPECT_STREQ(xml_attr(document.root, "b"), "4\t5\n6");
    // unedited, both are written as the file wrote them
    EXPECT_EQ(document.text(), "<SETUP a=\"1\t2\n3\" b=\"4&#x09;5&#x0A;6\" />\n");
    // The edit drops the file's spelling of this one value, so its tab and line feed are gone from
    // the text, while "b" keeps its references.
    xml_set_attr(document.root, "a", "1 2 4");
    EXPECT_EQ(document.text(), "<SETUP a=\"1 2 4\" b=\"4&#x09;5&#x0A;6\" />\n");
}

TEST(LibXmlDocument, UndeclaredUtf8IsToldApartAndReadAsAsked) {
    const std::string utf8 = "<SETUP a=\"caf\xC3\xA9\"/>";
    myXMLdocument latin1(nullptr);
    ASSERT_NE(latin1.load_text(utf8.data(), utf8.size(), "u.xml"), nullptr);
    // The flag only reports that the bytes would also read as UTF-8; it does not change how they
    // were read. The two bytes of the "é" stay two Latin-1 characters, which is why the text below
    // holds two references, &#xC3; and &#xA9;.
    EXPECT_TRUE(latin1.undeclared_utf8());
    EXPECT_EQ(latin1.encoding(), xml_encoding::latin1); // as every file without declaration
    EXPECT_EQ(latin1.text(), "<SETUP a=\"caf&#xC3;&#xA9;\" />\r\n");

    myXMLdocument as_utf8(nullptr);
    // Has to be set before load_text, because it decides how the bytes are read.
    as_utf8.read_undeclared_as_utf8 = true;
    ASSERT_NE(as_utf8.load_text(utf8.data(), utf8.size(), "u.xml"), nullptr) << as_utf8.error();
    EXPECT_EQ(as_utf8.encoding(), xml_encoding::utf8);
    EXPECT_STREQ(xml_attr(as_utf8.root, "a"), "caf\xC3\xA9");
    EXPECT_EQ(as_utf8.text(), "<SETUP a=\"caf\xC3\xA9\" />\r\n"); // stays UTF-8, no declaration added

    // Latin-1 bytes, ASCII only, or a declaration: nothing to tell
    for (std::string other :
         {std::string("<SETUP a=\"caf\xE9\"/>"), std::string("<SETUP a=\"cafe\"/>"),
          std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SETUP a=\"\xC3\xA9\"/>")}) {
        myXMLdocument document(nullptr);
        ASSERT_NE(document.load_text(other.data(), other.size(), "o.xml"), nullptr) << document.error();
        // In the first text 0xE9 is followed by a quote, which can't continue a UTF-8 sequence.
        // The last one holds the valid pair 0xC3 0xA9, but its declaration has already settled the
        // encoding.
        EXPECT_FALSE(document.undeclared_utf8()) << other;
    }
}

// A file another program wrote comes back from a save without edit as it was: its line
// ends, its quotes, its references and entities, the blanks of its texts; only the layout
// between markup takes the editor's form. An edited value takes the writer's form.
TEST(LibXmlDocument, AnUneditedFileKeepsItsOwnForm) {
    // Where an element holds only other elements, the writer puts each on its own line, four
    // blanks deeper. Where text stands beside them, as in "one <b>two</b> three", no line break
    // may be added, since it would become part of the text.
    const struct {
        const char* label;
        std::string file, saved; // saved "": as the file
    } table[] = {
        {"LF line ends", "<a>\n<b x=\"1\"/>\n</a>\n", "<a>\n    <b x=\"1\" />\n</a>\n"},
        {"CR LF line ends", "<a>\r\n<b x=\"1\"/>\r\n</a>\r\n", "<a>\r\n    <b x=\"1\" />\r\n</a>\r\n"},
        {"single quotes", "<a x='1' y='say \"hi\"'/>\n", "<a x='1' y='say \"hi\"' />\n"},
        {"a quote as it stands", "<a x=\"'x\" y='&apos;'/>\n", "<a x=\"'x\" y='&apos;' />\n"},
        {"&quot; in double quotes", "<a x=\"&quot;y&quot;\"/>\n", "<a x=\"&quot;y&quot;\" />\n"},
        {"character references", "<a x=\"&#233;&#xe9;&#60;&#x41;\">&#233;t&#xE9; &lt;&#62;</a>\n", ""},
        {"entities and quotes in text", "<a>caf&#233; &amp; 'x' \"y\" &gt; ></a>\n", ""},
        {"blanks of a text", "<a>  two  blanks\n and a line  </a>\n", ""},
        {"a tab and a line feed in a value", "<a x=\"1\t2\n3\"/>\n", "<a x=\"1\t2\n3\" />\n"},
        {"text beside CDATA sections", "<a><![CDATA[x]]>\n  text  <![CDATA[y]]> <![CDATA[z]]></a>\n", ""},
        {"text beside elements", "<a>one <b>two</b> three<c/></a>\n", "<a>one <b>two</b> three<c /></a>\n"},
        {"UTF-8 as it stands",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x='caf\xC3\xA9'>\xC3\xA9</a>\n",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<a x='caf\xC3\xA9'>\xC3\xA9</a>\n"},
        // other XML readers take a file without declaration for UTF-8: a Latin-1 byte becomes a
        // reference where one can stand, else the file declares its encoding
        {"Latin-1 without declaration, in a value", "<a x='caf\xE9'/>\n", "<a x=\"caf&#xE9;\" />\n"},
        {"Latin-1 without declaration, in a comment", "<!-- caf\xE9 -->\n<a/>\n",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<!-- caf\xE9 -->\n<a />\n"},
        {"Latin-1 without declaration, in CDATA", "<a><![CDATA[\xE9]]></a>\r\n",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<a><![CDATA[\xE9]]></a>\r\n"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.label);
        myXMLdocument document(nullptr);
        ASSERT_TRUE(document.load_text(row.file.data(), row.file.size(), "other.xml")) << document.error();
        const std::string saved = document.text();
        EXPECT_EQ(saved, row.saved.empty() ? row.file : row.saved);
        // and what was saved stays so
        myXMLdocument again(nullptr);
        // A second round must change nothing more. It would show, for example, a declaration added
        // again to a file that got one in the first save, or a reference written anew from another
        // reading.
        ASSERT_TRUE(again.load_text(saved.data(), saved.size(), "saved.xml")) << again.error();
        EXPECT_EQ(again.text(), saved);
    }

    // the editor's own file, byte for byte
    std::string own = read_file(data_path("setup_full.xml"));
    // This file already has the editor's layout, so unlike the rows above no difference is
    // allowed, not even between markup.
    myXMLdocument document(nullptr);
    ASSERT_TRUE(document.load_text(own.data(), own.size(), "setup_full.xml"));
    EXPECT_EQ(document.text(), own);

    // an edited value takes the writer's form, the others keep the file's, also in a copy
    const std::string file = "<a x='1' y='&#50;'><b z='3'/></a>\n";
    myXMLdocument edited(nullptr);
    ASSERT_TRUE(edited.load_text(file.data(), file.size(), "other.xml"));
    // Only x changes to the writer's double quotes; y keeps its single quotes and its &#50;,
    // though both would read as the same value in another spelling.
    xml_set_attr(edited.root, "x", "9");
    EXPECT_EQ(edited.text(), "<a x=\"9\" y='&#50;'>\n    <b z='3' />\n</a>\n");
    // Made without a parent, so no document owns it and it has to be freed by xml_delete_detached.
    TiXmlElement* copy = xml_add_element(nullptr, "a");
    xml_replace_content(copy, edited.root);
    // Changes the root after the copy was taken. The copy must still hold 9, and putting it back
    // must replace the 7; the spelling of y and z has then passed through two copies and still has
    // to be the file's.
    xml_set_attr(edited.root, "x", "7");
    xml_replace_content(edited.root, copy);
    // Freed before the text is taken, so the root's content can't depend on the copy any more.
    xml_delete_detached(copy);
    EXPECT_EQ(edited.text(), "<a x=\"9\" y='&#50;'>\n    <b z='3' />\n</a>\n");
}

/*
 * Checks that complete_setup fills a setup document up to two path elements, COMPORTS with a
 * direct and a modem port, and STATIONS, adding defaults for what is missing and keeping what is
 * there. It returns pointers to the document's own elements, so the tests read the struct to see
 * what was chosen and the text form to see what was added. Except for the document without a root,
 * each result is also saved and read back with xmllint, so that a mistake shared by the library's
 * own reader and writer would show. Saved lines end in CR LF, which lf_lines evens out before
 * texts are compared.
 */
#include "app/setup.h"

#include "lib/lib_xml.h"
#include "tests/support/test_files.h"
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first test depends on the shape of this text: nine lines, seven elements and the direct port
// ahead of the modem. A new default element changes the counts and indexes there as well.
const char* const new_setup =
    "<SETUP>\n"
    "    <PATH_DATA_BIN path=\"c:\\quenborne\\data_bin\" />\n"
    "    <PATH_DATA_XML path=\"c:\\quenborne\\data_xml\" />\n"
    "    <COMPORTS>\n"
    "        <COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\" description=\"cable connection\" />\n"
    "        <COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\" />\n"
    "    </COMPORTS>\n"
    "    <STATIONS />\n"
    "</SETUP>\n";

// a document loaded from inline XML
struct loaded {
    myXMLdocument document{nullptr};
    explicit loaded(const std::string& xml) {
        // A constructor cannot use ASSERT_NE, which returns from its function, so a failed load is
        // reported here and the test runs on.
        EXPECT_NE(document.load_text(xml.data(), xml.size(), "setup.xml"), nullptr) << document.error();
    }
};

} // namespace

TEST(AppSetup, NewSetupHasTheDefaultContent) {
    myXMLdocument document("SETUP");
    document.clear();
    setup_elements setup = complete_setup(document);
    EXPECT_EQ(lf_lines(document.text()), new_setup);

    // These compare addresses: the struct must point at the elements in the tree and not at
    // copies, since a change made through it has to reach the saved file.
    EXPECT_EQ(setup.el_path_bin, document.find("/PATH_DATA_BIN"));
    EXPECT_EQ(setup.el_path_xml, document.find("/PATH_DATA_XML"));
    EXPECT_EQ(setup.el_comports, document.find("/COMPORTS"));
    EXPECT_EQ(setup.el_stations, document.find("/STATIONS"));
    EXPECT_EQ(setup.el_com_direct, xml_first_element(setup.el_comports));
    EXPECT_EQ(setup.el_com_modem, xml_next_element(setup.el_com_direct));

    // the file is the text form byte for byte, and xmllint reads the same values
    temp_file file("new-setup.xml");
    // save returns true on failure, hence ASSERT_FALSE, with the reason in error().
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    std::string bytes = read_file(file.path());
    EXPECT_EQ(lf_lines(bytes), new_setup);
    EXPECT_EQ(bytes.size(), std::string(new_setup).size() + 9); // every line ends in CR LF
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    // The list is in document order with the root at 0, so 1 is PATH_DATA_BIN, 3 is COMPORTS and 4
    // the COM1 port.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[4].path, "SETUP/COMPORTS/COMPORT");
    // xmllint gives the attributes in name order
    ASSERT_EQ(elements[4].attributes.size(), 4u);
    EXPECT_EQ(elements[4].attributes[0],
              std::make_pair(std::string("description"), std::string("cable connection")));
    EXPECT_EQ(elements[4].attributes[1], std::make_pair(std::string("port"), std::string("COM1")));
    EXPECT_EQ(elements[1].attributes[0].second, "c:\\quenborne\\data_bin");
}

TEST(AppSetup, DocumentWithoutRootGivesNothing) {
    myXMLdocument document(nullptr);
    // Completion adds to a root but does not make one. Every field stays null and the text stays
    // empty, so a caller has to load or create a root first.
    setup_elements setup = complete_setup(document);
    EXPECT_EQ(setup.el_path_bin, nullptr);
    EXPECT_EQ(setup.el_path_xml, nullptr);
    EXPECT_EQ(setup.el_comports, nullptr);
    EXPECT_EQ(setup.el_stations, nullptr);
    EXPECT_EQ(setup.el_com_direct, nullptr);
    EXPECT_EQ(setup.el_com_modem, nullptr);
    EXPECT_EQ(document.text(), "");
}

TEST(AppSetup, CompletedFileIsWrittenBackUnchanged) {
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load(data_path("setup_full.xml").c_str()), nullptr) << document.error();
    setup_elements setup = complete_setup(document);
    // None of these values is a default, so they show that the file's own elements were found and
    // not replaced.
    EXPECT_STREQ(xml_attr(setup.el_path_bin, "path"), "d:\\field\\bin");
    EXPECT_STREQ(xml_attr(setup.el_path_xml, "path"), "d:\\field\\xml");
    EXPECT_STREQ(xml_attr(setup.el_com_direct, "port"), "COM3");
    EXPECT_STREQ(xml_attr(setup.el_com_modem, "port"), "COM4");
    EXPECT_STREQ(xml_name(xml_first_element(setup.el_stations)), "STATION");

    // completing again adds nothing, and the file comes back byte for byte
    complete_setup(document);
    temp_file file("full-setup.xml");
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    EXPECT_EQ(read_file(file.path()), read_file(data_path("setup_full.xml")));
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    ASSERT_EQ(elements.size(), 13u);
    EXPECT_EQ(elements[8].path, "SETUP/STATIONS/STATION");
    // The description comes first in name order. xmllint's output is compared with the ampersand
    // decoded and each accented letter as the single byte E9; the escape ends before the n because
    // that is no hex digit.
    EXPECT_EQ(elements[8].attributes[0],
              std::make_pair(std::string("description"), std::string("Col de la Forclaz & b\xE9n\xE9")));
}

TEST(AppSetup, OldFileGainsWhatItLacksAtTheEnd) {
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load(data_path("setup_old.xml").c_str()), nullptr) << document.error();
    setup_elements setup = complete_setup(document);
    // The type is written "Direct" in this file and still counts as the direct port.
    EXPECT_STREQ(xml_attr(setup.el_com_direct, "port"), "COM5");
    temp_file file("old-setup.xml");
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    // Completion adds whole elements and not attributes: the COM5 port still has no rate, while
    // the missing modem port comes complete. The root keeps its other name, and PATH_DATA_XML
    // lands after STATIONS because new elements go to the end of their parent.
    EXPECT_EQ(
        lf_lines(read_file(file.path())),
        "<OSTREL_SETUP>\n"
        "    <PATH_DATA_BIN path=\"c:\\data\" />\n"
        "    <COMPORTS>\n"
        "        <COMPORT port=\"COM5\" type=\"Direct\" />\n"
        "        <COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\" />\n"
        "    </COMPORTS>\n"
        "    <STATIONS />\n"
        "    <PATH_DATA_XML path=\"c:\\quenborne\\data_xml\" />\n"
        "</OSTREL_SETUP>\n");
    EXPECT_EQ(xmllint_elements(file.path()).size(), 7u);
}

TEST(AppSetup, CompletionFindsWhatItUsesAndAddsTheRest) {
    // The expected texts are joined from these pieces. Missing top-level elements are appended in
    // the order PATH_DATA_BIN, PATH_DATA_XML, COMPORTS, STATIONS, so where STATIONS already
    // exists, as in the second row, the paths follow it.
    const std::string direct =
        "        <COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\" description=\"cable connection\" />\n";
    const std::string modem =
        "        <COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\" />\n";
    const std::string paths = "    <PATH_DATA_BIN path=\"c:\\quenborne\\data_bin\" />\n"
                              "    <PATH_DATA_XML path=\"c:\\quenborne\\data_xml\" />\n";
    // Each row pins one rule of the search. Port elements and their types match in any letter
    // case, but top-level names do not, so a lower-case comports is kept and a second COMPORTS is
    // added. Of the direct ports A and C the last wins. Ports without a type or with an unknown
    // one are passed over, and both defaults are added after them.
    const struct {
        const char* label;
        std::string xml;
        std::string completed;
        const char* direct_port; // of the ports found or made
        const char* modem_port;
        const char* bin_path;
    } rows[] = {
        {"empty root of another name", "<CONFIG/>",
         "<CONFIG>\n" + paths + "    <COMPORTS>\n" + direct + modem +
             "    </COMPORTS>\n    <STATIONS />\n</CONFIG>\n",
         "COM1", "COM2", "c:\\quenborne\\data_bin"},
        {"port name and type in other letter case",
         "<SETUP><COMPORTS><comport port=\"COM7\" type=\"DIRECT\"/></COMPORTS><STATIONS/></SETUP>",
         "<SETUP>\n    <COMPORTS>\n        <comport port=\"COM7\" type=\"DIRECT\" />\n" + modem +
             "    </COMPORTS>\n    <STATIONS />\n" + paths + "</SETUP>\n",
         "COM7", "COM2", "c:\\quenborne\\data_bin"},
        {"the last of two direct ports",
         "<SETUP><COMPORTS><COMPORT port=\"A\" type=\"direct\"/><COMPORT port=\"B\" type=\"modem\"/>"
         "<COMPORT port=\"C\" type=\"direct\"/></COMPORTS></SETUP>",
         "<SETUP>\n    <COMPORTS>\n        <COMPORT port=\"A\" type=\"direct\" />\n"
         "        <COMPORT port=\"B\" type=\"modem\" />\n        <COMPORT port=\"C\" type=\"direct\" />\n"
         "    </COMPORTS>\n" +
             paths + "    <STATIONS />\n</SETUP>\n",
         "C", "B", "c:\\quenborne\\data_bin"},
        {"top-level names match letter case",
         "<SETUP><comports><COMPORT port=\"X\" type=\"direct\"/></comports></SETUP>",
         "<SETUP>\n    <comports>\n        <COMPORT port=\"X\" type=\"direct\" />\n    </comports>\n" +
             paths + "    <COMPORTS>\n" + direct + modem + "    </COMPORTS>\n    <STATIONS />\n</SETUP>\n",
         "COM1", "COM2", "c:\\quenborne\\data_bin"},
        {"misplaced STATIONS, ports without type, path without value",
         "<SETUP><PATH_DATA_BIN/><COMPORTS><STATIONS/><COMPORT port=\"P\"/><COMPORT port=\"Q\" "
         "type=\"spare\"/>"
         "</COMPORTS></SETUP>",
         "<SETUP>\n    <PATH_DATA_BIN />\n    <COMPORTS>\n        <STATIONS />\n        <COMPORT port=\"P\" "
         "/>\n"
         "        <COMPORT port=\"Q\" type=\"spare\" />\n" +
             direct + modem +
             "    </COMPORTS>\n    <PATH_DATA_XML path=\"c:\\quenborne\\data_xml\" />\n    <STATIONS "
             "/>\n</SETUP>\n",
         "COM1", "COM2", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        loaded setup_file(row.xml);
        myXMLdocument& document = setup_file.document;
        setup_elements setup = complete_setup(document);
        EXPECT_EQ(lf_lines(document.text()), row.completed);
        EXPECT_STREQ(xml_attr(setup.el_com_direct, "port"), row.direct_port);
        EXPECT_STREQ(xml_attr(setup.el_com_modem, "port"), row.modem_port);
        // The last row's PATH_DATA_BIN has no path attribute and gets none: an element that exists
        // counts as found even when its value is missing.
        EXPECT_STREQ(xml_attr_text(setup.el_path_bin, "path"), row.bin_path);
        // The leading slash looks right below the root, so the STATIONS misplaced inside COMPORTS
        // does not count and a new one is made.
        EXPECT_EQ(setup.el_stations, document.find("/STATIONS"));

        temp_file file("completed.xml");
        ASSERT_FALSE(document.save(file.c_str())) << document.error();
        // one element a line, but for end tags
        size_t elements = 0;
        // Each step moves to the start of the next line and the loop ends when that is the end of
        // the text. So every completed text must end in a line feed: without one, find gives npos,
        // adding 1 wraps to 0 and the loop never ends. The first row has nine lines, two of them
        // end tags, which leaves 7 elements.
        for (size_t at = 0; at < row.completed.size(); at = row.completed.find('\n', at) + 1)
            if (row.completed.compare(row.completed.find_first_not_of(' ', at), 2, "</") != 0) ++elements;
        EXPECT_EQ(xmllint_elements(file.path()).size(), elements);
    }
}

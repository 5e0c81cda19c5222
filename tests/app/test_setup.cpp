#include "app/setup.h"

#include "lib/lib_xml.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// the file form with "\n" for each line end, easier to read in expectations
std::string lines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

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
        EXPECT_NE(document.load_text(xml.data(), xml.size(), "setup.xml"), nullptr) << document.error();
    }
};

} // namespace

TEST(AppSetup, NewSetupHasTheDefaultContent) {
    myXMLdocument document("SETUP");
    document.clear();
    setup_elements setup = complete_setup(document);
    EXPECT_EQ(lines(document.text()), new_setup);

    EXPECT_EQ(setup.el_path_bin, document.find("/PATH_DATA_BIN"));
    EXPECT_EQ(setup.el_path_xml, document.find("/PATH_DATA_XML"));
    EXPECT_EQ(setup.el_comports, document.find("/COMPORTS"));
    EXPECT_EQ(setup.el_stations, document.find("/STATIONS"));
    EXPECT_EQ(setup.el_com_direct, xml_first_element(setup.el_comports));
    EXPECT_EQ(setup.el_com_modem, xml_next_element(setup.el_com_direct));

    // the file is the text form byte for byte, and xmllint reads the same values
    temp_file file("new-setup.xml");
    ASSERT_FALSE(document.save(file.c_str())) << document.error();
    std::string bytes = read_file(file.path());
    EXPECT_EQ(lines(bytes), new_setup);
    EXPECT_EQ(bytes.size(), std::string(new_setup).size() + 9); // every line ends in CR LF
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[4].path, "SETUP/COMPORTS/COMPORT");
    // xmllint gives the attributes in name order
    ASSERT_EQ(elements[4].attributes.size(), 4u);
    EXPECT_EQ(elements[4].attributes[0],
              std::make_pair(std::string("description"), std::string("cable connection")));
    EXPECT_EQ(elements[4].attributes[1], std::make_pair(std::string("port"), std::string("COM1")));
    EXPECT_EQ(elements[1].attributes[0].second, "c:\\quenborne\\data_bin");
}

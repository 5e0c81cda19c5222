// The benchmark fleet is what the editor itself would write: complete as it stands, so
// opening it adds nothing, and saving it gives back the same bytes.

#include "bench/fleet.h"

#include "app/setup.h"
#include "lib/lib_xml.h"
#include "station/station.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <string>

TEST(Fleet, IsCompleteAndSavesBackByteForByte) {
    EXPECT_EQ(fleet_text(0), "");
    const std::string text = fleet_text(3);
    temp_file file("fleet.xml");
    ASSERT_FALSE(write_fleet(file.path(), 3));
    EXPECT_EQ(read_file(file.path()), text);

    myXMLdocument document(nullptr);
    ASSERT_NE(document.load(file.c_str()), nullptr) << document.error();
    setup_elements setup = complete_setup(document);
    int stations = 0;
    for (TiXmlElement* station = xml_first_element(setup.el_stations); station;
         station = xml_next_element(station), ++stations)
        complete_station(station);
    EXPECT_EQ(stations, 3);
    EXPECT_EQ(document.text(), text);

    // every station differs from the others, and xmllint reads the file
    std::vector<xmllint_element> elements = xmllint_elements(file.path());
    std::vector<std::string> ids;
    for (const xmllint_element& element : elements)
        if (element.path == "SETUP/STATIONS/STATION")
            for (const auto& attribute : element.attributes)
                if (attribute.first == "id") ids.push_back(attribute.second);
    EXPECT_EQ(ids, (std::vector<std::string>{"100", "101", "102"}));
}

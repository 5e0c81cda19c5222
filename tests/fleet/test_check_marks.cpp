// The findings kept station by station: after each change of a scenario, checked again
// only where the change reaches, they must be what the whole check finds.

#include "fleet/check_marks.h"

#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Five stations with distinct IDs and phone numbers, so the ID and phone groups come from the
// scenario's own steps. Only the second station has a configuration: a GSM duration of 600 s
// against an interval of 86400 s, which a later step turns round.
const char setup_text[] =
    "<SETUP><COMPORTS><COMPORT port=\"COM1\" type=\"direct\" /><COMPORT port=\"COM2\" type=\"modem\" "
    "/></COMPORTS><STATIONS>"
    "<STATION id=\"12\" phone_nbr=\"+41790000012\" pin=\"4711\" description=\"a\" />"
    "<STATION id=\"13\" phone_nbr=\"+41790000013\" pin=\"4712\" description=\"b\">"
    "<CONFIGURATION><GSM_INTERVAL value=\"86400\" /><GSM_DURATION value=\"600\" /></CONFIGURATION></STATION>"
    "<STATION id=\"14\" phone_nbr=\"+41790000014\" pin=\"4713\" description=\"c\" />"
    "<STATION id=\"15\" phone_nbr=\"+41790000015\" pin=\"4714\" description=\"d\" />"
    "<STATION id=\"16\" phone_nbr=\"+41790000016\" pin=\"4715\" description=\"e\" />"
    "</STATIONS></SETUP>";

// Document order gives the rows: index 0 is row 1. Elements of another name are skipped, so they
// take no row. The list is built afresh at each call because the steps add, replace and remove
// stations.
std::vector<TiXmlElement*> stations_of(myXMLdocument& document) {
    std::vector<TiXmlElement*> stations;
    for (TiXmlElement* child = xml_first_element(document.find("/STATIONS")); child;
         child = xml_next_element(child))
        if (xml_name_equals(child, "STATION")) stations.push_back(child);
    return stations;
}

// what the marks must be: every station's error messages and the counts of the whole check
void expect_as_whole_check(myXMLdocument& document, const check_marks& marks) {
    std::vector<finding> found = check_setup(document);
    std::unordered_map<TiXmlElement*, std::string> notes;
    for (const finding& item : found) {
        // Only errors tied to a station make up a note. Warnings and findings without a station
        // are compared through the counts alone.
        if (item.severity != severity_error || !item.station) continue;
        std::string& note = notes[item.station];
        // Several errors of one station are joined by line ends in the order of the whole check,
        // so the marks must keep that order too.
        note += (note.empty() ? "" : "\n") + item.message;
    }
    int row = 0;
    // For a station without errors, notes[station] creates an empty string, so the marks must give
    // an empty note there, not an old one.
    for (TiXmlElement* station : stations_of(document))
        EXPECT_EQ(marks.error_note(station), notes[station]) << "row " << ++row;
    finding_count expected = count_findings(found);
    EXPECT_EQ(marks.count().errors, expected.errors);
    EXPECT_EQ(marks.count().warnings, expected.warnings);
}

struct change_case {
    const char* name;
    // changes the document; gives the elements changed in place
    std::function<std::vector<TiXmlElement*>(myXMLdocument&)> change;
};

// The index counts from 0 among the stations as they stand at that step; at() throws when the
// scenario no longer has that many.
TiXmlElement* station_at(myXMLdocument& document, size_t index) {
    return stations_of(document).at(index);
}

// a step after another, each building on the ones before
const change_case scenario[] = {
    {"an ID made another station's",
     [](myXMLdocument& d) {
         // The first station is not in the returned list, yet its note changes as well: it now
         // shares the ID 12.
         xml_set_attr(station_at(d, 2), "id", "12");
         return std::vector<TiXmlElement*>{station_at(d, 2)};
     }},
    {"the same number written with zeros: a group of three",
     [](myXMLdocument& d) {
         xml_set_attr(station_at(d, 4), "id", "0012");
         return std::vector<TiXmlElement*>{station_at(d, 4)};
     }},
    {"a phone number shared",
     [](myXMLdocument& d) {
         xml_set_attr(station_at(d, 3), "phone_nbr", "+41790000013");
         return std::vector<TiXmlElement*>{station_at(d, 3)};
     }},
    {"a value inside a station",
     [](myXMLdocument& d) {
         // The element returned is the inner GSM_DURATION, not its station, so the update has to
         // reach the station from it. 90000 s is 25 h, longer than the 24 h interval.
         TiXmlElement* duration = xml_child(station_at(d, 1), "CONFIGURATION/GSM_DURATION");
         xml_set_attr(duration, "value", "90000");
         return std::vector<TiXmlElement*>{duration};
     }},
    {"a station put first: every row moves",
     [](myXMLdocument& d) {
         TiXmlElement* station = xml_add_element(nullptr, "STATION");
         xml_set_attr(station, "id", "12");
         xml_set_attr(station, "pin", "1");
         // Nothing is returned for a station linked in or removed: the update must notice the new
         // row order itself. The four stations with ID 12 now stand in rows 1, 2, 4 and 6.
         xml_link_element(d.find("/STATIONS"), xml_first_node(d.find("/STATIONS")), station);
         return std::vector<TiXmlElement*>{};
     }},
    {"a station of no group put first: only the rows named move",
     [](myXMLdocument& d) {
         TiXmlElement* station = xml_add_element(nullptr, "STATION");
         xml_set_attr(station, "id", "99");
         xml_link_element(d.find("/STATIONS"), xml_first_node(d.find("/STATIONS")), station);
         return std::vector<TiXmlElement*>{};
     }},
    {"a station of the group removed",
     [](myXMLdocument& d) {
         // Index 1 is the station with PIN 1 added two steps before, now behind station 99. Three
         // sharers of the ID remain.
         xml_remove_element(d.find("/STATIONS"), station_at(d, 1));
         return std::vector<TiXmlElement*>{};
     }},
    {"a station put in the place of another, as an undo does",
     [](myXMLdocument& d) {
         TiXmlElement* stations = d.find("/STATIONS");
         TiXmlElement* old = station_at(d, 3);
         TiXmlElement* copy = xml_clone_element(old);
         xml_set_attr(copy, "id", "A3");
         // The copy is linked before the old station's next node while the old one is still there
         // to give the place; removing it first would lose that place. The ID A3 takes it out of
         // the group, which leaves two.
         xml_link_element(stations, xml_next_node(xml_node_of(old)), copy);
         xml_remove_element(stations, old);
         return std::vector<TiXmlElement*>{};
     }},
    {"an element beside the stations, and an emptied port",
     [](myXMLdocument& d) {
         xml_add_element(d.find("/STATIONS"), "NOTE");
         // The emptied port belongs to no station, so its finding shows only in the counts.
         xml_set_attr(xml_first_element(d.find("/COMPORTS")), "port", "");
         return std::vector<TiXmlElement*>{};
     }},
    {"every ID made unique again",
     [](myXMLdocument& d) {
         std::vector<TiXmlElement*> stations = stations_of(d);
         // IDs run from 100 up, 105 for the last of the six stations left.
         for (size_t i = 0; i < stations.size(); ++i)
             xml_set_attr(stations[i], "id", std::to_string(100 + i).c_str());
         return stations;
     }},
};

} // namespace

TEST(CheckMarks, EachChangeLeavesWhatTheWholeCheckFinds) {
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load_text(setup_text, sizeof setup_text - 1, "t.xml"), nullptr) << document.error();
    check_marks marks;
    marks.rebuild(document);
    expect_as_whole_check(document, marks);
    // A station counts again after each step that leaves it sharing an ID: two, three and three
    // sharers in the first three steps already give 8, above the limit of 6 tested below.
    size_t duplicates_seen = 0;
    for (const change_case& step : scenario) {
        SCOPED_TRACE(step.name);
        std::vector<TiXmlElement*> touched = step.change(document);
        // The same marks go through the whole scenario without another rebuild, so anything left
        // stale by one step can show in a later one.
        marks.update(document, touched);
        expect_as_whole_check(document, marks);
        for (TiXmlElement* station : stations_of(document))
            if (marks.error_note(station).find("is also the ID") != std::string::npos) ++duplicates_seen;
    }
    // the scenario went through shared IDs, and out of them
    EXPECT_GT(duplicates_seen, 6u);
    for (TiXmlElement* station : stations_of(document))
        EXPECT_EQ(marks.error_note(station).find("is also"), std::string::npos);
}

TEST(CheckMarks, AnotherSetupIsCheckedWhole) {
    myXMLdocument first(nullptr), second(nullptr);
    ASSERT_NE(first.load_text(setup_text, sizeof setup_text - 1, "a.xml"), nullptr);
    const std::string text = "<SETUP><STATIONS><STATION id=\"7\" /><STATION id=\"7\" /></STATIONS></SETUP>";
    ASSERT_NE(second.load_text(text.data(), text.size(), "b.xml"), nullptr);
    check_marks marks;
    marks.rebuild(first);
    // The marks were built from the first document, and the empty list names no change: the update
    // must see by itself that the document is another.
    marks.update(second, {});
    expect_as_whole_check(second, marks);
    // rfind with position 0 matches only at the start, so the note of row 1 must begin with this
    // message and name row 2, the other holder of the ID.
    EXPECT_EQ(marks.error_note(stations_of(second)[0]).rfind("Station ID \"7\" is also the ID of row 2", 0),
              0u);
}

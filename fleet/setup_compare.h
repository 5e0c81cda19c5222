#pragma once
// Two setups compared station by station: the ports and folders that differ, the stations
// only in one of them, and for stations in both every element and attribute that differs;
// then everything outside the stations (the root's name and attributes, other elements).
// Stations are matched by ID (a repeated ID by order among the stations of that ID);
// sequence entries by their tag, header, channel and port. Formatting, attribute order,
// comments and the letter case of tags the program reads in any case are no difference.

#include "lib/lib_xml.h"
#include "lib/work_step.h"

#include <string>
#include <vector>

enum class difference_kind {
    setting,               // a port or folder of the setup
    station_only_in_first, // a station whose ID the second setup lacks
    station_only_in_second,
    station_value,   // an attribute that differs, or is only on one side
    station_element, // an element only in one of the two stations
    setting_element, // an element outside the stations only in one of the two setups
};

struct setup_difference {
    difference_kind kind;
    std::string station;                   // the station's ID (UTF-8); "" for a setting
    TiXmlElement* first_station = nullptr; // the station in each setup, when it is there
    TiXmlElement* second_station = nullptr;
    std::string path;      // "CONFIGURATION/GSM_INTERVAL", "COMPORT direct"; "" for the station itself
    std::string attribute; // "value"; "" for an element or a station only on one side
    std::string first_value, second_value; // UTF-8; "(none)" where the attribute is missing
    bool in_first = true;                  // station_element: on which side the element is
    // a value a dialog edits, in the user's terms: the field's caption ("Slow sequence, " before
    // a sequence's) and both values as the dialog shows them ("20 min"; a PIN never: "changed");
    // for a channel measured on one side only: its row, "measured" / "not measured";
    // field "" for content the field table does not know
    std::string field, first_shown, second_shown;
    // where it lies, for taking the second setup's side over: for a value, the element that
    // holds the attribute in each setup and the attribute's own name; for an element on one
    // side only, that element on its side (the other null) and the element it sits under in
    // the first setup. All null for the root's name, which is never taken over.
    TiXmlElement* first_element = nullptr;
    TiXmlElement* second_element = nullptr;
    TiXmlElement* first_parent = nullptr;
    std::string attribute_name;
};

// every difference, in the order of the first setup's stations, then the stations only in
// the second, then the ports and folders, then the rest outside the stations. A PIN (an
// attribute "pin", the attributes of PIN_CODE) is shown as one asterisk per character. Both documents are
// completed (complete_setup) first. step is told of each station of the first setup; when it
// says stop, what was found so far is returned.
std::vector<setup_difference> compare_setups(myXMLdocument& first, myXMLdocument& second,
                                             const work_step& step = work_step());

// one difference as a line: "station 12: GSM power On duration: 20 min -> 30 min", "station 12:
// PIN code: changed", content the field table does not know by its element and attribute
// ("station 12: CONFIGURATION/SYSCTRL acq_dump: on -> off"),
// "station 15: only in B.xml", "COMPORT direct name: COM1 -> COM3"; the names stand for the
// two setups, arrow between the values ("->" on the command line)
std::string difference_line(const setup_difference& difference, const std::string& first_name,
                            const std::string& second_name, const char* arrow);

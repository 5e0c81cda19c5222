#pragma once
// The checker: reads a whole setup and says what would go wrong in the field (two stations
// with one ID, a PIN of three digits, a GSM that never switches off, a threshold "12,5"...).
// It changes nothing in the document.

#include <string>
#include <vector>

class myXMLdocument;
class TiXmlElement;

enum finding_severity { severity_error, severity_warning };

// one problem found
struct finding {
    finding_severity severity = severity_error;
    // the station's 1-based place among the stations, its element and its ID as written;
    // 0, null and "" for the ports and folders
    int row = 0;
    TiXmlElement* station = nullptr;
    std::string station_id;
    // the element and attribute that hold the value ("GSM_DURATION" "value", "STATION" "pin")
    std::string element;
    std::string attribute;
    // the field's caption as the dialogs show it (the field table's); "" for a value no
    // dialog edits
    std::string field;
    // the sequence the value belongs to (0 slow, 1 fast, 2 health, else its number); -1: none
    int sequence = -1;
    // what was found and what is expected, in the user's language written in the document's
    // encoding (its own texts in it as they stand); never a PIN
    std::string message;
    // the 1-based line of the start tag of the element that holds the value (for a duplicate
    // ID or phone number, of the station's own start tag); 0 when the document kept no lines
    int line = 0;
};

// every finding of the document, stations in their order, each station's findings in the
// order of its fields; none for a document without a root
std::vector<finding> check_setup(myXMLdocument& document);
// the findings that concern one station alone (everything but duplicates), with row and
// ID filled in; utf8: how its texts are encoded (characters of the SMS texts)
std::vector<finding> check_station(TiXmlElement* station, int row, bool utf8);

// the ports' and folders' findings alone
std::vector<finding> check_ports(myXMLdocument& document);

// a station among those that share an ID or a phone number, with its 1-based row
struct duplicate_member {
    TiXmlElement* station;
    int row;
};
// the key under which stations are the same station (phones false: the ID, the number when
// it is a plain one, so "007" is "7") or share a phone number; false when the station has
// none to share (no ID; an empty or placeholder number, which have their own finding)
bool duplicate_key(TiXmlElement* station, bool phones, std::string* key);
// the findings of one group of stations with the same key, in row order: each names the
// rows of the others, at its own line; none for a group of one. utf8: the setup's encoding,
// that of the messages
void add_duplicate_findings(const std::vector<duplicate_member>& group, bool phones, bool utf8,
                            std::vector<finding>& out);

// how many errors and warnings
struct finding_count {
    int errors = 0;
    int warnings = 0;
};
finding_count count_findings(const std::vector<finding>& findings);
// "1 error, 3 warnings"
std::string count_text(const finding_count& count);
// the same in the user's language, for the window and the report (--check keeps count_text,
// which scripts read)
std::string shown_count_text(const finding_count& count);
// the station as a person names it, in the user's language and in UTF-8 (its ID read in the
// setup's encoding): "station 12 (row 4)"; "ports and folders" for none
std::string finding_place(const finding& item, bool utf8_setup);

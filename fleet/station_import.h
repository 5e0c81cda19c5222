#pragma once
// Stations imported from a spreadsheet: a CSV file whose header row names its columns (the
// columns of the station list export, plus "PIN"). A row whose ID is not in the setup adds
// a station (a new station's values, the row's over them, at the end in the file's
// order); a row whose ID is found updates that station, in the columns present and not
// empty. Rows that cannot be used are listed with their line and reason, and skipped; a
// reason names the field and the rule it breaks, never the value (which may be a PIN).
// The apostrophe the export puts before a text a spreadsheet would run as a formula is
// taken away again.

#include "lib/lib_xml.h"

#include <string>
#include <vector>

class station_recorder;

// one value a row brings: the station attribute or configuration value it goes to
struct import_value {
    int column;         // index into import_columns
    std::string bytes;  // in the setup's encoding, as stored (times in seconds)
    std::string before; // UTF-8; what the station holds now (updates)
    bool had_before = false;
};

struct import_row {
    int line = 0;
    std::string id;                   // UTF-8, as the row gives it
    TiXmlElement* station = nullptr;  // the station updated; null for a station to add
    std::vector<import_value> values; // for an update, only those that change
};

struct import_skip {
    int line = 0;
    std::string reason; // UTF-8: "no ID", "the ID \"x\" is not a whole number"...
};

struct station_import_plan {
    std::string error; // why the file cannot be used at all; "" when it can
    std::vector<import_row> additions;
    std::vector<import_row> updates; // stations that change
    long unchanged = 0;              // rows of stations that already hold the row's values
    std::vector<import_skip> skipped;
    // values that break a warning rule of their field (the row is imported): line and reason
    std::vector<import_skip> warnings;
    std::vector<std::string> ignored_columns; // header texts that name no known column
    xml_encoding encoding = xml_encoding::latin1;

    // the preview, one line per station to add or update, per skipped row, per warning and
    // per ignored column, in that order, arrow between old and new values (UTF-8)
    std::vector<std::string> lines(const char* arrow) const;
    // "2 stations to add, 1 to update, 1 already up to date, 1 row skipped"
    std::string summary() const;
};

// the known columns, by header text; matched without regard to letter case and blanks around
struct import_column {
    const char* header;
    const char* element;   // the CONFIGURATION child; null for an attribute of STATION
    const char* attribute; // "value", "gsm_call", "phone_nbr"...
    int unit_seconds;      // 3600 hours, 60 minutes; 0 a text
};
extern const import_column import_columns[];
extern const int import_column_count;

// what importing the CSV bytes into the stations of STATIONS would do; changes nothing.
// Values the setup's encoding cannot hold make their row skipped.
station_import_plan plan_station_import(const std::string& csv_bytes, TiXmlElement* stations,
                                        xml_encoding encoding);
// carries the plan out on the same STATIONS, unchanged since it was planned: updates first,
// then the additions at the end; every station is told to recorder (when given).
// Returns the number of stations added and updated.
long import_stations(const station_import_plan& plan, TiXmlElement* stations, station_recorder* recorder);

#pragma once
// The "Import Stations" dialog: the preview of a CSV import (stations to add and to update
// with each row's changes, rows skipped with their line and reason) and the import itself.

#include "fleet/station_import.h"
#include "ui/dialog_form.h"

#include <string>
#include <vector>

class Platform;
class station_recorder;

class TFimport_stations : public dialog_form {
public:
    explicit TFimport_stations(Platform& platform);

    // Shows the preview of importing the CSV bytes (read from the file named) into STATIONS
    // and waits for the user. On Import the stations are added and updated, each told to
    // recorder, and the number of stations added and updated is returned; 0 after
    // Cancel (nothing changed). A file that cannot be used is told and nothing is shown.
    long import_from(const std::string& file_name, const std::string& csv_bytes, TiXmlElement* stations,
                     xml_encoding encoding, station_recorder& recorder);
    // as above, for the import already planned on the same STATIONS (plan_station_import),
    // with the preview's lines made from it (preview_lines)
    long import_planned(const std::string& file_name, station_import_plan planned,
                        std::vector<std::string> lines, TiXmlElement* stations, station_recorder& recorder);
    // the preview's lines of a plan, one per station to add or update and per row skipped
    static std::vector<std::string> preview_lines(const station_import_plan& planned);

    void Button1Click(); // "Import"
    void Button2Click(); // "Cancel"
    void FormKeyDown(int key);
    void setup_display_conditions();

    Label lb_file{"lb_file"};
    StringGrid StringGrid_preview{"StringGrid_preview"};
    Label lb_summary{"lb_summary"};
    Button Button1{"Button1"}; // "Import"
    Button Button2{"Button2"}; // "Cancel"

    // the plan the preview shows
    station_import_plan plan;
    // what the last import did: "Imported: 3 added, 1 updated, 1 row skipped"; "" when the
    // last showing imported nothing
    std::string outcome;

private:
    Platform& platform_;
};

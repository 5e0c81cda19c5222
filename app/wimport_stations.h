#pragma once
// The "Import Stations" dialog: the preview of a CSV import (stations to add and to update
// with each row's changes, rows skipped with their line and reason) and the import itself.

#include "fleet/station_import.h"
#include "ui/dialog_form.h"

#include <optional>
#include <string>
#include <vector>

class Platform;

class TFimport_stations : public dialog_form {
public:
    explicit TFimport_stations(Platform& platform);

    // Shows the preview of the import planned from the file named (plan_station_import),
    // with the preview's lines made from it (preview_lines), and waits for the user; changes
    // nothing. On Import: the plan, the rows to import; nullopt after Cancel. A plan that
    // cannot be used is told and nothing is shown.
    std::optional<station_import_plan> confirm(const std::string& file_name, station_import_plan planned,
                                               std::vector<std::string> lines);
    // the preview's lines of a plan, one per station to add or update and per row skipped
    static std::vector<std::string> preview_lines(const station_import_plan& planned);
    // what an import of the plan does: "Imported: 3 added, 1 updated, 1 row skipped"
    static std::string outcome_of(const station_import_plan& planned);

    void Button1Click(); // "Import"
    void Button2Click(); // "Cancel"
    void FormKeyDown(int key);
    void setup_display_conditions();

    Label lb_file{"lb_file"};
    StringGrid StringGrid_preview{"StringGrid_preview"};
    Label lb_summary{"lb_summary"};
    Button Button1{"Button1"}; // "Import"
    Button Button2{"Button2"}; // "Cancel"

    // the plan the preview shows, while it is shown
    station_import_plan plan;

private:
    Platform& platform_;
};

#pragma once
// The versions of a setup file in the user's terms: what each save changed (a summary
// from the comparison of the content it replaced with the content it wrote), and the
// history of one station (the saves that changed it, each field before and after, as the
// station dialog words and shows it). The versions themselves are kept by lib/version_store.

#include "lib/version_store.h"
#include "lib/work_step.h"

#include <string>
#include <vector>

class myXMLdocument;
struct setup_difference;

// what one save changed, counted
struct version_counts {
    long added = 0, removed = 0, changed = 0; // stations
    long settings = 0;                        // ports, folders and the rest outside the stations
};
version_counts count_differences(const std::vector<setup_difference>& differences);
// the form a version keeps ("added 2 removed 0 changed 5 settings 1"), and back; false when
// the text is not of that form
std::string summary_record(const version_counts& counts);
bool read_summary_record(const std::string& record, version_counts& counts);
// a version's summary in the user's language: "Stations added: 2, removed: 0, changed: 5;
// settings changed"; "No difference"; "" when it was never worked out; a record of another
// form as it stands
std::string summary_text(const std::string& record);

// keeps old_content, which a save is about to replace in file with new_text, as a version
// with the summary of their differences (worked out here: the setups are parsed and
// compared). true when it was NOT kept (reason in *error)
bool keep_replaced_version(const std::string& file, const std::string& old_content,
                           const std::string& new_text, std::string* error);
// the summary record of a save from old_content to new_text; "" when either is no setup
std::string summary_of_save(const std::string& old_content, const std::string& new_text);
// keeps the content file has now, before a mode writes over it (nothing when there is no
// such file, or no version store: version_store_folder() is ""); true when it was NOT kept
// (reason in *error)
bool keep_file_before_writing(const std::string& file, const std::string& new_text, std::string* error);

// one field of a station as a save changed it
struct field_change {
    std::string field;         // the station dialog's caption ("GSM power On duration"), or the
                               // element and attribute for what the dialog does not show
    std::string before, after; // as the dialog shows them ("20 min"); both "" for a PIN, whose
                               // values are never shown (field_change_line says "changed")
};
// "GSM power On duration: 20 min -> 30 min", "PIN code: changed"
std::string field_change_line(const field_change& change, const char* arrow);
// a save that changed the station
struct station_change {
    unsigned number = 0; // the version holding the station as it was before the save
    long long time = 0;  // of the save
    std::string user;
    bool added = false;   // the save brought the station in
    bool removed = false; // the save took it out
    std::vector<field_change> fields;
};
struct station_history {
    std::vector<station_change> changes; // newest first
    std::vector<std::string> unreadable; // versions left out, each "NAME: reason"
    std::string problem;                 // why the store cannot be read
};
// the saves of file's history that changed the station of that ID, each version compared
// with the one after it (the newest with the file as it is now); step is told of each version
station_history history_of_station(const std::string& file, const std::string& id,
                                   const work_step& step = work_step());
// the changes of the station of that ID between two setups (none when it is in neither)
station_change station_differences(myXMLdocument& before, myXMLdocument& after, const std::string& id);

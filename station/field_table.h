#pragma once
// The field table: one entry for every value the user edits in the station dialog, the
// sequence dialogs and the main window, with its caption, unit, values, the value of a new
// station, its help and the rules that read it (acquisition/field_info.h holds the entry
// and the sequence dialogs' part). The dialogs' tool tips and marks, the checker, the
// report, the station list's columns, the import, the compare and the help all take their
// words from here, so a caption or a unit is written once.

#include "acquisition/field_info.h"
#include "lib/lib_text.h" // html_escaped, which the pages of the field table use

#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

// the station dialog's fields, in the dialog's order
const std::vector<field_info>& station_fields();
// the main window's fields (ports and folders)
const std::vector<field_info>& setup_fields();
// every field: the station's, the sequences', the main window's
const std::vector<const field_info*>& all_fields();
// the field of that key; null when there is none
const field_info* find_field(const std::string& key);
// the field stored in that element and attribute of a station or of the setup (for a
// sequence entry, the first field of that element); null when the table does not know it
const field_info* find_field(const std::string& element, const std::string& attribute);
// the caption of the field of that key (a key the table holds)
const std::string& field_caption(const char* key);

// seconds in the unit the dialog shows the field in, what is left over in the smaller units:
// "24 h", "20 min", "1 h 30 min", "1 min 30 s"
std::string seconds_in_field_unit(const field_info& field, int64_t seconds);
// a count given in the file's unit (seconds) as the dialog shows it (seconds_in_field_unit);
// a text that is not a plain number is quoted as it stands
std::string count_in_field_unit(const field_info& field, const char* stored);
// a stored value as the user reads it: a count in the field's unit, a number with its unit,
// a text as it stands, "on" or "off", a secret never ("set" / "empty")
std::string shown_value(const field_info& field, const char* stored);

// the help of a field as plain text: what it does, unit, values, default, the rules that
// read it, where it is stored
std::string field_help_text(const field_info& field);
// the same as an HTML fragment (a heading and a definition list), for the help window and
// the user guide; html_escape'd
std::string field_help_html(const field_info& field);

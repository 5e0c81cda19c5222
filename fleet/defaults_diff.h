#pragma once
// What sets a station apart from a new one: every field of the station dialog and of its
// three sequences whose value differs from the value a new station receives, both values
// as the dialogs show them. The Station ID is left out: every station has its own.

#include "lib/lib_xml.h"

#include <iosfwd>
#include <string>
#include <vector>

struct mode_arguments;

struct default_difference {
    std::string field;         // the caption, "Slow sequence, " before a sequence's field
    std::string value;         // the station's, as the dialog shows it ("30 min")
    std::string default_value; // a new station's; for the PIN neither is shown
};

// the fields of the station (as the station dialog completes it) that differ from a new
// station's, in the dialogs' order; texts in UTF-8 (encoding: the document's)
std::vector<default_difference> station_default_differences(TiXmlElement* station, xml_encoding encoding);
// "GSM power On duration: 30 min (new station: 20 min)"; "PIN code: not the default PIN"
std::string default_difference_line(const default_difference& difference);

// --defaults-diff FILE [--station ID]: one line per differing field of each station (or of the
// station of that ID), "station ID: ..." before it; 0 when none differs, 1 when some do, 2 when
// the file cannot be read or has no station of that ID
int run_defaults_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
int defaults_diff_file(const std::string& file, const std::string* station_id, std::ostream& out,
                       std::ostream& err);

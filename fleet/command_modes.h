#pragma once
// The command-line modes: each runs without a window on the files named on the command
// line, writes to the streams it is given (out: what the mode produces; err: what went
// wrong) and returns the exit status. The parser (qt/command_line.cpp) lists them; tests
// call them directly.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class myXMLdocument;

// what the command line gave a mode
struct mode_arguments {
    std::string option;             // the mode's option without dashes ("report"), for messages
    std::vector<std::string> files; // the files named, in order
    std::string output;             // the file of -o
    bool has_output = false;        // -o was given
    std::string station = {};       // the ID of --station
    bool has_station = false;       // --station was given
    std::string model = {};         // the power model file of --model
    bool has_model = false;         // --model was given
    bool csv = false;               // --csv was given
    // the user has no state folder yet (nothing was ever kept): --history lists no version
    bool no_state_folder_yet = false;
};

// --check FILE...: the findings of each file, compiler style, sorted by line, then one
// summary line per file; 0 without errors, 1 when a file has one, 2 when a file cannot be read
int run_check_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
// --report FILE -o OUT.html: the report of the setup; 0, or 2 with the reason
int run_report_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
// --export-csv FILE -o OUT.csv: the station list as CSV; 0, or 2 with the reason
int run_export_csv_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);

// --import-csv FILE.csv SETUP.xml -o OUT.xml and --diff A.xml B.xml; usage errors give 2
int run_import_csv_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
int run_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);

// --history FILE [--station ID]: the versions kept of FILE, newest first, one a line: "N<tab>date
// time<tab>user<tab>summary"; with --station, one line per field of that station each save
// changed ("N<tab>date time<tab>user<tab>caption: before -> after"); 0, or 2 when the store
// cannot be read (versions that cannot be read are named as warnings and left out). No
// version kept yet (no state folder yet either) is no failure: the error stream says so, 0
int run_history_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
// --version-of FILE N -o OUT: version N of FILE written as OUT (refused onto FILE itself); 0,
// or 2 with the reason
int run_version_of_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);

// true after writing the reason when the output file is one of the inputs (the same file
// or a link to it): a mode then writes nothing
bool refused_as_output(const std::string& output, const std::vector<std::string>& inputs, std::ostream& err);

// a file name as the modes print it: a line end, a tab or another control character in it
// written as \n, \r, \t or \xHH, so that no name can make a line of its own
std::string shown_file(const std::string& name);

// loads a setup for a mode as Open reads it first (a file without declaration whose text
// reads as UTF-8 is read as UTF-8, with a warning that says so); null after writing
// "FILE: error: <reason>". keep_lines: the document keeps each element's line
std::unique_ptr<myXMLdocument> load_setup(const std::string& file, bool keep_lines, std::ostream& err);

// the same without the command line
int check_files(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
int write_report_file(const std::string& setup_file, const std::string& report_file, std::ostream& err);
int write_station_csv_file(const std::string& setup_file, const std::string& csv_file, std::ostream& err);
// --import-csv FILE.csv SETUP.xml -o OUT.xml: the preview lines and their summary, then the
// setup with the stations imported written to OUT.xml; 0, 1 when rows were skipped (the
// others imported), 2 when a file cannot be read or written (with its reason)
int import_csv_to_file(const std::string& csv_file, const std::string& setup_file,
                       const std::string& output_file, std::ostream& out, std::ostream& err);
// the history modes without the command line
int history_of_file(const std::string& file, std::ostream& out, std::ostream& err);
int history_of_station_in_file(const std::string& file, const std::string& id, std::ostream& out,
                               std::ostream& err);
int write_version_file(const std::string& file, unsigned number, const std::string& output,
                       std::ostream& err);
// --diff A.xml B.xml: one line per difference, in the order of A's stations, then the
// stations only in B, then the ports and folders; 0 when the setups are the same in
// content, 1 when they differ, 2 when a file cannot be read (with its reason)
int diff_files(const std::string& first_file, const std::string& second_file, std::ostream& out,
               std::ostream& err);

#pragma once
// The command-line modes of the fleet operations: each runs without a window on the files
// named, writes what it produces to out and what went wrong to err, and returns the exit
// status.

#include <iosfwd>
#include <string>

struct mode_arguments;

// the modes as the command line runs them (fleet/command_modes.h): usage errors give 2
int run_import_csv_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
int run_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err);

// --import-csv FILE.csv SETUP.xml -o OUT.xml: the preview lines and their summary, then the
// setup with the stations imported written to OUT.xml; 0, 1 when rows were skipped (the
// others imported), 2 when a file cannot be read or written (with its reason)
int import_csv_to_file(const std::string& csv_file, const std::string& setup_file,
                       const std::string& output_file, std::ostream& out, std::ostream& err);
// --diff A.xml B.xml: one line per difference, in the order of A's stations, then the
// stations only in B, then the ports and folders; 0 when the setups are the same in
// content, 1 when they differ, 2 when a file cannot be read (with its reason)
int diff_files(const std::string& first_file, const std::string& second_file, std::ostream& out,
               std::ostream& err);

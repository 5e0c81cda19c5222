#pragma once
// The command line: either the window, on a new setup or on one file, or one of the modes
// that run without a window (and without a display) and end the program.

#include <optional>
#include <string>

// what start-up does once the command line is read
struct start_request {
    // set: the program ends at once with this status (--help, --version, a mode, a usage
    // error); the output is written already
    std::optional<int> exit_status;
    // the file to open in the window; empty for a new setup
    std::string file;
};

// reads the arguments (argv[0] is the program); runs a mode when one is asked for,
// writing to standard output and error. Creates no QApplication: a mode needs no display.
start_request read_command_line(int argc, char* argv[]);

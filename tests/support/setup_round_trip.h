#pragma once
// The whole life of a setup file in the editor, on any bytes: the main window opens it
// (load, complete, list), every station is opened in the station dialog, each of its
// sequences in the sequence dialog with both extension dialogs, all confirmed; the setup
// is saved and the saved file opened again. What was saved must come back as
// the same tree, in the same encoding, and save again to the same bytes. Needs no test
// framework, so the fuzz target and the tests that keep its findings share it.

#include <cstddef>
#include <string>

// "" when the bytes are refused as a setup file or come back unchanged; otherwise what
// differs, with both trees. The bytes are written to work_file for the main window to open.
std::string setup_round_trip(const char* data, size_t size, const std::string& work_file);

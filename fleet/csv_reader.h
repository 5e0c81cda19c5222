#pragma once
// A CSV file as a spreadsheet writes it (RFC 4180): fields separated by a comma or a
// semicolon (the one the header row uses more), a field quoted when it holds the separator,
// a quote (doubled) or a line break, lines ended by CRLF or LF. A quote that does not open
// a field is a character of it; a line break inside a quoted field is kept as written. The
// bytes are UTF-8 (a byte-order mark is dropped) or, when they are not valid UTF-8, Latin-1.

#include <cstddef>
#include <string>
#include <vector>

struct csv_row {
    int line = 0;                    // the line of the file where the row starts, from 1
    std::vector<std::string> fields; // UTF-8
};

struct csv_table {
    char separator = ',';
    bool latin1 = false;       // the bytes were read as Latin-1
    std::vector<csv_row> rows; // every row, the header first; rows of empty fields left out
    int unclosed_line = 0;     // the line of a quoted field that the file never closes; 0: none
};

// the rows of the CSV text; a quoted field still open at the end ends there, and
// unclosed_line tells where it began
csv_table read_csv(const std::string& bytes);

// a list of stations is far smaller: this only keeps a wrong file from filling memory
constexpr size_t max_station_list_size = size_t(64) << 20;
// how reading a station list file went
enum class list_read { read, too_large, failed };
// reads the whole file into bytes, up to max_station_list_size; a pipe, a device or a folder
// is refused at once, without waiting for it; reason: the system's reason when it failed
list_read read_station_list(const std::string& file, std::string& bytes, std::string& reason);

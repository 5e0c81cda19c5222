#pragma once
// A fleet generator for benchmarks and tests: a whole setup file of complete stations, in
// the file form the editor writes, every station with every kind of entry (identity, the
// whole CONFIGURATION, three sequences with measured channels on ports 0, 5 and 6 with and
// without thresholds, the battery with its threshold, the SMS and two output actions).
// About 2.8 KB a station: 10,000 stations make a file of about 28 MB.

#include <string>

// the file's bytes for that many stations (none for 0 or less); the same count gives the
// same bytes, and stations differ from each other in identity and values
std::string fleet_text(int stations);

// writes fleet_text(stations) to the file; true when it was not written
bool write_fleet(const std::string& path, int stations);

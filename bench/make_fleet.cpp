// Writes a fleet setup file: make_fleet STATIONS FILE
#include "bench/fleet.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fleet STATIONS FILE\n");
        return 2;
    }
    // atoi gives 0 for text that does not start with a number; the file then comes out empty and
    // the exit code is 0.
    int stations = std::atoi(argv[1]);
    bool failed = write_fleet(argv[2], stations);
    if (failed) {
        std::fprintf(stderr, "make_fleet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

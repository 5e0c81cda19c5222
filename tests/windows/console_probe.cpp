// A window program that writes as the editor's modes do: texts of the user's language on
// standard output, a message on standard error, and the exit status it is given.
#include "qt/console.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    use_starting_console();
    std::cout << "Stations \xC3\x9C"
                 "berlingen \xE2\x80\x93 2026.xml: 3 stations\n";
    std::cerr << "error: not found\n";
    std::cout.flush();
    return argc > 1 ? std::atoi(argv[1]) : 0;
}

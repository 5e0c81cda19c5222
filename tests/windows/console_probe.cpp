// A window program that writes as the editor's modes do: texts of the user's language on
// standard output, a message on standard error, and the exit status it is given:
//   console_probe STATUS [long]   ("long": then 3,000 dashes on a line of their own)
#include "qt/console.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
    use_starting_console();
    std::cout << "Stations \xC3\x9C"
                 "berlingen \xE2\x80\x93 2026.xml: 3 stations\n";
    std::cerr << "error: not found\n";
    if (argc > 2 && std::strcmp(argv[2], "long") == 0) {
        for (int i = 0; i < 3000; ++i)
            std::cout << "\xE2\x80\x93";
        std::cout << "\n";
    }
    std::cout.flush();
    return argc > 1 ? std::atoi(argv[1]) : 0;
}

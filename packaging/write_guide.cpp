// Writes the user guide that is installed beside the program: the same page the program's
// help window shows, made from the same field table.
#include "app/user_guide.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.html\n", argv[0]);
        return 2;
    }
    const std::string html = user_guide_html();
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 2;
    }
    const bool written = std::fwrite(html.data(), 1, html.size(), out) == html.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "%s: the guide could not be written\n", argv[1]);
        return 2;
    }
    return 0;
}

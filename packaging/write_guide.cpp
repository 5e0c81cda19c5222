// Writes the user guide that is installed beside the program: the same page the program's
// help window shows, made from the same field table, in one of the program's languages
// through the translations built into it.
#include "app/user_guide.h"
#include "lib/lib_tr.h"
#include "qt/translation.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LANGUAGE OUT.html\n", argv[0]);
        return 2;
    }
    const std::string language = argv[1];
    set_ui_language(language);
    // a language the program does not speak, or translations that did not load, would give
    // an English page under another language's name
    if (ui_language() != language ||
        (language != "en" && ostrel_tr("guide", "User Guide") == std::string("User Guide"))) {
        std::fprintf(stderr, "%s: no translations of the language %s\n", argv[0], argv[1]);
        return 2;
    }
    const std::string html = user_guide_html(language);
    FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 2;
    }
    const bool written = std::fwrite(html.data(), 1, html.size(), out) == html.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "%s: the guide could not be written\n", argv[2]);
        return 2;
    }
    return 0;
}

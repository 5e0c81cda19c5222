// open_save IN OUT: what the editor does with a setup file from Open to Save As, without a
// window: open the file, complete it, list its stations as the main window does, save it.
#include "app/setup.h"
#include "lib/lib_xml.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: open_save IN OUT\n");
        return 2;
    }
    myXMLdocument document(nullptr);
    if (!document.load(argv[1])) {
        std::fprintf(stderr, "open_save: %s\n", document.error().c_str());
        return 1;
    }
    setup_elements setup = complete_setup(document);
    int rows = 0;
    for (TiXmlElement* station = xml_first_element(setup.el_stations); station; station = xml_next_element(station))
        ++rows;
    bool failed = document.save(argv[2]);
    if (failed) {
        std::fprintf(stderr, "open_save: %s\n", document.error().c_str());
        return 1;
    }
    std::printf("%d stations\n", rows);
    return 0;
}

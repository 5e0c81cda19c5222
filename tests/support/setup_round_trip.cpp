#include "tests/support/setup_round_trip.h"

#include "app/setup.h"
#include "lib/lib_xml.h"
#include "tests/support/tree_dump.h"

std::string setup_round_trip(const char* data, size_t size) {
    myXMLdocument document(nullptr);
    if (!document.load_text(data, size, "input.xml")) return "";
    complete_setup(document);

    std::string saved_tree = tree_dump(document);
    std::string saved = document.text();
    myXMLdocument again(nullptr);
    if (!again.load_text(saved.data(), saved.size(), "saved.xml"))
        return "the saved file does not load: " + again.error() + "\nsaved file:\n" + saved;
    std::string loaded_tree = tree_dump(again);
    if (loaded_tree != saved_tree)
        return "the saved file loads as another tree\nsaved:\n" + saved_tree + "loaded:\n" + loaded_tree +
               "saved file:\n" + saved;
    if (again.encoding() != document.encoding()) return "the saved file loads in another encoding";
    if (again.text() != saved) return "the saved file saves again differently\nfirst:\n" + saved + "again:\n" + again.text();
    return "";
}

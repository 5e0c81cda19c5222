#include "tests/support/setup_round_trip.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/application.h"
#include "app/wmain.h"
#include "lib/lib_xml.h"
#include "station/wedit_dorvi1f.h"
#include "tests/support/tree_dump.h"
#include "ui/scripted_platform.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// the sequence dialog opened by one of the station dialog's buttons: both extension
// dialogs opened from it and confirmed, then the sequence confirmed
void confirm_sequence(ScriptedPlatform& platform, const std::function<void()>& open_sequence) {
    platform.on_modal(*Facquisition_sequence, [&platform] {
        platform.on_modal(*Fext_analog, [] { Fext_analog->Button1Click(); });
        Facquisition_sequence->bt_analog_slowClick();
        platform.on_modal(*Fext, [] { Fext->Button1Click(); });
        Facquisition_sequence->bt_fluo_slowClick();
        Facquisition_sequence->Button1Click();
    });
    open_sequence();
}

// every station of the list opened in the station dialog, its three sequences each opened
// with both extension dialogs, and all of them confirmed; "" when every dialog came up as
// scripted
std::string confirm_every_station(ScriptedPlatform& platform) {
    StringGrid& list = Fmain->StringGrid_stations;
    for (int row = list.fixed_rows; row > 0 && row < list.row_count; ++row) {
        list.select(row, row);
        platform.on_modal(*Fedit, [&platform] {
            confirm_sequence(platform, [] { Fedit->Button7Click(); });
            confirm_sequence(platform, [] { Fedit->Button3Click(); });
            confirm_sequence(platform, [] { Fedit->Button4Click(); });
            Fedit->Button1Click();
        });
        Fmain->Button7Click();
        if (!platform.all_used())
            return "the dialogs of station row " + std::to_string(row) + " did not all open";
    }
    return "";
}

} // namespace

std::string setup_round_trip(const char* data, size_t size, const std::string& work_file) {
    // the main window opens files, so the bytes go through one
    FILE* file = std::fopen(work_file.c_str(), "wb");
    if (!file) return "cannot write " + work_file;
    bool failed = std::fwrite(data, 1, size, file) != size;
    if (std::fclose(file) != 0 || failed) return "cannot write " + work_file;

    ScriptedPlatform platform;
    Application application(platform);
    platform.answer_open(work_file);
    // a file whose root is not SETUP is opened anyway (the question comes only then)
    {
        myXMLdocument peek(nullptr);
        TiXmlElement* root = peek.load_text(data, size, work_file.c_str());
        // a file without declaration that reads as UTF-8: the answer taken from its size,
        // so that both readings are tried
        if (root && peek.undeclared_utf8()) {
            bool as_utf8 = size % 2 == 0;
            platform.answer_choice(as_utf8 ? 0 : 1);
            peek.read_undeclared_as_utf8 = as_utf8;
            root = peek.load_text(data, size, work_file.c_str());
        }
        if (root && !xml_name_equals(root, "SETUP")) platform.answer_question(true);
    }
    Fmain->Open1Click();
    // a file the editor refuses leaves the new setup open, which is no round trip
    if (Fmain->file_name != work_file) return "";
    std::string difference = confirm_every_station(platform);
    if (!difference.empty()) return difference;

    // what Save writes: the edit boxes committed, the document in its file form
    Fmain->commit_edits();
    myXMLdocument& document = *Fmain->document;
    std::string saved_tree = tree_dump(document);
    std::string saved = document.text();
    // read again as the user read it
    bool undeclared_utf8 = document.encoding() == xml_encoding::utf8;
    myXMLdocument again(nullptr);
    again.read_undeclared_as_utf8 = undeclared_utf8;
    if (!again.load_text(saved.data(), saved.size(), "saved.xml"))
        return "the saved file does not load: " + again.error() + "\nsaved file:\n" + saved;
    std::string loaded_tree = tree_dump(again);
    if (loaded_tree != saved_tree)
        return "the saved file loads as another tree\nsaved:\n" + saved_tree + "loaded:\n" + loaded_tree +
               "saved file:\n" + saved;
    // a file of ASCII bytes alone reads the same in both encodings (a UTF-8 document whose
    // only other characters were written as references): without a declaration the editor
    // takes it for Latin-1, as it takes every such file
    bool ascii =
        std::all_of(saved.begin(), saved.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (again.encoding() != document.encoding() && !ascii) return "the saved file loads in another encoding";
    std::string second = again.text();
    if (second == saved) return "";
    // texts side by side come back as one text, whose blanks at the joint the next save may
    // write otherwise; from there on the file must stay as it is
    myXMLdocument third(nullptr);
    third.read_undeclared_as_utf8 = undeclared_utf8;
    if (!third.load_text(second.data(), second.size(), "saved-again.xml") || tree_dump(third) != saved_tree ||
        third.text() != second)
        return "the saved file saves again differently\nfirst:\n" + saved + "again:\n" + second;
    return "";
}

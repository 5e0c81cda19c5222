// The main window's fleet commands: stations imported from a CSV file, the setup compared
// with another setup file, and the settings of one station applied to others.
#include "app/wmain.h"
#include "app/user_guide.h"
#include "app/wdefaults_diff.h"

#include "app/application.h"
#include "app/wapply_stations.h"
#include "app/wcompare.h"
#include "app/wimport_stations.h"
#include "app/history_recorder.h"
#include "lib/lib_tr.h"
#include "lib/xml_limits.h"
#include "lib/lib_xml_tree.h"
#include "fleet/csv_reader.h"
#include "fleet/fleet_text.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

const char* const csv_filter = OSTREL_TR_NOOP("Fmain", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");
} // namespace

void TFmain::build_fleet_menus() {
    ImportStations1.caption = OSTREL_TR_NOOP("Fmain", "&Import Stations…");
    ImportStations1.hint =
        OSTREL_TR_NOOP("Fmain", "Adds and updates stations from a CSV file, with a preview");
    CompareWithFile1.caption = OSTREL_TR_NOOP("Fmain", "Co&mpare With File…");
    CompareWithFile1.hint =
        OSTREL_TR_NOOP("Fmain", "Lists the differences between this setup and another setup file");
    ApplySettings1.caption = OSTREL_TR_NOOP("Fmain", "A&pply Settings to Stations…");
    ApplySettings1.hint = OSTREL_TR_NOOP(
        "Fmain", "Copies chosen settings of the selected station into other stations, with a preview");
    // before Quit and its separator, after the file commands
    auto quit = std::find(File1.items.begin(), File1.items.end(), &N2);
    File1.items.insert(quit, {&ImportStations1, &CompareWithFile1});
    N3.caption = "-";
    DefaultsDiff1.caption = OSTREL_TR_NOOP("Fmain", "Differences from Defaul&ts…");
    DefaultsDiff1.hint = OSTREL_TR_NOOP(
        "Fmain", "Lists every field of the selected station whose value differs from a new station's");
    Stations1.items.insert(Stations1.items.end(), {&N3, &ApplySettings1, &DefaultsDiff1});
    PopupApply1.caption = OSTREL_TR_NOOP("Fmain", "&Apply Settings to Stations…");
    PopupApply1.hint = ApplySettings1.hint;
    StringGrid_stations.context_menu.push_back(&PopupApply1);
    PopupDefaultsDiff1.caption = OSTREL_TR_NOOP("Fmain", "Differences from Defaul&ts…");
    PopupDefaultsDiff1.hint = DefaultsDiff1.hint;
    StringGrid_stations.context_menu.push_back(&PopupDefaultsDiff1);

    ImportDialog1.filter = csv_filter;
    ImportDialog1.default_ext = "csv";
    CompareDialog1.filter = OpenDialog1.filter;
    CompareDialog1.default_ext = "xml";

    ImportStations1.on_click = [this] { ImportStations1Click(); };
    CompareWithFile1.on_click = [this] { CompareWithFile1Click(); };
    ApplySettings1.on_click = [this] { ApplySettings1Click(); };
    PopupApply1.on_click = [this] { ApplySettings1Click(); };
    DefaultsDiff1.on_click = [this] { DefaultsDiff1Click(); };
    PopupDefaultsDiff1.on_click = [this] { DefaultsDiff1Click(); };
}

void TFmain::UserGuide1Click() {
    platform_.show_help(ostrel_tr("Fmain", "User Guide"), user_guide_html());
}

void TFmain::DefaultsDiff1Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fdefaults_diff) return;
    commit_edits();
    Fdefaults_diff->show_station(station, document->encoding());
}

std::vector<TiXmlElement*> TFmain::all_stations() const {
    std::vector<TiXmlElement*> stations;
    for (TiXmlElement* child = xml_first_element(el_stations); child; child = xml_next_element(child))
        if (xml_name_equals(child, "STATION")) stations.push_back(child);
    return stations;
}

void TFmain::ImportStations1Click() {
    if (!Fimport_stations) return;
    commit_edits();
    if (!platform_.run_open_dialog(ImportDialog1)) return;
    const std::string chosen = ImportDialog1.file_name;
    bool utf8 = document->encoding() == xml_encoding::utf8;
    // every station added and updated is one step: one Undo takes the import back
    long imported = 0;
    history.begin(ostrel_tr("Fmain", "Import stations"));
    try {
        std::string bytes, reason;
        list_read read = read_station_list(chosen, bytes, reason);
        if (read != list_read::read) {
            if (read == list_read::too_large)
                reason = ostrel_tr("Fmain", "it is far larger than a list of stations");
            history.end();
            platform_.show_error(
                ostrel_arg(ostrel_tr("Fimport_stations", "The stations of \"%1\" cannot be imported: %2."),
                           chosen, reason));
            return;
        }
        history_recorder recorder(history);
        imported = Fimport_stations->import_from(chosen, bytes, el_stations,
                                                 utf8 ? xml_encoding::utf8 : xml_encoding::latin1, recorder);
    } catch (const std::bad_alloc&) {
        // what was imported before memory ran out goes again
        history.abandon();
        show_setup();
        platform_.show_error(
            ostrel_arg(ostrel_tr("Fmain", "The stations of \"%1\" were not imported; the setup "
                                          "is as it was.\nnot enough memory to import %1"),
                       chosen));
        return;
    }
    // never a setup the editor would refuse to open again once saved
    if (imported > 0 && document->text().size() > xml_file_size_limit()) {
        history.abandon();
        show_setup();
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain",
                      "The stations of \"%1\" were not imported: with them the setup would be larger "
                      "than %2 MB, more than the editor opens. The setup is as it was."),
            chosen, std::to_string(xml_file_size_limit() >> 20)));
        return;
    }
    history.end();
    if (imported == 0) return;
    note_change();
    show_setup();
    platform_.show_status(Fimport_stations->outcome);
}

void TFmain::CompareWithFile1Click() {
    if (!Fcompare) return;
    commit_edits();
    CompareDialog1.file_name = OpenDialog1.file_name;
    if (!platform_.run_open_dialog(CompareDialog1)) return;
    const std::string chosen = CompareDialog1.file_name;
    myXMLdocument other(nullptr);
    if (!other.load(chosen.c_str())) {
        std::string message =
            ostrel_arg(ostrel_tr("Fmain", "The file \"%1\" could not be opened for the comparison."), chosen);
        if (!other.error().empty()) message += "\n" + other.error();
        platform_.show_error(message);
        return;
    }
    Fcompare->on_open_station = [this](TiXmlElement* station) {
        if (!Fedit) return false;
        // as Edit Selected: one step when the dialog ends with OK
        TiXmlElement* before = xml_clone_element(station);
        bool changed = Fedit->edit_station(station);
        if (changed) {
            history.begin(ostrel_tr("Fmain", "Edit station"));
            history.replaced(station, before);
            history.end();
            note_change();
        } else {
            xml_delete_detached(before);
        }
        show_setup();
        return changed;
    };
    try {
        Fcompare->show_differences(*document, other, chosen);
    } catch (const std::bad_alloc&) {
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain", "The setup was not compared with \"%1\".\nnot enough memory to compare %1"),
            chosen));
    }
    Fcompare->on_open_station = nullptr;
}

void TFmain::ApplySettings1Click() {
    TiXmlElement* source = selected_station();
    if (!source || !Fapply_stations) return;
    commit_edits();
    station_targets targets;
    targets.selected = selected_stations();
    targets.shown = stations_view.shown();
    targets.all = all_stations();
    bool utf8 = document->encoding() == xml_encoding::utf8;
    // every target is one step: one Undo takes the whole apply back
    history.begin(ostrel_tr("Fmain", "Apply settings to stations"));
    history_recorder recorder(history);
    long changed = Fapply_stations->apply_to_stations(
        source, targets, utf8 ? xml_encoding::utf8 : xml_encoding::latin1, recorder);
    history.end();
    if (changed == 0) return;
    note_change();
    show_setup();
    // a success needs no box to close: the status bar says it
    platform_.show_status(changed == 1 ? ostrel_tr("Fmain", "Applied to 1 station")
                                       : ostrel_arg(ostrel_tr("Fmain", "Applied to %1 stations"), changed));
}

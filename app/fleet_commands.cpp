/*
 * Runs the commands that work on the whole setup: checking it, exporting or printing its report,
 * and exporting the station list. The constructor puts the menu items into the window's menus and
 * connects them to their handlers. A check hands its findings to the findings dialog, from which
 * open_finding leads to the control concerned, and the marks carry the same kind of findings into
 * the station list and the status text. The handlers call commit_edits before they read the
 * document, so that text still in the boxes is included.
 */
#include "app/fleet_commands.h"

#include "app/application.h"
#include "app/wfindings.h"
#include "app/wmain.h"
#include "fleet/report.h"
#include "fleet/station_csv.h"
#include "lib/lib_tr.h"
#include "lib/file_replace.h"
#include "station/wedit_dorvi1f.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

namespace {

// the open setup's file name with another extension ("setup.html"), or a plain name
std::string output_name(const std::string& setup_file, const char* extension, const char* plain) {
    if (setup_file.empty()) return plain + std::string(extension);
    size_t slash = setup_file.find_last_of('/');
    size_t dot = setup_file.find_last_of('.');
    // A dot counts as the start of an extension when it comes after the last slash.
    // "/data/setup.xml" gives "/data/setup.html", while "/a.b/setup" has its dot in the directory
    // name and becomes "/a.b/setup.html".
    std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                           ? setup_file.substr(0, dot)
                           : setup_file;
    return base + extension;
}

bool file_exists(const std::string& name) {
    struct stat status;
    // A failure of stat for whatever reason counts as no file, and a directory of that name counts
    // as existing.
    return ::stat(name.c_str(), &status) == 0;
}

} // namespace

// Translates a finding into the page and control of the station dialog where its value is edited.
// The tests go from the particular to the general: the station's own attributes, then elements
// with a box of their own, then the button of the sequence.
finding_field station_field_of(const finding& item) {
    if (!Fedit || !item.station) return {};
    TFedit& dialog = *Fedit;
    if (item.element == "STATION") {
        if (item.attribute == "id") return {0, &dialog.ed_ID};
        if (item.attribute == "pin") return {0, &dialog.ed_pin};
        if (item.attribute == "phone_nbr") return {0, &dialog.ed_phone_nbr};
        // Other attributes of the station, and findings about the station as a whole, lead to the
        // description.
        return {0, &dialog.ed_description};
    }
    struct {
        const char* element;
        int page;
        Control* control;
    } const fields[] = {
        {"SMS_NUMBER", 1, &dialog.ed_sms},
        {"PHONE_NUMBER", 1, &dialog.ed_phone_number},
        {"GSM_INTERVAL", 1, &dialog.ed_gsm_interval},
        {"GSM_DURATION", 1, &dialog.ed_gsm_duration},
        {"GSM_SMS_DURATION", 1, &dialog.ed_gsm_sms_duration},
        {"SMS_TEXT_ACQ", 1, &dialog.ed_sms_text_acq},
        {"SMS_TEXT_EOL", 1, &dialog.ed_sms_text_eol},
        {"ACQ_INTERVAL0", 2, &dialog.ed_acq_interval0},
        {"ACQ_INTERVAL1", 2, &dialog.ed_acq_interval1},
    };
    // The table is searched before the sequence number is looked at, so an element listed there
    // leads to its own box even if the finding also names a sequence.
    for (const auto& field : fields)
        if (item.element == field.element) return {field.page, field.control};
    // a sequence's entries are edited through its button
    if (item.sequence == 0) return {2, &dialog.Button7};
    if (item.sequence == 1) return {2, &dialog.Button3};
    if (item.sequence == 2) return {2, &dialog.Button4};
    // Nothing matched: the dialog's first page, with no control picked out.
    return {0, nullptr};
}

fleet_commands::fleet_commands(TFmain& window, Platform& platform) : window_(window), platform_(platform) {
    Tools1.caption = OSTREL_TR_NOOP("Fmain", "&Tools");
    CheckSetup1.caption = OSTREL_TR_NOOP("Fmain", "&Check Setup");
    CheckSetup1.shortcut = "F7";
    CheckSetup1.hint =
        OSTREL_TR_NOOP("Fmain", "Checks every station and the ports for values that would fail in the field");
    N_export.caption = "-";
    ExportReport1.caption = OSTREL_TR_NOOP("Fmain", "&Export Report...");
    ExportReport1.hint = OSTREL_TR_NOOP("Fmain", "Writes the setup as one HTML page, without the PIN codes");
    Print1.caption = OSTREL_TR_NOOP("Fmain", "&Print...");
    Print1.shortcut = "Ctrl+P";
    Print1.hint = OSTREL_TR_NOOP("Fmain", "Prints the report of the setup (or writes it as PDF)");
    ExportStationList1.caption = OSTREL_TR_NOOP("Fmain", "Export Station &List...");
    ExportStationList1.hint =
        OSTREL_TR_NOOP("Fmain", "Writes the station list as CSV for a spreadsheet, without the PIN codes");
    ReportDialog.filter = OSTREL_TR_NOOP("Fmain", "HTML files (*.html)|*.html|All files (*.*)|*.*");
    ReportDialog.default_ext = "html";
    StationListDialog.filter = OSTREL_TR_NOOP("Fmain", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");
    StationListDialog.default_ext = "csv";

    CheckSetup1.on_click = [this] { CheckSetup1Click(); };
    ExportReport1.on_click = [this] { ExportReport1Click(); };
    Print1.on_click = [this] { Print1Click(); };
    ExportStationList1.on_click = [this] { ExportStationList1Click(); };

    // the exports go after the file commands, before a Quit closing the menu
    std::vector<MenuItem*>& file = window.File1.items;
    auto quit = std::find_if(file.begin(), file.end(), [](MenuItem* item) { return item->name == "Quit1"; });
    // Steps back over the separator in front of Quit1 so that it stays with Quit1. Save, "-",
    // Quit1 becomes Save, "-", the three exports, "-", Quit1. The test against begin keeps quit -
    // 1 inside the list; without a Quit1 the search returns end and the items are appended.
    if (quit != file.end() && quit != file.begin() && (*(quit - 1))->caption == "-") --quit;
    file.insert(quit, {&N_export, &ExportReport1, &Print1, &ExportStationList1});
    Tools1.items = {&CheckSetup1};
    auto help = std::find_if(window.menu.begin(), window.menu.end(),
                             [](MenuItem* item) { return item->name == "Help1"; });
    // Without a Help1 the search returns end, and Tools becomes the last menu.
    window.menu.insert(help, &Tools1);
}

std::vector<finding> fleet_commands::findings() const {
    return window_.document ? check_setup(*window_.document) : std::vector<finding>{};
}

void fleet_commands::CheckSetup1Click() {
    if (!Ffindings) return;
    // what was typed in the boxes is checked too
    window_.commit_edits();
    // The dialog gets a function and not a finished list, so it can check the setup again after a
    // station was edited from it.
    Ffindings->compute = [this] { return findings(); };
    Ffindings->open_finding = [this](const finding& item) { open_finding(item); };
    try {
        Ffindings->show_findings();
        // Comes after show_findings has returned, so the marks take in changes made to the setup
        // through the dialog.
        show_marks();
    } catch (const std::bad_alloc&) {
        platform_.show_error(
            ostrel_tr("Fmain", "There is not enough memory to check the setup; the setup is unchanged."));
    }
}

void fleet_commands::open_finding(const finding& item) {
    if (!item.station) {
        // the ports are on the main window's first tab
        window_.PageControl1.active_page = 0;
        // The ports are edited in the main window itself, so the findings dialog is closed to make
        // it reachable. A station finding leaves the dialog open.
        if (Ffindings) Ffindings->end_modal(modal::ok);
        return;
    }
    // a station the find text hides is shown: the find text goes, and the status bar says so
    if (window_.reveal_station(item.station))
        platform_.show_status(
            ostrel_arg(ostrel_tr("Fmain", "The find text was cleared to show station %1"), item.station_id));
    StringGrid& list = window_.StringGrid_stations;
    for (int row = 1; row < list.row_count; ++row) {
        // Compares the element itself and not its id, so the right row is found even when two
        // stations share an id.
        if (list.object(row) != item.station) continue;
        finding_field field = station_field_of(item);
        // Applies to the next opening of the dialog, so it has to come before Button7Click.
        if (Fedit && field.page >= 0) Fedit->open_next_on(field.page, field.control);
        list.select(row, row);
        window_.Button7Click();
        // Leaves the loop at once, as the edit may have changed the rows it was walking through.
        return;
    }
}

void fleet_commands::show_marks() {
    if (!window_.document) return;
    marks_.rebuild(*window_.document);
    show_row_marks();
    show_count();
}

// Checks again what the touched elements concern, where show_marks checks the whole document; the
// rows and the count are then written in full in both cases.
void fleet_commands::update_marks(const std::vector<TiXmlElement*>& touched) {
    if (!window_.document) return;
    marks_.update(*window_.document, touched);
    show_row_marks();
    show_count();
}

void fleet_commands::show_row_marks() {
    // Rows without findings are written too, with an empty note, so that a corrected station does
    // not keep the message of an earlier check.
    StringGrid& list = window_.StringGrid_stations;
    for (int row = 1; row < list.row_count; ++row) {
        TiXmlElement* station = list.object(row);
        const std::string& errors = marks_.error_note(station);
        // a station with warnings only has a mark of its own
        if (errors.empty())
            list.set_row_note(row, marks_.warning_note(station), StringGrid::note_kind::warning);
        else
            list.set_row_note(row, errors);
    }
}

void fleet_commands::show_count() {
    finding_count count = marks_.count();
    // An empty text removes the count of an earlier check once nothing is left to report.
    window_.status_text =
        count.errors + count.warnings == 0
            ? ""
            : ostrel_arg(ostrel_tr("Fmain", "%1 \xE2\x80\x94 F7 to see them"), shown_count_text(count));
}

// Returns true when the export may write to dialog.file_name: the user chose a name, it is not the
// setup's own file, and it is either new or agreed to be replaced.
bool fleet_commands::choose_output(FileDialog& dialog, const char* extension) {
    // The second character tells the two exports apart: 'h' in ".html" gives "report", 'c' in
    // ".csv" gives "stations". The word is used while the setup has no file name, as in
    // "report.html".
    dialog.file_name = output_name(window_.file_name, extension, extension[1] == 'h' ? "report" : "stations");
    if (!platform_.run_save_dialog(dialog)) return false;
    // the open setup's own file (or a link to it) is never replaced by an export
    if (!window_.file_name.empty() && same_file(dialog.file_name, window_.file_name)) {
        platform_.show_error(
            ostrel_arg(ostrel_tr("Fmain", "\"%1\" is the open setup's file; the export was not written."),
                       dialog.file_name));
        return false;
    }
    // Asked after the test for the setup's own file, so the user is not offered a replacement that
    // would then be refused.
    if (file_exists(dialog.file_name) &&
        platform_.ask(replace_question(ostrel_arg(ostrel_tr("Fmain", "\"%1\" already exists. Replace it?"),
                                                  dialog.file_name))) != question_button::replace)
        return false;
    return true;
}

void fleet_commands::ExportReport1Click() {
    window_.commit_edits();
    if (!choose_output(ReportDialog, ".html")) return;
    std::string reason;
    try {
        // replace_file returns true on failure and puts the cause into reason. The report is built
        // in full before replace_file starts, so running out of memory while building it leaves an
        // existing file as it was.
        if (replace_file(ReportDialog.file_name.c_str(), report_html(*window_.document, window_.file_name),
                         &reason))
            platform_.show_error(ostrel_arg(ostrel_tr("Fmain", "The report was not written to \"%1\".\n%2"),
                                            ReportDialog.file_name, reason));
    } catch (const std::bad_alloc&) {
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain",
                      "The report was not written to \"%1\".\nnot enough memory to write the report"),
            ReportDialog.file_name));
    }
}

void fleet_commands::Print1Click() {
    window_.commit_edits();
    try {
        // The first argument is the title of the printout; a setup without a file name gets a
        // general one.
        platform_.print_html(window_.file_name.empty() ? ostrel_tr("Fmain", "Setup report")
                                                       : window_.file_name,
                             report_html(*window_.document, window_.file_name));
    } catch (const std::bad_alloc&) {
        platform_.show_error(
            ostrel_tr("Fmain", "The setup was not printed.\nnot enough memory to make the report"));
    }
}

void fleet_commands::ExportStationList1Click() {
    window_.commit_edits();
    if (!choose_output(StationListDialog, ".csv")) return;
    std::string reason;
    try {
        // As with the report, the whole text exists before the file is touched, and a true result
        // means failure.
        if (replace_file(StationListDialog.file_name.c_str(), station_csv_text(*window_.document), &reason))
            platform_.show_error(
                ostrel_arg(ostrel_tr("Fmain", "The station list was not written to \"%1\".\n%2"),
                           StationListDialog.file_name, reason));
    } catch (const std::bad_alloc&) {
        platform_.show_error(ostrel_arg(ostrel_tr("Fmain", "The station list was not written to \"%1\".\nnot "
                                                           "enough memory to write the station list"),
                                        StationListDialog.file_name));
    }
}

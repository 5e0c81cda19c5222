// The main window's whole-setup commands, each a menu item and a handler of the window that
// first commits what was typed in the boxes: Check Setup with its findings, Export Report,
// Print, Export Station List, Import Stations, Compare With File and Apply Settings to
// Stations; beside them Differences from Defaults and the User Guide.
#include "app/wmain.h"

#include "app/application.h"
#include "app/recent_files.h"
#include "app/user_guide.h"
#include "app/wapply_stations.h"
#include "app/wcompare.h"
#include "app/wdefaults_diff.h"
#include "app/wfindings.h"
#include "app/wimport_stations.h"
#include "fleet/csv_reader.h"
#include "fleet/fleet_text.h"
#include "fleet/report.h"
#include "fleet/station_apply.h"
#include "fleet/station_csv.h"
#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml_tree.h"
#include "lib/xml_limits.h"
#include "station/field_table.h"
#include "station/setup.h"
#include "station/wedit_dorvi1f.h"

#include <new>
#include <utility>

namespace {

// a size in bytes shifted by this many bits is in megabytes
constexpr int bytes_per_megabyte_shift = 20;

const char* const xml_filter = OSTREL_TR_NOOP("Fmain", "XML files (*.xml)|*.xml|All files (*.*)|*.*");
const char* const csv_filter = OSTREL_TR_NOOP("Fmain", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");

// the open setup's file name with another extension ("setup.html"), or a plain name
std::string output_name(const std::string& setup_file, const char* extension, const char* plain) {
    if (setup_file.empty()) return plain + std::string(extension);
    size_t slash = setup_file.find_last_of('/');
    size_t dot = setup_file.find_last_of('.');
    std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                           ? setup_file.substr(0, dot)
                           : setup_file;
    return base + extension;
}

bool file_exists(const std::string& name) {
    file_status status;
    return status_of_path(name, &status);
}

// the station dialog's tab and control where a finding's value is edited; page -1: none
struct finding_field {
    int page = -1;
    Control* control = nullptr;
};

finding_field station_field_of(TFedit& dialog, const finding& item) {
    if (!item.station) return {};
    if (item.element == "STATION") {
        if (item.attribute == "id") return {0, &dialog.ed_ID};
        if (item.attribute == "pin") return {0, &dialog.ed_pin};
        if (item.attribute == "phone_nbr") return {0, &dialog.ed_phone_nbr};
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
        {"SYSCTRL", 1, &dialog.cb_gsm_call},
    };
    for (const auto& field : fields)
        if (item.element == field.element) return {field.page, field.control};
    // a sequence's entries are edited through its button
    if (item.sequence == 0) return {2, &dialog.Button7};
    if (item.sequence == 1) return {2, &dialog.Button3};
    if (item.sequence == 2) return {2, &dialog.Button4};
    return {0, nullptr};
}

} // namespace

void TFmain::build_file_dialogs() {
    // the setup files' dialogs; Compare's takes the same filter
    for (FileDialog* dialog : {&OpenDialog1, &SaveDialog1, &CompareDialog1}) {
        dialog->filter = xml_filter;
        dialog->default_ext = "xml";
    }
    ReportDialog.filter = OSTREL_TR_NOOP("Fmain", "HTML files (*.html)|*.html|All files (*.*)|*.*");
    ReportDialog.default_ext = "html";
    for (FileDialog* dialog : {&StationListDialog, &ImportDialog1}) {
        dialog->filter = csv_filter;
        dialog->default_ext = "csv";
    }
}

std::vector<finding> TFmain::findings() const {
    return document ? check_setup(*document) : std::vector<finding>{};
}

void TFmain::CheckSetup1Click() {
    if (!Ffindings) return;
    // what was typed in the boxes is checked too
    commit_edits();
    Ffindings->compute = [this] { return findings(); };
    Ffindings->open_finding = [this](const finding& item) { open_finding(item); };
    unless_out_of_memory(
        ostrel_tr("Fmain", "There is not enough memory to check the setup; the setup is unchanged."), [this] {
            Ffindings->show_findings();
            marks_.rebuild();
        });
}

void TFmain::unless_out_of_memory(const std::string& message, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::bad_alloc&) {
        platform_.show_error(message);
    }
}

void TFmain::open_finding(const finding& item) {
    if (!item.station) {
        // the ports are on the window's first tab: the box of the port found empty
        PageControl1.active_page = ports_page;
        focus_request = item.field == field_caption("COMPORT[modem]/port") ? &ed_COM_modem : &ed_COM_direct;
        if (Ffindings) Ffindings->end_modal(modal::ok);
        return;
    }
    // a station the find text hides is shown: the find text goes, and the status bar says so
    if (reveal_station(item.station))
        platform_.show_status(
            ostrel_arg(ostrel_tr("Fmain", "The find text was cleared to show station %1"), item.station_id));
    StringGrid& list = StringGrid_stations;
    for (int row = 1; row < list.row_count; ++row) {
        if (list.object(row) != item.station) continue;
        if (Fedit) {
            finding_field field = station_field_of(*Fedit, item);
            if (field.page >= 0) Fedit->open_next_on(field.page, field.control);
        }
        list.select(row, row);
        Button7Click();
        return;
    }
}

bool TFmain::choose_output(FileDialog& dialog, const char* extension) {
    dialog.file_name = output_name(file_name, extension, extension[1] == 'h' ? "report" : "stations");
    if (!platform_.run_save_dialog(dialog)) return false;
    // the open setup's own file (or a link to it) is never replaced by an export
    if (!file_name.empty() && same_file(dialog.file_name, file_name)) {
        platform_.show_error(
            ostrel_arg(ostrel_tr("Fmain", "\"%1\" is the open setup's file; the export was not written."),
                       dialog.file_name));
        return false;
    }
    if (file_exists(dialog.file_name) &&
        platform_.ask(replace_question(ostrel_arg(ostrel_tr("Fmain", "\"%1\" already exists. Replace it?"),
                                                  dialog.file_name))) != question_button::replace)
        return false;
    return true;
}

std::optional<std::string> TFmain::made_while_busy(const std::string& work_caption,
                                                   const std::function<std::string(const work_step&)>& make) {
    // the text is made off the window's thread, which waits (a busy cursor, and past half a
    // second a progress window) and touches no document meanwhile. The work reads the open
    // document: Cancel stops it between two stations and waits until it has stopped.
    std::string made;
    if (!platform_.run_long_work(work_caption, work_cancel::stop, [&made, &make](work_progress& progress) {
            made = make(progress.steps());
        })) {
        platform_.show_status(ostrel_tr("Fmain", "Cancelled."));
        return std::nullopt;
    }
    return made;
}

void TFmain::export_text(const text_export& kind) {
    commit_edits();
    if (!choose_output(kind.dialog, kind.extension)) return;
    const std::string written_to = kind.dialog.file_name;
    unless_out_of_memory(ostrel_arg(ostrel_tr("Fmain", kind.no_memory), written_to), [&] {
        const std::optional<std::string> text = made_while_busy(ostrel_tr("Fmain", kind.work), kind.make);
        if (!text) return;
        std::string reason;
        // an export of a private setup is private too
        if (replace_file(written_to.c_str(), *text, &reason, nullptr, 0,
                         static_cast<mode_t>(mode_limit_of(document->stamp()))))
            platform_.show_error(ostrel_arg(ostrel_tr("Fmain", kind.not_written), written_to, reason));
        else
            platform_.show_status(ostrel_arg(ostrel_tr("Fmain", kind.written), file_name_part(written_to)));
    });
}

void TFmain::ExportReport1Click() {
    export_text({ReportDialog, ".html", OSTREL_TR_NOOP("Fmain", "Writing the report\u2026"),
                 OSTREL_TR_NOOP("Fmain", "The report was not written to \"%1\".\n%2"),
                 OSTREL_TR_NOOP(
                     "Fmain", "The report was not written to \"%1\".\nnot enough memory to write the report"),
                 OSTREL_TR_NOOP("Fmain", "Report written to %1"),
                 [this](const work_step& step) { return report_html(*document, file_name, step); }});
}

void TFmain::ExportStationList1Click() {
    export_text(
        {StationListDialog, ".csv", OSTREL_TR_NOOP("Fmain", "Writing the station list\u2026"),
         OSTREL_TR_NOOP("Fmain", "The station list was not written to \"%1\".\n%2"),
         OSTREL_TR_NOOP(
             "Fmain",
             "The station list was not written to \"%1\".\nnot enough memory to write the station list"),
         OSTREL_TR_NOOP("Fmain", "Station list written to %1"),
         [this](const work_step& step) { return station_csv_text(*document, step); }});
}

void TFmain::Print1Click() {
    commit_edits();
    unless_out_of_memory(
        ostrel_tr("Fmain", "The setup was not printed.\nnot enough memory to make the report"), [this] {
            const std::optional<std::string> html =
                made_while_busy(ostrel_tr("Fmain", "Making the report\u2026"), [this](const work_step& step) {
                    return report_html(*document, file_name, step);
                });
            if (!html) return;
            std::string pdf_file;
            if (!platform_.print_html(file_name.empty() ? ostrel_tr("Fmain", "Setup report") : file_name,
                                      *html, pdf_file))
                return;
            // a PDF of a private setup is private too
            if (!pdf_file.empty())
                limit_permissions(pdf_file, static_cast<mode_t>(mode_limit_of(document->stamp())));
            platform_.show_status(pdf_file.empty() ? ostrel_tr("Fmain", "Report sent to the printer")
                                                   : ostrel_arg(ostrel_tr("Fmain", "Report printed to %1"),
                                                                file_name_part(pdf_file)));
        });
}

void TFmain::ImportStations1Click() {
    if (!Fimport_stations) return;
    commit_edits();
    if (!platform_.run_open_dialog(ImportDialog1)) return;
    const std::string chosen = ImportDialog1.file_name;
    unless_out_of_memory(ostrel_arg(ostrel_tr("Fmain", "The stations of \"%1\" were not imported; the setup "
                                                       "is as it was.\nnot enough memory to import %1"),
                                    chosen),
                         [&] { import_from(chosen); });
}

void TFmain::import_from(const std::string& chosen) {
    // the file is read, the import planned and its preview's lines made off the window's
    // thread while the window waits; the plan only reads the setup
    const xml_encoding encoding = document->encoding();
    std::string reason;
    list_read read = list_read::read;
    station_import_plan plan;
    std::vector<std::string> lines;
    platform_.run_long_work(ostrel_arg(ostrel_tr("Fmain", "Reading %1\u2026"), file_name_part(chosen)),
                            work_cancel::none, [&](work_progress&) {
                                std::string bytes;
                                read = read_station_list(chosen, bytes, reason);
                                if (read != list_read::read) return;
                                plan = plan_station_import(bytes, el_stations, encoding);
                                lines = TFimport_stations::preview_lines(plan);
                            });
    if (read != list_read::read) {
        if (read == list_read::too_large)
            reason = ostrel_tr("Fmain", "it is far larger than a list of stations");
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fimport_stations", "The stations of \"%1\" cannot be imported: %2."), chosen, reason));
        return;
    }
    const std::optional<station_import_plan> confirmed =
        Fimport_stations->confirm(chosen, std::move(plan), std::move(lines));
    if (!confirmed) return;
    bool too_large = false;
    // every station added and updated is one step: one Undo takes the import back
    change(ostrel_tr("Fmain", "Import stations"), [&](change_step& step) {
        step.list = change_shown::list_whole_large;
        station_recorder& recorder = step.recorder();
        // thousands of stations are changed off the window's thread while the window waits
        // (it takes no command and touches no document meanwhile)
        platform_.run_long_work(ostrel_tr("Fimport_stations", "Importing the stations\u2026"),
                                work_cancel::none, [&](work_progress&) {
                                    import_stations(*confirmed, el_stations, &recorder);
                                    // never a setup the editor would refuse to open again once saved
                                    too_large = document->text().size() > xml_file_size_limit();
                                });
        if (too_large) return step.fail();
        step.note = TFimport_stations::outcome_of(*confirmed);
    });
    if (too_large)
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain",
                      "The stations of \"%1\" were not imported: with them the setup would be larger "
                      "than %2 MB, more than the editor opens. The setup is as it was."),
            chosen, std::to_string(xml_file_size_limit() >> bytes_per_megabyte_shift)));
}

void TFmain::CompareWithFile1Click() {
    if (!Fcompare) return;
    commit_edits();
    CompareDialog1.file_name = OpenDialog1.file_name;
    if (!platform_.run_open_dialog(CompareDialog1)) return;
    const std::string chosen = CompareDialog1.file_name;
    myXMLdocument other(nullptr);
    // as Edit Selected: one change when the dialog ends with OK
    Fcompare->on_open_station = [this](TiXmlElement* station) { return edit_station_step(station); };
    unless_out_of_memory(
        ostrel_arg(
            ostrel_tr("Fmain", "The setup was not compared with \"%1\".\nnot enough memory to compare %1"),
            chosen),
        [&] {
            // the other file is read and compared off the window's thread; Cancel stops the
            // comparison between two stations and waits for it, the open setup untouched
            bool loaded = false;
            std::vector<setup_difference> found;
            const bool finished = platform_.run_long_work(
                ostrel_arg(ostrel_tr("Fcompare", "Comparing with %1\u2026"), file_name_part(chosen)),
                work_cancel::stop, [&](work_progress& progress) {
                    loaded = other.load(chosen.c_str()) != nullptr;
                    if (loaded && !progress.cancelled())
                        found = TFcompare::differences_between(*document, other, progress.steps());
                });
            if (!finished) {
                platform_.show_status(ostrel_tr("Fmain", "Cancelled."));
            } else if (!loaded) {
                std::string message = ostrel_arg(
                    ostrel_tr("Fmain", "The file \"%1\" could not be opened for the comparison."), chosen);
                if (!other.error().empty()) message += "\n" + other.error();
                platform_.show_error(message);
            } else {
                // the note (replacing an earlier one) stays after the differences window closes
                const size_t count = found.size();
                const std::string other_name = file_name_part(chosen);
                platform_.show_status(
                    count == 0 ? ostrel_arg(ostrel_tr("Fmain", "Compared with %1: the setups are the same"),
                                            other_name)
                    : count == 1
                        ? ostrel_arg(ostrel_tr("Fmain", "Compared with %1: 1 difference"), other_name)
                        : ostrel_arg(ostrel_tr("Fmain", "Compared with %1: %2 differences"), other_name,
                                     count));
                Fcompare->show_differences(*document, other, chosen, std::move(found));
            }
        });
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
    const std::optional<apply_choice> chosen = Fapply_stations->choose(source, targets, document->encoding());
    if (!chosen) return;
    unless_out_of_memory(
        ostrel_tr("Fmain",
                  "The settings were not applied; the setup is as it was.\nnot enough memory to apply them"),
        [&] {
            // every target is one step: one Undo takes the whole apply back
            change(ostrel_tr("Fmain", "Apply settings to stations"), [&](change_step& step) {
                step.list = change_shown::list_whole_large;
                station_recorder& recorder = step.recorder();
                long changed = 0;
                // thousands of stations are changed off the window's thread while the window
                // waits (it takes no command and touches no document meanwhile)
                platform_.run_long_work(ostrel_tr("Fapply_stations", "Applying the settings\u2026"),
                                        work_cancel::none, [&](work_progress&) {
                                            changed = apply_settings(source, chosen->targets, chosen->parts,
                                                                     &recorder);
                                        });
                // a success needs no box to close: the status bar says it
                step.note = changed == 1 ? ostrel_tr("Fmain", "Applied to 1 station")
                                         : ostrel_arg(ostrel_tr("Fmain", "Applied to %1 stations"), changed);
            });
        });
}

void TFmain::DefaultsDiff1Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fdefaults_diff) return;
    commit_edits();
    Fdefaults_diff->show_station(station, document->encoding());
}

void TFmain::UserGuide1Click() {
    platform_.show_help(ostrel_tr("Fmain", "User Guide"), user_guide_html());
}

std::vector<TiXmlElement*> TFmain::all_stations() const {
    const station_range stations = stations_in(el_stations);
    return std::vector<TiXmlElement*>(stations.begin(), stations.end());
}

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
#include "app/whistory.h"
#include "app/wfindings.h"
#include "app/wimport_stations.h"
#include "fleet/csv_reader.h"
#include "fleet/fleet_text.h"
#include "fleet/report.h"
#include "fleet/station_apply.h"
#include "fleet/station_csv.h"
#include "fleet/version_history.h"
#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml_tree.h"
#include "lib/version_store.h"
#include "lib/xml_limits.h"
#include "station/field_table.h"
#include "station/setup.h"
#include "station/wedit_dorvi1f.h"

#include <new>
#include <utility>

namespace {

// a size in bytes shifted by this many bits is in megabytes
constexpr int bytes_per_megabyte_shift = 20;

// a take-over of more stations than this shows the list anew and checks it off the window's thread
constexpr long large_change_stations = 1000;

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
    const xml_encoding setup_encoding = document->encoding();
    std::string reason;
    list_read read = list_read::read;
    station_import_plan plan;
    std::vector<std::string> lines;
    platform_.run_long_work(ostrel_arg(ostrel_tr("Fmain", "Reading %1\u2026"), file_name_part(chosen)),
                            work_cancel::none, [&](work_progress&) {
                                std::string bytes;
                                read = read_station_list(chosen, bytes, reason);
                                if (read != list_read::read) return;
                                plan = plan_station_import(bytes, el_stations, setup_encoding);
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
    compare_with(
        {chosen, file_name_part(chosen), std::string(),
         [chosen](myXMLdocument& other, std::string&) { return other.load(chosen.c_str()) != nullptr; }});
}

bool TFmain::compare_with(const other_setup& setup) {
    if (!Fcompare) return false;
    bool shown = false;
    myXMLdocument other(nullptr);
    // read as the open setup was read
    other.read_undeclared_as_utf8 = document->encoding() == xml_encoding::utf8;
    // as Edit Selected: one change when the dialog ends with OK
    Fcompare->on_open_station = [this](TiXmlElement* station) { return edit_station_step(station); };
    // the other side taken over as one change
    Fcompare->on_take_over = [this, &other, &setup](const std::vector<size_t>& chosen,
                                                    take_over_scope scope) {
        return take_over_step(Fcompare->differences, chosen, scope, other.encoding(), setup.shown_name);
    };
    unless_out_of_memory(
        ostrel_arg(
            ostrel_tr("Fmain", "The setup was not compared with \"%1\".\nnot enough memory to compare %1"),
            setup.name),
        [&] {
            // the other setup is read and compared off the window's thread; Cancel stops the
            // comparison between two stations and waits for it, the open setup untouched
            bool loaded = false;
            std::string reason;
            std::vector<setup_difference> found;
            const bool finished = platform_.run_long_work(
                ostrel_arg(ostrel_tr("Fcompare", "Comparing with %1\u2026"), setup.shown_name),
                work_cancel::stop, [&](work_progress& progress) {
                    loaded = setup.load(other, reason);
                    if (loaded && !progress.cancelled())
                        found = TFcompare::differences_between(*document, other, progress.steps());
                });
            if (!finished) {
                platform_.show_status(ostrel_tr("Fmain", "Cancelled."));
            } else if (!loaded) {
                std::string message =
                    ostrel_arg(ostrel_tr("Fmain", "The file \"%1\" could not be opened for the comparison."),
                               setup.name);
                if (reason.empty()) reason = other.error();
                if (!reason.empty()) message += "\n" + reason;
                platform_.show_error(message);
            } else {
                // the note (replacing an earlier one) stays after the differences window closes
                const size_t count = found.size();
                const std::string& other_name = setup.shown_name;
                platform_.show_status(
                    count == 0 ? ostrel_arg(ostrel_tr("Fmain", "Compared with %1: the setups are the same"),
                                            other_name)
                    : count == 1
                        ? ostrel_arg(ostrel_tr("Fmain", "Compared with %1: 1 difference"), other_name)
                        : ostrel_arg(ostrel_tr("Fmain", "Compared with %1: %2 differences"), other_name,
                                     count));
                if (!setup.column.empty()) Fcompare->other_column = setup.column;
                shown = true;
                Fcompare->show_differences(*document, other, setup.name, std::move(found));
            }
        });
    Fcompare->on_open_station = nullptr;
    Fcompare->on_take_over = nullptr;
    return shown;
}

void TFmain::History1Click() {
    if (!Fhistory || file_name.empty()) return;
    commit_edits();
    const std::string file = file_name;
    Fhistory->on_compare = [this, &file](const kept_version& version) {
        compare_with(
            {version_title(version, file), ostrel_arg(ostrel_tr("Fmain", "version %1"), version.number),
             ostrel_arg(ostrel_tr("Fmain", "Version %1"), version.number),
             [version](myXMLdocument& other, std::string& reason) {
                 std::string content;
                 if (read_version(version, content, &reason)) return false;
                 return other.load_text(content.data(), content.size(), version.path.c_str()) != nullptr;
             }});
    };
    Fhistory->show_history(file);
    Fhistory->on_compare = nullptr;
}

void TFmain::StationHistory1Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fstation_history || file_name.empty()) return;
    commit_edits();
    const std::string file = file_name;
    const std::string id = utf8_of(xml_attr_text(station, "id"), document->encoding());
    unless_out_of_memory(
        ostrel_tr("Fmain", "There is not enough memory to work out the station's history."), [&] {
            // every version is read and compared: long work, stopped between two versions by
            // Cancel; it reads the files only, never the open setup
            station_history found;
            if (!platform_.run_long_work(
                    ostrel_arg(ostrel_tr("Fmain", "Reading the history of station %1\u2026"), id),
                    work_cancel::stop, [&](work_progress& progress) {
                        found = history_of_station(file, id, progress.steps());
                    })) {
                platform_.show_status(ostrel_tr("Fmain", "Cancelled."));
                return;
            }
            Fstation_history->show_station_history(file, id, found);
        });
}

bool TFmain::take_over_step(const std::vector<setup_difference>& differences,
                            const std::vector<size_t>& chosen, take_over_scope scope, xml_encoding from,
                            const std::string& other_name) {
    take_over_result result;
    bool changed = false;
    unless_out_of_memory(
        ostrel_tr("Fmain",
                  "Nothing was taken over; the setup is as it was.\nnot enough memory to take it over"),
        [&] {
            // everything taken over is one step: one Undo takes it back
            changed = change(
                ostrel_arg(ostrel_tr("Fmain", "Take over from %1"), other_name), [&](change_step& step) {
                    result =
                        take_over(step, el_stations, differences, chosen, scope, document->encoding(), from);
                    if (result.taken > large_change_stations) step.list = change_shown::list_whole_large;
                    step.note =
                        result.taken == 1
                            ? ostrel_arg(ostrel_tr("Fmain", "1 difference taken over from %1"), other_name)
                            : ostrel_arg(ostrel_tr("Fmain", "%1 differences taken over from %2"),
                                         result.taken, other_name);
                });
        });
    if (result.refused > 0)
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain", "%1 of the differences were not taken over: their text holds characters this "
                               "setup's encoding (Latin-1) cannot hold."),
            result.refused));
    return changed;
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

#include "app/wmain.h"
#include "app/main_window.h"

#include "app/application.h"
#include "app/file_guard.h"
#include "app/recovery.h"
#include "app/version_keeper.h"
#include "lib/version_store.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/unfinished_save.h"
#include "app/recent_files.h"
#include "station/setup.h"
#include "app/wabout.h"
#include "app/wpower_model.h"
#include "lib/lib_xml_tree.h"
#include "station/field_table.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <ctime>
#include <new>
#include <system_error>
#include <optional>
#include <string>
#include <vector>

namespace {

// the longest folder path the folder browser hands back
constexpr size_t folder_path_capacity = 512;

// where the window was left when the program last ended
const char* const geometry_setting = "main_window_geometry";
// the tab shown when the program last ended
const char* const page_setting = "main_window_page";

// the reason on its own line, when the document layer gave one
std::string failure_message(const std::string& headline, const std::string& reason) {
    if (reason.empty()) return headline;
    return headline + "\n" + reason;
}

} // namespace

TFmain::TFmain(Platform& platform)
    : Form("Fmain"), platform_(platform), file_guard_(std::make_unique<FileGuard>(platform)),
      recovery_(std::make_unique<Recovery>(platform)), versions_(std::make_unique<VersionKeeper>(platform)) {
    build_layout();
    load_recent_files();
    if (std::optional<std::string> text = platform_.setting(geometry_setting)) {
        // a text this build cannot read leaves the window where the front end puts it
        if (std::optional<window_placement> stored = parse_placement(*text)) placement = *stored;
    }
    if (std::optional<std::string> text = platform_.setting(list_sort_setting)) {
        int column = -1;
        bool descending = false;
        if (parse_sort_setting(*text, &column, &descending)) stations_view.set_sort(column, descending);
    }
    PageControl1.active_page = ports_page;
    // the window starts on a new setup
    new_setup();
    recovery_->start([this] { return modified; }, [this] { return document->text(); },
                     [this] { return file_name; }, [this] { return document->stamp(); });
    // a save in place sets its content aside there when the file's folder takes no new file
    unfinished_save_folder() = recovery_->folder();
    // each save keeps what it replaces there, within the limits the settings give
    version_store_folder() = recovery_->folder();
    version_store_limits() = version_limits_from(platform_.setting("versions_kept").value_or(""),
                                                 platform_.setting("versions_megabytes").value_or(""));
}

std::unique_ptr<Form> make_main_window(Platform& platform, TFmain*& made) {
    auto window = std::make_unique<TFmain>(platform);
    made = window.get();
    return window;
}

void start_main_window(TFmain& window, const std::string& file) {
    // chosen once the window is up, which takes the size of its first tab
    window.restore_page();
    window.offer_recovery();
    if (!file.empty() && window.confirm_discard(TFmain::discard_reason::opening)) window.open_chosen(file);
}

void show_document_in(TFmain& window, const std::vector<Form*>& forms) {
    window.show_document_in(forms);
}

// the window goes when the program ends; changes still unsaved then (an error stopped the
// program) keep their recovery copy
TFmain::~TFmain() {
    if (!modified) recovery_->remove();
}

void TFmain::offer_unfinished_saves(const std::string& path) {
    for (const unfinished_save& save : unfinished_saves(path)) {
        unfinished_state state = state_of(save);
        // the save ended; only its mark was left
        if (state == unfinished_state::finished) {
            drop_set_aside(save.journal);
            continue;
        }
        // cut off by the stop: completed without a question, as the save was asked for
        if (state == unfinished_state::interrupted) {
            std::string error;
            if (restore_unfinished_save(save, &error))
                platform_.show_error(failure_message(
                    ostrel_tr("Fmain", "The content could not be put back; it is kept for later."), error));
            else
                platform_.show_status(ostrel_arg(
                    ostrel_tr("Fmain", "The save of %1 that a stop cut off was completed."), save.target));
            continue;
        }
        char when[64] = "an earlier run";
        std::time_t written = static_cast<std::time_t>(save.written);
        std::tm local;
        if (local_time_of(written, &local)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
        std::string question =
            state == unfinished_state::untouched
                ? ostrel_arg(ostrel_tr("Fmain",
                                       "The editor stopped (%1) before it wrote %2; the file is as it "
                                       "was before that save. Write the content that was being saved?"),
                             when, save.target)
                : ostrel_arg(ostrel_tr("Fmain",
                                       "The editor stopped (%1) while it was writing %2 in place; the "
                                       "file may be incomplete. Put back the whole content that was "
                                       "being saved?"),
                             when, save.target);
        // closing the box decides nothing: the content is offered again at the next start
        question_button choice =
            platform_.ask(question_box{question,
                                       {question_button::restore, question_button::discard},
                                       question_button::restore,
                                       question_button::cancel,
                                       question_tone::question});
        if (choice == question_button::discard) drop_set_aside(save.journal);
        if (choice != question_button::restore) continue;
        std::string error;
        if (restore_unfinished_save(save, &error))
            platform_.show_error(failure_message(
                ostrel_tr("Fmain", "The content could not be put back; it is kept for later."), error));
    }
}

void TFmain::offer_recovery() {
    recovery_->say_state_problem();
    // saves in place that a kill cut off: those set aside in the state folder, and those
    // beside the files opened lately
    offer_unfinished_saves(std::string());
    for (const std::string& recent : std::vector<std::string>(recent_files))
        offer_unfinished_saves(recent);
    recovery_->offer([this](const std::string& copy, const recovery_copy& leftover) {
        auto loaded = std::make_unique<myXMLdocument>(nullptr);
        // a Latin-1 document is written in plain ASCII: a copy without declaration that holds
        // UTF-8 is a UTF-8 document read so when it was opened
        bool loaded_whole = loaded->load(copy.c_str()) != nullptr;
        if (loaded_whole && loaded->undeclared_utf8()) {
            loaded->read_undeclared_as_utf8 = true;
            loaded_whole = loaded->load(copy.c_str()) != nullptr;
        }
        if (!loaded_whole) {
            platform_.show_error(failure_message(
                ostrel_tr("Fmain", "The unsaved changes could not be restored."), loaded->error()));
            return false;
        }
        // bound to the file it was made from, as that file was then
        loaded->set_stamp(leftover.stamp);
        // no state of it was ever saved
        adopt_document(std::move(loaded), leftover.file_name, document_state::unsaved);
        return true;
    });
}

void TFmain::build_layout() {
    // the caption follows the open file (update_window)
    // the user may enlarge the window; the station list takes the room
    resizable = true;
    width = main_window_size::smallest_width;
    height = main_window_size::smallest_height;
    min_width = width;
    min_height = height;
    first_width = main_window_size::first_width;
    first_height = main_window_size::first_height;

    build_actions();
    build_menus();
    build_file_dialogs();
    build_controls();
    place_controls();
}

void TFmain::build_controls() {
    PageControl1.tabs = {OSTREL_TR_NOOP("Fmain", "COM ports"), OSTREL_TR_NOOP("Fmain", "Stations"),
                         OSTREL_TR_NOOP("Fmain", "Directories")};
    Label1.caption = OSTREL_TR_NOOP("Fmain", "COM port for direct (cable) connection");
    // the captions of the boxes: their access keys put the focus there
    Label1.focus_control = &ed_COM_direct;
    Label3.focus_control = &ed_COM_modem;
    Label5.focus_control = &ed_path_bin;
    Label6.focus_control = &ed_path_xml;
    Label2.caption = "COM1";
    Label2.italic = true;
    Label3.caption = OSTREL_TR_NOOP("Fmain", "COM port for modem connection");
    Label4.caption = "COM2";
    Label4.italic = true;
    ed_COM_direct.width = main_window_size::port_box_width;
    ed_COM_modem.width = main_window_size::port_box_width;
    describe_control(ed_COM_direct, *find_field("COMPORT[direct]/port"));
    describe_control(ed_COM_modem, *find_field("COMPORT[modem]/port"));

    GroupBox1.caption = OSTREL_TR_NOOP("Fmain", "Stations list");
    show_list_columns();
    StringGrid_stations.row_height = main_window_size::list_row_height;
    StringGrid_stations.resizable_columns = true;
    StringGrid_stations.multi_select = true;
    ed_find.placeholder = OSTREL_TR_NOOP("Fmain", "Find: ID, phone or description");
    ed_find.hint = OSTREL_TR_NOOP(
        "Fmain",
        "Shows only the stations whose ID, phone number or description contains this text, "
        "whatever the letter case; the text is kept only while the setup is open, never stored in it");
    StringGrid_stations.accessible_name = OSTREL_TR_NOOP("Fmain", "Stations of the setup");
    ed_find.accessible_name = OSTREL_TR_NOOP("Fmain", "Find stations by ID, phone number or description");
    StringGrid_stations.hint =
        OSTREL_TR_NOOP("Fmain", "The stations of the setup, a row each, stored as the STATION elements of "
                                "STATIONS; double-click a row "
                                "to edit its station");

    Label5.caption = OSTREL_TR_NOOP("Fmain", "Path to BIN directory (flash downloaded file, binary format)");
    Label6.caption = OSTREL_TR_NOOP("Fmain", "Path to XML directory (flash downloaded file, XML format)");
    ed_path_bin.width = main_window_size::path_box_width;
    ed_path_xml.width = main_window_size::path_box_width;
    describe_control(ed_path_bin, *find_field("PATH_DATA_BIN/path"));
    describe_control(ed_path_xml, *find_field("PATH_DATA_XML/path"));
    Button3.accessible_name = OSTREL_TR_NOOP("Fmain", "Browse for the BIN directory");
    Button4.accessible_name = OSTREL_TR_NOOP("Fmain", "Browse for the XML directory");
    Button3.caption = OSTREL_TR_NOOP("Fmain", "Browse...");
    Button4.caption = OSTREL_TR_NOOP("Fmain", "Browse...");
    // the file name under the tabs; a long path never widens the window
    lb_filename.elide_middle = true;

    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    StringGrid_stations.on_double_click = [this] { Button7Click(); };
    StringGrid_stations.on_key_down = [this](int key) { StringGrid_stationsKeyDown(key); };
    StringGrid_stations.on_header_click = [this](int column) { StringGrid_stationsHeaderClick(column); };
    StringGrid_stations.on_select = [this] { setup_display_conditions(); };
    ed_find.on_change = [this] { ed_findChange(); };
    ed_find.on_key_down = [this](int key) { ed_findKeyDown(key); };
    ed_COM_direct.on_key_down = [this](int key) { ed_COM_directKeyDown(key); };
    ed_COM_modem.on_key_down = [this](int key) { ed_COM_modemKeyDown(key); };
    ed_path_bin.on_key_down = [this](int key) { ed_path_binKeyDown(key); };
    ed_path_xml.on_key_down = [this](int key) { ed_path_xmlKeyDown(key); };
    ed_COM_direct.on_change = [this] { ed_COM_directChange(); };
    ed_COM_modem.on_change = [this] { ed_COM_modemChange(); };
    ed_path_bin.on_change = [this] { ed_path_binChange(); };
    ed_path_xml.on_change = [this] { ed_path_xmlChange(); };
    ed_COM_direct.on_commit = [this] { commit_box(ed_COM_direct); };
    ed_COM_modem.on_commit = [this] { commit_box(ed_COM_modem); };
    ed_path_bin.on_commit = [this] { commit_box(ed_path_bin); };
    ed_path_xml.on_commit = [this] { commit_box(ed_path_xml); };
    on_close_query = [this] { return FormClose(); };
    on_drop_files = [this](const std::vector<std::string>& paths) { FormDropFiles(paths); };
    on_refresh = [this] { update_window(); };
}

void TFmain::place_controls() {
    // the body: the tabs above the file name panel (the status bar's words are the front
    // end's, from status_text)
    place(PageControl1, nullptr, 0, 0);
    place(Panel1, nullptr, 1, 0);
    place(lb_filename, &Panel1, 0, 0);

    // "COM ports"
    place(Label1, &PageControl1, 0, 0, 2, 0);
    place(ed_COM_direct, &PageControl1, 1, 0, 1, 0);
    place(Label2, &PageControl1, 1, 1, 1, 0);
    place(Label3, &PageControl1, 2, 0, 2, 0);
    place(ed_COM_modem, &PageControl1, 3, 0, 1, 0);
    place(Label4, &PageControl1, 3, 1, 1, 0);

    // "Stations"
    place(GroupBox1, &PageControl1, 0, 0, 1, 1);
    place(ed_find, &GroupBox1, 0, 0, 3);
    place(lb_count, &GroupBox1, 0, 3);
    place(StringGrid_stations, &GroupBox1, 1, 0, 4);
    place(Button7, &GroupBox1, 2, 0);
    place(Button5, &GroupBox1, 2, 1);
    place(Button8, &GroupBox1, 2, 2);
    place(Button6, &GroupBox1, 2, 3);

    // "Directories"
    place(Label5, &PageControl1, 0, 0, 2, 2);
    place(ed_path_bin, &PageControl1, 1, 0, 1, 2);
    place(Button3, &PageControl1, 1, 1, 1, 2);
    place(Label6, &PageControl1, 2, 0, 2, 2);
    place(ed_path_xml, &PageControl1, 3, 0, 1, 2);
    place(Button4, &PageControl1, 3, 1, 1, 2);
    // the keyboard goes as the layout reads: no tab_order of its own
}

void TFmain::take_elements() {
    elements = complete_setup(*document);
    // another setup: a find text typed for the last one would hide its stations
    ed_find.text.clear();
    stations_view.set_find_text("");
    // and its list is new as a whole: a view reloads it rather than follow it row by row
    StringGrid_stations.mark_rebuilt();
    show_document_encoding();
}

void TFmain::show_document_encoding() {
    // the boxes hold the document's bytes; every form that shows them reads them in its
    // encoding
    const text_encoding shown =
        document->encoding() == xml_encoding::utf8 ? text_encoding::utf8 : text_encoding::latin1;
    encoding = shown;
    for (Form* form : document_forms_)
        form->encoding = shown;
}

void TFmain::show_document_in(const std::vector<Form*>& forms) {
    for (Form* form : forms)
        if (form) document_forms_.push_back(form);
    show_document_encoding();
}

void TFmain::show_setup() {
    change_shown whole;
    whole.list = change_shown::list_whole;
    show_boxes(whole);
    show_rows(whole);
    // the stations with errors marked, the count in the status bar
    show_marks(whole);
}

void TFmain::show_station_row(int row, TiXmlElement* station, bool utf8) {
    StringGrid& grid = StringGrid_stations;
    grid.set_object(row, station);
    grid.set_cell(station_list_view::id_column, row, xml_attr_text(station, "id"));
    grid.set_cell(station_list_view::phone_column, row, xml_attr_text(station, "phone_nbr"));
    grid.set_cell(station_list_view::pin_column, row, masked_pin(xml_attr_text(station, "pin"), utf8));
    const station_list_view::battery* battery = stations_view.battery_of(station);
    grid.set_cell(station_list_view::battery_column, row,
                  battery ? station_list_view::battery_text(*battery) : std::string());
    grid.set_cell(station_list_view::description_column, row, xml_attr_text(station, "description"));
}

void TFmain::commit_edits() {
    // each box whose text differs is one step
    for (Edit* box : {&ed_path_bin, &ed_path_xml, &ed_COM_direct, &ed_COM_modem})
        commit_box(*box);
}

std::string TFmain::discard_question(discard_reason why) const {
    // one whole sentence for each case, so that a language words each its own way (in
    // French the three are one question)
    if (file_name.empty()) {
        switch (why) {
        case discard_reason::closing:
            return ostrel_tr("Fmain", "Save the changes to the new setup before closing?");
        case discard_reason::opening:
            return ostrel_tr("Fmain", "Save the changes to the new setup before opening another file?");
        case discard_reason::new_setup:
            break;
        }
        return ostrel_tr("Fmain", "Save the changes to the new setup before starting a new setup?");
    }
    const std::string shown_name = file_name_part(file_name);
    switch (why) {
    case discard_reason::closing:
        return ostrel_arg(ostrel_tr("Fmain", "Save the changes to %1 before closing?"), shown_name);
    case discard_reason::opening:
        return ostrel_arg(ostrel_tr("Fmain", "Save the changes to %1 before opening another file?"),
                          shown_name);
    case discard_reason::new_setup:
        break;
    }
    return ostrel_arg(ostrel_tr("Fmain", "Save the changes to %1 before starting a new setup?"), shown_name);
}

bool TFmain::confirm_discard(discard_reason why) {
    if (!modified) return true;
    // Return never throws changes away: Cancel is the default
    question_button answer =
        platform_.ask(question_box{discard_question(why),
                                   {question_button::save, question_button::discard, question_button::cancel},
                                   question_button::cancel,
                                   question_button::cancel,
                                   question_tone::warning});
    if (answer == question_button::save) return save_current();
    if (answer != question_button::discard) return false;
    // the changes are given up: their recovery copy goes with them
    recovery_->remove();
    return true;
}

void TFmain::set_current_file(const std::string& path, recent_file recent) {
    file_name = path;
    lb_filename.caption = path;
    OpenDialog1.file_name = path;
    SaveDialog1.file_name = path;
    follow_file();
    if (recent == recent_file::add && !path.empty()) remember_file(path);
    update_window();
}

void TFmain::follow_file() {
    file_guard_->follow(
        file_name, [this] { return document->stamp(); }, [this] { return modified; },
        [this] {
            std::string path = file_name;
            open_file(path);
        },
        [this] { compare_with_disk(); });
}

void TFmain::compare_with_disk() {
    commit_edits();
    const std::string path = file_name;
    file_stamp seen;
    const bool compared = compare_with({path, file_name_part(path), ostrel_tr("Fmain", "On disk"),
                                        [path, &seen](myXMLdocument& other, std::string&) {
                                            if (!other.load(path.c_str())) return false;
                                            seen = other.stamp();
                                            return true;
                                        }});
    // the file as compared is what this setup now knows of the disk: Save replaces it without
    // asking again, and asks when the file changes once more
    if (compared) document->set_stamp(seen);
}

bool TFmain::save_to(const std::string& path) {
    commit_edits();
    // a box whose attribute is missing writes it, empty, as it always did
    for (Edit* box : {&ed_path_bin, &ed_path_xml, &ed_COM_direct, &ed_COM_modem}) {
        box_binding bound = binding_of(*box);
        if (!xml_attr(bound.element, bound.attribute)) xml_set_attr(bound.element, bound.attribute, "");
    }
    // someone else's changes on disk are replaced only when the user says so
    if (!file_guard_->may_save(path, *document)) return true;
    versions_->before_save(path);
    bool failed = document->save(path.c_str());
    // the content replaced is kept as a version off the window's thread
    versions_->after_save(path, !failed);
    if (failed) {
        // the changes are still only in memory: keep the guard armed
        platform_.show_error(failure_message(save_failure_headline(path, *document), document->error()));
        return true;
    }
    history.mark_saved();
    note_change();
    recovery_->remove();
    if (path == file_name) follow_file();
    return false;
}

void TFmain::New1Click() {
    if (!confirm_discard(discard_reason::new_setup)) return;
    new_setup();
    // the station list is what a user comes for
    PageControl1.active_page = stations_page;
}

void TFmain::new_setup() {
    document->clear();
    adopt_document(nullptr, "", document_state::saved);
}

void TFmain::adopt_document(std::unique_ptr<myXMLdocument> next, const std::string& path,
                            document_state state) {
    std::unique_ptr<myXMLdocument> replaced;
    if (next) {
        replaced = std::move(document);
        document = std::move(next);
    }
    // a small setup is freed at once; a thread is worth it for a large one only
    if (StringGrid_stations.row_count <= stations_freed_at_once) replaced.reset();
    take_elements();
    history.set_root(document->root);
    history.clear();
    if (state == document_state::unsaved) history.mark_unsaved();
    // a file as it was opened is one of the recent files
    set_current_file(path, state == document_state::saved ? recent_file::add : recent_file::leave);
    StringGrid_stations.select(0, 0);
    change_shown whole;
    whole.list = change_shown::list_whole;
    show_change(whole);
    dispose(std::move(replaced));
}

void TFmain::dispose(std::unique_ptr<myXMLdocument> replaced) {
    if (!replaced) return;
    // the tree of a large setup takes as long to free as to build: freed on a thread of its
    // own, which nothing else touches. The one before is waited for, and so is the last one
    // when the window goes (the future waits as it is destroyed).
    if (disposal_.valid()) disposal_.wait();
    try {
        disposal_ =
            std::async(std::launch::async, [doomed = std::move(replaced)]() mutable { doomed.reset(); });
    } catch (const std::system_error&) {
        // no thread to be had: the document went with the work, freed here
    }
}

void TFmain::Open1Click() {
    if (!confirm_discard(discard_reason::opening)) return;
    if (OpenDialog1.file_name.empty()) OpenDialog1.folder = last_folder();
    if (!platform_.run_open_dialog(OpenDialog1)) return;
    open_chosen(OpenDialog1.file_name);
}

void TFmain::open_chosen(const std::string& path) {
    // the station list is what a user comes for; a file read again after a change on disk
    // (open_file alone) leaves the tab where it was
    if (open_file(path)) PageControl1.active_page = stations_page;
}

// a setup file read and parsed off the window's thread, completed with the missing elements
// and checked for the list's marks there too: the parts of an Open that grow with the file
struct TFmain::file_read_aside {
    std::unique_ptr<myXMLdocument> document = std::make_unique<myXMLdocument>(nullptr);
    bool loaded = false;
    check_marks marks;
    bool checked = false;
};

bool TFmain::open_file(const std::string& path) {
    // a save in place of this file that a kill cut off is offered first
    offer_unfinished_saves(path);
    // loaded beside the open setup, which stays whole when the file is refused; the window's
    // thread only takes the new document over
    std::shared_ptr<file_read_aside> read = read_aside(path);
    if (!read) {
        platform_.show_status(ostrel_tr("Fmain", "Open cancelled; the open setup is unchanged."));
        return false;
    }
    std::unique_ptr<myXMLdocument> loaded = std::move(read->document);
    if (!read->loaded) {
        platform_.show_error(failure_message(
            ostrel_arg(
                ostrel_tr("Fmain", "The file \"%1\" could not be opened; the open setup is unchanged."),
                path),
            loaded->error()));
        return false;
    }
    if (loaded->undeclared_utf8() && !read_in_chosen_encoding(*loaded, path)) return false;
    if (!xml_name_equals(loaded->root, "SETUP") && !open_other_root(*loaded, path)) return false;
    if (read->checked) marks_.take(std::move(read->marks));
    adopt_document(std::move(loaded), path, document_state::saved);
    return true;
}

std::shared_ptr<TFmain::file_read_aside> TFmain::read_aside(const std::string& path) {
    auto read = std::make_shared<file_read_aside>();
    // Cancel drops what the work reads: it owns all it uses
    const bool finished =
        platform_.run_long_work(ostrel_arg(ostrel_tr("Fmain", "Opening %1\u2026"), file_name_part(path)),
                                work_cancel::drop, [read, file = path](work_progress&) {
                                    read->loaded = read->document->load(file.c_str()) != nullptr;
                                    // a file read as UTF-8 after the question is completed and checked
                                    // afterwards
                                    if (!read->loaded || read->document->undeclared_utf8()) return;
                                    try {
                                        complete_setup(*read->document);
                                        read->marks.rebuild(*read->document);
                                        read->checked = true;
                                    } catch (const std::bad_alloc&) {
                                        // the window's thread completes and checks it, and says so if it
                                        // cannot
                                        read->marks = check_marks();
                                    }
                                });
    if (!finished) return nullptr;
    return read;
}

bool TFmain::read_in_chosen_encoding(myXMLdocument& loaded, const std::string& path) {
    // files without a declaration are read as Latin-1 (the editor writes them so), but
    // this one was most likely written as UTF-8 by another program
    std::string question = ostrel_arg(
        ostrel_tr("Fmain", "%1 has no encoding declaration, and its text reads as UTF-8 (for example "
                           "\"é\" written as two bytes). Files without a declaration are read as "
                           "Latin-1, which would show such a letter as two others.\n\nRead it as UTF-8 "
                           "(it stays UTF-8 when saved), or as Latin-1?"),
        path);
    question_button choice = platform_.ask(
        question_box{question,
                     {question_button::read_utf8, question_button::read_latin1, question_button::cancel},
                     question_button::read_utf8,
                     question_button::cancel,
                     question_tone::question});
    if (choice == question_button::read_latin1) return true;
    if (choice != question_button::read_utf8) return false;
    loaded.read_undeclared_as_utf8 = true;
    if (loaded.load(path.c_str())) return true;
    platform_.show_error(failure_message(
        ostrel_arg(
            ostrel_tr("Fmain", "The file \"%1\" could not be opened as UTF-8; the open setup is unchanged."),
            path),
        loaded.error()));
    return false;
}

bool TFmain::open_other_root(const myXMLdocument& loaded, const std::string& path) {
    std::string text = ostrel_arg(
        ostrel_tr("Fmain", "%1 does not look like a setup file: its root element is %2. Open it anyway?"),
        path, xml_name(loaded.root));
    return platform_.ask(question_box{text,
                                      {question_button::open, question_button::cancel},
                                      question_button::cancel,
                                      question_button::cancel,
                                      question_tone::warning}) == question_button::open;
}

void TFmain::Save1Click() {
    save_current();
}

void TFmain::SaveAs1Click() {
    save_as();
}

void TFmain::AboutQuenborne1Click() {
    if (!Fabout) return;
    recovery_->folder();
    Fabout->lb_state.caption = recovery_->state_note();
    platform_.show(*Fabout);
}

void TFmain::browse_into(Edit& box) {
    char folder[folder_path_capacity] = {0};
    // starts at the path of the last commit, not at what the box shows now
    box_binding bound = binding_of(box);
    bool chosen =
        choose_folder(platform_, folder, sizeof folder, xml_attr_text(bound.element, bound.attribute));
    if (!chosen) return;
    box.text = folder;
    commit_box(box, OSTREL_TR_NOOP("Fmain", "Choose folder"));
    note_change();
}

void TFmain::Button3Click() {
    browse_into(ed_path_bin);
}

void TFmain::Button4Click() {
    browse_into(ed_path_xml);
}

void TFmain::DefaultPINcode1Click() {
    if (Fdefault_pin) Fdefault_pin->edit_default_pin();
}

void TFmain::PowerModel1Click() {
    if (!Fpower_model || !Fpower_model->edit_power_model()) return;
    // the list reads the model again, and every budget with it; the marks' warnings below
    // the service interval follow the new model
    show_stations(selected_stations());
    marks_.rebuild();
}

// a key alone changes nothing: only a changed text counts (on_change)
void TFmain::ed_COM_directKeyDown(int) {}
void TFmain::ed_COM_modemKeyDown(int) {}
void TFmain::ed_path_binKeyDown(int) {}
void TFmain::ed_path_xmlKeyDown(int) {}

// typed, pasted or cut: unsaved as long as the text differs from the document
void TFmain::ed_COM_directChange() {
    note_change();
}
void TFmain::ed_COM_modemChange() {
    note_change();
}
void TFmain::ed_path_binChange() {
    note_change();
}
void TFmain::ed_path_xmlChange() {
    note_change();
}

bool TFmain::FormClose() {
    if (!confirm_discard(discard_reason::closing)) return false;
    // the next run opens the window where the user left it; a place that cannot be stored is
    // not worth a message as the program ends
    if (placement.known()) platform_.set_setting(geometry_setting, placement_text(placement));
    platform_.set_setting(page_setting, std::to_string(PageControl1.active_page));
    return true;
}

void TFmain::restore_page() {
    // the first time, and for a text this build cannot read: the Stations tab
    PageControl1.active_page = stations_page;
    const std::optional<std::string> stored = platform_.setting(page_setting);
    if (!stored) return;
    for (int page : {ports_page, stations_page, directories_page})
        if (*stored == std::to_string(page)) PageControl1.active_page = page;
}

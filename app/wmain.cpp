#include "app/wmain.h"
#include "app/main_window.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/application.h"
#include "app/file_guard.h"
#include "app/recovery.h"
#include "app/version_keeper.h"
#include "lib/version_store.h"
#include "lib/lib_tr.h"
#include "lib/unfinished_save.h"
#include "app/recent_files.h"
#include "station/setup.h"
#include "app/wabout.h"
#include "app/wfindings.h"
#include "lib/lib_xml_tree.h"
#include "station/field_table.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <new>
#include <system_error>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const xml_filter = OSTREL_TR_NOOP("Fmain", "XML files (*.xml)|*.xml|All files (*.*)|*.*");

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
        if (::localtime_r(&written, &local)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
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
                                       false});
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
    width = 520;
    height = 380;
    min_width = width;
    min_height = height;
    // at the first start the list shows twenty rows and more on a screen of 1280 x 800
    first_width = 900;
    first_height = 720;

    build_actions();
    build_menus();
    build_controls();
    place_controls();
}

void TFmain::build_actions() {
    // every item has its underlined letter ("&")
    New1.caption = OSTREL_TR_NOOP("Fmain", "&New");
    New1.shortcut = "Ctrl+N";
    New1.icon = "new";
    Open1.caption = OSTREL_TR_NOOP("Fmain", "&Open\u2026");
    Open1.shortcut = "Ctrl+O";
    Open1.icon = "open";
    OpenRecent1.caption = OSTREL_TR_NOOP("Fmain", "Open &Recent");
    for (size_t i = 0; i < recent_files_limit; ++i) {
        auto item = std::make_unique<MenuItem>("RecentFile" + std::to_string(i + 1));
        item->visible = false;
        item->on_click = [this, i] { RecentFileClick(i); };
        RecentFiles.push_back(std::move(item));
    }
    ClearRecent1.caption = OSTREL_TR_NOOP("Fmain", "&Clear Menu");
    Save1.caption = OSTREL_TR_NOOP("Fmain", "&Save");
    Save1.shortcut = "Ctrl+S";
    Save1.icon = "save";
    SaveAs1.caption = OSTREL_TR_NOOP("Fmain", "Save &As\u2026");
    SaveAs1.shortcut = "Ctrl+Shift+S";
    Quit1.caption = OSTREL_TR_NOOP("Fmain", "&Quit");
    Quit1.shortcut = "Ctrl+Q";
    // Undo's and Redo's captions name their step (update_window)
    Undo1.shortcut = "Ctrl+Z";
    Redo1.shortcut = "Ctrl+Shift+Z";
    Redo1.second_shortcut = "Ctrl+Y";
    Find1.caption = OSTREL_TR_NOOP("Fmain", "&Find");
    Find1.shortcut = "Ctrl+F";
    EditStation1.caption = OSTREL_TR_NOOP("Fmain", "&Edit Selected");
    AddStation1.caption = OSTREL_TR_NOOP("Fmain", "&Add a new station");
    DuplicateStation1.caption = OSTREL_TR_NOOP("Fmain", "D&uplicate station");
    DuplicateStation1.shortcut = "Ctrl+D";
    DeleteStation1.caption = OSTREL_TR_NOOP("Fmain", "&Delete selected station");
    PopupEdit1.caption = OSTREL_TR_NOOP("Fmain", "&Edit");
    PopupDuplicate1.caption = OSTREL_TR_NOOP("Fmain", "D&uplicate");
    PopupDelete1.caption = OSTREL_TR_NOOP("Fmain", "&Delete");
    DefaultPINcode1.caption = OSTREL_TR_NOOP("Fmain", "Default &PIN code...");
    AboutQuenborne1.caption = OSTREL_TR_NOOP("Fmain", "&About Quenborne");
    UserGuide1.caption = OSTREL_TR_NOOP("Fmain", "&User Guide");
    UserGuide1.shortcut = "F1";
    UserGuide1.hint = OSTREL_TR_NOOP("Fmain", "The tasks step by step and every field, inside the program");

    // the setup files' dialogs; Compare's takes the same filter
    OpenDialog1.filter = xml_filter;
    OpenDialog1.default_ext = "xml";
    SaveDialog1.filter = xml_filter;
    SaveDialog1.default_ext = "xml";

    New1.on_click = [this] { New1Click(); };
    Open1.on_click = [this] { Open1Click(); };
    Save1.on_click = [this] { Save1Click(); };
    SaveAs1.on_click = [this] { SaveAs1Click(); };
    Quit1.on_click = [this] { Quit1Click(); };
    Undo1.on_click = [this] { Undo1Click(); };
    Redo1.on_click = [this] { Redo1Click(); };
    ClearRecent1.on_click = [this] { ClearRecent1Click(); };
    AboutQuenborne1.on_click = [this] { AboutQuenborne1Click(); };
    UserGuide1.on_click = [this] { UserGuide1Click(); };
    DefaultPINcode1.on_click = [this] { DefaultPINcode1Click(); };
    Find1.on_click = [this] { Find1Click(); };
    EditStation1.on_click = [this] { Button7Click(); };
    AddStation1.on_click = [this] { Button5Click(); };
    DuplicateStation1.on_click = [this] { Button8Click(); };
    DeleteStation1.on_click = [this] { Button6Click(); };
    PopupEdit1.on_click = [this] { Button7Click(); };
    PopupDuplicate1.on_click = [this] { Button8Click(); };
    PopupDelete1.on_click = [this] { Button6Click(); };
    build_sort_actions();
    build_setup_actions();
}

void TFmain::build_sort_actions() {
    SortBy1.caption = OSTREL_TR_NOOP("Fmain", "Sort &By");
    SortDocument1.caption = OSTREL_TR_NOOP("Fmain", "&File Order");
    SortDocument1.hint = OSTREL_TR_NOOP("Fmain", "Lists the stations in the order of the setup file");
    SortId1.caption = OSTREL_TR_NOOP("Fmain", "&ID");
    SortPhone1.caption = OSTREL_TR_NOOP("Fmain", "&Phone Number");
    SortPin1.caption = OSTREL_TR_NOOP("Fmain", "PIN &code");
    SortDescription1.caption = OSTREL_TR_NOOP("Fmain", "&Description");
    N_sort.caption = "-";
    SortAscending1.caption = OSTREL_TR_NOOP("Fmain", "&Ascending");
    SortDescending1.caption = OSTREL_TR_NOOP("Fmain", "Descendin&g");
    const std::pair<MenuItem*, int> columns[] = {{&SortDocument1, -1},
                                                 {&SortId1, station_list_view::id_column},
                                                 {&SortPhone1, station_list_view::phone_column},
                                                 {&SortPin1, station_list_view::pin_column},
                                                 {&SortDescription1, station_list_view::description_column}};
    for (const auto& [item, column] : columns) {
        item->checkable = true;
        item->on_click = [this, column = column] { SortBy1Click(column, stations_view.descending()); };
    }
    SortAscending1.checkable = true;
    SortDescending1.checkable = true;
    SortAscending1.on_click = [this] { SortBy1Click(stations_view.sort_column(), false); };
    SortDescending1.on_click = [this] { SortBy1Click(stations_view.sort_column(), true); };
}

void TFmain::build_menus() {
    File1.caption = OSTREL_TR_NOOP("Fmain", "&File");
    Edit1.caption = OSTREL_TR_NOOP("Fmain", "&Edit");
    Stations1.caption = OSTREL_TR_NOOP("Fmain", "&Stations");
    Options1.caption = OSTREL_TR_NOOP("Fmain", "&Options");
    Help1.caption = OSTREL_TR_NOOP("Fmain", "&Help");
    for (MenuItem* separator : {&N1, &N2, &N3, &N_export})
        separator->caption = "-";

    for (const std::unique_ptr<MenuItem>& item : RecentFiles)
        OpenRecent1.items.push_back(item.get());
    OpenRecent1.items.push_back(&N1);
    OpenRecent1.items.push_back(&ClearRecent1);
    // the setup's own commands, the commands on the whole setup, then Quit
    File1.items = {&New1,     &Open1,         &OpenRecent1,     &Save1,
                   &SaveAs1,  &History1,      &ImportStations1, &CompareWithFile1,
                   &N_export, &ExportReport1, &Print1,          &ExportStationList1,
                   &N2,       &Quit1};
    Edit1.items = {&Undo1, &Redo1};
    SortBy1.items = {&SortDocument1,    &SortId1, &SortPhone1,     &SortPin1,
                     &SortDescription1, &N_sort,  &SortAscending1, &SortDescending1};
    Stations1.items = {&Find1, &EditStation1, &AddStation1,    &DuplicateStation1, &DeleteStation1,
                       &N3,    &SortBy1,      &ApplySettings1, &DefaultsDiff1,     &StationHistory1};
    Options1.items = {&DefaultPINcode1};
    Tools1.items = {&CheckSetup1};
    Help1.items = {&UserGuide1, &AboutQuenborne1};
    menu = {&File1, &Edit1, &Stations1, &Options1, &Tools1, &Help1};
    StringGrid_stations.context_menu = {&PopupEdit1,  &PopupDuplicate1,    &PopupDelete1,
                                        &PopupApply1, &PopupDefaultsDiff1, &PopupStationHistory1};
    StringGrid_stations.header_menu = SortBy1.items;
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
    ed_COM_direct.width = 90;
    ed_COM_modem.width = 90;
    describe_control(ed_COM_direct, *find_field("COMPORT[direct]/port"));
    describe_control(ed_COM_modem, *find_field("COMPORT[modem]/port"));

    GroupBox1.caption = OSTREL_TR_NOOP("Fmain", "Stations list");
    StringGrid_stations.set_col_count(4);
    StringGrid_stations.col_widths = {50, 70, 50, 250};
    StringGrid_stations.row_height = 18;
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
    Button7.caption = OSTREL_TR_NOOP("Fmain", "Edit Selected");
    Button5.caption = OSTREL_TR_NOOP("Fmain", "Add a new station");
    Button6.caption = OSTREL_TR_NOOP("Fmain", "Delete selected station");
    Button8.caption = OSTREL_TR_NOOP("Fmain", "Duplicate station");

    Label5.caption = OSTREL_TR_NOOP("Fmain", "Path to BIN directory (flash downloaded file, binary format)");
    Label6.caption = OSTREL_TR_NOOP("Fmain", "Path to XML directory (flash downloaded file, XML format)");
    ed_path_bin.width = 340;
    ed_path_xml.width = 340;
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
    Button5.on_click = [this] { Button5Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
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
    // the boxes hold the document's bytes; every form that shows them reads them in its
    // encoding
    const text_encoding shown =
        document->encoding() == xml_encoding::utf8 ? text_encoding::utf8 : text_encoding::latin1;
    for (Form* form :
         std::initializer_list<Form*>{this, Fedit, Facquisition_sequence, Fext_analog, Fext, Ffindings}) {
        if (form) form->encoding = shown;
    }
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
    grid.set_cell(0, row, xml_attr_text(station, "id"));
    grid.set_cell(1, row, xml_attr_text(station, "phone_nbr"));
    grid.set_cell(2, row, masked_pin(xml_attr_text(station, "pin"), utf8));
    grid.set_cell(3, row, xml_attr_text(station, "description"));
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
                                   true});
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
    if (StringGrid_stations.row_count <= 1000) replaced.reset();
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

bool TFmain::open_file(const std::string& path) {
    // a save in place of this file that a kill cut off is offered first
    offer_unfinished_saves(path);
    // load beside the open setup, which stays whole when the file is refused; the file is
    // read and parsed off the window's thread, and the new document handed over whole
    // read and parsed off the window's thread, and so are the completion with the missing
    // elements and the check for the list's marks, the parts of an Open that grow with the
    // file: the window's thread only takes the document over
    struct opening {
        std::unique_ptr<myXMLdocument> document = std::make_unique<myXMLdocument>(nullptr);
        bool loaded = false;
        check_marks marks;
        bool checked = false;
    };
    auto work = std::make_shared<opening>();
    const bool finished =
        platform_.run_long_work(ostrel_arg(ostrel_tr("Fmain", "Opening %1\u2026"), file_name_part(path)),
                                true, [work, file = path](work_progress&) {
                                    work->loaded = work->document->load(file.c_str()) != nullptr;
                                    // a file read as UTF-8 after the question is completed and checked
                                    // afterwards
                                    if (!work->loaded || work->document->undeclared_utf8()) return;
                                    try {
                                        complete_setup(*work->document);
                                        work->marks.rebuild(*work->document);
                                        work->checked = true;
                                    } catch (const std::bad_alloc&) {
                                        // the window's thread completes and checks it, and says so if it
                                        // cannot
                                        work->marks = check_marks();
                                    }
                                });
    if (!finished) {
        platform_.show_status(ostrel_tr("Fmain", "Open cancelled; the open setup is unchanged."));
        return false;
    }
    std::unique_ptr<myXMLdocument> loaded = std::move(work->document);
    if (!work->loaded) {
        platform_.show_error(failure_message(
            ostrel_arg(
                ostrel_tr("Fmain", "The file \"%1\" could not be opened; the open setup is unchanged."),
                path),
            loaded->error()));
        return false;
    }
    if (loaded->undeclared_utf8()) {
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
                         false});
        if (choice != question_button::read_utf8 && choice != question_button::read_latin1) return false;
        if (choice == question_button::read_utf8) {
            loaded->read_undeclared_as_utf8 = true;
            if (!loaded->load(path.c_str())) {
                platform_.show_error(failure_message(
                    "The file \"" + path + "\" could not be opened as UTF-8; the open setup is unchanged.",
                    loaded->error()));
                return false;
            }
        }
    }
    if (!xml_name_equals(loaded->root, "SETUP")) {
        std::string text = ostrel_arg(
            ostrel_tr("Fmain", "%1 does not look like a setup file: its root element is %2. Open it anyway?"),
            path, xml_name(loaded->root));
        if (platform_.ask(question_box{text,
                                       {question_button::open, question_button::cancel},
                                       question_button::cancel,
                                       question_button::cancel,
                                       true}) != question_button::open)
            return false;
    }
    if (work->checked) marks_.take(std::move(work->marks));
    adopt_document(std::move(loaded), path, document_state::saved);
    return true;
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

#include "app/wmain.h"

#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/application.h"
#include "app/file_guard.h"
#include "app/recovery.h"
#include "app/setup.h"
#include "app/wabout.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The one question of the program. Like every message text handed to the Platform it is
// UTF-8 (this source file is UTF-8); it is not document data, which is Latin-1 or UTF-8
// as the open file says.
const char* const discard_question = "Fichier courant modifié et non enregistré ! Continuer tout de même ?";

const char* const xml_filter = "XML files (*.xml)|*.xml|All files (*.*)|*.*";

// one "*" per character of text; in a UTF-8 document a character may take several bytes
std::string masked(const char* text, bool utf8) {
    size_t count = 0;
    for (const char* p = text; p && *p; ++p) {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (!utf8 || (byte & 0xC0) != 0x80) ++count;
    }
    return std::string(count, '*');
}

// the reason on its own line, when the document layer gave one
std::string failure_message(const std::string& headline, const std::string& reason) {
    if (reason.empty()) return headline;
    return headline + "\n" + reason;
}

} // namespace

TFmain::TFmain(Platform& platform)
    : Form("Fmain"), platform_(platform), file_guard_(std::make_unique<FileGuard>(platform)),
      recovery_(std::make_unique<Recovery>(platform)) {
    build_layout();
    document = std::make_unique<myXMLdocument>("SETUP");
    Save1.enabled = false;
    modified = false;
    PageControl1.active_page = 0;
    // modified is clear, so New asks nothing: the window starts on a new setup
    New1Click();
    recovery_->start([this] { return modified; }, [this] { return document->text(); },
                     [this] { return file_name; }, [this] { return document->stamp(); });
}

// the window goes when the program ends; changes still unsaved then (an error stopped the
// program) keep their recovery copy
TFmain::~TFmain() {
    if (!modified) recovery_->remove();
}

void TFmain::offer_recovery() {
    recovery_->offer([this](const std::string& copy, const recovery_copy& leftover) {
        auto loaded = std::make_unique<myXMLdocument>(nullptr);
        if (!loaded->load(copy.c_str())) {
            platform_.show_error(
                failure_message("The unsaved changes could not be restored.", loaded->error()));
            return false;
        }
        // bound to the file it was made from, as that file was then
        loaded->set_stamp(leftover.stamp);
        document = std::move(loaded);
        take_elements();
        Save1.enabled = !leftover.file_name.empty();
        set_file_name(leftover.file_name);
        modified = true;
        StringGrid_stations.select(0, 0);
        show_setup();
        return true;
    });
}

void TFmain::build_layout() {
    caption = "Ostrel Editor V2 - 318c";
    resizable = false;
    width = 520;
    height = 380;

    PageControl1.tabs = {"COM ports", "Stations", "Directories"};
    Label1.caption = "COM port for direct (cable) connection";
    Label2.caption = "COM1";
    Label2.italic = true;
    Label3.caption = "COM port for modem connection";
    Label4.caption = "COM2";
    Label4.italic = true;
    ed_COM_direct.width = 90;
    ed_COM_modem.width = 90;
    ed_COM_direct.hint =
        "Serial port that reaches a station by cable, for example COM1; stored in port of the "
        "COMPORT of type direct";
    ed_COM_modem.hint =
        "Serial port that reaches a station through the modem, for example COM2; stored in port "
        "of the COMPORT of type modem";

    GroupBox1.caption = "Stations list";
    StringGrid_stations.set_col_count(4);
    StringGrid_stations.col_widths = {50, 70, 50, 250};
    StringGrid_stations.row_height = 18;
    StringGrid_stations.hint = "The stations of the setup, a row each, stored as the STATION elements of "
                               "STATIONS; double-click a row "
                               "to edit its station";
    Button7.caption = "Edit Selected";
    Button5.caption = "Add a new station";
    Button6.caption = "Delete selected station";

    Label5.caption = "Path to BIN directory (flash downloaded file, binary format)";
    Label6.caption = "Path to XML directory (flash downloaded file, XML format)";
    ed_path_bin.width = 340;
    ed_path_xml.width = 340;
    ed_path_bin.hint =
        "Folder where the data downloaded from a station's flash memory is kept in binary form; "
        "stored in path of PATH_DATA_BIN";
    ed_path_xml.hint =
        "Folder where the data downloaded from a station's flash memory is kept in XML form; stored "
        "in path of PATH_DATA_XML";
    Button3.caption = "Browse...";
    Button4.caption = "Browse...";

    File1.caption = "File";
    New1.caption = "New";
    New1.icon = "new";
    Open1.caption = "Open";
    Open1.shortcut = "Ctrl+O";
    Open1.icon = "open";
    Save1.caption = "Save";
    Save1.shortcut = "Ctrl+S";
    Save1.icon = "save";
    SaveAs1.caption = "Save As ...";
    File1.items = {&New1, &Open1, &Save1, &SaveAs1};
    Options1.caption = "Options";
    DefaultPINcode1.caption = "Default PIN code...";
    Options1.items = {&DefaultPINcode1};
    Help1.caption = "Help";
    AboutQuenborne1.caption = "About Quenborne";
    Help1.items = {&AboutQuenborne1};
    menu = {&File1, &Options1, &Help1};

    OpenDialog1.filter = xml_filter;
    OpenDialog1.default_ext = "xml";
    SaveDialog1.filter = xml_filter;
    SaveDialog1.default_ext = "xml";

    New1.on_click = [this] { New1Click(); };
    Open1.on_click = [this] { Open1Click(); };
    Save1.on_click = [this] { Save1Click(); };
    SaveAs1.on_click = [this] { SaveAs1Click(); };
    AboutQuenborne1.on_click = [this] { AboutQuenborne1Click(); };
    DefaultPINcode1.on_click = [this] { DefaultPINcode1Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    StringGrid_stations.on_double_click = [this] { Button7Click(); };
    ed_COM_direct.on_key_down = [this](int key) { ed_COM_directKeyDown(key); };
    ed_COM_modem.on_key_down = [this](int key) { ed_COM_modemKeyDown(key); };
    ed_path_bin.on_key_down = [this](int key) { ed_path_binKeyDown(key); };
    ed_path_xml.on_key_down = [this](int key) { ed_path_xmlKeyDown(key); };
    ed_COM_direct.on_change = [this] { ed_COM_directChange(); };
    ed_COM_modem.on_change = [this] { ed_COM_modemChange(); };
    ed_path_bin.on_change = [this] { ed_path_binChange(); };
    ed_path_xml.on_change = [this] { ed_path_xmlChange(); };
    on_close_query = [this] { return FormClose(); };

    // the body: the tabs above the file name panel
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
    place(StringGrid_stations, &GroupBox1, 0, 0, 3);
    place(Button7, &GroupBox1, 1, 0);
    place(Button5, &GroupBox1, 1, 1);
    place(Button6, &GroupBox1, 1, 2);

    // "Directories"
    place(Label5, &PageControl1, 0, 0, 2, 2);
    place(ed_path_bin, &PageControl1, 1, 0, 1, 2);
    place(Button3, &PageControl1, 1, 1, 1, 2);
    place(Label6, &PageControl1, 2, 0, 2, 2);
    place(ed_path_xml, &PageControl1, 3, 0, 1, 2);
    place(Button4, &PageControl1, 3, 1, 1, 2);

    tab_order = {&ed_COM_direct, &ed_COM_modem, &StringGrid_stations, &Button5, &Button6, &Button7,
                 &ed_path_bin,   &Button3,      &ed_path_xml,         &Button4};
}

void TFmain::take_elements() {
    setup_elements elements = complete_setup(*document);
    el_path_bin = elements.el_path_bin;
    el_path_xml = elements.el_path_xml;
    el_comports = elements.el_comports;
    el_stations = elements.el_stations;
    el_com_direct = elements.el_com_direct;
    el_com_modem = elements.el_com_modem;
    // the boxes hold the document's bytes; every form that shows them reads them in its
    // encoding
    const text_encoding shown =
        document->encoding() == xml_encoding::utf8 ? text_encoding::utf8 : text_encoding::latin1;
    for (Form* form : std::initializer_list<Form*>{this, Fedit, Facquisition_sequence, Fext_analog, Fext}) {
        if (form) form->encoding = shown;
    }
}

void TFmain::show_setup() {
    StringGrid& grid = StringGrid_stations;
    grid.set_col_count(4);
    grid.col_widths = {50, 70, 50, 250};
    grid.set_cell(0, 0, "ID");
    grid.set_cell(1, 0, "Phone Number");
    grid.set_cell(2, 0, "PIN code");
    grid.set_cell(3, 0, "Description");

    int top = grid.selection_top();
    int left = grid.selection_left();
    int right = grid.selection_right();
    grid.fixed_rows = 0;
    grid.set_row_count(1);

    // collect first and size the grid once: a fleet of thousands lists in linear time
    std::vector<TiXmlElement*> stations;
    for (TiXmlElement* element = xml_first_element(el_stations); element;
         element = xml_next_element(element)) {
        if (xml_name_equals(element, "STATION")) stations.push_back(element);
    }
    int count = static_cast<int>(stations.size());
    grid.set_row_count(1 + count);
    bool utf8 = document->encoding() == xml_encoding::utf8;
    for (int i = 0; i < count; ++i) {
        TiXmlElement* station = stations[static_cast<size_t>(i)];
        int row = i + 1;
        grid.set_object(row, station);
        grid.set_cell(0, row, xml_attr_text(station, "id"));
        grid.set_cell(1, row, xml_attr_text(station, "phone_nbr"));
        grid.set_cell(2, row, masked(xml_attr_text(station, "pin"), utf8));
        grid.set_cell(3, row, xml_attr_text(station, "description"));
    }

    // the header row can be selected only while it is all the grid holds
    grid.fixed_rows = count > 0 ? 1 : 0;
    top = count > 0 ? std::clamp(top, 1, count) : 0;
    grid.select_cells(left, top, right, top);

    ed_COM_direct.text = xml_attr_text(el_com_direct, "port");
    ed_COM_modem.text = xml_attr_text(el_com_modem, "port");
    ed_path_bin.text = xml_attr_text(el_path_bin, "path");
    ed_path_xml.text = xml_attr_text(el_path_xml, "path");
}

void TFmain::commit_edits() {
    xml_set_attr(el_path_bin, "path", ed_path_bin.text.c_str());
    xml_set_attr(el_path_xml, "path", ed_path_xml.text.c_str());
    xml_set_attr(el_com_direct, "port", ed_COM_direct.text.c_str());
    xml_set_attr(el_com_modem, "port", ed_COM_modem.text.c_str());
}

bool TFmain::confirm_discard() {
    if (!modified) return true;
    bool discard = platform_.ask_ok_cancel(discard_question);
    // the changes are given up: their recovery copy goes with them
    if (discard) recovery_->remove();
    return discard;
}

void TFmain::set_file_name(const std::string& name) {
    file_name = name;
    lb_filename.caption = name;
    OpenDialog1.file_name = name;
    SaveDialog1.file_name = name;
    follow_file();
}

void TFmain::follow_file() {
    file_guard_->follow(
        file_name, [this] { return document->stamp(); }, [this] { return modified; },
        [this] {
            std::string name = file_name;
            open_file(name);
        });
}

bool TFmain::save_to(const std::string& name) {
    commit_edits();
    // someone else's changes on disk are replaced only when the user says so
    if (!file_guard_->may_save(name, *document)) return true;
    bool failed = document->save(name.c_str());
    if (failed) {
        // the changes are still only in memory: keep the guard armed
        platform_.show_error(failure_message(save_failure_headline(name, *document), document->error()));
        return true;
    }
    modified = false;
    recovery_->remove();
    if (name == file_name) follow_file();
    return false;
}

TiXmlElement* TFmain::selected_station() const {
    int top = StringGrid_stations.selection_top();
    if (top <= 0) return nullptr;
    return StringGrid_stations.object(top);
}

void TFmain::New1Click() {
    if (!confirm_discard()) return;
    document->clear();
    take_elements();
    set_file_name("");
    Save1.enabled = false;
    modified = false;
    StringGrid_stations.select(0, 0);
    show_setup();
}

void TFmain::Open1Click() {
    if (!confirm_discard()) return;
    if (!platform_.run_open_dialog(OpenDialog1)) return;
    open_file(OpenDialog1.file_name);
}

bool TFmain::open_file(const std::string& chosen) {
    // load beside the open setup, which stays whole when the file is refused
    auto loaded = std::make_unique<myXMLdocument>(nullptr);
    if (!loaded->load(chosen.c_str())) {
        platform_.show_error(
            failure_message("The file \"" + chosen + "\" could not be opened; the open setup is unchanged.",
                            loaded->error()));
        return false;
    }
    document = std::move(loaded);
    take_elements();
    Save1.enabled = true;
    modified = false;
    set_file_name(chosen);
    StringGrid_stations.select(0, 0);
    show_setup();
    return true;
}

void TFmain::Save1Click() {
    // Save stays disabled until a file was loaded or written, so file_name names it
    if (!Save1.enabled) return;
    save_to(file_name);
}

void TFmain::SaveAs1Click() {
    SaveDialog1.file_name = OpenDialog1.file_name;
    if (!platform_.run_save_dialog(SaveDialog1)) return;
    std::string chosen = SaveDialog1.file_name;
    bool failed = save_to(chosen);
    // only a written file becomes the current one
    if (failed) return;
    set_file_name(chosen);
    Save1.enabled = true;
}

void TFmain::AboutQuenborne1Click() {
    if (Fabout) platform_.show(*Fabout);
}

void TFmain::browse_into(TiXmlElement* element, Edit& box) {
    char folder[512] = {0};
    // starts at the path of the last commit, not at what the box shows now
    bool chosen = choose_folder(platform_, folder, sizeof folder, xml_attr_text(element, "path"));
    if (!chosen) return;
    box.text = folder;
    modified = true;
}

void TFmain::Button3Click() {
    browse_into(el_path_bin, ed_path_bin);
}

void TFmain::Button4Click() {
    browse_into(el_path_xml, ed_path_xml);
}

void TFmain::DefaultPINcode1Click() {
    if (Fdefault_pin) Fdefault_pin->edit_default_pin();
}

void TFmain::Button5Click() {
    if (!Fedit) return;
    commit_edits();
    TiXmlElement* station = xml_add_element(el_stations, "STATION");
    bool confirmed = false;
    try {
        confirmed = Fedit->edit_station(station);
    } catch (...) {
        xml_remove_element(el_stations, station);
        throw;
    }
    // a station the user did not confirm was never added: the setup is as it was
    if (!confirmed) xml_remove_element(el_stations, station);
    modified = modified || confirmed;
    show_setup();
}

void TFmain::Button6Click() {
    TiXmlElement* station = selected_station();
    if (!station) return;
    modified = true;
    // what was typed survives the refill of the boxes
    commit_edits();
    xml_remove_element(el_stations, station);
    show_setup();
}

void TFmain::Button7Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fedit) return;
    // what was typed survives the refill of the boxes
    commit_edits();
    modified = Fedit->edit_station(station) || modified;
    show_setup();
}

void TFmain::ed_COM_directKeyDown(int) {
    modified = true;
}
void TFmain::ed_COM_modemKeyDown(int) {
    modified = true;
}
void TFmain::ed_path_binKeyDown(int) {
    modified = true;
}
void TFmain::ed_path_xmlKeyDown(int) {
    modified = true;
}

// a change without a key (pasted or cut with the mouse, undone from the box's menu)
// is as unsaved as a typed one
void TFmain::ed_COM_directChange() {
    modified = true;
}
void TFmain::ed_COM_modemChange() {
    modified = true;
}
void TFmain::ed_path_binChange() {
    modified = true;
}
void TFmain::ed_path_xmlChange() {
    modified = true;
}

bool TFmain::FormClose() {
    return confirm_discard();
}

#pragma once
// The main window: the open setup document, its settings in four edit boxes, the station
// list, the file commands and the unsaved-changes guard.

#include "lib/lib_xml.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <memory>
#include <string>

class FileGuard;
class Recovery;

class TFmain : public Form {
public:
    // builds the controls, makes a document with a root SETUP and runs New on it
    explicit TFmain(Platform& platform);
    ~TFmain() override;

    // controls, named as on the form
    PageControl PageControl1{"PageControl1"}; // "COM ports", "Stations", "Directories"
    Label Label1{"Label1"};                   // caption of ed_COM_direct
    Edit ed_COM_direct{"ed_COM_direct"};
    Label Label2{"Label2"}; // italic hint beside ed_COM_direct
    Label Label3{"Label3"}; // caption of ed_COM_modem
    Edit ed_COM_modem{"ed_COM_modem"};
    Label Label4{"Label4"};          // italic hint beside ed_COM_modem
    GroupBox GroupBox1{"GroupBox1"}; // "Stations list"
    StringGrid StringGrid_stations{"StringGrid_stations"};
    Button Button7{"Button7"}; // "Edit Selected"
    Button Button5{"Button5"}; // "Add a new station"
    Button Button6{"Button6"}; // "Delete selected station"
    Label Label5{"Label5"};    // caption of ed_path_bin
    Edit ed_path_bin{"ed_path_bin"};
    Button Button3{"Button3"}; // "Browse..." for ed_path_bin
    Label Label6{"Label6"};    // caption of ed_path_xml
    Edit ed_path_xml{"ed_path_xml"};
    Button Button4{"Button4"}; // "Browse..." for ed_path_xml
    Panel Panel1{"Panel1"};
    Label lb_filename{"lb_filename"}; // shows file_name

    // the main menu
    MenuItem File1{"File1"};
    MenuItem New1{"New1"};
    MenuItem Open1{"Open1"};
    MenuItem Save1{"Save1"}; // enabled while file_name names a written or loaded file
    MenuItem SaveAs1{"SaveAs1"};
    MenuItem Options1{"Options1"};
    MenuItem DefaultPINcode1{"DefaultPINcode1"}; // "Default PIN code..." given to new stations
    MenuItem Help1{"Help1"};
    MenuItem AboutQuenborne1{"AboutQuenborne1"};

    FileDialog OpenDialog1;
    FileDialog SaveDialog1;

    // the open setup; never null
    std::unique_ptr<myXMLdocument> document;
    // the elements complete_setup returned for it; none is null after New or Open
    TiXmlElement* el_path_bin = nullptr;
    TiXmlElement* el_path_xml = nullptr;
    TiXmlElement* el_comports = nullptr;
    TiXmlElement* el_stations = nullptr;
    TiXmlElement* el_com_direct = nullptr;
    TiXmlElement* el_com_modem = nullptr;
    // the document holds changes not yet written to a file
    bool modified = false;
    // the file Save writes; empty for a new setup
    std::string file_name;

    // refills the station list and the four edit boxes from the document; modified unchanged
    void show_setup();
    // writes the four edit boxes into the document, as typed; modified unchanged
    void commit_edits();
    // true when the caller may go on: modified is clear, or the user answered OK
    bool confirm_discard();
    // makes name the current file: file_name, lb_filename and both file dialogs
    void set_file_name(const std::string& name);
    // commits the boxes and writes the document to name; true when it was NOT written
    // (the user was told why, modified kept)
    bool save_to(const std::string& name);
    // loads the file in place of the open setup (no question asked); false, with the
    // user told why and the open setup unchanged, when it cannot be loaded
    bool open_file(const std::string& name);
    // the STATION element of the selected range's top row; null for the header row
    TiXmlElement* selected_station() const;

    // offers the recovery copies that runs ended without saving left (at start)
    void offer_recovery();
    // the recovery copy's timer, as the platform runs it: a copy while changes are unsaved
    Recovery& recovery() { return *recovery_; }

    // handlers
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void AboutQuenborne1Click();
    void DefaultPINcode1Click(); // the PIN code a new station receives; the document is not touched
    void Button3Click();         // browse for the binary directory
    void Button4Click();         // browse for the XML directory
    void Button5Click();         // add a station
    void Button6Click();         // delete the selected station
    void Button7Click();         // edit the selected station (also the grid's double-click)
    void ed_COM_directKeyDown(int key);
    void ed_COM_modemKeyDown(int key);
    void ed_path_binKeyDown(int key);
    void ed_path_xmlKeyDown(int key);
    void ed_COM_directChange();
    void ed_COM_modemChange();
    void ed_path_binChange();
    void ed_path_xmlChange();
    // the unsaved-changes guard; true: the window may close (which ends the program)
    bool FormClose();

private:
    void build_layout();
    void take_elements();
    // watches the current file for changes made by others
    void follow_file();
    void browse_into(TiXmlElement* element, Edit& box);

    Platform& platform_;
    std::unique_ptr<FileGuard> file_guard_;
    std::unique_ptr<Recovery> recovery_;
};

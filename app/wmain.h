#pragma once
// The main window: the open setup document, its settings in four edit boxes, the station
// list, the file commands and the unsaved-changes guard.

#include "app/list_marks.h"
#include "app/setup_session.h"
#include "app/take_over.h"
#include "fleet/check.h"
#include "lib/lib_xml.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// the main window's sizes, in the front end's pixels
namespace main_window_size {
// the smallest the user may make it
constexpr int smallest_width = 520;
constexpr int smallest_height = 380;
// at the first start the list shows twenty rows and more on a screen of 1280 x 800
constexpr int first_width = 900;
constexpr int first_height = 720;
constexpr int port_box_width = 90;  // the COM port boxes
constexpr int path_box_width = 340; // the folder boxes
constexpr int list_row_height = 18;
// the station list's columns: ID, phone number, PIN code, battery (days), description; the
// description, last, takes the width left, and the window is no wider at its smallest than
// with four columns
constexpr std::array<int, station_list_view::column_count> list_column_widths = {50, 70, 50, 70, 150};
} // namespace main_window_size

// a replaced setup of up to this many stations is freed at once; a larger one on a thread of
// its own, as its tree takes as long to free as to build
constexpr int stations_freed_at_once = 1000;

class FileGuard;
class Recovery;
class VersionKeeper;

class TFmain : public Form, public setup_session {
public:
    // builds the controls, makes a document with a root SETUP and runs New on it
    explicit TFmain(Platform& platform);
    ~TFmain() override;

    // controls, named as on the form
    PageControl PageControl1{"PageControl1"}; // "COM ports", "Stations", "Directories"
    enum page_index { ports_page = 0, stations_page = 1, directories_page = 2 };
    Label Label1{"Label1"}; // caption of ed_COM_direct
    Edit ed_COM_direct{"ed_COM_direct"};
    Label Label2{"Label2"}; // italic hint beside ed_COM_direct
    Label Label3{"Label3"}; // caption of ed_COM_modem
    Edit ed_COM_modem{"ed_COM_modem"};
    Label Label4{"Label4"};          // italic hint beside ed_COM_modem
    GroupBox GroupBox1{"GroupBox1"}; // "Stations list"
    Edit ed_find{"ed_find"};         // the find text: shows the stations that contain it
    Label lb_count{"lb_count"};      // "N of M stations"
    StringGrid StringGrid_stations{"StringGrid_stations"};
    Button Button7{"Button7"}; // "Edit Selected"
    Button Button5{"Button5"}; // "Add a new station"
    Button Button8{"Button8"}; // "Duplicate station"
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
    MenuItem OpenRecent1{"OpenRecent1"};                // the recent files, newest first, then "Clear Menu"
    std::vector<std::unique_ptr<MenuItem>> RecentFiles; // one item per possible recent file
    MenuItem N1{"N1"};                                  // separator
    MenuItem ClearRecent1{"ClearRecent1"};
    MenuItem Save1{"Save1"}; // a setup never saved runs Save As
    MenuItem SaveAs1{"SaveAs1"};
    MenuItem N2{"N2"}; // separator
    MenuItem Quit1{"Quit1"};
    MenuItem Edit1{"Edit1"};
    MenuItem Undo1{"Undo1"}; // "&Undo Delete 3 stations"; disabled when there is nothing to undo
    MenuItem Redo1{"Redo1"};
    MenuItem Stations1{"Stations1"};
    MenuItem Find1{"Find1"};
    MenuItem EditStation1{"EditStation1"};
    MenuItem AddStation1{"AddStation1"};
    MenuItem DuplicateStation1{"DuplicateStation1"};
    MenuItem DeleteStation1{"DeleteStation1"};
    // the station list's context menu
    MenuItem PopupEdit1{"PopupEdit1"};
    MenuItem PopupDuplicate1{"PopupDuplicate1"};
    MenuItem PopupDelete1{"PopupDelete1"};
    MenuItem Options1{"Options1"};
    MenuItem DefaultPINcode1{"DefaultPINcode1"}; // "Default PIN code..." given to new stations
    MenuItem PowerModel1{"PowerModel1"};         // "Power Model…": the battery estimates' assumptions
    MenuItem Help1{"Help1"};
    MenuItem UserGuide1{"UserGuide1"}; // "User Guide" (F1 where no field has the focus)
    MenuItem AboutQuenborne1{"AboutQuenborne1"};
    // the whole-setup commands (app/wmain_fleet.cpp)
    MenuItem ImportStations1{"ImportStations1"};   // File: "Import Stations…"
    MenuItem CompareWithFile1{"CompareWithFile1"}; // File: "Compare With File…"
    MenuItem History1{"History1"};                 // File: "History…", the versions kept of the file
    MenuItem StationHistory1{"StationHistory1"};   // Stations: "Station History…", Ctrl+H
    MenuItem PopupStationHistory1{"PopupStationHistory1"}; // the list's context menu: the same
    MenuItem N3{"N3"};                                     // separator in the Stations menu
    // Stations: "Sort By", the list's order from the keyboard (also the header's context
    // menu): document order, a column, ascending or descending; kept in the "list_sort" setting
    MenuItem SortBy1{"SortBy1"};
    MenuItem SortDocument1{"SortDocument1"};
    MenuItem SortId1{"SortId1"};
    MenuItem SortPhone1{"SortPhone1"};
    MenuItem SortPin1{"SortPin1"};
    MenuItem SortDescription1{"SortDescription1"};
    MenuItem SortBattery1{"SortBattery1"};
    MenuItem N_sort{"N_sort"}; // separator
    MenuItem SortAscending1{"SortAscending1"};
    MenuItem SortDescending1{"SortDescending1"};
    MenuItem ApplySettings1{"ApplySettings1"};         // Stations: "Apply Settings to Stations…"
    MenuItem PopupApply1{"PopupApply1"};               // the list's context menu: the same
    MenuItem DefaultsDiff1{"DefaultsDiff1"};           // Stations: "Differences from Defaults…"
    MenuItem PopupDefaultsDiff1{"PopupDefaultsDiff1"}; // the list's context menu: the same
    MenuItem N_export{"N_export"};                     // separator in the File menu
    MenuItem ExportReport1{"ExportReport1"};           // File: "Export Report..."
    MenuItem Print1{"Print1"};                         // File: "Print...", Ctrl+P
    MenuItem ExportStationList1{"ExportStationList1"}; // File: "Export Station List..."
    MenuItem Tools1{"Tools1"};                         // the Tools menu, before Help
    MenuItem CheckSetup1{"CheckSetup1"};               // Tools: "Check Setup", F7

    FileDialog OpenDialog1;
    FileDialog SaveDialog1;
    FileDialog ImportDialog1;     // a CSV file of stations
    FileDialog CompareDialog1;    // the setup file to compare with
    FileDialog ReportDialog;      // the HTML report
    FileDialog StationListDialog; // the station list as CSV

    // the files opened or saved lately, newest first (kept in the "recent_files" setting)
    std::vector<std::string> recent_files;

    // refills the station list and the four edit boxes from the document; modified unchanged
    void show_setup();
    // writes the four edit boxes into the document, as typed; modified unchanged
    void commit_edits();
    // what the unsaved-changes question is asked before
    enum class discard_reason { closing, opening, new_setup };
    // true when the caller may go on: modified is clear, or the user answered Discard, or
    // Save and the setup was written
    bool confirm_discard(discard_reason why);
    // the unsaved-changes question in the user's language: "Save the changes to fleet.xml
    // before closing?" ("the new setup" for a setup never saved)
    std::string discard_question(discard_reason why) const;
    // Save, or Save As for a setup never saved; true when the setup was written
    bool save_current();
    // Save As: asks for the name, and before replacing a file; true when the setup was written
    bool save_as();
    // opens the file in place of the open setup, asking first when its root is not SETUP; no
    // unsaved-changes question. true when it was opened (else the user was told why)
    bool open_file(const std::string& name);
    // opens the file the user chose (Open, a recent file, a file dropped or named on the
    // command line) and shows the Stations tab when it was opened
    void open_chosen(const std::string& name);
    // writes one box into the document as one change when its text differs, captioned
    // caption (null: the box's own caption)
    void commit_box(Edit& box, const char* step_caption = nullptr);
    // modified from the history and the boxes, then the window state shown from it
    void note_change();
    // the title, the modified mark and the captions of the Edit and Open Recent menus from
    // the window's state, then the display rules
    void update_window();
    // whether a file made current joins the recent files (a file opened or saved)
    enum class recent_file { add, leave };
    // makes path the current file ("" for a new setup): the file Save writes, its name under
    // the tabs and in the title, where the file dialogs start, the watch on it for changes
    // made by others, and the recent files
    void set_current_file(const std::string& path, recent_file recent);
    // commits the boxes and writes the document to name; true when it was NOT written
    // (the user was told why, modified kept)
    bool save_to(const std::string& name);
    // the STATION element of the selected range's top row; null for the header row
    TiXmlElement* selected_station() const;
    // the shown stations the user selected, in the order shown
    std::vector<TiXmlElement*> selected_stations() const;
    // refills the list from the document and selects these stations (those still shown);
    // with none of them shown, the row at the top of the old selection
    void show_stations(const std::vector<TiXmlElement*>& selection);
    // the display rules (app/wmain_menus.cpp, from the table of commands): the only code that
    // writes the enabled state of the window's commands (Save, Undo and Redo, Open Recent and the recent
    // files shown, the commands on the selected stations, the fleet commands), and the count of stations
    // shown
    void setup_display_conditions();

    // the tab the window was left on when the program last ended, from the settings; the
    // Stations tab the first time
    void restore_page();
    // offers the recovery copies that runs ended without saving left (at start), and the
    // content of saves in place that a kill cut off
    void offer_recovery();
    // offers to put back the content of saves in place of path that did not end ("" : those
    // set aside in the state folder, whatever their file); one that ended is cleared
    void offer_unfinished_saves(const std::string& path);
    // the recovery copy's timer, as the platform runs it: a copy while changes are unsaved
    Recovery& recovery() { return *recovery_; }
    // the versions being kept of the saves (tests and benchmarks wait for them)
    VersionKeeper& versions() { return *versions_; }

    // makes the list show this station of the setup, clearing the find text when it hides
    // it; true when the find text was cleared
    bool reveal_station(TiXmlElement* station);

    // the other forms that show the document's texts (the station dialog, the acquisition
    // dialogs, the findings): they read them in the document's encoding from now on
    void show_document_in(const std::vector<Form*>& forms);

    // every STATION of the setup, in document order
    std::vector<TiXmlElement*> all_stations() const;

    // handlers
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void AboutQuenborne1Click();
    void Quit1Click();
    void Undo1Click();
    void Redo1Click();
    void RecentFileClick(size_t index);
    void ClearRecent1Click();
    // files dropped on the window: one file opens (through the question), anything else is refused
    void FormDropFiles(const std::vector<std::string>& paths);
    void DefaultPINcode1Click(); // the PIN code a new station receives; the document is not touched
    // the power model of the battery estimates; once changed, the list's column, the status
    // bar's totals and the list's warnings show the new estimates (the document is not touched)
    void PowerModel1Click();
    void Button3Click(); // browse for the binary directory
    void Button4Click(); // browse for the XML directory
    void Button5Click(); // add a station
    void Button6Click(); // delete the selected station
    void Button7Click(); // edit the selected station (also the grid's double-click)
    void Button8Click(); // duplicate the selected station
    void Find1Click();   // to the find box of the Stations tab
    // the list sorted by column (-1: document order), descending or not; the choice is
    // kept for the next run
    void SortBy1Click(int column, bool descending);
    void ed_findChange();
    void ed_findKeyDown(int key);
    void StringGrid_stationsKeyDown(int key);
    void StringGrid_stationsHeaderClick(int column);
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
    // the whole-setup commands: check the setup (its findings in their window), export the
    // report, print it, export the station list, import stations from a CSV file, compare
    // with another setup file, apply the settings of the selected station to others
    void CheckSetup1Click();
    void ExportReport1Click();
    void Print1Click();
    void ExportStationList1Click();
    void ImportStations1Click();
    void CompareWithFile1Click();
    // "History…": the versions kept of the open setup's file, each to compare with the open
    // setup and take over from
    void History1Click();
    // "Station History…": the saves that changed the selected station, worked out as long work
    void StationHistory1Click();
    void ApplySettings1Click();
    // "Differences from Defaults…": the fields of the selected station that differ from a
    // new station's
    void DefaultsDiff1Click();
    // "User Guide": the guide in the help window
    void UserGuide1Click();

    // the findings of the open setup (with the boxes' texts committed by the caller)
    std::vector<finding> findings() const;
    // opens where a finding's value is edited: the station dialog on the tab of the field,
    // the field focused; the COM ports tab for a port
    void open_finding(const finding& item);

private:
    // the window's set-up, as a desktop main window's: its actions (the menu items and
    // buttons, their captions, keys and handlers) and the menus they are placed in, from the
    // table of commands (app/wmain_menus.cpp), the file dialogs, the controls of the body and
    // their events, and where the controls go
    void build_layout();
    void build_actions();
    void build_menus();
    void build_file_dialogs();
    void build_controls();
    void place_controls();
    // another setup to compare the open one with: its name in the window (a path, or a
    // version's title), in the status bar and Undo's caption, the caption of its column in
    // the differences window ("": "Other file"), and how it is read (off the window's
    // thread; false when it cannot be, with the reason, or "" for the document's error())
    struct other_setup {
        std::string name;
        std::string shown_name;
        std::string column;
        std::function<bool(myXMLdocument& other, std::string& reason)> load;
    };
    // the differences with the other setup, read and compared as long work, in the
    // differences window, from which the user may take them over; true when they were shown
    bool compare_with(const other_setup& setup);
    // the open setup's file, changed on disk by someone else, compared with the open setup
    void compare_with_disk();
    // takes over the chosen differences from the other setup as one change; true when the
    // setup changed
    bool take_over_step(const std::vector<setup_difference>& differences, const std::vector<size_t>& chosen,
                        take_over_scope scope, xml_encoding from, const std::string& other_name);
    // the file a report or list is written to; false when the user cancelled
    bool choose_output(FileDialog& dialog, const char* extension);
    // one of the exports: the file dialog, the extension of the file proposed, and the texts
    // (untranslated) said while it is made, when it was not written (%1 the file, %2 why),
    // when memory ran out (%1 the file) and when it was written (%1 the file's name); make
    // makes its text
    struct text_export {
        FileDialog& dialog;
        const char* extension;
        const char* work;
        const char* not_written;
        const char* no_memory;
        const char* written;
        std::function<std::string(const work_step&)> make;
    };
    // the export's text made off the window's thread and written to the file the user chose
    void export_text(const text_export& kind);
    // the station edited in the station dialog, on a copy; the copy the user confirms is
    // put in as one change. true when it was confirmed
    bool edit_station_step(TiXmlElement* station);
    // the stations of the CSV file chosen read, previewed and, when the user confirms them,
    // imported as one change
    void import_from(const std::string& file);
    // runs command; when memory runs out the user is told message (whatever it changed was
    // put back by the change path)
    void unless_out_of_memory(const std::string& message, const std::function<void()>& command);
    // the steps of open_file: the file read, completed and checked off the window's thread
    // (null when the user cancelled); the question asked of a file without declaration whose
    // text reads as UTF-8 and the file read again as chosen (false: cancelled, or not read
    // as UTF-8, said); the question asked of a file whose root is not SETUP (true: open it)
    struct file_read_aside;
    std::shared_ptr<file_read_aside> read_aside(const std::string& path);
    bool read_in_chosen_encoding(myXMLdocument& loaded, const std::string& path);
    bool open_other_root(const myXMLdocument& loaded, const std::string& path);
    // the setup's elements taken from the document (completed where they are missing), the
    // find text cleared, and the document's encoding given to the forms that show its texts
    void take_elements();
    void show_document_encoding();
    std::vector<Form*> document_forms_;
    // whether a document taken over is as its file holds it (New and Open) or has unsaved
    // changes (a recovered copy)
    enum class document_state { saved, unsaved };
    // makes next the open setup (null: the open one, just cleared) as the file path (""
    // for a new setup): a history of its own, the list and boxes shown from it, nothing
    // selected
    void adopt_document(std::unique_ptr<myXMLdocument> next, const std::string& path, document_state state);
    // a new setup, empty but for what complete_setup adds, in place of the open one
    void new_setup();
    // the text make returns, made off the window's thread while the window waits busy;
    // nullopt when the user cancelled it (said in the status bar)
    std::optional<std::string> made_while_busy(const std::string& work_caption,
                                               const std::function<std::string(const work_step&)>& make);
    // after a change to thousands of stations, the check of the whole setup for the list's
    // marks runs off the window's thread while the window waits and takes no command; the
    // next marks_.rebuild shows those marks
    void check_marks_aside();
    // frees a document the window no longer shows away from the window's thread
    void dispose(std::unique_ptr<myXMLdocument> replaced);
    std::future<void> disposal_;
    // watches the current file for changes made by others
    void follow_file();
    void browse_into(Edit& box);
    // the station the selection moves to when the chosen ones are deleted; null for none
    TiXmlElement* station_after_deleting(const std::vector<TiXmlElement*>& chosen) const;
    // refills the list from the view as it stands (find text and sort just changed, the
    // document not) and selects these stations, as show_stations does
    void show_view(const std::vector<TiXmlElement*>& selection);
    // the fleet's battery totals in the status bar's tool tip: the shortest life and its
    // station, the stations below the service interval, the GSM hours a month
    void show_battery_totals();
    // the list's columns at their widths (left as they are when they have them)
    void show_list_columns();
    // the element and attribute a box shows, and the caption of a step that changes it
    struct box_binding {
        TiXmlElement* element;
        const char* attribute;
        const char* caption;
    };
    box_binding binding_of(const Edit& box) const;
    bool boxes_differ() const;
    // the one refresh after a change, an Undo or a Redo (app/wmain_commands.cpp): the boxes
    // and rows it touched, the marks, the title and the menus, the status note
    void show_change(const change_shown& change) override;
    void show_boxes(const change_shown& change);
    void show_rows(const change_shown& change);
    void show_marks(const change_shown& change);
    // the stations an undo or redo put back, put in or changed (in the document now)
    std::vector<TiXmlElement*> stations_of(const history_effect& effect) const;
    // the list's row for a station: bound to it, its four cells filled
    void show_station_row(int row, TiXmlElement* station, bool utf8);
    // after a step that swapped stations for their other form, only their rows are shown
    // again; false when it added or removed stations (the list is then rebuilt)
    bool show_swapped_rows(const history_effect& effect);
    // a file opened or written: first of the recent files, its folder the last used
    void remember_file(const std::string& name);
    void store_recent_files();
    void load_recent_files();

    // the dialogs start in the last used folder when no file is open
    std::string last_folder() const;
    bool settings_failure_told_ = false;

    Platform& platform_;
    // the list's marks of the stations with errors, and their count in the status bar
    list_marks marks_{StringGrid_stations, document, status_text};
    std::unique_ptr<FileGuard> file_guard_;
    std::unique_ptr<Recovery> recovery_;
    // keeps the content each save replaces as a version
    std::unique_ptr<VersionKeeper> versions_;
};

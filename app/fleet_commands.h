#pragma once
// The main window's whole-setup commands: "Check Setup" (Tools menu, F7) with its findings
// window, the marks of the stations with errors in the list and the status bar's count;
// "Export Report...", "Print..." and "Export Station List..." (File menu).

#include "fleet/check.h"
#include "fleet/check_marks.h"
#include "ui/controls.h"
#include "ui/platform.h"

#include <string>
#include <vector>

class TFmain;
class TFfindings;

class fleet_commands {
public:
    // adds the menu items to the window's menus (File, and a Tools menu before Help)
    fleet_commands(TFmain& window, Platform& platform);

    MenuItem Tools1{"Tools1"};
    MenuItem CheckSetup1{"CheckSetup1"};               // "&Check Setup", F7
    MenuItem N_export{"N_export"};                     // separator
    MenuItem ExportReport1{"ExportReport1"};           // "&Export Report..."
    MenuItem Print1{"Print1"};                         // "&Print...", Ctrl+P
    MenuItem ExportStationList1{"ExportStationList1"}; // "Export Station &List..."
    FileDialog ReportDialog;
    FileDialog StationListDialog;

    void CheckSetup1Click();
    void ExportReport1Click();
    void Print1Click();
    void ExportStationList1Click();

    // the findings of the open setup (with the boxes' texts committed by the caller)
    std::vector<finding> findings() const;
    // the list's marks and the status bar from the findings of the open setup, checked whole
    void show_marks();
    // the same after a change to these elements (stations or elements inside them, changed
    // in place) and to the list of stations (stations added, removed, or put in the place of
    // others): only the stations concerned are checked again
    void update_marks(const std::vector<TiXmlElement*>& touched);
    // the marks put on the list's rows again, from the last check (after the rows were
    // filled in another order or with other stations)
    void show_row_marks();
    // opens where a finding's value is edited: the station dialog on the tab of the field,
    // the field focused; the COM ports tab for a port
    void open_finding(const finding& item);

private:
    // the file a report or list is written to; false when the user cancelled
    bool choose_output(FileDialog& dialog, const char* extension);
    // the status bar's count from the last check
    void show_count();

    // the findings of the open setup, station by station, for the marks
    check_marks marks_;

    TFmain& window_;
    Platform& platform_;
};

// the station dialog's tab and control where a finding's value is edited; page -1: none
struct finding_field {
    int page = -1;
    Control* control = nullptr;
};
finding_field station_field_of(const finding& item);

// The main window's display rules: the one place that writes the enabled state of its
// commands (menus, buttons, the list's context menu) and shows or hides the recent files.

#include "app/wmain.h"

#include <initializer_list>

void TFmain::setup_display_conditions() {
    // always there: Save runs Save As on a setup never saved, Add and the whole-setup
    // commands work on any setup, an empty one too
    for (MenuItem* item : std::initializer_list<MenuItem*>{
             &New1, &Open1, &Save1, &SaveAs1, &Quit1, &ImportStations1, &CompareWithFile1, &CheckSetup1,
             &ExportReport1, &Print1, &ExportStationList1, &Find1, &AddStation1, &DefaultPINcode1,
             &UserGuide1, &AboutQuenborne1})
        item->enabled = true;
    Button5.enabled = true;

    Undo1.enabled = history.can_undo();
    Redo1.enabled = history.can_redo();

    OpenRecent1.enabled = !recent_files.empty();
    for (size_t i = 0; i < RecentFiles.size(); ++i)
        RecentFiles[i]->visible = i < recent_files.size();

    // the commands on the selected stations
    const bool any = selected_station() != nullptr;
    for (Control* control :
         std::initializer_list<Control*>{&Button7, &Button8, &Button6, &EditStation1, &DuplicateStation1,
                                         &DeleteStation1, &PopupEdit1, &PopupDuplicate1, &PopupDelete1,
                                         &ApplySettings1, &PopupApply1, &DefaultsDiff1, &PopupDefaultsDiff1})
        control->enabled = any;
    // the versions are those of the setup's file: a setup never saved has none
    const bool saved_once = !file_name.empty();
    History1.enabled = saved_once;
    for (MenuItem* item : {&StationHistory1, &PopupStationHistory1})
        item->enabled = any && saved_once;
    lb_count.caption = stations_view.count_caption();

    // the list's order, checked in Sort By
    const int sorted = stations_view.sort_column();
    SortDocument1.checked = sorted < 0;
    SortId1.checked = sorted == station_list_view::id_column;
    SortPhone1.checked = sorted == station_list_view::phone_column;
    SortPin1.checked = sorted == station_list_view::pin_column;
    SortDescription1.checked = sorted == station_list_view::description_column;
    SortAscending1.checked = sorted >= 0 && !stations_view.descending();
    SortDescending1.checked = sorted >= 0 && stations_view.descending();
    // the direction is a choice of a sort by a column
    SortAscending1.enabled = sorted >= 0;
    SortDescending1.enabled = sorted >= 0;
}

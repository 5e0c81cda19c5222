#pragma once
// The differences window: the open setup compared with another setup file (or a version
// of its own file), station by station. Enter or a double click on a station's row opens
// that station in the station dialog, after which the differences are taken again. Where
// the window allows it, the other side of the chosen rows (their values, their whole
// stations, or everything) is taken over into the open setup as one change.

#include "app/take_over.h"
#include "fleet/setup_compare.h"
#include "lib/work_step.h"
#include "ui/form.h"

#include <functional>
#include <string>
#include <vector>

class Platform;
class myXMLdocument;

class TFcompare : public Form {
public:
    explicit TFcompare(Platform& platform);

    // the differences between the two setups in the order the window lists them; step is
    // told of each station of the open setup, and when it says stop the list is unfinished
    static std::vector<setup_difference> differences_between(myXMLdocument& current, myXMLdocument& other,
                                                             const work_step& step = work_step());
    // shows the differences found between the open setup and the other one, loaded from
    // the file named, and waits until the user closes the window
    void show_differences(myXMLdocument& current, myXMLdocument& other, const std::string& other_name,
                          std::vector<setup_difference> found);
    // as above, the differences found first
    void show_differences(myXMLdocument& current, myXMLdocument& other, const std::string& other_name);
    // fills the list with the differences between the two setups, found anew as long work
    // (a busy cursor, past half a second a progress window) while the window waits
    void compare(myXMLdocument& current, myXMLdocument& other, const std::string& other_name);
    // the station of the open setup on the selected row; null when the row has none
    TiXmlElement* selected_station() const;

    // opens a station of the open setup in the station dialog; true when it was changed
    std::function<bool(TiXmlElement* station)> on_open_station;
    // takes over the other side of the differences of those indexes (in differences) into
    // the open setup as one change; true when it changed the setup. Unset: the window only
    // shows the differences (its take-over buttons hidden)
    std::function<bool(const std::vector<size_t>& chosen, take_over_scope scope)> on_take_over;
    // the caption of the other setup's column (untranslated): "Other file", "Version 3"
    std::string other_column;

    // the indexes (in differences) of the selected rows that can be taken over
    std::vector<size_t> chosen_differences() const;

    void StringGrid_differencesDblClick();
    void FormKeyDown(int key);    // Enter opens the station, Escape closes
    void Button1Click();          // "Close"
    void bt_take_valuesClick();   // "Take Over Values": the selected rows' values
    void bt_take_stationsClick(); // "Take Over Stations": the selected rows' whole stations
    void bt_take_allClick();      // "Take Over All": every difference

    Label lb_files{"lb_files"};
    StringGrid StringGrid_differences{
        "StringGrid_differences"}; // station, difference, this setup, other file
    Label lb_summary{"lb_summary"};
    Button bt_take_values{"bt_take_values"};
    Button bt_take_stations{"bt_take_stations"};
    Button bt_take_all{"bt_take_all"};
    Button Button1{"Button1"}; // "Close"

    // the differences listed, in the order of the rows (ports and folders, stations only in
    // this setup, stations only in the other, then the stations that differ)
    std::vector<setup_difference> differences;

private:
    // takes the chosen differences over, then compares again
    void take(std::vector<size_t> chosen, take_over_scope scope);
    // fills the list with the differences found
    void list(std::vector<setup_difference> found, const std::string& other_name);

    Platform& platform_;
    myXMLdocument* current_ = nullptr;
    myXMLdocument* other_ = nullptr;
    std::string other_name_;
};

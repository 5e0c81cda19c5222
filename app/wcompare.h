#pragma once
// The differences window: the open setup compared with another setup file, station by
// station. Enter or a double click on a station's row opens that station in the station
// dialog, after which the differences are taken again.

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

    void StringGrid_differencesDblClick();
    void FormKeyDown(int key); // Enter opens the station, Escape closes
    void Button1Click();       // "Close"

    Label lb_files{"lb_files"};
    StringGrid StringGrid_differences{
        "StringGrid_differences"}; // station, difference, this setup, other file
    Label lb_summary{"lb_summary"};
    Button Button1{"Button1"}; // "Close"

    // the differences listed, in the order of the rows (ports and folders, stations only in
    // this setup, stations only in the other, then the stations that differ)
    std::vector<setup_difference> differences;

private:
    // fills the list with the differences found
    void list(std::vector<setup_difference> found, const std::string& other_name);

    Platform& platform_;
    myXMLdocument* current_ = nullptr;
    myXMLdocument* other_ = nullptr;
    std::string other_name_;
};

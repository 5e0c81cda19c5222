#pragma once
// "Differences from Defaults": every field of one station whose value differs from the
// value a new station receives, with both values as the dialogs show them.

#include "fleet/defaults_diff.h"
#include "ui/form.h"

#include <vector>

class Platform;
class TiXmlElement;

class TFdefaults_diff : public Form {
public:
    explicit TFdefaults_diff(Platform& platform);

    // lists the differences of the station (encoding: the document's) and waits until the
    // user closes the window
    void show_station(TiXmlElement* station, xml_encoding document_encoding);
    // fills the list without showing the window
    void fill(TiXmlElement* station, xml_encoding document_encoding);

    void Button1Click();       // "Close"
    void FormKeyDown(int key); // Escape and Enter close

    Label lb_station{"lb_station"};                    // "Station 12 (north well)"
    StringGrid StringGrid_fields{"StringGrid_fields"}; // Field, This station, New station
    Label lb_summary{"lb_summary"};                    // "3 fields differ from a new station."
    Button Button1{"Button1"};                         // "Close"

    std::vector<default_difference> differences;

private:
    Platform& platform_;
};

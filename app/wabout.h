#pragma once
// The about box: a banner, the web address, the program's version and the date and time
// it was built.
// Shown without blocking the main window, hidden again by OK or its frame.

#include "ui/form.h"
#include "ui/platform.h"

class TFabout : public Form {
public:
    // builds the controls; the box starts hidden
    explicit TFabout(Platform& platform);

    Image Image1{"Image1"};         // the banner, 700 by 200
    Label Label1{"Label1"};         // "Visit us at"
    Label Label2{"Label2"};         // the web address
    Label lb_date{"lb_date"};       // build date, "March 10, 2008", "10 mars 2008"
    Label lb_time{"lb_time"};       // build time, "00:25:42"
    Label lb_version{"lb_version"}; // "Version 2.0"
    Button Button1{"Button1"};      // "OK"

    // OK: hides the box
    void Button1Click();
    // closing by the frame hides the box too; always true
    bool FormClose();

private:
    Platform& platform_;
};

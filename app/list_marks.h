#pragma once
// The marks of the station list: each row of a station with errors (or warnings only) shows
// their messages, and the status bar counts them. It knows the list and the open document,
// nothing of the window around them.

#include "fleet/check_marks.h"
#include "lib/lib_xml.h"
#include "ui/controls.h"

#include <memory>
#include <string>
#include <vector>

class list_marks {
public:
    // document: the open setup, whichever it is at the time; status: where the count is shown
    list_marks(StringGrid& list, const std::unique_ptr<myXMLdocument>& document, std::string& status);

    // the findings of the open setup checked whole, then shown
    void rebuild();
    // findings made for the document about to be shown (checked whole off the window's
    // thread): the next rebuild shows them instead of checking again
    void take(check_marks&& checked);
    // the same after a change to these elements (stations or elements inside them, changed
    // in place) and to the list of stations (stations added, removed, or put in the place of
    // others): only the stations concerned are checked again
    void update(const std::vector<TiXmlElement*>& touched);
    // the marks put on the list's rows again, from the last check (after the rows were
    // filled in another order or with other stations)
    void show();
    // the status bar's words for the last check: "2 errors, 1 warning — F7 to see them"; ""
    // when there is nothing to see
    std::string status_text() const;

private:
    // the findings of the open setup, station by station
    check_marks marks_;
    bool taken_ = false;
    StringGrid& list_;
    const std::unique_ptr<myXMLdocument>& document_;
    std::string& status_;
};

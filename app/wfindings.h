#pragma once
// The findings window: what the checker found in the open setup, as a list that sorts by
// any column, with "N errors, M warnings" above it. Enter, a double click or "Open
// Station" opens the station of the selected finding; the list is computed again after.

#include "fleet/check.h"
#include "ui/form.h"

#include <functional>
#include <vector>

class Platform;

class TFfindings : public Form {
public:
    explicit TFfindings(Platform& platform);

    Label lb_counts{"lb_counts"};                          // "2 errors, 1 warning", or "No problems found."
    CheckBox cb_errors_only{"cb_errors_only"};             // "Errors only": the warnings hidden
    StringGrid StringGrid_findings{"StringGrid_findings"}; // Severity, Station ID, Row, Field, Message
    Button Button1{"Button1"};                             // "Open Station"
    Button Button2{"Button2"};                             // "Close"

    // the findings in the order shown (with "Errors only", the errors alone): grid row r shows findings[r -
    // 1]
    std::vector<finding> findings;
    // the findings of the open setup (set by the main window)
    std::function<std::vector<finding>()> compute;
    // opens where a finding's value is edited (set by the main window)
    std::function<void(const finding&)> open_finding;

    // computes the findings, fills the list and shows the window until it is closed
    void show_findings();
    // computes the findings again and fills the list, in the order chosen
    void refill();
    // sorts by a column; the same column again reverses the order
    void sort_by(int column);
    // "Open Station", Enter and a double click: the selected finding
    void Button1Click();
    // "Close"
    void Button2Click();
    // Enter opens, Escape closes
    void FormKeyDown(int key);

private:
    void fill();

    Platform& platform_;
    finding_count count_;  // of every finding, the hidden warnings included
    int sort_column_ = -1; // -1: the checker's order
    bool descending_ = false;
};

// the text of a finding's cell in a column of the findings list, in the bytes of the setup
// (utf8: a UTF-8 setup, else Latin-1), as the list shows the setup's texts
std::string finding_cell(const finding& item, int column, bool utf8);

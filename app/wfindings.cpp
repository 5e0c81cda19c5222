/*
 * Lists what the check of the setup found, and lets the user filter it, sort it and open the
 * station behind a row. refill is the path the data takes: it gets the findings from compute,
 * counts, filters and sorts them, then calls fill to write the grid, where row r shows findings[r
 * - 1]. The check box, a click on a title and the return from open_finding each run refill, so the
 * check is made again each time. finding_cell gives the text of a cell both for display and for
 * sorting by the text columns.
 */
#include "app/wfindings.h"

#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "ui/platform.h"

#include <algorithm>

namespace {

// The values are the grid's column numbers. column_count must stay last, and a new column also
// needs a width and a title in the constructor.
enum findings_column {
    column_severity,
    column_station,
    column_row,
    column_field,
    column_message,
    column_count
};

} // namespace

// utf8 tells which encoding the window shows. The program's own words go through ostrel_in_setup
// for it; the strings the finding carries are returned as they are.
std::string finding_cell(const finding& item, int column, bool utf8) {
    switch (column) {
    case column_severity:
        return ostrel_in_setup(item.severity == severity_error ? ostrel_tr("Ffindings", "Error")
                                                               : ostrel_tr("Ffindings", "Warning"),
                               utf8);
    case column_station:
        return item.station_id;
    case column_row:
        return item.row > 0 ? std::to_string(item.row) : "";
    case column_field:
        // the field by its caption; a value no dialog edits by its element and attribute
        if (!item.field.empty()) return ostrel_in_setup(ostrel_tr("fields", item.field.c_str()), utf8);
        // An attribute of the station itself stands alone, as the station has its own column. For
        // other elements, "A" with "value" or no attribute gives "A", and "A" with "b" gives "A
        // b".
        if (item.element == "STATION") return item.attribute;
        if (item.attribute.empty() || item.attribute == "value") return item.element;
        return item.element + " " + item.attribute;
    case column_message:
        return item.message;
    default:
        return "";
    }
}

TFfindings::TFfindings(Platform& platform) : Form("Ffindings"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Ffindings", "Check Setup");
    resizable = true;
    key_preview = true;
    width = 900;
    height = 420;

    StringGrid_findings.set_col_count(column_count);
    // the column titles are a header from the start, before the first check fills the list;
    // the widths hold the longest title of each language ("ID de la station")
    StringGrid_findings.fixed_rows = 1;
    StringGrid_findings.col_widths = {95, 115, 45, 130, 400};
    StringGrid_findings.set_cell(column_severity, 0, OSTREL_TR_NOOP("Ffindings", "Severity"));
    StringGrid_findings.set_cell(column_station, 0, OSTREL_TR_NOOP("Ffindings", "Station ID"));
    StringGrid_findings.set_cell(column_row, 0, OSTREL_TR_NOOP("Ffindings", "Row"));
    StringGrid_findings.set_cell(column_field, 0, OSTREL_TR_NOOP("Ffindings", "Field"));
    StringGrid_findings.set_cell(column_message, 0, OSTREL_TR_NOOP("Ffindings", "Message"));
    StringGrid_findings.accessible_name = OSTREL_TR_NOOP("Ffindings", "Findings of the check");
    StringGrid_findings.hint = OSTREL_TR_NOOP(
        "Ffindings", "What the check found in the open setup, computed again after each station "
                     "confirmed (nothing here is stored in the file). Enter or a double click opens "
                     "the station on the field; a click on a column title sorts by it");
    cb_errors_only.caption = OSTREL_TR_NOOP("Ffindings", "&Errors only");
    cb_errors_only.hint =
        OSTREL_TR_NOOP("Ffindings", "Shows the errors alone, without the warnings; the counts "
                                    "above stay those of the whole setup");
    // A whole refill, because the warnings are erased from findings while the box is checked and
    // have to be computed again when it is cleared.
    cb_errors_only.on_click = [this] { refill(); };
    Button1.caption = OSTREL_TR_NOOP("Ffindings", "Open Station");
    Button2.caption = OSTREL_TR_NOOP("Ffindings", "Close");

    StringGrid_findings.on_double_click = [this] { Button1Click(); };
    StringGrid_findings.on_header_click = [this](int column) { sort_by(column); };
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    on_key_down = [this](int key) { FormKeyDown(key); };

    // the list first, its filter under it beside the buttons: the keyboard goes as the
    // layout reads and starts on the list
    place(lb_counts, nullptr, 0, 0, 3);
    place(StringGrid_findings, nullptr, 1, 0, 3);
    place(cb_errors_only, nullptr, 2, 0);
    place(Button1, nullptr, 3, 1);
    place(Button2, nullptr, 3, 2);
}

void TFfindings::show_findings() {
    refill();
    // fill keeps the row selected before, so each showing is put back to the first finding here.
    StringGrid_findings.select(1, 1);
    platform_.show_modal(*this);
}

void TFfindings::refill() {
    findings = compute ? compute() : std::vector<finding>{};
    // Counted before the filter, so that the label tells the warnings too when just the errors are
    // listed.
    count_ = count_findings(findings);
    if (cb_errors_only.checked)
        findings.erase(std::remove_if(findings.begin(), findings.end(),
                                      [](const finding& item) { return item.severity != severity_error; }),
                       findings.end());
    // sort_by stores no negative column, so a negative one means that no title has been clicked.
    if (sort_column_ < 0) {
        // the checker's order of stations (each station's findings side by side), a
        // station's errors before its warnings
        for (auto first = findings.begin(); first != findings.end();) {
            // A run ends at the first finding of another station. A warning, A error, B warning
            // becomes A error, A warning, B warning; stations never change places, and the stable
            // partition keeps the order within errors and within warnings.
            auto end = std::find_if(first, findings.end(),
                                    [first](const finding& item) { return item.station != first->station; });
            std::stable_partition(first, end,
                                  [](const finding& item) { return item.severity == severity_error; });
            first = end;
        }
    } else {
        int column = sort_column_;
        bool descending = descending_;
        // numbers by value and errors first; the checker's order stays among equals
        const bool utf8 = encoding == text_encoding::utf8;
        std::stable_sort(findings.begin(), findings.end(),
                         [column, descending, utf8](const finding& a, const finding& b) {
                             // Descending swaps the two sides instead of negating the result. A
                             // negated "less" would put equal findings before each other, which
                             // std::stable_sort does not allow, and their order would be lost.
                             const finding& x = descending ? b : a;
                             const finding& y = descending ? a : b;
                             if (column == column_row) return x.row < y.row;
                             // Compared by the stored value and not by the word shown, so the
                             // order is the same in each language.
                             if (column == column_severity) return x.severity < y.severity;
                             return finding_cell(x, column, utf8) < finding_cell(y, column, utf8);
                         });
    }
    fill();
}

void TFfindings::fill() {
    lb_counts.caption = count_.errors + count_.warnings == 0 ? ostrel_tr("Ffindings", "No problems found.")
                                                             : shown_count_text(count_);
    // The selection is kept by row number, not by finding: after a new sort the same row may show
    // another one.
    int top = StringGrid_findings.selection_top();
    StringGrid_findings.set_row_count(static_cast<int>(findings.size()) + 1);
    for (size_t i = 0; i < findings.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        for (int column = 0; column < column_count; ++column)
            StringGrid_findings.set_cell(column, row,
                                         finding_cell(findings[i], column, encoding == text_encoding::utf8));
        StringGrid_findings.set_object(row, findings[i].station);
    }
    // the header stays a header even over an empty list
    StringGrid_findings.fixed_rows = 1;
    StringGrid_findings.select(std::max(top, 1), std::max(top, 1));
    // This stops just the button; Enter and a double click still reach Button1Click, which checks
    // the row itself.
    Button1.enabled = !findings.empty();
}

void TFfindings::sort_by(int column) {
    if (column < 0 || column >= column_count) return;
    // Must come before sort_column_ is set, as it compares with the column of the last click.
    // Clicks on columns 2, 2, 2, 3 sort ascending, descending, ascending, ascending.
    descending_ = column == sort_column_ && !descending_;
    sort_column_ = column;
    refill();
}

void TFfindings::Button1Click() {
    int row = StringGrid_findings.selection_top();
    // Row 0 is the title row; the test also keeps the subtraction below from wrapping round.
    if (row < 1 || static_cast<size_t>(row) > findings.size() || !open_finding) return;
    // A copy, not a reference, so that it stays valid if findings is refilled while open_finding
    // runs.
    finding chosen = findings[static_cast<size_t>(row) - 1];
    open_finding(chosen);
    // the setup may have changed: what is found now
    refill();
}

void TFfindings::Button2Click() {
    end_modal(modal::cancel);
}

void TFfindings::FormKeyDown(int key) {
    if (key == key_return) Button1Click();
    if (key == key_escape) Button2Click();
}

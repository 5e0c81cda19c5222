/*
 * Finds the differences between two setups, groups them by kind and shows them in a grid where row
 * r stands for differences[r - 1]. Data goes from compare_setups through differences_between into
 * list, which keeps the vector and redraws the rows, the summary and the take-over buttons.
 * show_differences holds the two documents in current_ and other_ while the window is open, and
 * the handlers need both to act. When a handler has changed the open setup it runs compare, which
 * replaces the rows and the element pointers in them. on_take_over and other_column are read by
 * list, so they must be set before the window is shown.
 */
#include "app/wcompare.h"

#include "app/recent_files.h"
#include "lib/lib_tr.h"
#include "ui/platform.h"

#include <algorithm>

namespace {

// the order the window lists the kinds in
int rank(difference_kind kind) {
    // Both kinds of a setting share a rank, as do both kinds of a differing station, so within
    // these groups the order of compare_setups decides.
    switch (kind) {
    case difference_kind::setting:
    case difference_kind::setting_element:
        return 0;
    case difference_kind::station_only_in_first:
        return 1;
    case difference_kind::station_only_in_second:
        return 2;
    case difference_kind::station_value:
    case difference_kind::station_element:
        break;
    }
    // Reached by the two kinds that break out above; a kind the switch doesn't name would end up
    // here too, last in the list.
    return 3;
}

} // namespace

// Sets what stays the same for each comparison. The column titles, the captions of both labels and
// the state of the take-over buttons come from list.
TFcompare::TFcompare(Platform& platform) : Form("Fcompare"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fcompare", "Differences");
    // every text it shows is the program's own, the document's values in it made UTF-8
    encoding = text_encoding::utf8;
    resizable = true;
    key_preview = true;
    width = 820;
    height = 520;

    lb_files.word_wrap = true;
    StringGrid& grid = StringGrid_differences;
    grid.set_col_count(4);
    grid.col_widths = {70, 380, 150, 150};
    grid.accessible_name = OSTREL_TR_NOOP("Fcompare", "Differences between the setups");
    grid.hint = OSTREL_TR_NOOP(
        "Fcompare",
        "The differences, nothing stored; Enter or a double click opens the station in the station dialog");
    grid.multi_select = true;
    lb_summary.word_wrap = true;
    // The title of the fourth column unless a caller sets another before show_differences, which
    // puts this one back when the window has closed.
    other_column = OSTREL_TR_NOOP("Fcompare", "Other file");
    bt_take_values.caption = OSTREL_TR_NOOP("Fcompare", "Take Over &Values");
    bt_take_values.hint = OSTREL_TR_NOOP(
        "Fcompare", "Puts the other side's value of each selected row into this setup (one step to undo)");
    bt_take_stations.caption = OSTREL_TR_NOOP("Fcompare", "Take Over &Stations");
    bt_take_stations.hint = OSTREL_TR_NOOP(
        "Fcompare", "Makes each station of the selected rows as the other side has it (one step to undo)");
    bt_take_all.caption = OSTREL_TR_NOOP("Fcompare", "Take Over &All");
    bt_take_all.hint =
        OSTREL_TR_NOOP("Fcompare", "Makes this setup as the other side is, nothing saved (one step to undo)");
    Button1.caption = OSTREL_TR_NOOP("Fcompare", "Close");
    // Enter belongs to the list (it opens the station), so no button takes it
    grid.on_double_click = [this] { StringGrid_differencesDblClick(); };
    // The handlers capture this, so the window must not move in memory while its controls can call
    // them.
    bt_take_values.on_click = [this] { bt_take_valuesClick(); };
    bt_take_stations.on_click = [this] { bt_take_stationsClick(); };
    bt_take_all.on_click = [this] { bt_take_allClick(); };
    Button1.on_click = [this] { Button1Click(); };
    on_key_down = [this](int key) { FormKeyDown(key); };

    // the list, then the take-over buttons from the smallest to the largest, then Close
    place(lb_files, nullptr, 0, 0, 4);
    place(StringGrid_differences, nullptr, 1, 0, 4);
    place(lb_summary, nullptr, 2, 0, 4);
    place(bt_take_values, nullptr, 3, 0);
    place(bt_take_stations, nullptr, 3, 1);
    place(bt_take_all, nullptr, 3, 2);
    place(Button1, nullptr, 3, 3);
}

// Needs no window, so the differences can be found before one is shown. A list cut short by step
// is sorted and returned like a whole one; whoever passes such a step has to know that it stopped.
std::vector<setup_difference> TFcompare::differences_between(myXMLdocument& current, myXMLdocument& other,
                                                             const work_step& step) {
    std::vector<setup_difference> found = compare_setups(current, other, step);
    // Stable because the kind alone is compared: station_value, setting, station_only_in_second,
    // station_element have ranks 3, 0, 2, 3 and come out as setting, station_only_in_second,
    // station_value, station_element, the two of rank 3 in the order they were found.
    std::stable_sort(found.begin(), found.end(), [](const setup_difference& a, const setup_difference& b) {
        return rank(a.kind) < rank(b.kind);
    });
    return found;
}

void TFcompare::compare(myXMLdocument& current, myXMLdocument& other, const std::string& other_name) {
    // without Cancel: a list left as it was could name stations the change replaced
    std::vector<setup_difference> found;
    // The work fills the local found by reference, so the call must not return before the work is
    // done. The progress text has just the file's name, while list gets other_name whole for its
    // label.
    platform_.run_long_work(
        ostrel_arg(ostrel_tr("Fcompare", "Comparing with %1\u2026"), file_name_part(other_name)),
        work_cancel::none,
        [&](work_progress& progress) { found = differences_between(current, other, progress.steps()); });
    list(std::move(found), other_name);
}

void TFcompare::list(std::vector<setup_difference> found, const std::string& other_name) {
    differences = std::move(found);

    StringGrid& grid = StringGrid_differences;
    // Taken before the grid is emptied, so that a refill after a change can put the selection back
    // near the row the user was on.
    int top = grid.selection_top();
    grid.fixed_rows = 0;
    // Back to the title row alone before the grid grows again. Rows for a station that one side
    // lacks set no text in columns 2 and 3, so they count on starting out empty.
    grid.set_row_count(1);
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fcompare", "Station"));
    grid.set_cell(1, 0, OSTREL_TR_NOOP("Fcompare", "Difference"));
    grid.set_cell(2, 0, OSTREL_TR_NOOP("Fcompare", "This setup"));
    grid.set_cell(3, 0, other_column);
    grid.set_row_count(1 + static_cast<int>(differences.size()));
    for (size_t i = 0; i < differences.size(); ++i) {
        const setup_difference& difference = differences[i];
        int row = static_cast<int>(i) + 1;
        // selected_station reads this element back; it belongs to the open setup, not to the other
        // one.
        grid.set_object(row, difference.first_station);
        grid.set_cell(0, row, difference.station);
        switch (difference.kind) {
        case difference_kind::station_only_in_first:
            grid.set_cell(1, row, ostrel_tr("Fcompare", "only in this setup"));
            break;
        case difference_kind::station_only_in_second:
            grid.set_cell(1, row, ostrel_tr("Fcompare", "only in the other file"));
            break;
        case difference_kind::station_element:
        case difference_kind::setting_element: {
            if (!difference.field.empty()) {
                grid.set_cell(1, row, difference.field);
                grid.set_cell(2, row, difference.first_shown);
                grid.set_cell(3, row, difference.second_shown);
                break;
            }
            // Without a field caption the path names the element, and exactly one side has it:
            // in_first true gives "present" and "(none)", false the reverse.
            grid.set_cell(1, row, difference.path);
            const std::string present = ostrel_tr("Fcompare", "present"),
                              none = ostrel_tr("Fcompare", "(none)");
            grid.set_cell(2, row, difference.in_first ? present : none);
            grid.set_cell(3, row, difference.in_first ? none : present);
            break;
        }
        case difference_kind::setting:
        case difference_kind::station_value:
            if (!difference.field.empty()) {
                // a field of the dialogs by its caption, in their units; a PIN only as changed
                const bool secret = difference.first_shown.empty() && difference.second_shown.empty();
                grid.set_cell(1, row, difference.field);
                // Two empty texts are the mark of a secret value. "5" against "" still shows both
                // sides, the second as an empty cell; "" against "" shows "changed" and no value.
                grid.set_cell(2, row, secret ? ostrel_tr("Fcompare", "changed") : difference.first_shown);
                grid.set_cell(3, row, secret ? "" : difference.second_shown);
                break;
            }
            // The space goes in only after a path: path "A" with attribute "b" gives "A b", an
            // empty path gives "b".
            grid.set_cell(1, row,
                          difference.path + (difference.path.empty() ? "" : " ") + difference.attribute);
            grid.set_cell(2, row, difference.first_value);
            grid.set_cell(3, row, difference.second_value);
            break;
        }
    }
    int count = static_cast<int>(differences.size());
    grid.fixed_rows = count > 0 ? 1 : 0;
    // With 3 differences an old row 5 becomes 3 and row 0 becomes 1. The empty list is handled
    // apart because std::clamp needs its lower bound not above the upper one, and 1 to 0 would
    // break that.
    top = count > 0 ? std::clamp(top, 1, count) : 0;
    grid.select(top, top);
    lb_files.caption = ostrel_arg(ostrel_tr("Fcompare", "This setup compared with \"%1\""), other_name);
    lb_summary.caption = differences.empty() ? ostrel_tr("Fcompare", "The setups are the same.")
                         : count == 1        ? ostrel_tr("Fcompare", "1 difference.")
                                             : ostrel_arg(ostrel_tr("Fcompare", "%1 differences."), count);
    // Decided anew at each refill. One difference is enough to enable the buttons, even if
    // can_take_over refuses it; take then gets an empty choice and does nothing.
    const bool can_take = on_take_over != nullptr;
    for (Button* button : {&bt_take_values, &bt_take_stations, &bt_take_all}) {
        button->visible = can_take;
        button->enabled = can_take && count > 0;
    }
}

void TFcompare::show_differences(myXMLdocument& current, myXMLdocument& other,
                                 const std::string& other_name) {
    show_differences(current, other, other_name, differences_between(current, other));
}

// found must come from these same two documents, since its rows are opened and taken over in them.
// Just the addresses are kept, so both documents must outlive the call.
void TFcompare::show_differences(myXMLdocument& current, myXMLdocument& other, const std::string& other_name,
                                 std::vector<setup_difference> found) {
    current_ = &current;
    other_ = &other;
    other_name_ = other_name;
    // list keeps the selected row, so it is set to 0 here and a new comparison starts on its first
    // row, not on the one left from the last time.
    StringGrid_differences.select(0, 0);
    list(std::move(found), other_name);
    platform_.show_modal(*this);
    // From here on the handlers find null and return without acting.
    current_ = nullptr;
    other_ = nullptr;
    other_column = OSTREL_TR_NOOP("Fcompare", "Other file");
    // the rows name elements of a document that goes with the window
    differences.clear();
    StringGrid_differences.set_row_count(1);
}

TiXmlElement* TFcompare::selected_station() const {
    int top = StringGrid_differences.selection_top();
    // Row 0 is the title row, and also what list selects when there are no differences.
    if (top <= 0) return nullptr;
    return StringGrid_differences.object(top);
}

void TFcompare::StringGrid_differencesDblClick() {
    TiXmlElement* station = selected_station();
    if (!station || !on_open_station || !current_ || !other_) return;
    // After false the rows still hold, so the list stays as it is; after true they may name
    // elements that are gone.
    if (on_open_station(station)) compare(*current_, *other_, other_name_);
}

void TFcompare::FormKeyDown(int key) {
    if (key == key_return) StringGrid_differencesDblClick();
    // The result differs from that of Close, but show_differences reads neither.
    if (key == key_escape) end_modal(modal::cancel);
}

void TFcompare::Button1Click() {
    end_modal(modal::ok);
}

std::vector<size_t> TFcompare::chosen_differences() const {
    std::vector<size_t> chosen;
    for (int row : StringGrid_differences.selected_rows()) {
        // Checked before the subtraction below, which would wrap round for row 0. With 4
        // differences rows 1 to 4 pass and become indexes 0 to 3.
        if (row < 1 || static_cast<size_t>(row) > differences.size()) continue;
        const size_t index = static_cast<size_t>(row) - 1;
        if (can_take_over(differences[index])) chosen.push_back(index);
    }
    return chosen;
}

// The one way to on_take_over for the three buttons. The indexes count in differences as it is
// listed now, so differences must not be refilled before the callback has used them.
void TFcompare::take(std::vector<size_t> chosen, take_over_scope scope) {
    if (!on_take_over || !current_ || !other_ || chosen.empty()) return;
    // the rows name elements that the change may take out: the list is made anew after it
    if (on_take_over(chosen, scope)) compare(*current_, *other_, other_name_);
}

void TFcompare::bt_take_valuesClick() {
    take(chosen_differences(), take_over_scope::values);
}

void TFcompare::bt_take_stationsClick() {
    take(chosen_differences(), take_over_scope::stations);
}

// Goes by the list, not by the selection: of 4 differences where can_take_over refuses index 2, it
// passes 0, 1 and 3.
void TFcompare::bt_take_allClick() {
    std::vector<size_t> every;
    for (size_t i = 0; i < differences.size(); ++i)
        if (can_take_over(differences[i])) every.push_back(i);
    take(std::move(every), take_over_scope::stations);
}

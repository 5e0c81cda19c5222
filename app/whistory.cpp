/*
 * Fills and runs two modal windows that list what is kept of a setup file's past. TFhistory reads
 * the versions from the store itself, holds them in a member while it is shown, and turns the
 * selected grid row back into a version for the comparison callback. TFstation_history is handed a
 * finished history and only displays it. Both take the same path: list fills the grid, the
 * headline and the note, show_modal waits until a button or key ends the window, and the rows are
 * then dropped.
 */
#include "app/whistory.h"

#include "app/recent_files.h"
#include "lib/lib_locale.h"
#include "lib/lib_tr.h"
#include "ui/platform.h"

#include <algorithm>
#include <new>

namespace {

// the note under a list: what could not be read, else nothing
std::string left_out_note(const std::vector<std::string>& unreadable) {
    // Both windows assign the result to their note, so an empty text also wipes the note of an
    // earlier showing.
    if (unreadable.empty()) return std::string();
    std::string names;
    // The separator goes in front of a name once there is text before it: "a" and "b" give "a; b",
    // a single name stays bare.
    for (const std::string& name : unreadable)
        names += (names.empty() ? "" : "; ") + name;
    return ostrel_arg(ostrel_tr("Fhistory", "Left out, as they cannot be read: %1"), names);
}

} // namespace

// The time goes through user_date_time just as the list's second column does, so a title and its
// row show the same text.
std::string version_title(const kept_version& version, const std::string& file) {
    return ostrel_arg(ostrel_tr("Fhistory", "version %1 of %2 (%3)"), version.number, file_name_part(file),
                      user_date_time(version.time));
}

TFhistory::TFhistory(Platform& platform) : Form("Fhistory"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fhistory", "History");
    encoding = text_encoding::utf8;
    resizable = true;
    key_preview = true;
    width = 760;
    height = 440;

    lb_file.word_wrap = true;
    StringGrid& grid = StringGrid_versions;
    grid.set_col_count(4);
    // One width for each column, in the order list fills them; together they take 730 of the
    // window's 760.
    grid.col_widths = {60, 140, 90, 440};
    grid.resizable_columns = true;
    grid.accessible_name = OSTREL_TR_NOOP("Fhistory", "Versions of the setup, newest first");
    grid.hint = OSTREL_TR_NOOP(
        "Fhistory", "Enter or a double click compares the version with the open setup, nothing changed yet");
    lb_note.word_wrap = true;
    bt_compare.caption = OSTREL_TR_NOOP("Fhistory", "&Compare With This Setup");
    bt_compare.hint = OSTREL_TR_NOOP(
        "Fhistory", "Lists the differences of the selected version with the open setup; values, stations "
                    "or the whole version can be taken over from there");
    Button1.caption = OSTREL_TR_NOOP("Fhistory", "Close");
    // A double click and the button share one handler. The lambdas hold this, so the window must
    // stay at its address as long as they can be called.
    grid.on_double_click = [this] { bt_compareClick(); };
    bt_compare.on_click = [this] { bt_compareClick(); };
    Button1.on_click = [this] { Button1Click(); };
    on_key_down = [this](int key) { FormKeyDown(key); };

    place(lb_file, nullptr, 0, 0, 3);
    place(StringGrid_versions, nullptr, 1, 0, 3);
    place(lb_note, nullptr, 2, 0, 3);
    place(bt_compare, nullptr, 3, 1);
    place(Button1, nullptr, 3, 2);
}

// The store is read first, as the rows, the selection, the note and the button's state all derive
// from versions.
void TFhistory::list(const std::string& file) {
    versions = list_versions(file);
    StringGrid& grid = StringGrid_versions;
    // The heading is unfixed while it is the only row, and fixed again below once there are rows
    // under it.
    grid.fixed_rows = 0;
    grid.set_row_count(1);
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fhistory", "Version"));
    grid.set_cell(1, 0, OSTREL_TR_NOOP("Fhistory", "Saved over"));
    grid.set_cell(2, 0, OSTREL_TR_NOOP("Fhistory", "By"));
    grid.set_cell(3, 0, OSTREL_TR_NOOP("Fhistory", "What that save changed"));
    const int count = static_cast<int>(versions.versions.size());
    grid.set_row_count(1 + count);
    for (int row = 1; row <= count; ++row) {
        // Walks the store's order backwards: with 3 versions, row 1 shows index 2 and row 3 shows
        // index 0. selected_version uses the same formula, so the two must change together.
        const kept_version& version = versions.versions[static_cast<size_t>(count - row)];
        grid.set_cell(0, row, std::to_string(version.number));
        grid.set_cell(1, row, user_date_time(version.time));
        grid.set_cell(2, row, version.user);
        grid.set_cell(3, row, summary_text(version.summary));
    }
    grid.fixed_rows = count > 0 ? 1 : 0;
    // Without versions the selection rests on the heading, row 0, which selected_version answers
    // with null.
    grid.select(count > 0 ? 1 : 0, count > 0 ? 1 : 0);
    lb_file.caption =
        ostrel_arg(ostrel_tr("Fhistory", "The versions kept of \"%1\", newest first: each is the "
                                         "setup as it was before a save replaced it."),
                   file);
    // A failed read is told first, since its empty list would otherwise pass for a file without
    // versions. Versions that exist but cannot be read also keep the "No version" text away.
    if (!versions.problem.empty())
        lb_note.caption =
            ostrel_arg(ostrel_tr("Fhistory", "The versions cannot be read: %1"), versions.problem);
    else if (count == 0 && versions.unreadable.empty())
        lb_note.caption = ostrel_tr(
            "Fhistory", "No version is kept yet: each save from now on keeps the setup it replaces.");
    else
        lb_note.caption = left_out_note(versions.unreadable);
    // This covers the button alone: Enter and a double click call bt_compareClick directly, which
    // tests the selection itself.
    bt_compare.enabled = count > 0;
}

void TFhistory::show_history(const std::string& file) {
    try {
        list(file);
    } catch (const std::bad_alloc&) {
        // What was read so far is released before the message is shown, and the window does not
        // open.
        versions = version_list();
        platform_.show_error(ostrel_tr("Fhistory", "There is not enough memory to list the versions."));
        return;
    }
    platform_.show_modal(*this);
    // The list is held only while the window is shown; a pointer from selected_version is invalid
    // from here on.
    versions = version_list();
    StringGrid_versions.set_row_count(1);
}

// The result points into versions, so it lasts only until the next list or the end of
// show_history.
const kept_version* TFhistory::selected_version() const {
    const int row = StringGrid_versions.selection_top();
    const int count = static_cast<int>(versions.versions.size());
    // Row 0 is the heading. With versions empty, no row passes this test, so the index below stays
    // within 0 to count - 1.
    if (row < 1 || row > count) return nullptr;
    return &versions.versions[static_cast<size_t>(count - row)];
}

void TFhistory::bt_compareClick() {
    const kept_version* version = selected_version();
    if (!version || !on_compare) return;
    // a copy: the comparison may change the open setup, never the list
    const kept_version chosen = *version;
    // The window is not ended here, so another version can be compared once the callback returns.
    on_compare(chosen);
}

// show_history ignores the modal result, so ok here and cancel from Escape close the window alike.
void TFhistory::Button1Click() {
    end_modal(modal::ok);
}

void TFhistory::FormKeyDown(int key) {
    if (key == key_return) bt_compareClick();
    if (key == key_escape) end_modal(modal::cancel);
}

TFstation_history::TFstation_history(Platform& platform) : Form("Fstation_history"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fstation_history", "Station History");
    encoding = text_encoding::utf8;
    resizable = true;
    key_preview = true;
    width = 820;
    height = 440;

    lb_station.word_wrap = true;
    StringGrid& grid = StringGrid_changes;
    grid.set_col_count(6);
    // In the order of the headings set in list; together they take 790 of the window's 820.
    grid.col_widths = {60, 130, 80, 260, 130, 130};
    grid.resizable_columns = true;
    grid.accessible_name = OSTREL_TR_NOOP("Fstation_history", "Changes of the station, newest first");
    grid.hint = OSTREL_TR_NOOP("Fstation_history",
                               "Each field a save changed, before and after, as the station dialog shows it");
    lb_note.word_wrap = true;
    Button1.caption = OSTREL_TR_NOOP("Fstation_history", "Close");
    Button1.on_click = [this] { Button1Click(); };
    on_key_down = [this](int key) { FormKeyDown(key); };

    place(lb_station, nullptr, 0, 0, 2);
    place(StringGrid_changes, nullptr, 1, 0, 2);
    place(lb_note, nullptr, 2, 0, 2);
    place(Button1, nullptr, 3, 1);
}

// The rows come from history alone; file and id only go into the headline.
void TFstation_history::list(const std::string& file, const std::string& id, const station_history& history) {
    StringGrid& grid = StringGrid_changes;
    grid.fixed_rows = 0;
    grid.set_row_count(1);
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fstation_history", "Version"));
    grid.set_cell(1, 0, OSTREL_TR_NOOP("Fstation_history", "Saved"));
    grid.set_cell(2, 0, OSTREL_TR_NOOP("Fstation_history", "By"));
    grid.set_cell(3, 0, OSTREL_TR_NOOP("Fstation_history", "Field"));
    grid.set_cell(4, 0, OSTREL_TR_NOOP("Fstation_history", "Before"));
    grid.set_cell(5, 0, OSTREL_TR_NOOP("Fstation_history", "After"));
    int row = 0;
    auto add = [&](const station_change& change, const std::string& field, const std::string& before,
                   const std::string& after) {
        // The number of rows is not known beforehand, so the grid grows with each one. row counts
        // those under the heading: the first call makes 2 grid rows and fills row 1.
        grid.set_row_count(++row + 1);
        grid.set_cell(0, row, std::to_string(change.number));
        grid.set_cell(1, row, user_date_time(change.time));
        grid.set_cell(2, row, change.user);
        grid.set_cell(3, row, field);
        grid.set_cell(4, row, before);
        grid.set_cell(5, row, after);
    };
    // One save can give several rows: a change marked added with two fields gives three, each
    // repeating its number, time and user.
    for (const station_change& change : history.changes) {
        if (change.added) add(change, ostrel_tr("Fstation_history", "station added"), "", "");
        if (change.removed) add(change, ostrel_tr("Fstation_history", "station removed"), "", "");
        for (const field_change& field : change.fields) {
            // a PIN's values are never shown: that it changed is all
            const bool secret = field.before.empty() && field.after.empty();
            // Only two empty texts count as secret. A field that went from empty to "7" has one
            // side filled, so it shows an empty Before and "7" as After.
            add(change, field.field, secret ? ostrel_tr("Fstation_history", "changed") : field.before,
                secret ? "" : field.after);
        }
    }
    grid.fixed_rows = row > 0 ? 1 : 0;
    grid.select(row > 0 ? 1 : 0, row > 0 ? 1 : 0);
    lb_station.caption = ostrel_arg(
        ostrel_tr("Fstation_history", "The saves of \"%1\" that changed station %2, newest first; the last "
                                      "save is compared with the file as it is now."),
        file, id);
    // The same order of cases as in TFhistory::list, so a failed read is not taken for a station
    // that never changed.
    if (!history.problem.empty())
        lb_note.caption =
            ostrel_arg(ostrel_tr("Fhistory", "The versions cannot be read: %1"), history.problem);
    else if (row == 0 && history.unreadable.empty())
        lb_note.caption = ostrel_tr("Fstation_history", "No kept version shows a change of this station.");
    else
        lb_note.caption = left_out_note(history.unreadable);
}

void TFstation_history::show_station_history(const std::string& file, const std::string& id,
                                             const station_history& history) {
    // history is read only during this fill, before the window waits for the user.
    list(file, id, history);
    platform_.show_modal(*this);
    StringGrid_changes.set_row_count(1);
}

void TFstation_history::Button1Click() {
    end_modal(modal::ok);
}

void TFstation_history::FormKeyDown(int key) {
    if (key == key_escape) end_modal(modal::cancel);
}

/*
 * Keeps a grid's rows in four parallel vectors beside a selection and a revision, and turns a
 * form's flat layout into a reading order. A row edit that alters something goes through
 * log_change, which raises the revision and records the rows; a view later hands changes_since the
 * revision it last saw and gets the newer entries, or false when it must reload. row_count is a
 * public field and can run ahead of the vectors, so the readers check the stored sizes and the
 * writers grow the vectors first.
 */
#include "ui/controls.h"
#include "ui/form.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace {
// cell returns a reference, so its empty answer needs an object that outlives the call.
const std::string empty_text;
// the changes a grid keeps for its views; more, and a view reloads everything
constexpr size_t max_logged_changes = 64;
// changed rows this close to the last ones logged join them: a view redraws the rows
// between too, rather than keeping a change per row
constexpr int changed_rows_gap = 16;
} // namespace

// A negative count gives no columns, and new columns start 64 wide. Only stored rows are resized
// here; set_cell and set_row_count bring the others to the right width.
void StringGrid::set_col_count(int count) {
    const size_t wanted = static_cast<size_t>(std::max(count, 0));
    if (wanted == col_widths.size()) return;
    col_widths.resize(wanted, 64);
    for (auto& row : cells_)
        row.resize(col_widths.size());
    // grid_change has no kind for columns, so views can only be told to reload.
    mark_rebuilt();
}

// The reference points into cells_ and holds only until the grid is changed; copy the text before
// editing rows. A cell that is counted but not stored yet reads as empty.
const std::string& StringGrid::cell(int col, int row) const {
    if (row < 0 || row >= row_count || col < 0 || col >= col_count()) return empty_text;
    if (static_cast<size_t>(row) >= cells_.size()) return empty_text;
    const auto& line = cells_[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= line.size()) return empty_text;
    return line[static_cast<size_t>(col)];
}

void StringGrid::set_cell(int col, int row, const std::string& text) {
    if (row < 0 || row >= row_count || col < 0 || col >= col_count()) return;
    if (cells_.size() < static_cast<size_t>(row_count)) cells_.resize(static_cast<size_t>(row_count));
    auto& line = cells_[static_cast<size_t>(row)];
    if (line.size() < static_cast<size_t>(col_count())) line.resize(static_cast<size_t>(col_count()));
    // Writing the same text again raises no revision, so refilling a grid with equal texts makes
    // no view redraw.
    if (line[static_cast<size_t>(col)] == text) return;
    line[static_cast<size_t>(col)] = text;
    log_change(grid_change::changed, row, 1);
}

TiXmlElement* StringGrid::object(int row) const {
    if (row < 0 || row >= row_count || static_cast<size_t>(row) >= objects_.size()) return nullptr;
    return objects_[static_cast<size_t>(row)];
}

// The grid keeps the bare pointer and never frees the element, so a binding must be replaced or
// cleared before its element goes away.
void StringGrid::set_object(int row, TiXmlElement* element) {
    if (row < 0 || row >= row_count) return;
    if (objects_.size() < static_cast<size_t>(row_count))
        objects_.resize(static_cast<size_t>(row_count), nullptr);
    if (objects_[static_cast<size_t>(row)] == element) return;
    objects_[static_cast<size_t>(row)] = element;
    log_change(grid_change::changed, row, 1);
}

const std::string& StringGrid::row_note(int row) const {
    static const std::string none;
    if (row < 0 || static_cast<size_t>(row) >= notes_.size()) return none;
    return notes_[static_cast<size_t>(row)];
}

// A row with no stored kind answers error, so the kind means something only while row_note is not
// empty.
StringGrid::note_kind StringGrid::row_note_kind(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= note_kinds_.size()) return note_kind::error;
    return note_kinds_[static_cast<size_t>(row)];
}

void StringGrid::set_row_note(int row, const std::string& note, note_kind kind) {
    if (row < 0 || row >= row_count) return;
    if (notes_.size() < static_cast<size_t>(row_count)) notes_.resize(static_cast<size_t>(row_count));
    if (note_kinds_.size() < static_cast<size_t>(row_count))
        note_kinds_.resize(static_cast<size_t>(row_count), note_kind::error);
    const auto at = static_cast<size_t>(row);
    // Both parts are compared: the same note turning from warning to error still has to reach the
    // views.
    if (notes_[at] == note && note_kinds_[at] == kind) return;
    notes_[at] = note;
    note_kinds_[at] = kind;
    log_change(grid_change::changed, row, 1);
}

// The count never falls below 1, which select_cells needs for its upper bound row_count - 1.
// Called with the current count it logs nothing and only brings the four vectors to that size;
// insert_rows and remove_rows rely on this.
void StringGrid::set_row_count(int count) {
    const int before = row_count;
    row_count = std::max(count, 1);
    cells_.resize(static_cast<size_t>(row_count));
    for (auto& line : cells_)
        line.resize(static_cast<size_t>(col_count()));
    objects_.resize(static_cast<size_t>(row_count), nullptr);
    notes_.resize(static_cast<size_t>(row_count));
    note_kinds_.resize(static_cast<size_t>(row_count), note_kind::error);
    // cut rows lose their texts and bindings; the selection stays inside the grid
    select_cells(selection_left_, selection_top_, selection_right_, selection_bottom_);
    // Going from 5 rows to 8 logs 3 inserted at row 5; going back from 8 to 5 logs 3 removed at
    // row 5.
    if (row_count > before) {
        log_change(grid_change::inserted, before, row_count - before);
    } else if (row_count < before) {
        log_change(grid_change::removed, row_count, before - row_count);
    }
}

void StringGrid::insert_rows(int row, int count) {
    // rows set up beyond the stored ones by a count written directly are made real first
    set_row_count(row_count);
    // A start outside the grid moves to the nearer end: -3 inserts above row 0, a row past the end
    // appends. remove_rows ignores such a start instead.
    row = std::clamp(row, 0, row_count);
    // the count of rows stays an int
    if (count <= 0 || count > INT_MAX - row_count) return;
    const auto at = static_cast<size_t>(row);
    const auto added = static_cast<size_t>(count);
    // All four vectors open the gap at the same index, or bindings and notes would end up on other
    // rows than their texts.
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at), added,
                  std::vector<std::string>(static_cast<size_t>(col_count())));
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(at), added, nullptr);
    notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(at), added, std::string());
    note_kinds_.insert(note_kinds_.begin() + static_cast<std::ptrdiff_t>(at), added, note_kind::error);
    row_count += count;
    log_change(grid_change::inserted, row, count);
}

void StringGrid::remove_rows(int row, int count) {
    set_row_count(row_count);
    if (row < 0 || row >= row_count || count <= 0) return;
    // one row always stays
    count = std::min(count, row_count - row);
    // Only a removal from row 0 can cover the whole grid, and then row 0 stays with its content:
    // with 5 rows, remove_rows(0, 9) is cut to 5, then becomes row 1, count 4.
    if (count == row_count) {
        ++row;
        --count;
        if (count == 0) return;
    }
    const auto from = static_cast<std::ptrdiff_t>(row);
    const auto to = static_cast<std::ptrdiff_t>(row + count);
    cells_.erase(cells_.begin() + from, cells_.begin() + to);
    objects_.erase(objects_.begin() + from, objects_.begin() + to);
    notes_.erase(notes_.begin() + from, notes_.begin() + to);
    note_kinds_.erase(note_kinds_.begin() + from, note_kinds_.begin() + to);
    row_count -= count;
    // This has to follow the new row_count, because select_cells clamps to it.
    select_cells(selection_left_, selection_top_, selection_right_, selection_bottom_);
    log_change(grid_change::removed, row, count);
}

// The revision rises before it becomes the log's start, so a view at an earlier revision lies
// below log_start_ and is told to reload.
void StringGrid::mark_rebuilt() {
    ++revision_;
    log_.clear();
    log_start_ = revision_;
}

void StringGrid::log_change(grid_change::change_kind kind, int row, int count) {
    ++revision_;
    // Only the newest entry can be joined: an insertion or removal renumbers rows, so ranges from
    // its two sides do not fit together. After a read a new entry starts, which spares the view
    // the old range.
    if (kind == grid_change::changed && !log_.empty() && !log_read_) {
        // a changed row next to the last changed ones joins them, until a view reads them
        logged_change& last = log_.back();
        // With rows 40 to 42 logged, last_end is 43: rows 23 to 59 join, rows 22 and 60 do not.
        // Row 59 makes the entry row 40, count 20.
        const int last_end = last.change.row + last.change.count;
        if (last.change.kind == grid_change::changed && row <= last_end + changed_rows_gap &&
            row + count + changed_rows_gap >= last.change.row) {
            const int first = std::min(last.change.row, row);
            last.change.count = std::max(last_end, row + count) - first;
            last.change.row = first;
            last.revision = revision_;
            return;
        }
    }
    // The dropped entry's revision becomes the log's start: if revisions 1 to 64 are logged, the
    // next change drops 1, so a view at 1 can still catch up while one at 0 must reload.
    if (log_.size() >= max_logged_changes) {
        log_start_ = log_.front().revision;
        log_.erase(log_.begin());
    }
    log_.push_back(logged_change{revision_, grid_change{kind, row, count}});
    log_read_ = false;
}

bool StringGrid::changes_since(uint64_t since, std::vector<grid_change>& changes) const {
    changes.clear();
    log_read_ = true;
    if (since == revision_) return true;
    if (since < log_start_ || since > revision_) return false;
    // the changes a view has seen end at since: every later one is new to it
    for (const logged_change& logged : log_) {
        if (logged.revision > since) changes.push_back(logged.change);
    }
    return true;
}

void StringGrid::select(int top_row, int bottom_row) {
    select_cells(0, top_row, std::max(col_count() - 1, 0), bottom_row);
}

// In a grid of 6 rows, {4, 2, 2, 9} becomes {2, 4}: the range is 2 to 4, and as its 3 rows are not
// the 2 kept, chosen_rows_ holds them. With no valid row left, row 0 is selected.
void StringGrid::select_rows(const std::vector<int>& rows) {
    std::vector<int> kept;
    for (int row : rows) {
        if (row >= 0 && row < row_count) kept.push_back(row);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept.empty()) {
        select(0, 0);
        return;
    }
    // select empties chosen_rows_, so it must run before the kept rows are stored.
    select(kept.front(), kept.back());
    // a contiguous run is the range itself
    if (kept.back() - kept.front() + 1 != static_cast<int>(kept.size())) chosen_rows_ = kept;
}

std::vector<int> StringGrid::selected_rows() const {
    if (!chosen_rows_.empty()) return chosen_rows_;
    std::vector<int> rows;
    for (int row = selection_top_; row <= selection_bottom_; ++row)
        rows.push_back(row);
    return rows;
}

// The corners may come in either order: columns 3 and 1 with rows 5 and 2 give left 1, top 2,
// right 3, bottom 5.
void StringGrid::select_cells(int left_col, int top_row, int right_col, int bottom_row) {
    chosen_rows_.clear();
    auto clamp_row = [this](int row) { return std::clamp(row, 0, row_count - 1); };
    // std::clamp needs an upper bound not below the lower one, hence 0 for a grid without columns.
    auto clamp_col = [this](int col) { return std::clamp(col, 0, std::max(col_count() - 1, 0)); };
    selection_top_ = clamp_row(std::min(top_row, bottom_row));
    selection_bottom_ = clamp_row(std::max(top_row, bottom_row));
    selection_left_ = clamp_col(std::min(left_col, right_col));
    selection_right_ = clamp_col(std::max(left_col, right_col));
}

std::vector<Control*> Form::reading_order() const {
    std::vector<const layout_entry*> entries;
    // A null container means the form's body, so an entry without a control would make add walk
    // the body again.
    for (const layout_entry& entry : layout)
        if (entry.control) entries.push_back(&entry);
    // One sort serves all containers, since add picks out one container's entries at a time;
    // entries at the same place keep their layout order.
    std::stable_sort(entries.begin(), entries.end(), [](const layout_entry* a, const layout_entry* b) {
        if (a->page != b->page) return a->page < b->page;
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    std::vector<Control*> order;
    std::vector<bool> taken(entries.size(), false);
    // containers nest a few levels at most; the bound also ends a layout that loops
    std::function<void(const Control*, int)> add = [&](const Control* container, int depth) {
        if (depth > 16) return;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (taken[i] || entries[i]->container != container) continue;
            // Marked before the descent, so a container that leads back to itself cannot list an
            // entry twice.
            taken[i] = true;
            order.push_back(entries[i]->control);
            add(entries[i]->control, depth + 1);
        }
    };
    add(nullptr, 0);
    // Entries that add never reached, such as those in an unplaced container or nested past the
    // bound, are still listed.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!taken[i]) order.push_back(entries[i]->control);
    return order;
}

// The layout stores addresses only, so the controls must live as long as it is used. A second call
// for a control adds another entry rather than moving it.
void Form::place(Control& control, Control* container, int row, int column, int column_span, int page,
                 int row_span) {
    layout.push_back(layout_entry{&control, container, page, row, column, column_span, row_span});
}

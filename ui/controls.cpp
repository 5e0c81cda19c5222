#include "ui/controls.h"
#include "ui/form.h"

#include <algorithm>

namespace {
const std::string empty_text;
}

void StringGrid::set_col_count(int count) {
    col_widths.resize(static_cast<size_t>(std::max(count, 0)), 64);
    for (auto& row : cells_)
        row.resize(col_widths.size());
    ++revision_;
}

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
    line[static_cast<size_t>(col)] = text;
    ++revision_;
}

TiXmlElement* StringGrid::object(int row) const {
    if (row < 0 || row >= row_count || static_cast<size_t>(row) >= objects_.size()) return nullptr;
    return objects_[static_cast<size_t>(row)];
}

void StringGrid::set_object(int row, TiXmlElement* element) {
    if (row < 0 || row >= row_count) return;
    if (objects_.size() < static_cast<size_t>(row_count))
        objects_.resize(static_cast<size_t>(row_count), nullptr);
    objects_[static_cast<size_t>(row)] = element;
    ++revision_;
}

const std::string& StringGrid::row_note(int row) const {
    static const std::string none;
    if (row < 0 || static_cast<size_t>(row) >= notes_.size()) return none;
    return notes_[static_cast<size_t>(row)];
}

void StringGrid::set_row_note(int row, const std::string& note) {
    if (row < 0 || row >= row_count) return;
    if (notes_.size() < static_cast<size_t>(row_count)) notes_.resize(static_cast<size_t>(row_count));
    if (notes_[static_cast<size_t>(row)] == note) return;
    notes_[static_cast<size_t>(row)] = note;
    ++revision_;
}

void StringGrid::set_row_count(int count) {
    row_count = std::max(count, 1);
    cells_.resize(static_cast<size_t>(row_count));
    for (auto& line : cells_)
        line.resize(static_cast<size_t>(col_count()));
    objects_.resize(static_cast<size_t>(row_count), nullptr);
    notes_.resize(static_cast<size_t>(row_count));
    // cut rows lose their texts and bindings; the selection stays inside the grid
    select_cells(selection_left_, selection_top_, selection_right_, selection_bottom_);
    ++revision_;
}

void StringGrid::select(int top_row, int bottom_row) {
    select_cells(0, top_row, std::max(col_count() - 1, 0), bottom_row);
}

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

void StringGrid::select_cells(int left_col, int top_row, int right_col, int bottom_row) {
    chosen_rows_.clear();
    auto clamp_row = [this](int row) { return std::clamp(row, 0, row_count - 1); };
    auto clamp_col = [this](int col) { return std::clamp(col, 0, std::max(col_count() - 1, 0)); };
    selection_top_ = clamp_row(std::min(top_row, bottom_row));
    selection_bottom_ = clamp_row(std::max(top_row, bottom_row));
    selection_left_ = clamp_col(std::min(left_col, right_col));
    selection_right_ = clamp_col(std::max(left_col, right_col));
}

void Form::place(Control& control, Control* container, int row, int column, int column_span, int page,
                 int row_span) {
    layout.push_back(layout_entry{&control, container, page, row, column, column_span, row_span});
}

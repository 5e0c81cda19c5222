#include "qt/grid_model.h"

#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace {
// only one fixed row is drawn, as the header; the grid logic never uses more
int header_rows(const StringGrid& grid) {
    return std::clamp(grid.fixed_rows, 0, 1);
}
} // namespace

GridModel::GridModel(StringGrid& grid, const text_encoding& encoding, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), encoding_(encoding) {
    revision_ = grid_.revision();
    firstRow_ = header_rows(grid_);
    rowCount_ = std::max(grid_.row_count - firstRow_, 0);
    columnCount_ = grid_.col_count();
    // read once: the changes to come are logged apart from those the model starts with
    std::vector<grid_change> shown;
    grid_.changes_since(revision_, shown);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

int GridModel::grid_row(int model_row) const {
    int row = model_row + firstRow_;
    // through the changes not yet told, to where the row is in the grid now
    for (size_t i = applied_; i < pending_.size(); ++i) {
        const grid_change& change = pending_[i];
        if (change.kind == grid_change::inserted && row >= change.row) {
            row += change.count;
        } else if (change.kind == grid_change::removed && row >= change.row) {
            if (row < change.row + change.count) return -1;
            row -= change.count;
        }
    }
    return row;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount_ || index.column() >= columnCount_) return QVariant();
    const int row = grid_row(index.row());
    if (row < 0) return QVariant();
    // a noted problem marks the row's first cell and is its tool tip
    if (index.column() == 0 && !grid_.row_note(row).empty()) {
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(
                grid_.row_note_kind(row) == StringGrid::note_kind::warning ? QStyle::SP_MessageBoxWarning
                                                                           : QStyle::SP_MessageBoxCritical);
        if (role == Qt::ToolTipRole) return to_qstring(grid_.row_note(row), encoding_);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    return to_qstring(grid_.cell(index.column(), row), encoding_);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount_ || !hasHeader()) return QVariant();
        // the column titles are the program's own words, in the user's language
        return shown_text(std::string(), grid_.cell(section, 0));
    }
    if (section < 0 || section >= rowCount_) return QVariant();
    return section + firstRow_;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::reset() {
    beginResetModel();
    revision_ = grid_.revision();
    firstRow_ = header_rows(grid_);
    rowCount_ = std::max(grid_.row_count - firstRow_, 0);
    columnCount_ = grid_.col_count();
    endResetModel();
}

bool GridModel::apply(const grid_change& change, sync_result& result) {
    // in model rows; the header row is never inserted or removed row by row
    const int first = change.row - firstRow_;
    if (change.count <= 0) return true;
    switch (change.kind) {
    case grid_change::changed: {
        const int last = std::min(first + change.count, rowCount_) - 1;
        if (first < 0 && columnCount_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
        if (last >= std::max(first, 0) && columnCount_ > 0)
            emit dataChanged(index(std::max(first, 0), 0), index(last, columnCount_ - 1));
        result.touched.push_back(change);
        return true;
    }
    case grid_change::inserted:
        if (first < 0 || first > rowCount_) return false;
        beginInsertRows(QModelIndex(), first, first + change.count - 1);
        rowCount_ += change.count;
        ++applied_;
        endInsertRows();
        result.rows_moved = true;
        result.touched.push_back(change);
        return true;
    case grid_change::removed:
        if (first < 0 || first + change.count > rowCount_) return false;
        beginRemoveRows(QModelIndex(), first, first + change.count - 1);
        rowCount_ -= change.count;
        ++applied_;
        endRemoveRows();
        result.rows_moved = true;
        return true;
    }
    return false;
}

GridModel::sync_result GridModel::sync_rows() {
    sync_result result;
    const int firstRow = header_rows(grid_);
    const int rowCount = std::max(grid_.row_count - firstRow, 0);
    const int columnCount = grid_.col_count();
    if (grid_.revision() == revision_ && firstRow == firstRow_ && rowCount == rowCount_ &&
        columnCount == columnCount_) {
        return result;
    }
    result.changed = true;
    std::vector<grid_change> changes;
    bool by_rows =
        firstRow == firstRow_ && columnCount == columnCount_ && grid_.changes_since(revision_, changes);
    if (by_rows) {
        // data() reads the grid as it is now: the rows it gives are mapped back through the
        // inserts and removals not yet told
        pending_.clear();
        for (const grid_change& change : changes) {
            if (change.kind != grid_change::changed) pending_.push_back(change);
        }
        applied_ = 0;
        for (const grid_change& change : changes) {
            if (!apply(change, result)) {
                by_rows = false;
                break;
            }
        }
        pending_.clear();
        applied_ = 0;
        // a row count written without the grid's calls: the rows told do not add up
        by_rows = by_rows && rowCount_ == rowCount;
    }
    if (!by_rows) {
        reset();
        result.reset = true;
        result.rows_moved = false;
        result.touched.clear();
        return result;
    }
    revision_ = grid_.revision();
    return result;
}

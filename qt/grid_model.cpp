#include "qt/grid_model.h"

#include "qt/text_convert.h"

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
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount_ || index.column() >= columnCount_) return QVariant();
    const int row = index.row() + firstRow_;
    // a noted problem marks the row's first cell and is its tool tip
    if (index.column() == 0 && !grid_.row_note(row).empty()) {
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        if (role == Qt::ToolTipRole) return to_qstring(grid_.row_note(row), encoding_);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    return to_qstring(grid_.cell(index.column(), row), encoding_);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount_ || !hasHeader()) return QVariant();
        return to_qstring(grid_.cell(section, 0), encoding_);
    }
    if (section < 0 || section >= rowCount_) return QVariant();
    return section + firstRow_;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool GridModel::sync() {
    const int firstRow = header_rows(grid_);
    const int rowCount = std::max(grid_.row_count - firstRow, 0);
    const int columnCount = grid_.col_count();
    if (grid_.revision() == revision_ && firstRow == firstRow_ && rowCount == rowCount_ &&
        columnCount == columnCount_) {
        return false;
    }
    beginResetModel();
    revision_ = grid_.revision();
    firstRow_ = firstRow;
    rowCount_ = rowCount;
    columnCount_ = columnCount;
    endResetModel();
    return true;
}

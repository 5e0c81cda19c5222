#pragma once
// The station grid as a Qt item model. The grid model emits no signals, so the view calls
// sync() after every handler; the model resets only when the grid's contents changed.
// Grid row 0 is the header while the grid has a fixed row; without one it is an ordinary
// row and the view hides its header.

#include "ui/controls.h"
#include "ui/form.h"

#include <QAbstractTableModel>

#include <cstdint>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // encoding: of the document whose texts the cells hold, followed as it changes
    GridModel(StringGrid& grid, const text_encoding& encoding, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // reloads when the grid changed since the last call; true when it did
    bool sync();
    // the grid row shown in model row 0: 1 with a header row, else 0
    int firstRow() const { return firstRow_; }
    bool hasHeader() const { return firstRow_ > 0; }

private:
    StringGrid& grid_;
    const text_encoding& encoding_;
    uint64_t revision_ = 0;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int firstRow_ = 0;
};

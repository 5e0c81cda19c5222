#pragma once
// The station grid as a Qt item model. The grid model emits no signals, so the view calls
// sync() after every handler; the model then tells its views the rows the grid logged as
// changed, inserted or removed, and resets only when the grid was rebuilt (or its columns,
// its header or more changes than the grid keeps came in between).
// Grid row 0 is the header while the grid has a fixed row; without one it is an ordinary
// row and the view hides its header.

#include "ui/controls.h"
#include "ui/form.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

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

    // what the last sync did
    struct sync_result {
        bool changed = false;    // anything at all
        bool reset = false;      // the whole model reloaded
        bool rows_moved = false; // rows inserted or removed
        // the grid rows changed or inserted, as first row and count (none after a reset)
        std::vector<grid_change> touched;
    };
    // brings the model up to the grid's changes since the last call
    sync_result sync_rows();
    // the same; true when anything changed
    bool sync() { return sync_rows().changed; }
    // the grid row shown in model row 0: 1 with a header row, else 0
    int firstRow() const { return firstRow_; }
    bool hasHeader() const { return firstRow_ > 0; }

private:
    void reset();
    bool apply(const grid_change& change, sync_result& result);
    // the grid row that model row shows while changes are applied one by one; -1 for a row
    // that a later change takes out
    int grid_row(int model_row) const;

    StringGrid& grid_;
    std::vector<grid_change> pending_; // logged changes not yet told to the views
    size_t applied_ = 0;               // of pending_, the ones told
    const text_encoding& encoding_;
    uint64_t revision_ = 0;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int firstRow_ = 0;
};

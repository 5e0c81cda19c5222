#pragma once
// The station grid drawn as a table over GridModel: the grid's selection shown and taken
// back from the user's clicks, the columns fitted to their texts, header clicks and double
// clicks handed to the grid's handlers. The grid model emits no signals: the form's
// renderer calls refresh() after every handler.

#include "ui/controls.h"
#include "ui/form.h"

#include <QTableView>

#include <array>
#include <functional>
#include <vector>

class GridModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    // runs one of the grid's handlers the way the form runs all its handlers
    using Runner = std::function<void(const std::function<void()>&)>;

    // encoding: of the document whose texts the cells hold, followed as it changes
    GridView(StringGrid& grid, const text_encoding& encoding, Runner run, QWidget* parent = nullptr);

    StringGrid& grid() const { return grid_; }
    GridModel* gridModel() const { return model_; }

    // sets the rows, the column widths and the selection from the grid
    void refresh();

private:
    void take_selection();
    void fit_columns(bool reloaded);
    void show_selection(bool reloaded);

    StringGrid& grid_;
    const text_encoding& encoding_;
    Runner run_;
    GridModel* model_ = nullptr;
    bool refreshing_ = false; // the selection changes this causes are not the user's
    // the selection last shown, as top, bottom, left, right grid coordinates
    std::array<int, 4> shown_{-1, -1, -1, -1};
    std::vector<int> fitted_; // the width each column's texts need
};

#pragma once
// The station grid drawn as a table over GridModel: the grid's selection shown and taken
// back from the user's clicks, the columns fitted to their texts, header clicks and double
// clicks handed to the grid's handlers. The grid model emits no signals: the form's
// renderer calls refresh() after every handler.

#include "qt/grid_model.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QTableView>

#include <functional>
#include <vector>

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

protected:
    // Enter, Insert and Delete go to the grid's key handler; the Menu key opens the context menu
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Home and End go to the first and the last row
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void take_selection();
    // the grid's context menu at pos (viewport coordinates); the chosen item's handler runs
    // once the menu is closed
    void show_context_menu(const QPoint& pos);
    // the items as a menu at global_pos; runs the one chosen
    void show_menu(const std::vector<MenuItem*>& items, const QPoint& global_pos);
    void show_sort();
    void fit_columns(const GridModel::sync_result& synced);
    // the widths rows first..first+count-1 need, widening fitted_
    void measure_rows(int first, int count);
    void show_selection(bool again);

    StringGrid& grid_;
    const text_encoding& encoding_;
    Runner run_;
    GridModel* model_ = nullptr;
    bool refreshing_ = false;         // the selection changes this causes are not the user's
    std::vector<int> shown_rows_{-1}; // the selected grid rows last shown
    std::vector<int> set_widths_;     // the width last given to each column: the user may change it
    std::vector<int> fitted_;         // the width each column's texts need
};

#include "qt/grid_view.h"

#include "qt/grid_model.h"
#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <map>
#include <utility>

namespace {

struct flag_guard {
    bool& flag;
    bool was;
    explicit flag_guard(bool& set) : flag(set), was(set) { flag = true; }
    ~flag_guard() { flag = was; }
    flag_guard(const flag_guard&) = delete;
    flag_guard& operator=(const flag_guard&) = delete;
};

// the key code the grid's key handler gets for a key the list does not use itself; 0: none
int grid_key_code(const QKeyEvent& event) {
    // Ctrl+Delete and the like are other commands, not these
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key_return;
    case Qt::Key_Insert:
        return key_insert;
    case Qt::Key_Delete:
        return key_delete;
    default:
        return 0;
    }
}

// the menu items as actions of menu, submenus and separators included; chosen: the item
// of each action
void add_menu_items(QMenu& menu, const std::vector<MenuItem*>& items, std::map<QAction*, MenuItem*>& chosen) {
    for (MenuItem* item : items) {
        if (!item || !item->visible) continue;
        if (item->caption == "-") {
            menu.addSeparator();
        } else if (!item->items.empty()) {
            QMenu* sub = menu.addMenu(shown_text(std::string(), item->caption));
            sub->setEnabled(item->enabled);
            add_menu_items(*sub, item->items, chosen);
        } else {
            QAction* action = menu.addAction(shown_text(std::string(), item->caption));
            action->setObjectName(QString::fromStdString(item->name));
            action->setEnabled(item->enabled);
            action->setCheckable(item->checkable);
            action->setChecked(item->checked);
            if (!item->hint.empty()) action->setToolTip(shown_text(std::string(), item->hint));
            chosen[action] = item;
        }
    }
}

} // namespace

GridView::GridView(StringGrid& grid, const text_encoding& encoding, Runner run, QWidget* parent)
    : QTableView(parent), grid_(grid), encoding_(encoding), run_(std::move(run)) {
    model_ = new GridModel(grid_, encoding_, this);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the list is one of rows: a click selects a whole row, Ctrl and Shift add to it where
    // several rows may be chosen
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(grid_.multi_select ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab go on to the next and previous controls, not from cell to cell
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // one fixed height for every row keeps scrolling independent of the number of rows
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(grid_.resizable_columns ? QHeaderView::Interactive
                                                                     : QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(bool(grid_.on_header_click));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (grid_.on_header_click) run_([this, column] { grid_.on_header_click(column); });
    });
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // a right click on the header is no right click on a row: it offers the header's menu
    if (grid_.header_menu.empty()) {
        horizontalHeader()->setContextMenuPolicy(Qt::PreventContextMenu);
    } else {
        horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            show_menu(grid_.header_menu, horizontalHeader()->viewport()->mapToGlobal(pos));
        });
    }
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { take_selection(); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex&) { run_(grid_.on_double_click); });
}

void GridView::take_selection() {
    if (refreshing_) return;
    const int first = model_->firstRow();
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row + first);
    }
    // nothing selected is the header row alone; a grid without one keeps its own selection
    if (rows.empty() && first == 0) return;
    grid_.select_rows(rows);
    shown_rows_ = grid_.selected_rows();
    if (grid_.on_select) run_(grid_.on_select);
}

void GridView::refresh() {
    flag_guard guard(refreshing_);
    const GridModel::sync_result synced = model_->sync_rows();
    horizontalHeader()->setVisible(model_->hasHeader());
    QHeaderView* rows = verticalHeader();
    const int row_height = std::max(grid_.row_height, 1);
    if (rows->defaultSectionSize() != row_height) rows->setDefaultSectionSize(row_height);
    fit_columns(synced);
    // rows put in or taken out move what the table shows as selected
    show_selection(synced.reset || synced.rows_moved);
    show_sort();
}

void GridView::measure_rows(int first, int count) {
    const QFontMetrics header_metrics(horizontalHeader()->font());
    const QFontMetrics cell_metrics(font());
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 6;
    // a column the list can be sorted by keeps room for the sort arrow beside its title, so
    // the title is never cut once sorted ("Phone Numbe")
    const int arrow = grid_.on_header_click ? style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) +
                                                  style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this)
                                            : 0;
    const int end = std::min(first + count, grid_.row_count);
    for (int column = 0; column < grid_.col_count(); ++column) {
        // the last column takes the room that is left; a long value widens no window
        const bool last = column == grid_.col_count() - 1;
        const int model_width = grid_.col_widths[static_cast<size_t>(column)];
        int header = 0, values = 0;
        for (int row = std::max(first, 0); row < end; ++row) {
            if (row < model_->firstRow()) {
                // measured as the header shows it: in the user's language ("Numéro de téléphone")
                const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
                header = std::max(header, header_metrics.horizontalAdvance(title) + margins + arrow);
                continue;
            }
            if (last) continue;
            const QString text = to_qstring(grid_.cell(column, row), encoding_);
            // a row's error mark takes room beside its first cell's text
            const int mark = column == 0 && !grid_.row_note(row).empty()
                                 ? style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 8
                                 : 0;
            values = std::max(values, cell_metrics.horizontalAdvance(text) + margins + mark);
        }
        int& fitted = fitted_[static_cast<size_t>(column)];
        fitted = std::max(fitted, std::max(header, std::min(values, 2 * model_width)));
    }
}

void GridView::fit_columns(const GridModel::sync_result& synced) {
    // the widths are the grid's, but a caption or a value is not cut for a window font
    // wider than the one the widths were chosen for. A bounded number of rows is measured:
    // the first ones when the whole grid is loaded, then the rows changed or put in (a
    // column only widens until the next reload), so a long list costs no more than a short one
    const int measured_rows = 256;
    if (synced.reset || fitted_.size() != static_cast<size_t>(grid_.col_count())) {
        fitted_.assign(static_cast<size_t>(grid_.col_count()), 0);
        measure_rows(0, measured_rows);
    } else {
        int left = measured_rows;
        for (const grid_change& change : synced.touched) {
            if (left <= 0) break;
            const int count = std::min(change.count, left);
            measure_rows(change.row, count);
            left -= count;
        }
    }
    int total_width = 0;
    for (int column = 0; column < grid_.col_count(); ++column) {
        const int width =
            std::max(grid_.col_widths[static_cast<size_t>(column)], fitted_[static_cast<size_t>(column)]);
        total_width += width;
        // a width the user gave a column stays until the texts need another one
        if (set_widths_.size() != static_cast<size_t>(grid_.col_count()))
            set_widths_.assign(static_cast<size_t>(grid_.col_count()), -1);
        int& set = set_widths_[static_cast<size_t>(column)];
        if (set != width || (!grid_.resizable_columns && columnWidth(column) != width)) {
            setColumnWidth(column, width);
            set = width;
        }
    }
    const int frame = 2 * frameWidth();
    const int header = model_->hasHeader() ? horizontalHeader()->sizeHint().height() : 0;
    const int row_height = std::max(grid_.row_height, 1);
    setMinimumSize(total_width + frame + verticalScrollBar()->sizeHint().width(),
                   header + 10 * row_height + frame);
}

void GridView::show_selection(bool again) {
    std::vector<int> wanted = grid_.selected_rows();
    if (!again && wanted == shown_rows_) return;
    shown_rows_ = wanted;
    const int first = model_->firstRow();
    const int rows = model_->rowCount(), columns = model_->columnCount();
    // the rows in the table, each run of neighbours one range; the header row is none of them
    wanted.erase(std::remove_if(wanted.begin(), wanted.end(),
                                [first, rows](int row) { return row < first || row - first >= rows; }),
                 wanted.end());
    QItemSelection shown;
    for (size_t i = 0; i < wanted.size() && columns > 0;) {
        size_t end = i + 1;
        while (end < wanted.size() && wanted[end] == wanted[end - 1] + 1)
            ++end;
        shown.select(model_->index(wanted[i] - first, 0),
                     model_->index(wanted[end - 1] - first, columns - 1));
        i = end;
    }
    QItemSelectionModel* selection = selectionModel();
    if (shown.isEmpty()) {
        // an empty list, or the header row selected: nothing shows as selected
        selection->clear();
        return;
    }
    // the arrows go on from a selected row, and Shift+arrow extends from it
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !shown.contains(current)) {
        setCurrentIndex(model_->index(wanted.front() - first, 0));
    }
    selection->select(shown, QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
}

void GridView::show_sort() {
    QHeaderView* header = horizontalHeader();
    const bool sorted = grid_.sort_column >= 0 && grid_.sort_column < grid_.col_count();
    if (header->isSortIndicatorShown() != sorted) header->setSortIndicatorShown(sorted);
    const Qt::SortOrder order = grid_.sort_descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (sorted &&
        (header->sortIndicatorSection() != grid_.sort_column || header->sortIndicatorOrder() != order))
        header->setSortIndicator(grid_.sort_column, order);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const int code = grid_key_code(*event);
    if (code != 0 && grid_.on_key_down) {
        event->accept();
        run_([this, code] { grid_.on_key_down(code); });
        return;
    }
    const bool menu_key = event->key() == Qt::Key_Menu ||
                          (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menu_key && !grid_.context_menu.empty()) {
        event->accept();
        // beside the current row, or at the top of the list
        const QRect row = visualRect(currentIndex());
        show_context_menu(row.isValid() ? row.center() : QPoint(0, 0));
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // the list is one of rows: Home and End go where Ctrl+Home and Ctrl+End go in a table
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
    if (grid_.context_menu.empty()) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QRect row = visualRect(currentIndex());
        show_context_menu(row.isValid() ? row.center() : QPoint(0, 0));
        return;
    }
    // a right click on a row not selected selects that row alone first
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && !selectionModel()->isRowSelected(index.row(), QModelIndex())) {
        setCurrentIndex(index);
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    show_context_menu(event->pos());
}

void GridView::show_context_menu(const QPoint& pos) {
    show_menu(grid_.context_menu, viewport()->mapToGlobal(pos));
}

void GridView::show_menu(const std::vector<MenuItem*>& menu_items, const QPoint& global_pos) {
    // built afresh each time: the captions and enabled states are those of this moment
    QPointer<QMenu> menu = new QMenu(this);
    std::map<QAction*, MenuItem*> items;
    add_menu_items(*menu, menu_items, items);
    QAction* chosen = menu->isEmpty() ? nullptr : menu->exec(global_pos);
    // the list went away while the menu was open (its window closed): nothing to run
    if (!menu) return;
    const auto found = items.find(chosen);
    MenuItem* item = found != items.end() ? found->second : nullptr;
    delete menu;
    if (item && item->on_click) run_(item->on_click);
}

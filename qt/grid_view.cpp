#include "qt/grid_view.h"

#include "qt/grid_model.h"
#include "qt/text_convert.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <climits>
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

} // namespace

GridView::GridView(StringGrid& grid, const text_encoding& encoding, Runner run, QWidget* parent)
    : QTableView(parent), grid_(grid), encoding_(encoding), run_(std::move(run)) {
    model_ = new GridModel(grid_, encoding_, this);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // one fixed height for every row keeps scrolling independent of the number of rows
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(bool(grid_.on_header_click));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (grid_.on_header_click) run_([this, column] { grid_.on_header_click(column); });
    });
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { take_selection(); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex&) { run_(grid_.on_double_click); });
}

void GridView::take_selection() {
    if (refreshing_) return;
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return;
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    const int first = model_->firstRow();
    grid_.select_cells(left, top + first, right, bottom + first);
    shown_ = {grid_.selection_top(), grid_.selection_bottom(), grid_.selection_left(),
              grid_.selection_right()};
}

void GridView::refresh() {
    flag_guard guard(refreshing_);
    const bool reloaded = model_->sync();
    horizontalHeader()->setVisible(model_->hasHeader());
    QHeaderView* rows = verticalHeader();
    const int row_height = std::max(grid_.row_height, 1);
    if (rows->defaultSectionSize() != row_height) rows->setDefaultSectionSize(row_height);
    fit_columns(reloaded);
    show_selection(reloaded);
}

void GridView::fit_columns(bool reloaded) {
    // the widths are the grid's, but a caption or a value is not cut for a window font
    // wider than the one the widths were chosen for; the first rows are measured once
    // per reload, so a long list costs no more than a short one
    if (reloaded || fitted_.size() != static_cast<size_t>(grid_.col_count())) {
        const QFontMetrics header_metrics(horizontalHeader()->font());
        const QFontMetrics cell_metrics(font());
        const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 6;
        const int last_measured = std::min(grid_.row_count, 256);
        fitted_.assign(static_cast<size_t>(grid_.col_count()), 0);
        for (int column = 0; column < grid_.col_count(); ++column) {
            // the last column takes the room that is left; a long value widens no window
            const bool last = column == grid_.col_count() - 1;
            const int model_width = grid_.col_widths[static_cast<size_t>(column)];
            int header = 0, values = 0;
            for (int row = 0; row < last_measured; ++row) {
                const QString text = to_qstring(grid_.cell(column, row), encoding_);
                if (row < model_->firstRow()) {
                    header = std::max(header, header_metrics.horizontalAdvance(text) + margins);
                } else if (!last) {
                    // a row's error mark takes room beside its first cell's text
                    const int mark = column == 0 && !grid_.row_note(row).empty()
                                         ? style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 8
                                         : 0;
                    values = std::max(values, cell_metrics.horizontalAdvance(text) + margins + mark);
                }
            }
            fitted_[static_cast<size_t>(column)] = std::max(header, std::min(values, 2 * model_width));
        }
    }
    int total_width = 0;
    for (int column = 0; column < grid_.col_count(); ++column) {
        const int width =
            std::max(grid_.col_widths[static_cast<size_t>(column)], fitted_[static_cast<size_t>(column)]);
        total_width += width;
        if (columnWidth(column) != width) setColumnWidth(column, width);
    }
    const int frame = 2 * frameWidth();
    const int header = model_->hasHeader() ? horizontalHeader()->sizeHint().height() : 0;
    const int row_height = std::max(grid_.row_height, 1);
    setMinimumSize(total_width + frame + verticalScrollBar()->sizeHint().width(),
                   header + 10 * row_height + frame);
}

void GridView::show_selection(bool reloaded) {
    const std::array<int, 4> wanted{grid_.selection_top(), grid_.selection_bottom(), grid_.selection_left(),
                                    grid_.selection_right()};
    if (!reloaded && wanted == shown_) return;
    shown_ = wanted;
    const int first = model_->firstRow();
    QItemSelectionModel* selection = selectionModel();
    if (wanted[0] < first || model_->rowCount() == 0 || model_->columnCount() == 0) {
        // the selection lies in the header row: nothing shows as selected
        selection->clear();
        return;
    }
    const QModelIndex top_left = model_->index(wanted[0] - first, wanted[2]);
    const QModelIndex bottom_right = model_->index(std::min(wanted[1] - first, model_->rowCount() - 1),
                                                   std::min(wanted[3], model_->columnCount() - 1));
    selection->select(QItemSelection(top_left, bottom_right), QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(top_left, QItemSelectionModel::NoUpdate);
    scrollTo(top_left);
}

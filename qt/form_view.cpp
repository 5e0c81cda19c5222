#include "qt/form_view.h"

#include "qt/form_windows.h"
#include "qt/grid_view.h"
#include "qt/qt_platform.h"
#include "qt/text_convert.h"
#include "qt/widget_style.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::vector<FormView*>& live_views() {
    static std::vector<FormView*> views;
    return views;
}

// set while widgets are filled from their models: the signals this causes are not the user's
bool refreshing = false;

struct refresh_guard {
    bool was = refreshing;
    refresh_guard() { refreshing = true; }
    ~refresh_guard() { refreshing = was; }
};

QColor to_qcolor(int32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// fills a widget's background with a colour, or gives it back its parent's
void set_background(QWidget* widget, int32_t color) {
    const bool tinted = color != no_color;
    if (!tinted && !widget->autoFillBackground()) return;
    if (tinted && widget->autoFillBackground() &&
        widget->palette().color(QPalette::Window) == to_qcolor(color)) {
        return;
    }
    widget->setAutoFillBackground(tinted);
    QPalette palette;
    if (tinted) palette.setColor(QPalette::Window, to_qcolor(color));
    widget->setPalette(palette);
}

// widgets that take the width they are given rather than their natural size
bool expands_across(const Control& control) {
    if (auto* edit = dynamic_cast<const Edit*>(&control)) return edit->width <= 0;
    if (auto* label = dynamic_cast<const Label*>(&control))
        return label->word_wrap && label->width <= 0 && label->wrap_lines <= 0;
    return dynamic_cast<const StringGrid*>(&control) || dynamic_cast<const GroupBox*>(&control) ||
           dynamic_cast<const Panel*>(&control) || dynamic_cast<const PageControl*>(&control);
}

bool expands_down(const Control& control) {
    return dynamic_cast<const StringGrid*>(&control) || dynamic_cast<const PageControl*>(&control);
}

bool is_button(const Control* control) {
    return dynamic_cast<const Button*>(control) != nullptr;
}

void report_exception(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Error"), text);
}

QIcon standard_icon(const std::string& name) {
    QStyle* style = QApplication::style();
    if (name == "new") return style->standardIcon(QStyle::SP_FileIcon);
    if (name == "open") return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == "save") return style->standardIcon(QStyle::SP_DialogSaveButton);
    return QIcon();
}

} // namespace

int key_code_of(int qt_key) {
    struct key_pair {
        int qt_key, code;
    };
    // punctuation gets the codes of the keys on a US keyboard, shifted or not
    static const key_pair keys[] = {
        {Qt::Key_Escape, key_escape},
        {Qt::Key_Return, key_return},
        {Qt::Key_Enter, key_return},
        {Qt::Key_Left, key_left},
        {Qt::Key_Up, key_up},
        {Qt::Key_Right, key_right},
        {Qt::Key_Down, key_down},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Clear, 12},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
    };
    for (const key_pair& key : keys) {
        if (key.qt_key == qt_key) return key.code;
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return qt_key; // the same codes
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return qt_key;
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
    return 0;
}

FormView::FormView(Form& form, QWidget* parent) : form_(form) {
    if (!form_.menu.empty()) {
        auto* main_window = new FormMainWindow(parent);
        body_ = new QWidget(main_window);
        main_window->setCentralWidget(body_);
        main_window->keyHandler = [this](QKeyEvent* event) { return window_key(event); };
        main_window->closeHandler = [this] { return close_requested(); };
        if (form_.on_drop_files) {
            main_window->setAcceptDrops(true);
            main_window->dropHandler = [this](const QStringList& paths) {
                std::vector<std::string> files;
                for (const QString& path : paths)
                    files.push_back(file_path_bytes(path));
                run([this, &files] { form_.on_drop_files(files); });
            };
        }
        window_ = main_window;
    } else {
        auto* dialog = new FormDialog(parent);
        dialog->keyHandler = [this](QKeyEvent* event) { return window_key(event); };
        dialog->closeHandler = [this] { close_requested(); };
        dialog_ = dialog;
        body_ = dialog;
        window_ = dialog;
    }
    window_->setObjectName(QString::fromStdString(form_.name));
    build();
    live_views().push_back(this);
    refresh();
}

FormView::~FormView() {
    auto& views = live_views();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    // the form may be gone already: the widgets' last signals (a box losing the focus as
    // its window goes) must not reach it
    if (window_) {
        window_->blockSignals(true);
        for (QObject* child : window_->findChildren<QObject*>())
            child->blockSignals(true);
        // nor may a box's validator, which reads the form's encoding while the box goes
        for (QLineEdit* box : window_->findChildren<QLineEdit*>())
            box->setValidator(nullptr);
    }
    // a dialog may have gone with the window it belonged to
    delete window_.data();
}

QDialog* FormView::dialog() const {
    return dialog_;
}

QWidget* FormView::widget(const Control& control) const {
    auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void FormView::build() {
    for (const layout_entry& entry : form_.layout) {
        if (!entry.control || widgets_.count(entry.control)) continue;
        widgets_[entry.control] = create_widget(*entry.control);
    }
    place_controls();
    if (!form_.menu.empty()) create_menu();
    if (auto* main_window = qobject_cast<QMainWindow*>(window_.data())) {
        // the status bar appears with its first text
        refreshers_.push_back([this, main_window] {
            const QString text = ui_text(form_.status_text);
            if (text.isEmpty() && !main_window->findChild<QStatusBar*>()) return;
            if (main_window->statusBar()->currentMessage() != text)
                main_window->statusBar()->showMessage(text);
        });
    }
    set_tab_order();
}

QWidget* FormView::create_widget(Control& control) {
    QWidget* widget = nullptr;
    if (auto* edit = dynamic_cast<Edit*>(&control)) {
        auto* line = new QLineEdit;
        line->setValidator(new DocumentTextValidator(form_, line));
        if (edit->width > 0) {
            line->setFixedWidth(edit->width);
        } else {
            line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        QObject::connect(line, &QLineEdit::textEdited, line, [this, edit](const QString& text) {
            edit->text = to_bytes(text, form_.encoding);
            run(edit->on_change);
        });
        QObject::connect(line, &QLineEdit::editingFinished, line, [this, edit] {
            // a refresh that moves the focus is not the user finishing the text
            if (refreshing || !edit->on_commit) return;
            run(edit->on_commit);
        });
        refreshers_.push_back([this, line, edit] {
            set_masked(line, edit->masked);
            const QString text = to_qstring(edit->text, form_.encoding);
            if (line->text() != text) line->setText(text);
            // a problem frames the box in red; typing goes on and OK stays allowed
            const QString frame = edit->problem.empty()
                                      ? QString()
                                      : QStringLiteral("QLineEdit { border: 2px solid #d00000; }");
            if (line->styleSheet() != frame) line->setStyleSheet(frame);
        });
        watch_keys(line, edit);
        widget = line;
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        auto* box = new QCheckBox;
        QObject::connect(box, &QCheckBox::clicked, box, [this, check](bool checked) {
            check->checked = checked;
            run(check->on_click);
        });
        refreshers_.push_back([box, check] {
            box->setText(ui_text(check->caption));
            box->setChecked(check->checked);
        });
        watch_keys(box, check);
        widget = box;
    } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        auto* list = new QComboBox;
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (combo->width > 0) list->setFixedWidth(combo->width);
        QObject::connect(list, &QComboBox::activated, list, [this, combo](int index) {
            combo->item_index = index;
            run(combo->on_change);
        });
        refreshers_.push_back([list, combo] {
            QStringList items;
            for (const std::string& item : combo->items)
                items << ui_text(item);
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            if (shown != items) {
                list->clear();
                list->addItems(items);
            }
            const int index =
                combo->item_index >= 0 && combo->item_index < list->count() ? combo->item_index : -1;
            if (list->currentIndex() != index) list->setCurrentIndex(index);
        });
        watch_keys(list, combo);
        widget = list;
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        auto* text = new QLabel;
        // plain text: a file name or a value is shown as it is, never as markup
        text->setTextFormat(Qt::PlainText);
        if (label->width > 0) {
            if (label->word_wrap) {
                text->setFixedWidth(label->width);
            } else {
                text->setMinimumWidth(label->width);
            }
        }
        auto fitted = std::make_shared<QString>();
        refreshers_.push_back([text, label, fitted] {
            const QString caption = ui_text(label->caption);
            if (text->text() != caption) text->setText(caption);
            text->setWordWrap(label->word_wrap);
            QFont font;
            font.setItalic(label->italic);
            font.setBold(label->bold);
            font.setUnderline(label->underline);
            if (!label->font_family.empty()) font.setFamily(ui_text(label->font_family));
            if (label->pixel_size > 0) font.setPixelSize(label->pixel_size);
            if (text->font() != font) text->setFont(font);
            if (label->word_wrap && label->wrap_lines > 0) {
                // measured again only when the caption, the font or the lines change
                const QString measure = caption + QChar(0) + text->font().toString() + QChar(0) +
                                        QString::number(label->wrap_lines);
                if (*fitted != measure) {
                    *fitted = measure;
                    text->setFixedWidth(width_for_lines(text->font(), caption, label->wrap_lines));
                }
            }
            QPalette palette;
            if (label->color != no_color) palette.setColor(QPalette::WindowText, to_qcolor(label->color));
            if (text->palette().color(QPalette::WindowText) != palette.color(QPalette::WindowText)) {
                text->setPalette(palette);
            }
        });
        widget = text;
    } else if (auto* button = dynamic_cast<Button*>(&control)) {
        auto* push = new QPushButton;
        // Return presses the default button only: no other button takes it over with the focus
        push->setAutoDefault(false);
        push->setMinimumWidth(80);
        push->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QObject::connect(push, &QPushButton::clicked, push, [this, button] { run(button->on_click); });
        refreshers_.push_back([push, button] {
            push->setText(ui_text(button->caption));
            push->setDefault(button->is_default);
        });
        watch_keys(push, button);
        widget = push;
    } else if (auto* group = dynamic_cast<GroupBox*>(&control)) {
        auto* box = new QGroupBox;
        grids_[{group, 0}] = new QGridLayout(box);
        refreshers_.push_back([box, group] {
            box->setTitle(ui_text(group->caption));
            set_background(box, group->color);
        });
        widget = box;
    } else if (auto* panel = dynamic_cast<Panel*>(&control)) {
        auto* frame = new QFrame;
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 3, 6, 3);
        grids_[{panel, 0}] = grid;
        refreshers_.push_back([frame, panel] { set_background(frame, panel->color); });
        widget = frame;
    } else if (auto* image = dynamic_cast<Image*>(&control)) {
        auto* picture = new PictureWidget(*image);
        picture->setFixedSize(std::max(image->width, 1), std::max(image->height, 1));
        refreshers_.push_back([picture, image] {
            picture->setPicture(image->picture);
            const QSize size(std::max(image->width, 1), std::max(image->height, 1));
            if (picture->size() != size) picture->setFixedSize(size);
            // the proportion may have changed with any handler: repaint with every refresh
            picture->update();
        });
        widget = picture;
    } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
        auto* tabs = new QTabWidget;
        int count = static_cast<int>(pages->tabs.size());
        for (const layout_entry& entry : form_.layout) {
            if (entry.container == pages) count = std::max(count, entry.page + 1);
        }
        for (int page = 0; page < count; ++page) {
            auto* sheet = new QWidget;
            grids_[{pages, page}] = new QGridLayout(sheet);
            tabs->addTab(sheet, QString());
        }
        QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, pages](int index) {
            if (refreshing) return;
            pages->active_page = index;
            run(pages->on_change);
        });
        refreshers_.push_back([tabs, pages] {
            for (int page = 0; page < tabs->count(); ++page) {
                const size_t at = static_cast<size_t>(page);
                tabs->setTabText(page, at < pages->tabs.size() ? ui_text(pages->tabs[at]) : QString());
            }
            if (pages->active_page >= 0 && pages->active_page < tabs->count() &&
                tabs->currentIndex() != pages->active_page) {
                tabs->setCurrentIndex(pages->active_page);
            }
        });
        watch_keys(tabs->tabBar(), pages);
        widget = tabs;
    } else if (auto* grid = dynamic_cast<StringGrid*>(&control)) {
        auto* view = new GridView(*grid, form_.encoding,
                                  [this](const std::function<void()>& handler) { run(handler); });
        refreshers_.push_back([view] { view->refresh(); });
        watch_keys(view, grid);
        widget = view;
    } else {
        widget = new QWidget;
    }

    widget->setObjectName(QString::fromStdString(control.name));
    refreshers_.push_back([this, widget, &control] {
        if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
        if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
        QString hint = ui_text(control.hint);
        const auto* edit = dynamic_cast<const Edit*>(&control);
        if (edit && !edit->problem.empty())
            hint = to_qstring(edit->problem, form_.encoding) +
                   (hint.isEmpty() ? QString() : QStringLiteral("\n\n") + hint);
        if (widget->toolTip() != hint) widget->setToolTip(hint);
    });
    return widget;
}

void FormView::create_menu() {
    auto* main_window = static_cast<QMainWindow*>(window_.data());
    QMenuBar* bar = main_window->menuBar();
    std::function<void(QWidget*, MenuItem&)> add_item = [&](QWidget* owner, MenuItem& item) {
        if (!item.items.empty()) {
            auto* menu = new QMenu(owner);
            menu->setObjectName(QString::fromStdString(item.name));
            if (auto* parent_menu = qobject_cast<QMenu*>(owner)) {
                parent_menu->addMenu(menu);
            } else {
                bar->addMenu(menu);
            }
            for (MenuItem* sub : item.items) {
                if (sub) add_item(menu, *sub);
            }
            QAction* action = menu->menuAction();
            refreshers_.push_back([action, &item] {
                action->setText(ui_text(item.caption));
                action->setEnabled(item.enabled);
                action->setVisible(item.visible);
            });
            return;
        }
        auto* action = new QAction(owner);
        action->setObjectName(QString::fromStdString(item.name));
        if (item.caption == "-") action->setSeparator(true);
        action->setIcon(standard_icon(item.icon));
        QList<QKeySequence> keys;
        for (const std::string* key : {&item.shortcut, &item.second_shortcut}) {
            if (!key->empty()) keys << QKeySequence::fromString(ui_text(*key), QKeySequence::PortableText);
        }
        action->setShortcuts(keys);
        owner->addAction(action);
        QObject::connect(action, &QAction::triggered, action, [this, &item] { run(item.on_click); });
        refreshers_.push_back([action, &item] {
            if (!action->isSeparator()) action->setText(ui_text(item.caption));
            action->setEnabled(item.enabled);
            action->setVisible(item.visible);
            if (!item.hint.empty()) action->setToolTip(ui_text(item.hint));
        });
    };
    for (MenuItem* item : form_.menu) {
        if (item) add_item(bar, *item);
    }
}

void FormView::place_controls() {
    // every control's entry, by the grid it goes into; a control whose container is not
    // drawn goes into the body
    std::map<std::pair<const Control*, int>, std::vector<const layout_entry*>> by_grid;
    std::map<const Control*, bool> placed;
    for (const layout_entry& entry : form_.layout) {
        if (!entry.control || placed[entry.control]) continue;
        placed[entry.control] = true;
        std::pair<const Control*, int> key{entry.container, 0};
        if (dynamic_cast<const PageControl*>(entry.container)) key.second = entry.page;
        if (key.first && !grids_.count(key)) key = {nullptr, 0};
        by_grid[key].push_back(&entry);
    }
    auto by_place = [](const layout_entry* a, const layout_entry* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    };

    // the body: its rows one under the other, each row's controls from left to right; a
    // row of buttons alone is the dialog's button row, at the right
    auto* body_layout = new QVBoxLayout(body_);
    std::vector<const layout_entry*>& body_entries = by_grid[{nullptr, 0}];
    std::stable_sort(body_entries.begin(), body_entries.end(), by_place);
    for (size_t i = 0; i < body_entries.size();) {
        size_t end = i;
        while (end < body_entries.size() && body_entries[end]->row == body_entries[i]->row)
            ++end;
        auto* line = new QHBoxLayout;
        bool buttons_only = true, across = false, down = false;
        for (size_t k = i; k < end; ++k) {
            const Control& control = *body_entries[k]->control;
            buttons_only = buttons_only && is_button(&control);
            across = across || expands_across(control);
            down = down || expands_down(control);
        }
        if (buttons_only) line->addStretch(1);
        for (size_t k = i; k < end; ++k) {
            const Control& control = *body_entries[k]->control;
            line->addWidget(widgets_[&control], expands_across(control) ? 1 : 0);
        }
        if (!buttons_only && !across) line->addStretch(1);
        body_layout->addLayout(line, down ? 1 : 0);
        i = end;
    }

    // the containers: a grid each, rows and columns as laid out; a row of buttons alone
    // is a bar across the container, packed to the left
    for (auto& [key, entries] : by_grid) {
        if (!key.first) continue;
        QGridLayout* grid = grids_[key];
        std::stable_sort(entries.begin(), entries.end(), by_place);
        int last_column = 0, last_row = 0;
        bool across = false, down = false;
        for (const layout_entry* entry : entries) {
            last_column = std::max(last_column, entry->column + std::max(entry->column_span, 1) - 1);
            last_row = std::max(last_row, entry->row + std::max(entry->row_span, 1) - 1);
            across = across || expands_across(*entry->control);
            down = down || expands_down(*entry->control);
        }
        for (size_t i = 0; i < entries.size();) {
            size_t end = i;
            bool buttons_only = true;
            while (end < entries.size() && entries[end]->row == entries[i]->row) {
                buttons_only =
                    buttons_only && is_button(entries[end]->control) && entries[end]->row_span <= 1;
                ++end;
            }
            if (buttons_only) {
                auto* bar = new QHBoxLayout;
                for (size_t k = i; k < end; ++k)
                    bar->addWidget(widgets_[entries[k]->control]);
                bar->addStretch(1);
                grid->addLayout(bar, entries[i]->row, 0, 1, last_column + 1);
            } else {
                for (size_t k = i; k < end; ++k) {
                    const layout_entry& entry = *entries[k];
                    const Qt::Alignment alignment =
                        expands_across(*entry.control) ? Qt::Alignment() : Qt::AlignLeft | Qt::AlignVCenter;
                    int span = std::max(entry.column_span, 1);
                    // a caption over several columns that reaches the last one runs on into the
                    // free room beyond it rather than pushing the columns below it apart
                    if (!across && span > 1 && entry.column + span - 1 == last_column) ++span;
                    grid->addWidget(widgets_[entry.control], entry.row, entry.column,
                                    std::max(entry.row_span, 1), span, alignment);
                }
            }
            i = end;
        }
        // what nothing stretches stays at the top left of its container
        if (!across) grid->setColumnStretch(last_column + 1, 1);
        if (!down) grid->setRowStretch(last_row + 1, 1);
    }
}

void FormView::set_tab_order() {
    QWidget* previous = nullptr;
    for (Control* control : form_.tab_order) {
        QWidget* next = control ? widget(*control) : nullptr;
        if (!next) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(next)) next = tabs->tabBar();
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void FormView::watch_keys(QWidget* widget, Control* control) {
    widget->installEventFilter(
        new KeyHook([this, control](QKeyEvent* event) { return control_key(control, event); }, widget));
}

void FormView::refresh() {
    if (!window_) return;
    refresh_guard guard;
    if (form_.on_refresh) form_.on_refresh();
    const QString title = ui_text(form_.caption);
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
    if (window_->isWindowModified() != form_.window_modified)
        window_->setWindowModified(form_.window_modified);
    set_background(body_, form_.color);
    for (const auto& refresher : refreshers_)
        refresher();
    fit_size();
}

void FormView::refresh_all() {
    const std::vector<FormView*> views = live_views();
    for (FormView* view : views)
        view->refresh();
}

void FormView::fit_size() {
    // controls shown or hidden just now: bring every layout up to date before asking its size
    if (QLayout* layout = window_->layout()) layout->activate();
    QSize wanted = window_->sizeHint().expandedTo(QSize(form_.width, form_.height));
    if (form_.resizable) {
        window_->setMinimumSize(window_->minimumSizeHint());
        if (!window_->isVisible()) window_->resize(wanted.expandedTo(window_->size()));
        return;
    }
    if (window_->minimumSize() != wanted || window_->maximumSize() != wanted) window_->setFixedSize(wanted);
}

void FormView::run(const std::function<void()>& handler) {
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            report_exception(window_, ui_text(error.what()));
        } catch (...) {
            report_exception(window_, QStringLiteral("An unexpected error occurred."));
        }
    }
    finish_handler();
}

void FormView::finish_handler() {
    refresh_all();
    if (form_.modal_result == modal::none || !dialog_) return;
    if (running_modal_) {
        ++ends_;
        dialog_->done(form_.modal_result == modal::ok ? QDialog::Accepted : QDialog::Rejected);
    } else if (dialog_->isVisible()) {
        // a dialog shown without blocking that its logic ends: it just goes away
        ++ends_;
        dialog_->hide();
        form_.visible = false;
        form_.modal_result = modal::none;
    }
}

modal FormView::exec() {
    if (!dialog_ || running_modal_) return modal::cancel;
    form_.modal_result = modal::none;
    form_.visible = true;
    refresh();
    if (form_.initial_focus) {
        // a hidden window keeps the widget as the one to focus when it is activated
        if (QWidget* first = widget(*form_.initial_focus)) first->setFocus(Qt::OtherFocusReason);
    }
    running_modal_ = true;
    dialog_->exec();
    running_modal_ = false;
    form_.visible = false;
    if (form_.modal_result == modal::none) form_.modal_result = modal::cancel;
    return form_.modal_result;
}

void FormView::show() {
    form_.visible = true;
    refresh();
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_->show();
}

void FormView::hide() {
    form_.visible = false;
    if (running_modal_) {
        ++ends_;
        dialog_->done(QDialog::Rejected);
        return;
    }
    window_->hide();
}

bool FormView::control_key(Control* control, QKeyEvent* event) {
    // Tab moves the focus between controls; the controls never see it as a key
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
    auto* edit = dynamic_cast<Edit*>(control);
    const bool preview = form_.key_preview && form_.on_key_down;
    const bool own = edit && edit->on_key_down;
    if (!preview && !own) return false;
    const int key = key_code_of(event->key());
    const uint64_t ends = ends_;
    if (preview) {
        previewed_ = event;
        run([this, key] { form_.on_key_down(key); });
        if (ends_ != ends) return true;
    }
    if (own) {
        run([edit, key] { edit->on_key_down(key); });
        if (ends_ != ends) return true;
    }
    return false;
}

bool FormView::window_key(QKeyEvent* event) {
    const bool seen = previewed_ == event;
    previewed_ = nullptr;
    if (!form_.on_key_down) return false;
    if (!seen) {
        const int key = key_code_of(event->key());
        const uint64_t ends = ends_;
        run([this, key] { form_.on_key_down(key); });
        if (ends_ != ends) return true;
    }
    // the form's key handler decides what Escape means; Return still presses the default button
    return event->key() == Qt::Key_Escape;
}

bool FormView::close_requested() {
    if (form_.on_close_query) {
        bool allow = false;
        run([this, &allow] { allow = form_.on_close_query(); });
        if (!allow) return false;
    }
    form_.visible = false;
    if (dialog_ && running_modal_) {
        if (form_.modal_result == modal::none) form_.modal_result = modal::cancel;
        ++ends_;
        dialog_->done(QDialog::Rejected);
    } else if (dialog_) {
        dialog_->hide();
    } else {
        // the main window going ends the program, whatever other window is still open
        QCoreApplication::quit();
    }
    return true;
}

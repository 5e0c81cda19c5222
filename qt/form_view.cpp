#include "qt/form_view.h"

#include "qt/control_builders.h"
#include "qt/form_windows.h"
#include "qt/qt_platform.h"
#include "qt/text_convert.h"
#include "qt/translation.h"
#include "qt/widget_style.h"
#include "qt/window_geometry.h"
#include "ui/access_keys.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QMessageBox>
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

// a widget that takes the width it is given rather than its natural size
bool fills_width(const Control& control) {
    const control_kind* kind = control_kind_of(control);
    return kind && kind->fills_width(control);
}

// a widget that takes the height it is given: a list, the tabs, and a group or panel that
// holds one of them (so the room a larger window gives reaches the list inside)
bool fills_height(const Control& control, const std::vector<layout_entry>& layout, int depth = 0) {
    const control_kind* kind = control_kind_of(control);
    if (!kind) return false;
    if (kind->fills_height) return true;
    // containers nest a few levels at most; the bound also ends a layout that loops
    if (!kind->container || depth > 16) return false;
    return std::any_of(layout.begin(), layout.end(), [&](const layout_entry& entry) {
        return entry.container == &control && entry.control &&
               fills_height(*entry.control, layout, depth + 1);
    });
}

bool is_button(const Control* control) {
    const control_kind* kind = control ? control_kind_of(*control) : nullptr;
    return kind && kind->button;
}

void report_exception(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, ui_tr("QtPlatform", "Error"), text);
}

QIcon standard_icon(const std::string& name) {
    QStyle* style = QApplication::style();
    if (name == "new") return style->standardIcon(QStyle::SP_FileIcon);
    if (name == "open") return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == "save") return style->standardIcon(QStyle::SP_DialogSaveButton);
    return QIcon();
}

// In the main window the menu's shortcuts come before an edit box's own keys: Ctrl+Z undoes
// the last change of the document, also from the find box, whose own undo would bring an
// old find text back
class MenuKeysFirst : public QObject {
public:
    MenuKeysFirst(QList<QKeySequence> keys, QObject* parent) : QObject(parent), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            if (keys_.contains(pressed)) {
                // not taken by the box: the shortcut goes to the menu
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> keys_;
};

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
                run_command([this, &files] { form_.on_drop_files(files); });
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
    context_ = std::make_unique<builder_context>(builder_context{
        form_, [this](const std::function<void()>& handler) { run(handler); },
        [this](const std::function<void()>& handler) { run_command(handler); }, refreshers_, grids_,
        [this](QWidget* widget, Control* control) { watch_keys(widget, control); }, refreshing, keyed_});
    for (const layout_entry& entry : form_.layout) {
        if (!entry.control || widgets_.count(entry.control)) continue;
        widgets_[entry.control] = create_widget(*entry.control);
    }
    // a field's caption: its access key puts the focus into the field
    for (const auto& [control, drawn] : widgets_) {
        const auto* label = dynamic_cast<const Label*>(control);
        auto* text = qobject_cast<QLabel*>(drawn);
        if (label && text && label->focus_control) {
            QWidget* field = widget(*label->focus_control);
            if (auto* tabs = qobject_cast<QTabWidget*>(field)) field = tabs->tabBar();
            if (field) text->setBuddy(field);
        }
    }
    place_controls();
    if (!form_.menu.empty()) {
        create_menu();
        QList<QKeySequence> keys;
        for (QAction* action : window_->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts())
                if (!key.isEmpty()) keys << key;
        }
        auto* hook = new MenuKeysFirst(keys, window_);
        for (QLineEdit* box : window_->findChildren<QLineEdit*>())
            box->installEventFilter(hook);
    }
    if (auto* main_window = qobject_cast<QMainWindow*>(window_.data())) {
        // the status bar is there from the start, so the window's first and smallest sizes
        // leave it its room: one made with its first text would take that room from the
        // controls of a window that never grows by itself
        // The note is a label of the bar, not its passing message: a menu's status tips
        // take the bar's message and clear it when the menu closes, which would wipe the
        // note; the bar only hides its labels while a tip shows and brings them back.
        auto* note = new QLabel(main_window->statusBar());
        note->setObjectName(QStringLiteral("status_note"));
        note->setTextFormat(Qt::PlainText);
        // a long note is cut, it never widens the window
        note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        main_window->statusBar()->addWidget(note, 1);
        refreshers_.push_back([this, note] {
            // the note and the finding count are translated when the logic makes them
            const QString text = ui_text(form_.status_line());
            if (note->text() != text) note->setText(text);
            // the fleet's totals, over the whole bar's note
            const QString hint = ui_text(form_.status_hint);
            if (note->toolTip() != hint) note->setToolTip(hint);
        });
    }
    set_tab_order();
}

QWidget* FormView::create_widget(Control& control) {
    const control_kind* kind = control_kind_of(control);
    QWidget* widget = kind ? kind->build(control, *context_) : new QWidget;
    widget->setObjectName(QString::fromStdString(control.name));
    // F1 finds the field's help through this
    if (!control.help_key.empty())
        widget->setProperty(help_key_property, QString::fromStdString(control.help_key));
    refreshers_.push_back([this, widget, kind, &control] {
        if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
        if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
        const QString hint =
            kind && kind->tool_tip ? kind->tool_tip(control, form_) : shown_text(form_.name, control.hint);
        if (widget->toolTip() != hint) widget->setToolTip(hint);
        set_accessible(control, widget);
    });
    return widget;
}

namespace {

// a caption as a screen reader says it: without the underlined letter's "&" and a closing colon
QString spoken(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text = text.left(text.size() - 1).trimmed();
    return text;
}

// the label that names a control: the one whose access key leads to it, else the one just
// left of it in its row, else the one just above
const Label* label_of(const Form& form, const Control& control) {
    const layout_entry* placed = nullptr;
    for (const layout_entry& entry : form.layout) {
        const auto* label = dynamic_cast<const Label*>(entry.control);
        if (label && label->focus_control == &control) return label;
        if (entry.control == &control) placed = &entry;
    }
    if (!placed) return nullptr;
    const Label* above = nullptr;
    for (const layout_entry& other : form.layout) {
        const auto* label = dynamic_cast<const Label*>(other.control);
        if (!label || other.container != placed->container || other.page != placed->page) continue;
        if (other.row == placed->row && other.column + other.column_span == placed->column) return label;
        if (other.row + other.row_span == placed->row && other.column <= placed->column &&
            placed->column < other.column + other.column_span)
            above = label;
    }
    return above;
}

} // namespace

void FormView::set_accessible(const Control& control, QWidget* widget) {
    // a tab control is reached through its row of tabs; the control itself, which hands the
    // focus on to them, is named as the pages it holds
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        const QString pages = ui_tr("FormView", "Pages");
        if (tabs->accessibleName() != pages) tabs->setAccessibleName(pages);
        widget = tabs->tabBar();
    }
    QString name;
    if (!control.accessible_name.empty()) {
        name = shown_text(form_.name, control.accessible_name);
    } else if (const auto* button = dynamic_cast<const Button*>(&control)) {
        name = shown_text(form_.name, button->caption);
    } else if (const auto* check = dynamic_cast<const CheckBox*>(&control)) {
        name = shown_text(form_.name, check->caption);
    } else if (dynamic_cast<const PageControl*>(&control)) {
        name = ui_tr("FormView", "Tabs of the pages");
    } else if (const auto* group = dynamic_cast<const GroupBox*>(&control)) {
        // its own caption: left empty, Qt would name a group inside another by the outer one's
        name = shown_text(form_.name, group->caption);
    } else if (dynamic_cast<const Label*>(&control) || dynamic_cast<const Panel*>(&control) ||
               dynamic_cast<const Image*>(&control)) {
        // a caption or a picture says what it shows itself, never a neighbour's words
    } else if (const Label* label = label_of(form_, control)) {
        name = shown_text(form_.name, label->caption);
    } else if (const auto* edit = dynamic_cast<const Edit*>(&control)) {
        name = shown_text(form_.name, edit->placeholder);
    }
    name = spoken(name);
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    // the help, without what is wrong with the text (the tool tip says both)
    const QString description = shown_text(form_.name, control.hint);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void FormView::create_menu() {
    auto* main_window = static_cast<QMainWindow*>(window_.data());
    QMenuBar* bar = main_window->menuBar();
    // the captions of one menu's items get their keys together: no two share one
    auto keys_of = [this](const std::vector<MenuItem*>& items, std::vector<QAction*> actions) {
        refreshers_.push_back([this, &items, actions] {
            const std::vector<std::string> shown = menu_access_keys(items, shown_utf8());
            for (size_t i = 0; i < actions.size() && i < shown.size(); ++i) {
                if (actions[i] && !actions[i]->isSeparator()) actions[i]->setText(ui_text(shown[i]));
            }
        });
    };
    std::function<QAction*(QWidget*, MenuItem&)> add_item = [&](QWidget* owner, MenuItem& item) -> QAction* {
        if (!item.items.empty()) {
            auto* menu = new QMenu(owner);
            menu->setObjectName(QString::fromStdString(item.name));
            if (auto* parent_menu = qobject_cast<QMenu*>(owner)) {
                parent_menu->addMenu(menu);
            } else {
                bar->addMenu(menu);
            }
            std::vector<QAction*> children;
            for (MenuItem* sub : item.items)
                children.push_back(sub ? add_item(menu, *sub) : nullptr);
            QAction* action = menu->menuAction();
            refreshers_.push_back([action, &item] {
                action->setEnabled(item.enabled);
                action->setVisible(item.visible);
            });
            keys_of(item.items, children);
            return action;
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
        action->setCheckable(item.checkable);
        owner->addAction(action);
        QObject::connect(action, &QAction::triggered, action, [this, &item] { run_command(item.on_click); });
        refreshers_.push_back([this, action, &item] {
            action->setEnabled(item.enabled);
            action->setVisible(item.visible);
            if (action->isChecked() != item.checked) action->setChecked(item.checked);
            if (!item.hint.empty()) {
                const QString hint = shown_text(form_.name, item.hint);
                action->setToolTip(hint);
                action->setStatusTip(hint);
            }
        });
        return action;
    };
    std::vector<QAction*> titles;
    for (MenuItem* item : form_.menu)
        titles.push_back(item ? add_item(bar, *item) : nullptr);
    keys_of(form_.menu, titles);
}

namespace {

bool before_in_layout(const layout_entry* a, const layout_entry* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
}

} // namespace

void FormView::place_controls() {
    // every control's entry, by the grid it goes into; a control whose container is not
    // drawn goes into the body
    std::map<std::pair<const Control*, int>, std::vector<const layout_entry*>> by_grid;
    std::map<const Control*, bool> placed;
    for (const layout_entry& entry : form_.layout) {
        if (!entry.control || placed[entry.control]) continue;
        placed[entry.control] = true;
        std::pair<const Control*, int> key{entry.container, 0};
        // a page of tabs has a grid of its own; any other container one grid
        if (grids_.count({entry.container, entry.page})) key.second = entry.page;
        if (key.first && !grids_.count(key)) key = {nullptr, 0};
        by_grid[key].push_back(&entry);
    }
    place_in_body(by_grid[{nullptr, 0}]);
    for (auto& [key, entries] : by_grid)
        if (key.first) place_in_grid(grids_[key], entries);
}

// the body: its rows one under the other, each row's controls from left to right; a row of
// buttons alone is the dialog's button row, at the right
void FormView::place_in_body(std::vector<const layout_entry*>& entries) {
    auto* body_layout = new QVBoxLayout(body_);
    std::stable_sort(entries.begin(), entries.end(), before_in_layout);
    for (size_t i = 0; i < entries.size();) {
        size_t end = i;
        while (end < entries.size() && entries[end]->row == entries[i]->row)
            ++end;
        auto* line = new QHBoxLayout;
        bool buttons_only = true, across = false, down = false;
        for (size_t k = i; k < end; ++k) {
            const Control& control = *entries[k]->control;
            buttons_only = buttons_only && is_button(&control);
            across = across || fills_width(control);
            down = down || fills_height(control, form_.layout);
        }
        if (buttons_only) line->addStretch(1);
        for (size_t k = i; k < end; ++k) {
            const Control& control = *entries[k]->control;
            line->addWidget(widgets_[&control], fills_width(control) ? 1 : 0);
        }
        if (!buttons_only && !across) line->addStretch(1);
        body_layout->addLayout(line, down ? 1 : 0);
        i = end;
    }
}

// a container's grid: rows and columns as laid out; a row of buttons alone is a bar across
// the container, packed to the left
void FormView::place_in_grid(QGridLayout* grid, std::vector<const layout_entry*>& entries) {
    std::stable_sort(entries.begin(), entries.end(), before_in_layout);
    int last_column = 0, last_row = 0;
    bool across = false, down = false;
    for (const layout_entry* entry : entries) {
        last_column = std::max(last_column, entry->column + std::max(entry->column_span, 1) - 1);
        last_row = std::max(last_row, entry->row + std::max(entry->row_span, 1) - 1);
        across = across || fills_width(*entry->control);
        down = down || fills_height(*entry->control, form_.layout);
    }
    for (size_t i = 0; i < entries.size();) {
        size_t end = i;
        bool buttons_only = true;
        while (end < entries.size() && entries[end]->row == entries[i]->row) {
            buttons_only = buttons_only && is_button(entries[end]->control) && entries[end]->row_span <= 1;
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
                    fills_width(*entry.control) ? Qt::Alignment() : Qt::AlignLeft | Qt::AlignVCenter;
                int span = std::max(entry.column_span, 1);
                // a caption over several columns that reaches the last one runs on into the
                // free room beyond it rather than pushing the columns below it apart
                if (!across && span > 1 && entry.column + span - 1 == last_column) ++span;
                grid->addWidget(widgets_[entry.control], entry.row, entry.column, std::max(entry.row_span, 1),
                                span, alignment);
            }
        }
        i = end;
    }
    // what nothing stretches stays at the top left of its container
    if (!across) grid->setColumnStretch(last_column + 1, 1);
    if (!down) grid->setRowStretch(last_row + 1, 1);
}

void FormView::set_tab_order() {
    const std::vector<Control*> order = form_.keyboard_order();
    QWidget* previous = nullptr;
    for (Control* control : order) {
        QWidget* next = control ? widget(*control) : nullptr;
        if (!next) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(next)) next = tabs->tabBar();
        // captions, groups and panels take no focus: they are no stop of the chain
        if (!(next->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
    // a screen reader reads a container's widgets in the order of its children: put them in
    // the keyboard's order
    for (Control* control : order)
        if (QWidget* placed = control ? widget(*control) : nullptr) placed->raise();
    // the tabs before the page they show
    for (const auto& [control, placed] : widgets_)
        if (auto* tabs = qobject_cast<QTabWidget*>(placed)) tabs->tabBar()->lower();
}

void FormView::watch_keys(QWidget* widget, Control* control) {
    widget->installEventFilter(
        new KeyHook([this, control](QKeyEvent* event) { return control_key(control, event); }, widget));
}

void FormView::refresh() {
    if (!window_) return;
    refresh_guard guard;
    if (form_.on_refresh) form_.on_refresh();
    const QString title = shown_text(form_.name, form_.caption);
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
    if (window_->isWindowModified() != form_.window_modified)
        window_->setWindowModified(form_.window_modified);
    set_background(body_, form_.color);
    // every caption of the window with a key no other has, in the language shown
    keyed_.clear();
    for (const keyed_caption& item : form_access_keys(form_, shown_utf8()))
        keyed_[{item.control, item.tab}] = ui_text(item.caption);
    for (const auto& refresher : refreshers_)
        refresher();
    fit_size();
    if (Control* wanted = form_.focus_request) {
        // shown only now (a tab the handler opened): the widget can take the focus
        form_.focus_request = nullptr;
        if (QWidget* target = widget(*wanted)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(target)) target = tabs->tabBar();
            target->setFocus(Qt::OtherFocusReason);
            // as Tab does: what is typed next replaces the text (a new find replaces the last)
            if (auto* line = qobject_cast<QLineEdit*>(target)) line->selectAll();
            ++focus_moves_;
        }
    }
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
        // the smallest size and the first size are settled before the window shows; once it
        // shows, only the user changes its size: nothing it shows later (a long file name, a
        // wide value) makes it grow by itself
        if (window_->isVisible()) return;
        // a form that names its smallest size never gets smaller than its first size either:
        // its controls keep the room they ask for
        const QSize named(form_.min_width, form_.min_height);
        const QSize smallest =
            named.isNull() ? window_->minimumSizeHint()
                           : window_->sizeHint().expandedTo(named).expandedTo(window_->minimumSizeHint());
        if (window_->minimumSize() != smallest) window_->setMinimumSize(smallest);
        if (!placed_) window_->resize(wanted.expandedTo(smallest));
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
            report_exception(window_, ui_tr("FormView", "An unexpected error occurred."));
        }
    }
    finish_handler();
}

void FormView::run_command(const std::function<void()>& handler) {
    // a new command: the note of the last one has had its time
    form_.status_note.clear();
    run(handler);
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
    // every opening starts at the same place, never where the focus was at the last closing:
    // the control the form names, else the first of its keyboard order that can take it
    // (a hidden window keeps the widget as the one to focus when it is activated)
    if (QWidget* first = first_focus()) {
        first->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(first)) line->selectAll();
    }
    // from now on the window keeps the size the user gives it
    placed_ = true;
    running_modal_ = true;
    dialog_->exec();
    running_modal_ = false;
    form_.visible = false;
    if (form_.modal_result == modal::none) form_.modal_result = modal::cancel;
    return form_.modal_result;
}

std::function<std::string(const std::string&)> FormView::shown_utf8() const {
    return [this](const std::string& text) { return ui_bytes(shown_text(form_.name, text)); };
}

QWidget* FormView::first_focus() const {
    std::vector<Control*> order = form_.keyboard_order();
    // the control the form names, else, while it is disabled, the one that enables it
    std::vector<Control*> named;
    for (Control* wanted = form_.initial_focus; wanted && named.size() < 8; wanted = wanted->enabled_by) {
        named.push_back(wanted);
        if (wanted->enabled) break;
    }
    order.insert(order.begin(), named.begin(), named.end());
    QWidget* tab_row = nullptr;
    for (Control* control : order) {
        QWidget* target = control ? widget(*control) : nullptr;
        QTabWidget* tabs = qobject_cast<QTabWidget*>(target);
        if (tabs) target = tabs->tabBar();
        // on the page shown, and able to take the focus from the keyboard
        if (!target || !target->isEnabledTo(window_) || !target->isVisibleTo(window_) ||
            !(target->focusPolicy() & Qt::TabFocus))
            continue;
        // a dialog with tabs opens on the first field of its page, not on the tabs above it
        if (!tabs || control == form_.initial_focus) return target;
        if (!tab_row) tab_row = target;
    }
    return tab_row;
}

void FormView::show() {
    form_.visible = true;
    refresh();
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    if (!placed_ && form_.placement.known()) {
        // where the user left it in an earlier run, within reach of today's screens
        placed_ = true;
        if (apply_placement(*window_, form_.placement)) {
            window_->showMaximized();
            return;
        }
    }
    if (!placed_ && form_.first_width > 0 && form_.first_height > 0) {
        // the first start: roomier than the least the layout needs, on a screen of 1280 x 800
        // or more (a smaller one keeps the least size, which fits it)
        QScreen* screen = window_->screen();
        if (screen && screen->geometry().width() >= 1280 && screen->geometry().height() >= 800) {
            const QRect free = screen->availableGeometry();
            const QSize first = QSize(form_.first_width, form_.first_height)
                                    .boundedTo(free.size() - QSize(16, 48))
                                    .expandedTo(window_->minimumSize());
            if (first.width() > window_->width() || first.height() > window_->height()) {
                window_->resize(first.expandedTo(window_->size()));
                window_->move(free.center() - window_->rect().center());
            }
        }
    }
    placed_ = true;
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
        const uint64_t moves = focus_moves_;
        run([edit, key] { edit->on_key_down(key); });
        // a key that ended the window or moved the focus is used up
        if (ends_ != ends || focus_moves_ != moves) return true;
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
    // where the user leaves the window, for the form's logic to keep
    if (placed_) form_.placement = placement_of(*window_);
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

/*
 * Draws the controls of a form as Qt widgets and keeps the two in step. For each kind a builder
 * creates the widget, connects the user's input so that it is stored in the control before the
 * control's handler runs, and adds a refresher to the context that copies the control's state back
 * to the widget. Containers also leave an empty grid in context.grids, under the container and its
 * page. control_kind_of finds the builder for a control in the table of kinds. The connections and
 * refreshers hold plain pointers to the context and the control, so both must outlive the widgets'
 * use.
 */
#include "qt/control_builders.h"

#include "qt/form_windows.h"
#include "qt/grid_view.h"
#include "qt/text_convert.h"
#include "qt/translation.h"
#include "qt/widget_style.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace {

// True for a class derived from Kind as well, which is why the order of the table matters. The
// builders rely on this test: they cast with static_cast and check nothing themselves.
template <typename Kind> bool is(const Control& control) {
    return dynamic_cast<const Kind*>(&control) != nullptr;
}

// This and never answer whether a control fills its width, for the kinds where that does not
// depend on the control.
bool always(const Control&) {
    return true;
}

bool never(const Control&) {
    return false;
}

// a caption as shown: in the user's language, with the access key it was given among the
// window's captions
QString shown_caption(const builder_context& context, const Control& control, int tab,
                      const std::string& caption) {
    // The key is the control and its page; a control without pages uses -1. A caption that was
    // given no access key is only translated.
    auto found = context.keyed.find({&control, tab});
    return found != context.keyed.end() ? found->second : shown_text(context.form.name, caption);
}

QWidget* build_edit(Control& control, builder_context& context) {
    auto* edit = static_cast<Edit*>(&control);
    builder_context* ctx = &context;
    auto* line = new QLineEdit;
    // setValidator does not take ownership: the line as parent is what frees the validator.
    line->setValidator(new DocumentTextValidator(context.form, line));
    if (edit->width > 0) {
        line->setFixedWidth(edit->width);
    } else {
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // textEdited comes only from the user's typing, not from setText, so the refresher below
    // cannot set off on_change. The text is stored first, so the handler already reads the new
    // one.
    QObject::connect(line, &QLineEdit::textEdited, line, [ctx, edit](const QString& text) {
        edit->text = to_bytes(text, ctx->form.encoding);
        ctx->run(edit->on_change);
    });
    // Qt sends this on Return and also when the focus leaves the line.
    QObject::connect(line, &QLineEdit::editingFinished, line, [ctx, edit] {
        // a refresh that moves the focus is not the user finishing the text
        if (ctx->refreshing || !edit->on_commit) return;
        ctx->run(edit->on_commit);
    });
    context.refreshers.push_back([ctx, line, edit] {
        set_masked(line, edit->masked);
        const QString text = to_qstring(edit->text, ctx->form.encoding);
        // Set only when it differs: setText puts the cursor at the end and drops the selection,
        // which would disturb a user typing in the middle of the text.
        if (line->text() != text) line->setText(text);
        const QString placeholder = shown_text(ctx->form.name, edit->placeholder);
        if (line->placeholderText() != placeholder) line->setPlaceholderText(placeholder);
        // a problem frames the box in red; typing goes on and OK stays allowed
        const QString frame =
            edit->problem.empty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d00000; }");
        // A new style sheet makes Qt work out the widget's style again, so an unchanged frame is
        // left alone.
        if (line->styleSheet() != frame) line->setStyleSheet(frame);
    });
    context.watch_keys(line, edit);
    return line;
}

// Must agree with the size policy chosen in build_edit: a width of 120 is fixed, while 0 or less
// expands.
bool edit_fills_width(const Control& control) {
    return static_cast<const Edit&>(control).width <= 0;
}

// what is wrong with the text comes first
QString edit_tool_tip(const Control& control, const Form& form) {
    const auto& edit = static_cast<const Edit&>(control);
    const QString hint = shown_text(form.name, edit.hint);
    if (edit.problem.empty()) return hint;
    // The problem is shown as it is, read in the form's encoding, while the hint is translated. A
    // blank line parts the two, and is left out when there is no hint.
    return to_qstring(edit.problem, form.encoding) +
           (hint.isEmpty() ? QString() : QStringLiteral("\n\n") + hint);
}

// a picture's problem comes first, as a field's
QString image_tool_tip(const Control& control, const Form& form) {
    const auto& image = static_cast<const Image&>(control);
    const QString hint = shown_text(form.name, image.hint);
    if (image.problem.empty()) return hint;
    return to_qstring(image.problem, form.encoding) +
           (hint.isEmpty() ? QString() : QStringLiteral("\n\n") + hint);
}

QWidget* build_check_box(Control& control, builder_context& context) {
    auto* check = static_cast<CheckBox*>(&control);
    builder_context* ctx = &context;
    auto* box = new QCheckBox;
    // clicked comes from the user and not from setChecked, so a refresh does not run on_click. The
    // new state is stored before the handler reads it.
    QObject::connect(box, &QCheckBox::clicked, box, [ctx, check](bool checked) {
        check->checked = checked;
        ctx->run(check->on_click);
    });
    context.refreshers.push_back([ctx, box, check] {
        box->setText(shown_caption(*ctx, *check, -1, check->caption));
        box->setChecked(check->checked);
    });
    context.watch_keys(box, check);
    return box;
}

// set on the drop-down lists the forms draw: their accessible interface is the one below
const char* const named_list_property = "ostrel_named_list";

// A drop-down list as a screen reader meets it: named by what it is for (the name the
// window gives it), its chosen item as its value. Qt's own interface gives the chosen item
// as the name on Linux, where every output list of a line would be read out as "Keep".
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // Only the name and the value differ from Qt's answer; other kinds of text, such as the
    // description, still come from the base class.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return list()->accessibleName();
        if (kind == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(kind);
    }
    // the list of items it opens, as Qt's own interface has it
    int childCount() const override { return list()->view() ? 1 : 0; }
    // The view of the opened list is the one child, at index 0; another index, or a list without a
    // view, gives null. indexOfChild must give the matching answer, 0 for that view and -1 for
    // anything else.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && list()->view() && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    // Pressing and showing the menu both open the list. The remaining actions, such as taking the
    // focus, go to the base class.
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox* list() const { return static_cast<QComboBox*>(object()); }
};

// Qt asks this for objects of any class. Null leaves the object to the other factories and to Qt's
// own interface, so a list without the property, which reads as false, is not affected.
QAccessibleInterface* named_list_factory(const QString&, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (list && list->property(named_list_property).toBool()) return new NamedListAccessible(list);
    return nullptr;
}

QWidget* build_combo_box(Control& control, builder_context& context) {
    auto* combo = static_cast<ComboBox*>(&control);
    builder_context* ctx = &context;
    // The initializer of a static local runs once, so the factory is installed with the first list
    // built and serves the later ones too.
    static const bool factory_installed = (QAccessible::installFactory(named_list_factory), true);
    (void)factory_installed;
    auto* list = new QComboBox;
    // Set while the list is being built, before anything can ask for its interface: Qt keeps the
    // interface it got first, and a property set later would come too late.
    list->setProperty(named_list_property, true);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (combo->width > 0) list->setFixedWidth(combo->width);
    // activated is the user's choice and is not sent by setCurrentIndex, so a refresh does not run
    // on_change. It also comes when the same item is chosen again, so the handler may run with the
    // index unchanged.
    QObject::connect(list, &QComboBox::activated, list, [ctx, combo](int index) {
        combo->item_index = index;
        ctx->run(combo->on_change);
    });
    context.refreshers.push_back([ctx, list, combo] {
        QStringList items;
        for (const std::string& item : combo->items)
            items << shown_text(ctx->form.name, item);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        // The items are replaced only when a text differs, because clearing the list also loses
        // the current item. Filling an empty list makes its first item current, so the index is
        // put right after this and not before.
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
        // An index outside the items shows no choice: with three items, 2 selects the last one and
        // 3 becomes -1. The control keeps its own number.
        const int index =
            combo->item_index >= 0 && combo->item_index < list->count() ? combo->item_index : -1;
        if (list->currentIndex() != index) list->setCurrentIndex(index);
    });
    context.watch_keys(list, combo);
    return list;
}

QWidget* build_label(Control& control, builder_context& context) {
    auto* label = static_cast<Label*>(&control);
    // The same widget under two pointers: eliding is null for an ordinary label, and the refresher
    // uses that to tell the two apart.
    auto* eliding = label->elide_middle ? new ElidingLabel : nullptr;
    QLabel* text = eliding ? eliding : new QLabel;
    // plain text: a file name or a value is shown as it is, never as markup
    text->setTextFormat(Qt::PlainText);
    // Wrapped text needs a fixed width to break its lines at, while a label on one line may grow
    // past its width when the caption is longer.
    if (label->width > 0) {
        if (label->word_wrap) {
            text->setFixedWidth(label->width);
        } else {
            text->setMinimumWidth(label->width);
        }
    }
    // Remembers between refreshes what the width was last measured for. It is shared because the
    // refresher owns it after this function returns. It starts empty, which no measured text
    // equals, so the first refresh measures.
    auto fitted = std::make_shared<QString>();
    builder_context* ctx = &context;
    context.refreshers.push_back([ctx, text, eliding, label, fitted] {
        // a label cut in its middle shows a path or a name: it is shown as it is
        const QString caption =
            eliding ? ui_text(label->caption) : shown_caption(*ctx, *label, -1, label->caption);
        if (eliding) {
            eliding->setFullText(caption);
        } else if (text->text() != caption) {
            text->setText(caption);
        }
        text->setWordWrap(label->word_wrap);
        // Built from the default font at each refresh, so a style, family or size that a handler
        // takes back returns to the default and does not linger.
        QFont font;
        font.setItalic(label->italic);
        font.setBold(label->bold);
        font.setUnderline(label->underline);
        if (!label->font_family.empty()) font.setFamily(ui_text(label->font_family));
        if (label->pixel_size > 0) font.setPixelSize(label->pixel_size);
        if (text->font() != font) text->setFont(font);
        if (label->word_wrap && label->wrap_lines > 0) {
            // measured again only when the caption, the font or the lines change
            const QString measure =
                caption + QChar(0) + text->font().toString() + QChar(0) + QString::number(label->wrap_lines);
            // The key reads the widget's font, so the font has to be set before this point. The
            // zero characters keep its parts from running together. The width measured here
            // replaces the one set when the label was built: wrap_lines wins over width.
            if (*fitted != measure) {
                *fitted = measure;
                text->setFixedWidth(width_for_lines(text->font(), caption, label->wrap_lines));
            }
        }
        // Starts from the default palette, so a label whose colour was taken back to no_color gets
        // the usual text colour again.
        QPalette palette;
        if (label->color != no_color) palette.setColor(QPalette::WindowText, to_qcolor(label->color));
        if (text->palette().color(QPalette::WindowText) != palette.color(QPalette::WindowText)) {
            text->setPalette(palette);
        }
    });
    return text;
}

bool label_fills_width(const Control& control) {
    // A wrapped label fills the width only when nothing else settles it: one with a width of 300,
    // or with wrap_lines of 2, does not.
    const auto& label = static_cast<const Label&>(control);
    return label.elide_middle || (label.word_wrap && label.width <= 0 && label.wrap_lines <= 0);
}

// a caption cut in its middle is shown whole in the tool tip
QString label_tool_tip(const Control& control, const Form& form) {
    const auto& label = static_cast<const Label&>(control);
    // A hint of the label's own takes the place of the full caption.
    if (label.elide_middle && label.hint.empty()) return ui_text(label.caption);
    return shown_text(form.name, label.hint);
}

QWidget* build_button(Control& control, builder_context& context) {
    auto* button = static_cast<Button*>(&control);
    builder_context* ctx = &context;
    auto* push = new QPushButton;
    // Return presses the default button only: no other button takes it over with the focus
    push->setAutoDefault(false);
    push->setMinimumWidth(80);
    push->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(push, &QPushButton::clicked, push,
                     [ctx, button] { ctx->run_command(button->on_click); });
    context.refreshers.push_back([ctx, push, button] {
        push->setText(shown_caption(*ctx, *button, -1, button->caption));
        // Refreshed with the caption, so a handler can hand the default over to another button.
        push->setDefault(button->is_default);
    });
    // Enter and Return press the focused button, as Space does, in dialogs and in the main
    // window alike (the form's own key handler sees the key first)
    push->installEventFilter(new KeyHook(
        [push](QKeyEvent* event) {
            // The Enter key of the number pad arrives with the keypad modifier, which is removed
            // so that it counts as a plain Enter. With Ctrl, Shift or Alt the key is not taken
            // here.
            const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
            const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
            // Repeats from a key held down are left out, so one long press does not run the
            // command several times.
            if (!enter || modifiers != Qt::NoModifier || event->isAutoRepeat()) return false;
            if (push->isEnabled()) push->click();
            return true;
        },
        push));
    // Comes after the hook on purpose: Qt asks the event filter installed last first, and this is
    // how the form's handler gets the key before the button.
    context.watch_keys(push, button);
    return push;
}

QWidget* build_group_box(Control& control, builder_context& context) {
    auto* group = static_cast<GroupBox*>(&control);
    auto* box = new QGroupBox;
    // Given the box as parent, the grid becomes its layout and is freed with it. A container with
    // a single page is stored under page 0.
    context.grids[{group, 0}] = new QGridLayout(box);
    builder_context* ctx = &context;
    context.refreshers.push_back([ctx, box, group] {
        // The title is only translated: shown_caption is not used, so a group box shows no access
        // key.
        box->setTitle(shown_text(ctx->form.name, group->caption));
        set_background(box, group->color);
    });
    return box;
}

QWidget* build_panel(Control& control, builder_context& context) {
    auto* panel = static_cast<Panel*>(&control);
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 3, 6, 3);
    context.grids[{panel, 0}] = grid;
    context.refreshers.push_back([frame, panel] { set_background(frame, panel->color); });
    return frame;
}

QWidget* build_image(Control& control, builder_context& context) {
    auto* image = static_cast<Image*>(&control);
    auto* picture = new PictureWidget(*image);
    // A picture without a size still gets one pixel each way: a width of 0 becomes 1. The
    // refresher applies the same limit when a handler changes the size.
    picture->setFixedSize(std::max(image->width, 1), std::max(image->height, 1));
    context.refreshers.push_back([picture, image] {
        picture->setPicture(image->picture);
        const QSize size(std::max(image->width, 1), std::max(image->height, 1));
        if (picture->size() != size) picture->setFixedSize(size);
        // the proportion may have changed with any handler: repaint with every refresh
        picture->update();
    });
    return picture;
}

QWidget* build_page_control(Control& control, builder_context& context) {
    auto* pages = static_cast<PageControl*>(&control);
    builder_context* ctx = &context;
    auto* tabs = new QTabWidget;
    // The layout may use pages that have no title: with two titles and an entry on page 3, the
    // count is 4. Every page that an entry names thus has a grid.
    int count = static_cast<int>(pages->tabs.size());
    for (const layout_entry& entry : context.form.layout) {
        if (entry.container == pages) count = std::max(count, entry.page + 1);
    }
    // The pages are added before currentChanged is connected: the first one added becomes current
    // and sends that signal, which would otherwise overwrite active_page and run on_change during
    // the build.
    for (int page = 0; page < count; ++page) {
        auto* sheet = new QWidget;
        context.grids[{pages, page}] = new QGridLayout(sheet);
        tabs->addTab(sheet, QString());
    }
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [ctx, pages](int index) {
        // Unlike clicked or activated, currentChanged also comes from setCurrentIndex in the
        // refresher, so a change made by a refresh has to be told apart from the user's.
        if (ctx->refreshing) return;
        pages->active_page = index;
        ctx->run(pages->on_change);
    });
    context.refreshers.push_back([ctx, tabs, pages] {
        for (int page = 0; page < tabs->count(); ++page) {
            // A page beyond the titles gets an empty one, since reading pages->tabs there would go
            // past its end.
            const size_t at = static_cast<size_t>(page);
            tabs->setTabText(page, at < pages->tabs.size()
                                       ? shown_caption(*ctx, *pages, page, pages->tabs[at])
                                       : QString());
        }
        // An active_page that no tab has leaves the present tab in front.
        if (pages->active_page >= 0 && pages->active_page < tabs->count() &&
            tabs->currentIndex() != pages->active_page) {
            tabs->setCurrentIndex(pages->active_page);
        }
    });
    // The keys are watched on the tab bar because it holds the keyboard focus for the whole tab
    // widget.
    context.watch_keys(tabs->tabBar(), pages);
    return tabs;
}

// the grid view (qt/grid_view) draws it
QWidget* build_string_grid(Control& control, builder_context& context) {
    auto* grid = static_cast<StringGrid*>(&control);
    builder_context* ctx = &context;
    // The view is given a way to run handlers through the context, so that those of the grid run
    // as the other controls' do.
    auto* view = new GridView(*grid, context.form.encoding,
                              [ctx](const std::function<void()>& handler) { ctx->run(handler); });
    context.refreshers.push_back([view] { view->refresh(); });
    context.watch_keys(view, grid);
    return view;
}

// in the order they are tried: a kind derived from another comes before it
const control_kind kinds[] = {
    {is<Edit>, build_edit, edit_fills_width, false, false, false, edit_tool_tip},
    {is<CheckBox>, build_check_box, never, false, false, false, nullptr},
    {is<ComboBox>, build_combo_box, never, false, false, false, nullptr},
    {is<Label>, build_label, label_fills_width, false, false, false, label_tool_tip},
    {is<Button>, build_button, never, false, false, true, nullptr},
    {is<GroupBox>, build_group_box, always, false, true, false, nullptr},
    {is<Panel>, build_panel, always, false, true, false, nullptr},
    {is<Image>, build_image, never, false, false, false, image_tool_tip},
    {is<PageControl>, build_page_control, always, true, false, false, nullptr},
    {is<StringGrid>, build_string_grid, always, true, false, false, nullptr},
};

} // namespace

// The first kind that matches wins, and a control of no known kind gives null, which the caller
// must expect. The pointer leads into the constant table and stays valid as long as the program
// runs.
const control_kind* control_kind_of(const Control& control) {
    for (const control_kind& kind : kinds) {
        if (kind.is_kind(control)) return &kind;
    }
    return nullptr;
}

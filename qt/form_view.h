#pragma once
// Draws any form from its control models and layout, and binds every widget both ways:
// a user change writes the model, calls the bound handler, then every drawn form is
// refreshed from its models. A form with a menu bar becomes a main window, any other a
// dialog; a form is fixed in size unless it is resizable. Each control's widget comes from
// the builder of its kind (qt/control_builders); the view places them as the layout says.

#include "ui/form.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

struct builder_context;
class QDialog;
class QGridLayout;
class QKeyEvent;
class QMainWindow;

// the property of a widget that names the field it edits (the control's help key)
inline constexpr char help_key_property[] = "ostrelHelpKey";

class FormView {
public:
    // builds the window and its widgets; parent: the window a dialog belongs to, or null
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form& form() const { return form_; }
    // the top-level window (a dialog or a main window)
    QWidget* window() const { return window_; }
    // the dialog; null for a main window
    QDialog* dialog() const;
    // the widget that draws a control; null for a control that is not in the layout
    QWidget* widget(const Control& control) const;
    // where the focus goes each time the dialog opens: the form's initial focus (while it is
    // disabled, the control that enables it), else the first control of its keyboard order
    // that can take the focus, a row of tabs only when nothing else can
    QWidget* first_focus() const;

    // sets every widget from its model
    void refresh();
    // shows the dialog modally until a handler sets the form's modal result or the user
    // closes it (cancel); returns the result. A main window returns cancel at once.
    modal exec();
    // shows without blocking, or raises and activates a window already shown
    void show();
    void hide();
    // true while exec() runs
    bool running_modal() const { return running_modal_; }

    // runs a handler of the form: an exception is shown in a message box and the program
    // goes on; then every form is refreshed, and a modal dialog whose result was set ends
    void run(const std::function<void()>& handler);
    // as run, for a command (a menu item, a button, a drop): the status bar's note goes
    void run_command(const std::function<void()>& handler);
    // refreshes every form that is drawn
    static void refresh_all();

private:
    struct container_grid;
    void build();
    QWidget* create_widget(Control& control);
    void create_menu();
    void place_controls();
    void place_in_body(std::vector<const layout_entry*>& entries);
    void place_in_grid(QGridLayout* grid, std::vector<const layout_entry*>& entries);
    void set_tab_order();
    void fit_size();
    void finish_handler();
    bool control_key(Control* control, QKeyEvent* event);
    bool window_key(QKeyEvent* event);
    bool close_requested();
    void watch_keys(QWidget* widget, Control* control);
    // the name and description a screen reader gives the control's widget
    void set_accessible(const Control& control, QWidget* widget);
    // the text a caption of this form is shown in (its translation), UTF-8
    std::function<std::string(const std::string&)> shown_utf8() const;
    Form& form_;
    QPointer<QWidget> window_;
    QDialog* dialog_ = nullptr;
    QWidget* body_ = nullptr;
    bool running_modal_ = false;
    uint64_t ends_ = 0;                    // grows each time a handler ends or hides the window
    uint64_t focus_moves_ = 0;             // grows each time the form's logic moves the focus
    bool placed_ = false;                  // the window was shown once: its size is the user's
    const QKeyEvent* previewed_ = nullptr; // the key the form last saw before a control
    std::map<const Control*, QWidget*> widgets_;
    // the grid of each container, by control and page (page 0 for groups and panels)
    std::map<std::pair<const Control*, int>, QGridLayout*> grids_;
    std::vector<std::function<void()>> refreshers_;
    // the captions with their access keys, by control and tab; made again at every refresh
    std::map<std::pair<const Control*, int>, QString> keyed_;
    // what the builders of the controls are lent (qt/control_builders)
    std::unique_ptr<builder_context> context_;
};

// the classic virtual-key code of a Qt key (Escape 27, Return 13, arrows 37-40, letters
// and digits their upper-case ASCII); 0 for a key that has none
int key_code_of(int qt_key);

#pragma once
// One builder per kind of control, chosen from a table by the control's kind. A builder
// makes the widget that draws the control, binds the user's changes to the model and its
// handlers, and adds the refresher that sets the widget from the model; the form's view
// (qt/form_view) only places what the builders make. No builder knows any form.

#include "ui/form.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QGridLayout;
class QWidget;

// what the form's view lends a builder
struct builder_context {
    Form& form;
    // runs one of the form's handlers, then refreshes every drawn form
    std::function<void(const std::function<void()>& handler)> run;
    // as run, for a command (a button): the status bar's note goes first
    std::function<void(const std::function<void()>& handler)> run_command;
    // set the widgets from their models at every refresh, in the order added
    std::vector<std::function<void()>>& refreshers;
    // the grid of each container, by control and page (page 0 for groups and panels)
    std::map<std::pair<const Control*, int>, QGridLayout*>& grids;
    // hands a widget's key presses to the form's logic before the widget sees them
    std::function<void(QWidget* widget, Control* control)> watch_keys;
    // true while widgets are filled from their models: the signals this causes are not the user's
    const bool& refreshing;
    // the captions with their access keys, by control and tab (-1: the control's own
    // caption), as shown; made again before every refresh
    const std::map<std::pair<const Control*, int>, QString>& keyed;
};

// a kind of control and how it is drawn and laid out
struct control_kind {
    // the control is of this kind
    bool (*is_kind)(const Control& control);
    // the widget for a control of this kind, bound both ways
    QWidget* (*build)(Control& control, builder_context& context);
    // the widget takes the width it is given rather than its natural size
    bool (*fills_width)(const Control& control);
    // the widget takes the height it is given (a container: when what it holds does)
    bool fills_height;
    // holds other controls through the form's layout
    bool container;
    // a row of buttons alone is a bar of buttons
    bool button;
    // the tool tip; null: the control's hint
    QString (*tool_tip)(const Control& control, const Form& form);
};

// the kind of a control; null for one that no builder draws
const control_kind* control_kind_of(const Control& control);

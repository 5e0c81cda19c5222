#pragma once
// A form: its caption and state, and its layout as data so that one generic builder can
// draw any form.

#include "ui/controls.h"
#include "ui/window_placement.h"

#include <functional>
#include <string>
#include <vector>

// how a modal showing ended
enum class modal { none, ok, cancel };

// how the document bytes in a form's controls are meant: they follow the setup document
// the form shows (Latin-1: byte n is U+00nn)
enum class text_encoding { latin1, utf8 };

// where one control sits: in a container (null: the form's body; a GroupBox, a Panel, or
// a PageControl with the page index) at a row and column of that container's grid
struct layout_entry {
    Control* control = nullptr;
    Control* container = nullptr;
    int page = 0; // the tab, when the container is a PageControl
    int row = 0;
    int column = 0;
    int column_span = 1;
    int row_span = 1;
};

class Form {
public:
    explicit Form(std::string form_name) : name(std::move(form_name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string name; // "Fmain", "Fedit"...
    std::string caption;
    bool visible = false;
    modal modal_result = modal::none;
    bool resizable = false;
    bool key_preview = false; // the form sees keys before its controls
    int32_t color = no_color; // background
    int width = 0;            // preferred size in pixels; 0: from the layout
    int height = 0;
    text_encoding encoding = text_encoding::latin1; // of the document texts it shows

    std::vector<layout_entry> layout;
    // keyboard order; empty: the reading order of the layout (reading_order())
    std::vector<Control*> tab_order;
    // the control that holds the keyboard focus each time the form is shown modally; null:
    // the platform's choice (the control focused when the form was last closed)
    Control* initial_focus = nullptr;
    // a control a handler moves the keyboard focus to; the front end gives it the focus after
    // the handler and clears this
    Control* focus_request = nullptr;
    // the smallest size while resizable, never less than the size the layout asks for (both
    // 0: the least the layout allows); the window keeps the size the user gave it, and never
    // grows by itself
    int min_width = 0;
    int min_height = 0;
    // the size at the first start (no placement known) on a screen with room for it, kept
    // within the screen's free area; 0: the layout's size. Later starts: as it was left.
    int first_width = 0;
    int first_height = 0;
    // where the user left the window and its size; the front end puts the window there when
    // it first shows it (back within reach when no screen shows it any more) and writes it
    // here each time the window is asked to close. Not known: the front end's choice.
    window_placement placement;
    std::vector<MenuItem*> menu; // the menu bar (main window)
    // the main window's status bar shows both, drawn by the front end alone: status_text
    // is what the form's logic keeps there (the finding count), status_note the passing
    // note Platform::show_status puts beside it until the next command
    std::string status_text;
    std::string status_note;
    // the status bar's tool tip (the fleet's totals); "" for none
    std::string status_hint;
    std::string status_line() const {
        if (status_note.empty()) return status_text;
        if (status_text.empty()) return status_note;
        return status_note + "   |   " + status_text;
    }

    std::function<void(int key)> on_key_down; // a key the form sees (key_preview, or no focus)
    std::function<bool()> on_close_query;     // asked to close by its frame: true lets it close
    // files dropped on the window (their paths); null: the window takes no drop
    std::function<void(const std::vector<std::string>& paths)> on_drop_files;
    // runs before the form is drawn, to bring what it shows from its state up to date
    std::function<void()> on_refresh;
    // the caption's "[*]" shows as "*" while this is set (unsaved changes)
    bool window_modified = false;

    // the layout's controls as a reader meets them: the body's rows from top to bottom, each
    // from left to right, a container's controls right after the container (a page control's
    // pages in their order), in the same way within it; controls of a container that is not
    // placed come last, in the order they were placed
    std::vector<Control*> reading_order() const;
    // the keyboard order: tab_order, else the reading order
    std::vector<Control*> keyboard_order() const { return tab_order.empty() ? reading_order() : tab_order; }

    // puts a control into the layout
    void place(Control& control, Control* container, int row, int column, int column_span = 1, int page = 0,
               int row_span = 1);
    // ends a modal showing with this result (the handlers of OK and Cancel)
    void end_modal(modal value) { modal_result = value; }
};

#pragma once
// Control models: plain data that a form's logic reads and writes. The Qt front end draws
// each one and writes user changes back into it before calling the bound handler.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TiXmlElement;
struct MenuItem;

// key codes as the handlers see them (the classic virtual-key numbers)
enum key_code {
    key_return = 13,
    key_escape = 27,
    key_left = 37,
    key_up = 38,
    key_right = 39,
    key_down = 40,
    key_insert = 45,
    key_delete = 46
};

// a colour as 0xRRGGBB; no_color keeps the platform's own
constexpr int32_t no_color = -1;

struct Control {
    explicit Control(std::string control_name) : name(std::move(control_name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name;
    bool enabled = true;
    bool visible = true;
    std::string hint; // tool tip; empty: none
    // what a screen reader calls the control (English, marked for translation); empty: the
    // label just left of it or just above it in the layout, else its caption or placeholder
    std::string accessible_name;
    // the field of the document it edits, as the field table names it; F1 on the control
    // opens that field's help. Empty: no field (F1 opens the user guide)
    std::string help_key;
    // the control whose choice enables this one (a check box before its field); what takes
    // the focus in its place while this one is disabled. Null: none
    Control* enabled_by = nullptr;
};

// one-line edit box
struct Edit : Control {
    using Control::Control;
    std::string text;
    bool masked = false; // shows one "*" per character
    std::string problem; // what is wrong with the text (document bytes): a red frame and the tool tip
    int width = 0;       // preferred width in pixels; 0: the layout decides
    std::function<void(int key)> on_key_down; // every key pressed in the box
    std::function<void()> on_change;          // the user changed the text (typing, paste, cut, undo)
    std::function<void()> on_commit;          // the user is done with the text (Enter, or the focus left)
    std::string placeholder;                  // shown greyed while the box is empty
};

struct CheckBox : Control {
    using Control::Control;
    std::string caption;
    bool checked = false;
    std::function<void()> on_click; // after the user toggled it
};

// drop-down list with fixed items
struct ComboBox : Control {
    using Control::Control;
    std::vector<std::string> items;
    int item_index = -1; // -1: no selection
    int width = 0;
    std::function<void()> on_change; // after the user picked an item
};

struct Label : Control {
    using Control::Control;
    std::string caption;
    // the field this caption names: its access key puts the focus there; null for none
    Control* focus_control = nullptr;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool word_wrap = false;
    // with word_wrap: the caption is laid over at most this many lines of the window's
    // font, the label taking the width that needs; 0: the width alone decides
    int wrap_lines = 0;
    // a caption wider than the label is cut in its middle ("/home/…/north.xml"), the whole
    // caption then the tool tip; the label never widens its window
    bool elide_middle = false;
    int32_t color = no_color;
    std::string font_family; // empty: the window's font
    int pixel_size = 0;      // 0: the window's font size
    int width = 0;
};

struct Button : Control {
    using Control::Control;
    std::string caption;
    bool is_default = false;
    std::function<void()> on_click;
};

// framed group with a caption; holds controls through the form's layout
struct GroupBox : Control {
    using Control::Control;
    std::string caption;
    int32_t color = no_color; // background tint
};

// plain container without a frame caption
struct Panel : Control {
    using Control::Control;
    int32_t color = no_color;
};

// a picture drawn by the front end: "banner", "gsm_timing"
struct Image : Control {
    using Control::Control;
    std::string picture;
    // the drawing's proportion, set by the form's logic (the GSM timing: the pulse's share
    // of the interval); the front end only draws it
    double proportion = 0.0;
    // what is wrong with what it shows (the GSM timing: a duration not shorter than the
    // interval): drawn in red, as a field's problem is framed; "" for none
    std::string problem;
    int width = 0;
    int height = 0;
};

// tabs; each tab holds the controls laid on its page
struct PageControl : Control {
    using Control::Control;
    std::vector<std::string> tabs;
    int active_page = 0;
    std::function<void()> on_change; // after the user picked a tab
};

// grid of texts with one bound element per row; row 0 is the header row
// a change of a grid's rows, in the rows as they were numbered right after it
struct grid_change {
    enum change_kind { changed, inserted, removed };
    change_kind kind = changed;
    int row = 0;   // the first row
    int count = 0; // rows from row on
};

struct StringGrid : Control {
    using Control::Control;
    std::vector<int> col_widths;
    int row_count = 1;
    int fixed_rows = 0;
    int row_height = 18;
    std::function<void()> on_double_click;
    std::function<void(int key)> on_key_down;        // a key pressed while the grid has the focus
    std::function<void(int column)> on_header_click; // set: the header's captions are clickable
    std::function<void()> on_select;                 // the user changed the selection
    std::vector<MenuItem*> context_menu;             // offered on a right click; empty: none
    std::vector<MenuItem*> header_menu;              // offered on a right click on the header
    // the grid stretches with its window, and its columns can be resized by the user (the
    // last one takes the width left); col_widths are then the starting widths
    bool resizable_columns = false;
    // the user may select several rows (Ctrl+click, Shift+click); else one row at a time
    bool multi_select = false;
    // the column the rows are shown sorted by, for the header to mark; -1: none
    int sort_column = -1;
    bool sort_descending = false;

    int col_count() const { return static_cast<int>(col_widths.size()); }
    void set_col_count(int count);
    // "" outside the grid
    const std::string& cell(int col, int row) const;
    // grows nothing: a cell outside the grid is ignored
    void set_cell(int col, int row, const std::string& text);
    // the element bound to a row; null for none or outside the grid
    TiXmlElement* object(int row) const;
    void set_object(int row, TiXmlElement* element);
    // a problem noted on a row: its first cell shows an error mark (or a warning mark) with
    // the note as its tool tip; "" for none or outside the grid
    enum class note_kind : uint8_t { error, warning };
    const std::string& row_note(int row) const;
    note_kind row_note_kind(int row) const;
    void set_row_note(int row, const std::string& note, note_kind kind = note_kind::error);
    // cuts or grows the grid at its end; new rows are empty and unbound
    void set_row_count(int count);
    // count empty, unbound rows put in before row (row_count: at the end); the rows below
    // move down with their texts, bindings and notes
    void insert_rows(int row, int count);
    // takes count rows out from row on (never the last row left); the rows below move up
    void remove_rows(int row, int count);
    // selects whole rows top..bottom (clamped to the grid)
    void select(int top_row, int bottom_row);
    // selects a rectangle of cells, as the user does with the mouse
    void select_cells(int left_col, int top_row, int right_col, int bottom_row);
    int selection_top() const { return selection_top_; }
    int selection_bottom() const { return selection_bottom_; }
    int selection_left() const { return selection_left_; }
    int selection_right() const { return selection_right_; }
    // selects whole rows, each on its own (Ctrl+click); the range becomes their first to last
    void select_rows(const std::vector<int>& rows);
    // the selected rows in order: those select_rows chose, else the rows of the range
    std::vector<int> selected_rows() const;
    // grows at every change of rows, cells, objects or notes, so a view knows to reload
    uint64_t revision() const { return revision_; }
    // every row is new (another document shown): a view reloads the whole grid
    void mark_rebuilt();
    // the changes after revision since, oldest first, into changes; false when they are not
    // all known any more (the grid was rebuilt, or more changes came than are kept): a view
    // then reloads the whole grid. Columns, widths and fixed rows are not logged.
    bool changes_since(uint64_t since, std::vector<grid_change>& changes) const;

private:
    void log_change(grid_change::change_kind kind, int row, int count);
    struct logged_change {
        uint64_t revision; // the revision the change made
        grid_change change;
    };

    std::vector<std::vector<std::string>> cells_; // [row][col]
    std::vector<TiXmlElement*> objects_;
    std::vector<std::string> notes_;
    std::vector<note_kind> note_kinds_;
    int selection_top_ = 0, selection_bottom_ = 0, selection_left_ = 0, selection_right_ = 0;
    std::vector<int> chosen_rows_; // empty: the range alone
    uint64_t revision_ = 0;
    std::vector<logged_change> log_; // the newest changes, at most a few dozen
    uint64_t log_start_ = 0;         // the revision the log's first change follows
    // a view read the log since its last change: that change is closed, the next one is new
    mutable bool log_read_ = false;
};

// a menu command, or a menu when it has items
struct MenuItem : Control {
    using Control::Control;
    std::string caption;
    std::string shortcut;        // "Ctrl+O"; empty: none
    std::string second_shortcut; // another key for the same command ("Ctrl+Y"); empty: none
    std::string icon;            // "new", "open", "save" (standard glyphs); empty: none
    std::vector<MenuItem*> items;
    std::function<void()> on_click;
    // a choice shown with a check mark while checked (the sort of the list); on_click runs
    // on each choice, and the form's logic sets checked
    bool checkable = false;
    bool checked = false;
};

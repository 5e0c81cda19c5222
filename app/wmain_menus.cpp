// The main window's commands as one table, as a desktop main window creates its actions:
// each command's caption, keys, the menu it is placed in, its handler and the rule that
// enables it. The menus, the station list's context menu and the display rules (the one
// place that writes the enabled state of the window's commands) all read it.

#include "app/wmain.h"

#include "app/recent_files.h"
#include "lib/lib_tr.h"

namespace {

// where a command is placed: a title of the menu bar, a menu, a submenu, or the station
// list's context menu; the table's order is the order in each
enum class command_place {
    menu_bar,
    file,
    open_recent,
    edit,
    stations,
    sort_by,
    options,
    tools,
    help,
    list_menu
};

// when a command can be chosen
enum class command_rule {
    // Save runs Save As on a setup never saved; Add and the whole-setup commands work on any
    // setup, an empty one too
    always,
    any_selected,     // the commands on the selected stations
    can_undo,         // a step to undo
    can_redo,         // a step to redo
    any_recent,       // a recent file to open
    sorted_by_column, // the direction is a choice of a sort by a column
    // the versions are those of the setup's file: a setup never saved has none
    saved_once,
    selected_and_saved_once // the history of the selected station
};

// what the rules are read from, taken once per display pass
struct command_state {
    bool any_selected = false;
    bool can_undo = false;
    bool can_redo = false;
    bool any_recent = false;
    bool sorted_by_column = false;
    bool saved_once = false;
};

bool allowed(command_rule rule, const command_state& state) {
    switch (rule) {
    case command_rule::always:
        break;
    case command_rule::any_selected:
        return state.any_selected;
    case command_rule::can_undo:
        return state.can_undo;
    case command_rule::can_redo:
        return state.can_redo;
    case command_rule::any_recent:
        return state.any_recent;
    case command_rule::sorted_by_column:
        return state.sorted_by_column;
    case command_rule::saved_once:
        return state.saved_once;
    case command_rule::selected_and_saved_once:
        return state.any_selected && state.saved_once;
    }
    return true;
}

using command_handler = void (*)(TFmain&);
using command_check = bool (*)(const TFmain&);

// a handler of the window as a command's handler
template <void (TFmain::*handler)()> void call(TFmain& window) {
    (window.*handler)();
}
// Sort By: the list sorted by a column (-1: the file's order) in the direction chosen, or in
// a direction by the column chosen
template <int column> void sort_by(TFmain& window) {
    window.SortBy1Click(column, window.stations_view.descending());
}
template <bool descending> void sort_direction(TFmain& window) {
    window.SortBy1Click(window.stations_view.sort_column(), descending);
}
// the check marks of Sort By: the column and the direction the list is sorted by
template <int column> bool sorted_by(const TFmain& window) {
    return window.stations_view.sort_column() == column;
}
template <bool descending> bool sorted_direction(const TFmain& window) {
    return window.stations_view.sort_column() >= 0 && window.stations_view.descending() == descending;
}

constexpr int file_order = -1;
constexpr int id_column = station_list_view::id_column;
constexpr int phone_column = station_list_view::phone_column;
constexpr int pin_column = station_list_view::pin_column;
constexpr int battery_column = station_list_view::battery_column;
constexpr int description_column = station_list_view::description_column;

// the caption of a separator
const char* const separator = "-";

struct command {
    MenuItem TFmain::*item;
    command_place place;
    // English, with its underlined letter ("&"); null: set from the window's state (Undo
    // and Redo name their step, update_window)
    const char* caption;
    const char* shortcut; // null: none
    command_rule enabled;
    command_handler run;             // null: a menu title, a submenu or a separator
    const char* hint = nullptr;      // the tool tip and status bar text; null: none
    command_check checked = nullptr; // a choice with a check mark; null: none
    const char* icon = nullptr;      // a standard glyph; null: none
    const char* second_shortcut = nullptr;
};

using place = command_place;
using rule = command_rule;

const char* const apply_hint = OSTREL_TR_NOOP(
    "Fmain", "Copies chosen settings of the selected station into other stations, with a preview");
const char* const defaults_diff_hint = OSTREL_TR_NOOP(
    "Fmain", "Lists every field of the selected station whose value differs from a new station's");
const char* const station_history_hint =
    OSTREL_TR_NOOP("Fmain", "Lists the saves that changed the selected station, each value before and after");

// every item has its underlined letter ("&")
const command commands[] = {
    {&TFmain::File1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&File"), nullptr, rule::always, nullptr},
    // the setup's own commands, the commands on the whole setup, then Quit
    {&TFmain::New1, place::file, OSTREL_TR_NOOP("Fmain", "&New"), "Ctrl+N", rule::always,
     call<&TFmain::New1Click>, nullptr, nullptr, "new"},
    {&TFmain::Open1, place::file, OSTREL_TR_NOOP("Fmain", "&Open\u2026"), "Ctrl+O", rule::always,
     call<&TFmain::Open1Click>, nullptr, nullptr, "open"},
    {&TFmain::OpenRecent1, place::file, OSTREL_TR_NOOP("Fmain", "Open &Recent"), nullptr, rule::any_recent,
     nullptr},
    {&TFmain::Save1, place::file, OSTREL_TR_NOOP("Fmain", "&Save"), "Ctrl+S", rule::always,
     call<&TFmain::Save1Click>, nullptr, nullptr, "save"},
    {&TFmain::SaveAs1, place::file, OSTREL_TR_NOOP("Fmain", "Save &As\u2026"), "Ctrl+Shift+S", rule::always,
     call<&TFmain::SaveAs1Click>},
    {&TFmain::History1, place::file, OSTREL_TR_NOOP("Fmain", "&History…"), nullptr, rule::saved_once,
     call<&TFmain::History1Click>,
     OSTREL_TR_NOOP(
         "Fmain", "Lists the versions each save of this file kept; compare one and take back what you need")},
    {&TFmain::ImportStations1, place::file, OSTREL_TR_NOOP("Fmain", "&Import Stations…"), nullptr,
     rule::always, call<&TFmain::ImportStations1Click>,
     OSTREL_TR_NOOP("Fmain", "Adds and updates stations from a CSV file, with a preview")},
    {&TFmain::CompareWithFile1, place::file, OSTREL_TR_NOOP("Fmain", "Co&mpare With File…"), nullptr,
     rule::always, call<&TFmain::CompareWithFile1Click>,
     OSTREL_TR_NOOP("Fmain", "Lists the differences between this setup and another setup file")},
    {&TFmain::N_export, place::file, separator, nullptr, rule::always, nullptr},
    {&TFmain::ExportReport1, place::file, OSTREL_TR_NOOP("Fmain", "&Export Report..."), nullptr, rule::always,
     call<&TFmain::ExportReport1Click>,
     OSTREL_TR_NOOP("Fmain", "Writes the setup as one HTML page, without the PIN codes")},
    {&TFmain::Print1, place::file, OSTREL_TR_NOOP("Fmain", "&Print..."), "Ctrl+P", rule::always,
     call<&TFmain::Print1Click>,
     OSTREL_TR_NOOP("Fmain", "Prints the report of the setup (or writes it as PDF)")},
    {&TFmain::ExportStationList1, place::file, OSTREL_TR_NOOP("Fmain", "Export Station &List..."), nullptr,
     rule::always, call<&TFmain::ExportStationList1Click>,
     OSTREL_TR_NOOP("Fmain", "Writes the station list as CSV for a spreadsheet, without the PIN codes")},
    {&TFmain::N2, place::file, separator, nullptr, rule::always, nullptr},
    {&TFmain::Quit1, place::file, OSTREL_TR_NOOP("Fmain", "&Quit"), "Ctrl+Q", rule::always,
     call<&TFmain::Quit1Click>},
    // after the recent files themselves (build_menus)
    {&TFmain::N1, place::open_recent, separator, nullptr, rule::always, nullptr},
    {&TFmain::ClearRecent1, place::open_recent, OSTREL_TR_NOOP("Fmain", "&Clear Menu"), nullptr, rule::always,
     call<&TFmain::ClearRecent1Click>},

    {&TFmain::Edit1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&Edit"), nullptr, rule::always, nullptr},
    {&TFmain::Undo1, place::edit, nullptr, "Ctrl+Z", rule::can_undo, call<&TFmain::Undo1Click>},
    {&TFmain::Redo1, place::edit, nullptr, "Ctrl+Shift+Z", rule::can_redo, call<&TFmain::Redo1Click>, nullptr,
     nullptr, nullptr, "Ctrl+Y"},

    {&TFmain::Stations1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&Stations"), nullptr, rule::always,
     nullptr},
    {&TFmain::Find1, place::stations, OSTREL_TR_NOOP("Fmain", "&Find"), "Ctrl+F", rule::always,
     call<&TFmain::Find1Click>},
    {&TFmain::EditStation1, place::stations, OSTREL_TR_NOOP("Fmain", "&Edit Selected"), nullptr,
     rule::any_selected, call<&TFmain::Button7Click>},
    {&TFmain::AddStation1, place::stations, OSTREL_TR_NOOP("Fmain", "&Add a new station"), nullptr,
     rule::always, call<&TFmain::Button5Click>},
    {&TFmain::DuplicateStation1, place::stations, OSTREL_TR_NOOP("Fmain", "D&uplicate station"), "Ctrl+D",
     rule::any_selected, call<&TFmain::Button8Click>},
    {&TFmain::DeleteStation1, place::stations, OSTREL_TR_NOOP("Fmain", "&Delete selected station"), nullptr,
     rule::any_selected, call<&TFmain::Button6Click>},
    {&TFmain::N3, place::stations, separator, nullptr, rule::always, nullptr},
    {&TFmain::SortBy1, place::stations, OSTREL_TR_NOOP("Fmain", "Sort &By"), nullptr, rule::always, nullptr},
    {&TFmain::ApplySettings1, place::stations, OSTREL_TR_NOOP("Fmain", "A&pply Settings to Stations…"),
     nullptr, rule::any_selected, call<&TFmain::ApplySettings1Click>, apply_hint},
    {&TFmain::DefaultsDiff1, place::stations, OSTREL_TR_NOOP("Fmain", "Differences from Defaul&ts…"), nullptr,
     rule::any_selected, call<&TFmain::DefaultsDiff1Click>, defaults_diff_hint},
    {&TFmain::StationHistory1, place::stations, OSTREL_TR_NOOP("Fmain", "Station &History…"), "Ctrl+H",
     rule::selected_and_saved_once, call<&TFmain::StationHistory1Click>, station_history_hint},

    // Sort By, also the list's header menu: the list's order, kept in the "list_sort" setting
    {&TFmain::SortDocument1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&File Order"), nullptr, rule::always,
     sort_by<file_order>, OSTREL_TR_NOOP("Fmain", "Lists the stations in the order of the setup file"),
     sorted_by<file_order>},
    {&TFmain::SortId1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&ID"), nullptr, rule::always,
     sort_by<id_column>, nullptr, sorted_by<id_column>},
    {&TFmain::SortPhone1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&Phone Number"), nullptr, rule::always,
     sort_by<phone_column>, nullptr, sorted_by<phone_column>},
    {&TFmain::SortPin1, place::sort_by, OSTREL_TR_NOOP("Fmain", "PIN &code"), nullptr, rule::always,
     sort_by<pin_column>, nullptr, sorted_by<pin_column>},
    {&TFmain::SortBattery1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&Battery Life"), nullptr, rule::always,
     sort_by<battery_column>,
     OSTREL_TR_NOOP("Fmain", "The shortest battery life first, as the power model estimates it"),
     sorted_by<battery_column>},
    {&TFmain::SortDescription1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&Description"), nullptr,
     rule::always, sort_by<description_column>, nullptr, sorted_by<description_column>},
    {&TFmain::N_sort, place::sort_by, separator, nullptr, rule::always, nullptr},
    {&TFmain::SortAscending1, place::sort_by, OSTREL_TR_NOOP("Fmain", "&Ascending"), nullptr,
     rule::sorted_by_column, sort_direction<false>, nullptr, sorted_direction<false>},
    {&TFmain::SortDescending1, place::sort_by, OSTREL_TR_NOOP("Fmain", "Descendin&g"), nullptr,
     rule::sorted_by_column, sort_direction<true>, nullptr, sorted_direction<true>},

    {&TFmain::Options1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&Options"), nullptr, rule::always, nullptr},
    {&TFmain::DefaultPINcode1, place::options, OSTREL_TR_NOOP("Fmain", "Default &PIN code..."), nullptr,
     rule::always, call<&TFmain::DefaultPINcode1Click>},
    {&TFmain::PowerModel1, place::options, OSTREL_TR_NOOP("Fmain", "Power &Model\u2026"), nullptr,
     rule::always, call<&TFmain::PowerModel1Click>,
     OSTREL_TR_NOOP("Fmain",
                    "What a station's parts draw and its battery: the basis of every battery estimate")},

    {&TFmain::Tools1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&Tools"), nullptr, rule::always, nullptr},
    {&TFmain::CheckSetup1, place::tools, OSTREL_TR_NOOP("Fmain", "&Check Setup"), "F7", rule::always,
     call<&TFmain::CheckSetup1Click>,
     OSTREL_TR_NOOP("Fmain", "Checks every station and the ports for values that would fail in the field")},

    {&TFmain::Help1, place::menu_bar, OSTREL_TR_NOOP("Fmain", "&Help"), nullptr, rule::always, nullptr},
    {&TFmain::UserGuide1, place::help, OSTREL_TR_NOOP("Fmain", "&User Guide"), "F1", rule::always,
     call<&TFmain::UserGuide1Click>,
     OSTREL_TR_NOOP("Fmain", "The tasks step by step and every field, inside the program")},
    {&TFmain::AboutQuenborne1, place::help, OSTREL_TR_NOOP("Fmain", "&About Quenborne"), nullptr,
     rule::always, call<&TFmain::AboutQuenborne1Click>},

    // the station list's context menu
    {&TFmain::PopupEdit1, place::list_menu, OSTREL_TR_NOOP("Fmain", "&Edit"), nullptr, rule::any_selected,
     call<&TFmain::Button7Click>},
    {&TFmain::PopupDuplicate1, place::list_menu, OSTREL_TR_NOOP("Fmain", "D&uplicate"), nullptr,
     rule::any_selected, call<&TFmain::Button8Click>},
    {&TFmain::PopupDelete1, place::list_menu, OSTREL_TR_NOOP("Fmain", "&Delete"), nullptr, rule::any_selected,
     call<&TFmain::Button6Click>},
    {&TFmain::PopupApply1, place::list_menu, OSTREL_TR_NOOP("Fmain", "&Apply Settings to Stations…"), nullptr,
     rule::any_selected, call<&TFmain::ApplySettings1Click>, apply_hint},
    {&TFmain::PopupDefaultsDiff1, place::list_menu, OSTREL_TR_NOOP("Fmain", "Differences from Defaul&ts…"),
     nullptr, rule::any_selected, call<&TFmain::DefaultsDiff1Click>, defaults_diff_hint},
    {&TFmain::PopupStationHistory1, place::list_menu, OSTREL_TR_NOOP("Fmain", "&History…"), nullptr,
     rule::selected_and_saved_once, call<&TFmain::StationHistory1Click>, station_history_hint},
};

// the buttons of the Stations tab: the same commands as the Stations menu's
struct button_command {
    Button TFmain::*button;
    const char* caption;
    command_rule enabled;
    command_handler run;
};

const button_command buttons[] = {
    {&TFmain::Button7, OSTREL_TR_NOOP("Fmain", "Edit Selected"), rule::any_selected,
     call<&TFmain::Button7Click>},
    {&TFmain::Button5, OSTREL_TR_NOOP("Fmain", "Add a new station"), rule::always,
     call<&TFmain::Button5Click>},
    {&TFmain::Button6, OSTREL_TR_NOOP("Fmain", "Delete selected station"), rule::any_selected,
     call<&TFmain::Button6Click>},
    {&TFmain::Button8, OSTREL_TR_NOOP("Fmain", "Duplicate station"), rule::any_selected,
     call<&TFmain::Button8Click>},
};

// the items of the menu a command is placed in
std::vector<MenuItem*>& items_placed(TFmain& window, command_place where) {
    switch (where) {
    case command_place::menu_bar:
        break;
    case command_place::file:
        return window.File1.items;
    case command_place::open_recent:
        return window.OpenRecent1.items;
    case command_place::edit:
        return window.Edit1.items;
    case command_place::stations:
        return window.Stations1.items;
    case command_place::sort_by:
        return window.SortBy1.items;
    case command_place::options:
        return window.Options1.items;
    case command_place::tools:
        return window.Tools1.items;
    case command_place::help:
        return window.Help1.items;
    case command_place::list_menu:
        return window.StringGrid_stations.context_menu;
    }
    return window.menu;
}

} // namespace

void TFmain::build_actions() {
    for (const command& row : commands) {
        MenuItem& item = this->*row.item;
        if (row.caption) item.caption = row.caption;
        if (row.shortcut) item.shortcut = row.shortcut;
        if (row.second_shortcut) item.second_shortcut = row.second_shortcut;
        if (row.icon) item.icon = row.icon;
        if (row.hint) item.hint = row.hint;
        item.checkable = row.checked != nullptr;
        if (row.run) item.on_click = [this, run = row.run] { run(*this); };
    }
    for (size_t i = 0; i < recent_files_limit; ++i) {
        auto item = std::make_unique<MenuItem>("RecentFile" + std::to_string(i + 1));
        item->visible = false;
        item->on_click = [this, i] { RecentFileClick(i); };
        RecentFiles.push_back(std::move(item));
    }
    for (const button_command& row : buttons) {
        Button& button = this->*row.button;
        button.caption = row.caption;
        button.on_click = [this, run = row.run] { run(*this); };
    }
}

void TFmain::build_menus() {
    // the recent files, newest first, then the table's "Clear Menu"
    for (const std::unique_ptr<MenuItem>& item : RecentFiles)
        OpenRecent1.items.push_back(item.get());
    for (const command& row : commands)
        items_placed(*this, row.place).push_back(&(this->*row.item));
    // a right click on the column titles offers Sort By
    StringGrid_stations.header_menu = SortBy1.items;
}

void TFmain::setup_display_conditions() {
    command_state state;
    state.any_selected = selected_station() != nullptr;
    state.can_undo = history.can_undo();
    state.can_redo = history.can_redo();
    state.any_recent = !recent_files.empty();
    state.sorted_by_column = stations_view.sort_column() >= 0;
    state.saved_once = !file_name.empty();
    for (const command& row : commands) {
        MenuItem& item = this->*row.item;
        item.enabled = allowed(row.enabled, state);
        if (row.checked) item.checked = row.checked(*this);
    }
    for (const button_command& row : buttons)
        (this->*row.button).enabled = allowed(row.enabled, state);

    for (size_t i = 0; i < RecentFiles.size(); ++i)
        RecentFiles[i]->visible = i < recent_files.size();
    lb_count.caption = stations_view.count_caption();
}

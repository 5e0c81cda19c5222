// The main window's station list: find, sort, the selection, and the commands on the
// selected stations (Edit, Add, Duplicate, Delete), each change one step of the history.

#include "app/wmain.h"

#include "app/application.h"
#include "fleet/energy_budget.h"
#include "fleet/fleet_text.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml_tree.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

const char* const copy_prefix = "Copy of ";

// an element outside the document, freed unless it is put into it
struct delete_detached {
    void operator()(TiXmlElement* element) const { xml_delete_detached(element); }
};
using detached_element = std::unique_ptr<TiXmlElement, delete_detached>;

// "Delete station 12", "Delete 3 stations"
std::string delete_caption(const std::vector<TiXmlElement*>& stations) {
    if (stations.size() == 1) {
        std::string id = xml_attr_text(stations.front(), "id");
        return id.empty() ? ostrel_tr("Fmain", "Delete station")
                          : ostrel_arg(ostrel_tr("Fmain", "Delete station %1"), id);
    }
    return ostrel_arg(ostrel_tr("Fmain", "Delete %1 stations"), stations.size());
}

// what a command did to one station, in the status bar: "Station 12 added", or without
// the number for a station without an ID
std::string station_note(TiXmlElement* station, const char* with_id, const char* without_id) {
    std::string id = xml_attr_text(station, "id");
    return id.empty() ? ostrel_tr("Fmain", without_id) : ostrel_arg(ostrel_tr("Fmain", with_id), id);
}

// the status bar's word after a deletion: "5 stations deleted — Ctrl+Z to undo"
std::string deleted_note(const std::vector<TiXmlElement*>& stations) {
    if (stations.size() == 1)
        return station_note(stations.front(),
                            OSTREL_TR_NOOP("Fmain", "Station %1 deleted \u2014 Ctrl+Z to undo"),
                            OSTREL_TR_NOOP("Fmain", "Station deleted \u2014 Ctrl+Z to undo"));
    return ostrel_arg(ostrel_tr("Fmain", "%1 stations deleted \u2014 Ctrl+Z to undo"), stations.size());
}

} // namespace

std::vector<TiXmlElement*> TFmain::selected_stations() const {
    std::vector<TiXmlElement*> stations;
    for (int row : StringGrid_stations.selected_rows()) {
        // the header row, and the rows of an empty list, stand for no station
        if (row < StringGrid_stations.fixed_rows) continue;
        if (TiXmlElement* station = StringGrid_stations.object(row)) stations.push_back(station);
    }
    return stations;
}

TiXmlElement* TFmain::selected_station() const {
    std::vector<TiXmlElement*> stations = selected_stations();
    return stations.empty() ? nullptr : stations.front();
}

void TFmain::show_stations(const std::vector<TiXmlElement*>& selection) {
    // the caller does not say what changed: every budget is computed again
    stations_view.forget_all_batteries();
    stations_view.reload(el_stations, document->encoding() == xml_encoding::utf8);
    show_view(selection);
}

void TFmain::show_list_columns() {
    StringGrid& grid = StringGrid_stations;
    grid.set_col_count(station_list_view::column_count);
    const std::vector<int> widths(main_window_size::list_column_widths.begin(),
                                  main_window_size::list_column_widths.end());
    if (grid.col_widths != widths) grid.col_widths = widths;
}

void TFmain::show_view(const std::vector<TiXmlElement*>& selection) {
    StringGrid& grid = StringGrid_stations;
    const bool utf8 = document->encoding() == xml_encoding::utf8;
    const int old_top = grid.selection_top();

    show_list_columns();
    const std::vector<TiXmlElement*>& shown = stations_view.shown();
    const int count = static_cast<int>(shown.size());
    // the stations that begin and end both the rows and the new list keep their rows; the
    // rows between are filled again, and rows put in or taken out at the end of that stretch,
    // so a view redraws only what moved (one row for an Add, a Duplicate or a Delete)
    const int rows_before = grid.fixed_rows == 1 ? grid.row_count - 1 : 0;
    const int common = std::min(rows_before, count);
    int head = 0;
    while (head < common && grid.object(1 + head) == shown[static_cast<size_t>(head)])
        ++head;
    int tail = 0;
    while (tail < common - head &&
           grid.object(rows_before - tail) == shown[static_cast<size_t>(count - 1 - tail)])
        ++tail;
    const int stretch_before = rows_before - head - tail, stretch = count - head - tail;
    if (rows_before == 0) {
        grid.set_row_count(1 + count);
    } else if (stretch > stretch_before) {
        grid.insert_rows(1 + head + stretch_before, stretch - stretch_before);
    } else if (stretch < stretch_before) {
        grid.remove_rows(1 + head + stretch, stretch_before - stretch);
    }
    grid.set_cell(station_list_view::id_column, 0, OSTREL_TR_NOOP("Fmain", "ID"));
    grid.set_cell(station_list_view::phone_column, 0, OSTREL_TR_NOOP("Fmain", "Phone Number"));
    grid.set_cell(station_list_view::pin_column, 0, OSTREL_TR_NOOP("Fmain", "PIN code"));
    grid.set_cell(station_list_view::battery_column, 0, OSTREL_TR_NOOP("Fmain", "Battery (days)"));
    grid.set_cell(station_list_view::description_column, 0, OSTREL_TR_NOOP("Fmain", "Description"));
    for (int i = 0; i < count; ++i) {
        TiXmlElement* station = shown[static_cast<size_t>(i)];
        const int row = i + 1;
        show_station_row(row, station, utf8);
    }
    // row 0 is always the header: an empty list shows the header alone, nothing selected
    grid.fixed_rows = 1;
    grid.sort_column = stations_view.sort_column();
    grid.sort_descending = stations_view.descending();

    std::vector<int> rows;
    if (!selection.empty()) {
        const std::unordered_set<TiXmlElement*> chosen(selection.begin(), selection.end());
        for (int i = 0; i < count; ++i) {
            if (chosen.count(shown[static_cast<size_t>(i)])) rows.push_back(i + 1);
        }
    }
    if (rows.empty() && count > 0) rows.push_back(std::clamp(old_top, 1, count));
    grid.select_rows(rows);
    setup_display_conditions();
    // the marks follow their stations to their new rows
    marks_.show();
    show_battery_totals();
}

void TFmain::show_battery_totals() {
    TiXmlElement* shortest = nullptr;
    const fleet_budget totals = stations_view.battery_totals(&shortest);
    if (totals.stations == 0) {
        status_hint.clear();
        return;
    }
    status_hint = fleet_budget_text(totals, stations_view.model());
    if (shortest) {
        const std::string id = utf8_of(xml_attr_text(shortest, "id"), document->encoding());
        status_hint = ostrel_arg(ostrel_tr("Fmain", "Shortest battery life: %1 days, station %2"),
                                 days_text(totals.shortest_life), id.empty() ? "?" : id) +
                      "\n" + status_hint;
    }
}

bool TFmain::reveal_station(TiXmlElement* station) {
    if (!station || stations_view.shows(station) || ed_find.text.empty()) return false;
    ed_find.text.clear();
    stations_view.set_find_text("");
    if (!stations_view.shows(station)) return false;
    show_view({station});
    return true;
}

void TFmain::Button5Click() {
    if (!Fedit) return;
    commit_edits();
    // the dialog edits a station of its own; the setup gets it only when the user confirms it
    detached_element station(xml_add_element(nullptr, "STATION"));
    xml_set_attr_int(station.get(), "id", next_free_station_id(el_stations));
    const bool confirmed = Fedit->edit_station(station.get());
    // the keyboard goes on in the list, on the station added (or where it was)
    focus_request = &StringGrid_stations;
    if (!confirmed) return;
    change(ostrel_tr("Fmain", "Add station"), [&](change_step& step) {
        if (!xml_link_element(el_stations, nullptr, station.get())) return step.fail();
        TiXmlElement* added = station.release();
        step.inserted(added);
        step.selection = {added};
        step.reveal = true;
        step.note = station_note(added, OSTREL_TR_NOOP("Fmain", "Station %1 added"),
                                 OSTREL_TR_NOOP("Fmain", "Station added"));
    });
}

void TFmain::Button8Click() {
    TiXmlElement* original = selected_station();
    if (!original || !Fedit) return;
    commit_edits();
    detached_element copy(xml_clone_element(original));
    xml_set_attr_int(copy.get(), "id", next_free_station_id(el_stations));
    xml_set_attr(copy.get(), "description",
                 (std::string(copy_prefix) + xml_attr_text(original, "description")).c_str());
    const bool confirmed = Fedit->edit_station(copy.get());
    focus_request = &StringGrid_stations;
    if (!confirmed) return;
    const std::string original_id = xml_attr_text(original, "id");
    change(ostrel_arg(ostrel_tr("Fmain", "Duplicate station %1"), original_id), [&](change_step& step) {
        // right after the original, in the file as in the list
        if (!xml_link_element(el_stations, xml_next_node(xml_node_of(original)), copy.get()))
            return step.fail();
        TiXmlElement* added = copy.release();
        step.inserted(added);
        step.selection = {added};
        step.reveal = true;
        const std::string copy_id = xml_attr_text(added, "id");
        step.note = original_id.empty() || copy_id.empty()
                        ? ostrel_tr("Fmain", "Station added, a copy")
                        : ostrel_arg(ostrel_tr("Fmain", "Station %1 added, a copy of station %2"), copy_id,
                                     original_id);
    });
}

void TFmain::Button6Click() {
    const std::vector<TiXmlElement*> chosen = selected_stations();
    if (chosen.empty()) return;
    // what was typed survives the refill of the boxes
    commit_edits();
    TiXmlElement* next = station_after_deleting(chosen);
    change(delete_caption(chosen), [&](change_step& step) {
        // said before the stations go: their IDs go with them
        step.note = deleted_note(chosen);
        step.remove(el_stations, chosen);
        step.selection = next ? std::vector<TiXmlElement*>{next} : std::vector<TiXmlElement*>{};
    });
}

TiXmlElement* TFmain::station_after_deleting(const std::vector<TiXmlElement*>& chosen) const {
    // the station shown after the last one deleted; at the end of the list, the one before
    // the first deleted
    const std::vector<TiXmlElement*>& shown = stations_view.shown();
    auto is_chosen = [&chosen](TiXmlElement* station) {
        return std::find(chosen.begin(), chosen.end(), station) != chosen.end();
    };
    auto last = std::find(shown.begin(), shown.end(), chosen.back());
    for (auto it = last; it != shown.end(); ++it) {
        if (!is_chosen(*it)) return *it;
    }
    TiXmlElement* before = nullptr;
    for (auto it = shown.begin(); it != shown.end() && *it != chosen.front(); ++it) {
        if (!is_chosen(*it)) before = *it;
    }
    return before;
}

void TFmain::Button7Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fedit) return;
    // what was typed survives the refill of the boxes
    commit_edits();
    edit_station_step(station);
    focus_request = &StringGrid_stations;
}

bool TFmain::edit_station_step(TiXmlElement* station) {
    if (!station || !Fedit) return false;
    // the dialog edits a copy; the station takes the copy's content when the user confirms it
    detached_element edited(xml_clone_element(station));
    if (!Fedit->edit_station(edited.get())) return false;
    change(ostrel_arg(ostrel_tr("Fmain", "Edit station %1"), xml_attr_text(edited.get(), "id")),
           [&](change_step& step) {
               detached_element before(xml_clone_element(station));
               // the station keeps its identity and its place: the list's row and marks stay bound to it
               xml_clear(station);
               xml_copy_into(station, edited.get());
               step.replaced(station, before.release());
               // OK on a station left as it was changes nothing and says nothing
               step.note = station_note(station, OSTREL_TR_NOOP("Fmain", "Station %1 changed"),
                                        OSTREL_TR_NOOP("Fmain", "Station changed"));
           });
    return true;
}

void TFmain::Find1Click() {
    PageControl1.active_page = stations_page;
    focus_request = &ed_find;
}

void TFmain::ed_findChange() {
    stations_view.set_find_text(ed_find.text);
    // the first station shown is selected
    StringGrid_stations.select(0, 0);
    show_view({});
}

void TFmain::ed_findKeyDown(int key) {
    if (key == key_escape && !ed_find.text.empty()) {
        // the stations the user found stay selected, now among all the others
        const std::vector<TiXmlElement*> found = selected_stations();
        ed_find.text.clear();
        stations_view.set_find_text("");
        show_view(found);
    } else if (key == key_down) {
        focus_request = &StringGrid_stations;
    }
}

void TFmain::StringGrid_stationsKeyDown(int key) {
    switch (key) {
    case key_return:
        Button7Click();
        break;
    case key_insert:
        Button5Click();
        break;
    case key_delete:
        Button6Click();
        break;
    default:
        break;
    }
}

void TFmain::StringGrid_stationsHeaderClick(int column) {
    SortBy1Click(column, column == stations_view.sort_column() && !stations_view.descending());
}

void TFmain::SortBy1Click(int column, bool descending) {
    stations_view.set_sort(column, descending);
    // the same stations stay selected, wherever the sort puts them
    show_view(selected_stations());
    // a choice that cannot be kept is no reason to bother the user: the list is sorted
    platform_.set_setting(list_sort_setting,
                          sort_setting_text(stations_view.sort_column(), stations_view.descending()));
}

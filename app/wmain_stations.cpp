// The main window's station list: find, sort, the selection, and the commands on the
// selected stations (Edit, Add, Duplicate, Delete), each change one step of the history.

#include "app/wmain.h"

#include "app/application.h"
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
    stations_view.reload(el_stations, document->encoding() == xml_encoding::utf8);
    show_view(selection);
}

void TFmain::show_view(const std::vector<TiXmlElement*>& selection) {
    StringGrid& grid = StringGrid_stations;
    const bool utf8 = document->encoding() == xml_encoding::utf8;
    const int old_top = grid.selection_top();

    grid.set_col_count(4);
    if (grid.col_widths != std::vector<int>{50, 70, 50, 250}) grid.col_widths = {50, 70, 50, 250};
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
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fmain", "ID"));
    grid.set_cell(1, 0, OSTREL_TR_NOOP("Fmain", "Phone Number"));
    grid.set_cell(2, 0, OSTREL_TR_NOOP("Fmain", "PIN code"));
    grid.set_cell(3, 0, OSTREL_TR_NOOP("Fmain", "Description"));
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
}

void TFmain::show_new_station(TiXmlElement* station) {
    stations_view.reload(el_stations, document->encoding() == xml_encoding::utf8);
    if (!stations_view.shows(station)) {
        ed_find.text.clear();
        stations_view.set_find_text("");
    }
    show_view({station});
    marks_.update({station});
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
    const int32_t id = next_free_station_id(el_stations);
    TiXmlElement* station = xml_add_element(el_stations, "STATION");
    xml_set_attr_int(station, "id", id);
    bool confirmed = false;
    try {
        confirmed = Fedit->edit_station(station);
    } catch (...) {
        xml_remove_element(el_stations, station);
        throw;
    }
    // the keyboard goes on in the list, on the station added (or where it was)
    focus_request = &StringGrid_stations;
    // a station the user did not confirm was never added: the setup is as it was
    if (!confirmed) {
        xml_remove_element(el_stations, station);
        show_stations(selected_stations());
        marks_.update({});
        return;
    }
    history.begin(ostrel_tr("Fmain", "Add station"));
    history.inserted(station);
    history.end();
    note_change();
    show_new_station(station);
    platform_.show_status(station_note(station, OSTREL_TR_NOOP("Fmain", "Station %1 added"),
                                       OSTREL_TR_NOOP("Fmain", "Station added")));
}

void TFmain::Button8Click() {
    TiXmlElement* original = selected_station();
    if (!original || !Fedit) return;
    commit_edits();
    const int32_t id = next_free_station_id(el_stations);
    TiXmlElement* copy = xml_clone_element(original);
    xml_set_attr_int(copy, "id", id);
    xml_set_attr(copy, "description",
                 (std::string(copy_prefix) + xml_attr_text(original, "description")).c_str());
    // right after the original, in the file as in the list
    if (!xml_link_element(el_stations, xml_next_node(xml_node_of(original)), copy)) {
        xml_delete_detached(copy);
        return;
    }
    bool confirmed = false;
    try {
        confirmed = Fedit->edit_station(copy);
    } catch (...) {
        xml_remove_element(el_stations, copy);
        show_stations({original});
        throw;
    }
    focus_request = &StringGrid_stations;
    if (!confirmed) {
        xml_remove_element(el_stations, copy);
        show_stations({original});
        return;
    }
    history.begin(ostrel_arg(ostrel_tr("Fmain", "Duplicate station %1"), xml_attr_text(original, "id")));
    history.inserted(copy);
    history.end();
    note_change();
    show_new_station(copy);
    std::string original_id = xml_attr_text(original, "id");
    std::string copy_id = xml_attr_text(copy, "id");
    platform_.show_status(
        original_id.empty() || copy_id.empty()
            ? ostrel_tr("Fmain", "Station added, a copy")
            : ostrel_arg(ostrel_tr("Fmain", "Station %1 added, a copy of station %2"), copy_id, original_id));
}

void TFmain::Button6Click() {
    const std::vector<TiXmlElement*> chosen = selected_stations();
    if (chosen.empty()) return;
    // what was typed survives the refill of the boxes
    commit_edits();

    // the station shown after the last one deleted takes the selection; at the end of the
    // list, the one before the first deleted
    const std::vector<TiXmlElement*>& shown = stations_view.shown();
    auto is_chosen = [&chosen](TiXmlElement* station) {
        return std::find(chosen.begin(), chosen.end(), station) != chosen.end();
    };
    TiXmlElement* next = nullptr;
    auto last = std::find(shown.begin(), shown.end(), chosen.back());
    for (auto it = last; it != shown.end(); ++it) {
        if (!is_chosen(*it)) {
            next = *it;
            break;
        }
    }
    if (!next) {
        for (auto it = shown.begin(); it != shown.end() && *it != chosen.front(); ++it) {
            if (!is_chosen(*it)) next = *it;
        }
    }

    // said before the stations go: their IDs go with them
    const std::string note = deleted_note(chosen);
    history.begin(delete_caption(chosen));
    history.remove(el_stations, chosen);
    history.end();
    platform_.show_status(note);
    note_change();
    StringGrid_stations.select(0, 0);
    show_stations(next ? std::vector<TiXmlElement*>{next} : std::vector<TiXmlElement*>{});
    marks_.update({});
}

void TFmain::Button7Click() {
    TiXmlElement* station = selected_station();
    if (!station || !Fedit) return;
    // what was typed survives the refill of the boxes
    commit_edits();
    bool changed = false;
    edit_station_step(station, &changed);
    focus_request = &StringGrid_stations;
    // OK on a station left as it was changes nothing and says nothing
    if (changed)
        platform_.show_status(station_note(station, OSTREL_TR_NOOP("Fmain", "Station %1 changed"),
                                           OSTREL_TR_NOOP("Fmain", "Station changed")));
    // the boxes were committed and the dialog changes only this station
    show_stations(selected_stations());
    marks_.update({station});
}

bool TFmain::edit_station_step(TiXmlElement* station, bool* changed) {
    if (changed) *changed = false;
    if (!station || !Fedit) return false;
    // the step keeps the station as it was; the dialog changes it in place
    std::unique_ptr<TiXmlElement, void (*)(TiXmlElement*)> before(xml_clone_element(station),
                                                                  xml_delete_detached);
    if (!Fedit->edit_station(station)) return false;
    history.begin(ostrel_arg(ostrel_tr("Fmain", "Edit station %1"), xml_attr_text(station, "id")));
    history.replaced(station, before.release());
    const bool recorded = history.end();
    if (changed) *changed = recorded;
    note_change();
    return true;
}

void TFmain::Find1Click() {
    PageControl1.active_page = 1;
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

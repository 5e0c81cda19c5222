// The main window's commands of a desktop editor: Undo and Redo over the command history,
// the modified mark and the title, Save on a setup never saved, Save As that asks before
// replacing a file, the recent files, Quit and files dropped on the window.

#include "app/wmain.h"

#include "app/version.h"
#include "app/recent_files.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <system_error>

namespace {

const std::string program_caption = std::string(program_name) + " - 318c";

bool is_folder(const std::string& path) {
    file_status status;
    return status_of_path(path, &status) && status.folder;
}

bool exists(const std::string& path) {
    file_status status;
    return status_of_path(path, &status);
}

} // namespace

TFmain::box_binding TFmain::binding_of(const Edit& box) const {
    if (&box == &ed_COM_direct) return {el_com_direct, "port", OSTREL_TR_NOOP("Fmain", "Change COM port")};
    if (&box == &ed_COM_modem) return {el_com_modem, "port", OSTREL_TR_NOOP("Fmain", "Change COM port")};
    if (&box == &ed_path_bin) return {el_path_bin, "path", OSTREL_TR_NOOP("Fmain", "Change folder")};
    return {el_path_xml, "path", OSTREL_TR_NOOP("Fmain", "Change folder")};
}

void TFmain::commit_box(Edit& box, const char* step_caption) {
    box_binding bound = binding_of(box);
    // a missing attribute reads as the empty text: an empty box changes nothing there
    if (box.text == xml_attr_text(bound.element, bound.attribute)) return;
    change(ostrel_tr("Fmain", step_caption ? step_caption : bound.caption),
           [&](change_step& step) { step.set_attr(bound.element, bound.attribute, box.text.c_str()); });
}

bool TFmain::boxes_differ() const {
    for (const Edit* box : {&ed_COM_direct, &ed_COM_modem, &ed_path_bin, &ed_path_xml}) {
        box_binding bound = binding_of(*box);
        if (box->text != xml_attr_text(bound.element, bound.attribute)) return true;
    }
    return false;
}

void TFmain::note_change() {
    modified = !history.at_saved() || boxes_differ();
    update_window();
}

void TFmain::update_window() {
    // Qt's convention: "[*]" shows as "*" while the window is marked modified
    if (file_name.empty())
        caption = program_caption + "[*]";
    else
        caption = file_name_part(file_name) + "[*] - " + program_caption;
    window_modified = modified;

    Undo1.caption = history.can_undo() ? ostrel_arg(ostrel_tr("Fmain", "&Undo %1"), history.undo_caption())
                                       : ostrel_tr("Fmain", "&Undo");
    Redo1.caption = history.can_redo() ? ostrel_arg(ostrel_tr("Fmain", "&Redo %1"), history.redo_caption())
                                       : ostrel_tr("Fmain", "&Redo");
    for (size_t i = 0; i < RecentFiles.size(); ++i) {
        RecentFiles[i]->caption = i < recent_files.size() ? recent_file_caption(i, recent_files[i]) : "";
        // the whole path, in the status bar while the item is under the pointer
        RecentFiles[i]->hint = i < recent_files.size() ? recent_files[i] : "";
    }

    setup_display_conditions();
}

void TFmain::Undo1Click() {
    // a text typed into a box is the newest change: it is the one undone
    commit_edits();
    undo();
}

void TFmain::Redo1Click() {
    // a text just committed ends the line of undone steps: there is nothing left to redo
    commit_edits();
    redo();
}

std::vector<TiXmlElement*> TFmain::stations_of(const history_effect& effect) const {
    std::vector<TiXmlElement*> stations;
    std::unordered_set<TiXmlElement*> seen;
    // the station of STATIONS that holds element (or is it); null for one outside the list
    auto station_of = [this](TiXmlElement* element) -> TiXmlElement* {
        while (element) {
            TiXmlElement* parent = xml_parent_element(xml_node_of(element));
            if (parent == el_stations) return xml_name_equals(element, "STATION") ? element : nullptr;
            element = parent;
        }
        return nullptr;
    };
    auto add = [&](TiXmlElement* station) {
        if (station && seen.insert(station).second) stations.push_back(station);
    };
    for (const history_effect::moved& move : effect.subtrees) {
        // a station put back or put in place of another; a part put into a station
        if (move.put_in)
            add(move.parent == el_stations ? station_of(move.put_in) : station_of(move.parent));
        else if (move.parent != el_stations)
            add(station_of(move.parent));
    }
    for (TiXmlElement* element : effect.attributes)
        add(station_of(element));
    return stations;
}

bool TFmain::show_swapped_rows(const history_effect& effect) {
    std::unordered_map<TiXmlElement*, TiXmlElement*> swapped;
    for (const history_effect::moved& move : effect.subtrees) {
        if (move.parent != el_stations || !move.taken_out || !move.put_in) return false;
        // a station's tag compared as the list does: one that joins or leaves the list
        if (xml_name_equals(move.taken_out, "STATION") != xml_name_equals(move.put_in, "STATION"))
            return false;
        swapped[move.taken_out] = move.put_in;
    }
    std::unordered_set<TiXmlElement*> changed(effect.attributes.begin(), effect.attributes.end());
    // a station whose parts changed (a sequence, its settings) has another budget
    for (TiXmlElement* station : stations_of(effect))
        changed.insert(station);
    // the view, which find and sort use, knows the stations now in the document
    stations_view.replace(swapped, changed);
    bool utf8 = document->encoding() == xml_encoding::utf8;
    StringGrid& grid = StringGrid_stations;
    for (int row = 1; row < grid.row_count; ++row) {
        TiXmlElement* station = grid.object(row);
        auto found = swapped.find(station);
        if (found != swapped.end()) {
            show_station_row(row, found->second, utf8);
        } else if (changed.count(station)) {
            show_station_row(row, station, utf8);
        }
    }
    return true;
}

void TFmain::show_change(const change_shown& change) {
    show_boxes(change);
    show_rows(change);
    show_marks(change);
    note_change();
    if (!change.note.empty()) platform_.show_status(change.note);
}

void TFmain::show_boxes(const change_shown& change) {
    const bool whole =
        change.list == change_shown::list_whole || change.list == change_shown::list_whole_large;
    const std::vector<TiXmlElement*>& changed = change.effect.attributes;
    for (Edit* box : {&ed_COM_direct, &ed_COM_modem, &ed_path_bin, &ed_path_xml}) {
        box_binding bound = binding_of(*box);
        // a box the change did not touch keeps what was typed in it
        if (whole || std::find(changed.begin(), changed.end(), bound.element) != changed.end())
            box->text = xml_attr_text(bound.element, bound.attribute);
    }
}

void TFmain::show_rows(const change_shown& change) {
    const std::vector<TiXmlElement*> touched = stations_of(change.effect);
    std::vector<TiXmlElement*> selection;
    if (change.selection) {
        selection = *change.selection;
        // none of them shown: the first row
        StringGrid_stations.select(0, 0);
    } else if (change.list == change_shown::list_in_place && !touched.empty()) {
        // the stations an Undo or a Redo brought back or changed are selected, so the user sees them
        selection = touched;
    } else {
        selection = selected_stations();
    }
    if (change.list == change_shown::list_touched) {
        const bool list_changed =
            std::any_of(change.effect.subtrees.begin(), change.effect.subtrees.end(),
                        [this](const history_effect::moved& move) { return move.parent == el_stations; });
        // a change outside the stations leaves the list as it is
        if (touched.empty() && !list_changed) return;
    }
    if (change.list == change_shown::list_in_place && show_swapped_rows(change.effect)) {
        const std::unordered_set<TiXmlElement*> chosen(touched.begin(), touched.end());
        std::vector<int> rows;
        for (int row = 1; row < StringGrid_stations.row_count; ++row)
            if (chosen.count(StringGrid_stations.object(row))) rows.push_back(row);
        if (!rows.empty()) StringGrid_stations.select_rows(rows);
        show_battery_totals();
        return;
    }
    // the budgets of the stations touched are computed again; another setup, all of them
    if (change.list == change_shown::list_touched || change.list == change_shown::list_in_place)
        stations_view.forget_batteries(touched);
    else
        stations_view.forget_all_batteries();
    stations_view.reload(el_stations, document->encoding() == xml_encoding::utf8);
    if (change.reveal && !selection.empty() && !stations_view.shows(selection.front()) &&
        !ed_find.text.empty()) {
        ed_find.text.clear();
        stations_view.set_find_text("");
    }
    show_view(selection);
}

void TFmain::show_marks(const change_shown& change) {
    switch (change.list) {
    case change_shown::list_whole_large:
        check_marks_aside();
        marks_.rebuild();
        return;
    case change_shown::list_whole:
        marks_.rebuild();
        return;
    case change_shown::list_touched:
    case change_shown::list_in_place:
        break;
    }
    // the marks of the stations the change touched, and of those sharing an ID or a number
    std::vector<TiXmlElement*> touched = change.effect.attributes;
    for (const history_effect::moved& move : change.effect.subtrees) {
        touched.push_back(move.parent);
        if (move.put_in) touched.push_back(move.put_in);
    }
    if (!touched.empty()) marks_.update(touched);
}

void TFmain::check_marks_aside() {
    check_marks checked;
    bool made = false;
    platform_.run_long_work(ostrel_tr("Fmain", "Checking the setup\u2026"), work_cancel::none,
                            [&](work_progress&) {
                                try {
                                    checked.rebuild(*document);
                                    made = true;
                                } catch (const std::bad_alloc&) {
                                    // marks_.rebuild checks again, and says so if it cannot
                                }
                            });
    if (made) marks_.take(std::move(checked));
}

bool TFmain::save_current() {
    if (file_name.empty()) return save_as();
    return !save_to(file_name);
}

bool TFmain::save_as() {
    SaveDialog1.file_name = OpenDialog1.file_name;
    if (SaveDialog1.file_name.empty()) SaveDialog1.folder = last_folder();
    if (!platform_.run_save_dialog(SaveDialog1)) return false;
    std::string chosen = SaveDialog1.file_name;
    if (exists(chosen)) {
        if (is_folder(chosen)) {
            platform_.show_error(
                ostrel_arg(ostrel_tr("Fmain", "\"%1\" is a folder; the setup was not saved."), chosen));
            return false;
        }
        if (platform_.ask(replace_question(ostrel_arg(ostrel_tr("Fmain", "%1 already exists. Replace it?"),
                                                      chosen))) != question_button::replace)
            return false;
    }
    // only a written file becomes the current one
    if (save_to(chosen)) return false;
    set_current_file(chosen, recent_file::add);
    return true;
}

void TFmain::Quit1Click() {
    // the window closes as by its close box: the unsaved-changes question decides
    platform_.close(*this);
}

void TFmain::RecentFileClick(size_t index) {
    if (index >= recent_files.size()) return;
    std::string path = recent_files[index];
    if (!exists(path) || is_folder(path)) {
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain", "The file \"%1\" no longer exists; it is taken off the recent files."), path));
        recent_files_remove(recent_files, path);
        store_recent_files();
        update_window();
        return;
    }
    if (!confirm_discard(discard_reason::opening)) return;
    open_chosen(path);
}

void TFmain::ClearRecent1Click() {
    recent_files.clear();
    store_recent_files();
    update_window();
}

void TFmain::FormDropFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    if (paths.size() > 1) {
        platform_.show_error(ostrel_arg(
            ostrel_tr("Fmain", "%1 files were dropped; drop one setup file at a time."), paths.size()));
        return;
    }
    if (is_folder(paths[0])) {
        platform_.show_error(
            ostrel_arg(ostrel_tr("Fmain", "\"%1\" is a folder; drop a setup file to open it."), paths[0]));
        return;
    }
    if (!confirm_discard(discard_reason::opening)) return;
    open_chosen(paths[0]);
}

void TFmain::remember_file(const std::string& path) {
    recent_files_add(recent_files, path);
    store_recent_files();
    std::string folder = folder_of(path);
    if (!folder.empty() && platform_.set_setting("last_folder", folder) && !settings_failure_told_) {
        settings_failure_told_ = true;
        platform_.show_error(
            ostrel_tr("Fmain", "The last used folder could not be stored for the next run."));
    }
}

void TFmain::store_recent_files() {
    if (platform_.set_setting("recent_files", recent_files_setting(recent_files)) &&
        !settings_failure_told_) {
        settings_failure_told_ = true;
        platform_.show_error(
            ostrel_tr("Fmain", "The list of recent files could not be stored for the next run."));
    }
}

void TFmain::load_recent_files() {
    recent_files = recent_files_from_setting(platform_.setting("recent_files").value_or(""));
}

std::string TFmain::last_folder() const {
    return platform_.setting("last_folder").value_or("");
}

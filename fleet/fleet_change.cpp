/*
 * Makes a whole-setup operation reversible by holding detached copies of station content and
 * exchanging them with the live tree. While the operation runs, changing() stores a copy of each
 * station it is given and added() only counts. undo() then removes the appended stations, keeping
 * copies of them, and swaps the changed ones back; redo() swaps again and appends from those
 * copies. The done_ flag makes the two alternate, so a second undo() in a row does nothing.
 */
#include "fleet/fleet_change.h"

#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <algorithm>
#include <unordered_map>

fleet_change::fleet_change(TiXmlElement* stations) : stations_(stations) {}

// The object owns the copies it holds. The first undo() moves them from one kept list to the other
// and clears the first, so none is freed twice.
fleet_change::~fleet_change() {
    for (auto& entry : kept_by_element_)
        xml_delete_detached(entry.second);
    for (auto& entry : kept_)
        xml_delete_detached(entry.second);
    for (TiXmlElement* copy : removed_)
        xml_delete_detached(copy);
}

void fleet_change::changing(TiXmlElement* station) {
    if (!station) return;
    kept_by_element_.emplace_back(station, xml_clone_element(station));
}

void fleet_change::added(TiXmlElement* station) {
    if (station) ++added_;
}

std::vector<TiXmlElement*> fleet_change::stations() const {
    std::vector<TiXmlElement*> list;
    for (TiXmlElement* element = xml_first_element(stations_); element; element = xml_next_element(element))
        if (xml_name_equals(element, "STATION")) list.push_back(element);
    return list;
}

void fleet_change::swap_kept(const std::vector<TiXmlElement*>& stations) {
    for (auto& entry : kept_) {
        if (entry.first >= stations.size()) continue;
        TiXmlElement* station = stations[entry.first];
        // Cloning the live content before it is replaced leaves the entry holding the other side,
        // ready for the next swap.
        TiXmlElement* other = xml_clone_element(station);
        xml_replace_content(station, entry.second);
        xml_delete_detached(entry.second);
        entry.second = other;
    }
}

void fleet_change::undo() {
    if (!done_) return;
    done_ = false;
    std::vector<TiXmlElement*> list = stations();
    if (!kept_by_element_.empty()) {
        // from here on the stations are known by their place: later steps may replace the
        // element objects, never the order
        std::unordered_map<TiXmlElement*, size_t> place;
        for (size_t i = 0; i < list.size(); ++i)
            place.emplace(list[i], i);
        for (auto& entry : kept_by_element_) {
            auto found = place.find(entry.first);
            if (found == place.end()) {
                xml_delete_detached(entry.second);
                continue;
            }
            kept_.emplace_back(found->second, entry.second);
        }
        kept_by_element_.clear();
    }
    // the added stations are the last ones
    size_t count = std::min(added_, list.size());
    // With 10 stations and added_ at 2, places 8 and 9 go. The list is a snapshot, so removals do
    // not disturb the walk.
    for (size_t i = list.size() - count; i < list.size(); ++i) {
        removed_.push_back(xml_clone_element(list[i]));
        xml_remove_element(stations_, list[i]);
    }
    list.resize(list.size() - count);
    swap_kept(list);
}

void fleet_change::redo() {
    if (done_) return;
    done_ = true;
    swap_kept(stations());
    for (TiXmlElement* copy : removed_) {
        TiXmlElement* station = xml_add_element(stations_, xml_name(copy));
        xml_replace_content(station, copy);
        xml_delete_detached(copy);
    }
    removed_.clear();
}

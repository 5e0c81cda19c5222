/*
 * Keeps a copy of each station from before its change until the command history takes it over;
 * copies never handed over are deleted with the recorder.
 */
#include "fleet/history_recorder.h"

#include "fleet/command_history.h"
#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

history_recorder::~history_recorder() {
    for (auto& entry : before_)
        xml_delete_detached(entry.second);
}

void history_recorder::changing(TiXmlElement* station) {
    // A repeated call keeps the first copy, the state before any change.
    if (!station || before_.count(station)) return;
    before_.emplace(station, xml_clone_element(station));
}

void history_recorder::changed(TiXmlElement* station) {
    auto found = before_.find(station);
    if (found == before_.end()) return;
    // the history owns the copy from here on
    history_.replaced(station, found->second);
    before_.erase(found);
}

void history_recorder::added(TiXmlElement* station) {
    history_.inserted(station);
}

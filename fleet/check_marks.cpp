/*
 * Keeps each station's messages ready as text and the totals as running sums, so a small change
 * need not check the whole setup again. rebuild fills everything from the document. update brings
 * the entries in line with the list, takes each changed station out of its groups, checks it and
 * puts it back, and finds the duplicates again last. The entries, the index from station to entry
 * and the groups by key refer to the same stations and have to change together.
 */
#include "fleet/check_marks.h"

#include "station/setup.h"
#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <algorithm>
#include <utility>

namespace {

const std::string no_note;

// the station of the list an element belongs to (itself when it is one); null for an
// element outside the stations, or detached
TiXmlElement* station_holding(TiXmlElement* element, TiXmlElement* container) {
    // Climbs until the parent is the container, so a change deep inside a station leads to the
    // station itself. The container or anything above it runs out of parents and gives null.
    TiXmlElement* child = element;
    while (child) {
        TiXmlElement* parent = xml_parent_element(xml_node_of(child));
        if (parent == container) return is_station_element(child) ? child : nullptr;
        child = parent;
    }
    return nullptr;
}

// what the members of a group count, as duplicates: all of them from two on
long shared(size_t members) {
    // A group of one has nothing to report and counts 0. The second member takes the count from 0
    // to 2, the third from 2 to 3; join and leave add just that difference to the sums.
    return members > 1 ? static_cast<long>(members) : 0;
}

} // namespace

std::vector<TiXmlElement*> check_marks::stations_of(TiXmlElement* container) {
    const station_range stations = stations_in(container);
    return {stations.begin(), stations.end()};
}

void check_marks::rebuild(myXMLdocument& document) {
    document_ = &document;
    container_ = stations_element(document);
    utf8_ = document.encoding() == xml_encoding::utf8;
    entries_.clear();
    places_.clear();
    ids_.clear();
    phones_.clear();
    own_errors_ = own_warnings_ = shared_ids_ = shared_phones_ = 0;
    ports_ = count_findings(check_ports(document));

    std::vector<TiXmlElement*> stations = stations_of(container_);
    entries_.resize(stations.size());
    places_.reserve(stations.size());
    ids_.reserve(stations.size());
    phones_.reserve(stations.size());
    for (size_t i = 0; i < stations.size(); ++i) {
        entry& item = entries_[i];
        item.station = stations[i];
        places_.emplace(stations[i], i);
        check_entry(item);
        join(item);
    }
    // The duplicates wait until every station has joined, because a group is complete only then.
    // Groups of one are passed over, since check_entry left their duplicate texts empty.
    for (bool phones : {false, true})
        for (const auto& group : phones ? phones_ : ids_)
            if (group.second.size() > 1) regroup(phones, group.first);
}

void check_marks::update(myXMLdocument& document, const std::vector<TiXmlElement*>& touched) {
    TiXmlElement* container = stations_element(document);
    // The entries fit only the document, container and encoding they were made from. The encoding
    // counts because the stored messages are written in it.
    if (&document != document_ || !container || container != container_ ||
        utf8_ != (document.encoding() == xml_encoding::utf8)) {
        rebuild(document);
        return;
    }
    ports_ = count_findings(check_ports(document));
    const std::vector<TiXmlElement*> now = stations_of(container);
    if (reaches_most(touched.size(), now.size())) {
        rebuild(document);
        return;
    }
    // Collects the keys a station had before and has after the change. When an ID goes from 7 to
    // 9, group 7 may lose its message and group 9 may gain one, so both are found again.
    group_keys keys;
    if (same_places(now))
        replace_in_place(now, keys);
    else
        relist(now, keys);
    recheck_touched(touched, keys);
    // Has to come last: regroup asks places_ for every member of a group and would throw on a
    // station that is in a group but has no place.
    regroup_all(keys);
}

void check_marks::group_keys::note(const entry& item) {
    if (item.has_id) ids.push_back(item.id_key);
    if (item.has_phone) phones.push_back(item.phone_key);
}

bool check_marks::reaches_most(size_t touched, size_t stations) const {
    // a change that reaches most stations (every station changed, put back or added) is
    // checked whole: station by station it would cost more. The slack keeps a small list
    // that grows or shrinks by a few stations from being checked whole each time.
    constexpr size_t small_list_slack = 16;
    // With 100 stations, 51 touched elements cause a whole check and 50 do not. From 10 entries
    // the list may grow to 2 * 10 + 16 = 36 stations before it is checked whole. Repeats in
    // touched count too.
    return touched > stations / 2 || stations > 2 * entries_.size() + small_list_slack ||
           entries_.size() > 2 * stations + small_list_slack;
}

bool check_marks::same_places(const std::vector<TiXmlElement*>& now) const {
    // the same stations in the same places, but for stations new to the list each put in the
    // place of one that left (as an undo swaps a station for its former self)
    if (now.size() != entries_.size()) return false;
    // A, B turned into A, C passes, because C has no place yet. A, B turned into B, A fails,
    // because B is known at another index and its row has changed.
    for (size_t i = 0; i < now.size(); ++i)
        if (entries_[i].station != now[i] && places_.count(now[i])) return false;
    return true;
}

void check_marks::recheck(entry& item, group_keys& keys) {
    // out of its groups, checked, into its new groups
    keys.note(item);
    // leave reads the keys and counts of the former check, so it must run before check_entry
    // replaces them. Otherwise the station would stay in its old group and its old errors in the
    // sums.
    leave(item);
    check_entry(item);
    join(item);
    keys.note(item);
}

void check_marks::replace_in_place(const std::vector<TiXmlElement*>& now, group_keys& keys) {
    for (size_t i = 0; i < now.size(); ++i) {
        entry& item = entries_[i];
        if (item.station == now[i]) continue;
        // The station that left may no longer exist. Its stored keys and counts and the bare
        // pointer value are all that these three steps need; the element itself is not read.
        keys.note(item);
        leave(item);
        places_.erase(item.station);
        item.station = now[i];
        places_.emplace(now[i], i);
        check_entry(item);
        join(item);
        keys.note(item);
    }
}

void check_marks::relist(const std::vector<TiXmlElement*>& now, group_keys& keys) {
    // stations came, went or moved: the list is made again, each station keeping what was
    // found for it
    std::vector<char> kept(entries_.size(), 0);
    std::vector<entry> next(now.size());
    std::vector<size_t> fresh; // places of the stations that joined the list
    for (size_t i = 0; i < now.size(); ++i) {
        auto old = places_.find(now[i]);
        if (old != places_.end()) {
            kept[old->second] = 1;
            next[i] = std::move(entries_[old->second]);
        } else {
            next[i].station = now[i];
            fresh.push_back(i);
        }
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (kept[i]) continue;
        keys.note(entries_[i]);
        leave(entries_[i]);
    }
    entries_ = std::move(next);
    // The indices are made anew once the entries stand in their new order. The groups hold
    // pointers, not indices, so a station that only moved stays in its groups.
    places_.clear();
    places_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        places_.emplace(entries_[i].station, i);
    for (size_t i : fresh) {
        check_entry(entries_[i]);
        join(entries_[i]);
        keys.note(entries_[i]);
    }
    // a shared value names the rows of the others, which may have moved
    for (const auto& group : ids_)
        if (group.second.size() > 1) keys.ids.push_back(group.first);
    for (const auto& group : phones_)
        if (group.second.size() > 1) keys.phones.push_back(group.first);
}

void check_marks::recheck_touched(const std::vector<TiXmlElement*>& touched, group_keys& keys) {
    // the stations changed in place, each once
    std::vector<TiXmlElement*> changed;
    for (TiXmlElement* element : touched)
        if (TiXmlElement* station = station_holding(element, container_)) changed.push_back(station);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (TiXmlElement* station : changed) {
        auto place = places_.find(station);
        if (place != places_.end()) recheck(entries_[place->second], keys);
    }
}

void check_marks::regroup_all(group_keys& keys) {
    for (bool phones : {false, true}) {
        std::vector<std::string>& list = phones ? keys.phones : keys.ids;
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        for (const std::string& key : list)
            regroup(phones, key);
    }
}

void check_marks::check_entry(entry& item) {
    // the row goes only into the findings, which are not kept
    std::vector<finding> found = check_station(item.station, 0, utf8_);
    item.errors = item.warnings = 0;
    item.own_errors.clear();
    item.own_warnings.clear();
    for (const finding& problem : found) {
        if (problem.severity != severity_error) {
            ++item.warnings;
            item.own_warnings += (item.own_warnings.empty() ? "" : "\n") + problem.message;
            continue;
        }
        ++item.errors;
        item.own_errors += (item.own_errors.empty() ? "" : "\n") + problem.message;
    }
    item.has_id = duplicate_key(item.station, false, &item.id_key);
    item.has_phone = duplicate_key(item.station, true, &item.phone_key);
    if (!item.has_id) item.id_key.clear();
    if (!item.has_phone) item.phone_key.clear();
    // Filled again by regroup where the station still shares a value. A station that has left a
    // group is no longer reached through the old key, so this is what removes its old message.
    item.duplicate_id.clear();
    item.shared_phone = false;
    item.shared_phone_text.clear();
    own_errors_ += item.errors;
    own_warnings_ += item.warnings;
    compose(item);
}

void check_marks::join(const entry& item) {
    if (item.has_id) {
        std::vector<TiXmlElement*>& members = ids_[item.id_key];
        members.push_back(item.station);
        shared_ids_ += shared(members.size()) - shared(members.size() - 1);
    }
    if (item.has_phone) {
        std::vector<TiXmlElement*>& members = phones_[item.phone_key];
        members.push_back(item.station);
        shared_phones_ += shared(members.size()) - shared(members.size() - 1);
    }
}

void check_marks::leave(const entry& item) {
    own_errors_ -= item.errors;
    own_warnings_ -= item.warnings;
    for (int which = 0; which < 2; ++which) {
        if (!(which ? item.has_phone : item.has_id)) continue;
        groups& table = which ? phones_ : ids_;
        auto group = table.find(which ? item.phone_key : item.id_key);
        if (group == table.end()) continue;
        std::vector<TiXmlElement*>& members = group->second;
        auto member = std::find(members.begin(), members.end(), item.station);
        if (member == members.end()) continue;
        members.erase(member);
        (which ? shared_phones_ : shared_ids_) += shared(members.size()) - shared(members.size() + 1);
        if (members.empty()) table.erase(group);
    }
}

void check_marks::regroup(bool phones, const std::string& key) {
    groups& table = phones ? phones_ : ids_;
    auto group = table.find(key);
    if (group == table.end()) return;
    std::vector<TiXmlElement*>& members = group->second;
    std::sort(members.begin(), members.end(),
              [this](TiXmlElement* a, TiXmlElement* b) { return places_.at(a) < places_.at(b); });
    std::vector<duplicate_member> rows;
    rows.reserve(members.size());
    for (TiXmlElement* station : members)
        rows.push_back({station, static_cast<int>(places_.at(station)) + 1});
    std::vector<finding> found;
    add_duplicate_findings(rows, phones, utf8_, found);
    // The findings match the members by index, or there are none at all for a group of one. That
    // empty case matters: it clears the message of a station whose last partner has left.
    for (size_t i = 0; i < members.size(); ++i) {
        entry& item = entries_[places_.at(members[i])];
        if (phones) {
            item.shared_phone = !found.empty();
            item.shared_phone_text = found.empty() ? std::string() : std::move(found[i].message);
        } else
            item.duplicate_id = found.empty() ? std::string() : std::move(found[i].message);
        compose(item);
    }
}

void check_marks::compose(entry& item) {
    // The shown texts are built from the parts, so a change to a part needs this call again. A
    // newline goes in only between two parts that are both there.
    item.note = item.duplicate_id;
    if (!item.own_errors.empty()) item.note += (item.note.empty() ? "" : "\n") + item.own_errors;
    item.warning_note = item.shared_phone_text;
    if (!item.own_warnings.empty())
        item.warning_note += (item.warning_note.empty() ? "" : "\n") + item.own_warnings;
}

const std::string& check_marks::warning_note(TiXmlElement* station) const {
    static const std::string none;
    auto place = places_.find(station);
    return place == places_.end() ? none : entries_[place->second].warning_note;
}

const std::string& check_marks::error_note(TiXmlElement* station) const {
    // The reference points into the entries and holds only until the next rebuild or update.
    auto place = places_.find(station);
    return place == places_.end() ? no_note : entries_[place->second].note;
}

finding_count check_marks::count() const {
    finding_count total;
    // Each member of a group of two or more is one error for an ID and one warning for a phone
    // number. Two own errors, three stations with one ID and one port error give 2 + 3 + 1 = 6.
    total.errors = static_cast<int>(own_errors_ + shared_ids_) + ports_.errors;
    total.warnings = static_cast<int>(own_warnings_ + shared_phones_) + ports_.warnings;
    return total;
}

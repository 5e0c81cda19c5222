#include "app/take_over.h"

#include "app/setup_session.h"
#include "fleet/fleet_text.h"
#include "lib/lib_xml.h"
#include "lib/lib_xml_tree.h"

#include <set>
#include <string>
#include <utility>

namespace {

// text of the second setup as bytes of the first; false when the first cannot hold it
bool converted(const char* text, xml_encoding into, xml_encoding from, std::string& bytes) {
    if (into == from) {
        bytes = text ? text : "";
        return true;
    }
    return document_bytes_of(utf8_of(text, from), into, bytes);
}

// every attribute of element and of the elements below it as bytes of the first setup;
// false when one cannot be held (element then partly converted: the caller drops it)
bool convert_tree(TiXmlElement* element, xml_encoding into, xml_encoding from) {
    if (into == from) return true;
    std::vector<std::pair<const char*, const char*>> attributes;
    xml_attributes(element, attributes);
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& attribute : attributes) {
        std::string bytes;
        if (!converted(attribute.second, into, from, bytes)) return false;
        values.emplace_back(attribute.first, std::move(bytes));
    }
    for (const auto& value : values)
        xml_set_attr(element, value.first.c_str(), value.second.c_str());
    for (TiXmlElement* child = xml_first_element(element); child; child = xml_next_element(child))
        if (!convert_tree(child, into, from)) return false;
    return true;
}

// a detached copy of the second setup's element in the first's bytes; null when it cannot be held
TiXmlElement* copy_of(TiXmlElement* element, xml_encoding into, xml_encoding from) {
    TiXmlElement* copy = xml_clone_element(element);
    if (copy && !convert_tree(copy, into, from)) {
        xml_delete_detached(copy);
        return nullptr;
    }
    return copy;
}

// the place of element among its parent's elements, from 0
size_t element_index(TiXmlElement* element) {
    size_t index = 0;
    TiXmlElement* parent = xml_parent_element(xml_node_of(element));
    for (TiXmlElement* child = xml_first_element(parent); child && child != element;
         child = xml_next_element(child))
        ++index;
    return index;
}

// the element child of parent at that place; null past the last
TiXmlElement* element_at(TiXmlElement* parent, size_t index) {
    TiXmlElement* child = xml_first_element(parent);
    for (; child && index > 0; --index)
        child = xml_next_element(child);
    return child;
}

class taker {
public:
    taker(change_step& step, TiXmlElement* stations, xml_encoding into, xml_encoding from)
        : step_(step), stations_(stations), into_(into), from_(from) {}

    void value(const setup_difference& difference) {
        switch (difference.kind) {
        case difference_kind::station_only_in_first:
        case difference_kind::station_only_in_second:
            return station(difference);
        case difference_kind::station_element:
        case difference_kind::setting_element:
            return element(difference);
        case difference_kind::setting:
        case difference_kind::station_value:
            break;
        }
        TiXmlElement* target = difference.first_element;
        if (!target || !difference.second_element) return;
        const char* name = difference.attribute_name.c_str();
        const char* other = xml_attr(difference.second_element, name);
        if (!other) {
            step_.remove_attr(target, name);
            ++result.taken;
            return;
        }
        std::string bytes;
        if (!converted(other, into_, from_, bytes)) {
            ++result.refused;
            return;
        }
        step_.set_attr(target, name, bytes.c_str());
        ++result.taken;
    }

    // the station of the difference made as the second setup has it: added, removed or put in
    void station(const setup_difference& difference) {
        TiXmlElement* first = difference.first_station;
        TiXmlElement* second = difference.second_station;
        if (!second) {
            if (!first || !done_.insert(first).second) return;
            step_.remove(stations_, {first});
            ++result.taken;
            return;
        }
        if (!done_.insert(first ? first : second).second) return;
        TiXmlElement* copy = copy_of(second, into_, from_);
        if (!copy) {
            ++result.refused;
            return;
        }
        if (first) {
            // in the place of the open setup's station, which the history keeps for Undo
            TiXmlNode* following = xml_next_node(xml_node_of(first));
            step_.remove(stations_, {first});
            xml_link_element(stations_, following, copy);
        } else {
            xml_link_element(stations_, nullptr, copy);
        }
        step_.inserted(copy);
        put_in.push_back(copy);
        ++result.taken;
    }

    take_over_result result;
    std::vector<TiXmlElement*> put_in; // stations put in, to select afterwards

private:
    // an element on one side only: taken out, or a copy of the second's put in at its place
    void element(const setup_difference& difference) {
        TiXmlElement* parent = difference.first_parent;
        if (!parent) return;
        if (difference.in_first) {
            if (!difference.first_element) return;
            step_.remove(parent, {difference.first_element});
            ++result.taken;
            return;
        }
        if (!difference.second_element) return;
        TiXmlElement* copy = copy_of(difference.second_element, into_, from_);
        if (!copy) {
            ++result.refused;
            return;
        }
        TiXmlElement* before = element_at(parent, element_index(difference.second_element));
        xml_link_element(parent, before ? xml_node_of(before) : nullptr, copy);
        step_.inserted(copy);
        ++result.taken;
    }

    change_step& step_;
    TiXmlElement* stations_;
    xml_encoding into_, from_;
    std::set<TiXmlElement*> done_; // stations taken over whole
};

bool of_station(const setup_difference& difference) {
    return difference.kind == difference_kind::station_only_in_first ||
           difference.kind == difference_kind::station_only_in_second ||
           difference.kind == difference_kind::station_value ||
           difference.kind == difference_kind::station_element;
}

} // namespace

bool can_take_over(const setup_difference& difference) {
    switch (difference.kind) {
    case difference_kind::station_only_in_first:
        return difference.first_station != nullptr;
    case difference_kind::station_only_in_second:
        return difference.second_station != nullptr;
    case difference_kind::station_element:
    case difference_kind::setting_element:
        return difference.first_parent && (difference.first_element || difference.second_element);
    case difference_kind::setting:
    case difference_kind::station_value:
        break;
    }
    return difference.first_element && difference.second_element;
}

take_over_result take_over(change_step& step, TiXmlElement* stations,
                           const std::vector<setup_difference>& differences,
                           const std::vector<size_t>& chosen, take_over_scope scope, xml_encoding into,
                           xml_encoding from) {
    taker take(step, stations, into, from);
    // in the list's order, each once: a value after the element that holds it was put in
    // is not there to take
    const std::set<size_t> ordered(chosen.begin(), chosen.end());
    for (size_t index : ordered) {
        if (index >= differences.size() || !can_take_over(differences[index])) continue;
        const setup_difference& difference = differences[index];
        if (scope == take_over_scope::stations && of_station(difference))
            take.station(difference);
        else
            take.value(difference);
    }
    if (!take.put_in.empty()) step.selection = take.put_in;
    return take.result;
}

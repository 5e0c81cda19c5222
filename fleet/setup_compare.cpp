#include "fleet/setup_compare.h"

#include "station/setup.h"
#include "station/station.h"
#include "fleet/fleet_text.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "station/field_table.h"

#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

using attribute_list = std::vector<std::pair<const char*, const char*>>;

// a value missing on one side, in the user's language
std::string none_text() {
    return ostrel_tr("compare", "(none)");
}

// a field's caption in the user's language, after its sequence's name when it has one
std::string shown_caption(const std::string& sequence_title, const field_info& field) {
    const std::string caption = shown_caption(field);
    if (sequence_title.empty()) return caption;
    return ostrel_arg(ostrel_tr("compare", "%1, %2"), sequence_title, caption);
}

// the part of a path that names a sequence ("slow sequence", "sequence 7"), for its number
constexpr char other_sequence_prefix[] = "sequence ";

// the title of the sequence a path part names
std::string sequence_title_of(const std::string& part) {
    for (int32_t number = 0; const char* name = sequence_name(number); ++number)
        if (part == name) return sequence_title(number);
    int32_t number = 0;
    parse_int(part.c_str() + std::strlen(other_sequence_prefix), &number);
    return sequence_title(number);
}

// how the children of an element are told apart
enum class child_rule {
    plain,         // tag (letter case included) and order among the same tag
    configuration, // sequences by their number; the others plain
    sequence,      // entries by tag in any case, header, channel and port
    outside,       // outside the stations: plain, a port by its type, the stations left out
};

// one child element with the name it is matched by and shown with (sequence names hold
// blanks, which no tag does, so they never meet a tag)
struct keyed_child {
    std::string shown;
    TiXmlElement* element;
    child_rule rule;    // how its own children are told apart
    int occurrence = 1; // among the children of the same key
    bool matched = false;
};

std::string upper(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out)
        c = ascii_upper(c);
    return out;
}

// stations: the STATIONS element whose stations are compared on their own (outside rule)
void key_children(TiXmlElement* parent, child_rule rule, TiXmlElement* stations,
                  std::vector<keyed_child>& out) {
    size_t count = 0;
    for (TiXmlElement* child = xml_first_element(parent); child; child = xml_next_element(child)) {
        if (rule == child_rule::outside && parent == stations && is_station_element(child)) continue;
        // the entries of the vector are reused from one element to the next: no allocation
        // once the strings have grown
        if (count == out.size()) out.emplace_back();
        keyed_child& keyed = out[count++];
        keyed.shown.clear();
        keyed.occurrence = 1;
        keyed.matched = false;
        keyed.element = child;
        keyed.rule = child_rule::plain;
        if (rule == child_rule::configuration && xml_name_equals(child, "ACQUISITION_SEQUENCE")) {
            int32_t number = xml_attr_int(child, "value");
            const char* name = sequence_name(number);
            keyed.shown = name ? name : other_sequence_prefix + std::to_string(number);
            keyed.rule = child_rule::sequence;
        } else if (rule == child_rule::sequence) {
            for (const char* c = xml_name(child); *c; ++c)
                keyed.shown += ascii_upper(*c);
            for (const char* attribute : {"header", "channel", "port"}) {
                if (!xml_attr(child, attribute)) continue;
                char number[16];
                std::snprintf(number, sizeof number, "%ld",
                              static_cast<long>(xml_attr_int(child, attribute)));
                keyed.shown += ' ';
                keyed.shown += attribute;
                keyed.shown += ' ';
                keyed.shown += number;
            }
        } else if (rule == child_rule::outside) {
            keyed.shown = xml_name(child);
            keyed.rule = child_rule::outside;
            // the ports are told apart by their type, as the setup finds them
            if (xml_name_equals(child, "COMPORT") && xml_attr(child, "type"))
                keyed.shown += " " + upper(xml_attr(child, "type"));
        } else {
            keyed.shown = xml_name(child);
            if (keyed.shown == "CONFIGURATION") keyed.rule = child_rule::configuration;
        }
    }
    out.resize(count);
    // the second and later children of one key are told apart by their order: "PROBES_POWER #2"
    std::unordered_map<std::string, int> seen;
    for (keyed_child& child : out)
        child.occurrence = ++seen[child.shown];
    for (keyed_child& child : out) {
        if (child.occurrence == 1) continue;
        child.shown += " #" + std::to_string(child.occurrence);
    }
    // the shown names now hold the occurrence: they are the keys
}

class comparer {
public:
    comparer(myXMLdocument& first, myXMLdocument& second, std::vector<setup_difference>& out)
        : first_encoding_(first.encoding()), second_encoding_(second.encoding()), out_(out) {}

    // the stations of both STATIONS elements; false when step asked to stop
    bool compare_stations(TiXmlElement* first_stations, TiXmlElement* second_stations,
                          const work_step& step) {
        std::vector<TiXmlElement*> second_list;
        std::unordered_map<std::string, std::vector<size_t>> by_id;
        for (TiXmlElement* station : stations_in(second_stations)) {
            by_id[station_id_key(xml_attr_text(station, "id"))].push_back(second_list.size());
            second_list.push_back(station);
        }
        stations_a_ = first_stations;
        stations_b_ = second_stations;
        std::vector<bool> matched(second_list.size(), false);
        std::unordered_map<std::string, size_t> taken; // stations of each ID matched so far
        long total = 0, done = 0;
        if (step) {
            const station_range counted = stations_in(first_stations);
            total = std::distance(counted.begin(), counted.end());
        }
        for (TiXmlElement* station : stations_in(first_stations)) {
            if (!go_on(step, done++, total)) return false;
            std::string key = station_id_key(xml_attr_text(station, "id"));
            size_t& next = taken[key];
            auto found = by_id.find(key);
            station_ = utf8_of(xml_attr_text(station, "id"), first_encoding_);
            if (found == by_id.end() || next >= found->second.size()) {
                setup_difference difference{};
                difference.kind = difference_kind::station_only_in_first;
                difference.station = station_;
                difference.first_station = station;
                out_.push_back(std::move(difference));
                continue;
            }
            size_t index = found->second[next++];
            matched[index] = true;
            first_station_ = station;
            second_station_ = second_list[index];
            path_.clear();
            compare_element(station, second_list[index], child_rule::plain, child_rule::plain, true, 0);
        }
        for (size_t i = 0; i < second_list.size(); ++i) {
            if (matched[i]) continue;
            setup_difference difference{};
            difference.kind = difference_kind::station_only_in_second;
            difference.station = utf8_of(xml_attr_text(second_list[i], "id"), second_encoding_);
            difference.second_station = second_list[i];
            out_.push_back(std::move(difference));
        }
        return go_on(step, done, total);
    }

    // one setting element of both setups: its attributes, under the name shown
    void compare_setting(TiXmlElement* first, TiXmlElement* second, const std::string& shown) {
        station_.clear();
        first_station_ = second_station_ = nullptr;
        path_.assign(1, &shown);
        compare_attributes(first, second, child_rule::plain, false, difference_kind::setting);
        path_.clear();
        settings_.emplace_back(first, second);
    }

    // everything outside the stations and the settings compared before: the root's name
    // and attributes, then every element below it
    void compare_outside(TiXmlElement* first_root, TiXmlElement* second_root) {
        station_.clear();
        first_station_ = second_station_ = nullptr;
        outside_ = true;
        path_.clear();
        root_name_ = xml_name(first_root);
        if (root_name_ != xml_name(second_root)) {
            setup_difference difference{};
            difference.kind = difference_kind::setting;
            difference.attribute = "root element";
            difference.first_value = utf8_of(xml_name(first_root), first_encoding_);
            difference.second_value = utf8_of(xml_name(second_root), second_encoding_);
            out_.push_back(std::move(difference));
        }
        // the root's attributes under its name, the elements below it by their own path
        path_.push_back(&root_name_);
        compare_attributes(first_root, second_root, child_rule::plain, false, difference_kind::setting);
        path_.clear();
        compare_children(first_root, second_root, child_rule::outside, 0);
        outside_ = false;
    }

private:
    // attribute values read the same: the compare keyword and gsm_call in any letter case
    bool same_value(const char* name, const char* a, const char* b, child_rule rule) {
        if (first_encoding_ == second_encoding_ ? std::strcmp(a, b) == 0
                                                : utf8_of(a, first_encoding_) == utf8_of(b, second_encoding_))
            return true;
        bool any_case = (rule == child_rule::sequence && std::strcmp(name, "compare") == 0) ||
                        std::strcmp(name, "gsm_call") == 0 || std::strcmp(name, "type") == 0;
        return any_case && upper(a) == upper(b);
    }

    // the rule an element's own attributes are read under (that of the children of its parent)
    void compare_attributes(TiXmlElement* a, TiXmlElement* b, child_rule rule, bool station_level,
                            difference_kind kind) {
        secret_ = xml_name_equals(a, "PIN_CODE") || xml_name_equals(b, "PIN_CODE");
        xml_attributes(a, attributes_a_);
        xml_attributes(b, attributes_b_);
        for (const auto& attribute : attributes_a_) {
            const char* other = xml_attr(b, attribute.first);
            if (other && same_value(attribute.first, attribute.second, other, rule)) continue;
            add_value(kind, attribute.first, attribute.second, other, station_level, a, b, rule);
        }
        for (const auto& attribute : attributes_b_) {
            if (xml_attr(a, attribute.first)) continue;
            add_value(kind, attribute.first, nullptr, attribute.second, station_level, a, b, rule);
        }
    }

    // the field of the table that an attribute of element is, with the caption the user knows
    // it by; null for content no dialog edits
    const field_info* field_of(TiXmlElement* element, const char* name, bool station_level,
                               difference_kind kind, child_rule rule, std::string* caption) const {
        const field_info* field = nullptr;
        if (station_level) {
            field = find_field("STATION", name);
        } else if (kind == difference_kind::setting) {
            if (xml_name_equals(element, "COMPORT") && std::strcmp(name, "port") == 0)
                field =
                    find_field(std::string("COMPORT[") +
                               (xml_attr_equals(element, "type", "modem") ? "modem" : "direct") + "]/port");
            else if (xml_name_equals(element, "PATH_DATA_BIN") || xml_name_equals(element, "PATH_DATA_XML"))
                field = find_field(upper(xml_name(element)), name);
        } else if (rule == child_rule::sequence) {
            if (xml_name_equals(element, "ACQ"))
                field = find_field(
                    channel_field_key(xml_attr_int(element, "port"), xml_attr_int(element, "channel"), name));
            else if (xml_name_equals(element, "ACQ_VBAT") && std::strcmp(name, "threshold") == 0)
                field = find_field("ACQ_VBAT/threshold");
            if (field && path_.size() >= 2) {
                // the sequence as its dialog's title names it: "Slow sequence, "
                *caption = shown_caption(sequence_title_of(*path_[1]), *field);
                return field;
            }
        } else if (path_.size() == 2 && *path_[0] == "CONFIGURATION") {
            field = find_field(*path_[1], name);
        }
        if (field) *caption = shown_caption(std::string(), *field);
        return field;
    }

    // a and b: the values (null where missing); first and second: the elements holding them
    void add_value(difference_kind kind, const char* name, const char* a, const char* b, bool station_level,
                   TiXmlElement* first, TiXmlElement* second, child_rule rule) {
        TiXmlElement* element = first ? first : second;
        setup_difference difference{};
        difference.kind = kind;
        difference.first_element = first;
        difference.second_element = second;
        difference.attribute_name = name;
        difference.station = station_;
        difference.first_station = first_station_;
        difference.second_station = second_station_;
        difference.path = path_text();
        // a port element's "port" is the port's name
        difference.attribute =
            kind == difference_kind::setting && !outside_ && std::strcmp(name, "port") == 0 ? "name" : name;
        difference.first_value = a ? utf8_of(a, first_encoding_) : none_text();
        difference.second_value = b ? utf8_of(b, second_encoding_) : none_text();
        // a SIM card's PIN is shown as the list shows it: one asterisk per character, wherever
        // it is kept (the station's pin, the PIN_CODE of its configuration)
        if (secret_ || upper(name) == "PIN") {
            if (a) difference.first_value = masked_pin(difference.first_value.c_str(), true);
            if (b) difference.second_value = masked_pin(difference.second_value.c_str(), true);
        }
        const field_info* field =
            outside_ ? nullptr : field_of(element, name, station_level, kind, rule, &difference.field);
        if (field) {
            if (field->kind == field_value_kind::secret) {
                // that the PIN differs, never the PIN
                difference.first_shown = difference.second_shown = "";
            } else {
                difference.first_shown =
                    a ? shown_value(*field, utf8_of(a, first_encoding_).c_str()) : none_text();
                difference.second_shown =
                    b ? shown_value(*field, utf8_of(b, second_encoding_).c_str()) : none_text();
            }
        }
        out_.push_back(std::move(difference));
    }

    // the path of the element being compared, its parts joined by "/"
    std::string path_text() const {
        std::string text;
        for (const std::string* part : path_) {
            if (!text.empty()) text += '/';
            text += *part;
        }
        return text;
    }

    // a and b at the path: their attributes read under attribute_rule (that of the children
    // of their parent), their children told apart by children_rule; depth picks the lists
    // of children kept from one element to the next, so a walk allocates next to nothing
    void compare_element(TiXmlElement* a, TiXmlElement* b, child_rule attribute_rule,
                         child_rule children_rule, bool station_level, size_t depth) {
        // a port or folder element's attributes were compared as a setting already
        bool setting = false;
        for (const auto& pair : settings_)
            setting = setting || (outside_ && pair.first == a && pair.second == b);
        if (!setting)
            compare_attributes(a, b, attribute_rule, station_level,
                               outside_ ? difference_kind::setting : difference_kind::station_value);
        compare_children(a, b, children_rule, depth);
    }

    // the children of a and b, told apart by children_rule
    void compare_children(TiXmlElement* a, TiXmlElement* b, child_rule children_rule, size_t depth) {
        if (children_a_.size() <= depth) {
            children_a_.resize(depth + 1);
            children_b_.resize(depth + 1);
        }
        key_children(a, children_rule, stations_a_, children_a_[depth]);
        key_children(b, children_rule, stations_b_, children_b_[depth]);
        // the recursion may grow the outer vectors: index them again after each call
        for (size_t i = 0; i < children_a_[depth].size(); ++i) {
            keyed_child& child = children_a_[depth][i];
            keyed_child* other = nullptr;
            for (keyed_child& candidate : children_b_[depth]) {
                if (!candidate.matched && candidate.shown == child.shown) {
                    other = &candidate;
                    break;
                }
            }
            path_.push_back(&child.shown);
            if (!other) {
                add_element(true, child.element, a, children_rule);
            } else {
                other->matched = true;
                compare_element(child.element, other->element, children_rule, child.rule, false, depth + 1);
            }
            path_.pop_back();
        }
        for (keyed_child& child : children_b_[depth]) {
            if (child.matched) continue;
            path_.push_back(&child.shown);
            add_element(false, child.element, a, children_rule);
            path_.pop_back();
        }
    }

    // element: the one on its side; first_parent: the element it sits under (or would) in the
    // first setup; rule: how it was told apart from its siblings
    void add_element(bool in_first, TiXmlElement* element, TiXmlElement* first_parent, child_rule rule) {
        setup_difference difference{};
        difference.kind = outside_ ? difference_kind::setting_element : difference_kind::station_element;
        (in_first ? difference.first_element : difference.second_element) = element;
        difference.first_parent = first_parent;
        difference.station = station_;
        difference.first_station = first_station_;
        difference.second_station = second_station_;
        difference.path = path_text();
        difference.in_first = in_first;
        // a channel a sequence measures on one side only: its row of the dialogs, measured or not
        if (rule == child_rule::sequence && xml_name_equals(element, "ACQ") && path_.size() >= 2) {
            const field_info* field = find_field(channel_field_key(
                xml_attr_int(element, "port"), xml_attr_int(element, "channel"), "present"));
            if (field) {
                difference.field = shown_caption(sequence_title_of(*path_[1]), *field);
                const std::string measured = ostrel_tr("compare", "measured"),
                                  not_measured = ostrel_tr("compare", "not measured");
                difference.first_shown = in_first ? measured : not_measured;
                difference.second_shown = in_first ? not_measured : measured;
            }
        }
        out_.push_back(std::move(difference));
    }

    xml_encoding first_encoding_, second_encoding_;
    std::vector<setup_difference>& out_;
    std::string station_;
    TiXmlElement* first_station_ = nullptr;
    TiXmlElement* second_station_ = nullptr;
    attribute_list attributes_a_, attributes_b_;
    bool outside_ = false; // comparing what lies outside the stations
    bool secret_ = false;  // the attributes compared are those of a PIN_CODE
    TiXmlElement* stations_a_ = nullptr;
    TiXmlElement* stations_b_ = nullptr;
    std::vector<std::pair<TiXmlElement*, TiXmlElement*>> settings_; // compared as settings
    std::string root_name_;
    std::vector<const std::string*> path_;
    std::vector<std::vector<keyed_child>> children_a_, children_b_; // by depth
};

} // namespace

std::vector<setup_difference> compare_setups(myXMLdocument& first, myXMLdocument& second,
                                             const work_step& step) {
    std::vector<setup_difference> out;
    setup_elements a = complete_setup(first);
    setup_elements b = complete_setup(second);
    comparer compare(first, second, out);
    if (!compare.compare_stations(a.el_stations, b.el_stations, step)) return out;
    compare.compare_setting(a.el_com_direct, b.el_com_direct, "COMPORT direct");
    compare.compare_setting(a.el_com_modem, b.el_com_modem, "COMPORT modem");
    compare.compare_setting(a.el_path_bin, b.el_path_bin, "PATH_DATA_BIN");
    compare.compare_setting(a.el_path_xml, b.el_path_xml, "PATH_DATA_XML");
    if (first.root && second.root) compare.compare_outside(first.root, second.root);
    return out;
}

std::string difference_line(const setup_difference& difference, const std::string& first_name,
                            const std::string& second_name, const char* arrow) {
    // "field: before -> after"
    auto change = [arrow](const std::string& what, const std::string& before, const std::string& after) {
        return ostrel_arg(ostrel_tr("compare", "%1: %2 %3 %4"), what, before, arrow, after);
    };
    std::string line;
    switch (difference.kind) {
    case difference_kind::station_only_in_first:
        line = ostrel_arg(ostrel_tr("compare", "only in %1"), first_name);
        break;
    case difference_kind::station_only_in_second:
        line = ostrel_arg(ostrel_tr("compare", "only in %1"), second_name);
        break;
    case difference_kind::station_element:
    case difference_kind::setting_element:
        if (!difference.field.empty())
            line = change(difference.field, difference.first_shown, difference.second_shown);
        else
            line = ostrel_arg(ostrel_tr("compare", "%1: only in %2"), difference.path,
                              difference.in_first ? first_name : second_name);
        break;
    case difference_kind::setting:
    case difference_kind::station_value:
        if (!difference.field.empty()) {
            // a PIN has no values shown: that it differs is all
            if (difference.first_shown.empty() && difference.second_shown.empty())
                line = ostrel_arg(ostrel_tr("compare", "%1: changed"), difference.field);
            else
                line = change(difference.field, difference.first_shown, difference.second_shown);
        } else {
            std::string what = difference.path;
            if (!difference.path.empty() && !difference.attribute.empty()) what += " ";
            what += difference.attribute;
            line = change(what, difference.first_value, difference.second_value);
        }
        break;
    }
    if (difference.kind == difference_kind::setting || difference.kind == difference_kind::setting_element)
        return line;
    return ostrel_arg(ostrel_tr("compare", "station %1: %2"), difference.station, line);
}

/*
 * Keeps a searchable, sortable list of stations over the setup's XML elements. reload turns the
 * stations into entries of folded texts and sort keys, with energy budgets cached by element
 * pointer in batteries_; refresh then filters and sorts the entries into shown_. A new find text
 * or sort runs only refresh, so it reads no XML. The element pointers are borrowed: once elements
 * are swapped or removed, replace or reload has to run before the list is used again. The free
 * functions pick a station ID, fold letter case and turn the sort into setting text and back.
 */
#include "app/station_list_view.h"

#include "lib/lib_text.h"
#include "lib/lib_xml.h"
#include "lib/lib_tr.h"
#include "station/setup.h"

#include <algorithm>

namespace {

constexpr int32_t first_station_id = 100;
// The top of int32_t: adding one to it would overflow, which is undefined for signed numbers.
constexpr int32_t largest_id = 2147483647;

// byte order after folding letter case, so "b" and "B" sort together
int compare_text(const std::string& a, const std::string& b) {
    // Works on bytes from the left, taken as unsigned: the phone number "10" sorts before "9", and
    // accented letters come after "z". The folding was done earlier, in fill.
    return a.compare(b);
}

} // namespace

int32_t next_free_station_id(TiXmlElement* container) {
    std::vector<int32_t> ids;
    for (TiXmlElement* station : stations_in(container))
        ids.push_back(xml_attr_int(station, "id"));
    int32_t largest = 0;
    for (int32_t id : ids)
        largest = std::max(largest, id);
    if (largest <= 0) return first_station_id;
    if (largest < largest_id) return largest + 1;
    // every number above the largest is taken: the first gap from 100 up; with n stations
    // there is one among the n + 1 numbers from 100
    std::sort(ids.begin(), ids.end());
    int32_t candidate = first_station_id;
    // With the IDs 100, 101, 101, 103 and 2147483647 the candidate goes from 100 to 102; the
    // second 101 is then below it and skipped, 103 is above it and ends the loop, and 102 is
    // returned.
    for (int32_t id : ids) {
        if (id < candidate) continue;
        if (id > candidate) break;
        ++candidate;
    }
    return candidate;
}

std::string fold_letter_case(const std::string& text, bool utf8) {
    std::string folded = text;
    for (size_t i = 0; i < folded.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(folded[i]);
        if (byte >= 'A' && byte <= 'Z') {
            folded[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (!utf8) {
            // Latin-1 capitals U+00C0..U+00DE, but for the multiplication sign U+00D7
            if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) folded[i] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xC3 && i + 1 < folded.size()) {
            // the same letters in UTF-8: 0xC3 0x80..0x9E
            unsigned char next = static_cast<unsigned char>(folded[i + 1]);
            // Only the second byte changes, so the length stays: 0xC3 0x89 (É) becomes 0xC3 0xA9
            // (é). 0x97 is the multiplication sign again.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

void station_list_view::fill(entry& item, TiXmlElement* station) {
    item.station = station;
    item.id = xml_attr_int(station, "id");
    // the texts are written over the entry's own, whose room is used again
    item.id_text = xml_attr_text(station, "id");
    fold_in_place(item.id_text);
    item.phone = xml_attr_text(station, "phone_nbr");
    fold_in_place(item.phone);
    item.description = xml_attr_text(station, "description");
    fold_in_place(item.description);
    item.pin_shown = masked_pin(xml_attr_text(station, "pin"), utf8_);
    // try_emplace adds an empty record only when the station has none, so the budget is computed
    // on the first fill and reused on later ones. After a change to the station its record must be
    // erased before fill, or the old battery life stays.
    auto [place, made] = batteries_.try_emplace(station);
    if (made) {
        const energy_budget budget = station_budget(station, model_);
        battery& kept = place->second;
        kept.known = budget.known;
        kept.below_service = budget.below_service;
        kept.life_days = budget.life_days;
        kept.gsm_hours_per_month = budget.gsm_hours_per_month;
        kept.charge_per_day = budget.charge_per_day;
    }
    item.life_key = place->second.known ? place->second.life_days : -1;
}

void station_list_view::fold_in_place(std::string& text) const {
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        // nothing to fold: most texts are digits, signs and lower case letters
        if ((byte >= 'A' && byte <= 'Z') || byte >= 0x80) {
            text = fold_letter_case(text, utf8_);
            return;
        }
    }
}

void station_list_view::reload(TiXmlElement* container, bool utf8) {
    // a budget read in the other encoding, or with another model, is computed again
    const power_model model = current_power_model();
    if (utf8 != utf8_ || model != model_) batteries_.clear();
    // fill reads both utf8_ and model_, so they must be set before the loop.
    utf8_ = utf8;
    model_ = model;
    size_t count = 0;
    for (TiXmlElement* station : stations_in(container)) {
        if (count == entries_.size()) entries_.emplace_back();
        fill(entries_[count++], station);
    }
    entries_.resize(count);
    // the budgets of stations that left the list are dropped: an element freed later may
    // come back at the same address as another station
    if (batteries_.size() > count) {
        // Every listed station has a record by now, so a larger map holds records of stations no
        // longer listed. After one of 3 stations is deleted, 3 records stand against 2 entries,
        // and the map is rebuilt with 2.
        std::unordered_map<TiXmlElement*, battery> kept;
        kept.reserve(count);
        for (const entry& item : entries_)
            kept.emplace(item.station, batteries_.at(item.station));
        batteries_.swap(kept);
    }
    // Folded again because the encoding may have changed; matches compares bytes, so both sides
    // need the same folding.
    folded_find_ = fold_letter_case(find_text_, utf8_);
    refresh();
}

void station_list_view::forget_batteries(const std::vector<TiXmlElement*>& stations) {
    // Until the next fill of such a station battery_of returns null for it and battery_totals
    // leaves it out.
    for (TiXmlElement* station : stations)
        batteries_.erase(station);
}

// The pointer leads into batteries_: it ends when the record is erased or the map is cleared or
// rebuilt by reload, so it should not be kept across those calls.
const station_list_view::battery* station_list_view::battery_of(TiXmlElement* station) const {
    auto found = batteries_.find(station);
    return found == batteries_.end() ? nullptr : &found->second;
}

std::string station_list_view::battery_text(const battery& item) {
    return item.known ? days_text(item.life_days) : "?";
}

fleet_budget station_list_view::battery_totals(TiXmlElement** shortest) const {
    fleet_budget totals;
    TiXmlElement* shortest_station = nullptr;
    energy_budget budget;
    for (const entry& item : entries_) {
        const battery* kept = battery_of(item.station);
        if (!kept) continue;
        budget.known = kept->known;
        budget.below_service = kept->below_service;
        budget.life_days = kept->life_days;
        budget.gsm_hours_per_month = kept->gsm_hours_per_month;
        budget.charge_per_day = kept->charge_per_day;
        // the first of the shortest, in file order
        if (kept->known && (!shortest_station || kept->life_days < totals.shortest_life))
            shortest_station = item.station;
        // Has to follow the comparison above, which reads the shortest life as the earlier
        // stations left it.
        add_to_fleet(totals, budget);
    }
    if (shortest) *shortest = shortest_station;
    return totals;
}

void station_list_view::replace(const std::unordered_map<TiXmlElement*, TiXmlElement*>& swapped,
                                const std::unordered_set<TiXmlElement*>& changed) {
    for (entry& item : entries_) {
        auto found = swapped.find(item.station);
        if (found != swapped.end()) {
            batteries_.erase(item.station);
            // The element put in may have a record from an earlier reading; without this erase
            // fill would reuse it.
            batteries_.erase(found->second);
            fill(item, found->second);
        } else if (changed.count(item.station)) {
            batteries_.erase(item.station);
            fill(item, item.station);
        }
    }
    // Pointers are exchanged in place and refresh is not called, so a row stays where it is even
    // if its new texts no longer match the find text or the sort.
    for (TiXmlElement*& station : shown_) {
        auto found = swapped.find(station);
        if (found != swapped.end()) station = found->second;
    }
}

void station_list_view::set_find_text(const std::string& text) {
    find_text_ = text;
    folded_find_ = fold_letter_case(text, utf8_);
    refresh();
}

void station_list_view::sort_by(int column) {
    if (column < id_column || column >= column_count) return;
    // Must be worked out before sort_column_ changes, since it compares with the previous column.
    // Another column starts ascending.
    descending_ = column == sort_column_ ? !descending_ : false;
    sort_column_ = column;
    refresh();
}

void station_list_view::set_sort(int column, bool descending) {
    const bool known = column >= id_column && column < column_count;
    sort_column_ = known ? column : -1;
    descending_ = known && descending;
    refresh();
}

bool station_list_view::matches(const entry& item) const {
    if (folded_find_.empty()) return true;
    return item.id_text.find(folded_find_) != std::string::npos ||
           item.phone.find(folded_find_) != std::string::npos ||
           item.description.find(folded_find_) != std::string::npos;
}

void station_list_view::refresh() {
    // Indices into entries_ are sorted instead of the entries, which stay in document order for
    // the next refresh.
    std::vector<size_t> order;
    order.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (matches(entries_[i])) order.push_back(i);
    }
    if (sort_column_ >= 0) {
        const int column = sort_column_;
        const bool down = descending_;
        // equal keys keep their document order, whichever way the list is sorted
        std::stable_sort(order.begin(), order.end(), [this, column, down](size_t a, size_t b) {
            const entry& x = entries_[a];
            const entry& y = entries_[b];
            int sign = 0;
            switch (column) {
            case id_column:
                sign = x.id < y.id ? -1 : (x.id > y.id ? 1 : 0);
                break;
            case phone_column:
                sign = compare_text(x.phone, y.phone);
                break;
            case pin_column:
                sign = compare_text(x.pin_shown, y.pin_shown);
                break;
            case battery_column:
                sign = x.life_key < y.life_key ? -1 : (x.life_key > y.life_key ? 1 : 0);
                break;
            default:
                sign = compare_text(x.description, y.description);
                break;
            }
            // Descending asks for the opposite sign and does not negate the ascending answer:
            // negation would call equal keys "less" than each other, which std::stable_sort does
            // not allow.
            return down ? sign > 0 : sign < 0;
        });
    }
    shown_.clear();
    shown_.reserve(order.size());
    for (size_t index : order)
        shown_.push_back(entries_[index].station);
}

bool station_list_view::shows(TiXmlElement* station) const {
    return station && std::find(shown_.begin(), shown_.end(), station) != shown_.end();
}

std::string station_list_view::count_caption() const {
    return ostrel_arg(ostrel_tr("Fmain", "%1 of %2 stations"), shown_.size(), entries_.size());
}

namespace {
// by column_index
const char* const sort_column_names[] = {"id", "phone", "pin", "battery", "description"};
} // namespace

std::string sort_setting_text(int column, bool descending) {
    // Checked before the name table is indexed; -1, the document order, ends here too.
    if (column < station_list_view::id_column || column >= station_list_view::column_count) return "file";
    return std::string(sort_column_names[column]) + (descending ? " descending" : " ascending");
}

bool parse_sort_setting(const std::string& text, int* column, bool* descending) {
    if (text == "file") {
        *column = -1;
        *descending = false;
        return true;
    }
    for (int i = station_list_view::id_column; i < station_list_view::column_count; ++i) {
        // Builds the texts as sort_setting_text does, so the two must change together. The whole
        // text has to match: "id" alone or "ID ascending" gives false.
        const std::string name = sort_column_names[i];
        for (bool down : {false, true}) {
            if (text != name + (down ? " descending" : " ascending")) continue;
            *column = i;
            *descending = down;
            return true;
        }
    }
    return false;
}

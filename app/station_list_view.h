#pragma once
// The station list as the main window shows it: which stations of the setup are shown (the
// find text), in which order (a sort by one column) and the ID a new station receives. A
// view over the document: it never changes the document or the order of its stations.

#include "fleet/energy_budget.h"
#include "station/station.h" // masked_pin, for the list's PIN column

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TiXmlElement;

// the ID a new station receives: the largest ID of the stations in container, read as the
// station dialog reads it, plus one; 100 when no station has an ID above 0; when the largest
// is 2147483647, the smallest number from 100 up that no station has
int32_t next_free_station_id(TiXmlElement* container);

// the text with its letters in lower case: ASCII, and the Latin-1 letters of the document's
// encoding (one byte each in Latin-1, two bytes in UTF-8)
std::string fold_letter_case(const std::string& text, bool utf8);

class station_list_view {
public:
    // the columns, as the list shows them
    enum column_index {
        id_column = 0,
        phone_column = 1,
        pin_column = 2,
        battery_column = 3, // the battery life in days, from the energy budget
        description_column = 4,
        column_count = 5
    };

    // what the list keeps of a station's energy budget with the program's power model
    struct battery {
        bool known = false;         // false: the budget cannot tell (an interval of 0...)
        bool below_service = false; // known and shorter than the service interval
        double life_days = 0;
        double gsm_hours_per_month = 0;
        double charge_per_day = 0; // mAh
    };

    // reads the stations of container again (its STATION children in document order);
    // the find text and the sort stay. A station's budget is computed once and kept until
    // forget_batteries names it, or the power model changes
    void reload(TiXmlElement* container, bool utf8);
    // the budgets of these stations are computed again at the next reload (a change
    // touched them); forget_all_batteries: of every station (another setup)
    void forget_batteries(const std::vector<TiXmlElement*>& stations);
    void forget_all_batteries() { batteries_.clear(); }
    // after stations were put in the place of others (swapped: the one taken out -> the one
    // put in) and stations changed in place: those read again where they stand, the order
    // and the stations shown kept, as the list shows such rows again one by one
    void replace(const std::unordered_map<TiXmlElement*, TiXmlElement*>& swapped,
                 const std::unordered_set<TiXmlElement*>& changed);

    // shows only the stations whose ID, phone number or description contains text, letter
    // case ignored (never the PIN); "" shows every station
    void set_find_text(const std::string& text);
    const std::string& find_text() const { return find_text_; }

    // a click on a column header: sorts by that column (ID and battery life as numbers, the
    // others as text; a budget that cannot tell sorts before every life); a second click on
    // the same column reverses the order
    void sort_by(int column);
    // sorts by column in the order asked; -1 (or a column the list has not): document order
    void set_sort(int column, bool descending);
    // -1 while the list is in document order
    int sort_column() const { return sort_column_; }
    bool descending() const { return descending_; }

    // the stations shown, in the order shown
    const std::vector<TiXmlElement*>& shown() const { return shown_; }
    // every station of the setup
    size_t total() const { return entries_.size(); }
    // true when station is among the shown ones
    bool shows(TiXmlElement* station) const;
    // "N of M stations"
    std::string count_caption() const;

    // the battery of a station the list holds; null for another
    const battery* battery_of(TiXmlElement* station) const;
    // the list's cell: whole days ("212"), "?" when the budget cannot tell
    static std::string battery_text(const battery& item);
    // the totals of every station of the setup (the find text aside), and the station of
    // the shortest known life (null when none is known)
    fleet_budget battery_totals(TiXmlElement** shortest = nullptr) const;
    // the power model the budgets were computed with
    const power_model& model() const { return model_; }

private:
    struct entry {
        TiXmlElement* station;
        int32_t id;          // as the station dialog reads it
        std::string id_text; // letter case folded, as the three below
        std::string phone;
        std::string description;
        std::string pin_shown; // the PIN as the list shows it (one "*" per character)
        double life_key = 0;   // the life in days; -1 when the budget cannot tell
    };
    bool matches(const entry& item) const;
    // the entry made from the station, its texts folded, its budget from batteries_ (made
    // there first when missing)
    void fill(entry& item, TiXmlElement* station);
    void fold_in_place(std::string& text) const;
    void refresh();

    std::vector<entry> entries_; // document order
    std::vector<TiXmlElement*> shown_;
    std::string find_text_;
    std::string folded_find_;
    bool utf8_ = false;
    int sort_column_ = -1;
    bool descending_ = false;
    // the budgets computed, by station, and the model they were computed with
    std::unordered_map<TiXmlElement*, battery> batteries_;
    power_model model_;
};

// the setting that keeps the list's sort between runs
inline constexpr char list_sort_setting[] = "list_sort";
// the sort as the setting keeps it: "id ascending", "description descending", "file" for
// document order
std::string sort_setting_text(int column, bool descending);
// the sort a setting's text names; false (column and descending untouched) for a text this
// build does not read
bool parse_sort_setting(const std::string& text, int* column, bool* descending);

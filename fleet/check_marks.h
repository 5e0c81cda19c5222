#pragma once
// The findings of the open setup kept station by station, for the marks of the station list
// and the count of the status bar: after a change to a few stations only those stations are
// checked again, with the stations that shared or now share an ID or a phone number with
// them, instead of the whole setup. What it holds is always what check_setup finds.

#include "fleet/check.h"

#include <string>
#include <unordered_map>
#include <vector>

class myXMLdocument;
class TiXmlElement;

class check_marks {
public:
    // checks the whole setup
    void rebuild(myXMLdocument& document);
    // after a change of the setup last rebuilt: touched are the elements changed in place
    // (stations, or elements inside them; others are ignored). Those stations are checked
    // again, and so are stations that joined the list; stations that left it are dropped;
    // the duplicates are found again only among the stations concerned, or those whose rows
    // moved. Another setup, or another list of stations, is checked whole.
    void update(myXMLdocument& document, const std::vector<TiXmlElement*>& touched);

    // the error messages of a station, one a line, as the list's mark shows them; "" for a
    // station without errors or not in the setup
    const std::string& error_note(TiXmlElement* station) const;
    // the warning messages of a station, one a line; "" for a station without warnings
    const std::string& warning_note(TiXmlElement* station) const;
    // the errors and warnings of the whole setup, the ports' included
    finding_count count() const;

private:
    struct entry {
        TiXmlElement* station = nullptr;
        bool has_id = false, has_phone = false;
        std::string id_key, phone_key; // as duplicate_key gives them
        int errors = 0, warnings = 0;  // its own findings, duplicates aside
        std::string own_errors;        // their messages, one a line
        std::string own_warnings;      // the same for the warnings
        std::string shared_phone_text; // the message of a shared phone number
        std::string duplicate_id;      // the message of a shared ID; "" when not shared
        bool shared_phone = false;
        std::string note;         // duplicate_id, then own_errors
        std::string warning_note; // shared_phone_text, then own_warnings
    };
    using groups = std::unordered_map<std::string, std::vector<TiXmlElement*>>;

    // the keys of the ID and phone groups an update must find again
    struct group_keys {
        std::vector<std::string> ids, phones;
        void note(const entry& item);
    };

    // the stations of the setup in list order
    static std::vector<TiXmlElement*> stations_of(TiXmlElement* container);
    // the steps of update: whether to check the whole setup instead; whether the list keeps
    // its places; the entries brought in line with the list; the touched stations checked
    // again; the groups of the noted keys found again
    bool reaches_most(size_t touched, size_t stations) const;
    bool same_places(const std::vector<TiXmlElement*>& now) const;
    void replace_in_place(const std::vector<TiXmlElement*>& now, group_keys& keys);
    void relist(const std::vector<TiXmlElement*>& now, group_keys& keys);
    void recheck_touched(const std::vector<TiXmlElement*>& touched, group_keys& keys);
    void regroup_all(group_keys& keys);
    void recheck(entry& item, group_keys& keys);
    void check_entry(entry& item);
    void join(const entry& item);
    void leave(const entry& item);
    // the duplicate findings of the group under key found again
    void regroup(bool phones, const std::string& key);
    static void compose(entry& item);

    myXMLdocument* document_ = nullptr;
    TiXmlElement* container_ = nullptr;
    bool utf8_ = false;
    std::vector<entry> entries_;                       // list order
    std::unordered_map<TiXmlElement*, size_t> places_; // station -> index in entries_
    groups ids_, phones_;
    // the sums of the entries' own counts, and of the members of groups of two or more
    long own_errors_ = 0, own_warnings_ = 0, shared_ids_ = 0, shared_phones_ = 0;
    finding_count ports_;
};

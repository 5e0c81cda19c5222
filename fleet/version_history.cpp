/*
 * Describes what saves did to a setup by parsing the content before and after and sorting the
 * differences that compare_setups finds. For a save, the differences become counts, then a
 * fixed-form record stored with the version, which is translated only when shown. For one station,
 * the history walks the kept versions from the newest back, comparing neighbours after cutting
 * both down to that station. The older setup always goes first into a comparison, which is what
 * gives "added" and "removed" their meaning.
 */
#include "fleet/version_history.h"

#include "fleet/fleet_text.h"
#include "fleet/setup_compare.h"
#include "lib/file_replace.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "lib/xml_limits.h"
#include "station/setup.h"

#include <cstdio>
#include <memory>
#include <new>

#ifndef OSTREL_VERSION
// Used when the build defines no version; the text is handed to keep_version with each kept
// content.
#define OSTREL_VERSION "unknown"
#endif

namespace {

// Null when the text does not load, so each caller tests the result before using it. The label is
// passed on to the loader.
std::unique_ptr<myXMLdocument> parsed(const std::string& text, const char* label) {
    auto document = std::make_unique<myXMLdocument>(nullptr);
    if (!document->load_text(text.data(), text.size(), label)) return nullptr;
    return document;
}

// leaves in the document only the stations of that ID, so that comparing two versions for
// one station costs what that station costs
void keep_only_station(myXMLdocument& document, const std::string& key) {
    TiXmlElement* stations = complete_setup(document).el_stations;
    for (TiXmlElement* station = xml_first_element(stations); station;) {
        // Taken before the removal, because the station can no longer be asked for its neighbour
        // once it is out of the tree.
        TiXmlElement* next = xml_next_element(station);
        // Both sides go through station_id_key, so IDs are compared in that form and not as
        // written. Elements other than STATION stay.
        if (xml_name_equals(station, "STATION") && station_id_key(xml_attr_text(station, "id")) != key)
            xml_remove_element(stations, station);
        station = next;
    }
}

} // namespace

// A station counts once however many of its values differ: three differences of one station
// followed by one of another give changed = 2. This compares only with the station before, so the
// order of the list must not be disturbed.
version_counts count_differences(const std::vector<setup_difference>& differences) {
    version_counts counts;
    const TiXmlElement* last_changed = nullptr;
    for (const setup_difference& difference : differences) {
        switch (difference.kind) {
        case difference_kind::station_only_in_first:
            ++counts.removed;
            break;
        case difference_kind::station_only_in_second:
            ++counts.added;
            break;
        case difference_kind::station_value:
        case difference_kind::station_element:
            // the differences of one station come together
            if (difference.first_station != last_changed) ++counts.changed;
            last_changed = difference.first_station;
            break;
        case difference_kind::setting:
        case difference_kind::setting_element:
            ++counts.settings;
            break;
        }
    }
    return counts;
}

std::string summary_record(const version_counts& counts) {
    // Large enough for any counts: the words and blanks take 34 characters and four 64-bit numbers
    // at most 20 each, 114 in all before the terminating zero.
    char record[128];
    std::snprintf(record, sizeof record, "added %ld removed %ld changed %ld settings %ld", counts.added,
                  counts.removed, counts.changed, counts.settings);
    return record;
}

bool read_summary_record(const std::string& record, version_counts& counts) {
    // Filled by %n, which sscanf does not count among its 4 results. It must equal the record's
    // length, so text after the last number is refused: "added 2 removed 0 changed 5 settings 1"
    // uses 38 characters, and two more behind it make the sizes differ.
    int used = 0;
    version_counts read;
    if (std::sscanf(record.c_str(), "added %ld removed %ld changed %ld settings %ld%n", &read.added,
                    &read.removed, &read.changed, &read.settings, &used) != 4 ||
        static_cast<size_t>(used) != record.size())
        return false;
    // Assigned only after the whole record matched, so a refused one leaves the caller's counts as
    // they were.
    counts = read;
    return true;
}

std::string summary_text(const std::string& record) {
    version_counts counts;
    if (!read_summary_record(record, counts)) return record;
    if (counts.added == 0 && counts.removed == 0 && counts.changed == 0 && counts.settings == 0)
        return ostrel_tr("versions", "No difference");
    std::string text;
    if (counts.added || counts.removed || counts.changed)
        text = ostrel_arg(ostrel_tr("versions", "Stations added: %1, removed: %2, changed: %3"), counts.added,
                          counts.removed, counts.changed);
    // The number of settings is not shown, only that some changed. When stations changed too,
    // their sentence becomes %1 of the combined one.
    if (counts.settings)
        text = text.empty()
                   ? ostrel_tr("versions", "Ports, folders or other settings changed")
                   : ostrel_arg(ostrel_tr("versions", "%1; ports, folders or other settings changed"), text);
    return text;
}

std::string summary_of_save(const std::string& old_content, const std::string& new_text) {
    try {
        std::unique_ptr<myXMLdocument> before = parsed(old_content, "before");
        std::unique_ptr<myXMLdocument> after = parsed(new_text, "after");
        if (!before || !after) return std::string();
        return summary_record(count_differences(compare_setups(*before, *after)));
    } catch (const std::bad_alloc&) {
        // Running out of memory costs only the summary: the empty text lets keep_replaced_version
        // still keep the content.
        return std::string();
    }
}

bool keep_replaced_version(const std::string& file, const std::string& old_content,
                           const std::string& new_text, std::string* error) {
    return keep_version(file, old_content, summary_of_save(old_content, new_text), OSTREL_VERSION, error);
}

// Returning false covers both "kept" and "nothing to keep", so a caller may go on writing in
// either case. error must not be null, as a failed read writes to it directly.
bool keep_file_before_writing(const std::string& file, const std::string& new_text, std::string* error) {
    std::string old_content, reason;
    // nothing to keep where there is no file yet, or no store to keep it in
    if (version_store_folder().empty() || !path_exists(file)) return false;
    if (read_regular_file(file, xml_file_size_limit(), old_content, &reason) != file_read::read) {
        *error = file + ": " + reason;
        return true;
    }
    return keep_replaced_version(file, old_content, new_text, error);
}

std::string field_change_line(const field_change& change, const char* arrow) {
    // Only when both sides are empty; a value that was filled in or cleared still gets the full
    // line with one side blank.
    if (change.before.empty() && change.after.empty())
        return ostrel_arg(ostrel_tr("compare", "%1: changed"), change.field);
    return ostrel_arg(ostrel_tr("compare", "%1: %2 %3 %4"), change.field, change.before, arrow, change.after);
}

// Cuts both documents down in place, so afterwards they serve only for further comparisons of the
// same ID.
station_change station_differences(myXMLdocument& before, myXMLdocument& after, const std::string& id) {
    station_change change;
    const std::string key = station_id_key(id.c_str());
    keep_only_station(before, key);
    keep_only_station(after, key);
    for (const setup_difference& difference : compare_setups(before, after)) {
        switch (difference.kind) {
        case difference_kind::station_only_in_first:
            change.removed = true;
            break;
        case difference_kind::station_only_in_second:
            change.added = true;
            break;
        case difference_kind::station_value:
        case difference_kind::station_element: {
            field_change field;
            // The wording is chosen in order: the caption with the shown values if there is one,
            // then presence or absence for a whole element, else path and attribute with the
            // stored values.
            if (!difference.field.empty()) {
                field.field = difference.field;
                field.before = difference.first_shown;
                field.after = difference.second_shown;
            } else if (difference.kind == difference_kind::station_element) {
                field.field = difference.path;
                field.before =
                    difference.in_first ? ostrel_tr("versions", "present") : ostrel_tr("compare", "(none)");
                field.after =
                    difference.in_first ? ostrel_tr("compare", "(none)") : ostrel_tr("versions", "present");
            } else {
                field.field = difference.path;
                // The blank goes in only between two non-empty parts: path "A" and attribute "b"
                // give "A b", while either one alone stands without a stray blank.
                if (!difference.path.empty() && !difference.attribute.empty()) field.field += " ";
                field.field += difference.attribute;
                field.before = difference.first_value;
                field.after = difference.second_value;
            }
            change.fields.push_back(std::move(field));
            break;
        }
        // Differences outside the stations survive the cut but say nothing about this station.
        case difference_kind::setting:
        case difference_kind::setting_element:
            break;
        }
    }
    return change;
}

station_history history_of_station(const std::string& file, const std::string& id, const work_step& step) {
    station_history history;
    version_list list = list_versions(file);
    history.problem = list.problem;
    history.unreadable = list.unreadable;
    // each version against what replaced it: the next version, the file itself after the newest
    std::unique_ptr<myXMLdocument> after;
    {
        std::string text, reason;
        if (read_regular_file(file, xml_file_size_limit(), text, &reason) == file_read::read)
            after = parsed(text, file.c_str());
    }
    const long total = static_cast<long>(list.versions.size());
    for (long at = total - 1; at >= 0; --at) {
        // With three versions the step is told 0, 1, 2 of 3. When it asks to stop, the changes
        // found so far are returned.
        if (!go_on(step, total - 1 - at, total)) break;
        const kept_version& version = list.versions[static_cast<size_t>(at)];
        std::string text, error;
        std::unique_ptr<myXMLdocument> before;
        // True means the read failed, as with keep_version; the reason joins the unreadable list
        // and the walk goes on.
        if (read_version(version, text, &error)) {
            history.unreadable.push_back(error);
        } else {
            before = parsed(text, version.path.c_str());
            if (!before)
                history.unreadable.push_back(version.path + ": " + ostrel_tr("versions", "not a setup"));
        }
        if (!before) continue; // the older one is compared with the next that can be read
        // Null when the file itself could not be read or parsed; the newest usable version then
        // only serves as the newer side for the next one. If version 2 of 3 is unreadable, 1 is
        // compared with 3 and the change is listed under number 1.
        if (after) {
            // both documents keep only the station afterwards: the older one is next round's newer
            station_change change = station_differences(*before, *after, id);
            if (change.added || change.removed || !change.fields.empty()) {
                change.number = version.number;
                change.time = version.time;
                change.user = version.user;
                history.changes.push_back(std::move(change));
            }
        }
        // Hands the older setup on instead of parsing it again, so no more than two documents are
        // held at a time.
        after = std::move(before);
    }
    return history;
}

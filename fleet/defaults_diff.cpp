/*
 * Compares a station with a freshly created one, field by field, and prints the differences as
 * lines of text. Both sides are completed copies, so the comparison works on what the dialogs
 * would show and leaves the document's own station elements alone. The field tables drive it:
 * station fields are read by station_value, those of the three sequences by sequence_value, and
 * same_value decides whether two shown texts mean the same. The resulting list is turned into
 * lines by default_difference_line. The command-line mode loads and completes the setup file
 * first, then reports for one station or for all of them, with the exit status telling whether
 * something differed.
 */
#include "fleet/defaults_diff.h"

#include "acquisition/channel_rows.h"
#include "acquisition/sequence.h"
#include "station/setup.h"
#include "fleet/command_modes.h"
#include "fleet/fleet_text.h"
#include "lib/lib_locale.h"
#include "lib/lib_text.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "station/field_table.h"
#include "station/station.h"

#include <memory>
#include <ostream>

namespace {

// the n-th (1-based) CONDITIONAL_ACTION of the on-board port, as the sequence dialog reads them:
// the first fills the first line, every later one the second
TiXmlElement* action_entry(TiXmlElement* sequence, int line) {
    TiXmlElement* found = nullptr;
    int seen = 0;
    for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry)) {
        if (!xml_name_equals(entry, "CONDITIONAL_ACTION") || xml_attr_int(entry, "port") != 0) continue;
        ++seen;
        if (seen == line || (line == 2 && seen > 2)) found = entry;
        if (line == 1 && seen == 1) return entry;
    }
    return found;
}

TiXmlElement* acq_entry(TiXmlElement* sequence, int port, int channel) {
    // If the same port and channel occur twice, the first entry counts.
    for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry))
        if (xml_name_equals(entry, "ACQ") && xml_attr_int(entry, "port") == port &&
            xml_attr_int(entry, "channel") == channel)
            return entry;
    return nullptr;
}

// a sequence field as its dialog shows it; "" where the dialog shows nothing to compare (a
// threshold without a test)
std::string sequence_value(const field_info& field, TiXmlElement* sequence, xml_encoding encoding) {
    const std::string& key = field.key;
    // Keys have the form element/part, so "present", "compare" or "eol" is what follows the slash.
    const std::string part = key.substr(key.find('/') + 1);
    if (field.element == "ACQ") {
        TiXmlElement* entry = acq_entry(sequence, field.port, field.channel);
        if (part == "present")
            return entry ? ostrel_tr("command_line", "measured") : ostrel_tr("command_line", "not measured");
        // No entry, no compare attribute and an unknown compare text all read as no threshold. The
        // value also serves as the index into threshold_items, so the two must keep the same
        // order.
        int test = !entry                                    ? no_threshold
                   : xml_attr_equals(entry, "compare", "ge") ? greater_or_equal
                   : xml_attr_equals(entry, "compare", "lt") ? less_than
                                                             : no_threshold;
        if (part == "compare") return threshold_items()[static_cast<size_t>(test)];
        // A threshold number left in the file without a valid test is not shown, and so cannot
        // count as a difference.
        return test == no_threshold
                   ? ""
                   : shown_value(field, utf8_of(xml_attr_text(entry, "threshold"), encoding).c_str());
    }
    if (field.element == "ACQ_VBAT") {
        TiXmlElement* entry = find_vbat_entry(sequence, 0);
        if (part == "present")
            return entry ? ostrel_tr("command_line", "measured") : ostrel_tr("command_line", "not measured");
        // The presence of the attribute is the switch itself: with it "eol" is on, without it the
        // threshold field is empty.
        const char* threshold = xml_attr(entry, "threshold");
        if (part == "eol") return threshold ? "on" : "off";
        return threshold ? shown_value(field, utf8_of(threshold, encoding).c_str()) : "";
    }
    if (field.element == "CONDITIONAL_SMS") {
        for (TiXmlElement* entry = xml_first_element(sequence); entry; entry = xml_next_element(entry))
            if (xml_name_equals(entry, "CONDITIONAL_SMS")) return "on";
        return "off";
    }
    // CONDITIONAL_ACTION[n]/present or /Sb
    const int line = key[std::string("CONDITIONAL_ACTION[").size()] - '0';
    // line is the single digit after the bracket. Whatever element was not handled above ends up
    // here, so a new kind of sequence field needs its own branch before this point.
    TiXmlElement* entry = action_entry(sequence, line);
    if (part == "present") return entry ? "on" : "off";
    // Without an entry the outputs are left as they are, which is the "keep" item.
    if (!entry) return output_items()[keep];
    // The two masks are turned into one choice per output. part is "S" and a digit, so "S2" picks
    // shown.s2; a choice outside 0 to 2 is shown as keep, which also keeps the index within the
    // list.
    const outputs shown = masks_to_outputs(xml_attr_int(entry, "and"), xml_attr_int(entry, "or"));
    const int bit = part[1] - '0';
    const int chosen = bit == 3 ? shown.s3 : bit == 2 ? shown.s2 : bit == 1 ? shown.s1 : shown.s0;
    return output_items()[static_cast<size_t>(chosen >= 0 && chosen <= 2 ? chosen : keep)];
}

// a station dialog field as the dialog shows it
std::string station_value(const field_info& field, TiXmlElement* station, TiXmlElement* configuration,
                          xml_encoding encoding) {
    // Fields of STATION are attributes of the station itself; the others are looked up in its
    // CONFIGURATION.
    if (field.element == "STATION")
        return shown_value(field, utf8_of(xml_attr_text(station, field.attribute.c_str()), encoding).c_str());
    const char* stored = config_value(configuration, field.element.c_str(), field.attribute.c_str());
    // Only "on", in upper or lower case, counts as on; another text shows as off.
    if (field.kind == field_value_kind::on_off) {
        return ascii_equal_ignoring_case(stored, "on") ? "on" : "off";
    }
    return shown_value(field, utf8_of(stored, encoding).c_str());
}

// a completed copy of the station: what the station dialog would show
struct completed_copy {
    // The detached element is owned here and deleted with the struct, so parts must not be used
    // after it is gone.
    TiXmlElement* element;
    station_parts parts;
    // A null station leaves an empty STATION to complete, which is how a new station comes about.
    // The copy has to come before complete_station, so that the station's own values are there
    // when the missing ones are filled in.
    explicit completed_copy(TiXmlElement* station) : element(xml_add_element(nullptr, "STATION")) {
        if (station) xml_copy_into(element, station);
        parts = complete_station(element);
    }
    ~completed_copy() { xml_delete_detached(element); }
    // A copied struct would delete the same element twice.
    completed_copy(const completed_copy&) = delete;
    completed_copy& operator=(const completed_copy&) = delete;
};

// a decimal number in one spelling: no leading zeros before the point, no trailing zeros
// after it, no sign on zero ("011.90" and "11.9" alike); "" when text is no decimal number
std::string decimal_key(const std::string& text) {
    if (!decimal_number(text.c_str())) return "";
    size_t at = 0;
    bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') ++at;
    size_t point = text.find('.', at);
    std::string whole = text.substr(at, point == std::string::npos ? std::string::npos : point - at);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // A whole part of zeros alone is erased completely, as find_first_not_of then finds nothing;
    // the zero is put back at the end if a fraction follows.
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size()
                                                                     : whole.find_first_not_of('0'));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Zero is settled before the sign is added, so "-0.0" gives "0". "-0.50" goes on with an empty
    // whole part and the fraction "5", and gives "-0.5".
    if (whole.empty() && fraction.empty()) return "0";
    return (negative ? "-" : "") + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
}

// true when the two values, as the dialog shows them, are the same value: the same text, or
// for a decimal number with its unit the same number ("11.90 V" and "11.9 V")
bool same_value(const field_info& field, const std::string& a, const std::string& b) {
    if (a == b) return true;
    // Other kinds are equal by their text alone; "011" and "11" in a text field remain different.
    if (field.kind != field_value_kind::number) return false;
    const std::string unit = field.unit.empty() ? "" : " " + field.unit;
    // Takes the unit off the end and normalises what is left: with the unit V, "011.90 V" gives
    // "11.9". A text that does not end in the unit, such as an empty threshold, gives "".
    auto number_of = [&unit](const std::string& shown) {
        if (unit.empty()) return decimal_key(shown);
        if (shown.size() < unit.size() || shown.compare(shown.size() - unit.size(), unit.size(), unit) != 0)
            return std::string();
        return decimal_key(shown.substr(0, shown.size() - unit.size()));
    };
    const std::string x = number_of(a);
    // The test for an empty key keeps two different texts that are both no number from passing as
    // equal.
    return !x.empty() && x == number_of(b);
}

// a field's caption in the user's language
std::string caption_of(const field_info& field) {
    return shown_caption(field);
}

} // namespace

std::vector<default_difference> station_default_differences(TiXmlElement* station, xml_encoding encoding) {
    std::vector<default_difference> out;
    // Both sides go through the same completion, so a value the file leaves out is compared as the
    // value the dialog would fill in.
    completed_copy current(station);
    completed_copy fresh(nullptr);
    for (const field_info& field : station_fields()) {
        if (field.key == "STATION/id") continue; // every station has its own
        std::string value = station_value(field, current.element, current.parts.configuration, encoding);
        std::string default_value = station_value(field, fresh.element, fresh.parts.configuration, encoding);
        // Both texts of the entry stay empty; that pair is the mark by which
        // default_difference_line chooses the PIN wording.
        if (field.kind == field_value_kind::secret) {
            // the PIN is compared, never shown
            if (std::string(xml_attr_text(current.element, "pin")) != xml_attr_text(fresh.element, "pin"))
                out.push_back({caption_of(field), "", ""});
            continue;
        }
        // The comparison uses the shown values; the wording for the user is applied afterwards, to
        // the pair that is reported.
        if (!same_value(field, value, default_value))
            out.push_back({caption_of(field), shown_in_user_words(field, value),
                           shown_in_user_words(field, default_value)});
    }
    // Slow, fast, health: the same order in both arrays, and the index is also what sequence_title
    // receives.
    TiXmlElement* const current_sequences[] = {current.parts.slow, current.parts.fast, current.parts.health};
    TiXmlElement* const fresh_sequences[] = {fresh.parts.slow, fresh.parts.fast, fresh.parts.health};
    for (int sequence = 0; sequence < 3; ++sequence) {
        for (const field_info& field : sequence_fields()) {
            std::string value = sequence_value(field, current_sequences[sequence], encoding);
            std::string default_value = sequence_value(field, fresh_sequences[sequence], encoding);
            // This also drops a field that is empty on both sides, so the lines below start with a
            // value on at least one side.
            if (same_value(field, value, default_value)) continue;
            // a threshold the new station has no test for: its field's own reset value, and
            // a value equal to it is no difference (the test itself is told on its own line)
            if (default_value.empty()) default_value = shown_value(field, field.default_value.c_str());
            // Compared again because the default may just have been filled in. A station that
            // tests at the reset threshold gets a line for its test and none for its number.
            if (same_value(field, value, default_value)) continue;
            // The new station has a test here and this one has none. Filling the value in also
            // keeps the entry from looking like the PIN's pair of empty texts.
            if (value.empty()) value = ostrel_tr("command_line", "(no test)");
            out.push_back(
                {ostrel_arg(ostrel_tr("command_line", "%1, %2"), sequence_title(sequence), caption_of(field)),
                 shown_in_user_words(field, value), shown_in_user_words(field, default_value)});
        }
    }
    return out;
}

std::string default_difference_line(const default_difference& difference) {
    if (difference.value.empty() && difference.default_value.empty())
        return ostrel_arg(ostrel_tr("command_line", "%1: not the default PIN"), difference.field);
    return ostrel_arg(ostrel_tr("command_line", "%1: %2 (new station: %3)"), difference.field,
                      difference.value, difference.default_value);
}

int defaults_diff_file(const std::string& file, const std::string* station_id, std::ostream& out,
                       std::ostream& err) {
    // load_setup is given err for its messages, so a null result needs no further text here.
    std::unique_ptr<myXMLdocument> document = load_setup(file, false, err);
    if (!document) return 2;
    setup_elements elements = complete_setup(*document);
    bool found = false, differs = false;
    for (TiXmlElement* station : stations_in(elements.el_stations)) {
        const std::string id = utf8_of(xml_attr_text(station, "id"), document->encoding());
        // IDs are compared by their keys, not their spelling, and the loop does not stop at a
        // match: if two stations share the ID, both are reported.
        if (station_id && station_id_key(id.c_str()) != station_id_key(station_id->c_str())) continue;
        found = true;
        for (const default_difference& difference :
             station_default_differences(station, document->encoding())) {
            out << (id.empty() ? ostrel_arg(ostrel_tr("command_line", "station without ID: %1"),
                                            default_difference_line(difference))
                               : ostrel_arg(ostrel_tr("command_line", "station %1: %2"), id,
                                            default_difference_line(difference)))
                << "\n";
            differs = true;
        }
    }
    out.flush();
    // A missing ID is an error just when one was asked for; a setup without stations ends in 0, as
    // nothing differs.
    if (station_id && !found) {
        err << shown_file(file)
            << ": error: " << ostrel_arg(ostrel_tr("command_line", "no station with ID %1"), *station_id)
            << "\n";
        return 2;
    }
    return differs ? 1 : 0;
}

int run_defaults_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.files.size() != 1 || arguments.has_output) {
        err << "ostrel-editor: "
            << ostrel_arg(ostrel_tr("command_line", "--%1 takes one setup file, and --station ID to name one "
                                                    "station"),
                          arguments.option)
            << "\n";
        return 2;
    }
    // A null pointer stands for every station. Otherwise the pointer refers to the caller's
    // arguments, which outlive the call.
    return defaults_diff_file(arguments.files[0], arguments.has_station ? &arguments.station : nullptr, out,
                              err);
}

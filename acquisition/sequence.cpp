/*
 * Finds, stores and removes the entries of an acquisition sequence, translates output choices to
 * bit masks and back, and holds the table of known channels. The store functions change single
 * entries in place. rebuild_sequence then puts the whole sequence in order and generates the
 * entries that follow from the others, so it belongs after the stores: the power state is worked
 * out from the measures present at that moment.
 */
#include "acquisition/sequence.h"

#include "lib/lib_xml.h"
#include "lib/lib_tr.h"

#include <cstdint>
#include <iterator>

namespace {

// the four outputs with their bit, highest first as the dialogs list them
struct output_bit {
    // A pointer to a member of outputs lets one loop handle the four outputs in both directions,
    // as action.*output.choice.
    int outputs::*choice;
    uint32_t bit;
};
const output_bit output_bits[] = {
    {&outputs::s3, 8u}, {&outputs::s2, 4u}, {&outputs::s1, 2u}, {&outputs::s0, 1u}};

// The entry carries the choices only as masks; masks_to_outputs turns them back.
void add_action(TiXmlElement* sequence, const outputs& action) {
    const output_masks masks = outputs_to_masks(action.s3, action.s2, action.s1, action.s0);
    TiXmlElement* entry = xml_add_element(sequence, "CONDITIONAL_ACTION");
    xml_set_attr_int(entry, "port", 0);
    xml_set_attr_int(entry, "and", masks.and_mask);
    xml_set_attr_int(entry, "or", masks.or_mask);
}

} // namespace

// Header, channel and port must all agree, so an entry with the same channel and port under
// another header is passed over. With duplicates the first one is returned.
TiXmlElement* find_acq_entry(TiXmlElement* sequence, int header, int channel, int port) {
    for (TiXmlElement* child = xml_first_element(sequence); child; child = xml_next_element(child)) {
        if (xml_name_equals(child, "ACQ") && xml_attr_int(child, "header") == header &&
            xml_attr_int(child, "channel") == channel && xml_attr_int(child, "port") == port)
            return child;
    }
    return nullptr;
}

TiXmlElement* find_vbat_entry(TiXmlElement* sequence, int channel) {
    for (TiXmlElement* child = xml_first_element(sequence); child; child = xml_next_element(child)) {
        if (xml_name_equals(child, "ACQ_VBAT") && xml_attr_int(child, "channel") == channel) return child;
    }
    return nullptr;
}

// Makes the sequence agree with one row: an unmeasured row loses its entry, a measured one has its
// entry reused in place or added at the end.
void store_acq_entry(TiXmlElement* sequence, int header, int channel, int port, bool measured, int choice,
                     const char* threshold_text) {
    if (!sequence) return;
    TiXmlElement* entry = find_acq_entry(sequence, header, channel, port);
    if (!measured) {
        xml_remove_element(sequence, entry);
        return;
    }
    if (!entry) entry = xml_add_element(sequence, "ACQ");
    // rewritten from scratch: attributes the dialogs do not know are dropped
    xml_clear_attributes(entry);
    xml_set_attr_int(entry, "header", header);
    xml_set_attr_int(entry, "channel", channel);
    xml_set_attr_int(entry, "port", port);
    xml_set_attr(entry, "timeout", "10");
    // Another choice writes neither attribute, and as the old ones were cleared above, an earlier
    // test disappears. The threshold is stored as passed, so it must already have its decimal
    // point.
    if (choice == greater_or_equal || choice == less_than) {
        xml_set_attr(entry, "compare", choice == greater_or_equal ? "ge" : "lt");
        xml_set_attr(entry, "threshold", threshold_text);
    }
}

void store_vbat_entry(TiXmlElement* sequence, bool measured, bool end_of_life, const char* threshold_text) {
    if (!sequence) return;
    TiXmlElement* entry = find_vbat_entry(sequence, 0);
    if (!measured) {
        xml_remove_element(sequence, entry);
        return;
    }
    if (!entry) entry = xml_add_element(sequence, "ACQ_VBAT");
    // Also drops an earlier threshold, so that switching the end-of-life watch off takes effect.
    xml_clear_attributes(entry);
    xml_set_attr_int(entry, "channel", 0);
    // The presence of the attribute is what says that the watch is on.
    if (end_of_life) xml_set_attr(entry, "threshold", threshold_text);
}

bool port_in_use(TiXmlElement* sequence, int port) {
    for (TiXmlElement* child = xml_first_element(sequence); child; child = xml_next_element(child)) {
        // A battery entry is stored without a port, so it is counted here as a use of port 0.
        if (port == 0 && xml_name_equals(child, "ACQ_VBAT")) return true;
        if (xml_name_equals(child, "ACQ") && xml_attr_int(child, "port") == port) return true;
    }
    return false;
}

// Ports 0, 4, 5 and 6 stand for the bits 1, 2, 4 and 8. A sequence with a battery entry and one
// probe on port 5 gives 1 | 4 = 5; an empty one gives 0.
int probes_power_state(TiXmlElement* sequence) {
    return (port_in_use(sequence, 0) ? 1 : 0) | (port_in_use(sequence, 4) ? 2 : 0) |
           (port_in_use(sequence, 5) ? 4 : 0) | (port_in_use(sequence, 6) ? 8 : 0);
}

// "Keep" changes neither mask, so four of them give 255 and 0. With S3 forced to 1, S2 forced to 0
// and the others kept, or becomes 8 and and becomes 255 & (15 & ~4) = 11. The first output forced
// to 0 thus also clears the upper four bits of and.
output_masks outputs_to_masks(int s3, int s2, int s1, int s0) {
    const outputs action{s3, s2, s1, s0};
    uint32_t and_mask = 255u;
    uint32_t or_mask = 0u;
    for (const output_bit& output : output_bits) {
        const int choice = action.*output.choice;
        if (choice == force_1)
            or_mask |= output.bit;
        else if (choice == force_0)
            and_mask &= 15u & ~output.bit;
    }
    return {static_cast<int>(and_mask), static_cast<int>(or_mask)};
}

// The reverse of outputs_to_masks: and 11 lacks bit 4, so S2 is forced to 0, and or 8 has bit 8,
// so S3 is forced to 1. Bits above the lowest four are ignored.
outputs masks_to_outputs(int and_mask, int or_mask) {
    outputs action{keep, keep, keep, keep};
    const uint32_t clear_bits = ~static_cast<uint32_t>(and_mask);
    const uint32_t set_bits = static_cast<uint32_t>(or_mask);
    for (const output_bit& output : output_bits) {
        if (clear_bits & output.bit) action.*output.choice = force_0;
        // Tested last, so an output whose bit is both cleared and set comes out as forced to 1.
        if (set_bits & output.bit) action.*output.choice = force_1;
    }
    return action;
}

// The result runs in a fixed order: power entry, measures and other kept entries, SMS, output
// actions, closing power entry. A null action leaves out its line.
void rebuild_sequence(TiXmlElement* sequence, bool send_sms, const outputs* action_1,
                      const outputs* action_2) {
    if (!sequence) return;
    // Built detached, with no parent, because the old children are still being read while the new
    // ones are made.
    TiXmlElement* rebuilt = xml_add_element(nullptr, "ACQUISITION_SEQUENCE");
    xml_set_attr(rebuilt, "value", xml_attr_text(sequence, "value"));
    // Computed from the sequence as it stands, before it is cleared.
    xml_set_attr_int(xml_add_element(rebuilt, "PROBES_POWER"), "state", probes_power_state(sequence));
    for (TiXmlElement* child = xml_first_element(sequence); child; child = xml_next_element(child)) {
        // regenerated below from the dialog's state
        if (xml_name_equals(child, "PROBES_POWER") || xml_name_equals(child, "CONDITIONAL_ACTION") ||
            xml_name_equals(child, "CONDITIONAL_SMS"))
            continue;
        // Entries of other kinds are copied too, in their old order, so what the dialogs do not
        // know survives.
        xml_copy_into(xml_add_element(rebuilt, xml_name(child)), child);
    }
    if (send_sms) xml_add_element(rebuilt, "CONDITIONAL_SMS");
    if (action_1) add_action(rebuilt, *action_1);
    if (action_2) add_action(rebuilt, *action_2);
    // The second power entry, with state 0, must stay behind the measures and actions.
    xml_set_attr_int(xml_add_element(rebuilt, "PROBES_POWER"), "state", 0);

    // the sequence keeps its own tag and its place among its siblings
    xml_clear(sequence);
    xml_copy_into(sequence, rebuilt);
    // The detached tree belongs to no document, so it has to be deleted here once its content is
    // copied.
    xml_delete_detached(rebuilt);
}

// A pair of port and channel must occur once, since rows and field keys are found by it; a header
// may repeat, as 144 does on ports 0 and 6. Captions need their " : ", after which the help texts
// take the name of what is measured. Rows with row_thresholds_none have no unit, reset text or
// unit name, so code that reads these must expect null.
const channel_row known_channel_rows[] = {
    {0, 163, 1, OSTREL_TR_NOOP("channel", "[163] channel 1 : Digital inputs"), "[-]", "5.0",
     row_thresholds_hidden, OSTREL_TR_NOOP("channel", "no unit")},
    {0, 144, 2, OSTREL_TR_NOOP("channel", "[144] channel 2 : On-board Temperature"), "[°C]", "5.0",
     row_thresholds_hidden, OSTREL_TR_NOOP("channel", "degrees Celsius")},
    {0, 168, 9, OSTREL_TR_NOOP("channel", "[168] Channel 9 : Relative pulse counter #0"),
     OSTREL_TR_NOOP("channel", "[pulse]"), "5.0", row_thresholds_editable,
     OSTREL_TR_NOOP("channel", "pulses")},
    {0, 171, 11, OSTREL_TR_NOOP("channel", "[171] Channel 11 : Relative pulse counter #1"),
     OSTREL_TR_NOOP("channel", "[pulse]"), "5.0", row_thresholds_editable,
     OSTREL_TR_NOOP("channel", "pulses")},
    {0, 173, 13, OSTREL_TR_NOOP("channel", "[173] Channel 13 : Relative pulse counter #2"),
     OSTREL_TR_NOOP("channel", "[pulse]"), "5.0", row_thresholds_editable,
     OSTREL_TR_NOOP("channel", "pulses")},
    {0, 175, 15, OSTREL_TR_NOOP("channel", "[175] Channel 15 : Relative pulse counter #3"),
     OSTREL_TR_NOOP("channel", "[pulse]"), "0.5", row_thresholds_editable,
     OSTREL_TR_NOOP("channel", "pulses")},
    {5, 169, 0, OSTREL_TR_NOOP("channel", "[169] Channel 0 : Voltage input 0-3V"), "[V]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "volts")},
    {5, 176, 1, OSTREL_TR_NOOP("channel", "[176] Channel 1 : Voltage input 0-5V"), "[V]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "volts")},
    {5, 178, 2, OSTREL_TR_NOOP("channel", "[178] Channel 2 : Current input 4-20mA"), "[mA]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "milliamperes")},
    {5, 161, 3, OSTREL_TR_NOOP("channel", "[161] Channel 3 : Current input 4-20mA"), "[mA]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "milliamperes")},
    {5, 170, 4, OSTREL_TR_NOOP("channel", "[170] Channel 4 : Voltage input 0-3V"), "[V]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "volts")},
    {5, 162, 7, OSTREL_TR_NOOP("channel", "[162] Channel 7 : Current input 4-20mA"), "[mA]", "0.5",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "milliamperes")},
    {6, 144, 0, OSTREL_TR_NOOP("channel", "[144] Channel 0 : Temperature"), "[°C]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "degrees Celsius")},
    {6, 145, 1, OSTREL_TR_NOOP("channel", "[145] Channel 1 : Uranine delta (on-off)"), "[mv]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "millivolts")},
    {6, 146, 2, OSTREL_TR_NOOP("channel", "[146] Channel 2 : Rhodamine delta (on-off)"), "[mv]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "millivolts")},
    {6, 147, 3, OSTREL_TR_NOOP("channel", "[147] Channel 3 : Tinopal delta (on-off)"), "[mv]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "millivolts")},
    {6, 148, 4, OSTREL_TR_NOOP("channel", "[148] Channel 4 : Turbidity delta (on-off)"), "[mv]", "5.0",
     row_thresholds_editable, OSTREL_TR_NOOP("channel", "millivolts")},
    {6, 17, 5, OSTREL_TR_NOOP("channel", "[17] Channel 5 : Uranine on and off"), nullptr, nullptr,
     row_thresholds_none, nullptr},
    {6, 18, 6, OSTREL_TR_NOOP("channel", "[18] Channel 6 : Rhodamine on and off"), nullptr, nullptr,
     row_thresholds_none, nullptr},
    {6, 19, 7, OSTREL_TR_NOOP("channel", "[19] Channel 7 : Tinopal on and off"), nullptr, nullptr,
     row_thresholds_none, nullptr},
    {6, 20, 8, OSTREL_TR_NOOP("channel", "[20] Channel 8 : Turbidity on and off"), nullptr, nullptr,
     row_thresholds_none, nullptr},
    {6, 22, 9, OSTREL_TR_NOOP("channel", "[22] Channel 9 : Conductivity"),
     OSTREL_TR_NOOP("channel", "[-] (m1/m0 ratio)"), "0.5", row_thresholds_editable,
     OSTREL_TR_NOOP("channel", "m1/m0 ratio, no unit")},
};
// Follows the table's length by itself, so a new row needs no change here. It must stay beside the
// definition, where the size of the array is known.
const int known_channel_row_count =
    static_cast<int>(sizeof known_channel_rows / sizeof known_channel_rows[0]);

// 0 to 2 give the named sequences; other numbers are shown as they are, 3 as "Sequence 3". The
// sign is tested before the cast, which would turn a negative number into a huge one.
std::string sequence_title(int32_t number) {
    static const char* const titles[] = {OSTREL_TR_NOOP("report", "Slow sequence"),
                                         OSTREL_TR_NOOP("report", "Fast sequence"),
                                         OSTREL_TR_NOOP("report", "Health sequence")};
    if (number >= 0 && static_cast<size_t>(number) < std::size(titles))
        return ostrel_tr("report", titles[number]);
    return ostrel_arg(ostrel_tr("report", "Sequence %1"), number);
}

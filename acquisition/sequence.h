#pragma once
// The entries of an ACQUISITION_SEQUENCE element and the operations the sequence dialogs
// are built on: find, store and remove entries, the probe power mask, the output masks of
// a conditional action and the rebuild into the sequence's fixed order. Tag names and the
// compare keywords match in any ASCII letter case; attribute names match exactly.

#include <cstdint>
#include <string>

class TiXmlElement;

// the value attribute of the station's three sequences
constexpr int32_t slow_sequence_number = 0, fast_sequence_number = 1, health_sequence_number = 2;
// the title of an acquisition sequence's dialog, in the user's language: "Slow sequence",
// "Fast sequence", "Health sequence"; "Sequence 7" for another number
std::string sequence_title(int32_t number);

// what a passed threshold does to one digital output; the order of the dialogs' lists.
// Any other value (no selection) counts as keep.
enum output_choice { force_1 = 0, force_0 = 1, keep = 2 };
// the threshold test of a channel row; any other value counts as no_threshold
enum threshold_choice { no_threshold = 0, greater_or_equal = 1, less_than = 2 };
// the threshold choice passed by rows that have no threshold controls
constexpr int no_threshold_controls = -1;

// the four output choices of one conditional action
struct outputs {
    int s3, s2, s1, s0;
};
// a conditional action's masks: a clear bit n in and_mask forces Sn to 0, a set bit n in
// or_mask forces it to 1
struct output_masks {
    int and_mask, or_mask;
};

// the first ACQ child whose header, channel and port equal the arguments; null when none
// or for a null sequence
TiXmlElement* find_acq_entry(TiXmlElement* sequence, int header, int channel, int port);
// the first ACQ_VBAT child with that channel; null when none or for a null sequence
TiXmlElement* find_vbat_entry(TiXmlElement* sequence, int channel);
// measured: the channel's ACQ entry (appended at the end when missing) is rewritten from
// scratch as header, channel, port, timeout "10", then compare and threshold when the
// choice is greater_or_equal or less_than. Not measured: the first matching entry is removed.
// Nothing for a null sequence.
void store_acq_entry(TiXmlElement* sequence, int header, int channel, int port, bool measured,
                     int threshold_choice, const char* threshold_text);
// the same for the battery row: ACQ_VBAT channel 0, with threshold when end_of_life
void store_vbat_entry(TiXmlElement* sequence, bool measured, bool end_of_life, const char* threshold_text);
// true when an entry measures on the port (ACQ_VBAT counts for port 0); false for null
bool port_in_use(TiXmlElement* sequence, int port);
// the probe power mask: bit 0 port 0, bit 1 port 4, bit 2 port 5, bit 3 port 6; 0 for null
int probes_power_state(TiXmlElement* sequence);
// the masks of one conditional action: and_mask 255 when nothing is forced to 0, else
// 15 with the bits of the outputs forced to 0 cleared
output_masks outputs_to_masks(int s3, int s2, int s1, int s0);
// the four output choices of masks; bits 0 to 3 only, a set or bit wins over a clear and bit
outputs masks_to_outputs(int and_mask, int or_mask);
// rewrites the sequence in its fixed order: value, leading PROBES_POWER with the probe power
// mask, every other entry in its order, CONDITIONAL_SMS when send_sms, one
// CONDITIONAL_ACTION per action given (port 0), trailing PROBES_POWER state 0. Earlier
// PROBES_POWER and CONDITIONAL_* entries and attributes other than value go. Nothing for null.
void rebuild_sequence(TiXmlElement* sequence, bool send_sms, const outputs* action_1,
                      const outputs* action_2);

// how a known channel row handles thresholds
enum row_thresholds {
    row_thresholds_editable, // choice, field and unit label shown with the thresholds
    row_thresholds_hidden,   // controls never shown; a stored test is carried through them
    row_thresholds_none,     // no controls; the entry is always stored without a test
};

// one known channel row of the dialogs: its ACQ entry and what the row shows
struct channel_row {
    int port;
    int header;
    int channel;
    const char* caption;    // the check box caption
    const char* unit;       // the unit label (UTF-8: "[°C]"); null without threshold controls
    const char* reset_text; // the threshold field after a reset; null without threshold controls
    row_thresholds thresholds;
    const char* unit_name; // the unit in words, for the tool tips; null without threshold controls
};

// every ACQ entry that the dialogs read and write, by port (0 on-board, 5 analog,
// 6 fluorimeter), each port's rows in the order its dialog shows them
extern const channel_row known_channel_rows[];
extern const int known_channel_row_count;

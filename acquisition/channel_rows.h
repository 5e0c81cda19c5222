#pragma once
// The channel rows of the sequence dialogs. A row binds one known ACQ entry (a row of
// known_channel_rows) to its check box, threshold choice, threshold field and unit label;
// the sequence dialog's on-board rows and both extension probe dialogs share the reset,
// load, save and display rules kept here.

#include "acquisition/sequence.h"

#include <string>
#include <vector>

class TiXmlElement;
struct CheckBox;
struct ComboBox;
struct Edit;
struct Label;

// the items of a threshold choice, in the order of threshold_choice
const std::vector<std::string>& threshold_items();
// the items of an output list, in the order of output_choice
const std::vector<std::string>& output_items();

// the known row of that port and channel; null when there is none
const channel_row* find_channel_row(int port, int channel);

// one row: its known entry and its controls; choice, field and unit are null for a row
// without threshold controls
struct channel_row_controls {
    const channel_row* row;
    CheckBox* check;
    ComboBox* choice;
    Edit* field;
    Label* unit;
};

// the channel rows of one dialog, in the order the dialog shows them
class channel_row_set {
public:
    // binds the known row of port and channel to its controls and gives them their captions
    // and items; the controls of a row without threshold controls are ignored (pass null)
    void bind(int port, int channel, CheckBox& check, ComboBox* choice, Edit* field, Label* unit);
    // every row unchecked, "No threshold", the field at its reset text
    void reset();
    // when entry is an ACQ on port whose channel is a row's, checks that row and shows the
    // entry's threshold test; true then, false for any other entry (null included)
    bool load_entry(TiXmlElement* entry, int port);
    // stores every row, in order, as an ACQ entry of port in the sequence
    void save(TiXmlElement* sequence, int port) const;
    // enables a choice while its row is checked and a field while its choice is a test;
    // shows threshold controls with show_thresholds, those of hidden rows never; marks an
    // enabled threshold field that is not a decimal number (the mark in the setup's bytes:
    // utf8 for a UTF-8 setup, else Latin-1)
    void apply_display_rules(bool show_thresholds, bool utf8);

    const std::vector<channel_row_controls>& rows() const { return rows_; }

private:
    std::vector<channel_row_controls> rows_;
};

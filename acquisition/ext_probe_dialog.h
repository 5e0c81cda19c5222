#pragma once
// What the two extension probe dialogs share: a framed group of channel rows for the ACQ
// entries of one extension port, OK and Cancel, and the opening that edits a sequence
// through a working copy. TFext_analog and TFext add their rows and their entry.

#include "acquisition/channel_rows.h"
#include "ui/working_copy_dialog.h"

class Platform;
class TiXmlElement;

class ext_probe_dialog : public working_copy_dialog {
public:
    // every row unchecked, "No threshold", each field at its reset text
    void reset_controls();
    // reset_controls, then the rows of the ACQ entries of port in working_copy, then the
    // display rules
    void load_controls() override;
    // stores every row as an ACQ entry of port in working_copy; nothing else
    void save_controls() override;
    // the display rules: the only code that writes enabled and visible
    void setup_display_conditions();

    bool show_thresholds = true;
    // the extension port whose entries the dialog edits
    int port;

    GroupBox gb_probes{"gb_probes"};
    Button Button1{"Button1"};
    Button Button2{"Button2"};

protected:
    ext_probe_dialog(const char* form_name, Platform& platform, int default_port, const char* group_caption);
    // binds one row of the port to its controls and lays it out as the next line of the
    // group; pass null controls for a row without threshold controls
    void add_row(int channel, CheckBox& check, ComboBox* choice, Edit* field, Label* unit);
    // lays out the buttons, sets the keyboard order and shows the reset rows
    void finish_rows();
    // the opening: nothing without a sequence; on OK the sequence gets working_copy's content
    void edit_probes(TiXmlElement* sequence, int edit_port, bool thresholds, const char* new_caption);

private:
    channel_row_set rows_;
    int row_port_; // the port of the table rows the dialog shows
};

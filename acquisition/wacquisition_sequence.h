#pragma once
// Facquisition_sequence: one acquisition sequence of a station: the on-board probes, the
// battery voltage with its end-of-life threshold, the conditional actions, and the doors
// to the two extension probe dialogs.

#include "acquisition/channel_rows.h"
#include "lib/lib_cpp.h"
#include "ui/working_copy_dialog.h"

#include <array>

class Platform;
class TiXmlElement;

class TFacquisition_sequence : public working_copy_dialog {
public:
    explicit TFacquisition_sequence(Platform& platform);

    // edits the sequence through working_copy; the sequence changes only on OK. Nothing
    // without a sequence; a null title gives the empty caption
    void edit_acquisition_sequence(TiXmlElement* sequence, bool show_thresholds, const char* title);

    // every row unchecked at its reset values, no action; ed_vbat_threshold keeps its text
    void reset_controls();
    // reset_controls, then the entries of working_copy into the controls, then the display rules
    void load_controls() override;
    // the controls into working_copy, which is then rebuilt in its fixed order
    void save_controls() override;
    // the display rules: the only code that writes enabled and visible
    void setup_display_conditions();
    // "OK"
    void Button1Click();
    // "Cancel"
    void Button2Click();
    // Escape cancels; other keys are left to the controls
    void FormKeyDown(int key);
    // "Analog probes configuration": the analog probes dialog on working_copy, port 5
    void bt_analog_slowClick();
    // "Fluorimeter probe configuration": the fluorimeter probe dialog on working_copy, port 6
    void bt_fluo_slowClick();

    bool show_thresholds = false;
    // the caption, also the start of the extension dialogs' captions
    Tmy_string title;
    // the port of every on-board entry and conditional action the dialog reads or writes
    const int port = 0;

    GroupBox gb_onboard{"gb_onboard"};
    CheckBox cb_vbat{"cb_vbat"};
    CheckBox cb_vbat_eol{"cb_vbat_eol"};
    Edit ed_vbat_threshold{"ed_vbat_threshold"};
    Label lb_vbat{"lb_vbat"};
    CheckBox cb_163{"cb_163"};
    ComboBox cbb_163{"cbb_163"};
    Edit ed_163{"ed_163"};
    Label lb_163{"lb_163"};
    CheckBox cb_144{"cb_144"};
    ComboBox cbb_144{"cbb_144"};
    Edit ed_144{"ed_144"};
    Label lb_144{"lb_144"};
    CheckBox cb_168{"cb_168"};
    ComboBox cbb_168{"cbb_168"};
    Edit ed_168{"ed_168"};
    Label lb_168{"lb_168"};
    CheckBox cb_171{"cb_171"};
    ComboBox cbb_171{"cbb_171"};
    Edit ed_171{"ed_171"};
    Label lb_171{"lb_171"};
    CheckBox cb_173{"cb_173"};
    ComboBox cbb_173{"cbb_173"};
    Edit ed_173{"ed_173"};
    Label lb_173{"lb_173"};
    CheckBox cb_175{"cb_175"};
    ComboBox cbb_175{"cbb_175"};
    Edit ed_175{"ed_175"};
    Label lb_175{"lb_175"};

    GroupBox gb_extension{"gb_extension"};
    Label lb_port5{"lb_port5"};
    Button bt_analog_slow{"bt_analog_slow"};
    Label lb_port6{"lb_port6"};
    Button bt_fluo_slow{"bt_fluo_slow"};

    GroupBox gb_actions{"gb_actions"};
    CheckBox cb_s_sms{"cb_s_sms"};
    Label lb_s3{"lb_s3"};
    Label lb_s2{"lb_s2"};
    Label lb_s1{"lb_s1"};
    Label lb_s0{"lb_s0"};
    Label lb_line1{"lb_line1"}; // "Line 1": the two lines of outputs look alike otherwise
    Label lb_line2{"lb_line2"};
    CheckBox cb_s_out{"cb_s_out"};
    ComboBox cbb_s_o3{"cbb_s_o3"};
    ComboBox cbb_s_o2{"cbb_s_o2"};
    ComboBox cbb_s_o1{"cbb_s_o1"};
    ComboBox cbb_s_o0{"cbb_s_o0"};
    CheckBox cb_s2_out{"cb_s2_out"};
    ComboBox cbb_s2_o3{"cbb_s2_o3"};
    ComboBox cbb_s2_o2{"cbb_s2_o2"};
    ComboBox cbb_s2_o1{"cbb_s2_o1"};
    ComboBox cbb_s2_o0{"cbb_s2_o0"};

    Button Button1{"Button1"};
    Button Button2{"Button2"};

private:
    // one line of the conditional actions: its check box and the lists of S3, S2, S1, S0
    struct output_line {
        Label* label;
        CheckBox* check;
        std::array<ComboBox*, 4> lists;
    };

    void lay_out();
    // the tool tip of every field but the channel rows'
    void set_hints();

    channel_row_set rows_;
    // the first and the second conditional action
    const std::array<output_line, 2> output_lines_{
        {{&lb_line1, &cb_s_out, {&cbb_s_o3, &cbb_s_o2, &cbb_s_o1, &cbb_s_o0}},
         {&lb_line2, &cb_s2_out, {&cbb_s2_o3, &cbb_s2_o2, &cbb_s2_o1, &cbb_s2_o0}}}};
};

// the one acquisition sequence dialog, created at start-up
extern TFacquisition_sequence* Facquisition_sequence;

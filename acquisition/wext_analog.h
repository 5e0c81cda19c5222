#pragma once
// Fext_analog: the analog probes of extension port 5 in one acquisition sequence.

#include "acquisition/ext_probe_dialog.h"

class TFext_analog : public ext_probe_dialog {
public:
    explicit TFext_analog(Platform& platform);

    // edits the ACQ entries of port in sequence; the sequence changes only on OK. Nothing
    // without a sequence; a null caption keeps the caption of the last opening
    void edit_analog_probes(TiXmlElement* sequence, int port, bool show_thresholds, const char* caption);

    CheckBox cb_s_0{"cb_s_0"};
    ComboBox cbb_s_0{"cbb_s_0"};
    Edit ed_s_0{"ed_s_0"};
    Label lb_169{"lb_169"};
    CheckBox cb_s_1{"cb_s_1"};
    ComboBox cbb_s_1{"cbb_s_1"};
    Edit ed_s_1{"ed_s_1"};
    Label lb_176{"lb_176"};
    CheckBox cb_s_2{"cb_s_2"};
    ComboBox cbb_s_2{"cbb_s_2"};
    Edit ed_s_2{"ed_s_2"};
    Label lb_178{"lb_178"};
    CheckBox cb_s_3{"cb_s_3"};
    ComboBox cbb_s_3{"cbb_s_3"};
    Edit ed_s_3{"ed_s_3"};
    Label lb_161{"lb_161"};
    CheckBox cb_s_4{"cb_s_4"};
    ComboBox cbb_s_4{"cbb_s_4"};
    Edit ed_s_4{"ed_s_4"};
    Label lb_170{"lb_170"};
    CheckBox cb_s_5{"cb_s_5"};
    ComboBox cbb_s_5{"cbb_s_5"};
    Edit ed_s_5{"ed_s_5"};
    Label lb_162{"lb_162"};
};

// the one analog probes dialog, created at start-up
extern TFext_analog* Fext_analog;

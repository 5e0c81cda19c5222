#pragma once
// Fext: the fluorimeter probe of extension port 6 in one acquisition sequence.

#include "acquisition/ext_probe_dialog.h"

class TFext : public ext_probe_dialog {
public:
    explicit TFext(Platform& platform);

    // edits the ACQ entries of port in sequence; the sequence changes only on OK. Nothing
    // without a sequence; a null caption keeps the caption of the last opening
    void edit_fluorimeter_probe(TiXmlElement* sequence, int port, bool show_thresholds, const char* caption);

    CheckBox cb_s_0{"cb_s_0"};
    ComboBox cbb_s_0{"cbb_s_0"};
    Edit ed_s_0{"ed_s_0"};
    Label lb_144{"lb_144"};
    CheckBox cb_s_1{"cb_s_1"};
    ComboBox cbb_s_1{"cbb_s_1"};
    Edit ed_s_1{"ed_s_1"};
    Label lb_145{"lb_145"};
    CheckBox cb_s_2{"cb_s_2"};
    ComboBox cbb_s_2{"cbb_s_2"};
    Edit ed_s_2{"ed_s_2"};
    Label lb_146{"lb_146"};
    CheckBox cb_s_3{"cb_s_3"};
    ComboBox cbb_s_3{"cbb_s_3"};
    Edit ed_s_3{"ed_s_3"};
    Label lb_147{"lb_147"};
    CheckBox cb_s_4{"cb_s_4"};
    ComboBox cbb_s_4{"cbb_s_4"};
    Edit ed_s_4{"ed_s_4"};
    Label lb_148{"lb_148"};
    // the on-and-off channels have no threshold controls
    CheckBox cb_s_5{"cb_s_5"};
    CheckBox cb_s_6{"cb_s_6"};
    CheckBox cb_s_7{"cb_s_7"};
    CheckBox cb_s_8{"cb_s_8"};
    CheckBox cb_s_9{"cb_s_9"};
    ComboBox cbb_s_9{"cbb_s_9"};
    Edit ed_s_9{"ed_s_9"};
    Label lb_22{"lb_22"};
};

// the one fluorimeter probe dialog, created at start-up
extern TFext* Fext;

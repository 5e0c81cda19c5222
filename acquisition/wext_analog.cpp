/*
 * Ties six rows of controls to the analog channels of extension port 5 and passes an edit request
 * on, unchanged, to edit_probes of the base class.
 */
#include "acquisition/wext_analog.h"
#include "lib/lib_tr.h"

TFext_analog* Fext_analog = nullptr;

TFext_analog::TFext_analog(Platform& platform)
    : ext_probe_dialog("Fext_analog", platform, 5, OSTREL_TR_NOOP("Fext_analog", "Analog probes")) {
    // the channels of the rows, top to bottom; the captions come from the channel table
    add_row(0, cb_s_0, &cbb_s_0, &ed_s_0, &lb_169);
    add_row(1, cb_s_1, &cbb_s_1, &ed_s_1, &lb_176);
    add_row(2, cb_s_2, &cbb_s_2, &ed_s_2, &lb_178);
    add_row(3, cb_s_3, &cbb_s_3, &ed_s_3, &lb_161);
    add_row(4, cb_s_4, &cbb_s_4, &ed_s_4, &lb_170);
    // The sixth row stands for channel 7, so from here the number in the control names is no
    // longer the channel number.
    add_row(7, cb_s_5, &cbb_s_5, &ed_s_5, &lb_162);
    finish_rows();
}

void TFext_analog::edit_analog_probes(TiXmlElement* sequence, int probe_port, bool with_thresholds,
                                      const char* title) {
    edit_probes(sequence, probe_port, with_thresholds, title);
}

/*
 * Sets up ten channel rows for the fluorimeter on extension port 6 and passes an edit request on,
 * unchanged, to edit_probes of the base class.
 */
#include "acquisition/wext_fluorimeter.h"
#include "lib/lib_tr.h"

TFext* Fext = nullptr;

TFext::TFext(Platform& platform)
    : ext_probe_dialog("Fext", platform, 6, OSTREL_TR_NOOP("Fext", "Fluorimeter")) {
    // the channels of the rows, top to bottom; the captions come from the channel table
    add_row(0, cb_s_0, &cbb_s_0, &ed_s_0, &lb_144);
    add_row(1, cb_s_1, &cbb_s_1, &ed_s_1, &lb_145);
    add_row(2, cb_s_2, &cbb_s_2, &ed_s_2, &lb_146);
    add_row(3, cb_s_3, &cbb_s_3, &ed_s_3, &lb_147);
    add_row(4, cb_s_4, &cbb_s_4, &ed_s_4, &lb_148);
    // Channels 5 to 8 are switched on or off without a threshold, hence the null pointers in place
    // of the three threshold controls.
    add_row(5, cb_s_5, nullptr, nullptr, nullptr);
    add_row(6, cb_s_6, nullptr, nullptr, nullptr);
    add_row(7, cb_s_7, nullptr, nullptr, nullptr);
    add_row(8, cb_s_8, nullptr, nullptr, nullptr);
    add_row(9, cb_s_9, &cbb_s_9, &ed_s_9, &lb_22);
    finish_rows();
}

void TFext::edit_fluorimeter_probe(TiXmlElement* sequence, int probe_port, bool with_thresholds,
                                   const char* title) {
    edit_probes(sequence, probe_port, with_thresholds, title);
}

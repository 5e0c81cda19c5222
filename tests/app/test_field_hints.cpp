// The tool tips of the fields: every field of every form explains itself and says where
// its value is kept, number fields name the unit they are shown in, and each channel row
// names its own ACQ entry, taken from the table of channel rows.
#include "app/application.h"

#include "acquisition/channel_rows.h"
#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/wmain.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool is_field(const Control* control) {
    return dynamic_cast<const Edit*>(control) || dynamic_cast<const CheckBox*>(control) ||
           dynamic_cast<const ComboBox*>(control) || dynamic_cast<const StringGrid*>(control);
}

class FieldHints : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Application app{platform};
};

TEST_F(FieldHints, EveryFieldOfEveryFormHasOne) {
    int fields = 0;
    for (const Form* form : app.forms()) {
        for (const layout_entry& entry : form->layout) {
            if (!is_field(entry.control)) continue;
            ++fields;
            SCOPED_TRACE(form->name + "." + entry.control->name);
            const std::string& hint = entry.control->hint;
            EXPECT_GT(hint.size(), 30u) << hint;
            // where the value goes: the document, or the editor's own settings
            const bool says_where =
                hint.find("stored") != std::string::npos || hint.find("kept") != std::string::npos;
            EXPECT_TRUE(says_where) << hint;
        }
    }
    EXPECT_GT(fields, 0);
}

TEST_F(FieldHints, SayWhatUnitAndWhere) {
    struct row {
        const char* label;
        const Control* control;
        const char* expected; // the whole hint, or a part of it
        bool whole;
    };
    const row rows[] = {
        {"hours, stored in seconds", &Fedit->ed_gsm_interval,
         "Interval between two GSM switch on — hours; stored in seconds in GSM_INTERVAL", true},
        {"minutes, stored in seconds", &Fedit->ed_gsm_duration,
         "— minutes; stored in seconds in GSM_DURATION", false},
        {"slow interval", &Fedit->ed_acq_interval0, "— minutes; stored in seconds in ACQ_INTERVAL0", false},
        {"fast interval", &Fedit->ed_acq_interval1, "— minutes; stored in seconds in ACQ_INTERVAL1", false},
        {"alarm duration", &Fedit->ed_gsm_sms_duration, "— minutes; stored in seconds in GSM_SMS_DURATION",
         false},
        {"station attribute", &Fedit->ed_pin, "stored in pin of STATION", false},
        {"switch", &Fedit->cb_gsm_call, "gsm_call \"on\" or \"off\" in SYSCTRL", false},
        {"main window port", &Fmain->ed_COM_modem, "port of the COMPORT of type modem", false},
        {"main window folder", &Fmain->ed_path_bin, "path of PATH_DATA_BIN", false},
        {"battery threshold", &Facquisition_sequence->ed_vbat_threshold,
         "— volts; stored as typed in threshold "
         "of ACQ_VBAT",
         false},
        {"second action, S0", &Facquisition_sequence->cbb_s2_o0,
         "bit 0 of the and and or masks of the second CONDITIONAL_ACTION", false},
        {"first action, S3", &Facquisition_sequence->cbb_s_o3,
         "bit 3 of the and and or masks of the first CONDITIONAL_ACTION", false},
        {"on-board row", &Facquisition_sequence->cb_168, "ACQ entry with header 168, channel 9, port 0",
         false},
        {"on-board threshold", &Facquisition_sequence->ed_175,
         "relative pulse counter #3 — pulses; stored as typed in threshold of the ACQ entry with header 175, "
         "channel 15, port 0",
         false},
        {"analog row", &Fext_analog->cb_s_5, "channel 7 of the analog probes on extension port 5", false},
        {"analog threshold", &Fext_analog->ed_s_5,
         "— milliamperes; stored as typed in threshold of the ACQ "
         "entry with header 162, channel 7, port 5",
         false},
        {"analog test", &Fext_analog->cbb_s_0, "compare of the ACQ entry with header 169, channel 0, port 5",
         false},
        {"fluorimeter row without test", &Fext->cb_s_6, "ACQ entry with header 18, channel 6, port 6", false},
        {"fluorimeter ratio", &Fext->ed_s_9, "— m1/m0 ratio, no unit;", false},
        {"fluorimeter temperature", &Fext->ed_s_0, "— degrees Celsius;", false},
        {"default PIN", &Fdefault_pin->ed_pin, "kept in the editor's own settings", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        if (r.whole) {
            EXPECT_EQ(r.control->hint, r.expected);
        } else {
            EXPECT_NE(r.control->hint.find(r.expected), std::string::npos) << r.control->hint;
        }
    }
}

TEST_F(FieldHints, EveryChannelRowNamesItsEntryFromTheTable) {
    struct dialog_row {
        const CheckBox* check;
        int port;
        int channel;
    };
    const dialog_row rows[] = {
        {&Facquisition_sequence->cb_163, 0, 1},
        {&Facquisition_sequence->cb_144, 0, 2},
        {&Facquisition_sequence->cb_171, 0, 11},
        {&Facquisition_sequence->cb_173, 0, 13},
        {&Fext_analog->cb_s_0, 5, 0},
        {&Fext_analog->cb_s_4, 5, 4},
        {&Fext->cb_s_1, 6, 1},
        {&Fext->cb_s_8, 6, 8},
    };
    for (const dialog_row& r : rows) {
        SCOPED_TRACE(r.check->name);
        const channel_row* known = find_channel_row(r.port, r.channel);
        ASSERT_NE(known, nullptr);
        const std::string entry = "header " + std::to_string(known->header) + ", channel " +
                                  std::to_string(known->channel) + ", port " + std::to_string(known->port);
        EXPECT_NE(r.check->hint.find(entry), std::string::npos) << r.check->hint;
    }
}

} // namespace

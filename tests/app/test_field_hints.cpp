// The field table behind the forms: every control that edits the document names its field,
// every field has a caption, a unit where it holds a quantity and a help, and the tool tips
// and the help say what the field does, its unit and where it is stored.
#include "app/application.h"

#include "acquisition/channel_rows.h"
#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "app/wmain.h"
#include "fleet/check.h"
#include "lib/lib_xml.h"
#include "station/field_table.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool is_field(const Control* control) {
    return dynamic_cast<const Edit*>(control) || dynamic_cast<const CheckBox*>(control) ||
           dynamic_cast<const ComboBox*>(control) || dynamic_cast<const StringGrid*>(control);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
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
            EXPECT_GT(entry.control->hint.size(), 30u) << entry.control->hint;
        }
    }
    EXPECT_GT(fields, 0);
}

// every control of the forms that edit the document is a field of the table, and every
// field of the table is complete
TEST_F(FieldHints, EveryEditingControlHasAFieldWithCaptionUnitAndHelp) {
    const Form* editing[] = {Fmain, Fedit, Facquisition_sequence, Fext_analog, Fext};
    // controls of those forms that edit no value of the document
    const std::set<std::string> not_document = {"Fmain.ed_find", "Fmain.StringGrid_stations"};
    std::set<std::string> keys_used;
    for (const Form* form : editing) {
        for (const layout_entry& entry : form->layout) {
            if (!is_field(entry.control) || not_document.count(form->name + "." + entry.control->name))
                continue;
            SCOPED_TRACE(form->name + "." + entry.control->name);
            const field_info* field = find_field(entry.control->help_key);
            ASSERT_NE(field, nullptr) << "no field for key \"" << entry.control->help_key << "\"";
            EXPECT_EQ(entry.control->hint, field_tooltip(*field));
            keys_used.insert(field->key);
        }
    }
    for (const field_info* field : all_fields()) {
        SCOPED_TRACE(field->key);
        EXPECT_FALSE(field->caption.empty());
        EXPECT_FALSE(field->element.empty());
        EXPECT_FALSE(field->range.empty());
        EXPECT_FALSE(field->dialog.empty());
        // one to three sentences
        EXPECT_GT(field->help.size(), 20u);
        EXPECT_EQ(field->help.back(), '.');
        size_t sentences = 0;
        for (size_t at = field->help.find(". "); at != std::string::npos; at = field->help.find(". ", at + 1))
            ++sentences;
        EXPECT_LE(sentences + 1, 3u) << field->help;
        // a quantity has its unit, by name at least ("no unit" for a plain count), a text none
        const bool quantity =
            field->kind == field_value_kind::count || field->kind == field_value_kind::number;
        EXPECT_EQ(!field->unit_words.empty(), quantity) << field->unit_words;
        if (field->kind == field_value_kind::count) {
            EXPECT_FALSE(field->unit.empty());
            EXPECT_EQ(field->stored_unit, "seconds");
            EXPECT_GT(field->scale, 1);
        }
        if (field->kind == field_value_kind::choice) {
            EXPECT_FALSE(field->choices.empty());
        }
        // the fields of the forms the test could see are all in use: none is described for nothing
        EXPECT_TRUE(keys_used.count(field->key)) << "no control edits this field";
    }
}

TEST_F(FieldHints, SayWhatUnitAndWhere) {
    struct row {
        const char* label;
        const Control* control;
        const char* tooltip; // a part of the tool tip
        const char* help;    // a part of the field's help
    };
    const row rows[] = {
        {"hours, stored in seconds", &Fedit->ed_gsm_interval, "Unit: hours.",
         "Unit: hours (the file keeps seconds)"},
        {"minutes", &Fedit->ed_gsm_duration, "Unit: minutes.", "Stored in: GSM_DURATION value"},
        {"slow interval", &Fedit->ed_acq_interval0, "Unit: minutes.", "New station: 15 min"},
        {"alarm duration", &Fedit->ed_gsm_sms_duration, "Values: a whole number of minutes above 0.",
         "Check: Warning when it is not shorter than the interval"},
        {"PIN", &Fedit->ed_pin, "Values: empty, or 4 to 8 digits.", "Stored in: STATION pin"},
        {"switch", &Fedit->cb_gsm_call, "Values: on or off.", "Stored in: SYSCTRL gsm_call"},
        {"main window port", &Fmain->ed_COM_modem, "modem", "New setup: COM2"},
        {"main window folder", &Fmain->ed_path_bin, "binary form", "Stored in: PATH_DATA_BIN path"},
        {"battery threshold", &Facquisition_sequence->ed_vbat_threshold, "Unit: volts.", "New station: 11.9"},
        {"second action, S0", &Facquisition_sequence->cbb_s2_o0, "Values: Force 1, Force 0 or Keep.",
         "bit 0 of the entry's and and or masks"},
        {"on-board row", &Facquisition_sequence->cb_168, "Relative pulse counter #0",
         "header 168, channel 9 and port 0"},
        {"on-board threshold", &Facquisition_sequence->ed_175, "Unit: pulses.",
         "(in each acquisition sequence)"},
        {"analog threshold", &Fext_analog->ed_s_5, "Unit: milliamperes.", "Stored in: ACQ threshold"},
        {"fluorimeter row without test", &Fext->cb_s_6, "extension port 6",
         "header 18, channel 6 and port 6"},
        {"fluorimeter ratio", &Fext->ed_s_9, "Unit: m1/m0 ratio, no unit.", "Dialog"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(contains(r.control->hint, r.tooltip)) << r.control->hint;
        const field_info* field = find_field(r.control->help_key);
        ASSERT_NE(field, nullptr);
        const std::string help = field_help_text(*field) + field_help_html(*field);
        EXPECT_TRUE(contains(help, r.help)) << help;
    }
    // the default PIN is the editor's own setting, not a field of the document
    EXPECT_TRUE(contains(Fdefault_pin->ed_pin.hint, "kept in the editor's own settings"));
    EXPECT_TRUE(Fdefault_pin->ed_pin.help_key.empty());
}

TEST_F(FieldHints, SequenceDialogMarksAThresholdWithTheCheckersWords) {
    TFacquisition_sequence& form = *Facquisition_sequence;
    form.show_thresholds = true;
    form.cb_168.checked = true;
    form.cbb_168.item_index = greater_or_equal;
    form.ed_168.text = "12,5";
    form.ed_168.on_change();
    const std::string message = "[168] Channel 9 : Relative pulse counter #0: threshold \"12,5\" is not a "
                                "decimal number such as 12.5";
    EXPECT_EQ(form.ed_168.problem, message);
    form.ed_168.text = "12.5";
    form.ed_168.on_change();
    EXPECT_EQ(form.ed_168.problem, "");
    // no test chosen: the threshold is not read, and not marked
    form.ed_168.text = "12,5";
    form.cbb_168.item_index = no_threshold;
    form.cbb_168.on_change();
    EXPECT_EQ(form.ed_168.problem, "");
    // the checker says the same of the same value, after the sequence's name
    myXMLdocument document(nullptr);
    const std::string text = "<SETUP><STATIONS><STATION id=\"5\" phone_nbr=\"+41790000005\"><CONFIGURATION>"
                             "<ACQUISITION_SEQUENCE value=\"0\"><ACQ header=\"168\" channel=\"9\" port=\"0\" "
                             "compare=\"ge\" threshold=\"12,5\"/></ACQUISITION_SEQUENCE></CONFIGURATION>"
                             "</STATION></STATIONS></SETUP>";
    ASSERT_NE(document.load_text(text.data(), text.size(), "t.xml"), nullptr);
    bool found = false;
    for (const finding& item : check_setup(document))
        found = found || item.message == "Slow sequence, " + message;
    EXPECT_TRUE(found);
}

TEST(FieldTable, ValuesShownInTheFieldsUnits) {
    const field_info& interval = *find_field("GSM_INTERVAL/value");
    const field_info& duration = *find_field("GSM_DURATION/value");
    EXPECT_EQ(shown_value(interval, "86400"), "24 h");
    EXPECT_EQ(shown_value(duration, "1200"), "20 min");
    // what is no whole number of the unit is told in the smaller units after it
    EXPECT_EQ(shown_value(duration, "90"), "1 min 30 s");
    EXPECT_EQ(shown_value(duration, "30"), "30 s");
    EXPECT_EQ(shown_value(interval, "5400"), "1 h 30 min");
    EXPECT_EQ(shown_value(interval, "3630"), "1 h 30 s");
    EXPECT_EQ(shown_value(interval, "-5430"), "-1 h 30 min 30 s");
    EXPECT_EQ(shown_value(interval, "0"), "0 h");
    EXPECT_EQ(seconds_in_field_unit(duration, -2147483648LL), "-35791394 min 8 s");
    EXPECT_EQ(shown_value(duration, "12x"), "\"12x\"");
    EXPECT_EQ(shown_value(*find_field("STATION/pin"), "1234"), "set");
    EXPECT_EQ(shown_value(*find_field("STATION/pin"), ""), "empty");
    EXPECT_EQ(shown_value(*find_field("STATION/description"), "north"), "north");
    EXPECT_EQ(shown_value(*find_field(channel_field_key(0, 9, "threshold")), "5"), "5 pulse");
    EXPECT_EQ(find_field("GSM_SMS_DURATION", "value")->caption, "GSM power On duration in case of alarm");
    EXPECT_EQ(find_field("NO_SUCH", "value"), nullptr);
}

} // namespace

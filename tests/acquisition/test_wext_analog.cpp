// The analog probes dialog, played through the scripted platform; it also carries the
// tests of what both extension probe dialogs share (opening, rows, display rules).

#include "acquisition/wext_analog.h"

#include "acquisition/sequence.h"
#include "tests/acquisition/acquisition_form_fixture.h"

namespace {

// Plays the analog probes dialog through a scripted platform and compares the XML sequence before
// and after it. An action is queued for the modal form, the dialog opens on a parsed
// ACQUISITION_SEQUENCE, and the action clicks, picks and types before it ends the dialog. OK
// carries the rows into the tree as ACQ entries, matched by header, channel and port, while the
// other endings leave the tree alone. What the form shows is checked inside the action, and what
// it wrote is checked after the call has returned.
class ExtAnalogForm : public AcquisitionFormTest {
protected:
    // opens the dialog on sequence (port 5) with action inside it
    void edit(TiXmlElement* sequence, bool show_thresholds, std::function<void()> action) {
        // The action must be queued before the next call, because that call shows the form modally
        // and comes back after the action has run.
        platform.on_modal(form, std::move(action));
        form.edit_analog_probes(sequence, 5, show_thresholds, "Slow sequence - Analog Probes setup");
        // Fails if the queued action was not consumed; otherwise a dialog that did not open would
        // silently skip the expectations inside the action.
        EXPECT_TRUE(platform.all_used());
    }

    // Bound while the fixture is being constructed, after its base class, so the global pointer
    // has to be set by then.
    TFext_analog& form = *Fext_analog;
};

const char sequence_text[] = "<ACQUISITION_SEQUENCE value=\"0\">"
                             "<PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/>"
                             "</ACQUISITION_SEQUENCE>";

// Checks the state before any opening: the fixture's edit() is not used here, so the captions and
// texts come from the creation of the form.
TEST_F(ExtAnalogForm, CreatedWithItsRowsCaptionsAndResetTexts) {
    EXPECT_EQ(form.name, "Fext_analog");
    EXPECT_EQ(form.caption, "Extension");
    EXPECT_TRUE(form.show_thresholds);
    EXPECT_FALSE(form.resizable);
    struct row {
        CheckBox& check;
        ComboBox& choice;
        Edit& field;
        Label& unit;
        const char* caption;
        const char* reset_text;
        const char* unit_caption;
    };
    // The control suffix counts rows, not channels: suffix 5 is channel 7. The unit labels are
    // named after the ACQ header instead, so that row's label is lb_162. Its reset text also
    // differs, 0.5 against 5.0 in the other rows.
    const row rows[] = {
        {form.cb_s_0, form.cbb_s_0, form.ed_s_0, form.lb_169, "[169] Channel 0 : Voltage input 0-3V", "5.0",
         "[V]"},
        {form.cb_s_1, form.cbb_s_1, form.ed_s_1, form.lb_176, "[176] Channel 1 : Voltage input 0-5V", "5.0",
         "[V]"},
        {form.cb_s_2, form.cbb_s_2, form.ed_s_2, form.lb_178, "[178] Channel 2 : Current input 4-20mA", "5.0",
         "[mA]"},
        {form.cb_s_3, form.cbb_s_3, form.ed_s_3, form.lb_161, "[161] Channel 3 : Current input 4-20mA", "5.0",
         "[mA]"},
        {form.cb_s_4, form.cbb_s_4, form.ed_s_4, form.lb_170, "[170] Channel 4 : Voltage input 0-3V", "5.0",
         "[V]"},
        {form.cb_s_5, form.cbb_s_5, form.ed_s_5, form.lb_162, "[162] Channel 7 : Current input 4-20mA", "0.5",
         "[mA]"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.check.name);
        EXPECT_EQ(r.check.caption, r.caption);
        EXPECT_FALSE(r.check.checked);
        EXPECT_EQ(r.choice.items,
                  (std::vector<std::string>{"No threshold", ">= Greater Or Equal", "< Less Than"}));
        EXPECT_EQ(r.choice.item_index, no_threshold);
        EXPECT_EQ(r.field.text, r.reset_text);
        EXPECT_EQ(r.unit.caption, r.unit_caption);
    }
    EXPECT_EQ(form.Button1.caption, "OK");
    EXPECT_EQ(form.Button2.caption, "Cancel");
}

// Opens the dialog three times on one sequence: ticking adds the entry, a plain OK has to
// recognise it and change nothing, and unticking takes it out again.
TEST_F(ExtAnalogForm, ChannelSevenIsAddedFoundAgainAndRemoved) {
    TiXmlElement* sequence = parse(sequence_text);
    const std::string before = lf_text(sequence);
    edit(sequence, true, [&] {
        click(form.cb_s_5);
        form.Button1Click();
    });
    // a new entry stands at the end until the sequence dialog rebuilds the sequence
    EXPECT_EQ(lf_text(sequence), "<ACQUISITION_SEQUENCE value=\"0\">\n"
                                 "    <PROBES_POWER state=\"1\" />\n"
                                 "    <ACQ_VBAT channel=\"0\" />\n"
                                 "    <PROBES_POWER state=\"0\" />\n"
                                 "    <ACQ header=\"162\" channel=\"7\" port=\"5\" timeout=\"10\" />\n"
                                 "</ACQUISITION_SEQUENCE>\n");
    const std::string with_entry = lf_text(sequence);
    edit(sequence, true, [&] {
        EXPECT_TRUE(form.cb_s_5.checked);
        // The stored entry has no threshold attribute, so the field is loaded empty and the reset
        // text 0.5 does not show.
        EXPECT_EQ(form.ed_s_5.text, "");
        form.Button1Click();
    });
    // The empty field must not come back as an empty threshold attribute, nor may the entry be
    // added a second time.
    EXPECT_EQ(lf_text(sequence), with_entry);
    edit(sequence, true, [&] {
        // The box was loaded ticked, so this click unticks it, and OK then removes the entry.
        click(form.cb_s_5);
        form.Button1Click();
    });
    // Removal restores the exact starting text, so the power and battery voltage elements around
    // the entry are untouched.
    EXPECT_EQ(lf_text(sequence), before);
}

// A threshold is plain text to this dialog: it goes into the attribute and back into the field
// without being read as a number.
TEST_F(ExtAnalogForm, ThresholdTestsAreWrittenAsTyped) {
    TiXmlElement* sequence = parse(sequence_text);
    edit(sequence, true, [&] {
        click(form.cb_s_2);
        pick(form.cbb_s_2, greater_or_equal);
        // Not a number on purpose; OK still accepts it and stores it unchanged.
        form.ed_s_2.text = "abc";
        click(form.cb_s_0);
        // The field of this row is left alone, so its reset text 5.0 is what gets written along
        // with the lt test.
        pick(form.cbb_s_0, less_than);
        form.Button1Click();
    });
    // The lookup takes header, channel and port, here 169, 0 and 5. Looking up one entry at a time
    // keeps the check independent of where the entries stand in the sequence.
    EXPECT_EQ(
        lf_text(find_acq_entry(sequence, 169, 0, 5)),
        "<ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\" compare=\"lt\" threshold=\"5.0\" />\n");
    EXPECT_EQ(
        lf_text(find_acq_entry(sequence, 178, 2, 5)),
        "<ACQ header=\"178\" channel=\"2\" port=\"5\" timeout=\"10\" compare=\"ge\" threshold=\"abc\" />\n");
    edit(sequence, true, [&] {
        EXPECT_EQ(form.cbb_s_2.item_index, greater_or_equal);
        EXPECT_EQ(form.ed_s_2.text, "abc");
        EXPECT_EQ(form.cbb_s_0.item_index, less_than);
        // A row without an entry in the sequence shows unticked with its reset text, unlike a
        // ticked row whose entry lacks a threshold, which shows an empty field.
        EXPECT_FALSE(form.cb_s_1.checked);
        EXPECT_EQ(form.ed_s_1.text, "5.0");
        form.Button2Click();
    });
}

// Hiding the threshold controls must not lose their values: the entry's lt and 2.5 are loaded into
// the hidden controls and written back from there by OK.
TEST_F(ExtAnalogForm, HiddenThresholdsAreWrittenBackUnchanged) {
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"2\"><PROBES_POWER state=\"5\"/>"
              "<ACQ header=\"176\" channel=\"1\" port=\"5\" timeout=\"10\" compare=\"lt\" threshold=\"2.5\"/>"
              "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    const std::string before = lf_text(sequence);
    edit(sequence, false, [&] {
        // Samples the three kinds of threshold control, choice, field and unit label, including
        // the last row; the explicit list type is needed because the pointers have different
        // classes.
        for (Control* control : std::initializer_list<Control*>{&form.cbb_s_0, &form.ed_s_1, &form.lb_176,
                                                                &form.cbb_s_5, &form.ed_s_5, &form.lb_162}) {
            EXPECT_FALSE(control->visible) << control->name;
        }
        EXPECT_TRUE(form.cb_s_1.visible);
        EXPECT_TRUE(form.cb_s_1.checked);
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(sequence), before);
}

TEST_F(ExtAnalogForm, EntriesOfOtherPortsAndChannelsStayAsTheyWere) {
    // Headers 1 and 2 are on port 5 but belong to no row of this dialog. The 169 entry has a row's
    // header and channel but sits on port 6, so it must not match either. The extra attribute and
    // the CONDITIONAL_SMS element check that unrelated content survives too.
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"0\" extra=\"kept\"><PROBES_POWER state=\"13\"/>"
              "<ACQ header=\"1\" channel=\"5\" port=\"5\" timeout=\"30\"/>"
              "<ACQ header=\"2\" channel=\"6\" port=\"5\" timeout=\"30\"/>"
              "<ACQ header=\"169\" channel=\"0\" port=\"6\" timeout=\"30\" compare=\"ge\" threshold=\"1\"/>"
              "<ACQ header=\"3\" channel=\"10\" port=\"6\"/>"
              "<CONDITIONAL_SMS/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    const std::string before = lf_text(sequence);
    edit(sequence, true, [&] {
        // the analog dialog reads port 5 only
        EXPECT_FALSE(form.cb_s_0.checked);
        EXPECT_EQ(form.cbb_s_0.item_index, no_threshold);
        // OK with nothing ticked is the risky case, since unticked rows remove their entries; the
        // comparison below shows that none of these is taken for one.
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(sequence), before);
}

TEST_F(ExtAnalogForm, CancelEscapeAndTheFrameLeaveTheSequence) {
    struct row {
        const char* label;
        std::function<void()> ending;
    };
    // The last ending does nothing at all, which leaves the form without a result from a button or
    // key, as when the window is closed by its frame.
    const row rows[] = {
        {"Cancel", [&] { form.Button2Click(); }},
        {"Escape", [&] { form.FormKeyDown(key_escape); }},
        {"window frame", [] {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* sequence = parse(sequence_text);
        const std::string before = lf_text(sequence);
        edit(sequence, true, [&] {
            // Makes a change that OK would write, so an unchanged sequence proves that the ending
            // discarded it.
            click(form.cb_s_3);
            r.ending();
        });
        EXPECT_EQ(lf_text(sequence), before);
    }
}

TEST_F(ExtAnalogForm, NullSequenceShowsNothingAndNullCaptionKeepsTheLastOne) {
    // No action is queued, as no dialog may open. The caption passed here is not taken over
    // either, which the check for "Extension" below confirms.
    EXPECT_NO_THROW(form.edit_analog_probes(nullptr, 5, true, "Fast sequence - Analog Probes setup"));
    EXPECT_TRUE(platform.modal_shown.empty());
    EXPECT_EQ(form.caption, "Extension");

    TiXmlElement* sequence = parse(sequence_text);
    edit(sequence, true, [] {});
    EXPECT_EQ(form.caption, "Slow sequence - Analog Probes setup");
    platform.on_modal(form, [&] { EXPECT_EQ(form.caption, "Slow sequence - Analog Probes setup"); });
    // Called directly because edit() passes a caption of its own; with null, the one from the
    // previous opening stays.
    form.edit_analog_probes(sequence, 5, true, nullptr);
    EXPECT_TRUE(platform.all_used());
}

// The choice is enabled when the box is ticked, and the field when a real test is chosen as well.
// Visibility follows show_thresholds alone, so in the last row the controls are hidden yet
// enabled.
TEST_F(ExtAnalogForm, DisplayRules) {
    struct row {
        const char* label;
        bool show_thresholds, checked;
        int choice;
        bool choice_enabled, field_enabled;
    };
    const row rows[] = {
        {"unchecked", true, false, no_threshold, false, false},
        {"unchecked with a test", true, false, greater_or_equal, false, false},
        {"checked, no threshold", true, true, no_threshold, true, false},
        {"checked, greater or equal", true, true, greater_or_equal, true, true},
        {"checked, less than", true, true, less_than, true, true},
        {"checked, no selection", true, true, -1, true, false},
        {"hidden thresholds", false, true, less_than, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        form.show_thresholds = r.show_thresholds;
        form.cb_s_4.checked = r.checked;
        form.cbb_s_4.item_index = r.choice;
        // The members above are set directly, so the rules are applied by hand here; the second
        // half of the test reaches them through the controls' own events.
        form.setup_display_conditions();
        EXPECT_EQ(form.cbb_s_4.enabled, r.choice_enabled);
        EXPECT_EQ(form.ed_s_4.enabled, r.field_enabled);
        EXPECT_EQ(form.cbb_s_4.visible, r.show_thresholds);
        EXPECT_EQ(form.ed_s_4.visible, r.show_thresholds);
        EXPECT_EQ(form.lb_170.visible, r.show_thresholds);
        EXPECT_TRUE(form.cb_s_4.visible);
    }
    TiXmlElement* sequence = parse(sequence_text);
    edit(sequence, true, [&] {
        click(form.cb_s_1);
        EXPECT_TRUE(form.cbb_s_1.enabled);
        EXPECT_FALSE(form.ed_s_1.enabled);
        pick(form.cbb_s_1, less_than);
        EXPECT_TRUE(form.ed_s_1.enabled);
        // Unticks the box again: both controls are disabled although a test had been picked.
        click(form.cb_s_1);
        EXPECT_FALSE(form.cbb_s_1.enabled);
        EXPECT_FALSE(form.ed_s_1.enabled);
        form.Button2Click();
    });
}

} // namespace

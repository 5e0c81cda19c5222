// The fluorimeter probe dialog: its ten rows, the on-and-off channels without threshold
// controls, and port 6.

#include "acquisition/wext_fluorimeter.h"

#include "acquisition/sequence.h"
#include "tests/acquisition/acquisition_form_fixture.h"

namespace {

// Plays the fluorimeter probe dialog on port 6, with the same cycle of a queued action, a modal
// opening and a check of the resulting XML. Of its ten rows, the four on-and-off channels have a
// check box but no threshold controls, and most expectations turn on that difference. OK updates
// entries where they stand and puts new ones at the end, while Cancel leaves the sequence as it
// was. Visibility is decided anew at each opening from the flag passed in.
class ExtFluorimeterForm : public AcquisitionFormTest {
protected:
    void edit(TiXmlElement* sequence, bool show_thresholds, std::function<void()> action) {
        // Queued first, since the call below does not return until the modal form has been played.
        platform.on_modal(form, std::move(action));
        form.edit_fluorimeter_probe(sequence, 6, show_thresholds, "Fast sequence - Fluorimeter Probe setup");
        EXPECT_TRUE(platform.all_used());
    }

    TFext& form = *Fext;
};

TEST_F(ExtFluorimeterForm, CreatedWithItsRows) {
    EXPECT_EQ(form.name, "Fext");
    EXPECT_EQ(form.caption, "Extension");
    EXPECT_EQ(form.gb_probes.caption, "Fluorimeter");
    struct row {
        CheckBox& check;
        const char* caption;
    };
    // The headers do not run on with the channels: channels 0 to 4 have 144 to 148, the on-and-off
    // channels 5 to 8 have 17 to 20, and channel 9 has 22.
    const row rows[] = {
        {form.cb_s_0, "[144] Channel 0 : Temperature"},
        {form.cb_s_1, "[145] Channel 1 : Uranine delta (on-off)"},
        {form.cb_s_2, "[146] Channel 2 : Rhodamine delta (on-off)"},
        {form.cb_s_3, "[147] Channel 3 : Tinopal delta (on-off)"},
        {form.cb_s_4, "[148] Channel 4 : Turbidity delta (on-off)"},
        {form.cb_s_5, "[17] Channel 5 : Uranine on and off"},
        {form.cb_s_6, "[18] Channel 6 : Rhodamine on and off"},
        {form.cb_s_7, "[19] Channel 7 : Tinopal on and off"},
        {form.cb_s_8, "[20] Channel 8 : Turbidity on and off"},
        {form.cb_s_9, "[22] Channel 9 : Conductivity"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.check.name);
        EXPECT_EQ(r.check.caption, r.caption);
        EXPECT_FALSE(r.check.checked);
    }
    // the unit captions are program texts in UTF-8
    EXPECT_EQ(form.lb_144.caption, "[\xC2\xB0"
                                   "C]");
    EXPECT_EQ(form.lb_145.caption, "[mv]");
    EXPECT_EQ(form.lb_22.caption, "[-] (m1/m0 ratio)");
    EXPECT_EQ(form.ed_s_4.text, "5.0");
    // The reset text of the conductivity row is 0.5, which the next test relies on when it picks a
    // test without typing a threshold.
    EXPECT_EQ(form.ed_s_9.text, "0.5");
}

TEST_F(ExtFluorimeterForm, OnAndOffRowsAreWrittenWithoutThresholds) {
    // Header 17 belongs to an on-and-off row but carries a compare and a threshold here, to see
    // what OK does with them. Header 3 on channel 10 has no row in this dialog.
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"9\"/><ACQ_VBAT channel=\"0\"/>"
              "<ACQ header=\"17\" channel=\"5\" port=\"6\" timeout=\"10\" compare=\"ge\" threshold=\"3\"/>"
              "<ACQ header=\"3\" channel=\"10\" port=\"6\" timeout=\"10\"/>"
              "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    edit(sequence, true, [&] {
        EXPECT_TRUE(form.cb_s_5.checked);
        click(form.cb_s_8);
        click(form.cb_s_9);
        pick(form.cbb_s_9, greater_or_equal);
        form.Button1Click();
    });
    // The 17 entry keeps its place but loses compare and threshold. The 3 entry is unchanged. The
    // new entries 20 and 22 follow the closing power element in row order, and 22 takes ge from
    // the pick and 0.5 from the untouched field.
    EXPECT_EQ(
        lf_text(sequence),
        "<ACQUISITION_SEQUENCE value=\"1\">\n"
        "    <PROBES_POWER state=\"9\" />\n"
        "    <ACQ_VBAT channel=\"0\" />\n"
        "    <ACQ header=\"17\" channel=\"5\" port=\"6\" timeout=\"10\" />\n"
        "    <ACQ header=\"3\" channel=\"10\" port=\"6\" timeout=\"10\" />\n"
        "    <PROBES_POWER state=\"0\" />\n"
        "    <ACQ header=\"20\" channel=\"8\" port=\"6\" timeout=\"10\" />\n"
        "    <ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" compare=\"ge\" threshold=\"0.5\" />\n"
        "</ACQUISITION_SEQUENCE>\n");
}

TEST_F(ExtFluorimeterForm, OnlyCheckBoxesShowWithoutThresholds) {
    TiXmlElement* sequence = parse("<ACQUISITION_SEQUENCE value=\"2\"/>");
    edit(sequence, false, [&] {
        // Includes rows 5 and 8, which have nothing but a check box, so hiding thresholds must not
        // hide them.
        for (CheckBox* box : {&form.cb_s_0, &form.cb_s_4, &form.cb_s_5, &form.cb_s_8, &form.cb_s_9}) {
            EXPECT_TRUE(box->visible) << box->name;
        }
        for (Control* control : std::initializer_list<Control*>{&form.cbb_s_0, &form.ed_s_0, &form.lb_144,
                                                                &form.cbb_s_9, &form.ed_s_9, &form.lb_22}) {
            EXPECT_FALSE(control->visible) << control->name;
        }
        form.Button2Click();
    });
    // Opens the same form again with the flag on: the controls hidden by the first opening must
    // come back.
    edit(sequence, true, [&] {
        for (Control* control : std::initializer_list<Control*>{&form.cbb_s_0, &form.ed_s_0, &form.lb_144,
                                                                &form.cbb_s_9, &form.ed_s_9, &form.lb_22}) {
            EXPECT_TRUE(control->visible) << control->name;
        }
        // This row has no choice or field to enable, so the click has to work without them and
        // leave the box itself enabled.
        click(form.cb_s_6);
        EXPECT_TRUE(form.cb_s_6.enabled);
        form.Button2Click();
    });
    // Both openings ended with Cancel, so the tick on row 6 left no entry behind.
    EXPECT_EQ(lf_text(sequence), "<ACQUISITION_SEQUENCE value=\"2\" />\n");
}

} // namespace

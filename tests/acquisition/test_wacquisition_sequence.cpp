// The acquisition sequence dialog, played through the scripted platform: what it shows,
// what OK writes into the sequence, what Cancel keeps, and how it nests inside the station
// dialog and around the extension probe dialogs.

#include "acquisition/wacquisition_sequence.h"

#include "acquisition/sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "lib/lib_locale.h"
#include "station/station.h"
#include "station/wedit_dorvi1f.h"
#include "tests/acquisition/acquisition_form_fixture.h"

namespace {

// Each test builds a sequence as XML, queues the user's actions as modal scripts on the platform,
// opens the dialog and compares the XML that comes back. The expectations on controls sit inside
// the scripts, because they run while the dialog is open. Scripts are queued in the order the
// dialogs open, the outer one first, and a test that opens dialogs also checks that the queue was
// used up.
class AcquisitionSequenceForm : public AcquisitionFormTest {
protected:
    // opens the dialog on sequence with action inside it; nested dialogs are queued after
    // it, in the order the action opens them
    void edit(TiXmlElement* sequence, bool show_thresholds, const char* title, std::function<void()> action,
              std::function<void()> queue_nested = nullptr) {
        // Queued before the dialog opens, since edit_acquisition_sequence returns only after the
        // modal script has run.
        platform.on_modal(*Facquisition_sequence, std::move(action));
        if (queue_nested) queue_nested();
        Facquisition_sequence->edit_acquisition_sequence(sequence, show_thresholds, title);
        // A dialog that did not open would leave its script unused and skip the expectations
        // inside it without a failure; this check turns that into one.
        EXPECT_TRUE(platform.all_used());
    }

    // Bound when the fixture object is constructed, so Facquisition_sequence must already point to
    // the dialog by then.
    TFacquisition_sequence& form = *Facquisition_sequence;
};

// Serves both as input and as expected output. Comparisons are on the whole text, so the
// four-space indent, the space before each closing slash and the last newline all count.
const char new_slow_sequence[] = "<ACQUISITION_SEQUENCE value=\"0\">\n"
                                 "    <PROBES_POWER state=\"1\" />\n"
                                 "    <ACQ_VBAT channel=\"0\" />\n"
                                 "    <PROBES_POWER state=\"0\" />\n"
                                 "</ACQUISITION_SEQUENCE>\n";

// The station starts with no sequences of its own, so what each button opens is the default the
// station dialog made. OK in both dialogs must then save that default unchanged.
TEST_F(AcquisitionSequenceForm, StationButtonsOpenTheirSequenceAndOkKeepsANewOneUnchanged) {
    // Pointers to members let one loop press a different button and read the matching sequence,
    // both from Fedit->parts and from the saved station.
    struct row {
        const char* label;
        void (TFedit::*button)();
        const char* title;
        bool show_thresholds;
        TiXmlElement* station_parts::*sequence;
    };
    const row rows[] = {
        {"slow", &TFedit::Button7Click, "Slow sequence", true, &station_parts::slow},
        {"fast", &TFedit::Button3Click, "Fast sequence", true, &station_parts::fast},
        {"health", &TFedit::Button4Click, "Health sequence", false, &station_parts::health},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* station =
            xml_child(parse("<SETUP><STATIONS><STATION /></STATIONS></SETUP>"), "STATIONS/STATION");
        std::string before;
        // This script spans the nested dialog: the button call returns only once the sequence
        // dialog's script, queued next, has finished, and then OK closes the station dialog.
        platform.on_modal(*Fedit, [&] {
            // Taken before the button is pressed, while the parts still hold the sequence as the
            // station dialog prepared it.
            before = lf_text(Fedit->parts.*r.sequence);
            (Fedit->*r.button)();
            Fedit->Button1Click();
        });
        platform.on_modal(form, [&] {
            EXPECT_EQ(form.caption, r.title);
            EXPECT_EQ(form.show_thresholds, r.show_thresholds);
            EXPECT_TRUE(form.cb_vbat.checked);
            EXPECT_FALSE(form.cb_vbat_eol.checked);
            EXPECT_FALSE(form.cb_168.checked);
            EXPECT_FALSE(form.cb_s_out.checked);
            form.Button1Click();
        });
        EXPECT_TRUE(Fedit->edit_station(station));
        EXPECT_TRUE(platform.all_used());
        // Reads the sequences back from the saved element rather than from the dialog's parts, so
        // the comparison covers the write into the station too.
        station_parts parts = complete_station(station);
        EXPECT_EQ(lf_text(parts.*r.sequence), before);
    }
    // With no parent this element belongs to no document, so the test has to delete it itself. It
    // also shows that complete_station alone supplies the default slow sequence.
    TiXmlElement* fresh = xml_add_element(nullptr, "STATION");
    EXPECT_EQ(lf_text(complete_station(fresh).slow), new_slow_sequence);
    xml_delete_detached(fresh);
}

// A health sequence may still carry thresholds, an SMS and an action from its file. The controls
// for them are hidden but loaded all the same, and OK writes them back from there, so skipping the
// load for hidden controls would lose data.
TEST_F(AcquisitionSequenceForm, HealthSequenceHidesAndKeepsThresholdsAndActions) {
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"2\">"
              "<PROBES_POWER state=\"1\"/>"
              "<ACQ_VBAT channel=\"0\" threshold=\"11.5\"/>"
              "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"100\"/>"
              "<ACQ header=\"163\" channel=\"1\" port=\"0\" timeout=\"10\" compare=\"lt\" threshold=\"3\"/>"
              "<CONDITIONAL_SMS/>"
              "<CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"1\"/>"
              "<PROBES_POWER state=\"0\"/>"
              "</ACQUISITION_SEQUENCE>");
    // Taken from the parsed element and not from the literal above, because lf_text adds
    // indentation and line breaks that the literal lacks.
    const std::string before = lf_text(sequence);
    edit(sequence, false, "Health sequence", [&] {
        // The list type is spelled out because the controls have different classes, and a bare
        // braced list of their addresses would give the loop no single element type.
        for (Control* hidden : std::initializer_list<Control*>{
                 &form.gb_actions, &form.cb_s_sms, &form.cbb_s_o3, &form.cb_vbat_eol, &form.ed_vbat_threshold,
                 &form.lb_vbat, &form.cbb_168, &form.ed_168, &form.lb_168, &form.cbb_175, &form.cbb_163}) {
            EXPECT_FALSE(hidden->visible) << hidden->name;
        }
        for (Control* shown : std::initializer_list<Control*>{
                 &form.cb_vbat, &form.cb_163, &form.cb_144, &form.cb_168, &form.cb_175, &form.gb_extension,
                 &form.bt_analog_slow, &form.bt_fluo_slow, &form.Button1, &form.Button2}) {
            EXPECT_TRUE(shown->visible) << shown->name;
        }
        // The row and the action line are checked although their thresholds and lists are hidden,
        // which shows that loading does not depend on show_thresholds.
        EXPECT_TRUE(form.cb_168.checked);
        EXPECT_TRUE(form.cb_s_out.checked);
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(sequence), before);
}

// The end-of-life field keeps its text between openings when the next sequence has no threshold,
// while its checkbox follows the sequence. The text reaches the XML only if that checkbox is on at
// OK.
TEST_F(AcquisitionSequenceForm, EndOfLifeTextIsCarriedToTheNextOpeningButNotWritten) {
    // The text before any sequence has been loaded; the checks below show it replaced by 12.5.
    EXPECT_EQ(form.ed_vbat_threshold.text, "11.9");
    TiXmlElement* slow = parse(
        "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/>"
        "<ACQ_VBAT channel=\"0\" threshold=\"12.5\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    TiXmlElement* fast = parse("<ACQUISITION_SEQUENCE value=\"1\"><PROBES_POWER state=\"1\"/>"
                               "<ACQ_VBAT channel=\"0\"/><PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    edit(slow, true, "Slow sequence", [&] {
        EXPECT_EQ(form.ed_vbat_threshold.text, "12.5");
        EXPECT_TRUE(form.cb_vbat_eol.checked);
        EXPECT_TRUE(form.ed_vbat_threshold.enabled);
        // Cancel leaves the slow sequence alone but does not restore the field, so 12.5 is still
        // there at the next opening.
        form.Button2Click();
    });
    edit(fast, true, "Fast sequence", [&] {
        EXPECT_EQ(form.ed_vbat_threshold.text, "12.5");
        // The fast sequence has no threshold attribute, so the checkbox is cleared and the field
        // disabled even though the carried 12.5 is still visible in it.
        EXPECT_FALSE(form.cb_vbat_eol.checked);
        EXPECT_FALSE(form.ed_vbat_threshold.enabled);
        EXPECT_TRUE(form.ed_vbat_threshold.visible);
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(xml_child(fast, "ACQ_VBAT")), "<ACQ_VBAT channel=\"0\" />\n");

    // switching the end-of-life test on writes the carried text as it stands
    edit(fast, true, "Fast sequence", [&] {
        click(form.cb_vbat_eol);
        EXPECT_TRUE(form.ed_vbat_threshold.enabled);
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(xml_child(fast, "ACQ_VBAT")), "<ACQ_VBAT channel=\"0\" threshold=\"12.5\" />\n");
}

// French and German show and read thresholds with the decimal comma; the file keeps a point
TEST_F(AcquisitionSequenceForm, ThresholdsShownAndTypedWithTheDecimalCommaAreStoredWithAPoint) {
    // The separator is shared by the whole program. Resetting it in a destructor restores the
    // point on every way out of the test, including an exception, so later tests don't read their
    // numbers with a comma.
    struct separator_reset {
        ~separator_reset() { set_user_decimal_separator('.'); }
    } reset;
    set_user_decimal_separator(',');
    TiXmlElement* slow = parse(
        "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\" "
        "threshold=\"12.5\"/>"
        "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"-0.25\"/>"
        "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    edit(slow, true, "Slow sequence", [&] {
        // The conversion runs both ways: 12.5 from the file is shown as 12,5 here, and the 11,75
        // typed below is stored as 11.75.
        EXPECT_EQ(form.ed_vbat_threshold.text, "12,5");
        EXPECT_EQ(form.ed_168.text, "-0,25");
        struct row {
            const char* typed;
            // With the comma set, a point is accepted as well. A second separator, as in 11,7,5,
            // or letters leave a message in problem.
            bool sound;
        } const rows[] = {{"11,75", true}, {"11.75", true}, {"11,7,5", false}, {"abc", false}};
        for (const row& r : rows) {
            SCOPED_TRACE(r.typed);
            form.ed_vbat_threshold.text = r.typed;
            // The text is assigned directly, so the test calls the change handler itself to have
            // the new value judged.
            form.ed_vbat_threshold.on_change();
            EXPECT_EQ(form.ed_vbat_threshold.problem.empty(), r.sound) << form.ed_vbat_threshold.problem;
        }
        // The loop ends with "abc" in the field, so a valid number has to replace it before OK.
        form.ed_vbat_threshold.text = "11,75";
        form.ed_168.text = "100,5";
        form.ed_168.on_change();
        EXPECT_EQ(form.ed_168.problem, "");
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(xml_child(slow, "ACQ_VBAT")), "<ACQ_VBAT channel=\"0\" threshold=\"11.75\" />\n");
    // The expected value is a std::string so that the characters are compared and not two
    // pointers.
    EXPECT_EQ(xml_attr_text(xml_child(slow, "ACQ"), "threshold"), std::string("100.5"));
}

// The dialog has two action lines, both for port 0. The first port 0 action loads into line one
// and each later one into line two, so with three of them the middle one is lost. OK then writes
// back only what the two lines hold.
TEST_F(AcquisitionSequenceForm, ActionsFillTwoLinesAndOnlyTwoOfPortZeroRemain) {
    TiXmlElement* sequence = parse("<ACQUISITION_SEQUENCE value=\"1\">"
                                   "<PROBES_POWER state=\"1\"/>"
                                   "<ACQ_VBAT channel=\"0\"/>"
                                   "<CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"1\"/>"
                                   "<CONDITIONAL_ACTION port=\"3\" and=\"0\" or=\"0\"/>"
                                   "<CONDITIONAL_ACTION port=\"0\" and=\"255\" or=\"15\"/>"
                                   "<CONDITIONAL_ACTION port=\"0\" and=\"14\" or=\"0\"/>"
                                   "<PROBES_POWER state=\"0\"/>"
                                   "</ACQUISITION_SEQUENCE>");
    edit(sequence, true, "Fast sequence", [&] {
        EXPECT_TRUE(form.cb_s_out.checked);
        // Each list stands for one output bit, o3 being bit 3. A bit missing from "and" is forced
        // to 0, a bit in "or" is forced to 1, and the others are kept. Here 7 is 0111, which
        // clears bit 3, and 1 sets bit 0.
        EXPECT_EQ(form.cbb_s_o3.item_index, force_0);
        EXPECT_EQ(form.cbb_s_o2.item_index, keep);
        EXPECT_EQ(form.cbb_s_o1.item_index, keep);
        EXPECT_EQ(form.cbb_s_o0.item_index, force_1);
        // the third action of port 0 overwrote the second one on the second line
        EXPECT_TRUE(form.cb_s2_out.checked);
        EXPECT_EQ(form.cbb_s2_o3.item_index, keep);
        EXPECT_EQ(form.cbb_s2_o2.item_index, keep);
        EXPECT_EQ(form.cbb_s2_o1.item_index, keep);
        // 14 is 1110, so only bit 0 is cleared. Had the middle action (and 255, or 15) stayed, all
        // four lists would show force_1.
        EXPECT_EQ(form.cbb_s2_o0.item_index, force_0);
        EXPECT_FALSE(form.cb_s_sms.checked);
        form.Button1Click();
    });
    // Both the port 3 action and the overwritten port 0 action are gone, since neither was held by
    // a line when OK rebuilt the actions.
    EXPECT_EQ(lf_text(sequence), "<ACQUISITION_SEQUENCE value=\"1\">\n"
                                 "    <PROBES_POWER state=\"1\" />\n"
                                 "    <ACQ_VBAT channel=\"0\" />\n"
                                 "    <CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"1\" />\n"
                                 "    <CONDITIONAL_ACTION port=\"0\" and=\"14\" or=\"0\" />\n"
                                 "    <PROBES_POWER state=\"0\" />\n"
                                 "</ACQUISITION_SEQUENCE>\n");
}

// An entry already present keeps its place, so 171 stays ahead of ACQ_VBAT. The newly checked 175
// comes after them, then the SMS and the action, with the closing PROBES_POWER last.
TEST_F(AcquisitionSequenceForm, EditedRowsAndActionsAreWrittenInTheFixedOrder) {
    TiXmlElement* sequence = parse("<ACQUISITION_SEQUENCE value=\"0\" extra=\"x\">"
                                   "<PROBES_POWER state=\"1\"/>"
                                   "<ACQ header=\"171\" channel=\"11\" port=\"0\" timeout=\"30\"/>"
                                   "<ACQ_VBAT channel=\"0\"/>"
                                   "<PROBES_POWER state=\"0\"/>"
                                   "</ACQUISITION_SEQUENCE>");
    edit(sequence, true, "Slow sequence", [&] {
        // a checked row whose entry has no threshold shows an empty field
        EXPECT_TRUE(form.cb_171.checked);
        EXPECT_EQ(form.ed_171.text, "");
        EXPECT_EQ(form.cbb_171.item_index, no_threshold);
        EXPECT_FALSE(form.ed_171.enabled);
        pick(form.cbb_171, greater_or_equal);
        EXPECT_TRUE(form.ed_171.enabled);

        click(form.cb_175);
        // This sequence has no 175 entry, so the field shows the text it already held and not an
        // empty one as for 171.
        EXPECT_EQ(form.ed_175.text, "0.5");
        pick(form.cbb_175, less_than);
        form.ed_175.text = " 5,0";

        click(form.cb_s_sms);
        click(form.cb_s2_out);
        pick(form.cbb_s2_o3, force_1);
        pick(form.cbb_s2_o1, force_0);
        form.Button1Click();
    });
    // Known rows are written anew: the timeout of 171 goes from 30 to 10, and the extra attribute
    // on the root is dropped. In the action, o1 forced to 0 takes bit 1 out of 15 and gives 13,
    // while o3 forced to 1 gives 8 in "or" and leaves its "and" bit set.
    EXPECT_EQ(
        lf_text(sequence),
        "<ACQUISITION_SEQUENCE value=\"0\">\n"
        "    <PROBES_POWER state=\"1\" />\n"
        "    <ACQ header=\"171\" channel=\"11\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"\" />\n"
        "    <ACQ_VBAT channel=\"0\" />\n"
        "    <ACQ header=\"175\" channel=\"15\" port=\"0\" timeout=\"10\" compare=\"lt\" threshold=\" 5,0\" "
        "/>\n"
        "    <CONDITIONAL_SMS />\n"
        "    <CONDITIONAL_ACTION port=\"0\" and=\"13\" or=\"8\" />\n"
        "    <PROBES_POWER state=\"0\" />\n"
        "</ACQUISITION_SEQUENCE>\n");
}

// PROBES_POWER is worked out from the ports still in use. Battery voltage was the only entry
// counting for port 0, so bit 0 goes, and the remaining port 5 entry gives 4, whatever the file
// said before.
TEST_F(AcquisitionSequenceForm, UncheckingVBatAloneClearsThePortZeroPowerBit) {
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\" "
              "threshold=\"11\"/>"
              "<ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\"/><PROBES_POWER state=\"0\"/>"
              "</ACQUISITION_SEQUENCE>");
    edit(sequence, true, "Slow sequence", [&] {
        // The click both toggles the box and runs its handler, so the end-of-life controls are
        // disabled at once. On OK the whole ACQ_VBAT entry goes, its threshold included.
        click(form.cb_vbat);
        EXPECT_FALSE(form.cb_vbat_eol.enabled);
        EXPECT_FALSE(form.ed_vbat_threshold.enabled);
        form.Button1Click();
    });
    EXPECT_EQ(lf_text(sequence), "<ACQUISITION_SEQUENCE value=\"0\">\n"
                                 "    <PROBES_POWER state=\"4\" />\n"
                                 "    <ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\" />\n"
                                 "    <PROBES_POWER state=\"0\" />\n"
                                 "</ACQUISITION_SEQUENCE>\n");
}

// A row claims an entry only if header, channel and port all match. Anything else passes through
// OK untouched and in its original position, including tags the dialog doesn't know.
TEST_F(AcquisitionSequenceForm, UnknownEntriesSurviveInTheirPlace) {
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"0\">"
              "<PROBES_POWER state=\"1\"/>"
              "<ACQ header=\"999\" channel=\"3\" port=\"0\" timeout=\"20\"/>"
              "<ACQ header=\"168\" channel=\"9\" port=\"4\" timeout=\"10\"/>"
              "<NOTE text=\"kept\"/>"
              "<ACQ_VBAT channel=\"1\"/>"
              "<acq header=\"144\" channel=\"2\" port=\"0\" timeout=\"10\" compare=\"GE\" threshold=\"25\"/>"
              "<PROBES_POWER state=\"0\"/>"
              "</ACQUISITION_SEQUENCE>");
    edit(sequence, true, "Slow sequence", [&] {
        // port 4 and the unknown channel show in no row; tags match in any letter case
        EXPECT_FALSE(form.cb_168.checked);
        EXPECT_FALSE(form.cb_vbat.checked);
        EXPECT_TRUE(form.cb_144.checked);
        // "GE" in the file is recognised in capitals, loaded into a list that stays hidden, and
        // written back as "ge". The tag itself keeps its lower-case spelling.
        EXPECT_EQ(form.cbb_144.item_index, greater_or_equal);
        EXPECT_FALSE(form.cbb_144.visible);
        form.Button1Click();
    });
    // The first power state becomes 3 because port 0 contributes 1 and the port 4 entry
    // contributes 2, even though that entry shows in no row.
    EXPECT_EQ(
        lf_text(sequence),
        "<ACQUISITION_SEQUENCE value=\"0\">\n"
        "    <PROBES_POWER state=\"3\" />\n"
        "    <ACQ header=\"999\" channel=\"3\" port=\"0\" timeout=\"20\" />\n"
        "    <ACQ header=\"168\" channel=\"9\" port=\"4\" timeout=\"10\" />\n"
        "    <NOTE text=\"kept\" />\n"
        "    <ACQ_VBAT channel=\"1\" />\n"
        "    <acq header=\"144\" channel=\"2\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"25\" />\n"
        "    <PROBES_POWER state=\"0\" />\n"
        "</ACQUISITION_SEQUENCE>\n");
}

// Control states are set directly and the rules run once per row, with no sequence loaded. The
// form is shared by all rows, so each one must set every input or it would inherit values from the
// row before.
TEST_F(AcquisitionSequenceForm, DisplayRules) {
    // Rows are filled by position: first the state put into the controls, then the six expected
    // enabled flags. A new field has to be added at the same position in every row.
    struct row {
        const char* label;
        bool show_thresholds, vbat, eol, row_168;
        int choice_168;
        bool out_1, out_2;
        // expected
        bool eol_enabled, vbat_field_enabled, choice_enabled, field_enabled, line_1_enabled, line_2_enabled;
    };
    // A field needs its whole chain. The end-of-life field needs both vbat and eol, and the 168
    // field needs a checked row plus a real comparison, so no_threshold and -1 (nothing selected)
    // both leave it disabled. The health row shows that enabling ignores show_thresholds, which
    // governs visibility alone.
    const row rows[] = {
        {"all off", true, false, false, false, no_threshold, false, false, false, false, false, false, false,
         false},
        {"end of life needs vbat", true, false, true, false, no_threshold, false, false, false, false, false,
         false, false, false},
        {"vbat without end of life", true, true, false, false, no_threshold, false, false, true, false, false,
         false, false, false},
        {"vbat with end of life", true, true, true, false, no_threshold, false, false, true, true, false,
         false, false, false},
        {"row checked, no threshold", true, false, false, true, no_threshold, false, false, false, false,
         true, false, false, false},
        {"row checked, greater or equal", true, false, false, true, greater_or_equal, false, false, false,
         false, true, true, false, false},
        {"row checked, less than", true, false, false, true, less_than, false, false, false, false, true,
         true, false, false},
        {"row unchecked keeps a test", true, false, false, false, less_than, false, false, false, false,
         false, false, false, false},
        {"row checked, no selection", true, false, false, true, -1, false, false, false, false, true, false,
         false, false},
        {"first action line", true, false, false, false, no_threshold, true, false, false, false, false,
         false, true, false},
        {"second action line", true, false, false, false, no_threshold, false, true, false, false, false,
         false, false, true},
        {"health: rules hold while hidden", false, true, true, true, less_than, true, true, true, true, true,
         true, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        form.show_thresholds = r.show_thresholds;
        form.cb_vbat.checked = r.vbat;
        form.cb_vbat_eol.checked = r.eol;
        form.cb_168.checked = r.row_168;
        form.cbb_168.item_index = r.choice_168;
        form.cb_s_out.checked = r.out_1;
        form.cb_s2_out.checked = r.out_2;
        // Assigning to the fields above runs no handler here, so the rules are called explicitly.
        form.setup_display_conditions();
        EXPECT_EQ(form.cb_vbat_eol.enabled, r.eol_enabled);
        EXPECT_EQ(form.ed_vbat_threshold.enabled, r.vbat_field_enabled);
        EXPECT_EQ(form.cbb_168.enabled, r.choice_enabled);
        EXPECT_EQ(form.ed_168.enabled, r.field_enabled);
        for (ComboBox* list : {&form.cbb_s_o3, &form.cbb_s_o2, &form.cbb_s_o1, &form.cbb_s_o0}) {
            EXPECT_EQ(list->enabled, r.line_1_enabled) << list->name;
        }
        for (ComboBox* list : {&form.cbb_s2_o3, &form.cbb_s2_o2, &form.cbb_s2_o1, &form.cbb_s2_o0}) {
            EXPECT_EQ(list->enabled, r.line_2_enabled) << list->name;
        }
        // what show_thresholds shows, and what is never or always shown
        for (Control* control : std::initializer_list<Control*>{
                 &form.cbb_168, &form.ed_168, &form.lb_168, &form.cbb_171, &form.ed_173, &form.lb_175,
                 &form.cb_vbat_eol, &form.ed_vbat_threshold, &form.lb_vbat, &form.gb_actions, &form.cb_s_sms,
                 &form.cb_s_out, &form.cbb_s_o0, &form.cb_s2_out, &form.cbb_s2_o3, &form.lb_s3}) {
            EXPECT_EQ(control->visible, r.show_thresholds) << control->name;
        }
        for (Control* control : std::initializer_list<Control*>{&form.cbb_163, &form.cbb_144, &form.ed_163,
                                                                &form.ed_144, &form.lb_163, &form.lb_144}) {
            EXPECT_FALSE(control->visible) << control->name;
        }
        for (Control* control :
             std::initializer_list<Control*>{&form.cb_vbat, &form.cb_163, &form.cb_144, &form.cb_168,
                                             &form.cb_171, &form.cb_173, &form.cb_175, &form.gb_extension}) {
            EXPECT_TRUE(control->visible) << control->name;
        }
    }
}

// Here the rules are reached through the controls' own handlers, so a handler that is not
// connected fails this test even when the rules themselves are right.
TEST_F(AcquisitionSequenceForm, ClicksRunTheDisplayRulesAtOnce) {
    TiXmlElement* sequence =
        parse("<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
              "<PROBES_POWER state=\"0\"/></ACQUISITION_SEQUENCE>");
    edit(sequence, true, "Slow sequence", [&] {
        EXPECT_FALSE(form.ed_vbat_threshold.enabled);
        click(form.cb_vbat_eol);
        EXPECT_TRUE(form.ed_vbat_threshold.enabled);
        // The second click switches the test off again, which shows that the rules disable as well
        // as enable.
        click(form.cb_vbat_eol);
        EXPECT_FALSE(form.ed_vbat_threshold.enabled);
        click(form.cb_173);
        EXPECT_TRUE(form.cbb_173.enabled);
        pick(form.cbb_173, greater_or_equal);
        EXPECT_TRUE(form.ed_173.enabled);
        click(form.cb_s_out);
        EXPECT_TRUE(form.cbb_s_o2.enabled);
        form.Button2Click();
    });
}

// The extension dialog writes into this dialog's working copy and not into the sequence.
// Confirming it is therefore undone when the sequence dialog is left in any way but OK.
TEST_F(AcquisitionSequenceForm, CancelEscapeAndTheFrameKeepTheSequenceAfterAConfirmedExtension) {
    struct row {
        const char* label;
        std::function<void()> ending;
    };
    // The empty action stands for closing by the window frame: the script ends without pressing a
    // button or key.
    const row rows[] = {
        {"Cancel", [&] { form.Button2Click(); }},
        {"Escape", [&] { form.FormKeyDown(key_escape); }},
        {"window frame", [] {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* sequence = parse(new_slow_sequence);
        edit(
            sequence, true, "Slow sequence",
            [&] {
                // Runs the nested script queued below to its end, so the entry for header 169,
                // channel 0, port 5 is already in the working copy on the next check.
                form.bt_analog_slowClick();
                // the extension dialog changed the working copy, which Cancel drops
                EXPECT_NE(find_acq_entry(form.working_copy, 169, 0, 5), nullptr);
                click(form.cb_168);
                r.ending();
            },
            [&] {
                platform.on_modal(*Fext_analog, [&] {
                    click(Fext_analog->cb_s_0);
                    Fext_analog->Button1Click();
                });
            });
        EXPECT_EQ(lf_text(sequence), new_slow_sequence);
    }
}

// Return must leave modal_result at none, so the dialog stays open and the row can still be
// checked and confirmed afterwards.
TEST_F(AcquisitionSequenceForm, OtherKeysDoNotCloseTheDialog) {
    TiXmlElement* sequence = parse(new_slow_sequence);
    edit(sequence, true, "Slow sequence", [&] {
        form.FormKeyDown(key_return);
        EXPECT_EQ(form.modal_result, modal::none);
        click(form.cb_168);
        form.Button1Click();
    });
    // The new sequence has no 168 entry, so finding one proves that the later OK did the writing.
    EXPECT_NE(find_acq_entry(sequence, 168, 9, 0), nullptr);
}

// The same rule one level up: OK in the sequence dialog changes only the station dialog's parts,
// and these are dropped unless the station dialog is confirmed too.
TEST_F(AcquisitionSequenceForm, ConfirmedSequenceIsDroppedWhenTheStationDialogIsLeftOtherwise) {
    struct row {
        const char* label;
        std::function<void()> ending;
    };
    const row rows[] = {
        {"Cancel", [] { Fedit->Button2Click(); }},
        {"Escape", [] { Fedit->FormKeyDown(key_escape); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* setup = parse(
            "<SETUP><STATIONS><STATION id=\"7\" phone_nbr=\"1\" pin=\"2\" description=\"d\"><CONFIGURATION>"
            "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\"/><ACQ_VBAT channel=\"0\"/>"
            "<PROBES_POWER "
            "state=\"0\"/></ACQUISITION_SEQUENCE></CONFIGURATION></STATION></STATIONS></SETUP>");
        const std::string before = lf_text(setup);
        // Three dialogs nest here, station, sequence and fluorimeter, and their scripts are queued
        // in that order because each is opened from within the one before.
        platform.on_modal(*Fedit, [&] {
            Fedit->Button7Click();
            // Shows that the confirmed change did arrive in the parts. Without this, the unchanged
            // setup at the end could just mean that nothing had been edited.
            EXPECT_NE(find_acq_entry(Fedit->parts.slow, 168, 9, 0), nullptr);
            r.ending();
        });
        platform.on_modal(form, [&] {
            click(form.cb_168);
            form.bt_fluo_slowClick();
            form.Button1Click();
        });
        platform.on_modal(*Fext, [&] {
            click(Fext->cb_s_5);
            Fext->Button1Click();
        });
        EXPECT_FALSE(Fedit->edit_station(xml_child(setup, "STATIONS/STATION")));
        EXPECT_TRUE(platform.all_used());
        // The whole setup is compared and not only the slow sequence, so a stray change elsewhere
        // in the station would show as well.
        EXPECT_EQ(lf_text(setup), before);
    }
}

// The title is the caption of the sequence dialog and the prefix of both extension captions. A
// null title counts as empty text, which leaves the suffix with its leading separator.
TEST_F(AcquisitionSequenceForm, TitleMakesTheCaptionsOfAllThreeDialogs) {
    struct row {
        const char* label;
        const char* title;
        const char* caption;
        const char* analog_caption;
        const char* fluorimeter_caption;
    };
    // The percent row guards against passing the title as a format string, where its %s would be
    // taken as a placeholder instead of being shown.
    const row rows[] = {
        {"slow", "Slow sequence", "Slow sequence", "Slow sequence - Analog Probes setup",
         "Slow sequence - Fluorimeter Probe setup"},
        {"no title", nullptr, "", " - Analog Probes setup", " - Fluorimeter Probe setup"},
        {"a percent sign stays text", "100% %s", "100% %s", "100% %s - Analog Probes setup",
         "100% %s - Fluorimeter Probe setup"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        TiXmlElement* sequence = parse(new_slow_sequence);
        edit(
            sequence, true, r.title,
            [&] {
                EXPECT_EQ(form.caption, r.caption);
                EXPECT_STREQ(form.title.text(), r.caption);
                form.bt_analog_slowClick();
                form.bt_fluo_slowClick();
                form.Button1Click();
            },
            [&] {
                // These scripts press no button, so both extension dialogs end as if closed by the
                // frame. They are queued in the order of the two clicks above, analog first.
                platform.on_modal(*Fext_analog, [&] {
                    EXPECT_EQ(Fext_analog->caption, r.analog_caption);
                    // The two extension dialogs differ in the port they edit, 5 for analog and 6
                    // for the fluorimeter; show_thresholds is handed on from the sequence dialog.
                    EXPECT_EQ(Fext_analog->port, 5);
                    EXPECT_TRUE(Fext_analog->show_thresholds);
                });
                platform.on_modal(*Fext, [&] {
                    EXPECT_EQ(Fext->caption, r.fluorimeter_caption);
                    EXPECT_EQ(Fext->port, 6);
                });
            });
    }
}

// A null sequence returns before any dialog is shown. The call bypasses edit(), whose queued
// script would stay unused and fail the check there.
TEST_F(AcquisitionSequenceForm, NullSequenceShowsNothing) {
    EXPECT_NO_THROW(form.edit_acquisition_sequence(nullptr, true, "Slow sequence"));
    EXPECT_TRUE(platform.modal_shown.empty());
}

} // namespace

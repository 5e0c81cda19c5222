/*
 * Shows one acquisition sequence in a dialog and turns the user's choices back into entries. The
 * constructor binds, captions and lays out the controls once; each opening goes through
 * edit_acquisition_sequence, which hands the sequence to the base dialog for editing as
 * working_copy. load_controls turns the entries of that copy into control states, and
 * save_controls turns the states back into entries before the rebuild into the fixed order. The
 * two extension dialogs work on the same working_copy, so their changes are kept or dropped
 * together with this dialog's own.
 */
#include "acquisition/wacquisition_sequence.h"

#include "acquisition/field_info.h"
#include "acquisition/sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "lib/lib_locale.h"
#include "lib/lib_xml.h"
#include "lib/lib_tr.h"

#include <initializer_list>
#include <string>

TFacquisition_sequence* Facquisition_sequence = nullptr;

namespace {
// the ports of the two extension probe dialogs
constexpr int analog_port = 5;
constexpr int fluorimeter_port = 6;
// xml_read_value into a Tmy_string
constexpr int value_type_text_builder = 4;
// a threshold is a short number: the fields need not stretch
constexpr int threshold_field_width = 64;
} // namespace

TFacquisition_sequence::TFacquisition_sequence(Platform& platform)
    : working_copy_dialog("Facquisition_sequence", platform, "ACQUISITION_SEQUENCE") {
    gb_onboard.caption = OSTREL_TR_NOOP("Facquisition_sequence", "On-Board probes");
    cb_vbat.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Measure VBat");
    cb_vbat_eol.caption = OSTREL_TR_NOOP("Facquisition_sequence", "End-Of-Life Threshold");
    // Set here only, not in reset_controls, so 11.9 stands in the field until an entry with a
    // threshold is loaded or the user types another value.
    ed_vbat_threshold.text = decimal_to_user("11.9");
    lb_vbat.caption = OSTREL_TR_NOOP("Facquisition_sequence", "[V]");
    // The rows must be bound before the handler loop, lay_out and reset_controls below, which all
    // work through rows_; a row bound later would get no handlers and no place in the group.
    rows_.bind(port, 1, cb_163, &cbb_163, &ed_163, &lb_163);
    rows_.bind(port, 2, cb_144, &cbb_144, &ed_144, &lb_144);
    rows_.bind(port, 9, cb_168, &cbb_168, &ed_168, &lb_168);
    rows_.bind(port, 11, cb_171, &cbb_171, &ed_171, &lb_171);
    rows_.bind(port, 13, cb_173, &cbb_173, &ed_173, &lb_173);
    rows_.bind(port, 15, cb_175, &cbb_175, &ed_175, &lb_175);

    gb_extension.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Extension Probes");
    lb_port5.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Extension Port #5");
    bt_analog_slow.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Analog probes configuration");
    lb_port6.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Extension Port #6");
    bt_fluo_slow.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Fluorimeter probe configuration");

    gb_actions.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Conditional actions");
    cb_s_sms.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Send SMS if threshold pass");
    cb_s_out.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Change digital outputs if threshold pass");
    cb_s2_out.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Change digital outputs if threshold pass");
    lb_s3.caption = OSTREL_TR_NOOP("Facquisition_sequence", "S3");
    lb_s2.caption = OSTREL_TR_NOOP("Facquisition_sequence", "S2");
    lb_s1.caption = OSTREL_TR_NOOP("Facquisition_sequence", "S1");
    lb_s0.caption = OSTREL_TR_NOOP("Facquisition_sequence", "S0");
    // save_controls stores item_index directly as an output_choice, so the items must stand in the
    // order of that enum: force to 1, force to 0, keep.
    for (const output_line& line : output_lines_) {
        for (ComboBox* list : line.lists)
            list->items = output_items();
    }

    // no default button: Return in a row does not end the dialog, only OK, Cancel,
    // Escape and the frame do
    Button1.caption = OSTREL_TR_NOOP("Facquisition_sequence", "OK");
    Button2.caption = OSTREL_TR_NOOP("Facquisition_sequence", "Cancel");
    set_hints();

    // every check box and every threshold choice changes what the display rules show
    for (CheckBox* box : {&cb_vbat, &cb_vbat_eol, &cb_s_sms, &cb_s_out, &cb_s2_out}) {
        box->on_click = [this] { setup_display_conditions(); };
    }
    for (const channel_row_controls& row : rows_.rows()) {
        row.check->on_click = [this] { setup_display_conditions(); };
        if (row.choice) row.choice->on_change = [this] { setup_display_conditions(); };
        // a threshold is marked as it is typed
        if (row.field) row.field->on_change = [this] { setup_display_conditions(); };
    }
    ed_vbat_threshold.on_change = [this] { setup_display_conditions(); };
    bt_analog_slow.on_click = [this] { bt_analog_slowClick(); };
    bt_fluo_slow.on_click = [this] { bt_fluo_slowClick(); };
    bind_ok_cancel(Button1, Button2);

    // reset_controls writes values but not enabled or visible, so the display rules have to run
    // after it.
    lay_out();
    reset_controls();
    setup_display_conditions();
}

void TFacquisition_sequence::set_hints() {
    // the channel rows have theirs from the table of channel rows
    describe_sequence_control(cb_vbat, "ACQ_VBAT/present");
    describe_sequence_control(cb_vbat_eol, "ACQ_VBAT/eol");
    describe_sequence_control(ed_vbat_threshold, "ACQ_VBAT/threshold");
    // no label stands beside the field: the check box before it says what it holds
    ed_vbat_threshold.accessible_name =
        OSTREL_TR_NOOP("Facquisition_sequence", "End-Of-Life threshold voltage");
    // The chain mirrors setup_display_conditions: the field depends on the end-of-life box, which
    // itself depends on the battery box.
    ed_vbat_threshold.enabled_by = &cb_vbat_eol;
    cb_vbat_eol.enabled_by = &cb_vbat;
    describe_sequence_control(cb_s_sms, "CONDITIONAL_SMS/present");
    for (size_t line = 0; line < output_lines_.size(); ++line) {
        // The keys count actions from 1 while output_lines_ counts from 0, so index 0 gives
        // "CONDITIONAL_ACTION[1]/present".
        const std::string action = "CONDITIONAL_ACTION[" + std::to_string(line + 1) + "]/";
        describe_sequence_control(*output_lines_[line].check, action + "present");
        const std::array<ComboBox*, 4>& lists = output_lines_[line].lists;
        // the two lines have the same caption: a reader tells them by the line's number, on
        // screen by the caption before each line
        output_lines_[line].label->caption = line == 0 ? OSTREL_TR_NOOP("Facquisition_sequence", "Line 1")
                                                       : OSTREL_TR_NOOP("Facquisition_sequence", "Line 2");
        output_lines_[line].check->accessible_name = ostrel_arg(
            ostrel_tr("Facquisition_sequence", "Change digital outputs if threshold pass, line %1"),
            line + 1);
        for (size_t i = 0; i < lists.size(); ++i) { // the lists stand from S3 down to S0
            // With four lists, index 0 gives 4 - 1 - 0 = 3, hence "S3", and index 3 gives "S0";
            // the order of lists in output_lines_ has to agree with this.
            describe_sequence_control(*lists[i], action + "S" + std::to_string(lists.size() - 1 - i));
            lists[i]->accessible_name = ostrel_arg(ostrel_tr("Facquisition_sequence", "S%1 output, line %2"),
                                                   lists.size() - 1 - i, line + 1);
            lists[i]->enabled_by = output_lines_[line].check;
        }
    }
}

void TFacquisition_sequence::lay_out() {
    place(gb_onboard, nullptr, 0, 0, 3);
    place(cb_vbat, &gb_onboard, 0, 0);
    place(cb_vbat_eol, &gb_onboard, 0, 1);
    ed_vbat_threshold.width = threshold_field_width;
    place(ed_vbat_threshold, &gb_onboard, 0, 2);
    place(lb_vbat, &gb_onboard, 0, 3);
    int line = 1;
    for (const channel_row_controls& row : rows_.rows()) {
        place(*row.check, &gb_onboard, line, 0);
        // Choice, field and unit are dereferenced untested because every row bound in the
        // constructor has all three; a row bound without them would need a test here, as in the
        // constructor's loops.
        place(*row.choice, &gb_onboard, line, 1);
        row.field->width = threshold_field_width;
        place(*row.field, &gb_onboard, line, 2);
        place(*row.unit, &gb_onboard, line, 3);
        ++line;
    }

    place(gb_extension, nullptr, 1, 0, 3);
    place(lb_port5, &gb_extension, 0, 0);
    place(bt_analog_slow, &gb_extension, 0, 1);
    place(lb_port6, &gb_extension, 1, 0);
    place(bt_fluo_slow, &gb_extension, 1, 1);

    place(gb_actions, nullptr, 2, 0, 3);
    place(cb_s_sms, &gb_actions, 0, 0, 6);
    place(lb_s3, &gb_actions, 1, 2);
    place(lb_s2, &gb_actions, 1, 3);
    place(lb_s1, &gb_actions, 1, 4);
    place(lb_s0, &gb_actions, 1, 5);
    // an action a line under the S3 to S0 captions, its number before it
    int action_row = 2;
    for (const output_line& action : output_lines_) {
        place(*action.label, &gb_actions, action_row, 0);
        place(*action.check, &gb_actions, action_row, 1);
        // Columns 2 to 5 match the S3 to S0 captions placed above, which works only while lists
        // runs from S3 down to S0.
        int column = 2;
        for (ComboBox* list : action.lists)
            place(*list, &gb_actions, action_row, column++);
        ++action_row;
    }

    place(Button1, nullptr, 3, 1);
    place(Button2, nullptr, 3, 2);

    // the keyboard goes as the layout reads, and every opening starts on the first row
}

void TFacquisition_sequence::edit_acquisition_sequence(TiXmlElement* sequence, bool show,
                                                       const char* new_title) {
    // Returns before anything is written, so the title, caption and show_thresholds of the last
    // opening stay.
    if (!sequence) return;
    // "%s" with a null title formats the empty text
    title.printf("%s", new_title);
    caption = title.text();
    // Has to be set before the editing starts, because load_controls ends in the display rules,
    // which read it.
    show_thresholds = show;
    // an extension dialog confirmed meanwhile changed working_copy only: Cancel drops it too
    edit_working_copy(sequence);
}

void TFacquisition_sequence::reset_controls() {
    cb_vbat.checked = false;
    cb_vbat_eol.checked = false;
    // ed_vbat_threshold is left alone: it keeps the text of the last opening
    rows_.reset();
    cb_s_sms.checked = false;
    for (const output_line& line : output_lines_) {
        line.check->checked = false;
        // A line that is checked but otherwise left untouched then forces no output.
        for (ComboBox* list : line.lists)
            list->item_index = keep;
    }
}

// Entries are taken in document order, so when the battery entry occurs twice the later one
// decides the end-of-life box.
void TFacquisition_sequence::load_controls() {
    reset_controls();
    bool first_action = true;
    for (TiXmlElement* entry = xml_first_element(working_copy); entry; entry = xml_next_element(entry)) {
        if (xml_name_equals(entry, "CONDITIONAL_SMS")) {
            cb_s_sms.checked = true;
        } else if (xml_name_equals(entry, "CONDITIONAL_ACTION")) {
            // An action on another port is passed over before first_action changes, so it does not
            // use up the first line.
            if (xml_attr_int(entry, "port") != port) continue;
            // For example, and 13 (binary 1101) with or 1 gives S3 keep, S2 keep, S1 forced to 0
            // and S0 forced to 1, so the lists get the indexes 2, 2, 1, 0.
            const outputs shown = masks_to_outputs(xml_attr_int(entry, "and"), xml_attr_int(entry, "or"));
            // the first action fills the first line; every later one the second line
            const output_line& line = output_lines_[first_action ? 0 : 1];
            // With three actions on this port the third replaces the second in the controls, and a
            // save writes back only what the two lines show.
            line.check->checked = true;
            const int chosen[] = {shown.s3, shown.s2, shown.s1, shown.s0};
            for (size_t i = 0; i < line.lists.size(); ++i)
                line.lists[i]->item_index = chosen[i];
            first_action = false;
        } else if (xml_name_equals(entry, "ACQ_VBAT")) {
            // store_vbat_entry writes channel 0 only, so a battery entry of another channel is not
            // shown here.
            if (xml_attr_int(entry, "channel") != 0) continue;
            cb_vbat.checked = true;
            Tmy_string threshold;
            // an absent threshold leaves the field as it was, only unchecked
            const bool present = xml_read_value(entry, "threshold", value_type_text_builder, &threshold, 0);
            if (present) ed_vbat_threshold.text = decimal_to_user(threshold.text());
            // The end-of-life box has no attribute of its own: the presence of a threshold is what
            // checks it.
            cb_vbat_eol.checked = present;
        } else {
            rows_.load_entry(entry, port);
        }
    }
    setup_display_conditions();
}

// The battery and channel entries are stored first because rebuild_sequence derives the probe
// power mask from the entries it finds. Values are saved whether or not show_thresholds lets them
// be seen, so a threshold or action loaded into hidden controls is carried through.
void TFacquisition_sequence::save_controls() {
    // the file keeps a point whatever the language
    store_vbat_entry(working_copy, cb_vbat.checked, cb_vbat_eol.checked,
                     decimal_from_user(ed_vbat_threshold.text).c_str());
    rows_.save(working_copy, port);
    outputs actions[2];
    for (size_t i = 0; i < output_lines_.size(); ++i) {
        const std::array<ComboBox*, 4>& lists = output_lines_[i].lists;
        // The braces fill s3, s2, s1, s0 in that order, the order of lists; an index of no
        // selection counts as keep.
        actions[i] = {lists[0]->item_index, lists[1]->item_index, lists[2]->item_index, lists[3]->item_index};
    }
    // An unchecked line passes null and gets no action. When only the second line is checked, its
    // action is the only one written and so appears in the first line at the next loading. Entries
    // on ports 0 and 5 give the power mask 1 + 4 = 5.
    rebuild_sequence(working_copy, cb_s_sms.checked, cb_s_out.checked ? &actions[0] : nullptr,
                     cb_s2_out.checked ? &actions[1] : nullptr);
}

// Works everything out from the check boxes, the texts and show_thresholds, with no memory of the
// state before, so it can be called after any change and as often as needed.
void TFacquisition_sequence::setup_display_conditions() {
    const bool utf8 = encoding == text_encoding::utf8;
    rows_.apply_display_rules(show_thresholds, utf8);
    cb_vbat.visible = true;
    cb_vbat_eol.enabled = cb_vbat.checked;
    ed_vbat_threshold.enabled = cb_vbat.checked && cb_vbat_eol.checked;
    // Only an enabled field is marked; unchecking either box clears the mark even though the text
    // stays. The field key must exist in the table, since the result of find_sequence_field is
    // dereferenced directly.
    ed_vbat_threshold.problem =
        ed_vbat_threshold.enabled && !decimal_number(decimal_from_user(ed_vbat_threshold.text).c_str())
            ? threshold_problem(find_sequence_field("ACQ_VBAT/threshold")->caption,
                                ed_vbat_threshold.text.c_str(), decimal_to_user("11.9").c_str(), utf8)
            : std::string();
    cb_vbat_eol.visible = show_thresholds;
    ed_vbat_threshold.visible = show_thresholds;
    lb_vbat.visible = show_thresholds;

    // the group and everything in it, so that each control tells its own state too
    gb_actions.visible = show_thresholds;
    for (Control* control : std::initializer_list<Control*>{&cb_s_sms, &lb_s3, &lb_s2, &lb_s1, &lb_s0})
        control->visible = show_thresholds;
    for (const output_line& line : output_lines_) {
        line.check->visible = show_thresholds;
        for (ComboBox* list : line.lists) {
            // Disabling leaves the selection alone, so checking the line again brings back the
            // earlier choices.
            list->enabled = line.check->checked;
            list->visible = show_thresholds;
        }
    }
    gb_extension.visible = true;
}

void TFacquisition_sequence::Button1Click() {
    ok_click();
}

void TFacquisition_sequence::Button2Click() {
    cancel_click();
}

void TFacquisition_sequence::FormKeyDown(int key) {
    dialog_key_down(key);
}

// The dialog gets working_copy itself, not the controls of this one: edits made here but not yet
// saved are not in it, and they stay in the controls until save_controls stores them.
void TFacquisition_sequence::bt_analog_slowClick() {
    Tmy_string dialog_caption;
    // The title "Slow sequence" gives "Slow sequence - Analog Probes setup" when the pattern is
    // not translated.
    dialog_caption.append(
        ostrel_arg(ostrel_tr("Facquisition_sequence", "%1 - Analog Probes setup"), title.text()).c_str());
    // Without the analog dialog object the click does nothing.
    if (Fext_analog)
        Fext_analog->edit_analog_probes(working_copy, analog_port, show_thresholds, dialog_caption.text());
}

// Works like bt_analog_slowClick, on port 6; the entries made there count for bit 3 of the probe
// power mask at the next rebuild.
void TFacquisition_sequence::bt_fluo_slowClick() {
    Tmy_string dialog_caption;
    dialog_caption.append(
        ostrel_arg(ostrel_tr("Facquisition_sequence", "%1 - Fluorimeter Probe setup"), title.text()).c_str());
    if (Fext)
        Fext->edit_fluorimeter_probe(working_copy, fluorimeter_port, show_thresholds, dialog_caption.text());
}

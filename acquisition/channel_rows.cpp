/*
 * Ties the controls of a dialog's rows to the known channel table and carries their state to and
 * from ACQ entries. bind fills rows_ once, in display order; the other methods walk that list.
 * Loading only turns rows on, so reset has to come before load_entry, and apply_display_rules
 * after both, because it derives its result from the check boxes, choices and texts. Field texts
 * are in the user's decimal notation and are converted on the way in and out.
 */
#include "acquisition/channel_rows.h"

#include "acquisition/field_info.h"
#include "lib/lib_locale.h"
#include "lib/lib_xml.h"
#include "ui/controls.h"
#include "lib/lib_tr.h"

#include <cassert>
#include <cstring>
#include <string>

// The position of an item is its meaning: item_index is compared with no_threshold,
// greater_or_equal and less_than, so a reordered list would store the wrong test.
const std::vector<std::string>& threshold_items() {
    static const std::vector<std::string> items{
        OSTREL_TR_NOOP("Facquisition_sequence", "No threshold"),
        OSTREL_TR_NOOP("Facquisition_sequence", ">= Greater Or Equal"),
        OSTREL_TR_NOOP("Facquisition_sequence", "< Less Than")};
    return items;
}

// Indexed by output_choice elsewhere (output_items()[keep]), so the order is fixed here too.
const std::vector<std::string>& output_items() {
    static const std::vector<std::string> items{OSTREL_TR_NOOP("Facquisition_sequence", "Force 1"),
                                                OSTREL_TR_NOOP("Facquisition_sequence", "Force 0"),
                                                OSTREL_TR_NOOP("Facquisition_sequence", "Keep")};
    return items;
}

// Both numbers are needed: channel 1, for one, exists on ports 0, 5 and 6. The result points into
// the constant table, so a row can keep it.
const channel_row* find_channel_row(int port, int channel) {
    for (int i = 0; i < known_channel_row_count; ++i) {
        const channel_row& row = known_channel_rows[i];
        if (row.port == port && row.channel == channel) return &row;
    }
    return nullptr;
}

// Keeps plain pointers to the controls, which must therefore outlive the set. The order of the
// calls becomes the order of the rows and of their saving.
void channel_row_set::bind(int port, int channel, CheckBox& check, ComboBox* choice, Edit* field,
                           Label* unit) {
    const channel_row* row = find_channel_row(port, channel);
    assert(row && "a dialog row that the channel table does not know");
    if (!row) return;
    channel_row_controls controls{row, &check, nullptr, nullptr, nullptr};
    check.caption = row->caption;
    describe_sequence_control(check, channel_field_key(row->port, row->channel, "present"));
    if (row->thresholds != row_thresholds_none) {
        assert(choice && field && unit && "a threshold row without its controls");
        controls.choice = choice;
        controls.field = field;
        controls.unit = unit;
        if (choice) {
            choice->items = threshold_items();
            describe_sequence_control(*choice, channel_field_key(row->port, row->channel, "compare"));
            // named after the row's check box, the control a screen reader meets before it
            choice->accessible_name =
                ostrel_arg(ostrel_tr("channel", "Threshold test of %1"), ostrel_tr("channel", row->caption));
            choice->enabled_by = &check;
        }
        if (field) {
            describe_sequence_control(*field, channel_field_key(row->port, row->channel, "threshold"));
            field->accessible_name =
                ostrel_arg(ostrel_tr("channel", "Threshold of %1"), ostrel_tr("channel", row->caption));
            // With the choice's own link to the check box this forms the chain check box, choice,
            // field that apply_display_rules follows.
            field->enabled_by = choice;
        }
        if (unit) unit->caption = row->unit ? row->unit : "";
    }
    rows_.push_back(controls);
}

void channel_row_set::reset() {
    for (const channel_row_controls& row : rows_) {
        row.check->checked = false;
        if (row.choice) row.choice->item_index = no_threshold;
        // The table writes "5.0" with a point; the user sees it with the separator of his
        // language.
        if (row.field) row.field->text = decimal_to_user(row.row->reset_text ? row.row->reset_text : "");
    }
}

// The row's own table port is not compared, so one set must hold rows of a single port; otherwise
// equal channel numbers would be confused.
bool channel_row_set::load_entry(TiXmlElement* entry, int port) {
    if (!xml_name_equals(entry, "ACQ") || xml_attr_int(entry, "port") != port) return false;
    const int channel = xml_attr_int(entry, "channel");
    for (const channel_row_controls& row : rows_) {
        if (row.row->channel != channel) continue;
        // the header is not read: a row is found by its port and channel alone
        row.check->checked = true;
        // A compare that is neither "ge" nor "lt" leaves the choice alone, which after reset means
        // "No threshold".
        if (row.choice && row.field) {
            row.field->text = decimal_to_user(xml_attr_text(entry, "threshold"));
            if (xml_attr_equals(entry, "compare", "ge"))
                row.choice->item_index = greater_or_equal;
            else if (xml_attr_equals(entry, "compare", "lt"))
                row.choice->item_index = less_than;
        }
        return true;
    }
    return false;
}

void channel_row_set::save(TiXmlElement* sequence, int port) const {
    for (const channel_row_controls& row : rows_) {
        const int choice = row.choice ? row.choice->item_index : no_threshold_controls;
        // the file keeps a point whatever the language
        const std::string text = row.field ? decimal_from_user(row.field->text) : std::string();
        // Unchecked rows are passed on as well: that is how their entries get removed from the
        // sequence.
        store_acq_entry(sequence, row.row->header, row.row->channel, port, row.check->checked, choice,
                        text.c_str());
    }
}

void channel_row_set::apply_display_rules(bool show_thresholds, bool utf8) {
    for (const channel_row_controls& row : rows_) {
        row.check->visible = true;
        if (!row.choice) continue;
        // Hiding does not clear anything: the test a hidden row loaded from its entry is written
        // back by save.
        const bool shown = show_thresholds && row.row->thresholds == row_thresholds_editable;
        const int choice = row.choice->item_index;
        row.choice->enabled = row.check->checked;
        // A checked row with "No threshold" has its choice enabled and its field disabled; a
        // disabled field also loses its problem mark below.
        row.field->enabled = row.choice->enabled && (choice == greater_or_equal || choice == less_than);
        row.choice->visible = shown;
        row.field->visible = shown;
        row.unit->visible = shown;
        // the checker's rule on a threshold that is read (a test chosen), with its words
        const field_info* field =
            find_sequence_field(channel_field_key(row.row->port, row.row->channel, "threshold"));
        // a number typed with the language's separator is sound; the words name it as typed
        row.field->problem =
            row.field->enabled && field && !decimal_number(decimal_from_user(row.field->text).c_str())
                ? threshold_problem(field->caption, row.field->text.c_str(), decimal_to_user("12.5").c_str(),
                                    utf8)
                : std::string();
    }
}

/*
 * Runs a dialog that edits the ACQ entries of one extension port through a group of channel rows.
 * A derived dialog constructs the base, calls add_row for its rows and then finish_rows;
 * edit_probes later sets up one opening and hands the sequence to the working copy base. Loading,
 * clicks and typing all end in setup_display_conditions, so the state of the controls is derived
 * in one place.
 */
#include "acquisition/ext_probe_dialog.h"

#include "lib/lib_xml.h"
#include "lib/lib_tr.h"

namespace {
// a threshold is a short number: the field need not stretch
constexpr int threshold_field_width = 64;
} // namespace

ext_probe_dialog::ext_probe_dialog(const char* form_name, Platform& platform, int default_port,
                                   const char* group_caption)
    : working_copy_dialog(form_name, platform, "ACQUISITION_SEQUENCE"), port(default_port),
      row_port_(default_port) {
    caption = OSTREL_TR_NOOP("ext_probe_dialog", "Extension");
    gb_probes.caption = group_caption;
    // no default button: Return in a row does not end the dialog, only OK, Cancel,
    // Escape and the frame do
    Button1.caption = OSTREL_TR_NOOP("ext_probe_dialog", "OK");
    Button2.caption = OSTREL_TR_NOOP("ext_probe_dialog", "Cancel");
    bind_ok_cancel(Button1, Button2);
    place(gb_probes, nullptr, 0, 0, 3);
}

void ext_probe_dialog::add_row(int channel, CheckBox& check, ComboBox* choice, Edit* field, Label* unit) {
    const int line = static_cast<int>(rows_.rows().size());
    rows_.bind(row_port_, channel, check, choice, field, unit);
    check.on_click = [this] { setup_display_conditions(); };
    place(check, &gb_probes, line, 0);
    // A row with a check box alone is complete here; the rest wires and places the three threshold
    // controls.
    if (!choice || !field || !unit) return;
    choice->on_change = [this] { setup_display_conditions(); };
    // a threshold is marked as it is typed
    field->on_change = [this] { setup_display_conditions(); };
    field->width = threshold_field_width;
    place(*choice, &gb_probes, line, 1);
    place(*field, &gb_probes, line, 2);
    place(*unit, &gb_probes, line, 3);
}

void ext_probe_dialog::finish_rows() {
    place(Button1, nullptr, 1, 1);
    place(Button2, nullptr, 1, 2);
    // Works on the rows bound so far, so the add_row calls must come before it.
    reset_controls();
    setup_display_conditions();
}

void ext_probe_dialog::edit_probes(TiXmlElement* sequence, int edit_port, bool thresholds,
                                   const char* new_caption) {
    if (!sequence) return;
    // Set before the base opens the dialog, since loading, saving and the display rules read them.
    // row_port_ stays as constructed: it selects table rows, while port selects entries.
    show_thresholds = thresholds;
    port = edit_port;
    if (new_caption) caption = new_caption;
    edit_working_copy(sequence);
}

void ext_probe_dialog::reset_controls() {
    rows_.reset();
}

void ext_probe_dialog::load_controls() {
    // load_entry leaves rows without an entry untouched, so checks from an earlier opening would
    // remain without this.
    reset_controls();
    for (TiXmlElement* entry = xml_first_element(working_copy); entry; entry = xml_next_element(entry)) {
        // The result is not needed: entries of other ports or kinds match no row and simply stay
        // in the working copy.
        rows_.load_entry(entry, port);
    }
    setup_display_conditions();
}

void ext_probe_dialog::save_controls() {
    rows_.save(working_copy, port);
}

void ext_probe_dialog::setup_display_conditions() {
    rows_.apply_display_rules(show_thresholds, encoding == text_encoding::utf8);
}

void ext_probe_dialog::Button1Click() {
    ok_click();
}

void ext_probe_dialog::Button2Click() {
    cancel_click();
}

void ext_probe_dialog::FormKeyDown(int key) {
    dialog_key_down(key);
}

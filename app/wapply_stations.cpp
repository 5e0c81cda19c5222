/*
 * Lets the user pick which groups of settings to copy from one station to others, and previews the
 * changes before anything is stored. One table of parts drives the check boxes, their layout and
 * the bit mask of chosen parts. choose() lends the dialog its source, target lists and encoding
 * for one modal run; each tick or change of target list rebuilds the preview from them, and the
 * number of changes found decides whether Apply is enabled. The dialog itself writes nothing: it
 * returns the chosen parts and targets to its caller.
 */
#include "app/wapply_stations.h"

#include "fleet/fleet_text.h"
#include "fleet/station_apply.h"
#include "ui/platform.h"
#include "lib/lib_tr.h"

#include <initializer_list>

namespace {
// Lives as long as the program because chosen_targets() returns a reference to it when there is no
// list to give.
const std::vector<TiXmlElement*> no_stations;

// the dialog's size at its first showing, and the widths of the targets' list and of the
// preview's one column
constexpr int dialog_width = 760;
constexpr int dialog_height = 560;
constexpr int targets_width = 260;
constexpr int preview_column_width = 720;
} // namespace

// Each row ties a check box, held as a pointer to member, to its mask bit, caption, hint and grid
// place. One static table thus serves every instance, and a new row here is picked up by
// build_parts(), place_controls() and chosen_parts() alike.
const std::vector<TFapply_stations::part_box>& TFapply_stations::part_boxes() {
    // in the order the group shows them, by rows: the settings, then the sequences
    static const std::vector<part_box> parts = {
        {&TFapply_stations::cb_gsm_timing, apply_gsm_timing, OSTREL_TR_NOOP("Fapply_stations", "GSM timing"),
         OSTREL_TR_NOOP("Fapply_stations",
                        "GSM_INTERVAL, GSM_DURATION, GSM_SMS_DURATION and gsm_call, stored in each target"),
         0, 0},
        {&TFapply_stations::cb_sms, apply_sms, OSTREL_TR_NOOP("Fapply_stations", "SMS numbers and texts"),
         OSTREL_TR_NOOP("Fapply_stations",
                        "SMS_NUMBER, PHONE_NUMBER, SMS_TEXT_ACQ and SMS_TEXT_EOL, stored in each target"),
         0, 1},
        {&TFapply_stations::cb_acq_intervals, apply_acq_intervals,
         OSTREL_TR_NOOP("Fapply_stations", "Acquisition intervals"),
         OSTREL_TR_NOOP("Fapply_stations",
                        "ACQ_INTERVAL0 and ACQ_INTERVAL1 (seconds), stored in each target"),
         0, 2},
        {&TFapply_stations::cb_switches, apply_switches, OSTREL_TR_NOOP("Fapply_stations", "Switches"),
         OSTREL_TR_NOOP("Fapply_stations", "acq_enabled, acq_automatic, gsm_enabled, acq_dump "
                                           "and flash_store of SYSCTRL, stored in each target"),
         0, 3},
        {&TFapply_stations::cb_slow_sequence, apply_slow_sequence,
         OSTREL_TR_NOOP("Fapply_stations", "Slow sequence"),
         OSTREL_TR_NOOP(
             "Fapply_stations",
             "The whole slow sequence (entries, thresholds, actions, probes), stored in each target"),
         1, 0},
        {&TFapply_stations::cb_fast_sequence, apply_fast_sequence,
         OSTREL_TR_NOOP("Fapply_stations", "Fast sequence"),
         OSTREL_TR_NOOP(
             "Fapply_stations",
             "The whole fast sequence (entries, thresholds, actions, probes), stored in each target"),
         1, 1},
        {&TFapply_stations::cb_health_sequence, apply_health_sequence,
         OSTREL_TR_NOOP("Fapply_stations", "Health sequence"),
         OSTREL_TR_NOOP(
             "Fapply_stations",
             "The whole health sequence (entries, thresholds, actions, probes), stored in each target"),
         1, 2},
    };
    return parts;
}

TFapply_stations::TFapply_stations(Platform& platform) : dialog_form("Fapply_stations"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fapply_stations", "Apply Settings to Stations");
    // every text it shows is the program's own, the document's values in it made UTF-8
    encoding = text_encoding::utf8;
    resizable = true;
    key_preview = true;
    width = dialog_width;
    height = dialog_height;

    build_parts();
    build_targets();
    StringGrid_preview.set_col_count(1);
    StringGrid_preview.col_widths = {preview_column_width};
    StringGrid_preview.accessible_name = OSTREL_TR_NOOP("Fapply_stations", "Changes in each station");
    StringGrid_preview.hint =
        OSTREL_TR_NOOP("Fapply_stations", "What changes in each station; nothing is stored before Apply");
    lb_summary.word_wrap = true;
    Button1.caption = OSTREL_TR_NOOP("Fapply_stations", "Apply");
    Button1.is_default = true;
    Button2.caption = OSTREL_TR_NOOP("Fapply_stations", "Cancel");
    bind_ok_cancel(Button1, Button2);
    place_controls();
}

void TFapply_stations::build_parts() {
    GroupBox1.caption = OSTREL_TR_NOOP("Fapply_stations", "Settings to apply");
    for (const part_box& part : part_boxes()) {
        CheckBox& box = this->*part.box;
        box.caption = part.caption;
        box.hint = part.hint;
        box.on_click = [this] { update_preview(); };
    }
}

void TFapply_stations::build_targets() {
    lb_targets.caption = OSTREL_TR_NOOP("Fapply_stations", "Apply to");
    lb_targets.focus_control = &cbb_targets;
    // The order matters: chosen_targets() and choose() use these positions as the numbers 0, 1 and
    // 2.
    cbb_targets.items = {OSTREL_TR_NOOP("Fapply_stations", "Selected stations"),
                         OSTREL_TR_NOOP("Fapply_stations", "Stations shown by the find box"),
                         OSTREL_TR_NOOP("Fapply_stations", "All stations")};
    cbb_targets.width = targets_width;
    cbb_targets.hint = OSTREL_TR_NOOP(
        "Fapply_stations",
        "The stations whose settings are stored anew; the source station is never one of them");
    cbb_targets.on_change = [this] { update_preview(); };
}

void TFapply_stations::place_controls() {
    place(lb_source, nullptr, 0, 0, 2);
    place(GroupBox1, nullptr, 1, 0, 2);
    // The tab order is rebuilt by hand: the part boxes in table order, then the target list, the
    // preview and the two buttons.
    tab_order.clear();
    for (const part_box& part : part_boxes()) {
        place(this->*part.box, &GroupBox1, part.row, part.column);
        tab_order.push_back(&(this->*part.box));
    }
    place(lb_targets, nullptr, 2, 0);
    place(cbb_targets, nullptr, 2, 1);
    place(StringGrid_preview, nullptr, 3, 0, 2);
    place(lb_summary, nullptr, 4, 0, 2);
    place(Button1, nullptr, 5, 0);
    place(Button2, nullptr, 5, 1);
    for (Control* control :
         std::initializer_list<Control*>{&cbb_targets, &StringGrid_preview, &Button1, &Button2})
        tab_order.push_back(control);
}

// Combines the bits of the ticked boxes; 0 means that none is ticked, which update_preview()
// answers with a request to choose.
unsigned TFapply_stations::chosen_parts() const {
    unsigned parts = 0;
    for (const part_box& part : part_boxes())
        if ((this->*part.box).checked) parts |= part.part;
    return parts;
}

const std::vector<TiXmlElement*>& TFapply_stations::chosen_targets() const {
    // The lists are lent only while choose() runs; outside it there are no targets.
    if (!targets_) return no_stations;
    switch (cbb_targets.item_index) {
    case 0:
        return targets_->selected;
    case 1:
        return targets_->shown;
    case 2:
        return targets_->all;
    // Covers an index outside the three entries, such as no entry chosen.
    default:
        return no_stations;
    }
}

// Rebuilds the grid, the summary and the state of Apply from the current choices. It needs
// source_, targets_ and encoding_ as set by choose().
void TFapply_stations::update_preview() {
    // the preview of thousands of stations is made off the window's thread while the window
    // waits (the dialog stays modal): it only reads the setup
    apply_preview preview;
    // Both choices are read from the controls before the work starts, so the work itself touches
    // no control. It captures these locals by reference and so must be finished before this method
    // goes on.
    const std::vector<TiXmlElement*>& targets = chosen_targets();
    const unsigned parts = chosen_parts();
    platform_.run_long_work(
        ostrel_tr("Fapply_stations", "Preparing the preview\u2026"), work_cancel::none,
        [&](work_progress&) { preview = preview_apply(source_, targets, parts, encoding_); });
    StringGrid& grid = StringGrid_preview;
    // The grid goes down to its heading row before it grows again, so the rows of the preceding
    // preview are dropped first. The heading is fixed again only once the new rows are in.
    grid.fixed_rows = 0;
    grid.set_row_count(1);
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fapply_stations", "Changes"));
    // Row 0 is the heading, so change i goes to row i + 1: three changes make four rows, with the
    // changes in rows 1 to 3.
    grid.set_row_count(1 + static_cast<int>(preview.changes.size()));
    for (size_t i = 0; i < preview.changes.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        grid.set_cell(0, row, preview.changes[i].line);
        grid.set_object(row, preview.changes[i].station);
    }
    grid.fixed_rows = 1;
    preview_changes = static_cast<long>(preview.changes.size());
    lb_summary.caption = chosen_parts() ? preview.summary() + "."
                                        : ostrel_tr("Fapply_stations", "Choose the settings to apply.");
    setup_display_conditions();
}

// Without a change to make, Apply stays disabled, whether no part is ticked, the list is empty or
// the targets already match.
void TFapply_stations::setup_display_conditions() {
    Button1.enabled = preview_changes > 0;
}

// Gives nothing when there is no source or the dialog ends other than by OK. The caller must keep
// the source and the target lists alive until this returns, as only pointers to them are held.
std::optional<apply_choice> TFapply_stations::choose(TiXmlElement* source, const station_targets& targets,
                                                     xml_encoding document_encoding) {
    if (!source) return std::nullopt;
    source_ = source;
    targets_ = &targets;
    encoding_ = document_encoding;
    std::string id = utf8_of(xml_attr_text(source, "id"), document_encoding);
    std::string description = utf8_of(xml_attr_text(source, "description"), document_encoding);
    lb_source.caption =
        description.empty()
            ? ostrel_arg(ostrel_tr("Fapply_stations", "Settings of station ID %1"), id)
            : ostrel_arg(ostrel_tr("Fapply_stations", "Settings of station ID %1 (%2)"), id, description);
    // several stations selected: they are the natural targets; one alone: every other station
    bool others_selected = false;
    // With A as source, a selection of A alone gives index 2, all stations; A and B, or B alone,
    // gives index 0. An empty selection also gives 2.
    for (TiXmlElement* station : targets.selected)
        others_selected = others_selected || station != source;
    cbb_targets.item_index = others_selected ? 0 : 2;
    // The part boxes are not reset here, so the preview is made for whatever is ticked now, before
    // the dialog appears.
    update_preview();

    std::optional<apply_choice> chosen;
    // The targets must be read before targets_ is cleared below; afterwards chosen_targets() would
    // give the empty list.
    if (platform_.show_modal(*this) == modal::ok) chosen = apply_choice{chosen_parts(), chosen_targets()};
    source_ = nullptr;
    targets_ = nullptr;
    // the preview names elements that may go with the next change
    StringGrid_preview.set_row_count(1);
    return chosen;
}

// Nothing is collected here: choose() reads the boxes and the list once show_modal() has returned.
void TFapply_stations::Button1Click() {
    ok_click();
}

void TFapply_stations::Button2Click() {
    cancel_click();
}

void TFapply_stations::FormKeyDown(int key) {
    dialog_key_down(key);
}

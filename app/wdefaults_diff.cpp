/*
 * Shows in a modal window which fields of a station differ from those of a new one. fill does the
 * work: it gets the differences from station_default_differences, builds the caption from the
 * station's id and description, and writes one row for each difference under the titles the
 * constructor has set. show_station calls fill and then waits until the window is closed. Each
 * fill replaces the differences and rows of the one before, so one window can serve several
 * stations in turn.
 */
#include "app/wdefaults_diff.h"

#include "fleet/fleet_text.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "ui/platform.h"

TFdefaults_diff::TFdefaults_diff(Platform& platform) : Form("Fdefaults_diff"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fdefaults_diff", "Differences from Defaults");
    encoding = text_encoding::utf8; // the texts shown are UTF-8
    resizable = true;
    key_preview = true;
    width = 760;
    height = 420;

    StringGrid_fields.set_col_count(3);
    StringGrid_fields.col_widths = {380, 160, 160};
    StringGrid_fields.set_cell(0, 0, OSTREL_TR_NOOP("Fdefaults_diff", "Field"));
    StringGrid_fields.set_cell(1, 0, OSTREL_TR_NOOP("Fdefaults_diff", "This station"));
    StringGrid_fields.set_cell(2, 0, OSTREL_TR_NOOP("Fdefaults_diff", "New station"));
    StringGrid_fields.accessible_name =
        OSTREL_TR_NOOP("Fdefaults_diff", "Fields that differ from a new station");
    StringGrid_fields.hint = OSTREL_TR_NOOP(
        "Fdefaults_diff",
        "Every field of the station whose value differs from the value a new station "
        "receives, in the units of the dialogs; the Station ID is left out, the PIN never shown");
    // the column titles are a header from the start
    StringGrid_fields.fixed_rows = 1;
    Button1.caption = OSTREL_TR_NOOP("Fdefaults_diff", "Close");
    Button1.on_click = [this] { Button1Click(); };
    on_key_down = [this](int key) { FormKeyDown(key); };

    place(lb_station, nullptr, 0, 0, 2);
    place(StringGrid_fields, nullptr, 1, 0, 2);
    place(lb_summary, nullptr, 2, 0);
    place(Button1, nullptr, 2, 1);
    tab_order = {&StringGrid_fields, &Button1};
    initial_focus = &StringGrid_fields;
}

void TFdefaults_diff::fill(TiXmlElement* station, xml_encoding document_encoding) {
    differences = station_default_differences(station, document_encoding);
    // The attributes come in the document's encoding, while the window shows UTF-8, so both are
    // converted before they go into the caption.
    const std::string id = utf8_of(xml_attr_text(station, "id"), document_encoding);
    const std::string description = utf8_of(xml_attr_text(station, "description"), document_encoding);
    const std::string shown_id = id.empty() ? ostrel_tr("Fdefaults_diff", "without ID") : id;
    // Id "7" without a description gives "Station 7"; with neither, the text for a missing ID
    // takes the number's place.
    lb_station.caption = description.empty() ? ostrel_arg(ostrel_tr("Fdefaults_diff", "Station %1"), shown_id)
                                             : ostrel_arg(ostrel_tr("Fdefaults_diff", "Station %1 (%2)"),
                                                          shown_id, description);
    // One row more for the titles: 3 differences give 4 rows, with differences[0] in row 1.
    StringGrid_fields.set_row_count(static_cast<int>(differences.size()) + 1);
    for (size_t i = 0; i < differences.size(); ++i) {
        const default_difference& difference = differences[i];
        const int row = static_cast<int>(i) + 1;
        // Two empty texts mark the PIN: the row says that it differs but shows neither value.
        const bool secret = difference.value.empty() && difference.default_value.empty();
        StringGrid_fields.set_cell(0, row, difference.field);
        StringGrid_fields.set_cell(
            1, row, secret ? ostrel_tr("Fdefaults_diff", "not the default PIN") : difference.value);
        StringGrid_fields.set_cell(2, row, secret ? "" : difference.default_value);
    }
    StringGrid_fields.fixed_rows = 1;
    StringGrid_fields.select(1, 1);
    const size_t count = differences.size();
    // One and many are separate texts, since a translation can't form the singular from the
    // plural.
    lb_summary.caption =
        count == 0   ? ostrel_tr("Fdefaults_diff", "The station has the values of a new station.")
        : count == 1 ? ostrel_tr("Fdefaults_diff", "1 field differs from a new station.")
                     : ostrel_arg(ostrel_tr("Fdefaults_diff", "%1 fields differ from a new station."), count);
}

void TFdefaults_diff::show_station(TiXmlElement* station, xml_encoding document_encoding) {
    fill(station, document_encoding);
    platform_.show_modal(*this);
}

void TFdefaults_diff::Button1Click() {
    // Also reached by Escape and Enter; show_station doesn't read the result, so each way of
    // closing is the same.
    end_modal(modal::cancel);
}

void TFdefaults_diff::FormKeyDown(int key) {
    if (key == key_escape || key == key_return) Button1Click();
}

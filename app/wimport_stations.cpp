/*
 * Shows a planned station import for approval and hands the plan back when the user accepts it;
 * the import is not carried out here. confirm takes the plan and its ready-made preview lines,
 * keeps the plan in a member while the dialog is up, and lets it decide whether Import is enabled.
 * The plan leaves by a move on Import and is dropped otherwise, so the member is empty between
 * showings.
 */
#include "app/wimport_stations.h"

#include "lib/lib_tr.h"
#include "ui/platform.h"

#include <utility>

TFimport_stations::TFimport_stations(Platform& platform)
    : dialog_form("Fimport_stations"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fimport_stations", "Import Stations");
    // every text it shows is the program's own, the document's values in it made UTF-8
    encoding = text_encoding::utf8;
    resizable = true;
    key_preview = true;
    width = 760;
    height = 480;

    lb_file.word_wrap = true;
    StringGrid_preview.set_col_count(1);
    StringGrid_preview.col_widths = {720};
    StringGrid_preview.accessible_name = OSTREL_TR_NOOP("Fimport_stations", "Stations to import");
    StringGrid_preview.hint = OSTREL_TR_NOOP(
        "Fimport_stations", "The stations to add and to update, then the rows that cannot be imported; "
                            "nothing is stored before Import");
    lb_summary.word_wrap = true;
    Button1.caption = OSTREL_TR_NOOP("Fimport_stations", "Import");
    Button1.is_default = true;
    Button2.caption = OSTREL_TR_NOOP("Fimport_stations", "Cancel");
    bind_ok_cancel(Button1, Button2);

    place(lb_file, nullptr, 0, 0, 2);
    place(StringGrid_preview, nullptr, 1, 0, 2);
    place(lb_summary, nullptr, 2, 0, 2);
    place(Button1, nullptr, 3, 0);
    place(Button2, nullptr, 3, 1);
    tab_order = {&StringGrid_preview, &Button1, &Button2};
}

// Needs no dialog, so the lines can be made before confirm is called; they must come from the same
// plan, as confirm does not compare the two.
std::vector<std::string> TFimport_stations::preview_lines(const station_import_plan& planned) {
    return planned.lines("→");
}

std::optional<station_import_plan> TFimport_stations::confirm(const std::string& file_name,
                                                              station_import_plan planned,
                                                              std::vector<std::string> lines) {
    // From here on only the member is read; planned has been moved from.
    plan = std::move(planned);
    if (!plan.error.empty()) {
        platform_.show_error(
            ostrel_arg(ostrel_tr("Fimport_stations", "The stations of \"%1\" cannot be imported: %2."),
                       file_name, plan.error));
        // The caller gets nullopt as after Cancel; the user has already been told why.
        plan = station_import_plan();
        return std::nullopt;
    }
    lb_file.caption = ostrel_arg(ostrel_tr("Fimport_stations", "Stations from \"%1\""), file_name);
    StringGrid& grid = StringGrid_preview;
    grid.fixed_rows = 0;
    grid.set_row_count(1);
    grid.set_cell(0, 0, OSTREL_TR_NOOP("Fimport_stations", "Changes"));
    // One row more than there are lines, for the heading: 3 lines give 4 rows, with lines[0] in
    // row 1.
    grid.set_row_count(1 + static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        grid.set_cell(0, static_cast<int>(i) + 1, lines[i]);
    grid.fixed_rows = 1;
    lb_summary.caption = plan.summary() + ".";
    // Must follow the move into plan, which it reads; the button would otherwise keep the state of
    // the previous showing.
    setup_display_conditions();

    std::optional<station_import_plan> chosen;
    // Moved out before the member is reset below; the other way round, Import would return an
    // empty plan.
    if (platform_.show_modal(*this) == modal::ok) chosen = std::move(plan);
    // the plan names elements that may go with the next change
    plan = station_import_plan();
    grid.set_row_count(1);
    return chosen;
}

// The counts are those of the plan: 3 additions, 1 update and 2 skipped rows give "Imported: 3
// added, 1 updated, 2 rows skipped", and with none skipped the last part is left out.
std::string TFimport_stations::outcome_of(const station_import_plan& planned) {
    std::string outcome = ostrel_arg(ostrel_tr("Fimport_stations", "Imported: %1 added, %2 updated"),
                                     planned.additions.size(), planned.updates.size());
    if (planned.skipped.size() == 1)
        outcome += ostrel_tr("Fimport_stations", ", 1 row skipped");
    else if (!planned.skipped.empty())
        outcome += ostrel_arg(ostrel_tr("Fimport_stations", ", %1 rows skipped"), planned.skipped.size());
    return outcome;
}

void TFimport_stations::setup_display_conditions() {
    // A plan of skipped rows alone is still shown, so that their reasons can be read, but it
    // cannot be imported.
    Button1.enabled = !plan.additions.empty() || !plan.updates.empty();
}

void TFimport_stations::Button1Click() {
    ok_click();
}

void TFimport_stations::Button2Click() {
    cancel_click();
}

void TFimport_stations::FormKeyDown(int key) {
    dialog_key_down(key);
}

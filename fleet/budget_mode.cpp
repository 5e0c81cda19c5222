/*
 * Computes the energy budget of the stations of one setup file and prints it as an aligned table
 * or as CSV. run_budget_mode checks the arguments and gets the power model before the setup is
 * opened, then hands over to budget_file. That loads the document, turns each wanted STATION into
 * a budget_line and passes the finished list to write_text or write_csv. Results go to out,
 * problems to err, and the result is the exit code, 0 or 2.
 */
#include "fleet/budget_mode.h"

#include "fleet/command_modes.h"
#include "fleet/energy_budget.h"
#include "fleet/fleet_text.h"
#include "fleet/station_csv.h"
#include "fleet/text_utf8.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "station/setup.h"

#include <memory>
#include <new>
#include <ostream>
#include <vector>

namespace {

// characters of a UTF-8 text, for the columns of the table
size_t characters(const std::string& text) {
    size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so "é", the two bytes
    // C3 A9, counts as 1.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// a sequence's charge: its logger and its ports
double sequence_charge(const energy_budget& budget, int sequence) {
    double sum = 0;
    // The <= is intended: a sequence has one part for each port and one more for the logger.
    for (int part = 0; part <= power_port_count; ++part)
        sum += budget.charge[consumer_of_sequence(sequence, part)];
    return sum;
}

struct budget_line {
    // The station's position among the STATION elements, from 1, counting also those left out by
    // --station.
    int row;
    std::string id; // UTF-8
    energy_budget budget;
    std::string note; // the warning or the reason; "" when the life reaches the interval
};

void write_text(const std::vector<budget_line>& lines, bool detail, const power_model& model,
                std::ostream& out) {
    const char* titles[] = {OSTREL_TR_NOOP("budget", "Row"),
                            OSTREL_TR_NOOP("budget", "Station ID"),
                            OSTREL_TR_NOOP("budget", "Battery (days)"),
                            OSTREL_TR_NOOP("budget", "Average current (mA)"),
                            OSTREL_TR_NOOP("budget", "Charge per day (mAh)"),
                            OSTREL_TR_NOOP("budget", "GSM on (h a month)"),
                            OSTREL_TR_NOOP("budget", "Switch-ons per day"),
                            OSTREL_TR_NOOP("budget", "One alarm (mAh)"),
                            OSTREL_TR_NOOP("budget", "Note")};
    // Each row pushed into the table below needs exactly this many cells, because the loops index
    // them without looking at the row's size. A new title needs a new cell in both branches.
    constexpr size_t columns = sizeof titles / sizeof titles[0];
    std::vector<std::vector<std::string>> table;
    table.emplace_back();
    for (const char* title : titles)
        table.back().push_back(ostrel_tr("budget", title));
    for (const budget_line& line : lines) {
        const energy_budget& b = line.budget;
        if (b.known)
            table.push_back({std::to_string(line.row), line.id, days_text(b.life_days),
                             budget_number(b.average_mA, 2), budget_number(b.charge_per_day, 1),
                             budget_number(b.gsm_hours_per_month, 1), budget_number(b.switch_ons_per_day, 2),
                             b.alarm_known ? budget_number(b.alarm_mAh, 1) : std::string("?"), line.note});
        else
            table.push_back({std::to_string(line.row), line.id, "?", "", "", "", "", "", line.note});
    }
    // The last column gets no width: nothing follows the note, so it needs no padding.
    size_t width[columns] = {};
    for (const auto& cells : table)
        for (size_t i = 0; i + 1 < columns; ++i)
            width[i] = std::max(width[i], characters(cells[i]));
    for (const auto& cells : table) {
        std::string text;
        for (size_t i = 0; i < columns; ++i) {
            // figures to the right, the ID and the note to the left
            const size_t pad = i + 1 < columns ? width[i] - characters(cells[i]) : 0;
            // With a width of 3, a row number "7" becomes "  7", while an ID "7" becomes "7  ".
            if (i == 1 || i + 1 == columns)
                text += cells[i] + std::string(pad, ' ');
            else
                text += std::string(pad, ' ') + cells[i];
            if (i + 1 < columns) text += "  ";
        }
        // An empty note would otherwise leave the column gap at the end of the line.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out << text << "\n";
    }
    if (detail)
        for (const budget_line& line : lines) {
            // A station without a known budget has no charges to list; its reason already stands
            // in the table's note.
            if (!line.budget.known) continue;
            out << "\n" << ostrel_arg(ostrel_tr("budget", "Charge per day of station %1:"), line.id) << "\n";
            for (int consumer = 0; consumer < consumer_count; ++consumer) {
                const double charge = line.budget.charge[consumer];
                // Written as a negation so that a NaN is skipped too, along with the consumers
                // that use nothing.
                if (!(charge > 0)) continue;
                out << "  "
                    << ostrel_arg(ostrel_tr("budget", "%1: %2 mAh (%3 %)"), consumer_name(consumer),
                                  budget_number(charge, 2),
                                  budget_number(100 * charge / line.budget.charge_per_day, 0))
                    << "\n";
            }
        }
    // Every line is handed to add_to_fleet, also those whose budget is not known.
    fleet_budget totals;
    for (const budget_line& line : lines)
        add_to_fleet(totals, line.budget);
    out << "\n" << fleet_budget_text(totals, model) << "\n";
}

void write_csv(const std::vector<budget_line>& lines, std::ostream& out) {
    std::string text = budget_csv_header;
    text += "\r\n";
    for (const budget_line& line : lines) {
        const energy_budget& b = line.budget;
        text += std::to_string(line.row) + ",";
        // The ID and the note are free text, so both go through csv_formula_marked and
        // append_csv_field; the figures are appended bare.
        append_csv_field(text, csv_formula_marked(line.id));
        if (b.known) {
            // These eleven figures follow the order of budget_csv_header. A change to one must be
            // made in the other, and in the commas of the branch for an unknown budget.
            for (double figure :
                 {b.life_days, b.average_mA, b.charge_per_day, b.charge[consumer_sleep],
                  sequence_charge(b, 0), sequence_charge(b, 1), sequence_charge(b, 2), b.charge[consumer_gsm],
                  b.charge[consumer_calls], b.gsm_hours_per_month, b.switch_ons_per_day})
                text += "," + budget_number(figure, 3);
            // An unknown alarm charge leaves the field empty here, where the table shows "?".
            text += "," + (b.alarm_known ? budget_number(b.alarm_mAh, 3) : std::string());
            text += b.below_service ? ",yes," : ",no,";
        } else {
            // As many commas as the branch above writes: eleven before the figures, one before the
            // alarm and two around yes or no. The note thus stays in the sixteenth column.
            text += ",,,,,,,,,,,,,,";
        }
        append_csv_field(text, csv_formula_marked(line.note));
        text += "\r\n";
    }
    out << text;
}

} // namespace

bool mode_power_model(const mode_arguments& arguments, power_model& model, std::ostream& err) {
    // Resets whatever the caller passed in, so that without --model the result is the defaults.
    model = power_model();
    if (!arguments.has_model) return true;
    std::vector<std::string> problems;
    if (load_power_model_file(arguments.model, model, problems)) return true;
    // The prefix is the file name plus two characters for ": ". With the model file m.txt, "m.txt:
    // bad value" is written as "m.txt: error: bad value"; a problem without that prefix is kept
    // whole.
    for (const std::string& problem : problems) {
        // "FILE: problem" as the loader names it, in the modes' "FILE: error: ..." form
        std::string rest = problem.compare(0, arguments.model.size() + 2, arguments.model + ": ") == 0
                               ? problem.substr(arguments.model.size() + 2)
                               : problem;
        err << arguments.model << ": error: " << rest << "\n";
    }
    return false;
}

int budget_file(const std::string& file, const std::string* station_id, const power_model& model, bool csv,
                std::ostream& out, std::ostream& err) {
    // The try covers loading, computing and printing, so running out of memory anywhere in them
    // ends with a message and code 2.
    try {
        auto document = std::make_unique<myXMLdocument>(nullptr);
        if (!document->load(file.c_str())) {
            err << file << ": error: " << document->error() << "\n";
            return 2;
        }
        const bool utf8 = document_is_utf8(*document);
        std::vector<budget_line> lines;
        int row = 0;
        for (TiXmlElement* station = xml_first_element(document->find("/STATIONS")); station;
             station = xml_next_element(station)) {
            if (!xml_name_equals(station, "STATION")) continue;
            // Counted before the ID is compared, so that --station shows the same row number as
            // the full table.
            ++row;
            const std::string id = display_utf8(xml_attr_text(station, "id"), utf8, false);
            // Both sides are compared by their station_id_key and not by their text. The loop goes
            // on after a match, so several stations with the same key are all reported.
            if (station_id && station_id_key(id.c_str()) != station_id_key(station_id->c_str())) continue;
            const station_settings settings = read_station_settings(station, utf8);
            // The initializers follow the order of the fields. The note starts empty because
            // budget_warning needs the budget computed here.
            budget_line line{row, id, compute_budget(settings, model), {}};
            line.note = line.budget.known ? budget_warning(settings, line.budget, model) : line.budget.reason;
            lines.push_back(std::move(line));
        }
        // Only a station asked for by ID can be missing. A setup without stations still prints its
        // heading and returns 0.
        if (station_id && lines.empty()) {
            err << file
                << ": error: " << ostrel_arg(ostrel_tr("command_line", "no station with ID %1"), *station_id)
                << "\n";
            return 2;
        }
        if (csv)
            write_csv(lines, out);
        else
            write_text(lines, station_id != nullptr, model, out);
        out.flush();
        return 0;
    } catch (const std::bad_alloc&) {
        err << file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "not enough memory for the budget of %1"), file) << "\n";
        return 2;
    }
}

int run_budget_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.files.size() != 1 || arguments.has_output) {
        err << "ostrel-editor: "
            << ostrel_tr("command_line", "--budget takes one setup file, --station ID to name one station, "
                                         "--model FILE for a power model and --csv for CSV")
            << "\n";
        return 2;
    }
    power_model model;
    // mode_power_model has already written the problems to err, so only the code is left to
    // return.
    if (!mode_power_model(arguments, model, err)) return 2;
    // A null station pointer means all stations; otherwise the table is followed by the charge of
    // each consumer.
    return budget_file(arguments.files[0], arguments.has_station ? &arguments.station : nullptr, model,
                       arguments.csv, out, err);
}

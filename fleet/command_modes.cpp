/*
 * Runs setup files through checking, reporting, CSV export and import, and comparison, and turns
 * each outcome into an exit status. A run_ function tests only the shape of the arguments, then
 * hands plain file names to a worker that tests can call directly. The workers that write an
 * output first refuse one that is also an input, then load, build the whole text in memory, and
 * only then pass it to write_output together with the loaded setup, whose permissions limit the
 * new file. Running out of memory is caught in the workers and reported as status 2 like a failed
 * load.
 */
#include "fleet/command_modes.h"

#include "fleet/check.h"
#include "fleet/csv_reader.h"
#include "fleet/report.h"
#include "fleet/setup_compare.h"
#include "fleet/station_csv.h"
#include "fleet/station_import.h"
#include "fleet/text_utf8.h"
#include "fleet/version_history.h"
#include "lib/file_replace.h"
#include "lib/lib_tr.h"
#include "lib/lib_xml.h"
#include "lib/xml_limits.h"
#include "station/setup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>

namespace {

// 0: done and clean (no errors, the same setups); 1: findings, differences or rows
// skipped; 2: a file that cannot be read or written, or a usage error
constexpr int status_clean = 0;
constexpr int status_findings = 1;
constexpr int status_failed = 2;

// the reason of a failed load or save without the file name it starts with, which the
// line names already ("FILE: ", "FILE, ", or "FILE : " as French writes it)
std::string reason_after(const std::string& file, const std::string& reason) {
    // A reason shorter than the file name simply compares unequal and is returned whole, so the
    // substr below always starts inside the string or at its end.
    if (reason.compare(0, file.size(), file) != 0) return reason;
    const std::string rest = reason.substr(file.size());
    // With file "a.xml" and reason "a.xml: no root", rest is ": no root" and the result "no root".
    // The size test keeps a reason that ends right after the separator from becoming an empty
    // message.
    for (const char* separator : {": ", ", ", " : "})
        if (rest.compare(0, std::strlen(separator), separator) == 0 && rest.size() > std::strlen(separator))
            return rest.substr(std::strlen(separator));
    // Reached when the name is followed by something else: for "a.xml" and "a.xml.bak: gone", rest
    // is ".bak: gone", which matches no separator, so the text is not cut in the middle of a
    // longer name.
    return reason;
}

} // namespace

// The caller owns the document returned and must test it for null before use; the message is
// already written by then, so callers only set their status.
std::unique_ptr<myXMLdocument> load_setup(const std::string& file, bool keep_lines, std::ostream& err) {
    auto document = std::make_unique<myXMLdocument>(nullptr);
    document->keep_lines = keep_lines;
    // a file without declaration whose text reads as UTF-8 is read as UTF-8, as Open offers
    // first, so that a file the window refuses is refused here as well
    document->read_undeclared_as_utf8 = true;
    // Both options above are set before this call because they govern how the file is read. The
    // reason lives in the document, so it is fetched before the return destroys it.
    if (!document->load(file.c_str())) {
        err << file << ": error: " << reason_after(file, document->error()) << "\n";
        return nullptr;
    }
    // Only a warning: the document is still returned, and a check that finds no errors still ends
    // with 0.
    if (document->undeclared_utf8())
        err << file << ": warning: "
            << ostrel_tr("command_line", "the file has no XML declaration and its text reads as UTF-8; it "
                                         "is read as UTF-8, as Open reads it first")
            << "\n";
    return document;
}

namespace {

// writes what a mode made from a setup: never more open than the setup's file (a new file
// otherwise as the umask gives it)
int write_output(const std::string& file, const std::string& text, const myXMLdocument& setup,
                 std::ostream& err) {
    std::string reason;
    // A true result means failure here, with reason filled in. The permission limit comes from the
    // stamp of the loaded setup, so setup must be the document the text was made from, not the
    // file being replaced.
    if (replace_file(file.c_str(), text, &reason, nullptr, 0,
                     static_cast<mode_t>(mode_limit_of(setup.stamp())))) {
        err << file << ": error: " << reason_after(file, reason) << "\n";
        return status_failed;
    }
    return status_clean;
}

// the whole station list; false after writing the reason (a pipe, a device or a folder is
// refused at once, without waiting for it)
bool read_list_for_mode(const std::string& file, std::string& bytes, std::ostream& err) {
    std::string reason;
    // The size case has its own message and does not use reason; a failed read leaves the switch
    // and shares the error line below it.
    switch (read_station_list(file, bytes, reason)) {
    case list_read::read:
        return true;
    case list_read::too_large:
        // The shift turns bytes into whole megabytes, rounding down: 5242880 >> 20 is 5.
        err << file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "larger than %1 MB, not a station list"),
                          max_station_list_size >> 20)
            << "\n";
        return false;
    case list_read::failed:
        break;
    }
    err << file << ": error: " << reason << "\n";
    return false;
}

// one setup file in, one file out (-o)
bool one_in_one_out(const mode_arguments& arguments, const char* example, std::ostream& err) {
    // An -o given with an empty name is refused like a missing one. The example name serves only
    // the usage message.
    if (arguments.files.size() == 1 && arguments.has_output && !arguments.output.empty()) return true;
    err << "ostrel-editor: "
        << ostrel_arg(ostrel_tr("command_line", "--%1 takes one FILE and -o %2"), arguments.option, example)
        << "\n";
    return false;
}

} // namespace

bool refused_as_output(const std::string& output, const std::vector<std::string>& inputs, std::ostream& err) {
    for (const std::string& input : inputs) {
        // The first input that matches settles it. Callers ask before loading anything, so a
        // refusal costs no reading.
        if (!same_file(output, input)) continue;
        err << output << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "the same file as %1, which it would replace; nothing "
                                                    "was written"),
                          input)
            << "\n";
        return true;
    }
    return false;
}

int check_files(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    // The status only ever rises: a file with an error, then an unreadable one, then one without
    // errors give 1, 2 and 2.
    int status = status_clean;
    // The try block is inside the loop, so a file that is too big for memory is reported and the
    // files after it are still checked.
    for (const std::string& file : files)
        try {
            // Lines are kept here, unlike in the other modes, because the findings are sorted by
            // line and printed with it.
            std::unique_ptr<myXMLdocument> document = load_setup(file, true, err);
            if (!document) {
                status = status_failed;
                continue;
            }
            std::vector<finding> findings = check_setup(*document);
            // The sort is stable so that findings on the same line stay in the order check_setup
            // gave them.
            std::stable_sort(findings.begin(), findings.end(),
                             [](const finding& a, const finding& b) { return a.line < b.line; });
            for (const finding& item : findings) {
                out << file << ':' << item.line << ": "
                    << (item.severity == severity_error ? "error" : "warning") << ": ";
                // the document's texts in the terminal's UTF-8, on one line
                const std::string message = display_utf8(item.message, document_is_utf8(*document), false);
                // A finding tied to a station gets its place in front of the message; one about
                // the setup as a whole has none to name.
                if (item.station)
                    out << ostrel_arg(ostrel_tr("command_line", "%1: %2"),
                                      finding_place(item, document_is_utf8(*document)), message);
                else
                    out << message;
                out << "\n";
            }
            finding_count count = count_findings(findings);
            out << file << ": " << count_text(count) << "\n";
            // Warnings alone leave the status at 0, and a 2 from an earlier file is not lowered to
            // 1.
            if (count.errors && status == status_clean) status = status_findings;
        } catch (const std::bad_alloc&) {
            // Findings of this file already written to out stay there; its summary line is then
            // missing.
            err << file
                << ": error: " << ostrel_arg(ostrel_tr("command_line", "not enough memory to check %1"), file)
                << "\n";
            status = status_failed;
        }
    out.flush();
    return status;
}

int write_report_file(const std::string& setup_file, const std::string& report_file, std::ostream& err) {
    if (refused_as_output(report_file, {setup_file}, err)) return status_failed;
    try {
        std::unique_ptr<myXMLdocument> document = load_setup(setup_file, false, err);
        if (!document) return status_failed;
        // The report text is complete before write_output is entered, so running out of memory
        // while building it leaves the old report file as it was.
        return write_output(report_file, report_html(*document, setup_file), *document, err);
    } catch (const std::bad_alloc&) {
        err << setup_file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "not enough memory to write the report of %1"),
                          setup_file)
            << "\n";
        return status_failed;
    }
}

// Takes the same steps as write_report_file, with the station list as the text; the setup's
// permissions limit the CSV file too.
int write_station_csv_file(const std::string& setup_file, const std::string& csv_file, std::ostream& err) {
    if (refused_as_output(csv_file, {setup_file}, err)) return status_failed;
    try {
        std::unique_ptr<myXMLdocument> document = load_setup(setup_file, false, err);
        if (!document) return status_failed;
        return write_output(csv_file, station_csv_text(*document), *document, err);
    } catch (const std::bad_alloc&) {
        err << setup_file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "not enough memory to export the stations of %1"),
                          setup_file)
            << "\n";
        return status_failed;
    }
}

int run_check_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    // Any -o is refused, even one with an empty name, since the findings go to out.
    if (arguments.files.empty() || arguments.has_output) {
        err << "ostrel-editor: " << ostrel_tr("command_line", "--check takes one FILE or more, and no -o")
            << "\n";
        return status_failed;
    }
    return check_files(arguments.files, out, err);
}

// The out stream is unnamed because the product goes to the file of -o; the parameter stays so
// that the modes share one signature.
int run_report_mode(const mode_arguments& arguments, std::ostream&, std::ostream& err) {
    if (!one_in_one_out(arguments, "OUT.html", err)) return status_failed;
    return write_report_file(arguments.files.front(), arguments.output, err);
}

int run_export_csv_mode(const mode_arguments& arguments, std::ostream&, std::ostream& err) {
    if (!one_in_one_out(arguments, "OUT.csv", err)) return status_failed;
    return write_station_csv_file(arguments.files.front(), arguments.output, err);
}

int import_csv_to_file(const std::string& csv_file, const std::string& setup_file,
                       const std::string& output_file, std::ostream& out, std::ostream& err) {
    // the setup may be written back into itself, never over the list it reads
    if (refused_as_output(output_file, {csv_file}, err)) return status_failed;
    try {
        std::string bytes;
        // The list is read before the setup is loaded, so a list that is refused costs no parsing
        // of the setup.
        if (!read_list_for_mode(csv_file, bytes, err)) return status_failed;
        std::unique_ptr<myXMLdocument> document = load_setup(setup_file, false, err);
        if (!document) return status_failed;
        // The station element found here belongs to document: the plan is made against it, the
        // import changes it, and document->text() below then includes the new stations.
        setup_elements elements = complete_setup(*document);
        station_import_plan plan = plan_station_import(bytes, elements.el_stations, document->encoding());
        // Only a non-empty error stops the import. Rows that cannot be taken are in plan.skipped
        // instead and merely change the final status.
        if (!plan.error.empty()) {
            err << csv_file << ": error: " << plan.error << "\n";
            return status_failed;
        }
        // The preview is written and flushed before anything is changed, so it appears even when a
        // later step fails and no file is written.
        for (const std::string& line : plan.lines("->"))
            out << line << "\n";
        out << plan.summary() << "\n";
        out.flush();
        import_stations(plan, elements.el_stations, nullptr);
        // never a file the editor would refuse to open
        std::string text = document->text();
        // The size is tested on the finished text, after the import; a text of exactly the limit
        // passes.
        if (text.size() > xml_file_size_limit()) {
            err << output_file << ": error: "
                << ostrel_arg(ostrel_tr("command_line",
                                        "with the stations imported the setup would be larger "
                                        "than %1 MB, more than the editor opens; nothing was "
                                        "written"),
                              xml_file_size_limit() >> 20)
                << "\n";
            return status_failed;
        }
        // it holds the PINs: never more open than the setup it comes from
        std::string reason;
        // the setup it replaces is kept as a version; not keeping it never stops the import
        if (keep_file_before_writing(output_file, text, &reason))
            err << output_file << ": warning: "
                << ostrel_arg(ostrel_tr("command_line", "the content replaced was not kept as a version: %1"),
                              reason)
                << "\n";
        // The version is kept before this call because the write replaces the content it
        // preserves. note_saved_file follows only a write that succeeded.
        if (write_output(output_file, text, *document, err) != status_clean) return status_failed;
        note_saved_file(output_file);
        // Status 1 here still means that the output was written, without the skipped rows.
        return plan.skipped.empty() ? status_clean : status_findings;
    } catch (const std::bad_alloc&) {
        err << csv_file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "not enough memory to import %1"), csv_file) << "\n";
        return status_failed;
    }
}

int diff_files(const std::string& first_file, const std::string& second_file, std::ostream& out,
               std::ostream& err) {
    try {
        std::unique_ptr<myXMLdocument> first = load_setup(first_file, false, err);
        std::unique_ptr<myXMLdocument> second = load_setup(second_file, false, err);
        // Both files are loaded before either is tested, so when neither can be read both reasons
        // are shown in one run.
        if (!first || !second) return status_failed;
        std::vector<setup_difference> differences = compare_setups(*first, *second);
        for (const setup_difference& difference : differences)
            out << difference_line(difference, first_file, second_file, "->") << "\n";
        out.flush();
        // A difference is a result and not a failure, so it gives 1 and leaves 2 for files that
        // could not be compared.
        return differences.empty() ? status_clean : status_findings;
    } catch (const std::bad_alloc&) {
        err << first_file << ": error: "
            << ostrel_arg(ostrel_tr("command_line", "not enough memory to compare %1 with %2"), first_file,
                          second_file)
            << "\n";
        return status_failed;
    }
}

int run_import_csv_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.files.size() != 2 || !arguments.has_output || arguments.output.empty()) {
        err << "ostrel-editor: "
            << ostrel_arg(ostrel_tr("command_line", "--%1 takes FILE.csv SETUP.xml and -o OUT.xml"),
                          arguments.option)
            << "\n";
        return status_failed;
    }
    // The files are told apart by position alone: the list comes first, the setup second.
    return import_csv_to_file(arguments.files[0], arguments.files[1], arguments.output, out, err);
}

int run_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    // Differences go to out, so -o is refused here. The order of the two files matters, as the
    // first is the left side of the comparison.
    if (arguments.files.size() != 2 || arguments.has_output) {
        err << "ostrel-editor: "
            << ostrel_arg(ostrel_tr("command_line", "--%1 takes two setup files, A.xml B.xml"),
                          arguments.option)
            << "\n";
        return status_failed;
    }
    return diff_files(arguments.files[0], arguments.files[1], out, err);
}

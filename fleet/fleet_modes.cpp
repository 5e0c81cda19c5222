/*
 * Runs two command-line operations on setup files: merging a CSV station list into a setup, and
 * comparing two setups. Each run_ function checks its arguments and hands the file names to a
 * worker, which loads the files, writes results to out and problems to err, and returns a status.
 * The import works on a document in memory and replaces the output file only as its last step, so
 * an earlier failure leaves that file as it was.
 */
#include "fleet/fleet_modes.h"

#include "app/setup.h"
#include "fleet/command_modes.h"
#include "fleet/setup_compare.h"
#include "fleet/station_import.h"
#include "lib/file_replace.h"
#include "lib/lib_xml.h"
#include "lib/xml_limits.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>

namespace {

// Both operations return these. For an import, status_differs means the setup was written but the
// plan skipped something.
constexpr int status_same = 0;
constexpr int status_differs = 1;
constexpr int status_failed = 2;

// a spreadsheet of stations is far smaller; this only keeps a wrong file from filling memory
constexpr long max_csv_size = 64L << 20;

// the reason of a failed load or save without the file name it starts with
std::string reason_after(const std::string& file, const std::string& reason) {
    // For file "a.xml" and reason "a.xml: bad", the character at 5 is the colon and the text from
    // 7 on, "bad", is returned. The size test makes sure something remains after the separator and
    // the space; a reason of another shape comes back whole.
    if (reason.compare(0, file.size(), file) == 0 && reason.size() > file.size() + 2 &&
        (reason[file.size()] == ':' || reason[file.size()] == ','))
        return reason.substr(file.size() + 2);
    return reason;
}

// Null means the load failed and the reason is already on err, so callers only return their
// status. The encoding warning does not stop the load.
std::unique_ptr<myXMLdocument> load_setup(const std::string& file, std::ostream& err) {
    auto document = std::make_unique<myXMLdocument>(nullptr);
    if (!document->load(file.c_str())) {
        err << file << ": error: " << reason_after(file, document->error()) << "\n";
        return nullptr;
    }
    if (document->undeclared_utf8())
        err << file
            << ": warning: the file has no XML declaration and its text reads as UTF-8; it is read as "
               "Latin-1, as every file without a declaration\n";
    return document;
}

// the whole file; false after writing the reason (a pipe, a device or a folder is refused
// at once, without waiting for it)
bool read_bytes(const std::string& file, std::string& bytes, std::ostream& err) {
    std::string reason;
    switch (read_regular_file(file, static_cast<size_t>(max_csv_size), bytes, &reason)) {
    case file_read::read:
        return true;
    case file_read::too_large:
        err << file << ": error: larger than " << (max_csv_size >> 20) << " MB, not a station list\n";
        return false;
    case file_read::failed:
        break;
    }
    err << file << ": error: " << reason << "\n";
    return false;
}

} // namespace

int import_csv_to_file(const std::string& csv_file, const std::string& setup_file,
                       const std::string& output_file, std::ostream& out, std::ostream& err) {
    // the setup may be written back into itself, never over the list it reads
    if (refused_as_output(output_file, {csv_file}, err)) return status_failed;
    try {
        std::string bytes;
        if (!read_bytes(csv_file, bytes, err)) return status_failed;
        std::unique_ptr<myXMLdocument> document = load_setup(setup_file, err);
        if (!document) return status_failed;
        setup_elements elements = complete_setup(*document);
        station_import_plan plan = plan_station_import(bytes, elements.el_stations, document->encoding());
        if (!plan.error.empty()) {
            err << csv_file << ": error: " << plan.error << "\n";
            return status_failed;
        }
        // The plan is printed and flushed before the import and the write, so these lines appear
        // even when a later step fails; only the status tells whether the file was written.
        for (const std::string& line : plan.lines("->"))
            out << line << "\n";
        out << plan.summary() << "\n";
        out.flush();
        import_stations(plan, elements.el_stations, nullptr);
        // never a file the editor would refuse to open
        std::string text = document->text();
        // The size is known only once the whole document is text, so the check sits here, after
        // the import but before the output is touched.
        if (text.size() > xml_file_size_limit()) {
            err << output_file << ": error: with the stations imported the setup would be larger than "
                << (xml_file_size_limit() >> 20) << " MB, more than the editor opens; nothing was written\n";
            return status_failed;
        }
        // it holds the PINs: never more open than the setup it comes from
        mode_t source_mode = file_permissions(setup_file);
        // A setup with mode 0750 gives 0640 as the first value, since 0666 drops the execute bits,
        // and 0750 as the second. When file_permissions gives 0, the second becomes 07777, which
        // has every permission bit set. A true result from replace_file means failure.
        std::string reason;
        if (replace_file(output_file.c_str(), text, &reason, nullptr, source_mode & 0666,
                         source_mode ? source_mode : 07777)) {
            err << output_file << ": error: " << reason_after(output_file, reason) << "\n";
            return status_failed;
        }
        return plan.skipped.empty() ? status_same : status_differs;
    } catch (const std::bad_alloc&) {
        err << csv_file << ": error: not enough memory to import " << csv_file << "\n";
        return status_failed;
    }
}

int diff_files(const std::string& first_file, const std::string& second_file, std::ostream& out,
               std::ostream& err) {
    try {
        // Both files are loaded before either result is tested, so one run reports the errors of
        // both.
        std::unique_ptr<myXMLdocument> first = load_setup(first_file, err);
        std::unique_ptr<myXMLdocument> second = load_setup(second_file, err);
        if (!first || !second) return status_failed;
        std::vector<setup_difference> differences = compare_setups(*first, *second);
        for (const setup_difference& difference : differences)
            out << difference_line(difference, first_file, second_file, "->") << "\n";
        out.flush();
        return differences.empty() ? status_same : status_differs;
    } catch (const std::bad_alloc&) {
        err << first_file << ": error: not enough memory to compare " << first_file << " with " << second_file
            << "\n";
        return status_failed;
    }
}

int run_import_csv_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    // An empty output name is refused like a missing one. The order of the files matters: the list
    // comes first, then the setup.
    if (arguments.files.size() != 2 || !arguments.has_output || arguments.output.empty()) {
        err << "ostrel-editor: --" << arguments.option << " takes FILE.csv SETUP.xml and -o OUT.xml\n";
        return status_failed;
    }
    return import_csv_to_file(arguments.files[0], arguments.files[1], arguments.output, out, err);
}

int run_diff_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    // An output file is refused because the differences go to out only.
    if (arguments.files.size() != 2 || arguments.has_output) {
        err << "ostrel-editor: --" << arguments.option << " takes two setup files, A.xml B.xml\n";
        return status_failed;
    }
    return diff_files(arguments.files[0], arguments.files[1], out, err);
}

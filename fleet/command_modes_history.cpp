// The command-line modes of the version store: --history FILE [--station ID] and
// --version-of FILE N -o OUT.
#include "fleet/command_modes.h"

#include "fleet/version_history.h"
#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "lib/lib_tr.h"
#include "lib/version_store.h"

#include <cstdlib>
#include <ctime>
#include <new>
#include <ostream>

namespace {

// Both modes share these statuses. An empty history and versions left out as unreadable still end
// in 0; 2 means wrong arguments, a refused output, a problem with the whole list, a failed read or
// write, or no memory.
constexpr int status_clean = 0;
constexpr int status_failed = 2;

// the time of a version for scripts: local time, "2026-12-18 03:40:12"
std::string script_time(long long seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    // text starts empty, so a time that cannot be converted prints an empty column and the tabs
    // around it still line up.
    std::tm local{};
    char text[32] = "";
    if (local_time_of(time, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Warnings go to err, so that out carries nothing but the tab-separated rows a script reads.
void tell_unreadable(const std::string& file, const std::vector<std::string>& unreadable, std::ostream& err) {
    for (const std::string& name : unreadable)
        err << file << ": warning: " << ostrel_arg(ostrel_tr("command_line", "version left out: %1"), name)
            << "\n";
}

// none listed: the user is told why the list is empty, scripts read an empty list
void tell_none_kept(const std::string& file, std::ostream& err) {
    err << file << ": " << ostrel_tr("command_line", "no version of this file is kept yet") << "\n";
}

} // namespace

int history_of_file(const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        version_list list = list_versions(file);
        // A problem of the whole list ends the mode with nothing on out; single unreadable
        // versions, told below, do not.
        if (!list.problem.empty()) {
            err << file << ": error: " << list.problem << "\n";
            return status_failed;
        }
        tell_unreadable(file, list.unreadable, err);
        // With unreadable versions the warnings have already shown that something is kept, so "no
        // version" would contradict them.
        if (list.versions.empty() && list.unreadable.empty()) tell_none_kept(file, err);
        // The list is walked from its end: the last entry is printed first.
        for (auto version = list.versions.rbegin(); version != list.versions.rend(); ++version)
            out << version->number << '\t' << script_time(version->time) << '\t' << version->user << '\t'
                << summary_text(version->summary) << "\n";
        out.flush();
        return status_clean;
    } catch (const std::bad_alloc&) {
        // Rows already written to out stay there; status 2 is what tells a script that the list is
        // incomplete.
        err << file << ": error: " << ostrel_tr("versions", "not enough memory") << "\n";
        return status_failed;
    }
}

int history_of_station_in_file(const std::string& file, const std::string& id, std::ostream& out,
                               std::ostream& err) {
    try {
        station_history history = history_of_station(file, id);
        if (!history.problem.empty()) {
            err << file << ": error: " << history.problem << "\n";
            return status_failed;
        }
        tell_unreadable(file, history.unreadable, err);
        // No changes may also mean that versions exist and this station is the same in them. The
        // list of versions is therefore asked as well, and because of the order of the tests that
        // happens just when the first two are empty.
        if (history.changes.empty() && history.unreadable.empty() && list_versions(file).versions.empty())
            tell_none_kept(file, err);
        for (const station_change& change : history.changes) {
            // One change can give several rows, and each repeats number, time and user: a version
            // that altered two fields of the station prints two rows with the same start, so a
            // script can read every row by itself.
            const std::string start =
                std::to_string(change.number) + '\t' + script_time(change.time) + '\t' + change.user + '\t';
            if (change.added) out << start << ostrel_tr("versions", "station added") << "\n";
            if (change.removed) out << start << ostrel_tr("versions", "station removed") << "\n";
            for (const field_change& field : change.fields)
                out << start << field_change_line(field, "->") << "\n";
        }
        out.flush();
        return status_clean;
    } catch (const std::bad_alloc&) {
        err << file << ": error: " << ostrel_tr("versions", "not enough memory") << "\n";
        return status_failed;
    }
}

int write_version_file(const std::string& file, unsigned number, const std::string& output,
                       std::ostream& err) {
    // The output is checked first, with FILE passed as the input beside it, so a refused OUT ends
    // the mode before a version is looked up or anything is written.
    if (refused_as_output(output, {file}, err)) return status_failed;
    try {
        version_list list = list_versions(file);
        if (!list.problem.empty()) {
            err << file << ": error: " << list.problem << "\n";
            return status_failed;
        }
        // list stays in scope to the end of the block, as long as the pointer found through it is
        // used.
        const kept_version* version = find_version(list, number);
        if (!version) {
            err << file << ": error: "
                << ostrel_arg(
                       ostrel_tr("command_line", "there is no version %1 of this file (see --history)"),
                       number)
                << "\n";
            return status_failed;
        }
        std::string content, reason;
        // A true result means failure here, and likewise from keep_file_before_writing and
        // replace_file below; reason then holds the text to print. Reading the whole version
        // before touching OUT leaves OUT as it was when the read fails.
        if (read_version(*version, content, &reason)) {
            err << file << ": error: " << reason << "\n";
            return status_failed;
        }
        // what it replaces is kept in its turn; not keeping it never stops the mode
        if (keep_file_before_writing(output, content, &reason))
            err << output << ": warning: "
                << ostrel_arg(ostrel_tr("command_line", "the content replaced was not kept as a version: %1"),
                              reason)
                << "\n";
        // it holds the PINs: a new file for the user alone, as the store keeps it
        if (replace_file(output.c_str(), content, &reason, nullptr, 0600, 0600)) {
            err << output << ": error: " << reason << "\n";
            return status_failed;
        }
        // Reached after a successful replacement and not before, so a failed write is not noted as
        // a save.
        note_saved_file(output);
        return status_clean;
    } catch (const std::bad_alloc&) {
        err << file << ": error: " << ostrel_tr("versions", "not enough memory") << "\n";
        return status_failed;
    }
}

int run_history_mode(const mode_arguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.files.size() != 1 || arguments.has_output) {
        err << "ostrel-editor: "
            << ostrel_arg(ostrel_tr("command_line", "--%1 takes one FILE, and --station ID for one station"),
                          arguments.option)
            << "\n";
        return status_failed;
    }
    // Without a state folder the answer is the same as for an empty list, status 0 included, and
    // the version store is not asked.
    if (arguments.no_state_folder_yet) {
        tell_none_kept(arguments.files[0], err);
        return status_clean;
    }
    if (arguments.has_station)
        return history_of_station_in_file(arguments.files[0], arguments.station, out, err);
    return history_of_file(arguments.files[0], out, err);
}

int run_version_of_mode(const mode_arguments& arguments, std::ostream&, std::ostream& err) {
    char* end = nullptr;
    // files[1] is read just when there are two files; otherwise end stays null, which the test
    // below refuses.
    unsigned long number =
        arguments.files.size() == 2 ? std::strtoul(arguments.files[1].c_str(), &end, 10) : 0;
    // The size test comes first because the later ones index files[1]. strtoul would take "-3" and
    // wrap it, hence the test for the minus sign; "12a" leaves end at the "a", and an empty text
    // is refused by its own test. The upper limit also refuses an overflowing number and makes the
    // cast to unsigned below lossless.
    if (arguments.files.size() != 2 || !arguments.has_output || arguments.output.empty() || !end || *end ||
        arguments.files[1].empty() || arguments.files[1][0] == '-' || number == 0 || number > 999999) {
        err << "ostrel-editor: "
            << ostrel_arg(
                   ostrel_tr("command_line", "--%1 takes FILE, the number of a version and -o OUT.xml"),
                   arguments.option)
            << "\n";
        return status_failed;
    }
    return write_version_file(arguments.files[0], static_cast<unsigned>(number), arguments.output, err);
}

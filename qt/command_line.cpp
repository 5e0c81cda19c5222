/*
 * Decides from the arguments whether the program opens its window or does one job on the console
 * and ends. read_command_line parses them and looks the modes up in one table; at most one FILE
 * and no option gives a request without an exit status, for the window. Otherwise it creates a
 * core application and prints the help or the version, reports a mistake with status 2, or passes
 * the files and options to the chosen mode through run_mode. Before the mode starts, run_mode sets
 * the limits of the version store and, when the state folder can be used, its folder: both are
 * shared state.
 */
#include "qt/command_line.h"

#include "fleet/budget_mode.h"
#include "fleet/command_modes.h"
#include "fleet/defaults_diff.h"
#include "fleet/fleet_modes.h"
#include "lib/file_replace.h"
#include "lib/lib_tr.h"
#include "lib/version_store.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <system_error>
#include <memory>
#include <vector>

#ifndef OSTREL_VERSION
#define OSTREL_VERSION "unknown"
#endif
// where the user guide is installed
#ifndef OSTREL_GUIDE_PATH
#define OSTREL_GUIDE_PATH "share/doc/ostrel-editor/guide.html"
#endif

namespace {

// A mode runs without a window: it reads the files named on the command line, writes
// to the streams it is given and returns the exit status. Each is a plain function of
// fleet/ so tests call it directly. To add a mode, add a line here.
struct command_mode {
    const char* option;      // the long option that selects the mode
    const char* description; // one line of --help
    // The status goes unchanged into start_request::exit_status, so it is what the program ends
    // with.
    int (*run)(const mode_arguments& arguments, std::ostream& out, std::ostream& err);
};

// set_up makes an option of each entry and read_command_line looks here for the modes asked for,
// so both follow the table. The help lists the modes in this order. misplaced_option and run_mode
// compare some of these names as text: a mode renamed here must be renamed there too, or it loses
// its options or its state folder without any message.
const command_mode command_modes[] = {
    {"check",
     OSTREL_TR_NOOP(
         "command_line",
         "Check each FILE and print its findings, sorted by line; exit 1 when a file has an error."),
     run_check_mode},
    {"report", OSTREL_TR_NOOP("command_line", "Write the report of FILE as one HTML file (-o OUT.html)."),
     run_report_mode},
    {"export-csv", OSTREL_TR_NOOP("command_line", "Write the station list of FILE as CSV (-o OUT.csv)."),
     run_export_csv_mode},
    {"import-csv",
     OSTREL_TR_NOOP(
         "command_line",
         "Import the stations of a CSV file into a setup and write the result: --import-csv FILE.csv "
         "SETUP.xml -o OUT.xml; exit 1 when rows were skipped."),
     run_import_csv_mode},
    {"diff",
     OSTREL_TR_NOOP("command_line", "Print the differences between two setups, one a line: --diff A.xml "
                                    "B.xml; exit 1 when they differ."),
     run_diff_mode},
    {"defaults-diff",
     OSTREL_TR_NOOP(
         "command_line",
         "Print each field of the stations of FILE that differs from a new station's default, one a "
         "line: --defaults-diff FILE [--station ID]; exit 1 when a field differs."),
     run_defaults_diff_mode},
    {"history",
     OSTREL_TR_NOOP("command_line",
                    "Print the versions kept of FILE, newest first: number, time, user and what the save "
                    "changed; with --station ID, each change of that station's fields."),
     run_history_mode},
    {"version-of",
     OSTREL_TR_NOOP("command_line",
                    "Write a version kept of a setup as a file: --version-of FILE N -o OUT.xml."),
     run_version_of_mode},
    {"budget",
     OSTREL_TR_NOOP("command_line",
                    "Print the energy budget of each station of FILE: battery life, charge per day, GSM "
                    "time: --budget FILE [--station ID] [--model MODEL] [--csv]."),
     run_budget_mode},
};

// the installed guide in the language shown: guide.html in English, guide.fr.html in French
std::string installed_guide_path() {
    std::string path = OSTREL_GUIDE_PATH;
    const std::string language = ui_language();
    const std::string suffix = ".html";
    // The length is tested first: for a path shorter than ".html" the subtraction would wrap
    // around and compare would throw. A path with another ending is returned unchanged in every
    // language.
    if (language != "en" && path.size() >= suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        path.insert(path.size() - suffix.size(), "." + language);
    return path;
}

std::string file_name_bytes(const QString& name) {
    return file_path_bytes(name);
}

// The options are added in the order the help shows them. The caller keeps the same option
// objects, because it asks the parser about them again after parsing.
void set_up(QCommandLineParser& parser, const QCommandLineOption& help, const QCommandLineOption& version,
            const QCommandLineOption& output, const QCommandLineOption& station,
            const QCommandLineOption& model, const QCommandLineOption& csv) {
    parser.setApplicationDescription(
        ui_tr("command_line",
              "Ostrel Editor V2: keeps the setup file of a fleet of GSM data-logging stations.\n"
              "Without an option it opens the window, on FILE when one is given.") +
        QStringLiteral("\n") +
        ui_tr("command_line", "The user guide: Help > User Guide in the window, or %1.")
            .arg(QString::fromStdString(installed_guide_path())));
    parser.addOption(help);
    parser.addOption(version);
    // A mode's option takes no value of its own, so the names after it stay positional: --diff
    // A.xml B.xml sets "diff" and leaves two files.
    for (const command_mode& mode : command_modes)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(mode.option), ui_tr("command_line", mode.description)));
    parser.addOption(output);
    parser.addOption(station);
    parser.addOption(model);
    parser.addOption(csv);
    // "[FILE...]" is only text for the usage line. The parser does not count the files: the limit
    // of one for the window is kept in read_command_line, and a mode gets as many as were named.
    parser.addPositionalArgument(QStringLiteral("FILE"), ui_tr("command_line", "Setup files (XML)."),
                                 QStringLiteral("[FILE...]"));
}

// the usage after a mistake on the command line: status 2
int usage_error(const QCommandLineParser& parser, const QString& problem) {
    // The help text takes the program's name from the application object, so this is called only
    // once read_command_line has created one.
    std::cerr << "ostrel-editor: " << problem.toLocal8Bit().constData() << "\n\n"
              << parser.helpText().toLocal8Bit().constData();
    return 2;
}

} // namespace

namespace {

// the options beside the modes
struct other_options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            ui_tr("command_line", "Show this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               ui_tr("command_line", "Show the version.")};
    // The value name OUT makes the parser take the next argument as the value: in --version-of
    // FILE 3 -o OUT.xml the files are FILE and 3, without OUT.xml.
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              ui_tr("command_line", "The file a mode writes."),
                              QStringLiteral("OUT")};
    QCommandLineOption station{
        QStringLiteral("station"),
        ui_tr("command_line", "The station of --defaults-diff, --history or --budget, by its ID."),
        QStringLiteral("ID")};
    QCommandLineOption model{QStringLiteral("model"),
                             ui_tr("command_line", "The power model file of --budget or --check (else the "
                                                   "defaults)."),
                             QStringLiteral("MODEL")};
    // No value name, so this is a plain switch and the argument after it is still a file.
    QCommandLineOption csv{QStringLiteral("csv"), ui_tr("command_line", "--budget writes CSV.")};
};

// Compares characters: the std::string is needed because == between two const char* would compare
// addresses.
bool is_one_of(const command_mode& mode, std::initializer_list<const char*> options) {
    for (const char* option : options)
        if (std::string(mode.option) == option) return true;
    return false;
}

// what is wrong with the options given beside no mode, or beside the one chosen ("" : nothing)
QString misplaced_option(const QCommandLineParser& parser, const other_options& options,
                         const command_mode* chosen) {
    const QString station = ui_tr("command_line", "--station is for --defaults-diff, --history or --budget.");
    const QString model = ui_tr("command_line", "--model is for --budget or --check.");
    const QString csv = ui_tr("command_line", "--csv is for --budget.");
    if (!chosen) {
        // Without a mode the window was already ruled out by the caller, so when none of the four
        // options is set, too many files are what is left, as in "a.xml b.xml". The first option
        // found is the one reported. With --help or --version the answer means nothing, and the
        // caller does not use it.
        return parser.isSet(options.output)    ? ui_tr("command_line", "-o is for a mode such as --report.")
               : parser.isSet(options.station) ? station
               : parser.isSet(options.model)   ? model
               : parser.isSet(options.csv)     ? csv
                                               : ui_tr("command_line", "the window opens one FILE at most.");
    }
    // -o is not checked beside a mode: run_mode passes it on with has_output and the mode deals
    // with it.
    if (parser.isSet(options.station) && !is_one_of(*chosen, {"defaults-diff", "history", "budget"}))
        return station;
    if (parser.isSet(options.model) && !is_one_of(*chosen, {"budget", "check"})) return model;
    if (parser.isSet(options.csv) && !is_one_of(*chosen, {"budget"})) return csv;
    return QString();
}

// runs the mode chosen on the files named, with the version store of the user's state folder
// when it is the user's own: the modes that write a setup keep what they replace there,
// --history reads it. Returns the mode's exit status.
int run_mode(const QCommandLineParser& parser, const other_options& options, const command_mode& chosen,
             const QStringList& files) {
    const std::string state = file_name_bytes(state_folder_path());
    const std::string option = chosen.option;
    // Only the modes that write a setup create the folder, and they do so before the check below,
    // so that a first run finds it in place. The others leave the disk as it was.
    if (option == "import-csv" || option == "version-of") make_private_folders(state);
    const std::string problem = private_folder_problem(state);
    std::error_code unknown;
    // symlink_status does not follow a link, so a link that leads nowhere counts as something
    // present and not as a folder still to be made. The error_code keeps a failed look from
    // throwing. The mode gets the answer, to tell a folder not made yet from one that was refused.
    const bool no_state_folder_yet =
        !problem.empty() &&
        std::filesystem::symlink_status(state, unknown).type() == std::filesystem::file_type::not_found;
    // A folder with a problem is never set as the store. The mode runs all the same: one that
    // writes a setup warns first that the version it replaces is lost, and one that only reads
    // says nothing here.
    if (problem.empty())
        version_store_folder() = state;
    else if (option == "import-csv" || option == "version-of")
        std::cerr << state << ": warning: "
                  << ostrel_arg(ostrel_tr("command_line", "the state folder %1; no version is kept of the "
                                                          "setup written over"),
                                problem)
                  << "\n";
    // A setting that is missing is passed on as empty text, and version_limits_from settles what
    // that means. The limits are set whether or not the folder could be used.
    version_store_limits() =
        version_limits_from(read_setting(settings_file_path(), "versions_kept").value_or(""),
                            read_setting(settings_file_path(), "versions_megabytes").value_or(""));
    mode_arguments mode;
    for (const QString& file : files)
        mode.files.push_back(file_name_bytes(file));
    // Each value has its own flag, so an option given with an empty value differs from one not
    // given: --station "" sets has_station and leaves station empty. Paths go through
    // file_name_bytes as the files do, while the station's ID is plain UTF-8.
    if (parser.isSet(options.output)) mode.output = file_name_bytes(parser.value(options.output));
    mode.has_output = parser.isSet(options.output);
    mode.has_station = parser.isSet(options.station);
    if (mode.has_station) mode.station = parser.value(options.station).toStdString();
    mode.has_model = parser.isSet(options.model);
    if (mode.has_model) mode.model = file_name_bytes(parser.value(options.model));
    mode.csv = parser.isSet(options.csv);
    mode.no_state_folder_yet = no_state_folder_yet;
    mode.option = chosen.option;
    int status = chosen.run(mode, std::cout, std::cerr);
    // What the mode has printed leaves the buffer before its status is returned.
    std::cout.flush();
    return status;
}

} // namespace

start_request read_command_line(int argc, char* argv[]) {
    // Collected by hand, since no application object exists yet to give them. The program's own
    // name stays first, because the parser skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const other_options options;
    set_up(parser, options.help, options.version, options.output, options.station, options.model,
           options.csv);
    // parse only notes a mistake, where process would print it and end the program by itself. That
    // leaves room to load the translations before anything is shown.
    bool parsed = parser.parse(arguments);

    // Gathers all the modes asked for, so that two can be refused together. They come in table
    // order, whatever the order typed, and a mode typed twice counts once. After a failed parse
    // the list stays empty.
    std::vector<const command_mode*> chosen;
    if (parsed)
        for (const command_mode& mode : command_modes)
            if (parser.isSet(QString::fromLatin1(mode.option))) chosen.push_back(&mode);
    const QStringList files = parser.positionalArguments();

    start_request request;
    // The way to the window: it returns before the core application is made, with exit_status
    // unset. "setup.xml" alone goes this way; "setup.xml --csv" does not, and is reported as
    // misplaced below.
    if (parsed && !parser.isSet(options.help) && !parser.isSet(options.version) && chosen.empty() &&
        !parser.isSet(options.output) && !parser.isSet(options.station) && !parser.isSet(options.model) &&
        !parser.isSet(options.csv) && files.size() <= 1) {
        if (!files.isEmpty()) request.file = file_name_bytes(files.first());
        return request;
    }

    // everything else ends here, without a window: the core application only names the
    // program in the usage text, and needs no display
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    // Qt's own words of the usage text ("Usage:", "Options:", its error messages) in the
    // user's language too: they are translated as the parser meets them
    install_translations();
    // front() would be undefined on an empty list, hence the null for no mode. Two modes or more
    // have their own message further down.
    const QString misplaced =
        parsed && chosen.size() <= 1
            ? misplaced_option(parser, options, chosen.empty() ? nullptr : chosen.front())
            : QString();
    if (!parsed) {
        // Parsed a second time only for the words: the first error text was made before the
        // translations were installed.
        parser.parse(arguments);
        request.exit_status = usage_error(parser, parser.errorText());
    } else if (parser.isSet(options.help)) {
        // Help that was asked for goes to standard output with status 0, unlike the same text
        // after a mistake. It comes before the version and the modes, so --help --check prints the
        // help and checks nothing.
        std::cout << parser.helpText().toLocal8Bit().constData();
        request.exit_status = 0;
    } else if (parser.isSet(options.version)) {
        std::cout << "ostrel-editor " << OSTREL_VERSION << "\n";
        request.exit_status = 0;
    } else if (chosen.size() > 1) {
        request.exit_status = usage_error(parser, ui_tr("command_line", "choose one mode at a time."));
    } else if (!misplaced.isEmpty()) {
        request.exit_status = usage_error(parser, misplaced);
    } else {
        // There is exactly one mode here: several were refused above, and with none
        // misplaced_option always gives a text.
        request.exit_status = run_mode(parser, options, *chosen.front(), files);
    }
    return request;
}

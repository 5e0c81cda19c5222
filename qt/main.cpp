// Start-up: the command line first (a mode runs without a window and ends the program);
// then the forms on real windows, the main window shown on a new setup or on the file
// named, the event loop run until the main window closes.
#include "app/application.h"
#include "lib/file_replace.h"
#include "app/version.h"
#include "qt/command_line.h"
#include "qt/console.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <exception>

namespace {
void show_fault(const QString& text) {
    QMessageBox::critical(nullptr, QString::fromUtf8(program_name), text);
}
} // namespace

int main(int argc, char* argv[]) {
    // the modes' output and messages reach the console the program was started from
    use_starting_console();
    // a save past the file-size limit then fails like one on a full disk
    ignore_file_size_signal();
    // the user's language, for the command line's texts already
    set_ui_language(language_from_environment());
    start_request request = read_command_line(argc, argv);
    if (request.exit_status) return *request.exit_status;

    QApplication application(argc, argv);
    install_translations();
    QApplication::setApplicationName(QString::fromUtf8(program_name));
    // the installed desktop entry: the desktop shows its name and icon for the windows
    QApplication::setDesktopFileName(QStringLiteral("example.ostrel.OstrelEditor"));
    try {
        QtPlatform platform(settings_file_path(), state_folder_path());
        Application app(platform);
        platform.show(app.main_window());
        // a file that cannot be opened is told over the window, which stays on the new setup;
        // unsaved changes of a run that ended are offered first, and kept when a file is named
        QTimer::singleShot(0, [&app, &request] {
            app.start(request.file);
            // no widget handler ran, so the windows are brought up to date here
            FormView::refresh_all();
        });
        application.exec();
    } catch (const std::exception& error) {
        show_fault(ui_text(error.what()));
    } catch (...) {
        show_fault(ui_tr("main", "An unexpected error stopped the editor."));
    }
    return 0;
}

// Start-up: the forms on real windows, the main window shown, the event loop run until
// the main window closes. The editor takes nothing from the command line and always
// returns 0.
#include "app/application.h"
#include "app/wmain.h"
#include "lib/file_replace.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt/text_convert.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
void show_fault(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Ostrel Editor V2"), text);
}
} // namespace

int main(int argc, char* argv[]) {
    // a save past the file-size limit then fails like one on a full disk
    ignore_file_size_signal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel Editor V2"));
    try {
        QtPlatform platform(settings_file_path(), state_folder_path());
        Application app(platform);
        platform.show(*Fmain);
        Fmain->offer_recovery();
        application.exec();
    } catch (const std::exception& error) {
        show_fault(ui_text(error.what()));
    } catch (...) {
        show_fault(QStringLiteral("An unexpected error stopped the editor."));
    }
    return 0;
}

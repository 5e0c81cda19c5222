// Start-up: the forms on real windows, the main window shown, the event loop run until
// the main window closes. The editor takes nothing from the command line and always
// returns 0.
#include "app/application.h"
#include "app/wmain.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt/text_convert.h"
#include "station/wdefault_pin.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
void show_fault(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Ostrel Editor V2"), text);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel Editor V2"));
    try {
        // the PIN that new stations receive, as the user last set it
        const QString settings = settings_file_path();
        load_default_pin(settings);
        QtPlatform platform;
        Application app(platform);
        Fdefault_pin->on_pin_changed = [&settings](const std::string& pin) { return save_default_pin(settings, pin); };
        platform.show(*Fmain);
        application.exec();
    } catch (const std::exception& error) {
        show_fault(ui_text(error.what()));
    } catch (...) {
        show_fault(QStringLiteral("An unexpected error stopped the editor."));
    }
    return 0;
}

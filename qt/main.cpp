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

#include <cstdlib>
#include <exception>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs before any library's initialisation: under a low address-space limit the first
// allocation of a library's start-up fails, and the library would print its own message
// and end the program with status 1 ("errors found" for --check and --diff). The program
// says so itself and ends with 2, as every mode does when memory runs out.
[[maybe_unused]] void check_memory_at_start(int, char**, char**) {
    static const char text[] = "ostrel-editor: error: not enough memory to start\n";
    bool enough = true;
    rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        // the libraries are mapped by now (77 MB); their start-up and the allocator's first
        // reservation need about 33 MB more: below their map and start_room, the program
        // would not get to its own handling
        constexpr unsigned long long start_room = 48ull << 20;
        char numbers[64] = {0};
        int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ssize_t got = ::read(fd, numbers, sizeof numbers - 1);
            ::close(fd);
            unsigned long long pages = 0;
            for (ssize_t i = 0; i < got && numbers[i] >= '0' && numbers[i] <= '9'; ++i)
                pages = pages * 10 + static_cast<unsigned>(numbers[i] - '0');
            const unsigned long long mapped =
                pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
            if (pages > 0 && static_cast<unsigned long long>(limit.rlim_cur) < mapped + start_room)
                enough = false;
        }
    }
    void* probe = enough ? std::malloc(4096) : nullptr;
    if (probe) {
        std::free(probe);
        return;
    }
    if (::write(STDERR_FILENO, text, sizeof text - 1) < 0) {
    }
    ::_exit(2);
}

} // namespace

// the address sanitizer's own start-up comes first in its builds
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTREL_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(OSTREL_UNDER_ADDRESS_SANITIZER)
__attribute__((section(".preinit_array"),
               used)) static void (*const start_memory_check)(int, char**, char**) = check_memory_at_start;
#endif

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

// Long work off the window's thread: a thread of its own runs it while the window's thread
// waits in an event loop of its own, so the window repaints and answers; a busy cursor at
// once and, past half a second, a progress window with Cancel where the caller allows it.
// Cancel either drops work that owns all it uses, or asks the work to stop and waits for it,
// the progress window still up, so that nothing reads the document after the window is
// the user's again.
#include "qt/qt_platform.h"

#include "qt/text_convert.h"
#include "qt/translation.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <utility>

namespace {

// what the work and the window's thread share; the work's thread keeps it alive to its end
struct shared_progress : work_progress {
    std::atomic<long> done{0}, total{0};
    std::atomic<bool> cancel{false};
    std::exception_ptr failure; // written by the work's thread before it ends
    void report(long d, long t) override {
        total = t;
        done = d;
    }
    bool cancelled() const override { return cancel; }
};

// the progress window appears only for work that lasts
constexpr int progress_after_ms = 500;
// what a window frame takes beside the title: the program's icon, the buttons, the margins
constexpr int title_frame_room = 160;

} // namespace

bool QtPlatform::run_long_work(const std::string& caption, work_cancel cancel,
                               std::function<void(work_progress& progress)> work) {
    const bool can_cancel = cancel != work_cancel::none;
    auto state = std::make_shared<shared_progress>();
    QThread* thread = QThread::create([state, work = std::move(work)] {
        try {
            if (work) work(*state);
        } catch (...) {
            state->failure = std::current_exception();
        }
    });
    // news of the watched file waits while the work runs
    ++long_work_depth_;
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    bool finished = false, cancelled = false;
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    thread->start();

    // first the window only repaints: what the user types or clicks waits until the work is
    // done or the progress window is there to take it (a second command must not start
    // under this one)
    QTimer first;
    first.setSingleShot(true);
    QObject::connect(&first, &QTimer::timeout, &loop, &QEventLoop::quit);
    first.start(progress_after_ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        QProgressDialog window(ui_text(caption), QString(), 0, 0, dialog_parent());
        window.setWindowTitle(QStringLiteral("Ostrel Editor V2"));
        // wide enough for its title beside the frame's icon and buttons: the window's own
        // size, fitted to a short caption, left the frame room for "Ostrel ...tor V2"
        window.setMinimumWidth(
            std::max(window.sizeHint().width(),
                     window.fontMetrics().horizontalAdvance(window.windowTitle()) + title_frame_room));
        window.setWindowModality(Qt::ApplicationModal);
        window.setAutoClose(false);
        window.setAutoReset(false);
        window.setMinimumDuration(0);
        QPushButton* cancel_button = nullptr;
        if (can_cancel) {
            cancel_button = new QPushButton(ui_tr("QtPlatform", "Cancel"));
            window.setCancelButton(cancel_button); // the window owns it
        } else {
            window.setCancelButton(nullptr);
        }
        QObject::connect(&window, &QProgressDialog::canceled, &loop, [&] {
            // without Cancel (Escape or closing the window), and once the work was asked to
            // stop, the work is waited for: it may use what the caller holds
            if (!can_cancel || state->cancel) {
                window.show();
                return;
            }
            state->cancel = true;
            if (cancel == work_cancel::stop) {
                window.setLabelText(ui_tr("QtPlatform", "Stopping\u2026"));
                cancel_button->setEnabled(false);
                window.show();
                return;
            }
            cancelled = true;
            loop.quit();
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &window, [&] {
            const long total = state->total, done = state->done;
            if (total > 0) {
                // the bar counts in thousandths, whatever the unit of the work
                window.setMaximum(1000);
                window.setValue(static_cast<int>(done >= total ? 1000 : done * 1000 / total));
            }
        });
        tick.start(100);
        window.show();
        while (!finished && !cancelled)
            loop.exec();
    }
    QApplication::restoreOverrideCursor();
    --long_work_depth_;
    if (!finished) {
        // the work goes on to its end, owning all it uses; its result is dropped
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        return false;
    }
    thread->wait();
    delete thread;
    if (state->failure) std::rethrow_exception(state->failure);
    return !state->cancel;
}

// Qt benchmark (not a test): the main window on the offscreen platform with a setup of
// 10,000 stations; how long opening it and showing its list takes, scrolling the list from
// top to bottom a page at a time, each page painted, and the user's waits on one station:
// Edit Selected until the dialog is painted, OK until the list shows the change, Delete
// until the list shows the station gone; one keystroke in the find box and a click on a
// column header, each until the list is painted again; and the longest time the window's
// thread spends away from its event loop while the file opens (the window neither repaints
// nor answers for that long), and the same while Apply Settings changes 9,999 stations and
// while Import Stations reads, plans and imports 10,000 rows. Last, File > History with 100
// versions of the file kept, until its window is painted.

#include "app/application.h"
#include "app/wapply_stations.h"
#include "app/wimport_stations.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "lib/version_store.h"
#include "qt/qt_platform.h"

#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// the Qt platform with the file dialogs answered by the benchmark, and the fleet dialogs as
// the user answers them: every part of Apply Settings ticked (its preview made), then Apply;
// Import on the import's preview
class AnsweringPlatform : public QtPlatform {
public:
    std::string file;
    bool run_open_dialog(FileDialog& dialog) override {
        dialog.file_name = file;
        return true;
    }
    modal show_modal(Form& form) override {
        if (&form == Fapply_stations) {
            TFapply_stations& apply = *Fapply_stations;
            for (CheckBox* box :
                 {&apply.cb_gsm_timing, &apply.cb_sms, &apply.cb_acq_intervals, &apply.cb_slow_sequence,
                  &apply.cb_fast_sequence, &apply.cb_health_sequence, &apply.cb_switches})
                box->checked = true;
            apply.cb_switches.on_click();
            return modal::ok;
        }
        if (&form == Fimport_stations) return modal::ok;
        return QtPlatform::show_modal(form);
    }
};

// the longest time between two turns of the event loop (nested loops included) from the
// command's start to its list painted: how long the window could not repaint or answer
double longest_time_away(const std::function<void()>& command) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    bool done = false;
    auto turn = [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, turn);
    QTimer::singleShot(0, qApp, [&] {
        last = clock.nsecsElapsed();
        longest = 0;
        ticker.start();
        command();
        turn();
        ticker.stop();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return longest / 1e6;
}

// the time the user waits, in milliseconds, from a start point set by the caller
struct wait_times {
    std::vector<double> runs;
    void add(const QElapsedTimer& since) { runs.push_back(since.nsecsElapsed() / 1e6); }
    // prints every run and reports the slowest as the result
    void report(const char* what) {
        std::sort(runs.begin(), runs.end());
        QString all;
        for (double ms : runs)
            all += QString::number(ms, 'f', 1) + QLatin1Char(' ');
        qDebug("%s: slowest %.1f ms, median %.1f ms (runs: %s)", what, runs.back(), runs[runs.size() / 2],
               qPrintable(all.trimmed()));
        QTest::setBenchmarkResult(runs.back(), QTest::WalltimeMilliseconds);
    }
};

const int runs_per_wait = 5;

} // namespace

class tst_StationListBenchmark : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAndShowTheList();
    void openLongestTimeAwayFromTheEventLoop();
    void applyLongestTimeAwayFromTheEventLoop();
    void importLongestTimeAwayFromTheEventLoop();
    void scrollThroughTheList();
    void editSelectedUntilTheDialogIsShown();
    void deleteOneStationUntilTheListShowsIt();
    void findKeystrokeUntilTheListIsRepainted();
    void sortByAColumnUntilTheListIsRepainted();
    void historyOfHundredVersionsUntilTheWindowIsShown();

private:
    QTableView* table() const;
    QPushButton* button(const char* name) const;
    void open();
    void select_row(int row);
    void show_list();
    void undo();

    QTemporaryDir folder_;
    std::unique_ptr<AnsweringPlatform> platform_;
    std::unique_ptr<Application> application_;
};

void tst_StationListBenchmark::initTestCase() {
    QVERIFY(folder_.isValid());
    std::string path = folder_.filePath(QStringLiteral("fleet.xml")).toStdString();
    QVERIFY(!write_fleet(path, 10000));
    platform_ = std::make_unique<AnsweringPlatform>();
    platform_->file = path;
    application_ = std::make_unique<Application>(*platform_);
    platform_->show(*Fmain);
    auto* tabs = platform_->view(*Fmain).window()->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(tabs);
    tabs->setCurrentIndex(1); // "Stations"
    QVERIFY(QTest::qWaitForWindowExposed(platform_->view(*Fmain).window()));
}

void tst_StationListBenchmark::cleanupTestCase() {
    application_.reset();
    platform_.reset();
}

QTableView* tst_StationListBenchmark::table() const {
    return platform_->view(*Fmain).window()->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
}

// the user's Open: load, complete, list, then the view laid out and painted
void tst_StationListBenchmark::open() {
    platform_->view(*Fmain).run([] { Fmain->Open1Click(); });
    QCoreApplication::processEvents();
    table()->viewport()->repaint();
}

void tst_StationListBenchmark::openAndShowTheList() {
    QVERIFY(table());
    QBENCHMARK_ONCE {
        open();
    }
    QCOMPARE(table()->model()->rowCount(), 10000);
}

// A zero timer fires at every turn of the event loop, nested loops included: the longest
// time between two turns while Open runs (from the command's start to its list painted) is
// how long the window could not repaint or answer.
void tst_StationListBenchmark::openLongestTimeAwayFromTheEventLoop() {
    QVERIFY(table());
    wait_times gaps;
    for (int run = 0; run < runs_per_wait; ++run) {
        gaps.runs.push_back(longest_time_away([this] { open(); }));
        QCOMPARE(table()->model()->rowCount(), 10000);
    }
    gaps.report("Open, longest time away from the event loop");
}

// Apply Settings, every part of the first station to the 9,999 others: from the command to
// the list painted again, the dialog's preview included
void tst_StationListBenchmark::applyLongestTimeAwayFromTheEventLoop() {
    if (table()->model()->rowCount() != 10000) open();
    QCOMPARE(table()->model()->rowCount(), 10000);
    wait_times gaps;
    for (int run = 0; run < 3; ++run) {
        select_row(0);
        gaps.runs.push_back(longest_time_away([this] {
            platform_->view(*Fmain).run([] { Fmain->ApplySettings1Click(); });
            QCoreApplication::processEvents();
            table()->viewport()->repaint();
        }));
        QVERIFY(Fmain->history.can_undo());
        undo();
    }
    gaps.report("Apply to 9,999 stations, longest time away from the event loop");
}

// Import Stations of 10,000 CSV rows (5,000 updates, 5,000 new stations): from the command
// to the list painted again, the preview included
void tst_StationListBenchmark::importLongestTimeAwayFromTheEventLoop() {
    if (table()->model()->rowCount() != 10000) open();
    QCOMPARE(table()->model()->rowCount(), 10000);
    const std::string csv_path = folder_.filePath(QStringLiteral("import.csv")).toStdString();
    {
        std::string csv = "ID;Phone Number;Description;GSM interval (h)\r\n";
        for (int row = 0; row < 10000; ++row) {
            const int id = 5100 + row;
            csv += std::to_string(id) + ";+3370" + std::to_string(1000000 + row) + ";Well " +
                   std::to_string(id) + ";" + std::to_string(1 + row % 24) + "\r\n";
        }
        FILE* file = std::fopen(csv_path.c_str(), "wb");
        QVERIFY(file);
        const bool written = std::fwrite(csv.data(), 1, csv.size(), file) == csv.size();
        QVERIFY(std::fclose(file) == 0 && written);
    }
    const std::string fleet = platform_->file;
    platform_->file = csv_path;
    wait_times gaps;
    for (int run = 0; run < 3; ++run) {
        gaps.runs.push_back(longest_time_away([this] {
            platform_->view(*Fmain).run([] { Fmain->ImportStations1Click(); });
            QCoreApplication::processEvents();
            table()->viewport()->repaint();
        }));
        QCOMPARE(table()->model()->rowCount(), 15000);
        undo();
    }
    platform_->file = fleet;
    gaps.report("Import of 10,000 rows, longest time away from the event loop");
}

void tst_StationListBenchmark::scrollThroughTheList() {
    QTableView* view = table();
    QVERIFY(view);
    if (view->model()->rowCount() != 10000) open();
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    int pages = 0;
    QBENCHMARK {
        pages = 0;
        for (int value = 0;; value += bar->pageStep()) {
            bar->setValue(std::min(value, bar->maximum()));
            view->viewport()->repaint();
            ++pages;
            if (value >= bar->maximum()) break;
        }
    }
    QCOMPARE(bar->value(), bar->maximum());
    qDebug("%d pages painted per pass through 10,000 rows", pages);
}

QPushButton* tst_StationListBenchmark::button(const char* name) const {
    return platform_->view(*Fmain).window()->findChild<QPushButton*>(QLatin1String(name));
}

// a row in the middle of the list selected as the user clicks it, and shown
void tst_StationListBenchmark::select_row(int row) {
    QTableView* view = table();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    view->viewport()->repaint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    QCoreApplication::processEvents();
}

// what the user sees once the handlers are done: the pending events run, the list painted
void tst_StationListBenchmark::show_list() {
    QCoreApplication::processEvents();
    table()->viewport()->repaint();
}

// the change taken back, so every run starts from the same 10,000 stations
void tst_StationListBenchmark::undo() {
    platform_->view(*Fmain).run([] { Fmain->Undo1Click(); });
    show_list();
}

void tst_StationListBenchmark::editSelectedUntilTheDialogIsShown() {
    if (table()->model()->rowCount() == 0) open(); // run on its own
    QCOMPARE(table()->model()->rowCount(), 10000);
    QPushButton* edit = button("Button7");
    QVERIFY(edit);
    wait_times shown, confirmed;
    for (int run = 0; run < runs_per_wait; ++run) {
        select_row(5000 + run);
        const QString description = QStringLiteral("Edited %1").arg(run);
        QElapsedTimer clock;
        bool typed = false;
        // a zero timer fires once the dialog's own event loop runs: the dialog is up
        QTimer::singleShot(0, qApp, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            dialog->repaint();
            shown.add(clock);
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("ed_description"));
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
            if (!box || !ok) {
                dialog->close();
                return;
            }
            box->selectAll();
            QTest::keyClicks(box, description);
            typed = true;
            clock.start();
            ok->click();
        });
        clock.start();
        edit->click();
        show_list();
        confirmed.add(clock);
        QVERIFY(typed);
        const QModelIndex cell = table()->model()->index(5000 + run, 3);
        QCOMPARE(cell.data().toString(), description);
        undo();
    }
    shown.report("Edit Selected until the dialog is shown");
    confirmed.report("OK until the list shows the change");
}

void tst_StationListBenchmark::deleteOneStationUntilTheListShowsIt() {
    if (table()->model()->rowCount() == 0) open(); // run on its own
    QCOMPARE(table()->model()->rowCount(), 10000);
    QPushButton* remove = button("Button6");
    QVERIFY(remove);
    wait_times gone;
    for (int run = 0; run < runs_per_wait; ++run) {
        const int rows = table()->model()->rowCount();
        select_row(2000 + run);
        const QString next = table()->model()->index(2001 + run, 0).data().toString();
        QElapsedTimer clock;
        clock.start();
        remove->click();
        show_list();
        gone.add(clock);
        QCOMPARE(table()->model()->rowCount(), rows - 1);
        QCOMPARE(table()->model()->index(2000 + run, 0).data().toString(), next);
        undo();
        QCOMPARE(table()->model()->rowCount(), rows);
    }
    gone.report("Delete of one station until the list shows it");
}

void tst_StationListBenchmark::findKeystrokeUntilTheListIsRepainted() {
    if (table()->model()->rowCount() == 0) open(); // run on its own
    auto* box = platform_->view(*Fmain).window()->findChild<QLineEdit*>(QStringLiteral("ed_find"));
    QVERIFY(box);
    box->setFocus();
    wait_times keystrokes;
    // narrowing down as the user types, then widening again with Backspace
    const int keys[] = {Qt::Key_1,         Qt::Key_2,         Qt::Key_3,
                        Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    for (int pass = 0; pass < 2; ++pass) {
        for (int key : keys) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(box, static_cast<Qt::Key>(key));
            show_list();
            keystrokes.add(clock);
        }
        QCOMPARE(box->text(), QString());
        QCOMPARE(table()->model()->rowCount(), 10000);
    }
    keystrokes.report("One keystroke in the find box until the list is repainted");
}

void tst_StationListBenchmark::sortByAColumnUntilTheListIsRepainted() {
    if (table()->model()->rowCount() == 0) open(); // run on its own
    QHeaderView* header = table()->horizontalHeader();
    wait_times sorts;
    // by description, reversed; by ID, reversed
    for (int column : {3, 3, 0, 0}) {
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
        show_list();
        sorts.add(clock);
        QCOMPARE(header->sortIndicatorSection(), column);
    }
    QCOMPARE(table()->model()->rowCount(), 10000);
    sorts.report("A click on a column header until the sorted list is repainted");
}

// File > History on the file of 10,000 stations with 100 versions kept (in a store of the
// benchmark's own): from the command until the window, its list filled, is painted
void tst_StationListBenchmark::historyOfHundredVersionsUntilTheWindowIsShown() {
    if (table()->model()->rowCount() == 0) open(); // run on its own
    QTemporaryDir state;
    QVERIFY(state.isValid());
    const std::string kept_before = version_store_folder();
    version_store_folder() = state.path().toStdString();
    std::string text, error;
    {
        QFile file(QString::fromStdString(Fmain->file_name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = file.readAll().toStdString();
    }
    for (int i = 0; i < 100; ++i)
        QVERIFY2(
            !keep_version(Fmain->file_name, text, "added 0 removed 0 changed 1 settings 0", "bench", &error),
            error.c_str());
    QAction* history = nullptr;
    for (QAction* action : platform_->view(*Fmain).window()->findChildren<QAction*>())
        if (action->objectName() == QLatin1String("History1")) history = action;
    wait_times shown;
    int rows = 0;
    for (int run = 0; run < runs_per_wait; ++run) {
        QElapsedTimer clock;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            dialog->repaint();
            shown.add(clock);
            if (auto* list = dialog->findChild<QTableView*>(QStringLiteral("StringGrid_versions")))
                rows = list->model()->rowCount();
            dialog->close();
        });
        clock.start();
        if (history)
            history->trigger();
        else
            platform_->view(*Fmain).run([] { Fmain->History1Click(); });
    }
    version_store_folder() = kept_before;
    QCOMPARE(rows, 100);
    shown.report("File > History of 100 versions until the window is shown");
}

QTEST_MAIN(tst_StationListBenchmark)
#include "bench_qt_station_list.moc"

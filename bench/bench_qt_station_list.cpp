// Qt benchmark (not a test): the main window on the offscreen platform with a setup of
// 10,000 stations; how long opening it and showing its list takes, and scrolling the list
// from top to bottom a page at a time, each page painted.

#include "app/application.h"
#include "app/wmain.h"
#include "bench/fleet.h"
#include "qt/qt_platform.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

namespace {

// the Qt platform with the file dialogs answered by the benchmark
class AnsweringPlatform : public QtPlatform {
public:
    std::string file;
    bool run_open_dialog(FileDialog& dialog) override {
        dialog.file_name = file;
        return true;
    }
};

} // namespace

class tst_StationListBenchmark : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAndShowTheList();
    void scrollThroughTheList();

private:
    QTableView* table() const;
    void open();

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

QTEST_MAIN(tst_StationListBenchmark)
#include "bench_qt_station_list.moc"

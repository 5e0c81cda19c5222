// Check Setup on real windows: the main window's marks and status bar, the findings
// window (screenshots of both), sorting by a column title, and a double click on a
// finding landing in the station dialog on the field's tab with the field focused.
#include "app/application.h"
#include "app/fleet_commands.h"
#include "app/wfindings.h"
#include "app/wmain.h"
#include "qt/qt_platform.h"
#include "qt_test_support.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class tst_Findings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findingsWindowAndTheFieldOfAFinding();

private:
    QTemporaryDir folder_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

void tst_Findings::init() {
    const QString setup = folder_.filePath(QStringLiteral("problems.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<SETUP><STATIONS>"
        "<STATION id=\"12\" phone_nbr=\"+41790000012\" pin=\"4711\" description=\"Bridge\" />"
        "<STATION id=\"13\" phone_nbr=\"+41790000013\" pin=\"471\" description=\"Weir\"><CONFIGURATION>"
        "<GSM_INTERVAL value=\"86400\" /><GSM_DURATION value=\"90000\" /></CONFIGURATION></STATION>"
        "<STATION id=\"A14\" phone_nbr=\"+41790000012\" pin=\"\" description=\"Quarry\" />"
        "</STATIONS></SETUP>");
    file.close();
    platform_ = std::make_unique<QtPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    QVERIFY(Fmain->open_file(setup.toStdString()));
    platform_->show(*Fmain);
}

void tst_Findings::cleanup() {
    application_.reset();
    platform_.reset();
}

void tst_Findings::findingsWindowAndTheFieldOfAFinding() {
    auto* window = qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window());
    QVERIFY(window);
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QCOMPARE(window->statusBar()->findChild<QLabel*>(QStringLiteral("status_note"))->text(),
             QStringLiteral("3 errors, 2 warnings \u2014 F7 to see them"));
    auto* list = window->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
    QVERIFY(list);
    const QModelIndex marked = list->model()->index(1, 0);
    QVERIFY(!list->model()->data(marked, Qt::DecorationRole).isNull());
    QVERIFY(list->model()
                ->data(marked, Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("GSM power On duration 1500 min")));
    // the first station has warnings only: a mark of their own, or none
    QVERIFY(list->model()->data(list->model()->index(0, 0), Qt::DecorationRole).isNull() ||
            Fmain->StringGrid_stations.row_note_kind(1) == StringGrid::note_kind::warning);
    QVERIFY(!save_screenshot(window, QStringLiteral("main_window_marked_stations")).isEmpty());

    QString counts, focused, first_after_sort;
    int tab = -1;
    bool checked = false;
    on_next_modal([&](QWidget* findings) {
        QVERIFY(QTest::qWaitForWindowExposed(findings));
        counts = findings->findChild<QLabel*>(QStringLiteral("lb_counts"))->text();
        auto* view = findings->findChild<QTableView*>(QStringLiteral("StringGrid_findings"));
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 5);
        QVERIFY(!save_screenshot(findings, QStringLiteral("findings_window")).isEmpty());

        // a click on "Row" sorts by it, a second one reverses
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        first_after_sort = view->model()->data(view->model()->index(0, 2)).toString();

        // the finding of the GSM power On duration, double clicked
        int row = -1;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->data(view->model()->index(r, 3)).toString() ==
                QStringLiteral("GSM power On duration"))
                row = r;
        QVERIFY(row >= 0);
        on_next_modal([&](QWidget* station) {
            QVERIFY(QTest::qWaitForWindowExposed(station));
            tab = station->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
            // the widget that holds the focus in the dialog (offscreen, a window opened from a
            // double click is not always made the active one)
            focused = station->focusWidget() ? station->focusWidget()->objectName() : QString();
            // the field is framed and says why as it is typed
            auto* duration = station->findChild<QLineEdit*>(QStringLiteral("ed_gsm_duration"));
            checked = duration->toolTip().contains(
                QStringLiteral("not shorter than the Interval between two GSM switch on"));
            QVERIFY(!save_screenshot(station, QStringLiteral("station_dialog_marked_field")).isEmpty());
            QTest::mouseClick(station->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        });
        const QRect cell = view->visualRect(view->model()->index(row, 3));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(findings->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    QTest::keyClick(window, Qt::Key_F7);
    QCOMPARE(counts, QStringLiteral("3 errors, 2 warnings"));
    QCOMPARE(first_after_sort, QStringLiteral("3"));
    QCOMPARE(tab, 1);
    QCOMPARE(focused, QStringLiteral("ed_gsm_duration"));
    QVERIFY(checked);
}

QTEST_MAIN(tst_Findings)
#include "tst_findings.moc"

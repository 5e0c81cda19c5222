// The main window as the user sizes it: its smallest size and a large one (the list takes
// the room), a long file name that never widens it, the find box's keys, and the place
// and size it keeps between runs.
#include "app/application.h"
#include "app/wmain.h"
#include "qt/form_view.h"
#include "qt/form_windows.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
#include "qt/window_geometry.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

class tst_MainWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void smallestAndLargeSizes_data();
    void smallestAndLargeSizes();
    void longFileNameIsCutInItsMiddle();
    void findKeys();
    void placementKeptBetweenRuns();
    void reachableGeometry_data();
    void reachableGeometry();

private:
    // a fresh program on the platform, its main window shown
    void start() {
        application_ = std::make_unique<Application>(*platform_);
        platform_->show(*Fmain);
    }
    QMainWindow* window() const { return qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window()); }
    template <typename T> T* find(const char* name) const {
        return window()->findChild<T*>(QLatin1String(name));
    }
    // the user shows the Stations tab
    void show_stations() { find<QTabWidget>("PageControl1")->setCurrentIndex(1); }
    // every visible widget lies whole inside its parent, and every button shows its caption whole
    void verify_nothing_clipped() {
        for (QWidget* child : window()->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->isWindow() || !child->parentWidget()) continue;
            const QRect room = child->parentWidget()->rect();
            QVERIFY2(room.contains(child->geometry()), qPrintable(child->objectName()));
            if (auto* button = qobject_cast<QPushButton*>(child))
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

void tst_MainWindowLayout::init() {
    // settings kept in memory: nothing touches the user's own
    platform_ = std::make_unique<QtPlatform>();
}

void tst_MainWindowLayout::cleanup() {
    application_.reset();
    platform_.reset();
    set_ui_language("en");
}

// in each language the program speaks: German and French captions run longer
void tst_MainWindowLayout::smallestAndLargeSizes_data() {
    QTest::addColumn<QString>("language");
    for (const std::string& language : ui_languages())
        QTest::newRow(language.c_str()) << QString::fromStdString(language);
}

void tst_MainWindowLayout::smallestAndLargeSizes() {
    QFETCH(QString, language);
    set_ui_language(language.toStdString());
    const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
    start();
    show_stations();
    QMainWindow* main_window = window();
    // the window starts at its smallest size, which is at least the form's own
    QVERIFY(main_window->minimumWidth() >= Fmain->min_width);
    QVERIFY(main_window->minimumHeight() >= Fmain->min_height);
    QCOMPARE(main_window->size(), main_window->minimumSize());
    main_window->resize(200, 150); // the user cannot make it smaller
    QCOMPARE(main_window->size(), main_window->minimumSize());
    QApplication::processEvents();
    QVERIFY(!save_screenshot(main_window, QStringLiteral("main_window_smallest") + suffix).isEmpty());
    verify_nothing_clipped();
    auto* list = find<QTableView>("StringGrid_stations");
    const QSize small_list = list->size();
    // a note in the status bar at the smallest size takes no room from the list or its buttons
    Fmain->status_text = "0 errors, 3 warnings \u2014 F7 to see them";
    FormView::refresh_all();
    QApplication::processEvents();
    QCOMPARE(main_window->size(), main_window->minimumSize());
    QCOMPARE(list->size(), small_list);
    const int list_bottom = list->mapTo(main_window, QPoint(0, list->height())).y();
    const int buttons_top = find<QPushButton>("Button7")->mapTo(main_window, QPoint(0, 0)).y();
    QVERIFY(list_bottom <= buttons_top);

    main_window->resize(1280, 900);
    QApplication::processEvents();
    QCOMPARE(main_window->size(), QSize(1280, 900));
    verify_nothing_clipped();
    QVERIFY(!save_screenshot(main_window, QStringLiteral("main_window_1280x900") + suffix).isEmpty());
    // the list takes the room the window gained, across and down
    QVERIFY(list->width() >= small_list.width() + 1280 - main_window->minimumWidth() - 20);
    QVERIFY(list->height() >= small_list.height() + 900 - main_window->minimumHeight() - 20);
}

void tst_MainWindowLayout::longFileNameIsCutInItsMiddle() {
    start();
    QMainWindow* main_window = window();
    const QSize before = main_window->size();
    const std::string path = "/home/technician/setups/" + std::string(30, 'x') + "/" + std::string(40, 'y') +
                             "/north-valley-fleet-2026.xml";
    platform_->find_view(*Fmain)->run([&] { Fmain->set_current_file(path, TFmain::recent_file::leave); });
    QApplication::processEvents();
    QCOMPARE(main_window->size(), before); // the window never grows by itself

    auto* label = find<QLabel>("lb_filename");
    const QString whole = QString::fromStdString(path);
    QCOMPARE(label->toolTip(), whole);
    const QString shown = label->text();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown)); // "…"
    // both ends stay readable
    QVERIFY(shown.startsWith(QStringLiteral("/home/tech")));
    QVERIFY(shown.endsWith(QStringLiteral("north-valley-fleet-2026.xml")));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QVERIFY(!save_screenshot(main_window, QStringLiteral("main_window_long_file_name")).isEmpty());

    // a wider window shows more of it, and a short name is shown whole
    main_window->resize(main_window->width() + 300, main_window->height());
    QApplication::processEvents();
    QVERIFY(label->text().size() > shown.size());
    platform_->find_view(*Fmain)->run(
        [] { Fmain->set_current_file("/srv/north.xml", TFmain::recent_file::leave); });
    QCOMPARE(label->text(), QStringLiteral("/srv/north.xml"));
    QCOMPARE(label->toolTip(), QStringLiteral("/srv/north.xml"));
}

void tst_MainWindowLayout::findKeys() {
    start();
    QMainWindow* main_window = window();
    main_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_window));
    auto* port = find<QLineEdit>("ed_COM_direct");
    port->setFocus();
    QApplication::processEvents();
    auto* box = find<QLineEdit>("ed_find");
    auto* list = find<QTableView>("StringGrid_stations");
    QCOMPARE(box->placeholderText(), QStringLiteral("Find: ID, phone or description"));

    // Ctrl+F from another tab: the Stations tab, the focus in the find box
    QTest::keyClick(port, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, QStringLiteral("zz"));
    QCOMPARE(Fmain->ed_find.text, "zz");
    QVERIFY(!save_screenshot(main_window, QStringLiteral("main_window_find_no_match")).isEmpty());
    QTest::keyClick(box, Qt::Key_Escape); // clears the box, which keeps the focus
    QCOMPARE(box->text(), QString());
    QCOMPARE(Fmain->ed_find.text, "");
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(main_window->isVisible());

    QTest::keyClicks(box, QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Down); // into the list
    QCOMPARE(QApplication::focusWidget(), list);
    // the key moved the focus only: the box is as it was
    QCOMPARE(box->text(), QStringLiteral("1"));

    // Ctrl+F again: the last find text is selected, so that typing replaces it
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("2"));
    QCOMPARE(Fmain->ed_find.text, "2");
}

void tst_MainWindowLayout::placementKeptBetweenRuns() {
    struct run {
        const char* stored;
        bool reachable_only; // the window lies elsewhere, but wholly on a screen
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string inside =
        std::to_string(screen.x() + 30) + "," + std::to_string(screen.y() + 40) + ",600,450";
    const std::string maximized = inside + ",maximized";
    const run runs[] = {
        {inside.c_str(), false},
        {maximized.c_str(), false},    // and the size it goes back to
        {"-9000,-9000,600,450", true}, // a screen unplugged since
        {"30,40,20000,20000", true},   // larger than the desktop
    };
    // each run a new program on the same settings file
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("settings.ini"));
    for (const run& r : runs) {
        application_.reset();
        platform_ = std::make_unique<QtPlatform>(settings);
        QVERIFY(!platform_->set_setting("main_window_geometry", r.stored));
        start();
        QMainWindow* main_window = window();
        const QRect where = main_window->geometry();
        if (r.reachable_only) {
            // the window's inside lies on the screen, short of the frame the platform draws
            const QRect room = screen.adjusted(-8, -8, 8, 8);
            QVERIFY2(room.contains(where) && where.width() <= screen.width() &&
                         where.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 -> %2,%3 %4x%5 on %6x%7")
                                    .arg(QLatin1String(r.stored))
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        } else {
            QCOMPARE(placement_text(placement_of(*main_window)), std::string(r.stored));
        }
        // made normal, moved and sized by the user, then closed: the next run finds it there
        main_window->showNormal();
        const QRect moved(screen.x() + 10, screen.y() + 20, main_window->minimumWidth() + 50,
                          main_window->minimumHeight() + 20);
        main_window->setGeometry(moved);
        QApplication::processEvents();
        QVERIFY(main_window->close());
        application_.reset();
        platform_ = std::make_unique<QtPlatform>(settings);
        const std::optional<std::string> kept = platform_->setting("main_window_geometry");
        QVERIFY(kept);
        QCOMPARE(*kept, placement_text({moved.x(), moved.y(), moved.width(), moved.height(), false}));
    }
}

void tst_MainWindowLayout::reachableGeometry_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("expected");
    // two screens side by side: 1920x1050 and, on its right, 1280x1000
    QTest::newRow("on the first screen") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
    QTest::newRow("on the second screen") << QRect(2200, 50, 800, 600) << QRect(2200, 50, 800, 600);
    QTest::newRow("across both: the one showing more")
        << QRect(1800, 100, 800, 600) << QRect(1920, 100, 800, 600);
    QTest::newRow("hanging off the bottom") << QRect(100, 900, 800, 600) << QRect(100, 450, 800, 600);
    QTest::newRow("on no screen: the first") << QRect(-5000, 7000, 800, 600) << QRect(0, 450, 800, 600);
    QTest::newRow("larger than its screen") << QRect(2000, 0, 3000, 3000) << QRect(1920, 0, 1280, 1000);
    QTest::newRow("smaller than the window allows") << QRect(10, 10, 100, 50) << QRect(10, 10, 500, 400);
}

void tst_MainWindowLayout::reachableGeometry() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, expected);
    const QList<QRect> screens{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1000)};
    QCOMPARE(reachable_geometry(wanted, screens, QSize(500, 400)), expected);
    // without screens to go by, the window goes where it was
    QCOMPARE(reachable_geometry(wanted, {}, QSize(500, 400)), wanted);
}

QTEST_MAIN(tst_MainWindowLayout)
#include "tst_main_window_layout.moc"

// Check Setup on real windows: the main window's marks and status bar, the findings
// window (screenshots of both), sorting by a column title, and a double click on a
// finding landing in the station dialog on the field's tab with the field focused; the
// findings in the user's language with the setup's own text in them, in both encodings.
#include "app/application.h"
#include "app/wmain.h"
#include "app/wfindings.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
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

// Opens setup files with known faults in a main window drawn by QtPlatform and checks what the
// user is told about them: the marks on the station list, the note in the status bar and the rows
// of the window that F7 opens. Before each test a setup with three stations is written, opened and
// shown; afterwards the application goes before the platform it was built on. A modal window holds
// up the key or mouse event that opens it, so a test registers a callback with on_next_modal
// first, lets it fill local variables, and compares those once the event call has returned.
class tst_Findings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findingsWindowAndTheFieldOfAFinding();
    void findingsInTheUsersLanguage_data();
    void findingsInTheUsersLanguage();

private:
    // One folder for the whole test object: init writes problems.xml into it again for each test
    // and each data row, and opening with WriteOnly cuts the old content off.
    QTemporaryDir folder_;
    // Declared ahead of application_, so that even without cleanup the members would be destroyed
    // in the right order, the application first.
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

void tst_Findings::init() {
    const QString setup = folder_.filePath(QStringLiteral("problems.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The counts in the tests hang on these values: changing one shifts the 3 errors and 2
    // warnings. Station 13 is on for 90000 s in an interval of 86400 s and has a PIN of three
    // digits; A14 is not a whole number, has an empty PIN and shares its phone number with station
    // 12.
    file.write(
        "<SETUP><STATIONS>"
        "<STATION id=\"12\" phone_nbr=\"+41790000012\" pin=\"4711\" description=\"Bridge\" />"
        "<STATION id=\"13\" phone_nbr=\"+41790000013\" pin=\"471\" description=\"Weir\"><CONFIGURATION>"
        "<GSM_INTERVAL value=\"86400\" /><GSM_DURATION value=\"90000\" /></CONFIGURATION></STATION>"
        "<STATION id=\"A14\" phone_nbr=\"+41790000012\" pin=\"\" description=\"Quarry\" />"
        "</STATIONS></SETUP>");
    file.close();
    // The application takes a reference to the platform, so the platform has to exist first. Fmain
    // is used only after both are there.
    platform_ = std::make_unique<QtPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    QVERIFY(Fmain->open_file(setup.toStdString()));
    platform_->show(*Fmain);
}

void tst_Findings::cleanup() {
    // The reverse of the order in init: the application still refers to the platform while it is
    // being destroyed.
    application_.reset();
    platform_.reset();
    // The language outlives the application object. Left at "fr" or "de", it would break the
    // English texts that a following test compares.
    set_ui_language("en");
}

void tst_Findings::findingsWindowAndTheFieldOfAFinding() {
    auto* window = qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window());
    QVERIFY(window);
    // Brings the second page to the front, so that the screenshot further down shows it.
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QCOMPARE(window->statusBar()->findChild<QLabel*>(QStringLiteral("status_note"))->text(),
             QStringLiteral("3 errors, 2 warnings \u2014 F7 to see them"));
    auto* list = window->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
    QVERIFY(list);
    // Row 1 of the model is station 13, the second one. The model leaves out the grid's header
    // row, so model row 0 is row 1 of StringGrid_stations, as the call of row_note_kind(1) for the
    // first station shows.
    const QModelIndex marked = list->model()->index(1, 0);
    QVERIFY(!list->model()->data(marked, Qt::DecorationRole).isNull());
    // The file holds 90000 s and the note gives minutes: 90000 / 60 = 1500.
    QVERIFY(list->model()
                ->data(marked, Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("GSM power On duration 1500 min")));
    // the first station has warnings only: a mark of their own, or none
    QVERIFY(list->model()->data(list->model()->index(0, 0), Qt::DecorationRole).isNull() ||
            Fmain->StringGrid_stations.row_note_kind(1) == StringGrid::note_kind::warning);
    QVERIFY(!save_screenshot(window, QStringLiteral("main_window_marked_stations")).isEmpty());

    // Filled by the callbacks below and compared after the key click. The starting values match
    // none of the expected ones, so a window that does not open fails the test.
    QString counts, focused, first_after_sort;
    int tab = -1;
    bool checked = false;
    // Runs while the F7 click at the end is still being handled. A failing QVERIFY in here returns
    // from the lambda alone, though the test is still counted as failed.
    on_next_modal([&](QWidget* findings) {
        QVERIFY(QTest::qWaitForWindowExposed(findings));
        counts = findings->findChild<QLabel*>(QStringLiteral("lb_counts"))->text();
        auto* view = findings->findChild<QTableView*>(QStringLiteral("StringGrid_findings"));
        QVERIFY(view);
        // One row for each finding: 3 errors + 2 warnings = 5.
        QCOMPARE(view->model()->rowCount(), 5);
        QVERIFY(!save_screenshot(findings, QStringLiteral("findings_window")).isEmpty());

        // a click on "Row" sorts by it, a second one reverses
        QHeaderView* header = view->horizontalHeader();
        // The position is taken in the header's viewport: 5 pixels into section 2, clear of its
        // left edge, and halfway down.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        // After the second click the order is descending, so the first row belongs to the last of
        // the three stations and its "Row" cell reads 3.
        first_after_sort = view->model()->data(view->model()->index(0, 2)).toString();

        // the finding of the GSM power On duration, double clicked
        int row = -1;
        // The sorting has moved the rows, so the finding is looked up by the text of its field
        // column, not by a fixed number.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->data(view->model()->index(r, 3)).toString() ==
                QStringLiteral("GSM power On duration"))
                row = r;
        QVERIFY(row >= 0);
        // Registered before the double click, which does not return until the station dialog is
        // closed.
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
            // Ends the inner dialog; only then does the double click return and the outer callback
            // go on.
            QTest::mouseClick(station->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        });
        // The rectangle is read after the sorting, for the row as it stands now.
        const QRect cell = view->visualRect(view->model()->index(row, 3));
        // A real double click begins with an ordinary click, so both are sent.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(findings->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    // Returns when the findings window has been closed by its callback, so the variables are
    // filled from here on.
    QTest::keyClick(window, Qt::Key_F7);
    QCOMPARE(counts, QStringLiteral("3 errors, 2 warnings"));
    QCOMPARE(first_after_sort, QStringLiteral("3"));
    QCOMPARE(tab, 1);
    QCOMPARE(focused, QStringLiteral("ed_gsm_duration"));
    QVERIFY(checked);
}

// Three languages times two encodings make six rows. The expected texts are the same for both
// encodings of a language.
void tst_Findings::findingsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("severity");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const struct {
        const char *language, *severity, *field, *message;
    } languages[] = {
        {"en", "Error", "Station ID", "Station ID \"B\u00e2le\" is not a whole number from 1 to 2147483647"},
        {"fr", "Erreur", "ID de la station",
         "ID de la station \u00ab B\u00e2le \u00bb n'est pas un nombre entier de 1 \u00e0 2147483647"},
        {"de", "Fehler", "Stations-ID",
         "Stations-ID \u201eB\u00e2le\u201c ist keine ganze Zahl von 1 bis 2147483647"},
    };
    // The row name, such as "fr Latin-1", is a temporary string; newRow copies it before the
    // statement ends.
    for (const auto& l : languages)
        for (bool utf8 : {false, true})
            QTest::newRow((std::string(l.language) + (utf8 ? " UTF-8" : " Latin-1")).c_str())
                << QString::fromLatin1(l.language) << utf8 << QString::fromUtf8(l.severity)
                << QString::fromUtf8(l.field) << QString::fromUtf8(l.message);
}

void tst_Findings::findingsInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, utf8);
    QFETCH(QString, severity);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // Set before the file is opened, so that the notes made for the station list are in this
    // language too.
    set_ui_language(language.toStdString());
    const QString setup = folder_.filePath(QStringLiteral("bale.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The same name in two encodings: the accented letter is the two bytes C3 A2 in UTF-8 and the
    // single byte E2 in ISO-8859-1, each matching the declaration on the first line. The hex
    // escapes end correctly because "l" is not a hex digit; a letter from a to f in its place
    // would be taken into the number.
    file.write(
        utf8 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SETUP><STATIONS><STATION id=\"B\xC3\xA2le\" "
               "phone_nbr=\"+41790000005\" /></STATIONS></SETUP>"
             : "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SETUP><STATIONS><STATION id=\"B\xE2le\" "
               "phone_nbr=\"+41790000005\" /></STATIONS></SETUP>");
    file.close();
    QVERIFY(Fmain->open_file(setup.toStdString()));
    auto* window = platform_->find_view(*Fmain)->window();
    // the station list's mark says it as the findings window does
    auto* list = window->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
    QVERIFY(list);
    // Both files have to give the same characters on screen, whatever bytes they hold.
    QCOMPARE(list->model()->data(list->model()->index(0, 0)).toString(), QStringLiteral("B\u00e2le"));
    // The second argument prints the whole note on failure, which a plain QVERIFY would not do.
    QVERIFY2(list->model()->data(list->model()->index(0, 0), Qt::ToolTipRole).toString().contains(message),
             qPrintable(list->model()->data(list->model()->index(0, 0), Qt::ToolTipRole).toString()));
    QStringList cells;
    on_next_modal([&](QWidget* findings) {
        QVERIFY(QTest::qWaitForWindowExposed(findings));
        auto* view = findings->findChild<QTableView*>(QStringLiteral("StringGrid_findings"));
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 1);
        for (int column = 0; column < view->model()->columnCount(); ++column)
            cells << view->model()->data(view->model()->index(0, column)).toString();
        // The picture's name carries the language only, so just one of the two encodings saves it.
        if (utf8)
            QVERIFY(!save_screenshot(findings, QStringLiteral("findings_window_") + language).isEmpty());
        QTest::mouseClick(findings->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    QTest::keyClick(window, Qt::Key_F7);
    // The parentheses keep the commas inside the braces from being read as further macro
    // arguments. The cells are severity, station, row, field and message, in the order of the
    // columns.
    QCOMPARE(cells,
             (QStringList{severity, QStringLiteral("B\u00e2le"), QStringLiteral("1"), field, message}));
}

QTEST_MAIN(tst_Findings)
#include "tst_findings.moc"

// The editor's own windows drawn by the renderer: the main window on each of its tabs and
// the about box, with a screenshot of each for people to look at; the program's icon on
// every window.
#include "app/application.h"
#include "app/wabout.h"
#include "app/wmain.h"
#include "acquisition/wacquisition_sequence.h"
#include "acquisition/wext_analog.h"
#include "acquisition/wext_fluorimeter.h"
#include "lib/lib_xml.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
#include "station/wdefault_pin.h"
#include "station/wedit_dorvi1f.h"
#include "qt_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <initializer_list>

// Drives the editor's windows as a user would and checks that the forms' own state and the widgets
// agree. Around each test, init() builds a platform and an application on it and shows the main
// form, and cleanup() takes them down again. The tests reach the forms through globals such as
// Fmain, get the window from the platform and find widgets by object name. A test that opens a
// modal box registers its answer with on_next_modal() before the call that opens it.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsOnTheNewSetup();
    void tabs_data();
    void tabs();
    void stationListWithStations();
    void aboutBoxIsOneModelessWindow();
    void aboutBoxShowsTheVersion();
    void everyWindowShowsTheProgramIcon();
    void closingWithChangesAsksFirst_data();
    void closingWithChangesAsksFirst();

private:
    // The application is built on a reference to the platform, so the platform is declared first:
    // members are destroyed in reverse order, which lets the application go before what it refers
    // to.
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

// Qt Test calls this before every test function and again for every data row, so no row inherits
// the edits of the one before. Fmain is used only once the Application exists.
void tst_MainWindow::init() {
    platform_ = std::make_unique<QtPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    platform_->show(*Fmain);
}

// Runs after a failed test too. The application goes before the platform it refers to, and the
// language goes back to English because other tests compare English captions.
void tst_MainWindow::cleanup() {
    application_.reset();
    platform_.reset();
    set_ui_language("en");
}

void tst_MainWindow::startsOnTheNewSetup() {
    auto* window = qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window());
    QVERIFY(window);
    // "[*]" is Qt's placeholder for the modified mark: windowTitle() returns it as it stands,
    // while the title bar shows an asterisk there only when isWindowModified() is true.
    QCOMPARE(window->windowTitle(), QStringLiteral("Ostrel Editor V2 - 318c[*]"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->menuBar()->actions().size(), 6); // File, Edit, Stations, Options, Tools, Help
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    // the user may enlarge the window; it never gets smaller than its first size
    QVERIFY(window->maximumSize().width() > window->minimumSize().width());
}

// Qt Test pairs this with tabs() by the "_data" ending. The page number is the tab's index, so a
// tab moved in the form needs its row changed here.
void tst_MainWindow::tabs_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("COM ports") << 0 << QStringLiteral("COM ports") << QStringLiteral("main_window_com_ports");
    QTest::newRow("Stations") << 1 << QStringLiteral("Stations") << QStringLiteral("main_window_stations");
    QTest::newRow("Directories") << 2 << QStringLiteral("Directories")
                                 << QStringLiteral("main_window_directories");
}

void tst_MainWindow::tabs() {
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, screenshot);
    FormView* view = platform_->find_view(*Fmain);
    auto* tabs = view->window()->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // shown with its access key
    QCOMPARE(tabs->tabText(page).remove(QLatin1Char('&')), caption);
    // tabText() returns a copy, so removing the "&" for the comparison above left the tab's own
    // caption untouched.
    QVERIFY(tabs->tabText(page).contains(QLatin1Char('&')));
    tabs->setCurrentIndex(page); // as the user's click does
    // The form's field must follow a change made in the widget; stationListWithStations() goes the
    // other way and sets the field.
    QCOMPARE(Fmain->PageControl1.active_page, page);
    QVERIFY(!save_screenshot(view->window(), screenshot).isEmpty());
}

void tst_MainWindow::stationListWithStations() {
    struct station {
        const char* id;
        const char* phone;
        const char* pin;
        const char* description;
    };
    // The second description holds the single byte E9, and the escape ends there because "t" is no
    // hexadecimal digit. The third station has nothing but an id, so empty fields go through the
    // list too.
    const station stations[] = {
        {"100", "000000000000", "6093", "new station"},
        {"101", "000000000001", "12345678", "Spring at the old mill, \xE9tang side"},
        {"7", "", "", ""},
    };
    for (const station& s : stations) {
        TiXmlElement* element = xml_add_element(Fmain->el_stations, "STATION");
        xml_set_attr(element, "id", s.id);
        xml_set_attr(element, "phone_nbr", s.phone);
        xml_set_attr(element, "pin", s.pin);
        xml_set_attr(element, "description", s.description);
    }
    FormView* view = platform_->find_view(*Fmain);
    // The stations were written straight into the setup's XML, so show_setup() has to run after
    // them to bring them into the grid.
    view->run([] {
        Fmain->show_setup();
        Fmain->PageControl1.active_page = 1;
    });
    auto* grid = view->window()->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 3); // row 0 is the header now
    // Model rows count from 0 without the header, so row 1 is station 101: its pin "12345678" must
    // appear as eight asterisks, not as digits.
    QCOMPARE(grid->model()->data(grid->model()->index(1, 2)).toString(), QStringLiteral("********"));
    // The byte E9 stored in the XML must reach the model as the one character U+00E9.
    QCOMPARE(grid->model()->data(grid->model()->index(1, 4)).toString(),
             QStringLiteral("Spring at the old mill, \u00E9tang side"));
    QVERIFY(!save_screenshot(view->window(), QStringLiteral("main_window_station_list")).isEmpty());
}

void tst_MainWindow::aboutBoxIsOneModelessWindow() {
    platform_->show(*Fabout);
    FormView* view = platform_->find_view(*Fabout);
    QVERIFY(view);
    QWidget* box = view->window();
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("About us"));
    QVERIFY(!save_screenshot(box, QStringLiteral("about_box")).isEmpty());

    // Shown again while still open: the same window pointer must come back, not a second box.
    platform_->show(*Fabout);
    QCOMPARE(platform_->find_view(*Fabout)->window(), box);
    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    // Closing by the button must also reach the form's own flag, not just hide the widget.
    QVERIFY(!Fabout->visible);
}

void tst_MainWindow::aboutBoxShowsTheVersion() {
    platform_->show(*Fabout);
    QWidget* box = platform_->find_view(*Fabout)->window();
    auto* version = box->findChild<QLabel*>(QStringLiteral("lb_version"));
    // isVisible() is true only when the parents are shown too, hence the show() at the start.
    QVERIFY(version && version->isVisible());
    // the version the build was configured with
    QCOMPARE(version->text(), QStringLiteral("Version " OSTREL_PROJECT_VERSION));
    QVERIFY(version->width() >= version->sizeHint().width());
}

void tst_MainWindow::everyWindowShowsTheProgramIcon() {
    const QIcon icon = program_icon();
    QVERIFY2(!icon.isNull(), "the icon's picture could not be read");
    const QImage expected = icon.pixmap(32, 32).toImage();
    // A null picture here would equal the empty question_icon below, and that check would pass
    // without any box having been seen.
    QVERIFY(!expected.isNull());
    // every size is drawn from the one picture: a sheet of them for people to look at
    QPixmap sheet(16 + 32 + 48 + 64 + 128 + 6 * 8, 128 + 16);
    // A new QPixmap has undefined contents, so it is filled before the icons are drawn with gaps
    // between them.
    sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the sheet is handed to the label. The icons
        // start at x = 8, 32, 72, 128 and 200; the last ends at 328, leaving 8 of the 336 pixels
        // as margin.
        QPainter painter(&sheet);
        int x = 8;
        for (int size : {16, 32, 48, 64, 128}) {
            painter.drawPixmap(x, 8, icon.pixmap(size, size));
            x += size + 8;
        }
    }
    QLabel sheet_label;
    sheet_label.setPixmap(sheet);
    QVERIFY(!save_screenshot(&sheet_label, QStringLiteral("program_icon")).isEmpty());

    // The element type is spelled out so that each pointer converts to Form*; a bare braced list
    // of different pointer types could not be deduced.
    for (Form* form : std::initializer_list<Form*>{Fmain, Fedit, Fabout, Facquisition_sequence, Fext_analog,
                                                   Fext, Fdefault_pin}) {
        QWidget* window = platform_->view(*form).window();
        QVERIFY2(window->windowIcon().pixmap(32, 32).toImage() == expected, form->name.c_str());
    }
    // the messages and questions too
    QImage question_icon;
    // Registered first because the question holds up the test until its box is closed. The handler
    // copies the icon while the box still exists, then Escape lets the call return.
    on_next_modal([&question_icon](QWidget* box) {
        question_icon = box->windowIcon().pixmap(32, 32).toImage();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    platform_->ask_ok_cancel("Go on?");
    QVERIFY(question_icon == expected);
}

void tst_MainWindow::closingWithChangesAsksFirst_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // The order must match the button loop in closingWithChangesAsksFirst(), and the "&" stays in
    // because the button's text() returns it.
    QTest::addColumn<QStringList>("captions"); // Save, Discard, Cancel, each with its key
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral("Save the changes to the new setup before closing?")
                             << QStringList{QStringLiteral("&Save"), QStringLiteral("&Discard"),
                                            QStringLiteral("&Cancel")};
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringLiteral(
                                   "Fichier courant modifi\u00E9 et non enregistr\u00E9 ! Continuer "
                                   "tout de m\u00EAme ?")
                            << QStringList{QStringLiteral("&Enregistrer"),
                                           QStringLiteral("&Ne pas enregistrer"), QStringLiteral("&Annuler")};
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("\u00C4nderungen an der neuen Konfiguration vor dem "
                                              "Schlie\u00DFen speichern?")
                            << QStringList{QStringLiteral("&Speichern"), QStringLiteral("&Verwerfen"),
                                           QStringLiteral("&Abbrechen")};
}

void tst_MainWindow::closingWithChangesAsksFirst() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    // init() has already built the window in English, so the change of language has to reach
    // existing widgets.
    set_ui_language(language.toStdString());
    // the widgets hear of the new language now, as at a start in that language
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QWidget* window = platform_->find_view(*Fmain)->window();
    auto* port = window->findChild<QLineEdit*>(QStringLiteral("ed_COM_direct"));
    // Also puts the cursor at the end, so the 7 typed next is appended to the port.
    QTest::keyClick(port, Qt::Key_End); // a key that changes nothing
    QVERIFY(!Fmain->modified);
    QVERIFY(!window->isWindowModified());
    QTest::keyClick(port, Qt::Key_7);
    QVERIFY(Fmain->modified);
    QVERIFY(window->isWindowModified());

    QString question;
    QStringList shown;
    on_next_modal([&question, &shown, &language](QWidget* box) {
        auto* question_box = qobject_cast<QMessageBox*>(box);
        question = question_box->text();
        // A missing button adds an empty string, so the list keeps three entries and the
        // comparison shows which one is absent.
        for (QMessageBox::StandardButton button :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            shown << (question_box->button(button) ? question_box->button(button)->text() : QString());
        save_screenshot(box, QStringLiteral("unsaved_changes_question_") + language);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // close() returns false when the window refuses to close: Escape counts as Cancel, so the
    // window stays and the changes remain for the next attempt.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(question, text);
    QCOMPARE(shown, captions);

    // Enter takes the default button, Cancel: the changes are never thrown away by it
    on_next_modal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());

    // The setup is still modified after two refusals, so the question comes a third time and needs
    // its own handler. Discard is found by its role, not its caption, so this works in every
    // language.
    on_next_modal([](QWidget* box) {
        auto* question_box = qobject_cast<QMessageBox*>(box);
        QVERIFY(question_box->button(QMessageBox::Save));

        QTest::mouseClick(question_box->button(QMessageBox::Discard), Qt::LeftButton);
    });
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"

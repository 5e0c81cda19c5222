// The main window as a desktop program: its title with the file's name and the modified
// mark, menus with underlined letters and shortcuts, Undo from the Edit menu, and files
// dropped on it; the keyboard through the station list and the station dialog.
#include "app/application.h"
#include "app/recent_files.h"
#include "app/wmain.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"
#include "station/wedit_dorvi1f.h"
#include "qt_test_support.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fstream>

// Drives the main window with real Qt events and checks both what the widgets show and what the
// global Fmain holds. init gives each test a new QtPlatform and Application and shows Fmain, and
// cleanup destroys them, so no open document or undo step passes from one test to the next. Only
// folder_ lasts for the whole run, which is why the tests write setup files under different names.
// Widgets, menus and actions are looked up by object name, so renaming a control breaks the
// lookups here.
class tst_MainWindowDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleShowsTheFileAndTheModifiedMark();
    void menusHaveUnderlinedLettersAndShortcuts_data();
    void menusHaveUnderlinedLettersAndShortcuts();
    void undoFromTheEditMenu();
    void droppedFileOpens();
    void severalDroppedFilesAreRefused();
    void keyboardThroughTheStationDialog();
    void statusNoteStaysWhenAMenuWasOpen();

private:
    // Looked up at each call instead of being kept, because every test has a new platform and so a
    // new window. It works only after init has shown Fmain.
    QMainWindow* window() const { return qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window()); }
    // Gives null when no action has that name; the menu test relies on this to tell menus from
    // items.
    QAction* action(const char* name) const { return window()->findChild<QAction*>(QLatin1String(name)); }
    // a setup file in the test's folder
    QString setup_file(const QString& name) {
        const QString path = folder_.path() + QLatin1Char('/') + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller gets the path.
        std::ofstream(path.toStdString()) << "<SETUP><STATIONS><STATION id=\"7\" /></STATIONS></SETUP>";
        return path;
    }
    // the drop of these local files on the main window
    void drop(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        // May live on the stack: sendEvent returns only after the event is handled, so the data
        // outlives both events that point to it.
        QMimeData data;
        data.setUrls(urls);
        const QPoint where = window()->rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window(), &enter);
        // A failed check here leaves only this helper: the failure is recorded, but the calling
        // test runs on.
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window(), &dropped);
    }

    QTemporaryDir folder_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Application> application_;
};

void tst_MainWindowDesktop::init() {
    QVERIFY(folder_.isValid());
    platform_ = std::make_unique<QtPlatform>();
    // The Application takes the platform by reference, so the platform has to exist first, and
    // Fmain is shown only once the Application is there.
    application_ = std::make_unique<Application>(*platform_);
    platform_->show(*Fmain);
}

void tst_MainWindowDesktop::cleanup() {
    // Goes before the platform it refers to.
    application_.reset();
    platform_.reset();
}

void tst_MainWindowDesktop::titleShowsTheFileAndTheModifiedMark() {
    // windowTitle() returns the text with its [*] placeholder, which Qt turns into the mark only
    // on display. The string is therefore the same for a modified file, and the mark has to be
    // checked through isWindowModified().
    QCOMPARE(window()->windowTitle(), QStringLiteral("Ostrel Editor V2 - 318c[*]"));
    QVERIFY(!window()->isWindowModified());

    const QString path = setup_file(QStringLiteral("north.xml"));
    FormView* view = platform_->find_view(*Fmain);
    // The title is compared right after run() with no refresh by the test, so run() must also
    // bring the window up to date.
    view->run([&] { Fmain->open_file(path.toStdString()); });
    QCOMPARE(window()->windowTitle(), QStringLiteral("north.xml[*] - Ostrel Editor V2 - 318c"));
    QVERIFY(!window()->isWindowModified());

    auto* port = window()->findChild<QLineEdit*>(QStringLiteral("ed_COM_direct"));
    port->setFocus();
    // The mark has to appear while typing, before Return or a change of focus ends the edit.
    QTest::keyClick(port, Qt::Key_5);
    QVERIFY(window()->isWindowModified());
    QVERIFY(!save_screenshot(window(), QStringLiteral("main_window_modified")).isEmpty());
    QTest::keyClick(port, Qt::Key_Backspace); // back to the saved text
    QVERIFY(!window()->isWindowModified());
}

// Each row holds an object name, the mnemonic and the full list of shortcuts. A letter may occur
// twice, as Alt+O does for Options and Open, since one is a menu's own letter and the other an
// item's.
void tst_MainWindowDesktop::menusHaveUnderlinedLettersAndShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::newRow("File") << "File1"
                          << "Alt+F" << QStringList{};
    QTest::newRow("Edit") << "Edit1"
                          << "Alt+E" << QStringList{};
    QTest::newRow("Options") << "Options1"
                             << "Alt+O" << QStringList{};
    QTest::newRow("Help") << "Help1"
                          << "Alt+H" << QStringList{};
    QTest::newRow("New") << "New1"
                         << "Alt+N" << QStringList{"Ctrl+N"};
    QTest::newRow("Open") << "Open1"
                          << "Alt+O" << QStringList{"Ctrl+O"};
    QTest::newRow("Save") << "Save1"
                          << "Alt+S" << QStringList{"Ctrl+S"};
    QTest::newRow("Save As") << "SaveAs1"
                             << "Alt+A" << QStringList{"Ctrl+Shift+S"};
    QTest::newRow("User Guide") << "UserGuide1"
                                << "Alt+U" << QStringList{"F1"};
    QTest::newRow("Quit") << "Quit1"
                          << "Alt+Q" << QStringList{"Ctrl+Q"};
    QTest::newRow("Undo") << "Undo1"
                          << "Alt+U" << QStringList{"Ctrl+Z"};
    QTest::newRow("Redo") << "Redo1"
                          << "Alt+R" << QStringList{"Ctrl+Shift+Z", "Ctrl+Y"};
}

void tst_MainWindowDesktop::menusHaveUnderlinedLettersAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, mnemonic);
    QFETCH(QStringList, shortcuts);
    QAction* item = action(name.toLatin1().constData());
    // Names such as File1 belong to a QMenu, not to an action; a menu's caption and letter are
    // kept in its menuAction().
    if (!item) {
        auto* menu = window()->findChild<QMenu*>(name);
        QVERIFY(menu);
        item = menu->menuAction();
    }
    // mnemonic() reads the letter after the ampersand, so "&Undo" gives Alt+U. The portable form
    // keeps the key names the same on every platform and in every language.
    QCOMPARE(QKeySequence::mnemonic(item->text()).toString(QKeySequence::PortableText), mnemonic);
    QStringList keys;
    for (const QKeySequence& key : item->shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    // The order counts too: Redo must list Ctrl+Shift+Z before Ctrl+Y.
    QCOMPARE(keys, shortcuts);
}

void tst_MainWindowDesktop::undoFromTheEditMenu() {
    QAction* undo = action("Undo1");
    QAction* redo = action("Redo1");
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    auto* port = window()->findChild<QLineEdit*>(QStringLiteral("ed_COM_modem"));
    port->setFocus();
    // The box holds COM2, so the typed 9 makes it COM29; undo and redo below switch between these
    // two texts.
    QTest::keyClicks(port, QStringLiteral("9"));
    QTest::keyClick(port, Qt::Key_Return); // done with the box: one step
    QCOMPARE(undo->text(), QStringLiteral("&Undo Change COM port"));
    QVERIFY(undo->isEnabled());

    undo->trigger();
    QCOMPARE(port->text(), QStringLiteral("COM2"));
    // Undoing the only change leads back to the unmodified state, and redo sets the mark again.
    QVERIFY(!window()->isWindowModified());
    QCOMPARE(redo->text(), QStringLiteral("&Redo Change COM port"));
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(port->text(), QStringLiteral("COM29"));
    QVERIFY(window()->isWindowModified());

    auto* edit_menu = window()->findChild<QMenu*>(QStringLiteral("Edit1"));
    // popup() returns at once, unlike exec(), so the test can take the picture while the menu is
    // open.
    edit_menu->popup(window()->mapToGlobal(QPoint(40, 20)));
    QVERIFY(!save_screenshot(edit_menu, QStringLiteral("main_window_edit_menu")).isEmpty());
    edit_menu->close();
}

// QMainWindow shows a status tip as a passing message, and an empty tip clears that message. A
// note kept only as such a message would be lost with the tip, so the test expects note, tip, then
// the note again.
void tst_MainWindowDesktop::statusNoteStaysWhenAMenuWasOpen() {
    // what the status bar shows: a passing message, else its labels
    auto shown = [this] {
        QStatusBar* bar = window()->statusBar();
        if (!bar->currentMessage().isEmpty()) return bar->currentMessage();
        QStringList texts;
        for (QLabel* label : bar->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
        return texts.join(QLatin1Char(' '));
    };
    platform_->show_status("5 stations deleted \xe2\x80\x94 Ctrl+Z to undo");
    const QString note = QStringLiteral("5 stations deleted \u2014 Ctrl+Z to undo");
    QCOMPARE(shown(), note);
    // a menu's item under the pointer shows its tip, the closed menu clears it
    QStatusTipEvent tip(QStringLiteral("Opens a setup file"));
    QApplication::sendEvent(window(), &tip);
    QCOMPARE(shown(), QStringLiteral("Opens a setup file"));
    // The braces matter: with round brackets this line would declare a function.
    QStatusTipEvent cleared{QString()};
    QApplication::sendEvent(window(), &cleared);
    QCOMPARE(shown(), note);
    QVERIFY(!save_screenshot(window(), QStringLiteral("main_window_status_note")).isEmpty());
}

void tst_MainWindowDesktop::droppedFileOpens() {
    const QString path = setup_file(QStringLiteral("dropped.xml"));
    drop({path});
    QCOMPARE(QString::fromStdString(Fmain->file_name), path);
    QCOMPARE(window()->windowTitle(), QStringLiteral("dropped.xml[*] - Ostrel Editor V2 - 318c"));

    // the file is first of the recent files
    auto* recent = window()->findChild<QMenu*>(QStringLiteral("OpenRecent1"));
    QVERIFY(recent->menuAction()->isEnabled());
    // Captions count from 0 and action names from 1, so index 0 belongs to RecentFile1.
    QCOMPARE(action("RecentFile1")->text(),
             QString::fromStdString(recent_file_caption(0, path.toStdString())));
    QCOMPARE(action("RecentFile1")->statusTip(), path);
    // Holds only if the list of recent files starts empty, whatever files other tests have opened.
    QVERIFY(!action("RecentFile2")->isVisible());
    auto* file_menu = window()->findChild<QMenu*>(QStringLiteral("File1"));
    file_menu->popup(window()->mapToGlobal(QPoint(0, 20)));
    QVERIFY(!save_screenshot(file_menu, QStringLiteral("main_window_file_menu")).isEmpty());
    recent->popup(window()->mapToGlobal(QPoint(200, 60)));
    QVERIFY(!save_screenshot(recent, QStringLiteral("main_window_open_recent")).isEmpty());
    recent->close();
    file_menu->close();
}

void tst_MainWindowDesktop::severalDroppedFilesAreRefused() {
    QString message;
    // Has to be set before the drop: the message box is answered while drop() is still running,
    // and message is filled when it returns.
    on_next_modal([&message](QWidget* box) {
        message = qobject_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The drag is accepted even with two files, as drop() checks; the refusal comes at the drop
    // itself, and neither file is opened.
    drop({setup_file(QStringLiteral("a.xml")), setup_file(QStringLiteral("b.xml"))});
    QCOMPARE(message, QStringLiteral("2 files were dropped; drop one setup file at a time."));
    QCOMPARE(Fmain->file_name, std::string());
}

// Each opening of the station dialog starts on Station ID, wherever the focus was at the
// last closing; Return in a field does not confirm it, Return on a focused button presses
// that button (also in the main window); after the dialog the list has the focus, and
// Ctrl+Z undoes the document's last change from the find box too.
void tst_MainWindowDesktop::keyboardThroughTheStationDialog() {
    QVERIFY(QTest::qWaitForWindowActive(window()));
    Fmain->PageControl1.active_page = 1;
    // The page was changed in the form's model, so the view must take it over before a button on
    // that page can get the focus.
    platform_->find_view(*Fmain)->refresh();
    QWidget* list = platform_->find_view(*Fmain)->widget(Fmain->StringGrid_stations);
    auto* add = window()->findChild<QPushButton*>(QStringLiteral("Button5"));
    add->setFocus();

    QString first_focus, after_return;
    bool open_after_return = false;
    on_next_modal([&](QWidget* dialog) {
        first_focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        auto* pin = dialog->findChild<QLineEdit*>(QStringLiteral("ed_pin"));
        pin->setFocus();
        QTest::keyClick(pin, Qt::Key_Return);
        // Read between the two Return keys, since the second one, on the button, closes the
        // dialog.
        open_after_return = dialog->isVisible();
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
    });
    QTest::keyClick(add, Qt::Key_Return);
    QCOMPARE(first_focus, QStringLiteral("ed_ID"));
    QVERIFY(open_after_return);
    QCOMPARE(Fmain->StringGrid_stations.row_count, 2);
    QCOMPARE(window()->focusWidget(), list);

    // again, from the list: Station ID again, not the OK button focused at the last closing
    first_focus.clear();
    on_next_modal([&](QWidget* dialog) {
        first_focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        // Escape leaves the document as it was, so the station added above is still the last
        // change when Ctrl+Z comes below.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(first_focus, QStringLiteral("ed_ID"));
    QCOMPARE(window()->focusWidget(), list);

    // (the offscreen platform leaves the closed dialog the active window)
    QApplication::setActiveWindow(window());
    QVERIFY(QTest::qWaitForWindowActive(window()));
    auto* find = window()->findChild<QLineEdit*>(QStringLiteral("ed_find"));
    find->setFocus();
    // Gives the box a text of its own to undo. Ctrl+Z must pass over it and remove the station,
    // leaving the 7 in place.
    QTest::keyClicks(find, QStringLiteral("7"));
    QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
    // The space after the tag name keeps the search from matching the enclosing STATIONS element.
    QCOMPARE(Fmain->document->text().find("<STATION "), std::string::npos);
    QCOMPARE(find->text(), QStringLiteral("7"));
    QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Fmain->document->text().find("<STATION ") != std::string::npos);
    // Undone once more so that Ctrl+Y, the second shortcut for Redo, has a step to bring back.
    QTest::keyClick(find, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(find, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Fmain->document->text().find("<STATION ") != std::string::npos);
}

QTEST_MAIN(tst_MainWindowDesktop)
#include "tst_main_window_desktop.moc"

// The Qt platform: modal and modeless showing, the question box and the file dialogs.
#include "fleet/report.h"
#include "lib/lib_xml.h"
#include "qt/print_html.h"
#include "qt/qt_platform.h"
#include "qt/settings.h"
#include "qt_test_support.h"
#include "station/wdefault_pin.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Drives the Qt platform the way a user would: a test arms on_next_modal, makes the blocking call,
// lets the callback act in the window, then checks what came back. The callback has to be armed
// first, as nothing after the call runs until the window is gone. The two showing tests share
// SmallDialog, a form of one label and one button whose click ends a modal showing with ok.
// Settings, watched files and printed pages live in temporary folders, and long work is observed
// by a timer that fires while the call is still waiting.
struct SmallDialog : Form {
    Label Label1{"Label1"};
    Button Button1{"Button1"};
    SmallDialog() : Form("Fsmall") {
        caption = "Small";
        Label1.caption = "Visit us at";
        Button1.caption = "OK";
        place(Label1, nullptr, 0, 0);
        place(Button1, nullptr, 1, 0);
        // The handler captures this, so it belongs to this one object. The modeless test replaces
        // it, because there the click has to hide the form and there is no modal showing to end.
        Button1.on_click = [this] { end_modal(modal::ok); };
    }
};
} // namespace

// No member is shared: a test makes its own platform, forms and folders, so the order of the slots
// does not matter. A slot ending in _data fills the table for the slot of the same name, which
// then runs once for each row. QVERIFY returns from the function it stands in, so inside a
// callback it leaves only the callback, and the test goes on after the blocking call.
class tst_QtPlatform : public QObject {
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void question_data();
    void question();
    void questionButtonsSayWhatTheyDo_data();
    void questionButtonsSayWhatTheyDo();
    void modalShowingResetsAndReturnsTheResult();
    void modelessShowingKeepsOneWindow();
    void saveDialogDoesNotAskBeforeOverwriting();
    void settingsOutliveThePlatform();
    void settingsFileIsNeverWrittenThroughSomethingElse_data();
    void settingsFileIsNeverWrittenThroughSomethingElse();
    void settingsFoldersAreCreatedPrivateWhateverTheUmask();
    void settingsFolderThatIsALinkOrOpenToOthersIsNotUsed();
    void watchedFileAndTimerReport();
    void cancelStopsLongWorkAndWaitsForItsEnd();
    void printingDrawsThePagesOffTheWindowsThread();
    void progressWindowHasRoomForItsTitle();
    void printedStationListKeepsWordsWhole();
};

void tst_QtPlatform::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // The filter text alternates descriptions and patterns, separated by bars. Four parts make two
    // Qt filters here, and *.* comes out as a plain *.
    QTest::newRow("xml and all files")
        << QStringLiteral("XML files (*.xml)|*.xml|All files (*.*)|*.*")
        << QStringList{QStringLiteral("XML files (*.xml)"), QStringLiteral("All files (*)")};
    // A description that does not name its patterns gets them appended in parentheses, with the
    // semicolon turned into the space that Qt expects between patterns.
    QTest::newRow("description without patterns")
        << QStringLiteral("Setups|*.xml;*.bak") << QStringList{QStringLiteral("Setups (*.xml *.bak)")};
    // An empty filter still gives one entry, so the dialog has something to list by.
    QTest::newRow("empty filter") << QString() << QStringList{QStringLiteral("All files (*)")};
}

void tst_QtPlatform::nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qt_name_filters(filter.toStdString()), expected);
}

void tst_QtPlatform::question_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("cancel_default");
    QTest::newRow("Return takes the default, OK") << int(Qt::Key_Return) << true << false;
    QTest::newRow("Escape answers Cancel") << int(Qt::Key_Escape) << false << false;
    // Key 0 is no key at all: question() then closes the box instead of typing. The last two rows
    // set cancel_default, which makes Return change its answer from true to false while Escape
    // stays at false.
    QTest::newRow("closing answers Cancel") << 0 << false << false;
    QTest::newRow("Cancel as default: Return answers Cancel") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Cancel as default: Escape answers Cancel") << int(Qt::Key_Escape) << false << true;
}

void tst_QtPlatform::question() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    QFETCH(bool, cancel_default);
    QtPlatform platform;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The references to text and icon stay valid because the question is asked, and the callback
    // run, before this function returns. Both are copied out here, since the box need not exist
    // any more when they are compared.
    on_next_modal([&text, &icon, key](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        text = box->text();
        icon = box->icon();
        if (key) {
            QTest::keyClick(box, Qt::Key(key));
        } else {
            box->close();
        }
    });
    // The accented letters are spelled as UTF-8 bytes, so the comparison with fromUtf8 below shows
    // that the platform reads its messages as UTF-8. A hex escape runs on over any hex digit
    // behind it; here a space or an m ends it, which matters when the wording is edited.
    const char* question =
        "Fichier courant modifi\xC3\xA9 et non enregistr\xC3\xA9 ! Continuer tout de m\xC3\xAAme ?";
    QCOMPARE(cancel_default ? platform.ask_ok_cancel_default_cancel(question)
                            : platform.ask_ok_cancel(question),
             answer);
    QCOMPARE(text, QString::fromUtf8(question));
    QCOMPARE(icon, QMessageBox::Warning);
}

void tst_QtPlatform::questionButtonsSayWhatTheyDo_data() {
    // The number is an index into the questions array of the test function, so the two must keep
    // the same order.
    QTest::addColumn<int>("kind"); // 0: save changes, 1: replace, 2: reload
    QTest::addColumn<int>("key");  // 0: a click on the button named by press
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("captions");
    const QStringList save_changes{QStringLiteral("Save"), QStringLiteral("Discard"),
                                   QStringLiteral("Cancel")};
    const QStringList replace{QStringLiteral("Replace"), QStringLiteral("Cancel")};
    const QStringList reload{QStringLiteral("Reload"), QStringLiteral("Keep Mine")};
    // Return has to pick the button that loses nothing: the answer is cancel, neither save nor
    // discard.
    QTest::newRow("Return keeps the changes")
        << 0 << int(Qt::Key_Return) << QString() << int(question_button::cancel) << save_changes;
    QTest::newRow("Discard clicked") << 0 << 0 << QStringLiteral("Discard") << int(question_button::discard)
                                     << save_changes;
    QTest::newRow("Return never replaces")
        << 1 << int(Qt::Key_Return) << QString() << int(question_button::cancel) << replace;
    QTest::newRow("Replace clicked") << 1 << 0 << QStringLiteral("Replace") << int(question_button::replace)
                                     << replace;
    QTest::newRow("Escape keeps mine")
        << 2 << int(Qt::Key_Escape) << QString() << int(question_button::keep_mine) << reload;
    // Key -1 closes the box. Zero is taken by the click on a named button, so closing needs a
    // value of its own.
    QTest::newRow("closing keeps mine") << 2 << -1 << QString() << int(question_button::keep_mine) << reload;
}

void tst_QtPlatform::questionButtonsSayWhatTheyDo() {
    QFETCH(int, kind);
    QFETCH(int, key);
    QFETCH(QString, press);
    QFETCH(int, expected);
    QFETCH(QStringList, captions);
    // Behind the buttons come two more button values. Reload is the question spelled out here in
    // which they differ, and its rows show that Escape and closing answer with the second of them,
    // keep_mine. The replace question is built by the program's own function, so its row checks
    // the real default.
    const question_box questions[] = {
        {"Changes?",
         {question_button::save, question_button::discard, question_button::cancel},
         question_button::cancel,
         question_button::cancel,
         question_tone::warning},
        replace_question("a.xml already exists. Replace it?"),
        {"a.xml was changed on disk. Reload it?",
         {question_button::reload, question_button::keep_mine},
         question_button::reload,
         question_button::keep_mine,
         question_tone::warning},
    };
    QtPlatform platform;
    QStringList shown;
    QSet<QKeySequence> keys;
    on_next_modal([&shown, &keys, key, press](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons()) {
            // every button with an underlined letter of its own
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            // Without an ampersand in the caption the mnemonic is an empty key sequence. The set
            // then catches two buttons that claim the same letter: the second one would find its
            // Alt key already in keys.
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(button->text()));
            QVERIFY2(!keys.contains(mnemonic), qPrintable(button->text()));
            keys << mnemonic;
            // The ampersand is only markup for the underlined letter, so it is taken out before
            // captions are compared. The click below matches the plain caption in the same way.
            shown << QString(button->text()).remove(QLatin1Char('&'));
        }
        if (key > 0) {
            QTest::keyClick(box, Qt::Key(key));
        } else if (key < 0) {
            box->close();
        } else {
            for (QAbstractButton* button : box->buttons())
                if (QString(button->text()).remove(QLatin1Char('&')) == press)
                    QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QCOMPARE(int(platform.ask(questions[kind])), expected);
    // Sorting both lists leaves the order of the buttons out of the comparison, so only the set of
    // captions counts.
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
}

void tst_QtPlatform::modalShowingResetsAndReturnsTheResult() {
    QtPlatform platform;
    SmallDialog form;
    // A stale ok makes the first showing meaningful: if show_modal did not reset it, was_reset
    // would stay false.
    form.modal_result = modal::ok; // left from an earlier showing
    bool was_reset = false;
    on_next_modal([&form, &was_reset](QWidget* window) {
        // Read while the window is up, because both values change again once the showing ends.
        // Closing the window without a button then has to come back as cancel.
        was_reset = form.modal_result == modal::none && form.visible;
        window->close();
    });
    QCOMPARE(platform.show_modal(form), modal::cancel);
    QVERIFY(was_reset);

    // The same form is shown a second time, now ended by its button. The widget is found by its
    // object name, which is the name the control was given in SmallDialog.
    on_next_modal([](QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    QCOMPARE(platform.show_modal(form), modal::ok);
    // The view can still be asked for after the showing has ended, and its window carries the
    // form's caption as title.
    QCOMPARE(platform.find_view(form)->window()->windowTitle(), QStringLiteral("Small"));
}

void tst_QtPlatform::modelessShowingKeepsOneWindow() {
    QtPlatform platform;
    SmallDialog form;
    // The form is hidden from inside its own click handler, so the platform must cope with its
    // window disappearing while the click is still being handled.
    form.Button1.on_click = [&platform, &form] { platform.hide(form); };
    platform.show(form);
    QWidget* window = platform.find_view(form)->window();
    QVERIFY(window->isVisible());
    QVERIFY(form.visible);
    // Showing a form that is already visible must reuse its window. The pointer comparison would
    // fail if a second one were made.
    platform.show(form);
    QCOMPARE(platform.find_view(form)->window(), window);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!form.visible);

    platform.show(form);
    QVERIFY(window->isVisible());
    window->close(); // the close box hides it too
    QVERIFY(!window->isVisible());
    QVERIFY(!form.visible);
}

void tst_QtPlatform::saveDialogDoesNotAskBeforeOverwriting() {
    QtPlatform platform;
    FileDialog dialog;
    // The name has no extension on purpose: default_ext supplies it, so setup comes back as
    // setup.xml in the same file_name member.
    dialog.file_name = QDir(screenshot_folder()).filePath(QStringLiteral("setup")).toStdString();
    dialog.filter = "XML files (*.xml)|*.xml|All files (*.*)|*.*";
    dialog.default_ext = "xml";
    // Starts as true so that the check below fails if the callback never reaches the option.
    bool confirms = true;
    QStringList filters;
    on_next_modal([&confirms, &filters](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QVERIFY(chooser);
        confirms = !chooser->testOption(QFileDialog::DontConfirmOverwrite);
        filters = chooser->nameFilters();
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object system instead of directly.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    QVERIFY(platform.run_save_dialog(dialog));
    QVERIFY(!confirms);
    QCOMPARE(filters.size(), 2);
    QCOMPARE(QString::fromStdString(dialog.file_name),
             QDir(screenshot_folder()).filePath(QStringLiteral("setup.xml")));
}

void tst_QtPlatform::settingsOutliveThePlatform() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.path() + QStringLiteral("/config/settings.ini");
    // The non-ASCII letters and the line break check that the ini file escapes a value and gives
    // back the same bytes, instead of ending it at the newline.
    const std::string path = "/home/field/Stations \xC3\xA9t\xC3\xA9\nsecond line";
    {
        // The config folder does not exist yet, so the first set_setting has to create it. Its
        // result is true-like on failure, hence the negations. The block ends the first platform
        // before the second one opens the file, so the values can only come from disk.
        QtPlatform platform(file);
        QVERIFY(!platform.setting("last_folder"));
        QVERIFY(!platform.set_setting("last_folder", path));
        QVERIFY(!platform.set_setting("default_pin", "4711"));
    }
    QtPlatform next_run(file);
    QCOMPARE(next_run.setting("last_folder").value_or(""), path);
    QCOMPARE(next_run.setting("default_pin").value_or(""), std::string("4711"));
    QVERIFY(!next_run.setting("recent_files"));

    // without a file, settings hold for the run only
    QtPlatform in_memory;
    QVERIFY(!in_memory.setting("default_pin"));
    QVERIFY(!in_memory.set_setting("default_pin", "1234"));
    QCOMPARE(in_memory.setting("default_pin").value_or(""), std::string("1234"));
    // A fresh platform without a file knows nothing of the PIN just set in in_memory, so such
    // settings belong to one object and not to the process.
    QVERIFY(!QtPlatform().setting("default_pin"));

    // the file as the previous build left it: its PIN is read, a new one goes under the new key
    const QString former = folder.path() + QStringLiteral("/former/settings.ini");
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/former")));
    QFile old_file(former);
    QVERIFY(old_file.open(QIODevice::WriteOnly));
    // This is the notation QSettings uses for a byte array, under the group station. The value is
    // therefore reached by the key station/default_pin, while new values go under default_pin.
    old_file.write("[station]\ndefault_pin=@ByteArray(1357)\n");
    old_file.close();
    QtPlatform upgraded(former);
    QCOMPARE(stored_default_pin(upgraded).value_or(""), std::string("1357"));
    QVERIFY(!upgraded.set_setting("default_pin", "2468"));
    // Both keys exist now and the new one wins. The old entry is left as it was, as the next line
    // checks.
    QCOMPARE(stored_default_pin(upgraded).value_or(""), std::string("2468"));
    QCOMPARE(upgraded.setting("station/default_pin").value_or(""), std::string("1357"));
}

void tst_QtPlatform::settingsFileIsNeverWrittenThroughSomethingElse_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to a file") << QStringLiteral("link");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("file that is not settings") << QStringLiteral("garbage");
}

void tst_QtPlatform::settingsFileIsNeverWrittenThroughSomethingElse() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.path() + QStringLiteral("/settings.ini");
    const QString other = folder.path() + QStringLiteral("/precious.txt");
    // The section header lacks its closing bracket, which makes the text unfit as a settings file.
    // In the garbage case it is written to the settings path itself, otherwise to the neighbouring
    // file that must not be touched.
    const QByteArray precious = "[General\nkeep=me\n";
    {
        QFile out(kind == QStringLiteral("garbage") ? file : other);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(precious);
    }
    // The mode is set explicitly so that it does not depend on the umask. Group and others may
    // read, so a write that tightened the permissions on its way would show up in the comparison
    // of st_mode.
    QVERIFY(QFile::setPermissions(kind == QStringLiteral("garbage") ? file : other,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther));
    if (kind == QStringLiteral("link")) QVERIFY(QFile::link(other, file));
    if (kind == QStringLiteral("folder")) QVERIFY(QDir().mkdir(file));
    struct stat before;
    // stat follows a symbolic link, so in the link case both readings describe precious.txt. An
    // unchanged inode means that the path still leads to the same object: replacing the link or
    // the file by a newly written one would give another number.
    QCOMPARE(::stat(file.toLocal8Bit().constData(), &before), 0);

    QVERIFY(!settings_file_problem(file).empty());
    QVERIFY(write_setting(file, "default_pin", "4711")); // not stored, and says so
    QVERIFY(!read_setting(file, "default_pin"));
    struct stat after;
    QCOMPARE(::stat(file.toLocal8Bit().constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // A folder has no content to read back; its mode and inode above have to do.
    if (kind != QStringLiteral("folder")) {
        QFile in(kind == QStringLiteral("link") ? other : file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), precious);
    }
    if (kind == QStringLiteral("link")) QVERIFY(QFileInfo(file).isSymLink());
}

void tst_QtPlatform::settingsFoldersAreCreatedPrivateWhateverTheUmask() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.path() + QStringLiteral("/config/ostrel-editor/settings.ini");
    // With a umask of zero nothing is filtered from the modes that are asked for, so private
    // permissions can only come from the writing code. The old mask is put back before the first
    // check, because a failing QVERIFY would return and leave the whole process with the open one.
    mode_t mask = ::umask(0);
    const bool failed = write_setting(file, "default_pin", "4711");
    ::umask(mask);
    QVERIFY(!failed);
    QCOMPARE(read_setting(file, "default_pin").value_or(""), std::string("4711"));
    // Both folder levels are new, so both have to be private, not just the innermost one.
    for (const QString& path : {folder.path() + QStringLiteral("/config"),
                                folder.path() + QStringLiteral("/config/ostrel-editor"), file}) {
        struct stat status;
        QCOMPARE(::stat(path.toLocal8Bit().constData(), &status), 0);
        // The mask drops the file type and keeps the permission bits together with setuid, setgid
        // and sticky, so none of those may be set either.
        QCOMPARE(status.st_mode & 07777, path == file ? 0600u : 0700u);
    }
}

void tst_QtPlatform::settingsFolderThatIsALinkOrOpenToOthersIsNotUsed() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkdir(target));
    const QString linked = folder.path() + QStringLiteral("/linked");
    QVERIFY(QFile::link(target, linked));
    const QString through_link = linked + QStringLiteral("/settings.ini");
    QVERIFY(!settings_file_problem(through_link).empty());
    QVERIFY(write_setting(through_link, "default_pin", "4711"));
    // A refusal alone is not enough: this shows that nothing was written behind the link before
    // the error was reported.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/settings.ini")));

    const QString open = folder.path() + QStringLiteral("/open");
    QVERIFY(QDir().mkdir(open));
    // The umask takes bits away from a folder made by mkdir, but not from chmod, so only this call
    // makes it surely writable for everyone.
    QCOMPARE(::chmod(open.toLocal8Bit().constData(), 0777), 0);
    QVERIFY(write_setting(open + QStringLiteral("/settings.ini"), "default_pin", "4711"));
    QVERIFY(!QFileInfo::exists(open + QStringLiteral("/settings.ini")));
    QVERIFY(settings_file_problem(open + QStringLiteral("/settings.ini")).find("written by others") !=
            std::string::npos);
}

void tst_QtPlatform::watchedFileAndTimerReport() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.path() + QStringLiteral("/setup.xml");
    // The temporary QFile creates an empty file and closes it at the end of the statement, so
    // there is something to watch.
    QFile(file).open(QIODevice::WriteOnly);
    QtPlatform platform(QString(), folder.path() + QStringLiteral("/state/ostrel-editor"));
    int changes = 0;
    platform.watch_file(file_path_bytes(file), [&changes] { ++changes; });
    {
        // Leaving the block closes the file and flushes the text; the watcher then has a change to
        // report. QTRY_VERIFY keeps the event loop running while it waits, which the notification
        // needs.
        QFile out(file);
        QVERIFY(out.open(QIODevice::Append));
        out.write("<SETUP/>");
    }
    QTRY_VERIFY(changes > 0);
    // a save by rename puts another file in its place, which is still followed
    const QString other = folder.path() + QStringLiteral("/other.xml");
    QFile(other).open(QIODevice::WriteOnly);
    // The C function replaces an existing target in one step, while QFile::rename refuses when the
    // target exists.
    QCOMPARE(::rename(other.toLocal8Bit().constData(), file.toLocal8Bit().constData()), 0);
    int before = changes;
    QTRY_VERIFY(changes > before);
    before = changes;
    {
        // Appending again, now to the file that was renamed into place, proves that the watch
        // moved on to it and did not stay with the replaced one.
        QFile out(file);
        QVERIFY(out.open(QIODevice::Append));
        out.write("<!-- more -->");
    }
    QTRY_VERIFY(changes > before);
    platform.watch_file("", nullptr);

    int ticks = 0;
    platform.start_timer(5, [&ticks] { ++ticks; });
    // Two ticks show that the timer repeats and is not spent after the first.
    QTRY_VERIFY(ticks >= 2);
    platform.start_timer(0, nullptr);

    const std::string state = platform.state_folder();
    struct stat status;
    QCOMPARE(::stat(state.c_str(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0700u);
    QVERIFY(QtPlatform().state_folder().empty());
}

// Work that reads what the caller holds: Cancel asks it to stop, and the progress window
// stays (saying so, its Cancel spent) until the work has ended; no timer tick meanwhile
void tst_QtPlatform::cancelStopsLongWorkAndWaitsForItsEnd() {
    QtPlatform platform;
    int ticks = 0;
    platform.start_timer(5, [&ticks] { ++ticks; });
    // Atomic because the work sets it while the window's thread is kept alive by the platform, and
    // that thread reads it afterwards.
    std::atomic<bool> ended{false};
    bool stopping_shown = false;
    QTimer user;
    user.setInterval(20);
    // Plays the user every 20 ms. As long as Cancel is enabled it is clicked; on later ticks the
    // disabled button leads on to the label check, and Escape is pressed again on each tick that
    // finds the window still saying so.
    QObject::connect(&user, &QTimer::timeout, &user, [&] {
        auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        auto* cancel = window->findChild<QPushButton*>();
        QVERIFY(cancel);
        if (cancel->isEnabled()) {
            save_screenshot(window, QStringLiteral("long_work_progress"));
            cancel->click();
            return;
        }
        const QString label = window->findChild<QLabel*>()->text();
        if (label != QStringLiteral("Stopping\u2026")) return;
        stopping_shown = true;
        save_screenshot(window, QStringLiteral("long_work_stopping"));
        // Escape does not take the window away from work still running
        QTest::keyClick(window, Qt::Key_Escape);
    });
    user.start();
    // Taken directly before the call and compared directly after it, so a single tick during the
    // work would make the two differ.
    const int ticks_before = ticks;
    const bool finished = platform.run_long_work(
        "Comparing with fleet.xml\u2026", work_cancel::stop, [&ended](work_progress& progress) {
            // The deadline keeps a lost Cancel from hanging the test: after 20 seconds the loop
            // ends by itself, and the checks below report the failure.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (long station = 0; !progress.cancelled() && std::chrono::steady_clock::now() < give_up;
                 ++station) {
                // The remainder keeps the progress between 0 and 99 of 100, however long the loop
                // runs; station 250 reports 50. The bar therefore never reaches its end before
                // Cancel arrives.
                progress.report(station % 100, 100);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // the station at hand is finished first
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // Set as the very last step, after 400 ms without any report. That pause spans about
            // twenty ticks of the user timer, enough to see the stopping label, and finding the
            // flag set after the call proves that the call waited.
            ended = true;
        });
    user.stop();
    QVERIFY(!finished);
    QVERIFY(ended);
    QVERIFY(stopping_shown);
    QCOMPARE(ticks, ticks_before);
    platform.start_timer(0, nullptr);
}

void tst_QtPlatform::printingDrawsThePagesOffTheWindowsThread() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString setup = folder.filePath(QStringLiteral("north.xml"));
    // The 400 rows make the drawing last long enough for a timer of 1 ms to fire during it.
    std::string html = "<html><body><table>";
    for (int row = 0; row < 400; ++row)
        html +=
            "<tr><td>" + std::to_string(row) + "</td><td>Station on the north bank of the river</td></tr>";
    html += "</table></body></html>";

    // the window's thread comes back to its event loop, under a busy cursor, while the pages
    // are drawn
    bool busy_seen = false;
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, this, [&busy_seen] {
        // The override cursor is null while none is set, so the pointer is tested before its
        // shape.
        const QCursor* cursor = QApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::BusyCursor) busy_seen = true;
    });
    QString offered;
    on_next_modal([&watch, &offered](QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        QVERIFY(dialog);
        // the output file offered: beside the setup, with its name
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
            if (box->text().endsWith(QStringLiteral(".pdf"))) offered = box->text();
        // Started only when the dialog is about to be accepted, so the ticks counted belong to the
        // printing and not to the time before.
        watch.start();
        dialog->accept();
    });
    QtPlatform platform;
    QVERIFY(platform.print_html(setup.toStdString(), html));
    watch.stop();
    // Only the path of the setup is handed over, as north.xml is never created here. The offered
    // name keeps its folder and replaces the extension.
    QCOMPARE(offered, folder.filePath(QStringLiteral("north.pdf")));
    QVERIFY(busy_seen);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("north.pdf"))).size() > 0);
}

void tst_QtPlatform::progressWindowHasRoomForItsTitle() {
    // a long work's progress window, as it shows past half a second
    int width = -1, title_width = 0;
    QTimer look;
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, [&width, &title_width] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            // Once a width is stored the window is skipped, so the first visible state is the one
            // measured and photographed. A width still at -1 after the call means that no window
            // was seen.
            if (!progress || !progress->isVisible() || width >= 0) continue;
            width = progress->width();
            // Measured in the window's own font. The check below asks for 150 pixels more, so a
            // title of 200 pixels needs a window at least 350 wide.
            title_width = progress->fontMetrics().horizontalAdvance(progress->windowTitle());
            save_screenshot(progress, QStringLiteral("progress_window"));
        }
    });
    look.start();
    QtPlatform platform;
    // The work sleeps 900 ms, well past the delay before the window appears, and leaves several
    // ticks for measuring it. Nobody cancels, so the call has to return true.
    QVERIFY(platform.run_long_work("Opening fleet.xml\u2026", work_cancel::drop, [](work_progress&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
    }));
    look.stop();
    QVERIFY(width > 0);
    // the frame shows the whole title beside its icon and buttons
    QVERIFY2(width >= title_width + 150, qPrintable(QString::number(width)));
}

void tst_QtPlatform::printedStationListKeepsWordsWhole() {
    // a setup of 200 stations, every switch on
    std::string xml = "<SETUP><STATIONS>";
    // The offsets keep the figures equally long: station 0 gets ID 100 and station 199 gets 299,
    // with phone numbers ending in 10000 and 10199. Every row is thus a fair sample of the column
    // widths.
    for (int station = 0; station < 200; ++station)
        xml += "<STATION id=\"" + std::to_string(100 + station) + "\" phone_nbr=\"+336100" +
               std::to_string(10000 + station) + "\" pin=\"1234\" description=\"Station " +
               std::to_string(station) +
               ": spring &amp; well, north valley\"><CONFIGURATION><GSM_INTERVAL value=\"3600\"/>"
               "<GSM_DURATION value=\"600\"/><ACQ_INTERVAL0 value=\"300\"/><ACQ_INTERVAL1 value=\"60\"/>"
               "<SYSCTRL acq_enabled=\"on\" acq_automatic=\"on\" gsm_enabled=\"on\" gsm_call=\"on\" "
               "acq_dump=\"on\" flash_store=\"on\"/></CONFIGURATION></STATION>";
    xml += "</STATIONS></SETUP>";
    myXMLdocument setup(nullptr);
    QVERIFY(setup.load_text(xml.data(), xml.size(), "north.xml"));
    const std::string html = report_html(setup, "north.xml");

    // the list of stations is printed across an A4 sheet (the dialog offers it so)
    QVERIFY(html_has_wide_table(html));
    // The counterexample: two short columns must not turn the sheet.
    QVERIFY(!html_has_wide_table("<table><tr><td>1</td><td>North bank</td></tr></table>"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    on_next_modal([&offered](QWidget* window) {
        auto* dialog = qobject_cast<QPrintDialog*>(window);
        QVERIFY(dialog);
        // Read before the dialog is rejected, while it still exists. The rejection makes
        // print_html return false, and nothing is printed.
        offered = dialog->printer()->pageLayout().orientation();
        dialog->reject();
    });
    QtPlatform platform;
    QVERIFY(!platform.print_html(folder.filePath(QStringLiteral("north.xml")).toStdString(), html));
    QCOMPARE(offered, QPageLayout::Landscape);

    // laid out as printed, between the 2 cm margins of an A4 sheet across
    QTextDocument printed;
    set_print_html(printed, html);
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const QSizeF sheet = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).transposed();
    // A4 turned is 297 by 210 mm, less 20 mm on each side 257 by 170 mm. Divided by 25.4 and
    // multiplied by the resolution, 96 dpi gives about 971 by 643 pixels.
    printed.setPageSize(QSizeF((sheet.width() - 40) / 25.4 * dpi, (sheet.height() - 40) / 25.4 * dpi));
    QTextFrameFormat page = printed.rootFrame()->frameFormat();
    // The root frame brings a margin of its own, which would narrow the text further than the page
    // margins already taken off.
    page.setMargin(0);
    printed.rootFrame()->setFrameFormat(page);
    // Asking for the page count makes Qt lay the document out; the line positions read below exist
    // only after that.
    QVERIFY(printed.pageCount() > 0);
    QTextTable* stations = nullptr;
    // A table is a frame in Qt's text model, so the cast picks the tables out. Ten columns or more
    // tell the station list from narrower tables.
    for (QTextFrame* frame : printed.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->columns() >= 10) stations = table;
    QVERIFY(stations);
    // the column titles and the values (ID, phone number, figures, switches) are whole words
    // on their lines, never cut in two ("Stati" / "on ID")
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < stations->columns(); ++column) {
            const QTextTableCell cell = stations->cellAt(row, column);
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastCursorPosition().position();
                 block = block.next()) {
                QStringList lines;
                // Rebuilds the lines as they were broken, from the start and length that the
                // layout gives for each.
                for (int line = 0; line < block.layout()->lineCount(); ++line)
                    lines += block.text().mid(block.layout()->lineAt(line).textStart(),
                                              block.layout()->lineAt(line).textLength());
                // A word counts as whole if one line contains it completely. Broken inside, its
                // halves stand on two lines and neither contains it. Spaces are skipped, as a
                // break there is the normal case.
                for (const QString& word : block.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    bool whole = false;
                    for (const QString& line : lines)
                        whole = whole || line.contains(word);
                    QVERIFY2(whole, qPrintable(QStringLiteral("row %1, column %2: %3")
                                                   .arg(row)
                                                   .arg(column)
                                                   .arg(lines.join(QLatin1Char('|')))));
                }
            }
        }
}

// Makes the QApplication that the widgets need and runs the slots. The moc file is included behind
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_QtPlatform)
#include "tst_qt_platform.moc"

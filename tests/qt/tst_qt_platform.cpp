// The Qt platform: modal and modeless showing, the question box and the file dialogs.
#include "qt/qt_platform.h"
#include "qt_test_support.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct SmallDialog : Form {
    Label Label1{"Label1"};
    Button Button1{"Button1"};
    SmallDialog() : Form("Fsmall") {
        caption = "Small";
        Label1.caption = "Visit us at";
        Button1.caption = "OK";
        place(Label1, nullptr, 0, 0);
        place(Button1, nullptr, 1, 0);
        Button1.on_click = [this] { end_modal(modal::ok); };
    }
};
} // namespace

class tst_QtPlatform : public QObject {
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void question_data();
    void question();
    void modalShowingResetsAndReturnsTheResult();
    void modelessShowingKeepsOneWindow();
    void saveDialogDoesNotAskBeforeOverwriting();
    void settingsOutliveThePlatform();
};

void tst_QtPlatform::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("xml and all files")
        << QStringLiteral("XML files (*.xml)|*.xml|All files (*.*)|*.*")
        << QStringList{QStringLiteral("XML files (*.xml)"), QStringLiteral("All files (*)")};
    QTest::newRow("description without patterns")
        << QStringLiteral("Setups|*.xml;*.bak") << QStringList{QStringLiteral("Setups (*.xml *.bak)")};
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
    QTest::newRow("Return takes the default, OK") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape answers Cancel") << int(Qt::Key_Escape) << false;
    QTest::newRow("closing answers Cancel") << 0 << false;
}

void tst_QtPlatform::question() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtPlatform platform;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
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
    const char* question =
        "Fichier courant modifi\xC3\xA9 et non enregistr\xC3\xA9 ! Continuer tout de m\xC3\xAAme ?";
    QCOMPARE(platform.ask_ok_cancel(question), answer);
    QCOMPARE(text, QString::fromUtf8(question));
    QCOMPARE(icon, QMessageBox::Warning);
}

void tst_QtPlatform::modalShowingResetsAndReturnsTheResult() {
    QtPlatform platform;
    SmallDialog form;
    form.modal_result = modal::ok; // left from an earlier showing
    bool was_reset = false;
    on_next_modal([&form, &was_reset](QWidget* window) {
        was_reset = form.modal_result == modal::none && form.visible;
        window->close();
    });
    QCOMPARE(platform.show_modal(form), modal::cancel);
    QVERIFY(was_reset);

    on_next_modal([](QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    QCOMPARE(platform.show_modal(form), modal::ok);
    QCOMPARE(platform.find_view(form)->window()->windowTitle(), QStringLiteral("Small"));
}

void tst_QtPlatform::modelessShowingKeepsOneWindow() {
    QtPlatform platform;
    SmallDialog form;
    form.Button1.on_click = [&platform, &form] { platform.hide(form); };
    platform.show(form);
    QWidget* window = platform.find_view(form)->window();
    QVERIFY(window->isVisible());
    QVERIFY(form.visible);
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
    dialog.file_name =
        QDir(QStringLiteral(OSTREL_SCREENSHOT_DIR)).filePath(QStringLiteral("setup")).toStdString();
    dialog.filter = "XML files (*.xml)|*.xml|All files (*.*)|*.*";
    dialog.default_ext = "xml";
    bool confirms = true;
    QStringList filters;
    on_next_modal([&confirms, &filters](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QVERIFY(chooser);
        confirms = !chooser->testOption(QFileDialog::DontConfirmOverwrite);
        filters = chooser->nameFilters();
        QMetaObject::invokeMethod(chooser, "accept");
    });
    QVERIFY(platform.run_save_dialog(dialog));
    QVERIFY(!confirms);
    QCOMPARE(filters.size(), 2);
    QCOMPARE(QString::fromStdString(dialog.file_name),
             QDir(QStringLiteral(OSTREL_SCREENSHOT_DIR)).filePath(QStringLiteral("setup.xml")));
}

void tst_QtPlatform::settingsOutliveThePlatform() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.path() + QStringLiteral("/config/settings.ini");
    const std::string path = "/home/field/Stations \xC3\xA9t\xC3\xA9\nsecond line";
    {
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
    QVERIFY(!QtPlatform().setting("default_pin"));
}

QTEST_MAIN(tst_QtPlatform)
#include "tst_qt_platform.moc"

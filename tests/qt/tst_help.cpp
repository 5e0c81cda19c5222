// Help on real windows: F1 in a field of the station dialog opens that field's help, F1
// where no field has the focus opens the user guide, and "Differences from Defaults" draws
// its list (screenshots of the three).
#include "app/application.h"
#include "app/wdefaults_diff.h"
#include "app/wmain.h"
#include "app/user_guide.h"
#include "qt/qt_platform.h"
#include "qt/translation.h"
#include "qt_test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// Runs the program's help in two ways: by pressing keys in shown windows and reading what the help
// window displays, and by calling the functions that make the help pages and reading their HTML.
// Each test starts from a fresh platform and application with a one-station setup file open in
// Fmain. A modal window holds up the call that opens it, so its handler is given to on_next_modal
// first, and the handler has to close the window with Escape. The interface language is shared by
// the tests and outlives the application objects, so tests that change it set it back to English.
class tst_Help : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1InAFieldOpensItsHelp();
    void f1WithoutAFieldOpensTheGuide();
    void differencesFromDefaults();
    void fieldHelpSpeaksTheUsersLanguage();
    void guideSpeaksTheUsersLanguage();

private:
    // One folder serves all the tests and is deleted with this object; init() writes the same file
    // in it again.
    QTemporaryDir folder_;
    std::unique_ptr<QtPlatform> platform_;
    // Built on *platform_, so it is created after the platform and destroyed before it.
    std::unique_ptr<Application> application_;
};

// Qt Test calls this before each test function, and cleanup() after it.
void tst_Help::init() {
    const QString setup = folder_.filePath(QStringLiteral("help.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the description and one duration are given, which is what differencesFromDefaults()
    // counts. The 1800 is in seconds, half an hour.
    file.write("<SETUP><STATIONS><STATION id=\"12\" description=\"Bridge\"><CONFIGURATION>"
               "<GSM_DURATION value=\"1800\" /></CONFIGURATION></STATION></STATIONS></SETUP>");
    // Closing writes out what is still buffered, so that open_file() reads the whole setup.
    file.close();
    platform_ = std::make_unique<QtPlatform>();
    application_ = std::make_unique<Application>(*platform_);
    QVERIFY(Fmain->open_file(setup.toStdString()));
    platform_->show(*Fmain);
}

void tst_Help::cleanup() {
    // The order matters: the application holds on to the platform and has to go first.
    application_.reset();
    platform_.reset();
}

// Two modal windows are nested here: the station dialog's handler installs a second handler,
// presses F1, and gets control back when the help is closed. The text is kept in help and compared
// after both windows are gone.
void tst_Help::f1InAFieldOpensItsHelp() {
    QString help;
    on_next_modal([&](QWidget* station) {
        QVERIFY(QTest::qWaitForWindowExposed(station));
        auto* duration = station->findChild<QLineEdit*>(QStringLiteral("ed_gsm_duration"));
        QVERIFY(duration);
        // Installed before F1 is pressed, as the key click does not return while the help window
        // is open.
        on_next_modal([&](QWidget* window) {
            auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
            QVERIFY(browser);
            help = browser->toPlainText();
            QVERIFY(!save_screenshot(window, QStringLiteral("help_field")).isEmpty());
            QTest::keyClick(window, Qt::Key_Escape);
        });
        // F1 picks the help by the field that has the focus, so the focus is set first.
        duration->setFocus();
        QTest::keyClick(duration, Qt::Key_F1);
        // Closes the station dialog, which lets Button7Click() below return.
        QTest::keyClick(station, Qt::Key_Escape);
    });
    // Row 0 is the header, so row 1 is the station from the setup file.
    Fmain->StringGrid_stations.select(1, 1);
    Fmain->Button7Click();
    // The page has to begin with the field's own caption, which tells it from the user guide. On
    // failure the whole text is printed.
    QVERIFY2(help.startsWith(QStringLiteral("GSM power On duration")), qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("minutes (the file keeps seconds)")));
    QVERIFY(help.contains(QStringLiteral("20 min")));
    QVERIFY(help.contains(QStringLiteral("not shorter than the interval between two GSM switch on")));
}

// the help of a field (F1) in the language of the window; the file's names as they are
void tst_Help::fieldHelpSpeaksTheUsersLanguage() {
    // A failed QVERIFY returns from the function at once, so the language is set back in a
    // destructor, which runs on that way out too. Otherwise later tests that look for English text
    // would fail as well.
    struct language_reset {
        ~language_reset() { set_ui_language("en"); }
    } reset;
    set_ui_language("fr");
    // The key is the element and the attribute of the setup file, joined by a slash.
    QString help = QString::fromStdString(field_help_page("GSM_DURATION/value"));
    // This is the page's HTML and not its plain text, so the tags around the label are part of
    // what is searched for.
    QVERIFY2(
        help.contains(QStringLiteral("<b>Unit\u00E9</b></dt><dd>minutes (le fichier garde des secondes)")),
        qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("Configuration de la station")));
    // The label is translated, but the element and attribute names stay as the file spells them.
    QVERIFY(help.contains(QStringLiteral("Enregistr\u00E9 dans</b></dt><dd>GSM_DURATION value")));
    // The language is changed a second time without a restart, and the next page must follow it.
    // This field is in hours, so another unit text is covered.
    set_ui_language("de");
    help = QString::fromStdString(field_help_page("GSM_INTERVAL/value"));
    QVERIFY2(help.contains(QStringLiteral("Stunden (die Datei speichert Sekunden)")), qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("Benutzerhandbuch")));
}

// the guide's markup (headings, lists, the command table, the links of the contents), tag by tag
static QStringList guide_tags(const std::string& html) {
    QStringList tags;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QRegularExpressionMatch& match : tag.globalMatch(QString::fromStdString(html)))
        tags << match.captured();
    return tags;
}

// the whole guide is in the user's language with the markup of the English one, so a
// translation that drops or mistypes a tag breaks no list or table
void tst_Help::guideSpeaksTheUsersLanguage() {
    struct language_reset {
        ~language_reset() { set_ui_language("en"); }
    } reset;
    // Taken before the language is changed, so it relies on the other tests having left English
    // set.
    const QStringList english = guide_tags(user_guide_html());
    const struct {
        const char* language;
        QString chapter, caption, reference;
    } cases[] = {
        {"fr", QStringLiteral("Pr\u00E9parer une nouvelle station"),
         QStringLiteral("<b>Fichier &gt; Comparer avec un fichier</b>"),
         QStringLiteral("R\u00E9f\u00E9rence des champs")},
        {"de", QStringLiteral("Eine neue Station vorbereiten"),
         QStringLiteral("<b>Datei &gt; Mit Datei vergleichen</b>"), QStringLiteral("Feldreferenz")},
    };
    // The guide is made anew for each language, and the language name is printed with a failure,
    // since both cases run in one test function.
    for (const auto& each : cases) {
        set_ui_language(each.language);
        const std::string html = user_guide_html();
        const QString guide = QString::fromStdString(html);
        QVERIFY2(guide.contains(each.chapter) && guide.contains(each.caption) &&
                     guide.contains(each.reference),
                 each.language);
        // A heading left in English would show that a text has no translation, even when the three
        // texts above are found.
        QVERIFY2(!guide.contains(QStringLiteral("Preparing a new station")), each.language);
        // the field reference too, the texts made for each channel row and output included
        for (const char* left_english :
             {"that the threshold test compares each measure with", "an on-board probe of the station",
              "Change digital outputs", "What a passed threshold does", "Error when it is not a whole number",
              "a whole number of hours above 0", "Relative pulse counter", "No threshold"})
            QVERIFY2(!guide.contains(QLatin1String(left_english)),
                     qPrintable(QString::fromLatin1(each.language) + QStringLiteral(": ") +
                                QLatin1String(left_english)));
        // The lists must match in length, order and attributes, so a link with another target
        // fails as well as a missing tag.
        QCOMPARE(guide_tags(html), english);
    }
}

void tst_Help::f1WithoutAFieldOpensTheGuide() {
    // The view of the form may lie inside a larger window, so the search for the list starts from
    // the top-level one.
    auto* window = qobject_cast<QMainWindow*>(platform_->find_view(*Fmain)->window());
    QVERIFY(window);
    auto* list = window->findChild<QTableView*>(QStringLiteral("StringGrid_stations"));
    QVERIFY(list);
    QString guide;
    // If no help window opens, guide stays empty and the checks at the end fail.
    on_next_modal([&](QWidget* help) {
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        guide = browser->toPlainText();
        QVERIFY(!save_screenshot(help, QStringLiteral("help_user_guide")).isEmpty());
        QTest::keyClick(help, Qt::Key_Escape);
    });
    // The station list has the focus but is not a field with help of its own, so F1 has to fall
    // back to the guide.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F1);
    // A chapter heading and the field reference show that this is the whole guide and not one
    // field's page.
    QVERIFY(guide.contains(QStringLiteral("Preparing a new station")));
    QVERIFY(guide.contains(QStringLiteral("Field reference")));
}

void tst_Help::differencesFromDefaults() {
    // Starts at 0, so the comparison at the end also fails when the window never opens.
    int rows = 0;
    on_next_modal([&](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* grid = window->findChild<QTableView*>(QStringLiteral("StringGrid_fields"));
        QVERIFY(grid);
        // Read while the window is open, as the grid and its model may not outlive it.
        rows = grid->model()->rowCount();
        QVERIFY(!save_screenshot(window, QStringLiteral("differences_from_defaults")).isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // The station is selected before the command runs, as its differences are the ones listed.
    Fmain->StringGrid_stations.select(1, 1);
    Fmain->DefaultsDiff1Click();
    QCOMPARE(rows, 2); // the description and the GSM power On duration
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"

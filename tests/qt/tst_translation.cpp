// The user's language: chosen from the environment as the desktop chooses it, the program's
// and Qt's translations loaded, and the logic's texts translated through the same files.
#include "lib/lib_locale.h"
#include "lib/lib_tr.h"
#include "qt/translation.h"

#include <QtTest>

// Checks how the interface language is picked and what follows from it. choose_language gets its
// four settings as arguments, so those rows do not depend on the environment the test runs in. The
// other tests call set_ui_language and then look up texts, numbers and dates, which follow the
// language set last. That language is shared state, so a test sets it before comparing anything.
class tst_Translation : public QObject {
    Q_OBJECT
private slots:
    void language_data();
    void language();
    void translations_load();
    void numbersAndDatesFollowTheLanguage_data();
    void numbersAndDatesFollowTheLanguage();
    // QtTest runs this after each data row too, also after a failed one, so French or German does
    // not leak into the next row.
    void cleanup() { set_ui_language("en"); }
};

void tst_Translation::language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lc_all");
    QTest::addColumn<QString>("lc_messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "fr_FR.UTF-8"
                          << "fr";
    // The order of precedence is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Here the third beats the
    // fourth, and de_CH.UTF-8 is cut down to de.
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "de_CH.UTF-8"
                                           << "fr_FR.UTF-8"
                                           << "de";
    QTest::newRow("LC_ALL over both") << ""
                                      << "fr_CA"
                                      << "de_DE"
                                      << "de_DE"
                                      << "fr";
    QTest::newRow("LANGUAGE first") << "de"
                                    << "fr_FR.UTF-8"
                                    << ""
                                    << ""
                                    << "de";
    // The list is tried from left to right: es and pt_BR have no translation, fr has one, so
    // neither the de after it nor LANG counts.
    QTest::newRow("LANGUAGE list, first spoken") << "es:pt_BR:fr:de"
                                                 << ""
                                                 << ""
                                                 << "de_DE"
                                                 << "fr";
    // English counts as spoken although it is the language of the source texts, so en_GB ends the
    // search before fr.
    QTest::newRow("LANGUAGE english") << "en_GB:fr"
                                      << ""
                                      << ""
                                      << "de_DE"
                                      << "en";
    // A list without a spoken language decides nothing, and the search goes on to LANG.
    QTest::newRow("LANGUAGE none spoken") << "es:it"
                                          << ""
                                          << ""
                                          << "de_DE.UTF-8"
                                          << "de";
    // C in LC_ALL is an answer, not a gap: it means English, and the French LANG behind it is not
    // asked.
    QTest::newRow("C locale") << ""
                              << "C"
                              << ""
                              << "fr_FR"
                              << "en";
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << "POSIX"
                           << "en";
    QTest::newRow("modifier") << ""
                              << ""
                              << ""
                              << "de_DE@euro"
                              << "de";
    QTest::newRow("language alone") << ""
                                    << ""
                                    << ""
                                    << "fr"
                                    << "fr";
    // With no setting left to try, an unspoken language ends at English.
    QTest::newRow("unspoken LANG") << ""
                                   << ""
                                   << ""
                                   << "ja_JP.UTF-8"
                                   << "en";
}

void tst_Translation::language() {
    QFETCH(QString, language);
    QFETCH(QString, lc_all);
    QFETCH(QString, lc_messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // The array keeps the bytes alive while choose_language reads the pointers into them. An empty
    // cell arrives as an empty string, not as null.
    const QByteArray values[] = {language.toUtf8(), lc_all.toUtf8(), lc_messages.toUtf8(), lang.toUtf8()};
    QCOMPARE(QString::fromStdString(choose_language(values[0].constData(), values[1].constData(),
                                                    values[2].constData(), values[3].constData())),
             chosen);
}

void tst_Translation::translations_load() {
    // French, German and English follow one another without a reset between them, so a translation
    // left loaded from the step before would show up in the next comparisons.
    set_ui_language("fr");
    QCOMPARE(QString::fromStdString(ui_language()), QStringLiteral("fr"));
    QCOMPARE(ui_tr("command_line", "Show this help."), QStringLiteral("Affiche cette aide."));
    // ui_tr gives a QString and ostrel_tr a std::string. The same context and source text must
    // give the same translation through both.
    QCOMPARE(QString::fromStdString(ostrel_tr("command_line", "Show this help.")),
             QStringLiteral("Affiche cette aide."));
    // Qt's own words follow
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    // and what Qt's translations lack: the file dialog's type of a folder
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
             QStringLiteral("Dossier"));
    set_ui_language("de");
    QCOMPARE(ui_tr("command_line", "Show this help."), QStringLiteral("Zeigt diese Hilfe an."));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
             QStringLiteral("Ordner"));
    // a text that is no source text stays as it is
    QCOMPARE(shown_text("Fmain", "12345"), QStringLiteral("12345"));
    // English has to bring the source texts back, in Qt's own words as well.
    set_ui_language("en");
    QCOMPARE(ui_tr("command_line", "Show this help."), QStringLiteral("Show this help."));
    QCOMPARE(QString::fromStdString(ostrel_tr("command_line", "Show this help.")),
             QStringLiteral("Show this help."));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_Translation::numbersAndDatesFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << "en"
                             << "12.5" << QStringLiteral("December 18, 2026");
    QTest::newRow("French") << "fr"
                            << "12,5" << QStringLiteral("18 d\u00E9cembre 2026");
    QTest::newRow("German") << "de"
                            << "12,5" << QStringLiteral("18. Dezember 2026");
}

void tst_Translation::numbersAndDatesFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, number);
    QFETCH(QString, date);
    set_ui_language(language.toStdString());
    // The number goes in as text in the file's form, with a point: "12.5" becomes "12,5" in French
    // and German and stays as it is in English.
    QCOMPARE(QString::fromStdString(decimal_to_user("12.5")), number);
    // typed either way, the file's form
    QCOMPARE(decimal_from_user(number.toStdString()), std::string("12.5"));
    // The point is also accepted where the language writes a comma, so "12.5" is not misread as
    // 125 in German, where a point can group thousands.
    QCOMPARE(decimal_from_user("12.5"), std::string("12.5"));
    QCOMPARE(QString::fromStdString(user_date(2026, 12, 18)), date);
    // The argument has the form of the compiler's __DATE__, whose month is an English abbreviation
    // whatever the language. "Dec" must therefore be understood in French and German too, and give
    // the same text as month 12 does above.
    QCOMPARE(QString::fromStdString(user_date_of_build("Dec 18 2026")), date);
}

QTEST_MAIN(tst_Translation)
#include "tst_translation.moc"

#include "qt/translation.h"

#include "lib/lib_locale.h"
#include "lib/lib_tr.h"
#include "qt/translation_contexts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace {

std::string current = "en";
// the program's translations, and Qt's for its own dialogs and buttons; null for English
std::unique_ptr<QTranslator> program;
std::unique_ptr<QTranslator> qt_own;
bool installed_in_application = false;
// texts of the forms as drawn, by context and text: a form is refreshed after every handler
QHash<QString, QString> shown_cache;

// the language part of a locale name: "fr_FR.UTF-8@euro" gives "fr"
std::string language_part(const std::string& name) {
    size_t end = name.find_first_of("_.@-");
    std::string language = name.substr(0, end);
    for (char& c : language)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return language;
}

bool spoken(const std::string& language) {
    for (const std::string& known : ui_languages())
        if (known == language) return true;
    return false;
}

std::string translate_for_logic(const char* context, const char* text) {
    if (!program) return text;
    QString translated = program->translate(context, text);
    if (translated.isEmpty()) return text;
    return translated.toUtf8().toStdString();
}

// texts of Qt's own file dialog that Qt's translations lack (the type of a folder in the
// file list, "Folder"): the program's translations hold them, and are asked first
[[maybe_unused]] const struct {
    const char* source;
    const char* comment;
} qt_texts_lacking[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
};

// a date in the language shown, as its readers write a date in a sentence ("18 décembre 2026")
std::string write_date(int year, int month, int day) {
    const QLocale locale(QString::fromStdString(current));
    //: the form of a written date (Qt's date format letters): "d MMMM yyyy" in French
    const QString form = ui_tr("dates", "MMMM d, yyyy");
    return locale.toString(QDate(year, month, day), form).toUtf8().toStdString();
}

std::string write_date_time(long long seconds) {
    const QLocale locale(QString::fromStdString(current));
    return locale.toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat)
        .toUtf8()
        .toStdString();
}

void remove_from_application() {
    if (!installed_in_application || !QCoreApplication::instance()) return;
    if (program) QCoreApplication::removeTranslator(program.get());
    if (qt_own) QCoreApplication::removeTranslator(qt_own.get());
    installed_in_application = false;
}

} // namespace

const std::vector<std::string>& ui_languages() {
    static const std::vector<std::string> languages{"en", "fr", "de"};
    return languages;
}

std::string choose_language(const char* language, const char* lc_all, const char* lc_messages,
                            const char* lang) {
    if (language && *language) {
        std::string list = language;
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            std::string entry = language_part(list.substr(start, end - start));
            if (spoken(entry)) return entry;
            start = end + 1;
        }
    }
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value && *value) {
            std::string entry = language_part(value);
            return spoken(entry) ? entry : "en";
        }
    }
    return "en";
}

std::string language_from_environment() {
    return choose_language(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                           std::getenv("LANG"));
}

void set_ui_language(const std::string& language) {
    remove_from_application();
    program.reset();
    qt_own.reset();
    shown_cache.clear();
    current = spoken(language) ? language : "en";
    if (current != "en") {
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/ostrel_%1.qm").arg(QString::fromStdString(current))))
            program.reset();
        qt_own = std::make_unique<QTranslator>();
        if (!qt_own->load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(current)),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt_own.reset();
    }
    set_ostrel_translator(program ? translate_for_logic : nullptr);
    // numbers are shown and read as the language writes them (the file keeps a point)
    set_user_decimal_separator(QLocale(QString::fromStdString(current)).decimalPoint().at(0).toLatin1());
    set_user_date_writer(write_date);
    set_user_date_time_writer(write_date_time);
    install_translations();
}

std::string ui_language() {
    return current;
}

void install_translations() {
    if (installed_in_application || !QCoreApplication::instance()) return;
    if (qt_own) QCoreApplication::installTranslator(qt_own.get());
    if (program) QCoreApplication::installTranslator(program.get());
    installed_in_application = true;
}

QString ui_tr(const char* context, const char* text) {
    if (program) {
        QString translated = program->translate(context, text);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

QString shown_text(const std::string& form_context, const std::string& text) {
    if (!program || text.empty()) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString key = QString::fromStdString(form_context) + QChar(4) + QString::fromStdString(text);
    auto found = shown_cache.constFind(key);
    if (found != shown_cache.constEnd()) return *found;
    QString translated = program->translate(form_context.c_str(), text.c_str());
    for (const char* context : translation_contexts) {
        if (!translated.isEmpty()) break;
        translated = program->translate(context, text.c_str());
    }
    if (translated.isEmpty()) translated = QString::fromStdString(text);
    shown_cache.insert(key, translated);
    return translated;
}

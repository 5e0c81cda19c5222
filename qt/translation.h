#pragma once
// The user's language: English (the source texts), French or German, chosen from the
// environment as other programs of the desktop choose it. The program's translations are
// built into it (i18n/*.ts, compiled by the build); Qt's own (standard buttons, file and
// print dialogs) come from Qt's translations folder. Anything untranslated stays English.

#include <QString>

#include <string>
#include <vector>

class QCoreApplication;

// the languages the program speaks, English first
const std::vector<std::string>& ui_languages();

// the language the environment asks for: the first one of LANGUAGE (a colon-separated list)
// the program speaks; otherwise LC_ALL, LC_MESSAGES or LANG, the first that is set ("fr_FR.UTF-8"
// gives "fr"); "en" for anything else, "C" and "POSIX" included
std::string language_from_environment();
// the same rule over given values (for tests)
std::string choose_language(const char* language, const char* lc_all, const char* lc_messages,
                            const char* lang);

// loads the translations of language ("en": none) and installs them: for the logic's
// ostrel_tr, for ui_tr, and into the application when one exists (Qt's own dialogs);
// an application created later gets them from install_translations(). Needs no application.
void set_ui_language(const std::string& language);
// the language set last; "en" before any
std::string ui_language();
// installs the loaded translators into the application just created
void install_translations();

// a text of the Qt side, translated now (the context and text are literals, read by the
// translation tools like OSTREL_TR_NOOP)
QString ui_tr(const char* context, const char* text);
// a text of a form's model, drawn: English source text marked in the logic, looked up
// first in the form's own context, then in every other context of the translations; a
// text that is no source text (a name, a number, a text translated already) stays as it is
QString shown_text(const std::string& form_context, const std::string& text);

#pragma once
// Texts a user sees: written in English in the source and marked here so that Qt's
// translation tools find them (scripts/update-translations.sh reads both markers), then
// translated into the user's language by the Qt side. The logic stays free of Qt: it only
// records a context and the English text, or asks the translator the Qt side installed.
//
// How to mark a text:
// - a fixed text kept in a control model, a table or a constant (captions, menu items,
//   items of a list, tooltips, help, column titles): OSTREL_TR_NOOP("context", "English").
//   It stays English in the model; the Qt side translates it when it draws it.
// - a text composed when the program runs (a message with a number or a name in it):
//   ostrel_arg(ostrel_tr("context", "Applied to %1 stations."), count). It is translated at
//   once; the numbered places %1 to %9 are filled afterwards, so a translation may put them
//   in another order.
// Both arguments are string literals (the tools read the source text, not a variable).
// The context is the form's name ("Fmain", "Fedit", ...) for the texts of a form, and the
// area's name for other texts ("fields", "check", "report", "csv", "command_line"...).
// Never marked: what files, scripts and other programs read (the XML, --check's line
// format and its words "error" and "warning", the CSV header written, exit codes).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// records the context and the English text; the value is the English text itself
#define OSTREL_TR_NOOP(context, text) text

// the translator the Qt side installs: returns the translation in UTF-8, or text itself
using ostrel_translator = std::string (*)(const char* context, const char* text);
// installs translator; null: none, every text stays English (the logic's tests)
void set_ostrel_translator(ostrel_translator translator);

// the text in the user's language (UTF-8); the English text when there is no translation
std::string ostrel_tr(const char* context, const char* text);

// the text with %1 ... %9 replaced by the arguments in order (in one pass: an argument's own
// "%2" is not replaced again); a place without an argument stays as written
std::string ostrel_fill(const std::string& text, const std::vector<std::string>& arguments);

namespace ostrel_tr_detail {
inline std::string as_text(const std::string& value) {
    return value;
}
inline std::string as_text(const char* value) {
    return value ? value : "";
}
template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>> std::string as_text(T value) {
    return std::to_string(value);
}
} // namespace ostrel_tr_detail

// ostrel_fill with texts and whole numbers: ostrel_arg(text, name, count)
template <typename... Args> std::string ostrel_arg(const std::string& text, const Args&... arguments) {
    return ostrel_fill(text, {ostrel_tr_detail::as_text(arguments)...});
}

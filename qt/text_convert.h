#pragma once
// Conversions between the control models' byte strings and Qt's QString. Two kinds of text
// cross the border: document texts (edit boxes, grid cells), whose bytes follow the open
// document's encoding, and the program's own texts (captions, items, messages), which are
// UTF-8 as written in the sources.

#include <QString>
#include <QValidator>

#include <string>

// a document's bytes as characters: Latin-1 byte n is U+00nn, otherwise UTF-8
QString to_qstring(const std::string& bytes);
// characters back to the document's bytes; in a Latin-1 document a character beyond U+00FF
// cannot be stored: fits_document() tells, and such a character becomes '?' here
std::string to_bytes(const QString& text);
// true when every character of text can be stored in the open document
bool fits_document(const QString& text);

// one of the program's own texts (UTF-8)
QString ui_text(const std::string& utf8);
// back to UTF-8, for names that go to the operating system or to the program's own texts
std::string ui_bytes(const QString& text);

// refuses input that the open document cannot store, so nothing is ever silently replaced
class DocumentTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

#pragma once
// Conversions between the control models' byte strings and Qt's QString. Two kinds of text
// cross the border: document texts (edit boxes, grid cells), whose bytes follow the
// encoding of the document their form shows, and the program's own texts (captions,
// items, messages), which are UTF-8 as written in the sources.

#include "ui/form.h"

#include <QString>
#include <QValidator>

#include <string>

// a document's bytes as characters: Latin-1 byte n is U+00nn, but the bytes 0x80 to 0x9F
// are shown as their Windows-1252 characters (0x96 a dash, 0x80 the euro sign), as browsers
// show "ISO-8859-1"; otherwise UTF-8
QString to_qstring(const std::string& bytes, text_encoding encoding);
// characters back to the document's bytes (to_qstring's text gives the same bytes back); in
// a Latin-1 document a character that no byte shows cannot be stored: fits_document()
// tells, and such a character becomes '?' here
std::string to_bytes(const QString& text, text_encoding encoding);
// true when every character of text can be stored in a document of that encoding and
// written to an XML file (no control character but tab and line ends, no U+FFFE or U+FFFF)
bool fits_document(const QString& text, text_encoding encoding);

// one of the program's own texts (UTF-8)
QString ui_text(const std::string& utf8);
// back to UTF-8, for names that go to the operating system or to the program's own texts
std::string ui_bytes(const QString& text);

// refuses input that the form's document cannot store, so nothing is ever silently
// replaced; it follows the form's encoding as documents are opened
class DocumentTextValidator : public QValidator {
    Q_OBJECT
public:
    DocumentTextValidator(const Form& form, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    const Form& form_;
};

#include "qt/text_convert.h"

QString to_qstring(const std::string& bytes, text_encoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (encoding == text_encoding::latin1) return QString::fromLatin1(bytes.data(), size);
    return QString::fromUtf8(bytes.data(), size);
}

std::string to_bytes(const QString& text, text_encoding encoding) {
    if (encoding == text_encoding::latin1) return text.toLatin1().toStdString();
    return text.toUtf8().toStdString();
}

bool fits_document(const QString& text, text_encoding encoding) {
    if (encoding != text_encoding::latin1) return true;
    for (QChar c : text) {
        if (c.unicode() > 0xFF) return false;
    }
    return true;
}

QString ui_text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ui_bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

DocumentTextValidator::DocumentTextValidator(const Form& form, QObject* parent)
    : QValidator(parent), form_(form) {}

QValidator::State DocumentTextValidator::validate(QString& input, int&) const {
    return fits_document(input, form_.encoding) ? Acceptable : Invalid;
}

/*
 * Converts text between the models' byte strings and QString, and tells beforehand whether a text
 * can be stored. Latin-1 documents go through the Windows-1252 table in both directions, other
 * documents through UTF-8. to_bytes() has to put something in place of a character it cannot
 * store, so the validator asks fits_document() first and refuses the input.
 */
#include "qt/text_convert.h"

#include "lib/text_windows1252.h"

QString to_qstring(const std::string& bytes, text_encoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (encoding != text_encoding::latin1) return QString::fromUtf8(bytes.data(), size);
    // the bytes 0x80 to 0x9F as the Windows-1252 characters they almost always are
    QString text = QString::fromLatin1(bytes.data(), size);
    // Latin-1 decoding gives one character per byte, so c still equals its byte and can be cast
    // back for the lookup: byte 0x80 arrives as U+0080 and leaves as U+20AC.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= 0x80 && c <= 0x9F)
            text[i] = QChar(static_cast<char16_t>(windows1252_character(static_cast<unsigned char>(c))));
    }
    return text;
}

std::string to_bytes(const QString& text, text_encoding encoding) {
    if (encoding != text_encoding::latin1) return text.toUtf8().toStdString();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        int byte = windows1252_byte(c.unicode());
        bytes += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

bool fits_document(const QString& text, text_encoding encoding) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        // what XML 1.0 does not allow in a file: control characters but tab, line feed and
        // carriage return, U+FFFE, U+FFFF, and a surrogate without its pair
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        if (c == 0xFFFE || c == 0xFFFF) return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) return false;
            if (encoding == text_encoding::latin1) return false;
            // A character above U+FFFF takes two units (U+1F600 is D83D DE00); without this step
            // the low half would be refused next as unpaired.
            ++i;
            continue;
        }
        if (QChar::isLowSurrogate(c)) return false;
        if (encoding == text_encoding::latin1 && windows1252_byte(c) < 0) return false;
    }
    return true;
}

QString ui_text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ui_bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// The form is kept by reference and must outlive the validator.
DocumentTextValidator::DocumentTextValidator(const Form& form, QObject* parent)
    : QValidator(parent), form_(form) {}

QValidator::State DocumentTextValidator::validate(QString& input, int&) const {
    return fits_document(input, form_.encoding) ? Acceptable : Invalid;
}

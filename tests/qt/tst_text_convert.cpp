// Bytes of a document to characters and back, in both document encodings.
#include "qt/text_convert.h"

#include <QtTest>

// Checks that a document's stored bytes and the text shown for them turn into each other without
// loss, for Latin-1 and UTF-8 documents. The table rows go through to_qstring, to_bytes and
// fits_document together, so decoding, encoding and the check before storing must agree. The
// validator test then changes the encoding of a live form, and the last test covers the program's
// own texts, which take no encoding.
class tst_TextConvert : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void latin1DocumentRefusesWiderCharacters();
    void programTextsAreUtf8WhateverTheDocument();
};

void tst_TextConvert::roundTrip_data() {
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("latin1 plain") << true << QByteArray("COM1") << QStringLiteral("COM1");
    QTest::newRow("latin1 e acute") << true << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9");
    QTest::newRow("latin1 tab and high bytes")
        << true << QByteArray("\x09\x7F\xFF", 3) << QStringLiteral("\u0009\u007F\u00FF");
    // the bytes Windows programs write into "Latin-1" files, shown as they meant them
    QTest::newRow("latin1 Windows dash, euro and quotes") << true
                                                          << QByteArray("1\x96"
                                                                        "2 \x80 \x93x\x94")
                                                          << QStringLiteral("1\u20132 \u20AC \u201Cx\u201D");
    // Bytes 0x81 and 0x9D stand for no Windows character, so they become the control characters of
    // the same number and still come back as the same bytes.
    QTest::newRow("latin1 byte without Windows character")
        << true << QByteArray("\x81\x9D") << QStringLiteral("\u0081\u009D");
    QTest::newRow("utf8 e acute") << false << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
    QTest::newRow("utf8 beyond latin1") << false << QByteArray("\xE2\x82\xAC") << QStringLiteral("\u20AC");
}

void tst_TextConvert::roundTrip() {
    QFETCH(bool, latin1);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const text_encoding encoding = latin1 ? text_encoding::latin1 : text_encoding::utf8;
    const std::string stored = bytes.toStdString();
    QCOMPARE(to_qstring(stored, encoding), text);
    QCOMPARE(to_bytes(text, encoding), stored);
    QVERIFY(fits_document(text, encoding));
}

void tst_TextConvert::latin1DocumentRefusesWiderCharacters() {
    Form form("Fsample");
    DocumentTextValidator validator(form, nullptr);
    // U+03A9 is in neither Latin-1 nor the Windows additions. A euro sign would fit, as byte 0x80
    // shows it.
    QString euro = QStringLiteral("5 \u03A9");
    QString accented = QStringLiteral("\u00E9t\u00E9");
    int position = 0;
    QVERIFY(!fits_document(euro, text_encoding::latin1));
    QCOMPARE(validator.validate(euro, position), QValidator::Invalid);
    QCOMPARE(validator.validate(accented, position), QValidator::Acceptable);

    // the validator follows the form's document as another one is opened
    form.encoding = text_encoding::utf8;
    QVERIFY(fits_document(euro, text_encoding::utf8));
    QCOMPARE(validator.validate(euro, position), QValidator::Acceptable);

    // what XML does not allow in a file is refused in either encoding
    for (text_encoding encoding : {text_encoding::latin1, text_encoding::utf8}) {
        QVERIFY(!fits_document(QStringLiteral("a\u001Bb"), encoding));
        QVERIFY(!fits_document(QStringLiteral("a\u000Cb"), encoding));
        QVERIFY(!fits_document(QStringLiteral("a\uFFFF"), encoding));
        // Half of a surrogate pair is no character on its own. It is built from a QChar because a
        // literal cannot spell it.
        QVERIFY(!fits_document(QString(QChar(0xD800)), encoding));
        QVERIFY(fits_document(QStringLiteral("a\tb"), encoding));
    }
    QVERIFY(!fits_document(QStringLiteral("\u0096"), text_encoding::latin1)); // no byte shows it
}

void tst_TextConvert::programTextsAreUtf8WhateverTheDocument() {
    // The literal is split because C is a hex digit: unsplit, the escape would read on as \xB0C.
    const std::string degrees = "[\xC2\xB0"
                                "C]";
    QCOMPARE(ui_text(degrees), QStringLiteral("[\u00B0C]"));
    QCOMPARE(ui_bytes(QStringLiteral("[\u00B0C]")), degrees);
}

QTEST_MAIN(tst_TextConvert)
#include "tst_text_convert.moc"

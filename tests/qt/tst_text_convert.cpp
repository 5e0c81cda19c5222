// Bytes of a document to characters and back, in both document encodings.
#include "qt/text_convert.h"

#include <QtTest>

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
    QTest::newRow("latin1 control and high bytes")
        << true << QByteArray("\x01\x7F\xFF", 3) << QStringLiteral("\u0001\u007F\u00FF");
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
    QString euro = QStringLiteral("5 \u20AC");
    QString accented = QStringLiteral("\u00E9t\u00E9");
    int position = 0;
    QVERIFY(!fits_document(euro, text_encoding::latin1));
    QCOMPARE(validator.validate(euro, position), QValidator::Invalid);
    QCOMPARE(validator.validate(accented, position), QValidator::Acceptable);

    // the validator follows the form's document as another one is opened
    form.encoding = text_encoding::utf8;
    QVERIFY(fits_document(euro, text_encoding::utf8));
    QCOMPARE(validator.validate(euro, position), QValidator::Acceptable);
}

void tst_TextConvert::programTextsAreUtf8WhateverTheDocument() {
    const std::string degrees = "[\xC2\xB0"
                                "C]";
    QCOMPARE(ui_text(degrees), QStringLiteral("[\u00B0C]"));
    QCOMPARE(ui_bytes(QStringLiteral("[\u00B0C]")), degrees);
}

QTEST_MAIN(tst_TextConvert)
#include "tst_text_convert.moc"

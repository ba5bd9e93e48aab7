// The code page of analysis files: every byte decodes and encodes back to itself, the
// characters of 0x80..0x9F sit where Windows puts them, and what the page cannot hold becomes
// "?".

#include "files/Windows1252.h"

#include <QTest>

using namespace wattmere;

class TestWindows1252 : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesADecodeAndEncode();
    void characters_data();
    void characters();
    void unmappableCharactersBecomeQuestionMarks_data();
    void unmappableCharactersBecomeQuestionMarks();
    void decodingIntoAReusedText();
};

// Every one of the 256 bytes, the unassigned ones included, decodes to exactly one character and
// encodes back to the same byte.
void TestWindows1252::everyByteSurvivesADecodeAndEncode() {
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    const QString text = decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(encodeWindows1252(text), all);
}

void TestWindows1252::characters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("pound and blank") << QStringLiteral("£ ") << QByteArray("\xA3 ");
    // The literal is split after \xDF because a hex escape would also take the following "e" as
    // one of its digits.
    QTest::newRow("umlauts") << QStringLiteral("Müller Größe")
                             << QByteArray("M\xFCller Gr\xF6\xDF"
                                           "e");
    QTest::newRow("en dash") << QStringLiteral("a – b") << QByteArray("a \x96 b");
    QTest::newRow("quotes and trade mark")
        << QStringLiteral("‘x’ “y” ™") << QByteArray("\x91x\x92 \x93y\x94 \x99");
    QTest::newRow("S and Z caron, Y diaeresis")
        << QStringLiteral("ŠšŽžŸ") << QByteArray("\x8A\x9A\x8E\x9E\x9F");
    // An unassigned byte decodes to the character with the same value, which is why it survives
    // the round trip.
    QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81");
}

void TestWindows1252::characters() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeWindows1252(text), bytes);
    QCOMPARE(decodeWindows1252(bytes), text);
}

void TestWindows1252::unmappableCharactersBecomeQuestionMarks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cyrillic") << QStringLiteral("Жx") << QByteArray("?x");
    // The pair stands for one character, so it becomes a single "?" and not two.
    QTest::newRow("surrogate pair is one character") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

// Only encoding is checked here, because "?" does not decode back to the original text.
void TestWindows1252::unmappableCharactersBecomeQuestionMarks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeWindows1252(text), bytes);
}

// A reader decodes every line into one text; a line kept from before stays as it was.
void TestWindows1252::decodingIntoAReusedText() {
    QString text;
    decodeWindows1252("", text);
    QVERIFY(text.isEmpty());
    // Empty input still gives an empty text that is not null.
    QVERIFY(!text.isNull());
    decodeWindows1252("Preis \x80 18,000", text);
    // The copy shares its data with text, so decoding into text again must not change the copy, as
    // checked below.
    const QString kept = text;
    decodeWindows1252("M\xFCller", text);
    QCOMPARE(text, QStringLiteral("Müller"));
    QCOMPARE(kept, QStringLiteral("Preis € 18,000"));
    decodeWindows1252("", text);
    QVERIFY(text.isEmpty());
    QVERIFY(!text.isNull());
    // The overload that returns a new text also gives an empty text that is not null for empty
    // input.
    QVERIFY(!decodeWindows1252(QByteArrayView("")).isNull());
}

// The functions under test need no application object, so none is made.
QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"

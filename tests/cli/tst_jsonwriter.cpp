// The command line's JSON writer: the exact text of strings (plain, escaped, non-ASCII) and
// numbers (shortest text that reads back exactly, the same number written again, what JSON
// cannot hold), and documents that a JSON reader takes back whole.

#include "cli/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

using namespace wattmere;

// Runs without an application object, since the writer only builds bytes.
class TestJsonWriter : public QObject {
    Q_OBJECT

private slots:
    void strings_data();
    void strings();
    void numbers_data();
    void numbers();
    void repeatedNumbersKeepTheirOwnText();
    void keysAndNesting();
    void aLongDocumentKeepsEveryByte();
};

void TestJsonWriter::strings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");
    // A null QString is written as "", the same as an empty one.
    QTest::newRow("empty") << QString() << QByteArray(R"("")");
    QTest::newRow("plain") << QStringLiteral("Outlet damper") << QByteArray(R"("Outlet damper")");
    QTest::newRow("quote and backslash")
        << QStringLiteral(R"(a "b" \c)") << QByteArray(R"("a \"b\" \\c")");
    QTest::newRow("line breaks and tab")
        << QStringLiteral("a\nb\r\tc") << QByteArray(R"("a\nb\r\tc")");
    QTest::newRow("other control characters")
        << QString(QChar(0x01)) + QChar(0x1f) << QByteArray(R"("\u0001\u001f")");
    QTest::newRow("Latin-1 as UTF-8")
        << QStringLiteral("Jürgen Müller") << QByteArray("\"J\xc3\xbcrgen M\xc3\xbcller\"");
    QTest::newRow("euro sign with a quote")
        << QStringLiteral("\u20ac \"5\"") << QByteArray("\"\xe2\x82\xac \\\"5\\\"\"");
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("\xf0\x9f\x94\xa7") << QByteArray("\"\xf0\x9f\x94\xa7\"");
}

void TestJsonWriter::strings() {
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    JsonWriter writer;
    // The value is written inside an array so the expected text is the value in brackets and a
    // reader can return it as element 0.
    writer.beginArray().value(text).endArray();
    QCOMPARE(writer.text(), '[' + json + ']');
    // A reader gets the text back.
    const QJsonDocument document = QJsonDocument::fromJson(writer.text());
    QCOMPARE(document.array().at(0).toString(), text);
}

void TestJsonWriter::numbers_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // The sign of zero is kept in the text.
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("whole") << 100.0 << QByteArray("100");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
    // 0.1 + 0.2 is not the double nearest 0.3, so 17 significant digits are needed to read it
    // back.
    QTest::newRow("sum that is not 0.3") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("negative") << -4.25 << QByteArray("-4.25");
    // Exponents carry a sign and at least two digits, as in 1e+22 and 1.5e-07.
    QTest::newRow("large") << 1e22 << QByteArray("1e+22");
    QTest::newRow("small") << 1.5e-7 << QByteArray("1.5e-07");
    QTest::newRow("seventeen digits") << 0.7456998970207066 << QByteArray("0.7456998970207066");
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << QByteArray("1.7976931348623157e+308");
    // JSON has no literal for infinity or not-a-number, so both are written as null.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
    QTest::newRow("not a number") << std::nan("") << QByteArray("null");
}

void TestJsonWriter::numbers() {
    QFETCH(double, number);
    QFETCH(QByteArray, json);
    JsonWriter writer;
    writer.beginArray().value(number).endArray();
    QCOMPARE(writer.text(), '[' + json + ']');
    // Reads the text back and compares bit patterns, because == would take -0 and 0 as equal.
    if (std::isfinite(number)) {
        double back = 0.0;
        std::from_chars(json.constData(), json.constData() + json.size(), back);
        QCOMPARE(std::bit_cast<quint64>(back), std::bit_cast<quint64>(number));
    }
}

void TestJsonWriter::repeatedNumbersKeepTheirOwnText() {
    JsonWriter writer;
    writer.beginArray();
    // 0.0 and -0.0 compare equal as doubles, yet each must keep its own text in whatever order
    // they come; infinity in between must still write null.
    for (double number :
         {2.5, 2.5, 0.0, -0.0, -0.0, 0.0, std::numeric_limits<double>::infinity(), 2.5, 3.0, 3.0})
        writer.value(number);
    // Integer and bool values and null chain on the same array, with commas between all of them.
    writer.value(7).value(-7).value(true).value(false).null().endArray();
    QCOMPARE(writer.text(), QByteArray("[2.5,2.5,0,-0,-0,0,null,2.5,3,3,7,-7,true,false,null]"));
}

void TestJsonWriter::keysAndNesting() {
    JsonWriter writer;
    writer.beginObject();
    writer.key("file").value(QStringLiteral("fan.KVX"));
    // Keys are escaped like string values, so the quotes inside this key become \".
    writer.key(QStringLiteral("A104 \"cost\"")).value(0.125);
    // Empty containers are written as {} and [] with nothing inside.
    writer.key("empty").beginObject().endObject();
    writer.key("list").beginArray();
    writer.beginObject().key("a").value(1).endObject();
    writer.beginArray().endArray();
    writer.value(QStringLiteral("x"));
    writer.endArray();
    writer.key("last").null();
    writer.endObject();
    QCOMPARE(writer.text(), QByteArray(R"({"file":"fan.KVX","A104 \"cost\"":0.125,"empty":{},)"
                                       R"("list":[{"a":1},[],"x"],"last":null})"));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(writer.text(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("A104 \"cost\"")).toDouble(), 0.125);
    QCOMPARE(object.value(QStringLiteral("list")).toArray().size(), 3);
}

// Far beyond the writer's first buffer, with pieces that straddle each growth.
void TestJsonWriter::aLongDocumentKeepsEveryByte() {
    JsonWriter writer;
    QByteArray expected = "[";
    writer.beginArray();
    for (int i = 0; i < 30000; ++i) {
        // The length runs from 0 to 12 with i % 13 and the letter cycles over 26, so empty strings
        // come up as well.
        const QString text = QString(QChar(u'a' + i % 26)).repeated(i % 13);
        writer.value(text).value(i % 3 == 0).value(i + 0.5);
        // i + 0.5 is exact for every i here, and its shortest text is the integer followed by .5,
        // so 7 gives 7.5.
        expected += (i > 0 ? ",\"" : "\"") + text.toLatin1() + "\"," +
                    (i % 3 == 0 ? "true" : "false") + ',' + QByteArray::number(i) + ".5";
    }
    writer.endArray();
    expected += ']';
    // Keeps the document above 4 × 64 KiB = 262144 bytes if the counts in the loop are changed.
    QVERIFY(expected.size() > 4 * 64 * 1024);
    QCOMPARE(writer.text(), expected);
}

QTEST_APPLESS_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"

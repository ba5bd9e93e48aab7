// The writer: the exact bytes of the layout's head, CR LF after every line, the parameter line
// format, numbers that ignore the user's notation, and texts in Windows-1252.

#include "FileFixtures.h"
#include "app/FieldBinding.h"
#include "files/AnalysisFileWriter.h"

#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

// Checks the bytes that writeAnalysisFile builds from a model and the single parameter lines that
// parameterLine formats. Tests set up a ModelSession with an application, unit settings and
// sometimes a number notation, and put values into the window state or the parameter slots. They
// then compare the whole head and tail, single sections found by their titles, or lines split by
// linesOf. One test writes a file and then shows the same slot through FieldBinding, using
// NoRecalculation so that nothing alters the slot in between, to prove that the file and the field
// round alike. Declaring Field a metatype lets it serve as a data-table column.
Q_DECLARE_METATYPE(wattmere::Field)

namespace {

// A fixed date and locale make the DATE line predictable; the expected head formats the same date
// with the same locale's short format.
const QDate savedOn(2025, 4, 3);
const QLocale usLocale(QLocale::English, QLocale::UnitedStates);

// Field transfers without the calculations a field exit starts.
struct NoRecalculation : RecalculationHooks {
    // Each hook is left empty, so a transfer only copies the value between slot and field.
    void computeDutyCycle() override {}
    void CompleteDesignPoint() override {}
    void RecalculateAll() override {}
    void computeCostTotals() override {}
};

// Splits on LF, drops the empty piece after the final CR LF and chops one character from each
// line, so "A\r\nB\r\n" gives "A" and "B".
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1); // the CR
    return lines;
}

} // namespace

// Qt Test slots run in declaration order; each _data slot feeds rows to the test of the same name.
class TestAnalysisFileWriter : public QObject {
    Q_OBJECT
private slots:
    void headOfAFanFileByteForByte();
    void everyLineEndsWithCrLf();
    void parameterLineFormat_data();
    void parameterLineFormat();
    void parameterLinesFollowTheLiveTable();
    void numbersIgnoreTheNotation_data();
    void numbersIgnoreTheNotation();
    void aFileNumberIsTheNumberTheFieldShows_data();
    void aFileNumberIsTheNumberTheFieldShows();
    void pumpUnitsAndDefaultComparison();
    void textsInWindows1252AndWithoutLineBreaks();
    void nothingWithoutAnAnalysis();
};

// Builds a fan analysis with chosen units and choices and checks the head and tail byte for byte:
// S4 is written as SYSTEM DATA SELECTION 3, an unticked HORIZ as NON-HORIZONTAL, a ticked LOCKA144
// as FLOWLOCK 1 and R2 as SYSTEM 2.
void TestAnalysisFileWriter::headOfAFanFileByteForByte() {
    ModelSession session(Application::Fan, makeUnits(3, 5, 0, 0, 1, 1, QStringLiteral("XY")));
    WindowState& window = session.model.window();
    window.setChecked(Choice::S4, true);
    window.setChecked(Choice::HORIZ, false);
    window.setChecked(Choice::LOCKA144, true);
    window.setChecked(Choice::R2, true);
    // A project name with a non-ASCII letter checks that the head uses a one-byte encoding.
    window.setText(Field::QNUM, QStringLiteral("Projekt Ü"));
    window.setText(Field::PREPFOR, QStringLiteral("Name"));
    window.setText(Field::AddressFor2, QStringLiteral("Second line"));
    window.setText(Field::EmailFor, QStringLiteral("a@b.c"));
    window.setText(Field::OTHER1_INI_C, QStringLiteral("First cost"));
    window.setText(Field::OTHER3_ANU_D, QStringLiteral("Last cost"));

    const QByteArray bytes = writeAnalysisFile(session.model, savedOn, usLocale);
    // The date is formatted in the short format of the locale given to the writer and then
    // narrowed to Latin-1.
    const QByteArray date = usLocale.toString(savedOn, QLocale::ShortFormat).toLatin1();
    // The customer and cost sections keep one line per field in a fixed order, with empty fields
    // written as blank lines.
    const QByteArray expectedHead = "[FILE INFO]\r\n"
                                    "\r\n"
                                    "FILE TYPE  : ORVEK ENERGY FILE 1.5\r\n"
                                    "DATE       : " +
                                    date +
                                    "\r\n"
                                    "\r\n"
                                    "[APPLICATION]\r\n\r\nFAN\r\n\r\n"
                                    "[SYSTEM DATA SELECTION]\r\n\r\n3\r\n\r\n\r\n"
                                    "[CURVE]\r\n\r\nNON-HORIZONTAL\r\n\r\n"
                                    "[PRESSURE]\r\n\r\n3\r\n\r\n"
                                    "[FLOW]\r\n\r\n5\r\n\r\n"
                                    "[POWER]\r\n\r\n1\r\n\r\n"
                                    "[CURRENCY]\r\n\r\n1\r\n\r\n"
                                    "[CURRENCY-C1]\r\n\r\n\xA3 \r\n\r\n"
                                    "[FLOWLOCK]\r\n\r\n1\r\n\r\n"
                                    "[SYSTEM]\r\n\r\n2\r\n\r\n"
                                    "[PROJECT NAME]\r\n\r\nProjekt \xDC\r\n\r\n"
                                    "[CUSTOMER INFO]\r\n"
                                    "Name\r\n\r\n\r\n\r\nSecond line\r\n\r\n\r\n\r\n\r\na@b.c\r\n"
                                    "[COST INFO]\r\n"
                                    "First cost\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nLast cost\r\n"
                                    "\r\n"
                                    "[DATA QEFS]\r\n"
                                    "\r\n"
                                    "P001=A1-01=24;                   Hours per day\r\n";
    // Only the head is compared here; the parameter lines between head and tail are checked by the
    // tests below.
    QCOMPARE(bytes.left(expectedHead.size()), expectedHead);
    // What tells the program's own abandoned temporary files from others.
    QCOMPARE(analysisFileStart(), QByteArray("[FILE INFO]\r\n\r\nFILE TYPE  : ORVEK ENERGY FILE"));
    QVERIFY(bytes.startsWith(analysisFileStart()));

    // The file closes with the last slot line, a blank line and an [INFO] section holding the
    // PREPFOR and EmailFor texts with blank lines between them.
    const QByteArray expectedTail = "P076=A1-76=0.0;           %      Time stopped\r\n"
                                    "\r\n"
                                    "[INFO]\r\n"
                                    "Name\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\na@b.c\r\n";
    QCOMPARE(bytes.right(expectedTail.size()), expectedTail);
    // With this layout, linesOf counts 162 lines in all.
    QCOMPARE(linesOf(bytes).size(), 162);
}

// A pump file must have no UTF-8 byte order mark and no bare CR or LF anywhere.
void TestAnalysisFileWriter::everyLineEndsWithCrLf() {
    ModelSession session(Application::Pump);
    const QByteArray bytes = writeAnalysisFile(session.model, savedOn, usLocale);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Each LF must follow a CR and each CR must precede an LF; a failure prints the offending byte
    // offset.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(QString::number(i)));
        if (bytes[i] == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', qPrintable(QString::number(i)));
    }
}

// A row gives a record's slot, order, step, value, unit and name and the exact line expected; the
// step picks the decimals: 1 gives none, 10 one, 100 two, and 10000 or any other step four.
void TestAnalysisFileWriter::parameterLineFormat_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("order");
    QTest::addColumn<float>("step");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // The text up to the semicolon is padded to 26 characters and the unit to 7, so
    // "P004=A1-04=0.100;" with its 17 characters is followed by 9 spaces.
    QTest::newRow("the electricity cost example")
        << 4 << 4 << 1000.0f << 0.1f << "ct"
        << "Electricity cost"
        << "P004=A1-04=0.100;         ct     Electricity cost";
    QTest::newRow("step 1: no decimals") << 1 << 1 << 1.0f << 24.0f << ""
                                         << "Hours per day"
                                         << "P001=A1-01=24;                   Hours per day";
    QTest::newRow("step 10: one decimal") << 2 << 2 << 10.0f << 7.0f << ""
                                          << "Days per week"
                                          << "P002=A1-02=7.0;                  Days per week";
    QTest::newRow("step 100: two decimals, rounded")
        << 20 << 20 << 100.0f << 996.328f << "Pa"
        << "Design Head"
        << "P020=A1-20=996.33;        Pa     Design Head";
    QTest::newRow("step 10000: four decimals") << 7 << 7 << 10000.0f << 1.23456f << "x"
                                               << "n"
                                               << "P007=A1-07=1.2346;        x      n";
    QTest::newRow("any other step: four decimals") << 7 << 7 << 5.0f << 2.5f << ""
                                                   << "n"
                                                   << "P007=A1-07=2.5000;               n";
    QTest::newRow("negative value") << 9 << 9 << 100.0f << -3.25f << ""
                                    << "n"
                                    << "P009=A1-09=-3.25;                n";
    // -0.01 at one decimal rounds to zero and is written "0.0", without its sign.
    QTest::newRow("negative value rounding to zero") << 9 << 9 << 10.0f << -0.01f << ""
                                                     << "n"
                                                     << "P009=A1-09=0.0;                  n";
    // A value or a unit longer than its width is written whole, so the following columns shift
    // instead of being cut.
    QTest::newRow("long value and unit written whole")
        << 49 << 49 << 10000.0f << 2548512000.0f << "l/minute"
        << "Design Point Flow"
        << "P049=A1-49=2548512000.0000;l/minuteDesign Point Flow";
    // A slot and an order above 99 are written with all three digits.
    QTest::newRow("three-digit order and slot") << 123 << 123 << 1.0f << 5.0f << "%"
                                                << "n"
                                                << "P123=A1-123=5;             %      n";
}

// Builds a bare ParameterRecord from the row and compares the formatted line exactly.
void TestAnalysisFileWriter::parameterLineFormat() {
    QFETCH(int, slot);
    QFETCH(int, order);
    QFETCH(float, step);
    QFETCH(float, value);
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(QString, line);
    ParameterRecord record;
    record.slotNumber = static_cast<quint16>(slot);
    record.orderNumber = static_cast<quint16>(order);
    record.step = step;
    record.currentValue = value;
    record.unitText = unit;
    record.name = name;
    QCOMPARE(parameterLine(record), line);
}

// The slot lines must come out in slot order, built from the live table, and must carry changed
// current values such as slot 20's.
void TestAnalysisFileWriter::parameterLinesFollowTheLiveTable() {
    ModelSession session(Application::Fan, makeUnits(2, 2, 0, 0, 0, 0));
    session.slot(20).currentValue = 1234.5f;
    session.slot(4).currentValue = 0.125f;
    const QList<QByteArray> lines = linesOf(writeAnalysisFile(session.model, savedOn, usLocale));
    // Slot 1 comes two lines after the title, following its blank line.
    const qsizetype first = lines.indexOf("[DATA QEFS]") + 2;
    for (int slot = 1; slot <= parameterTableSlots; ++slot) {
        const QByteArray line = lines.at(first + slot - 1);
        // Each line starts with the three-digit slot and the two-digit order and ends with the
        // slot's name.
        QVERIFY2(line.startsWith(QStringLiteral("P%1=A1-%2=")
                                     .arg(slot, 3, 10, QLatin1Char('0'))
                                     .arg(slot, 2, 10, QLatin1Char('0'))
                                     .toLatin1()),
                 line.constData());
        QVERIFY2(line.endsWith(session.slot(slot).name.toLatin1()), line.constData());
    }
    QCOMPARE(lines.at(first + 19), QByteArray("P020=A1-20=1234.50;       Pa     Design Head"));
    // Only the start of slot 49's line is compared.
    QCOMPARE(lines.at(first + 48).left(27), QByteArray("P049=A1-49=114845.60;     M"));
    // A blank line and the [INFO] title follow the last slot.
    QCOMPARE(lines.at(first + parameterTableSlots), QByteArray());
    QCOMPARE(lines.at(first + parameterTableSlots + 1), QByteArray("[INFO]"));
}

void TestAnalysisFileWriter::numbersIgnoreTheNotation_data() {
    QTest::addColumn<int>("notation");
    QTest::newRow("999,999.99") << 1;
    QTest::newRow("999.999,99") << 2;
}

// The file uses a point for decimals and no grouping under either notation.
void TestAnalysisFileWriter::numbersIgnoreTheNotation() {
    QFETCH(int, notation);
    ModelSession session(Application::Fan, {}, notation);
    session.slot(9).currentValue = 1234567.0f;
    session.slot(5).currentValue = 1234.5f;
    const QByteArray bytes = writeAnalysisFile(session.model, savedOn, usLocale);
    QVERIFY(bytes.contains("\r\nP009=A1-09=1234567;"));
    QVERIFY(bytes.contains("\r\nP005=A1-05=1234.5;"));
    // Neither a grouping comma nor a comma used for decimals may appear.
    QVERIFY(!bytes.contains("1,234") && !bytes.contains("1.234,5"));
}

void TestAnalysisFileWriter::aFileNumberIsTheNumberTheFieldShows_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("shown");

    // Ties of the slot's decimals: the file and the field both round to the even digit.
    QTest::newRow("hours per day 12.5")
        << 1 << 12.5f << QByteArray("\r\nP001=A1-01=12;") << Field::A101 << "12";
    QTest::newRow("weeks 13.5") << 3 << 13.5f << QByteArray("\r\nP003=A1-03=14;") << Field::A103
                                << "14";
    QTest::newRow("design flow 171614.125")
        << 49 << 171614.125f << QByteArray("\r\nP049=A1-49=171614.12;") << Field::A149
        << "171,614.12";
    QTest::newRow("design head 2.125")
        << 20 << 2.125f << QByteArray("\r\nP020=A1-20=2.12;") << Field::A120 << "2.12";
    // A negative value that rounds to zero is written without its sign.
    QTest::newRow("minus a little")
        << 20 << -0.001f << QByteArray("\r\nP020=A1-20=0.00;") << Field::A120 << "-0.00";
}

// The slot value is written to the file and then shown in its field through FieldBinding, and both
// must give the row's text.
void TestAnalysisFileWriter::aFileNumberIsTheNumberTheFieldShows() {
    QFETCH(int, slot);
    QFETCH(float, value);
    QFETCH(QByteArray, line);
    QFETCH(Field, field);
    QFETCH(QString, shown);
    ModelSession session(Application::Fan);
    session.slot(slot).currentValue = value;
    const QByteArray bytes = writeAnalysisFile(session.model, savedOn, usLocale);
    QVERIFY2(bytes.contains(line), bytes.constData());
    // NoRecalculation keeps the transfer from starting any calculation that could change the slot
    // before it is shown.
    NoRecalculation hooks;
    FieldBinding binding(session.model, hooks);
    binding.transfer(field, TransferMode::ShowCurrent);
    QCOMPARE(session.model.window().text(field), shown);
}

void TestAnalysisFileWriter::pumpUnitsAndDefaultComparison() {
    // The pump's own unit settings go into the file; without a checked comparison button the
    // pump's default, the throttling valve, is written.
    ModelSession session(Application::Pump, makeUnits(1, 1, 4, 3, 0, 3, QStringLiteral("CHF")));
    const QList<QByteArray> lines = linesOf(writeAnalysisFile(session.model, savedOn, usLocale));
    // A section's value sits two lines below its title, after a blank line.
    const auto valueOf = [&lines](const char* title) {
        return lines.at(lines.indexOf(QByteArray(title)) + 2);
    };
    QCOMPARE(valueOf("[APPLICATION]"), QByteArray("PUMP"));
    QCOMPARE(valueOf("[PRESSURE]"), QByteArray("4"));
    QCOMPARE(valueOf("[FLOW]"), QByteArray("3"));
    QCOMPARE(valueOf("[CURRENCY]"), QByteArray("3"));
    QCOMPARE(valueOf("[CURRENCY-C1]"), QByteArray("CHF"));
    QCOMPARE(valueOf("[SYSTEM]"), QByteArray("4"));
    QCOMPARE(valueOf("[FLOWLOCK]"), QByteArray("0"));
    QCOMPARE(valueOf("[CURVE]"), QByteArray("HORIZONTAL"));
    QCOMPARE(valueOf("[SYSTEM DATA SELECTION]"), QByteArray("0"));
    // With these settings, the design head line carries the unit text "MPa".
    QVERIFY(lines.contains("P020=A1-20=2.00;          MPa    Design Head"));
}

// Texts are written in Windows-1252, with their line breaks turned into spaces.
void TestAnalysisFileWriter::textsInWindows1252AndWithoutLineBreaks() {
    ModelSession session(Application::Fan);
    WindowState& window = session.model.window();
    window.setText(Field::Companyfor, QStringLiteral("Müller € £ – Ж"));
    window.setText(Field::OTHER1_ANU_C, QStringLiteral("two\nlines\r\nhere"));
    const QList<QByteArray> lines = linesOf(writeAnalysisFile(session.model, savedOn, usLocale));
    const qsizetype customer = lines.indexOf("[CUSTOMER INFO]");
    // Each character becomes its single Windows-1252 byte, and the one character the code page
    // lacks becomes a question mark.
    QCOMPARE(lines.at(customer + 3), QByteArray("M\xFCller \x80 \xA3 \x96 ?"));
    const qsizetype cost = lines.indexOf("[COST INFO]");
    // Each break character becomes a space, so CR LF gives two: "two\nlines\r\nhere" is written as
    // "two lines  here".
    QCOMPARE(lines.at(cost + 5), QByteArray("two lines  here"));
    // The cost section still ends with one blank line before [DATA QEFS], so the breaks added no
    // lines.
    QCOMPARE(lines.at(cost + 11), QByteArray());
    QCOMPARE(lines.at(cost + 12), QByteArray("[DATA QEFS]"));
}

// A ModelSession without an application holds no analysis, and the writer returns no bytes.
void TestAnalysisFileWriter::nothingWithoutAnAnalysis() {
    ModelSession session;
    QVERIFY(writeAnalysisFile(session.model, savedOn, usLocale).isEmpty());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(TestAnalysisFileWriter)
#include "tst_analysisfilewriter.moc"

// The reading of a file without an analysis: the parameter line rule, the sections and their
// value lines, the free-text sections, the older layout, and the checks that refuse a file.

#include "FileFixtures.h"
#include "files/AnalysisFileParser.h"

#include <QBuffer>
#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

// Registers ParameterLineKind so that it can be a QTest data column.
Q_DECLARE_METATYPE(wattmere::ParameterLineKind)

class TestAnalysisFileParser : public QObject {
    Q_OBJECT
private slots:
    void parameterLineRule_data();
    void parameterLineRule();
    void fanFileSections();
    void freeTextSectionsKeepTheirLinesAsWritten();
    void pumpFileSections();
    void titlesWithBlanksAndLinesThatAreNoValue();
    void valueLines_data();
    void valueLines();
    void olderLayout();
    void refusals_data();
    void refusals();
    void customerLinesAreCountedAndCut();
    void linesEndWithLfOrCrLf();
    void aVeryLongLineIsJudgedByItsBeginning();
    void theLastLineOfATagWins();
};

void TestAnalysisFileParser::parameterLineRule_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<ParameterLineKind>("kind");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("value");
    // There are three outcomes: a parameter line with its values, a malformed line that still
    // reports its tag, and a line that is no parameter line at all. Malformed rows carry line
    // number 0 and value 0, which the test never compares.
    const auto parameter = ParameterLineKind::Parameter;
    const auto malformed = ParameterLineKind::Malformed;
    const auto none = ParameterLineKind::NotParameter;
    // Characters 6 to 11 hold the pattern A1-nn=, and the value starts at character 12 and ends at
    // the semicolon. Any text after the semicolon is ignored.
    QTest::newRow("as written") << "P004=A1-04=0.100;         ct     Electricity cost" << parameter
                                << 4 << 4 << 0.1;
    // The order number comes from the tag. The line number is kept apart and may be larger than
    // the table.
    QTest::newRow("tag over line number") << "P012=A1-04=0.25;" << parameter << 12 << 4 << 0.25;
    QTest::newRow("line number beyond the table")
        << "P077=A1-04=0.25;" << parameter << 77 << 4 << 0.25;
    // The line number ends at its separator, which may be a comma or colon as well as '='.
    // Whatever follows up to character 5 may be anything.
    QTest::newRow("comma ends the line number") << "P4,xxA1-04=7;" << parameter << 4 << 4 << 7.0;
    QTest::newRow("colon after three digits") << "P004:A1-04=7;" << parameter << 4 << 4 << 7.0;
    QTest::newRow("negative value") << "P020=A1-20=-1.5;" << parameter << 20 << 20 << -1.5;
    QTest::newRow("nothing after the semicolon") << "P001=A1-01=1;" << parameter << 1 << 1 << 1.0;
    // These lines match the fixed pattern but fail a later rule, so they are malformed yet still
    // tagged A104: line number 0, a letter in it, no separator by character 5, or a blank before
    // ';'.
    QTest::newRow("line number 0") << "P000=A1-04=0.25;" << malformed << 0 << 4 << 0.0;
    QTest::newRow("letter in the line number") << "P0O4=A1-04=0.25;" << malformed << 0 << 4 << 0.0;
    QTest::newRow("no separator by character 5")
        << "P0004A1-04=0.25;" << malformed << 0 << 4 << 0.0;
    QTest::newRow("blank before the semicolon")
        << "P004=A1-04=0.25 ;" << malformed << 0 << 4 << 0.0;
    // The value starts at character 12: 18 characters end with ";" at character 30.
    QTest::newRow("semicolon at character 30")
        << "P004=A1-04=" + QString(17, u'0') + "1;  x" << parameter << 4 << 4 << 1.0;
    // One more digit puts the semicolon at character 31, past the 18 characters the value may use.
    QTest::newRow("semicolon at character 31")
        << "P004=A1-04=" + QString(18, u'0') + "1;  x" << malformed << 0 << 4 << 0.0;
    QTest::newRow("no semicolon") << "P004=A1-04=0.25" << malformed << 0 << 4 << 0.0;
    QTest::newRow("empty value") << "P004=A1-04=;   x" << malformed << 0 << 4 << 0.0;
    // The value must read wholly as a number with '.' as its decimal point, so '1-2' and '0,25'
    // are malformed.
    QTest::newRow("not a number") << "P004=A1-04=1-2;" << malformed << 0 << 4 << 0.0;
    QTest::newRow("comma decimal") << "P004=A1-04=0,25;" << malformed << 0 << 4 << 0.0;
    // These fail the fixed pattern itself: fewer than 12 characters, a first letter other than P,
    // a group other than A1, or an order that is not two digits.
    QTest::newRow("shorter than 12") << "P004=A1-04=" << none << 0 << 0 << 0.0;
    QTest::newRow("not P") << "Q004=A1-04=0.25;" << none << 0 << 0 << 0.0;
    QTest::newRow("other group") << "P004=A2-04=0.25;" << none << 0 << 0 << 0.0;
    QTest::newRow("order not two digits") << "P004=A1-4=0.25;" << none << 0 << 0 << 0.0;
}

void TestAnalysisFileParser::parameterLineRule() {
    QFETCH(QString, line);
    QFETCH(ParameterLineKind, kind);
    QFETCH(int, lineNumber);
    QFETCH(int, order);
    QFETCH(double, value);
    const ParameterLineResult result = parseParameterLine(line);
    QCOMPARE(result.kind, kind);
    // A line that is no parameter line carries no order or tag to check.
    if (kind == ParameterLineKind::NotParameter)
        return;
    QCOMPARE(result.line.orderNumber, order);
    // tag() is A1 followed by the order zero-padded to two digits, so order 4 gives A104.
    QCOMPARE(result.line.tag(), QStringLiteral("A1%1").arg(order, 2, 10, QLatin1Char('0')));
    if (kind == ParameterLineKind::Parameter) {
        QCOMPARE(result.line.lineNumber, lineNumber);
        QCOMPARE(result.line.value, value);
    }
}

void TestAnalysisFileParser::fanFileSections() {
    // The expected texts hold non-ASCII characters such as € and –, so the decoding of the fixture
    // is checked along with the section values. An empty refusal means the file is accepted.
    const AnalysisFileContents c = parseAnalysisFile(fixture("fan_pa_m3h_euro.KVX"));
    QCOMPARE(c.applicationCode, 1);
    QCOMPARE(c.application(), Application::Fan);
    QCOMPARE(c.systemDataSelection, 2);
    QCOMPARE(c.horizontal, false);
    QCOMPARE(c.pressureIndex, 2);
    QCOMPARE(c.flowIndex, 2);
    QCOMPARE(c.powerIndex, 1);
    QCOMPARE(c.currencyIndex, 2);
    QCOMPARE(c.customCurrency, QStringLiteral("€"));
    QCOMPARE(c.flowLock, 1);
    QCOMPARE(c.comparison, 3);
    QCOMPARE(c.projectName, QStringLiteral("Hall B – supply fan 7"));
    QVERIFY(!c.olderLayout);
    // Values are looked up by tag, as A104, and not by line number.
    QCOMPARE(c.parameterLineCount, 15);
    QCOMPARE(c.parameterValues.value("A104"), 0.125);
    QCOMPARE(c.parameterValues.value("A149"), 85000.0);
    QVERIFY(c.malformedLines.isEmpty());
    QCOMPARE(refusalOf(c), std::nullopt);
}

void TestAnalysisFileParser::freeTextSectionsKeepTheirLinesAsWritten() {
    const AnalysisFileContents c = parseAnalysisFile(fixture("fan_pa_m3h_euro.KVX"));
    // The ten customer lines come in file order, and the blank fifth line is kept as an empty
    // string.
    QCOMPARE(c.customerLines,
             QStringList({"Jürgen Müller", "Energy Manager", "Müller & Söhne GmbH",
                          "Hauptstraße 12", "", "80331 München", "Deutschland", "+49 89 123456",
                          "+49 89 123457", "j.mueller@example.de"}));
    // Ten cost lines: blank ones count, blanks inside a line stay, the eleventh is skipped,
    // and a 25-character description comes back whole.
    QCOMPARE(c.costLines,
             QStringList({"Removal of old dampers 25", "Crane €", "", "Cabling for 2 drives (£)",
                          "", "", "Löschung", "Service contract", "Filters  ", "Spare parts"}));
}

void TestAnalysisFileParser::pumpFileSections() {
    const AnalysisFileContents c = parseAnalysisFile(fixture("pump_bar_ls_system5.KVX"));
    QCOMPARE(c.application(), Application::Pump);
    QCOMPARE(c.pressureIndex, 5); // "Bar" exists only for a pump
    QCOMPARE(c.flowIndex, 3);
    QCOMPARE(c.currencyIndex, 3);
    QCOMPARE(c.customCurrency, QStringLiteral("CHF"));
    QCOMPARE(c.comparison, 5);
    QCOMPARE(c.customerLines.size(), 10);
    // The pump fixture's cost section yields ten entries, all of them empty.
    QCOMPARE(c.costLines, QStringList(10, QString()));
    QCOMPARE(refusalOf(c), std::nullopt);
}

void TestAnalysisFileParser::titlesWithBlanksAndLinesThatAreNoValue() {
    const AnalysisFileContents c = parseAnalysisFile(fixture("spaced_titles.KVX"));
    QCOMPARE(c.applicationCode, 1);
    QCOMPARE(c.systemDataSelection, 1);
    QCOMPARE(c.pressureIndex, 0);
    QCOMPARE(c.flowIndex, 1);
    QCOMPARE(c.currencyIndex, 1);
    QCOMPARE(c.customCurrency, QStringLiteral("£"));
    QCOMPARE(c.comparison, 2);
    QCOMPARE(c.projectName, QStringLiteral("Spaced project"));
    // "[data qefs]" in lower case is a value line; the lines that do not look like parameter
    // lines are skipped without a word.
    QCOMPARE(c.parameterLineCount, 1);
    QCOMPARE(c.parameterValues.value("A103"), 48.0);
    QVERIFY(c.malformedLines.isEmpty());
    QCOMPARE(refusalOf(c), std::nullopt);
}

void TestAnalysisFileParser::valueLines_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected"); // -1: the value line is not accepted
    QTest::newRow("selection 3") << QByteArray("[SYSTEM DATA SELECTION]") << QByteArray("3") << 3;
    // Each section has its own accepted range, and these rows sit on its bounds. A refused value
    // reads as if the section gave none. '2x' is read by its leading digits, while '12' is read
    // whole and refused.
    QTest::newRow("selection 4") << QByteArray("[SYSTEM DATA SELECTION]") << QByteArray("4") << -1;
    QTest::newRow("selection leading digits")
        << QByteArray("[SYSTEM DATA SELECTION]") << QByteArray("2x") << 2;
    QTest::newRow("selection 12 is out of range")
        << QByteArray("[SYSTEM DATA SELECTION]") << QByteArray("12") << -1;
    QTest::newRow("system 0") << QByteArray("[SYSTEM]") << QByteArray("0") << -1;
    QTest::newRow("system 5") << QByteArray("[SYSTEM]") << QByteArray("5") << 5;
    QTest::newRow("system 6") << QByteArray("[SYSTEM]") << QByteArray("6") << -1;
    QTest::newRow("fan pressure 4") << QByteArray("[PRESSURE]") << QByteArray("4") << 4;
    QTest::newRow("fan pressure 5") << QByteArray("[PRESSURE]") << QByteArray("5") << -1;
    QTest::newRow("fan flow 5") << QByteArray("[FLOW]") << QByteArray("5") << 5;
    QTest::newRow("fan flow 6") << QByteArray("[FLOW]") << QByteArray("6") << -1;
    QTest::newRow("power 2") << QByteArray("[POWER]") << QByteArray("2") << -1;
    QTest::newRow("currency 3") << QByteArray("[CURRENCY]") << QByteArray("3") << 3;
    QTest::newRow("currency 4") << QByteArray("[CURRENCY]") << QByteArray("4") << -1;
    QTest::newRow("flow lock 2") << QByteArray("[FLOWLOCK]") << QByteArray("2") << -1;
    // Blanks around the value are skipped, but a minus sign makes it unreadable.
    QTest::newRow("flow lock with blanks") << QByteArray("[FLOWLOCK]") << QByteArray("  0 ") << 0;
    QTest::newRow("minus sign") << QByteArray("[FLOWLOCK]") << QByteArray("-1") << -1;
}

void TestAnalysisFileParser::valueLines() {
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    // setSectionValue puts the given value under the title in an otherwise unchanged fan fixture.
    const AnalysisFileContents c =
        parseAnalysisFile(setSectionValue(fixture("fan_pa_m3h_euro.KVX"), title, value));
    // Maps each title to the field it fills, so that one test body covers every section.
    const std::map<QByteArray, std::optional<int>> read{
        {"[SYSTEM DATA SELECTION]", c.systemDataSelection},
        {"[SYSTEM]", c.comparison},
        {"[PRESSURE]", c.pressureIndex},
        {"[FLOW]", c.flowIndex},
        {"[POWER]", c.powerIndex},
        {"[CURRENCY]", c.currencyIndex},
        {"[FLOWLOCK]", c.flowLock}};
    QCOMPARE(read.at(title), expected < 0 ? std::nullopt : std::optional<int>(expected));
}

void TestAnalysisFileParser::olderLayout() {
    const AnalysisFileContents c = parseAnalysisFile(fixture("older_units_fan.KVX"));
    QVERIFY(c.olderLayout);
    QCOMPARE(c.pressureIndex, 0);
    QCOMPARE(c.flowIndex, std::nullopt);
    QCOMPARE(c.parameterValues.value("A104"), 8.5);
    // No flow, power or currency section is needed; the selection section may be missing.
    QCOMPARE(refusalOf(c), std::nullopt);
    QCOMPARE(c.systemDataSelection, std::nullopt);

    // unitsOfFile takes the current settings as defaults. An older fan file sets fan pressure, fan
    // flow, power and currency to index 0 and keeps every other setting, such as the pump units
    // and the custom currency.
    const UnitSettings current = makeUnits(3, 4, 2, 2, 1, 2, QStringLiteral("CHF"));
    UnitSettings expected = current;
    expected.fanPressure = 0;
    expected.fanFlow = 0;
    expected.power = 0;
    expected.currency = 0;
    QCOMPARE(unitsOfFile(c, current), expected);

    // A pump file of the older layout: "[UNITS]" 1 stood for PSI, anything else for ft.wg.
    const QByteArray pump =
        setSectionValue(fixture("older_units_fan.KVX"), "[APPLICATION]", "PUMP");
    UnitSettings pumpExpected = current;
    // The fixture's own [UNITS] value gives pump pressure 1, and setting it to 1 gives pump
    // pressure 0.
    pumpExpected.pumpPressure = 1;
    pumpExpected.pumpFlow = 0;
    pumpExpected.power = 0;
    pumpExpected.currency = 0;
    QCOMPARE(unitsOfFile(parseAnalysisFile(pump), current), pumpExpected);
    pumpExpected.pumpPressure = 0;
    QCOMPARE(unitsOfFile(parseAnalysisFile(setSectionValue(pump, "[UNITS]", "1")), current),
             pumpExpected);
}

void TestAnalysisFileParser::refusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    // Each row removes or spoils one section, and the expected message ID names what is wrong.
    // without() empties the value line under the title.
    const QByteArray fan = fixture("fan_pa_m3h_euro.KVX");
    const QByteArray older = fixture("older_units_fan.KVX");
    const auto without = [](const QByteArray& bytes, const QByteArray& title) {
        return setSectionValue(bytes, title, QByteArray());
    };
    // IDS_9 covers a missing application, flow lock or comparison system. When several are
    // missing, and in an empty or binary file where all are, IDS_9 is the one returned, ahead of
    // the later IDs.
    QTest::newRow("application missing") << without(fan, "[APPLICATION]") << "IDS_9";
    QTest::newRow("flow lock missing") << without(fan, "[FLOWLOCK]") << "IDS_9";
    QTest::newRow("comparison system missing") << without(fan, "[SYSTEM]") << "IDS_9";
    QTest::newRow("flow lock and comparison missing")
        << without(without(fan, "[SYSTEM]"), "[FLOWLOCK]") << "IDS_9";
    QTest::newRow("curve missing") << without(fan, "[CURVE]") << "IDS_10";
    // The curve value is matched case-sensitively, so a lower-case 'horizontal' is refused as if
    // it were missing.
    QTest::newRow("curve in lower case")
        << setSectionValue(fan, "[CURVE]", "horizontal") << "IDS_10";
    QTest::newRow("pressure missing") << without(fan, "[PRESSURE]") << "IDS_11";
    QTest::newRow("fan pressure 5") << setSectionValue(fan, "[PRESSURE]", "5") << "IDS_11";
    // An unknown application name such as COOLING TOWER gets the pressure refusal IDS_11, as does
    // fan pressure 5.
    QTest::newRow("cooling tower")
        << setSectionValue(fan, "[APPLICATION]", "COOLING TOWER") << "IDS_11";
    QTest::newRow("flow missing") << without(fan, "[FLOW]") << "IDS_12";
    QTest::newRow("power missing") << without(fan, "[POWER]") << "IDS_13";
    QTest::newRow("currency missing") << without(fan, "[CURRENCY]") << "IDS_14";
    QTest::newRow("older layout without flow lock") << without(older, "[FLOWLOCK]") << "IDS_9";
    // An older file without [UNITS] gets the pressure refusal IDS_11, although it needs no flow,
    // power or currency section.
    QTest::newRow("older layout without units") << without(older, "[UNITS]") << "IDS_11";
    QTest::newRow("empty file") << QByteArray() << "IDS_9";
    // The length argument keeps all 8 bytes; without it the array would end at the leading NUL
    // byte.
    QTest::newRow("binary") << QByteArray("\x00\x01\xFF[\r\n\x80\x81", 8) << "IDS_9";
}

void TestAnalysisFileParser::refusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QCOMPARE(refusalOf(parseAnalysisFile(bytes)), refusal);
}

void TestAnalysisFileParser::customerLinesAreCountedAndCut() {
    QByteArray bytes = fixture("pump_bar_ls_system5.KVX");
    QByteArray extra;
    for (int i = 11; i <= 15; ++i)
        extra += "extra customer line " + QByteArray::number(i) + "\r\n";
    bytes.replace("[COST INFO]\r\n", extra + "[COST INFO]\r\n");
    const QByteArray seventy(70, 'x');
    // The first customer line becomes 70 characters and is cut to 60. Of the 15 lines only the
    // first 14 are kept, and the file is still not refused.
    bytes = setSectionValue(bytes, "[CUSTOMER INFO]", seventy);
    const AnalysisFileContents c = parseAnalysisFile(bytes);
    QCOMPARE(c.customerLines.size(), 14);
    QCOMPARE(c.customerLines.first(), QString(60, u'x'));
    QCOMPARE(c.customerLines.last(), QStringLiteral("extra customer line 14"));
    QCOMPARE(refusalOf(c), std::nullopt);
}

void TestAnalysisFileParser::linesEndWithLfOrCrLf() {
    QByteArray lf = fixture("fan_pa_m3h_euro.KVX");
    // The same fixture with LF line ends must parse the same way, down to the trailing blanks of a
    // cost line.
    lf.replace("\r\n", "\n");
    const AnalysisFileContents c = parseAnalysisFile(lf);
    QCOMPARE(c.projectName, QStringLiteral("Hall B – supply fan 7"));
    QCOMPARE(c.costLines.at(8), QStringLiteral("Filters  "));
    QCOMPARE(refusalOf(c), std::nullopt);
    // A last line without a line break is still read.
    QByteArray open = fixture("older_units_fan.KVX");
    // Drops the last two bytes, the final line break, and the line count must not change.
    open.chop(2);
    QCOMPARE(parseAnalysisFile(open).parameterValues.value("A120"), 3.5);
    QCOMPARE(parseAnalysisFile(open).lineCount,
             parseAnalysisFile(fixture("older_units_fan.KVX")).lineCount);
}

void TestAnalysisFileParser::aVeryLongLineIsJudgedByItsBeginning() {
    QByteArray bytes = fixture("fan_pa_m3h_euro.KVX");
    // The name is three times the line limit. The project name keeps maxAnalysisFileLineBytes
    // characters, and the rest of the line must not spill into the lines after it.
    const QByteArray longName = "Long " + QByteArray(3 * maxAnalysisFileLineBytes, 'n');
    bytes = setSectionValue(bytes, "[PROJECT NAME]", longName);
    const AnalysisFileContents c = parseAnalysisFile(bytes);
    QCOMPARE(c.projectName->size(), maxAnalysisFileLineBytes);
    QVERIFY(c.projectName->startsWith(QStringLiteral("Long nnn")));
    // The lines after it are read as usual.
    QCOMPARE(c.customerLines.first(), QStringLiteral("Jürgen Müller"));
    QCOMPARE(refusalOf(c), std::nullopt);
}

void TestAnalysisFileParser::theLastLineOfATagWins() {
    // Three more parameter lines at the end of the parameter section.
    QByteArray bytes = fixture("fan_pa_m3h_euro.KVX");
    const qsizetype end = bytes.indexOf("[INFO]");
    QVERIFY(end > 0);
    // Inserted before [INFO]: A1-99 appears twice, so the later -4.25 must replace 1.5, and A1-00
    // adds the new tag A100. Values go by tag, so line numbers 90 to 92 do not affect them.
    bytes.insert(end, "P090=A1-99=1.5;\r\nP091=A1-00=2;\r\nP092=A1-99=-4.25;\r\n");
    const AnalysisFileContents c = parseAnalysisFile(bytes);
    QCOMPARE(c.parameterValues.value("A199"), -4.25);
    QCOMPARE(c.parameterValues.value("A100"), 2.0);
    QCOMPARE(c.parameterValues.value("A104"), 0.125);
    // A tag no line gave, and names that are no tag, read 0.
    QCOMPARE(c.parameterValues.value("A198"), 0.0);
    QCOMPARE(c.parameterValues.value("A1999"), 0.0);
    QCOMPARE(c.parameterValues.value("B104"), 0.0);
    // Two readings of the same lines hold equal values; other lines give other values.
    QCOMPARE(parseAnalysisFile(bytes).parameterValues, c.parameterValues);
    QVERIFY(
        !(parseAnalysisFile(fixture("fan_pa_m3h_euro.KVX")).parameterValues == c.parameterValues));
}

QTEST_APPLESS_MAIN(TestAnalysisFileParser)
#include "tst_analysisfileparser.moc"

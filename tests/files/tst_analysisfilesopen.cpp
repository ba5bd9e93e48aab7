// Opening an analysis file with the file commands: whole fan and pump analyses saved and
// opened again show the same pages and results; the opened analysis keeps its curve data, its
// efficiency-given design flow and its comparison system; each message of one open shows once;
// refused and aborted opens; the state an open leaves.

#include "FileFixtures.h"
#include "FilesSession.h"
#include "app/ModelTypes.h"

#include <QTest>

#include <cmath>

using namespace wattmere;
using namespace wattmere::testing;

// Saves a fan or pump analysis from one FilesSession and opens it in another, then checks that
// pages, results, choices and panel state match what was saved. Each test drives the source
// through its workflow as a user would, saves a .KVX file, and opens it in a second session that
// runs with other units or with an analysis already under way. Some tests first rewrite the saved
// bytes with editLines, setSectionValue and writeBytes to provoke a message or a refusal. The
// prompter supplies queued answers to the questions an open asks and records messages and beeps,
// so counts can be compared exactly. The metatype declaration lets UnitSettings serve as a
// data-table column.
Q_DECLARE_METATYPE(wattmere::UnitSettings)

namespace {

// The curve data of the advanced panel that the user enters (the design point A144, A149
// and the mirrored A153, A156 follow from step 2).
constexpr Field enteredCurveFields[] = {Field::A145, Field::A146, Field::A150, Field::A151,
                                        Field::A152, Field::A154, Field::A155, Field::A157,
                                        Field::A158, Field::A159};

// Returns the texts in the order of ids, so two calls with the same list compare slot by slot; the
// refused-open test uses it to show that fields stayed as they were.
QStringList textsOf(FilesSession& s, std::initializer_list<Field> ids) {
    QStringList texts;
    for (Field id : ids)
        texts << s.text(id);
    return texts;
}

// Reads the ten entered curve fields in array order; equal lists before and after an open or an
// edit mean none of the user's curve data was replaced.
QStringList curveTexts(FilesSession& s) {
    QStringList texts;
    for (Field id : enteredCurveFields)
        texts << s.text(id);
    return texts;
}

// Every label caption and every field text of the window, by name.
QMap<QString, QString> pageTexts(FilesSession& s) {
    // The "label " and "field " prefixes keep a label and a field that share a name apart, and the
    // sorted QMap lets the saved and opened snapshots be walked key by key.
    QMap<QString, QString> texts;
    // Each enum is walked by index from zero up to countOf, so every label and field is captured
    // without naming them one by one.
    for (int i = 0; i < countOf<Label>(); ++i) {
        const auto id = static_cast<Label>(i);
        texts.insert(QStringLiteral("label ") + nameOf(id), s.caption(id));
    }
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        texts.insert(QStringLiteral("field ") + nameOf(id), s.text(id));
    }
    return texts;
}

// The user's own curve data on the advanced panel: a second point at a lower flow and a higher
// head, a higher peak of efficiency at a lower flow, and a start flow.
void editCurveData(FilesSession& s) {
    // The curve fields are typed on the advanced panel, so the panel is entered first and checked
    // visible before any field is touched.
    s.workflow.advancedPanel().enterAdvancedMode();
    QVERIFY(s.visible(Panel::FanAdvanced));
    // Flows are typed as shares of the design flow A149 at two decimals, so the edit fits whatever
    // flow unit the session uses; with A149 at 1000, a share of 1.7 gives "1700.00" and 0.1 gives
    // "100.00".
    const double designFlow = s.model().number(Field::A149);
    const auto flow = [&s, designFlow](double share) {
        return s.model().numbers().FormatDecimals(share * designFlow, 2);
    };
    s.type(Field::A154, flow(1.7));
    s.type(Field::A145, QStringLiteral("88.0"));
    s.type(Field::A146, QStringLiteral("75.0"));
    s.type(Field::A150, flow(0.9));
    s.type(Field::A151, flow(0.6));
    s.type(Field::A158, flow(0.1));
    // A157 is typed as three tenths of A120, formatted the same way as the flows.
    s.type(Field::A157, s.model().numbers().FormatDecimals(0.3 * s.model().number(Field::A120), 2));
    // Back on step 2 the test checks that Step2 is shown again, so callers continue from the step
    // pages.
    s.workflow.advancedPanel().goBackToStep2();
    QVERIFY(s.visible(Panel::Step2));
}

} // namespace

// Qt Test runs these slots in declaration order; each _data slot fills the rows for the test of
// the same name, and initTestCase runs once before all of them.
class TestAnalysisFilesOpen : public QObject {
    Q_OBJECT
private slots:
    // Test mode moves the writable standard locations to test directories, so saved analyses and
    // recent-file lists stay apart from a real user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aWholeAnalysisSavedAndOpened_data();
    void aWholeAnalysisSavedAndOpened();
    void theOpenedCurveDataStands_data();
    void theOpenedCurveDataStands();
    void aRealDesignChangeBringsDefaultsBack();
    void efficiencyGivenModeUsesTheFilesDesignFlow();
    void theEfficiencyGivenDesignFlowIsReadAsTyped_data();
    void theEfficiencyGivenDesignFlowIsReadAsTyped();
    void aPumpFileOfSystem5ComparesTheThrottlingValve();
    void eachMessageOfAnOpenShowsOnce_data();
    void eachMessageOfAnOpenShowsOnce();
    void anAbortedOpen();
    void aRefusedFileLeavesTheAnalysisAlone();
    void theStateAnOpenLeaves();
};

// Four rows, two fan and two pump, each naming the comparison button to click and the system name
// the savings page must show for it.
void TestAnalysisFilesOpen::aWholeAnalysisSavedAndOpened_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<UnitSettings>("units");
    QTest::addColumn<Choice>("comparison");
    QTest::addColumn<QString>("systemName");
    UnitSettings fanUnits;
    fanUnits.fanPressure = 2; // Pa
    fanUnits.fanFlow = 2;     // m3/h
    fanUnits.power = 1;       // kW
    fanUnits.currency = 2;    // €
    UnitSettings pumpUnits;
    pumpUnits.pumpPressure = 1; // ft.wg
    QTest::newRow("fan, Pa m3/h kW €, constant volume")
        << false << fanUnits << Choice::R1 << "Constant Volume System";
    QTest::newRow("fan, inlet guide vanes")
        << false << UnitSettings{} << Choice::R5 << "Inlet Guide Vane System";
    QTest::newRow("pump, ft.wg, cycling") << true << pumpUnits << Choice::R2 << "Cycling System";
    QTest::newRow("pump, throttling valve")
        << true << pumpUnits << Choice::R4 << "Throttling Valve System";
}

// The source fills a whole analysis, with a phone text, its own curve data, a duty cycle entry, a
// comparison system with costs and two cost texts; a second session under other unit settings then
// opens the file, and every label and field text is compared.
void TestAnalysisFilesOpen::aWholeAnalysisSavedAndOpened() {
    QFETCH(bool, pump);
    QFETCH(UnitSettings, units);
    QFETCH(Choice, comparison);
    QFETCH(QString, systemName);

    FilesSession source(units);
    if (pump)
        source.startPump();
    else
        source.startFan();
    source.type(Field::Telfor, QStringLiteral("555 0100"));
    editCurveData(source);
    source.workflow.DutyScreenClick();
    source.type(Field::A103A, QStringLiteral("50"));
    source.workflow.ESCCANCELClick();
    source.workflow.selectPage(steppage::comparison);
    source.workflow.clickChoice(comparison);
    source.type(Field::A126, QStringLiteral("1000"));
    source.type(Field::A131, QStringLiteral("500"));
    source.type(Field::OTHER1_ANU_D, QStringLiteral("Filter change, both fans")); // 24
    source.type(Field::OTHER1_INI_C, QStringLiteral("Removal of old dampers 25"));
    source.workflow.selectPage(steppage::savings);
    // The system name and an empty message list are checked before saving, so a fault in the
    // source is not blamed on the open.
    QCOMPARE(source.caption(Label::SystemName), systemName);
    QVERIFY(source.messages().isEmpty());
    QVERIFY(source.saveAs(QStringLiteral("analysis")));
    // The snapshot is taken after saveAs, so it holds the texts as they were written to the file.
    const QMap<QString, QString> saved = pageTexts(source);
    const EnergyResults& savedEnergy = source.analysis.results().energy();

    // Another program run with other settings in force.
    UnitSettings other;
    other.fanPressure = 1;
    other.pumpPressure = 3;
    other.power = pump ? 1 : 0;
    FilesSession target(other);
    QVERIFY(target.files.openFile(source.path(QStringLiteral("analysis.KVX"))));
    QVERIFY(target.messages().isEmpty());
    // An open lands on the step pages at the customer page.
    QCOMPARE(target.workflow.screen(), Screen::StepPages);
    QCOMPARE(target.window().calcPage(), steppage::customer);
    // The results stand at once, before any page change.
    QCOMPARE(target.analysis.results().energy().Drive.AnnualEnergy, savedEnergy.Drive.AnnualEnergy);
    QCOMPARE(target.caption(Label::DRIVETOTALKWHR), source.caption(Label::DRIVETOTALKWHR));
    QCOMPARE(target.caption(Label::TOTHOURS), source.caption(Label::TOTHOURS));
    // Changing to the savings page must raise no message and must land on savings.
    target.workflow.selectPage(steppage::savings);
    QVERIFY(target.messages().isEmpty());
    QCOMPARE(target.window().calcPage(), steppage::savings);

    const EnergyResults& openedEnergy = target.analysis.results().energy();
    QCOMPARE(openedEnergy.Drive.AnnualEnergy, savedEnergy.Drive.AnnualEnergy);
    QCOMPARE(target.analysis.results().Savings.PaybackYears,
             source.analysis.results().Savings.PaybackYears);
    // A zero energy on both sides would pass the comparisons above, so the saved energy is
    // required to be positive.
    QVERIFY(savedEnergy.Drive.AnnualEnergy > 0.0);
    const QMap<QString, QString> opened = pageTexts(target);
    // The parameter table holds single precision: a flow of 311,519.90 comes back as the
    // 311,519.91 that its stored value rounds to. Both texts must name the same stored value.
    const NumberText& numbers = target.model().numbers();
    // Only numeric fields with two non-empty texts may differ in text; label captions and text
    // fields have to match exactly, since fieldByName is only tried on keys that start with "field
    // ".
    const auto sameStoredValue = [&numbers](const QString& key, const QString& a,
                                            const QString& b) {
        const QString prefix = QStringLiteral("field ");
        const std::optional<Field> id =
            key.startsWith(prefix) ? fieldByName(key.mid(prefix.size())) : std::nullopt;
        return id && isNumericField(*id) && !a.isEmpty() && !b.isEmpty() &&
               numbers.parseSingle(a) == numbers.parseSingle(b);
    };
    QStringList differences;
    // All differences are gathered first, so a failure lists every mismatched key at once; a key
    // missing from the opened map reads as an empty text and is reported.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const QString& back = opened.value(it.key());
        if (back != it.value() && !sameStoredValue(it.key(), back, it.value()))
            differences << it.key() + QStringLiteral(": saved \"") + it.value() +
                               QStringLiteral("\", opened \"") + opened.value(it.key()) + u'"';
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    // These six captions must not be blank, since two blank captions would pass the map
    // comparison.
    for (const char* label : {"PAYBACKLABEL", "DRIVETOTALKWHR", "COMPARETOTALKWHR",
                              "ENERGYCOSTSAVINGS", "TOTHOURS", "DUTYTOTAL"})
        QVERIFY(!opened.value(QStringLiteral("label ") + QLatin1String(label)).isEmpty());
    QCOMPARE(target.caption(Label::SystemName), systemName);
    QVERIFY(target.window().isChecked(comparison));
}

// action picks a case of the switch in the test; afterANewAnalysis opens the file while a new fan
// analysis still has its defaults pending.
void TestAnalysisFilesOpen::theOpenedCurveDataStands_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("afterANewAnalysis"); // opened while a new analysis waits for data
    QTest::newRow("leaving the electricity cost") << 0 << false;
    QTest::newRow("leaving the electricity cost, after a new analysis") << 0 << true;
    QTest::newRow("leaving the motor power unchanged") << 1 << false;
    QTest::newRow("leaving the drive cost") << 2 << true;
    QTest::newRow("a page change") << 3 << false;
    QTest::newRow("a page change, after a new analysis") << 3 << true;
    QTest::newRow("leaving the peak efficiency unchanged") << 4 << false;
    QTest::newRow("leaving the peak efficiency flow unchanged") << 5 << true;
    QTest::newRow("the advanced panel and back") << 6 << false;
}

// After an open, the curve data taken from the file must survive field exits with unchanged or
// unrelated values, a page change and a trip through the advanced panel.
void TestAnalysisFilesOpen::theOpenedCurveDataStands() {
    QFETCH(int, action);
    QFETCH(bool, afterANewAnalysis);
    FilesSession source;
    source.startFan();
    editCurveData(source);
    const QStringList edited = curveTexts(source);
    QVERIFY(source.saveAs(QStringLiteral("curve")));

    FilesSession s;
    // FanAnalysisClick leaves defaultsPending set, so these rows check that the opened curve data
    // is not overwritten by defaults still waiting.
    if (afterANewAnalysis) {
        s.workflow.FanAnalysisClick();
        QVERIFY(s.window().flags().defaultsPending);
    }
    QVERIFY(s.files.openFile(source.path(QStringLiteral("curve.KVX"))));
    QCOMPARE(curveTexts(s), edited);
    // The design memory has to agree with the opened A175 and A174 right after the open.
    const DesignMemory& memory = s.model().designMemory();
    QCOMPARE(memory.shaftPower, 50.0);
    QCOMPARE(memory.flow, s.model().number(Field::A175));
    QCOMPARE(memory.efficiency, s.model().number(Field::A174));

    switch (action) {
    case 0:
        // Typing 0.12 and reading back "0.120" shows that the field exit ran and reformatted the
        // value to three decimals.
        s.type(Field::A104, QStringLiteral("0.12"));
        QCOMPARE(s.text(Field::A104), QStringLiteral("0.120"));
        break;
    case 1:
        // Retyping a field's own text starts a field exit with no change of value; cases 4 and 5
        // do the same on the curve fields A145 and A150.
        s.type(Field::A105, s.text(Field::A105));
        break;
    case 2:
        s.type(Field::A109, QStringLiteral("16000"));
        break;
    case 3:
        s.workflow.selectPage(steppage::savings);
        QCOMPARE(s.window().calcPage(), steppage::savings);
        break;
    case 4:
        s.type(Field::A145, s.text(Field::A145));
        break;
    case 5:
        s.type(Field::A150, s.text(Field::A150));
        break;
    case 6:
        s.workflow.advancedPanel().enterAdvancedMode();
        s.workflow.advancedPanel().goBackToStep2();
        break;
    }
    // Whatever the action, the ten curve texts must still be those entered in the source, and no
    // message may have been raised.
    QCOMPARE(curveTexts(s), edited);
    QVERIFY(s.messages().isEmpty());
}

// Unlike the exits of the previous test, typing 45 into A122 is a real design change, and the
// defaults replace the opened curve data.
void TestAnalysisFilesOpen::aRealDesignChangeBringsDefaultsBack() {
    FilesSession source;
    source.startFan();
    editCurveData(source);
    const QStringList edited = curveTexts(source);
    QVERIFY(source.saveAs(QStringLiteral("curve")));

    FilesSession s;
    QVERIFY(s.files.openFile(source.path(QStringLiteral("curve.KVX"))));
    s.type(Field::A122, QStringLiteral("45"));
    const NumberText& numbers = s.model().numbers();
    // The expected defaults follow from the new design flow in A153: A175 and A150 equal A149, and
    // A154 is twice the flow at two decimals, so a design flow of 1000 gives "2000.00".
    const double designFlow = s.model().number(Field::A153);
    QCOMPARE(s.text(Field::A175), s.text(Field::A149));
    QCOMPARE(s.text(Field::A154), numbers.FormatDecimals(2.0 * designFlow, 2));
    QCOMPARE(s.text(Field::A150), s.text(Field::A149));
    QVERIFY(curveTexts(s) != edited);
}

// In efficiency-given mode, ticked by LOCKA144 on the advanced panel, the design flow the
// calculation uses must come from the file's A149 and give the same results as the saved analysis.
void TestAnalysisFilesOpen::efficiencyGivenModeUsesTheFilesDesignFlow() {
    FilesSession source;
    source.startFan();
    source.workflow.advancedPanel().enterAdvancedMode();
    source.workflow.clickChoice(Choice::LOCKA144);
    QVERIFY(source.window().isChecked(Choice::LOCKA144));
    source.workflow.selectPage(steppage::savings);
    QVERIFY(source.messages().isEmpty());
    // A flow above one rules out an uncomputed zero before the file is saved.
    const double savedFlow = source.analysis.results().Curve.DesignFlow;
    QVERIFY(savedFlow > 1.0);
    QVERIFY(source.saveAs(QStringLiteral("locked")));
    const QString path = source.path(QStringLiteral("locked.KVX"));
    // The saved bytes hold FLOWLOCK as title, blank line and value 1, each line ending in CR LF.
    QVERIFY(fileBytes(path).contains("[FLOWLOCK]\r\n\r\n1\r\n"));

    FilesSession s;
    QVERIFY(s.files.openFile(path));
    QVERIFY(s.window().isChecked(Choice::LOCKA144));
    const CurveState& curve = s.analysis.results().Curve;
    // The curve's design flow must be A149 converted to base flow units, to within 1e-9.
    QVERIFY(std::abs(curve.DesignFlow - s.model().base(Field::A149, Quantity::Flow)) < 1e-9);
    // Against the source's own flow only a relative millionth is allowed, since the file stores
    // the flow as text with a fixed number of decimals.
    QVERIFY(std::abs(curve.DesignFlow / savedFlow - 1.0) < 1e-6);
    QVERIFY(!s.window().flags().calcError);
    s.workflow.selectPage(steppage::savings);
    QVERIFY(s.messages().isEmpty());
    // The savings captions are compared as texts, so the opened analysis must reproduce the
    // source's figures to every digit shown.
    for (Label id : {Label::DRIVETOTALKWHR, Label::COMPARETOTALKWHR, Label::PAYBACKLABEL,
                     Label::ENERGYCOSTSAVINGS})
        QCOMPARE(s.caption(id), source.caption(id));
}

void TestAnalysisFilesOpen::theEfficiencyGivenDesignFlowIsReadAsTyped_data() {
    QTest::addColumn<QByteArray>("flowText");
    QTest::addColumn<double>("flow");
    // Values a single-precision slot cannot hold: the design flow must be the double of the
    // text, as for every other field a calculation reads.
    QTest::newRow("85,000.37 m3/h") << QByteArray("85000.37") << 85000.37;
    QTest::newRow("9,334.28 m3/h") << QByteArray("9334.28") << 9334.28;
    QTest::newRow("85,000.00 m3/h (exact in single precision)")
        << QByteArray("85000.00") << 85000.0;
}

// Both lines of the fixture that carry the design flow, P049 and P075, get the same new text, so
// the two stay in agreement.
void TestAnalysisFilesOpen::theEfficiencyGivenDesignFlowIsReadAsTyped() {
    QFETCH(QByteArray, flowText);
    QFETCH(double, flow);
    QByteArray bytes = fixture("fan_pa_m3h_euro.KVX");
    // Without FLOWLOCK 1 in the fixture, the file would not open in efficiency-given mode and the
    // test would check another path.
    QVERIFY(bytes.contains("[FLOWLOCK]\r\n\r\n1\r\n"));
    bytes = editLines(bytes, "P049=A1-49=85000.00;      M3/h   Design Point Flow",
                      "P049=A1-49=" + flowText + ";      M3/h   Design Point Flow");
    bytes = editLines(bytes, "P075=A1-75=85000.00;      M3/h   Design Point Flow",
                      "P075=A1-75=" + flowText + ";      M3/h   Design Point Flow");

    FilesSession s;
    const QString path = s.path(QStringLiteral("efficiency-given.KVX"));
    QVERIFY(writeBytes(path, bytes));
    QVERIFY(s.files.openFile(path));
    QVERIFY(s.window().isChecked(Choice::LOCKA144));
    // A149 must hold the double of the text; passed through a float, 85000.37 would become
    // 85000.3671875.
    QCOMPARE(s.model().number(Field::A149), flow);
    const double designFlow = s.analysis.results().Curve.DesignFlow;
    const double expected = s.model().toBaseUnits(Quantity::Flow, flow);
    // Exact equality is required, and on failure both values are printed with 17 significant
    // digits so that a single float step shows in the message.
    QVERIFY2(designFlow == expected, qPrintable(QStringLiteral("%1 instead of %2")
                                                    .arg(designFlow, 0, 'g', 17)
                                                    .arg(expected, 0, 'g', 17)));
}

// A pump file whose SYSTEM section is rewritten to 5 must open with R4 checked, while R5 stays
// unchecked and hidden.
void TestAnalysisFilesOpen::aPumpFileOfSystem5ComparesTheThrottlingValve() {
    UnitSettings units;
    units.pumpPressure = 1;
    FilesSession source(units);
    source.startPump();
    QVERIFY(source.saveAs(QStringLiteral("pump")));
    const QString path = source.path(QStringLiteral("pump.KVX"));
    // setSectionValue replaces the value under the [SYSTEM] title in the saved bytes.
    QVERIFY(writeBytes(path, setSectionValue(fileBytes(path), "[SYSTEM]", "5")));

    FilesSession s;
    QVERIFY(s.files.openFile(path));
    QVERIFY(s.window().isChecked(Choice::R4));
    QVERIFY(!s.window().isChecked(Choice::R5));
    QVERIFY(!s.window().choice(Choice::R5).visible);
    s.workflow.selectPage(steppage::savings);
    QVERIFY(s.messages().isEmpty());
    QCOMPARE(s.caption(Label::SystemName), QStringLiteral("Throttling Valve System"));
    // The damper's comparison energy must exceed the drive's and be the figure that
    // COMPARETOTALKWHR shows with grouping.
    const double damper = s.analysis.results().energy().Damper.AnnualEnergy;
    QVERIFY(damper > s.analysis.results().energy().Drive.AnnualEnergy);
    QCOMPARE(s.caption(Label::COMPARETOTALKWHR), s.model().numbers().FormatGrouped(damper));

    // The hand-written pump file of the reader's tests opens the same way.
    FilesSession fixtureRun;
    QVERIFY(fixtureRun.files.openFile(fixturePath("pump_bar_ls_system5.KVX")));
    QVERIFY(fixtureRun.window().isChecked(Choice::R4));
    QCOMPARE(fixtureRun.text(Field::QNUM), QStringLiteral("Chilled water pump P2"));
}

// Each row is a line added under [DATA QEFS], the start of the message it must raise and the beeps
// expected; only the malformed line beeps.
void TestAnalysisFilesOpen::eachMessageOfAnOpenShowsOnce_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text"); // the beginning of the message
    QTest::addColumn<int>("beeps");
    QTest::newRow("out-of-range value")
        << QByteArray("P001=A1-01=30;") << "Hours per day out of range!" << 0;
    QTest::newRow("unknown tag") << QByteArray("P004=A1-99=0.25;") << "Parameter in file not found!"
                                 << 0;
    QTest::newRow("line number beyond the table")
        << QByteArray("P077=A1-04=0.25;") << "Line/Parameter # out of range!" << 0;
    QTest::newRow("error in a line")
        << QByteArray("P000=A1-04=0.25;") << "Error in line : 75 !" << 1;
}

// The saved file gets the row's line added under [DATA QEFS], so one bad parameter line sits among
// otherwise valid ones.
void TestAnalysisFilesOpen::eachMessageOfAnOpenShowsOnce() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    FilesSession source;
    source.startFan();
    QVERIFY(source.saveAs(QStringLiteral("plant")));
    const QString path = source.path(QStringLiteral("plant.KVX"));
    QVERIFY(writeBytes(path, editLines(fileBytes(path), "[DATA QEFS]", line, true)));

    FilesSession s;
    // One Yes is queued for the message's question, so the open goes on past the bad line.
    s.prompter.queueAnswer(PromptAnswer::Yes); // go on
    QVERIFY(s.files.openFile(path));
    // Exactly one message is allowed, so showing the same message a second time would fail the
    // count.
    QCOMPARE(s.prompter.messages().size(), 1);
    QVERIFY2(s.lastMessage().startsWith(text), qPrintable(s.lastMessage()));
    QCOMPARE(s.prompter.beeps(), beeps);
    // Going on still records the opened file as the current file.
    QCOMPARE(s.files.currentFile(), path);
    // The valid line of the slot stands.
    QCOMPARE(s.text(Field::A101), source.text(Field::A101));
    QCOMPARE(s.text(Field::A104), source.text(Field::A104));
}

// Cancel on the message about an unknown tag aborts the open, which returns false and records no
// current file, no recent file and no reopen entry.
void TestAnalysisFilesOpen::anAbortedOpen() {
    FilesSession source;
    source.startFan();
    QVERIFY(source.saveAs(QStringLiteral("plant")));
    const QString path = source.path(QStringLiteral("plant.KVX"));
    QVERIFY(writeBytes(path, editLines(fileBytes(path), "[DATA QEFS]", "P004=A1-99=0.25;", true)));

    FilesSession s;
    s.prompter.queueAnswer(PromptAnswer::Cancel); // Abort
    QVERIFY(!s.files.openFile(path));
    QCOMPARE(s.prompter.messages().size(), 1);
    QVERIFY(s.files.currentFile().isEmpty());
    // The recent list holds four slots, with the empty ones as empty strings.
    QCOMPARE(s.files.recentFiles(), QStringList(4, QString()));
    QVERIFY(s.files.reopenEntries().isEmpty());
}

// An empty [CURVE] section makes the file unloadable; the running pump analysis, its units and its
// field texts must stay as they were.
void TestAnalysisFilesOpen::aRefusedFileLeavesTheAnalysisAlone() {
    FilesSession source;
    source.startFan();
    QVERIFY(source.saveAs(QStringLiteral("plant")));
    const QString path = source.path(QStringLiteral("plant.KVX"));
    QVERIFY(writeBytes(path, setSectionValue(fileBytes(path), "[CURVE]", {})));

    FilesSession s;
    UnitSettings pumpUnits;
    pumpUnits.pumpPressure = 1;
    s.model().setUnits(pumpUnits);
    s.startPump();
    // Clearing the prompter leaves only the messages raised by the open to be compared.
    s.prompter.clear();
    const QStringList before = textsOf(s, {Field::QNUM, Field::A120, Field::A122, Field::A175});
    // The running pump analysis is unsaved, so the open first asks about saving; answering No goes
    // on without saving.
    s.prompter.queueAnswer(PromptAnswer::No); // not saved
    QVERIFY(!s.files.openFile(path));
    // Exactly these two message ids appear, in this order, and the last one shown is the refusal
    // text.
    QCOMPARE(s.messages(), (QStringList{"IDS_38", "IDS_10"}));
    QCOMPARE(s.lastMessage(), QStringLiteral("Curve Information is Missing or Incorrect! "
                                             "Unable to load this file."));
    QCOMPARE(s.model().application(), Application::Pump);
    QCOMPARE(s.model().units().pumpPressure, 1);
    QCOMPARE(textsOf(s, {Field::QNUM, Field::A120, Field::A122, Field::A175}), before);
    QVERIFY(s.files.currentFile().isEmpty());
    QVERIFY(s.files.reopenEntries().isEmpty());

    // Still modified: the question comes again before the next open.
    s.prompter.queueAnswer(PromptAnswer::No);
    // A file that does not exist fails the open with the file error message.
    QVERIFY(!s.files.openFile(source.path(QStringLiteral("missing.KVX"))));
    QCOMPARE(s.lastMessage(), QStringLiteral("FILE ERROR !"));
}

// Opening a fan file over a running pump analysis must replace the application, choices, panels,
// texts and caption and leave the analysis unmodified; opening a second, plainer file then leaves
// no trace of the first.
void TestAnalysisFilesOpen::theStateAnOpenLeaves() {
    FilesSession source;
    // The plain file is saved from a fan analysis started with an empty project name;
    // CloseStep1Click comes before the second fan analysis starts.
    source.startFan(QString());
    QVERIFY(source.saveAs(QStringLiteral("plain")));
    source.workflow.CloseStep1Click();
    source.startFan(QStringLiteral("Fan house"));
    source.workflow.clickChoice(Choice::S2);
    source.workflow.advancedPanel().enterAdvancedMode();
    source.workflow.clickChoice(Choice::HORIZ); // unticked
    source.workflow.advancedPanel().goBackToStep2();
    source.type(Field::OTHER1_INI_C, QStringLiteral("Crane"));
    source.type(Field::Companyfor, QStringLiteral("Maple Dairy"));
    QVERIFY(source.saveAs(QStringLiteral("fan")));
    QVERIFY(source.messages().isEmpty());

    // A pump analysis is running, its two-speed panel and duty cycle open.
    FilesSession s;
    s.startPump();
    s.workflow.selectPage(steppage::comparison);
    s.workflow.Motor_2_Speed_DataClick();
    QVERIFY(s.visible(Panel::TwoSpeedMotorPanel));
    // The pump analysis is modified, so the open asks about saving; No goes on.
    s.prompter.queueAnswer(PromptAnswer::No);
    QVERIFY(s.files.openFile(source.path(QStringLiteral("fan.KVX"))));

    QCOMPARE(s.model().application(), Application::Fan);
    QCOMPARE(s.workflow.screen(), Screen::StepPages);
    QCOMPARE(s.window().calcPage(), steppage::customer);
    QCOMPARE(s.workflow.windowCaption(),
             QStringLiteral("Orvek Wattmere Fan Application > Project: Fan house"));
    QCOMPARE(s.text(Field::QNUM), QStringLiteral("Fan house"));
    QCOMPARE(s.text(Field::QNUM1), QStringLiteral("Fan house"));
    // An analysis that has just been opened counts as unmodified.
    QVERIFY(!s.modified());
    QVERIFY(s.visible(Panel::Step2));
    // Every panel is closed after the open, including the two-speed panel that the pump analysis
    // had open.
    for (Panel hidden : {Panel::DutyCyclePanel, Panel::FanAdvanced, Panel::ADVANCEDGRAPH,
                         Panel::TwoSpeedMotorPanel})
        QVERIFY(!s.visible(hidden));
    QVERIFY(s.window().isChecked(Choice::S2));
    QVERIFY(!s.window().field(Field::A174).enabled);
    QVERIFY(s.window().field(Field::A175).enabled);
    QVERIFY(!s.window().isChecked(Choice::HORIZ));
    QVERIFY(s.window().isChecked(Choice::R5));
    QVERIFY(s.window().choice(Choice::R5).visible);
    // R4 takes its fan caption back after the pump analysis, and R5 is shown again.
    QCOMPARE(s.window().choice(Choice::R4).caption, QStringLiteral("Outlet Dampers"));
    QCOMPARE(s.text(Field::OTHER1_INI_C), QStringLiteral("Crane"));
    QCOMPARE(s.text(Field::Companyfor), QStringLiteral("Maple Dairy"));
    // The design fields A175 and A174 match A149 and A144 after the open.
    QCOMPARE(s.text(Field::A175), s.text(Field::A149));
    QCOMPARE(s.text(Field::A174), s.text(Field::A144));
    QVERIFY(s.analysis.results().energy().Drive.AnnualEnergy > 0.0);

    // A second file without a project name and without those texts leaves none of the first.
    QVERIFY(s.files.openFile(source.path(QStringLiteral("plain.KVX"))));
    QCOMPARE(s.text(Field::QNUM), QString());
    QCOMPARE(s.text(Field::QNUM1), QString());
    QCOMPARE(s.text(Field::OTHER1_INI_C), QString());
    // Companyfor holds the plain file's own text, not the one typed into the second source
    // analysis.
    QCOMPARE(s.text(Field::Companyfor), QStringLiteral("Acme Foods"));
    // S1 and a ticked HORIZ come from the plain file and replace S2 and the unticked HORIZ of the
    // first file.
    QVERIFY(s.window().isChecked(Choice::S1));
    QVERIFY(s.window().isChecked(Choice::HORIZ));
    // With no project name, the caption ends right after "Project: ".
    QCOMPARE(s.workflow.windowCaption(),
             QStringLiteral("Orvek Wattmere Fan Application > Project: "));
    // The reopen entries list the most recent open first.
    QCOMPARE(s.files.reopenEntries(), (QStringList{source.path(QStringLiteral("plain.KVX")),
                                                   source.path(QStringLiteral("fan.KVX"))}));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(TestAnalysisFilesOpen)
#include "tst_analysisfilesopen.moc"

// The fan and pump curve on the analysis window, driven through a whole analysis: design point
// completion with the default curve data, the curve data checks, the curve fit with the
// design-point lock and the efficiency limit, and the redraw of the curve charts with the curve
// table and the surge line.

#include "app/Analysis.h"
#include "app/ScriptedPrompter.h"

#include "support/Near.h"

#include <QTest>

#include <cmath>

using namespace wattmere;

namespace {

using wattmere::testing::near;

// A new analysis with S1 selected and the design fields unlocked as the system data step
// leaves them, the motor and drive power filled so that the system data are complete.
struct Session {
    // Collects every prompt the analysis raises; declared before the analysis, which is built from
    // it, so it is constructed first and destroyed last.
    ScriptedPrompter prompter;
    Analysis analysis{prompter};

    // Units go to the model before create() and the setup, so every value the setup writes is
    // already in these units.
    explicit Session(Application application = Application::Fan, UnitSettings units = {}) {
        analysis.model().setUnits(units);
        analysis.create();
        analysis.setUpNewAnalysis(application);
        analysis.window().setChecked(Choice::S1, true);
        // The selection handler runs after the check so that it sees S1 selected and leaves the
        // design fields as that choice needs.
        analysis.binding().SystemDataSelectionChange();
        // A pump session gets A121 and A123 typed without leaving the fields, so no exit handler
        // runs for them.
        if (application == Application::Pump) {
            analysis.window().setText(Field::A121, QStringLiteral("20"));
            analysis.window().setText(Field::A123, QStringLiteral("0"));
        }
        // Drops whatever the setup prompted, so a test's expected message list holds only what its
        // own steps raised.
        prompter.clear();
    }

    WindowState& window() { return analysis.window(); }
    AnalysisModel& model() { return analysis.model(); }
    const CurveState& curve() const { return analysis.results().Curve; }
    QString text(Field id) { return window().text(id); }
    // Writes the text without leaving the field, so no exit handler runs; the test then calls the
    // step it checks, or RecalculateAll, itself.
    void set(Field id, const QString& value) { window().setText(id, value); }
    // Entries "A120=4" written into the fields without leaving them.
    void set(const QStringList& entries) {
        for (const QString& entry : entries) {
            // Each entry splits on '=' into a field name and its text; the texts hold commas and
            // dots but no '=', so parts[1] is the whole text.
            const QStringList parts = entry.split(u'=');
            set(*fieldByName(parts[0]), parts[1]);
        }
    }
    // The user's entries of a complete design point: every exit runs its handler.
    void enterDesign(const QString& head, const QString& shaft, const QString& efficiency) {
        // An empty head is never entered, so A120 keeps the text the setup left; the fan rows of
        // the fit test pass an empty head and rely on this.
        if (!head.isEmpty())
            analysis.enterField(Field::A120, head);
        // The efficiency goes in before speed and shaft power, so each exit handler sees the
        // entries made before it, in the order a user types them.
        analysis.enterField(Field::A174, efficiency);
        analysis.enterField(Field::A105, QStringLiteral("60"));
        analysis.enterField(Field::A125, QStringLiteral("60"));
        analysis.enterField(Field::A122, shaft);
    }
    const SeriesState& series(Series id) { return window().series(id); }
};

// Fan, head 4 in.wg, shaft power 50 HP, efficiency 86: design flow 68,391.50 cfm.
struct DefaultFan : Session {
    DefaultFan() {
        // Head 4, shaft power 50 and efficiency 86 give the 68,391.50 cfm design flow used
        // throughout; the clear keeps the entry's prompts out of the tests.
        enterDesign(QStringLiteral("4"), QStringLiteral("50"), QStringLiteral("86"));
        prompter.clear();
    }
};

// Only the three unit choices the tests vary are set; the rest keep UnitSettings' defaults. In the
// rows, fanPressure 1 gives cm wg and power 1 gives kW.
UnitSettings unitsWith(int fanPressure, int pumpPressure, int power) {
    UnitSettings units;
    units.fanPressure = fanPressure;
    units.pumpPressure = pumpPressure;
    units.power = power;
    return units;
}

// Walks every Field index and keeps the numeric ones in index order, so two snapshots taken with
// it compare element by element.
QList<Field> allNumericFields() {
    QList<Field> ids;
    for (int i = 0; i < countOf<Field>(); ++i) {
        if (isNumericField(static_cast<Field>(i)))
            ids.append(static_cast<Field>(i));
    }
    return ids;
}

} // namespace

class TestCurveStep : public QObject {
    Q_OBJECT
private slots:
    void completionWritesTheDerivedValueAndDefaultCurveData_data();
    void completionWritesTheDerivedValueAndDefaultCurveData();
    void completionWithoutAHeadChangesNothing_data();
    void completionWithoutAHeadChangesNothing();
    void enteringTheDesignPointRunsTheWholeChain();
    void defaultCurveRowsFollowTheFields();

    void fitGivesTheCoefficientsOfTheDefaultCurve_data();
    void fitGivesTheCoefficientsOfTheDefaultCurve();
    void aSingularFitSetsCalcErrorAndKeepsTheCurve();
    void designEfficiencyIsLimitedToThePeak_data();
    void designEfficiencyIsLimitedToThePeak();
    void efficiencyGivenModeKeepsTheDesignFlow();
    void endBeforeStartIsReported_data();
    void endBeforeStartIsReported();

    void redrawDrawsTheDefaultCurves();
    void redrawInCentimetresOfWater();
    void surgeLineFromTheStartFlow();
    void startFlowBeyondTwiceDesignTakesTheTableHead();
    void staticHeadAboveDesignHeadIsCorrected();
    void redrawKeepsTheShapeTheCurveWasFittedFor();

    void curveDataChecks_data();
    void curveDataChecks();
};

// ---------------------------------------------------------------------------------------------

void TestCurveStep::completionWritesTheDerivedValueAndDefaultCurveData_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<int>("fanPressure");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    // Head 4, 50 HP and 86 % give 68,391.50, copied to A149 and A150; A151 is half of it, A154 and
    // A159 twice it, A155 is 1.2 x 4 = 4.80 and A146 is 0.8 x 86 = 68.8.
    QTest::newRow("fan S1") << false << 0 << 0 << "S1"
                            << QStringList{"A120=4", "A122=50", "A174=86.0"}
                            << QStringList{"A175=68,391.50", "A149=68,391.50",  "A150=68,391.50",
                                           "A151=34,195.75", "A154=136,783.00", "A159=136,783.00",
                                           "A158=0.00",      "A155=4.80",       "A156=4.00",
                                           "A157=0.00",      "A146=68.8",       "A144=86.0",
                                           "A145=86.0"};
    // With the flow given, the efficiency is derived as 85.0 and written to A144, A145 and A174;
    // A146 is 0.8 x 85 = 68.0 and A159 twice 67,596.
    QTest::newRow("fan S2") << false << 0 << 0 << "S2"
                            << QStringList{"A120=4", "A122=50", "A175=67,596"}
                            << QStringList{"A144=85.0", "A145=85.0",      "A174=85.0",
                                           "A146=68.0", "A149=67,596.00", "A159=135,192.00",
                                           "A155=4.80"};
    // A larger flow derives 110.0 %, and the completion writes it as it is, above 100.
    QTest::newRow("fan S2 above 100 %")
        << false << 0 << 0 << "S2" << QStringList{"A120=4", "A122=50", "A175=87,468"}
        << QStringList{"A174=110.0", "A144=110.0", "A146=88.0"};
    // The shaft power is derived as 50.0; A144 shows "85", the efficiency text as typed rather
    // than a formatted number.
    QTest::newRow("fan S3") << false << 0 << 0 << "S3"
                            << QStringList{"A120=4", "A174=85", "A175=67,596"}
                            << QStringList{"A122=50.0", "A144=85", "A146=68.0", "A151=33,798.00"};
    // The same S3 row in kW derives 37.3 instead of 50.0.
    QTest::newRow("fan S3 in kW") << false << 0 << 1 << "S3"
                                  << QStringList{"A120=4", "A174=85", "A175=67,596"}
                                  << QStringList{"A122=37.3"};
    // With flow, efficiency and shaft power given, the head is derived as 4.00 and the curve rows
    // follow it as in S1.
    QTest::newRow("fan S4") << false << 0 << 0 << "S4"
                            << QStringList{"A175=67,596", "A174=85", "A122=50"}
                            << QStringList{"A120=4.00", "A155=4.80", "A156=4.00", "A157=0.00",
                                           "A149=67,596.00"};
    // A zero flow derives zeros throughout, with no prompt and no calcError, as the checks after
    // the loop require.
    QTest::newRow("fan S4 without flow")
        << false << 0 << 0 << "S4" << QStringList{"A175=0", "A174=85", "A122=50"}
        << QStringList{"A120=0.00", "A155=0.00", "A156=0.00", "A149=0.00", "A159=0.00"};
    // The fields stay in cm wg while the flow is computed from the head in in.wg.
    QTest::newRow("fan S1 in cm wg")
        << false << 1 << 0 << "S1" << QStringList{"A120=10.16", "A122=50", "A174=86.0"}
        << QStringList{"A175=68,391.50", "A155=12.19", "A156=10.16", "A157=0.00"};
    // 37.3 kW stands for the 50 HP of the first row and gives the same design flow.
    QTest::newRow("fan S1 in kW") << false << 0 << 1 << "S1"
                                  << QStringList{"A120=4", "A122=37.3", "A174=86.0"}
                                  << QStringList{"A175=68,391.50"};
    // Head 100 ft wg, 50 HP and 80 % give 1,584.00; A151 is half of it (792.00), A155 is 1.2 x 100
    // and A146 is 0.8 x 80 = 64.0.
    QTest::newRow("pump S1") << true << 0 << 0 << "S1"
                             << QStringList{"A120=100", "A122=50", "A174=80"}
                             << QStringList{"A175=1,584.00", "A149=1,584.00", "A151=792.00",
                                            "A155=120.00",   "A156=100.00",   "A146=64.0"};
}

void TestCurveStep::completionWritesTheDerivedValueAndDefaultCurveData() {
    QFETCH(bool, pump);
    QFETCH(int, fanPressure);
    QFETCH(int, power);
    QFETCH(QString, selection);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    // Pump heads in ft wg.
    Session session(pump ? Application::Pump : Application::Fan, unitsWith(fanPressure, 1, power));
    // The row's choice is checked on top of the S1 the session set up.
    session.window().setChecked(*choiceByName(selection), true);
    session.set(entries);
    // Only the completion runs here, not a whole recalculation, so the expected texts are what it
    // alone writes.
    session.analysis.curves().CompleteDesignPoint();
    // Each field is compared as text, so grouping commas and the number of decimals are part of
    // the expected result.
    for (const QString& entry : expected) {
        const QStringList parts = entry.split(u'=');
        QCOMPARE(session.text(*fieldByName(parts[0])), parts[1]);
    }
    QVERIFY(session.prompter.messages().isEmpty());
    QVERIFY(!session.window().flags().calcError);
}

void TestCurveStep::completionWithoutAHeadChangesNothing_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("head");
    // Rows for S1 to S3 with the head empty or zero; S4 derives the head and has no such row.
    QTest::newRow("S1 empty") << "S1"
                              << "";
    QTest::newRow("S1 zero") << "S1"
                             << "0";
    QTest::newRow("S2 empty") << "S2"
                              << "";
    QTest::newRow("S3 zero") << "S3"
                             << "0.00";
}

void TestCurveStep::completionWithoutAHeadChangesNothing() {
    QFETCH(QString, selection);
    QFETCH(QString, head);
    Session session;
    session.window().setChecked(*choiceByName(selection), true);
    // The fields hold values a completion would overwrite (A155 9.99, A149 1.00), so any write
    // shows up in the snapshot.
    session.set({"A122=50", "A174=86.0", "A175=67,596", "A155=9.99", "A149=1.00"});
    session.set(Field::A120, head);
    QStringList before;
    for (Field id : allNumericFields())
        before << session.text(id);
    session.analysis.curves().CompleteDesignPoint();
    QStringList after;
    for (Field id : allNumericFields())
        after << session.text(id);
    // Equal snapshots of every numeric field mean the completion wrote nothing at all.
    QCOMPARE(after, before);
}

void TestCurveStep::enteringTheDesignPointRunsTheWholeChain() {
    // Built through enterField, so each exit handler has run and the chain from completion through
    // fit and redraw is done.
    DefaultFan fan;
    QCOMPARE(fan.text(Field::A175), QStringLiteral("68,391.50"));
    QCOMPARE(fan.text(Field::A153), QStringLiteral("68,391.50"));
    QCOMPARE(fan.text(Field::A156), QStringLiteral("4.00"));
    QCOMPARE(fan.text(Field::A154), QStringLiteral("136,783.00"));
    QCOMPARE(fan.text(Field::A147), QStringLiteral("86.0"));
    // A148 is 0.9 x 86 = 77.4.
    QCOMPARE(fan.text(Field::A148), QStringLiteral("77.4"));
    QVERIFY(!fan.window().flags().calcError);
    // The chain leaves no defaults pending and no note, and it raised no prompt.
    QVERIFY(!fan.window().flags().defaultsPending);
    QVERIFY(!fan.window().label(Label::NOTE2).visible);
    QVERIFY(fan.prompter.messages().isEmpty());
    const CurveState& curve = fan.curve();
    QCOMPARE(curve.DesignFlow, 68391.5);
    QCOMPARE(curve.DesignHead, 4.0);
    QCOMPARE(curve.ShaftPower, 50.0);
    QVERIFY(near(curve.DesignEfficiency, 0.86));
    QVERIFY(near(curve.PeakEfficiency, 0.86));
    // The additional point takes 0.8 x 0.86 = 0.688 at half the design flow, 34,195.75.
    QVERIFY(near(curve.AddEfficiency, 0.688));
    QCOMPARE(curve.PeakEfficiencyFlow, 68391.5);
    QCOMPARE(curve.AddEfficiencyFlow, 34195.75);
    QCOMPARE(curve.CurveStartFlow, 0.0);
    QCOMPARE(curve.CurveEndFlow, 136783.0);
    // Static head 0.8 and removed pressure drop 0.4 are the values the recalculation leaves for a
    // 4 in.wg design head.
    QVERIFY(near(curve.StaticHead, 0.8));
    QVERIFY(near(curve.RemovedPressureDrop, 0.4));
}

void TestCurveStep::defaultCurveRowsFollowTheFields() {
    Session session;
    // A150 takes the text of A149 as it stands; the others are formatted numbers.
    session.set({"A153=1,000.00", "A149=1234.5", "A120=5"});
    // From A153 1,000.00: A154 and A159 become twice it; A151 is half of A149's 1234.5; A155 is
    // 1.2 x 5 = 6.00.
    session.analysis.curves().applyDefaultCurveRows();
    QCOMPARE(session.text(Field::A154), QStringLiteral("2,000.00"));
    QCOMPARE(session.text(Field::A159), QStringLiteral("2,000.00"));
    QCOMPARE(session.text(Field::A150), QStringLiteral("1234.5"));
    QCOMPARE(session.text(Field::A151), QStringLiteral("617.25"));
    QCOMPARE(session.text(Field::A155), QStringLiteral("6.00"));
}

// ---------------------------------------------------------------------------------------------

void TestCurveStep::fitGivesTheCoefficientsOfTheDefaultCurve_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<double>>("coefficients");
    // Read from the highest power down, both shapes run through the normalised points (0, 1.2),
    // (1, 1), (2, 0): -0.1 - 0.1 + 1.2 = 1 at 1 and -0.8 - 0.4 + 1.2 = 0 at 2; the quadratic gives
    // -0.4 + 0.2 + 1.2 = 1 and -1.6 + 0.4 + 1.2 = 0.
    QTest::newRow("fan cubic") << false << true << QList<double>{-0.1, -0.1, 0.0, 1.2};
    QTest::newRow("fan quadratic") << false << false << QList<double>{-0.4, 0.2, 1.2, 0.0};
    QTest::newRow("pump cubic") << true << true << QList<double>{-0.1, -0.1, 0.0, 1.2};
    QTest::newRow("pump quadratic") << true << false << QList<double>{-0.4, 0.2, 1.2, 0.0};
}

void TestCurveStep::fitGivesTheCoefficientsOfTheDefaultCurve() {
    QFETCH(bool, pump);
    QFETCH(bool, horizontal);
    QFETCH(QList<double>, coefficients);
    Session session(pump ? Application::Pump : Application::Fan, unitsWith(0, 1, 0));
    session.enterDesign(pump ? QStringLiteral("100") : QString(), QStringLiteral("50"),
                        QStringLiteral("86"));
    // The shape switch is set after the entry chain has fitted once, and the recalculation then
    // fits again with it.
    session.window().setChecked(Choice::HORIZ, horizontal);
    session.analysis.RecalculateAll();
    QVERIFY(!session.window().flags().calcError);

    const CurveState& curve = session.curve();
    // The fit points are in multiples of the design flow and design head: shut-off at 1.2 times
    // the head and free delivery at twice the flow.
    QVERIFY(near(curve.Points.q1, 0.0));
    QVERIFY(near(curve.Points.h1, 1.2));
    QVERIFY(near(curve.Points.q2, 2.0));
    QVERIFY(near(curve.Points.h2, 0.0));
    const CurveCoefficients& k = curve.Coefficients;
    QVERIFY2(near(k.a, coefficients[0]) && near(k.b, coefficients[1]) &&
                 near(k.c, coefficients[2]) && near(k.d, coefficients[3]),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(k.a).arg(k.b).arg(k.c).arg(k.d)));
    QCOMPARE(curve.Horizontal, horizontal);
    // The three-point quadratic whatever the shape.
    QVERIFY(near(curve.Quadratic.qa, -0.4));
    QVERIFY(near(curve.Quadratic.qb, 0.2));
    QVERIFY(near(curve.Quadratic.qc, 1.2));
}

void TestCurveStep::aSingularFitSetsCalcErrorAndKeepsTheCurve() {
    DefaultFan fan;
    const CurveCoefficients before = fan.curve().Coefficients;
    // Point 1 at the design point itself passes the checks with the curve not horizontal, but
    // leaves two equal rows in the quadratic's system.
    fan.window().setChecked(Choice::HORIZ, false);
    fan.set(Field::A152, fan.text(Field::A149));
    fan.set(Field::A155, fan.text(Field::A156));
    // The checks pass, so the calcError that follows comes from the fit itself and not from the
    // data checks.
    QVERIFY(fan.analysis.curves().CheckCurveData(false));
    fan.analysis.RecalculateAll();
    QVERIFY(fan.window().flags().calcError);
    // A failed fit leaves the earlier cubic's coefficients and its Horizontal flag, although the
    // switch now says otherwise.
    QCOMPARE(fan.curve().Coefficients.a, before.a);
    QCOMPARE(fan.curve().Coefficients.d, before.d);
    QVERIFY(fan.curve().Horizontal);
}

void TestCurveStep::designEfficiencyIsLimitedToThePeak_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("efficiency");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("designFlow");
    QTest::addColumn<QString>("designEfficiency");
    // Efficiency 86 above a peak of 80 is cut to 80.0, the design flow is worked out again as
    // 63,620.00 and written to A149 and A153, and note IDS_26 is shown.
    QTest::newRow("fan above peak") << false << "86"
                                    << "80.0"
                                    << "IDS_26"
                                    << "63,620.00"
                                    << "80.0";
    // The pump case cuts 80 to the 75.5 peak with note IDS_28.
    QTest::newRow("pump above peak") << true << "80"
                                     << "75.5"
                                     << "IDS_28"
                                     << "1,494.90"
                                     << "75.5";
    // Equal efficiencies read the same: 53.3 % is not above 53.3 %.
    QTest::newRow("fan equal to peak") << false << "53.3"
                                       << "53.3"
                                       << ""
                                       << "42,386.82"
                                       << "53.3";
    // A peak of 86.1 is above 86, so the design point stays as entered and no note appears.
    QTest::newRow("fan below peak") << false << "86"
                                    << "86.1"
                                    << ""
                                    << "68,391.50"
                                    << "86.0";
}

void TestCurveStep::designEfficiencyIsLimitedToThePeak() {
    QFETCH(bool, pump);
    QFETCH(QString, efficiency);
    QFETCH(QString, peak);
    QFETCH(QString, note);
    QFETCH(QString, designFlow);
    QFETCH(QString, designEfficiency);
    Session session(pump ? Application::Pump : Application::Fan, unitsWith(0, 1, 0));
    session.enterDesign(pump ? QStringLiteral("100") : QStringLiteral("4"), QStringLiteral("50"),
                        efficiency);
    QVERIFY(!session.window().flags().calcError);
    // The peak is lowered only after the entry chain has fitted, and the recalculation applies the
    // limit.
    session.set(Field::A145, peak);
    session.analysis.RecalculateAll();

    QCOMPARE(session.text(Field::A149), designFlow);
    QCOMPARE(session.text(Field::A144), designEfficiency);
    QCOMPARE(session.text(Field::A153), designFlow);
    // The fitted design flow is the number A149 holds, not only its text.
    QCOMPARE(session.curve().DesignFlow, session.model().number(Field::A149));
    QVERIFY(near(session.curve().DesignEfficiency, designEfficiency.toDouble() / 100.0));
    // The note id is looked up in the model's text table, so the caption is compared with the
    // shown text.
    const QString noteText = note.isEmpty() ? QString() : session.model().text(qPrintable(note));
    QCOMPARE(session.window().caption(Label::NOTE2), noteText);
    QCOMPARE(session.window().label(Label::NOTE1).visible, !note.isEmpty());
    QCOMPARE(session.window().isVisible(Panel::BEVELNOTE), !note.isEmpty());
    QVERIFY(session.prompter.messages().isEmpty()); // a note, never a dialog
    QVERIFY(!session.window().flags().calcError);
}

void TestCurveStep::efficiencyGivenModeKeepsTheDesignFlow() {
    DefaultFan fan;
    // LOCKA144 checked with A144 enabled selects the mode in which the typed efficiency is the
    // given value.
    fan.window().setChecked(Choice::LOCKA144, true);
    fan.window().setEnabled(Field::A144, true);
    fan.set({"A144=80.0", "A149=1.00"});
    // The fit keeps the 68,391.5 design flow and takes 80 % from A144, leaving A149's 1.00
    // unwritten; A148 follows as 0.9 x 80 = 72.0.
    fan.analysis.curves().FitCurve();
    QCOMPARE(fan.curve().DesignFlow, 68391.5);
    QVERIFY(near(fan.curve().DesignEfficiency, 0.8));
    QCOMPARE(fan.text(Field::A144), QStringLiteral("80.0"));
    QCOMPARE(fan.text(Field::A149), QStringLiteral("1.00"));
    QCOMPARE(fan.text(Field::A148), QStringLiteral("72.0"));
}

void TestCurveStep::endBeforeStartIsReported_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("startText");
    QTest::newRow("fan") << false << "IDS_25"
                         << "0";
    QTest::newRow("pump") << true << "IDS_27"
                          << "2,000.00";
}

void TestCurveStep::endBeforeStartIsReported() {
    QFETCH(bool, pump);
    QFETCH(QString, message);
    QFETCH(QString, startText);
    Session session(pump ? Application::Pump : Application::Fan, unitsWith(0, 1, 0));
    session.enterDesign(pump ? QStringLiteral("100") : QStringLiteral("4"), QStringLiteral("50"),
                        QStringLiteral("86"));
    // A start flow of 3,000 above an end flow of 2,000 has to raise the single message checked
    // below.
    session.set({"A158=3,000.00", "A159=2,000.00"});
    session.prompter.clear();
    session.analysis.curves().FitCurve();
    QCOMPARE(session.prompter.messageIds(), QStringList{message});
    QCOMPARE(session.prompter.messages().first().text,
             QStringLiteral("Curve end point needs to be greater than the start point."));
    // The fan resets the start field to "0" while the pump keeps its text; in both the curve
    // records start and end at 2,000.
    QCOMPARE(session.text(Field::A158), startText);
    QCOMPARE(session.curve().CurveStartFlow, 2000.0);
    QCOMPARE(session.curve().CurveEndFlow, 2000.0);
    QVERIFY(!session.window().flags().calcError);
}

// ---------------------------------------------------------------------------------------------

void TestCurveStep::redrawDrawsTheDefaultCurves() {
    DefaultFan fan;
    for (Series id :
         {Series::PointSeries2, Series::PointSeries2A, Series::PointSeries4, Series::PointSeries5A})
        QCOMPARE(fan.series(id).points.size(), std::size_t(201));
    for (Series id :
         {Series::PointSeries1, Series::PointSeries1A, Series::PointSeries3, Series::PointSeries5})
        QCOMPARE(fan.series(id).points.size(), std::size_t(111));
    // The fan curve from shut-off (1.2 x the design head) to free delivery at twice the flow.
    const SeriesPoints& curve = fan.series(Series::PointSeries2).points;
    // Shut-off at 1.2 x 4 = 4.8 in.wg; index 100 is 100 %, the design head.
    QCOMPARE(curve.front(), QPointF(0.0, 4.8));
    QVERIFY(near(curve[100].y(), 4.0));
    QCOMPARE(curve.back().x(), 200.0);
    QVERIFY(near(curve.back().y(), 0.0));
    const SeriesPoints& byFlow = fan.series(Series::PointSeries2A).points;
    QCOMPARE(byFlow.back().x(), 136783.0);
    // Index 50 is 50 % of 68,391.5, 34,195.75.
    QVERIFY(near(byFlow[50].x(), 34195.75));
    // The control curve: static head 0.8 rising to the design head at 100 %.
    const SeriesPoints& control = fan.series(Series::PointSeries1A).points;
    QVERIFY(near(control.front().y(), 0.8));
    QVERIFY(near(control[100].x(), 68391.5));
    QVERIFY(near(control[100].y(), 4.0));
    // At 110 %: 0.8 + 1.1² x (4 - 0.8) = 0.8 + 1.21 x 3.2.
    QVERIFY(near(fan.series(Series::PointSeries3).points.back().y(), 0.8 + 1.21 * 3.2));

    // The table runs on to 800 % although only 0 ... 200 % is drawn.
    const CurveTable& table = fan.curve().FanTable;
    QVERIFY(near(table.row(800).flow, 8.0 * 68391.5));
    // At 800 %, 8³ = 512 and 8² = 64 in the fitted cubic times the design head.
    QVERIFY(near(table.headAt(800), 4.0 * (-0.1 * 512 - 0.1 * 64 + 1.2)));

    const ChartState& chart1 = fan.window().chart(Chart::Chart1);
    // The flow axis is fixed at the end flow, not scaled automatically.
    QVERIFY(!chart1.bottom.automaticMaximum);
    QCOMPARE(chart1.bottom.maximum, 136783.0);
    QCOMPARE(chart1.bottom.title, QStringLiteral("Flow (cfm)"));
    QCOMPARE(fan.window().chart(Chart::Chart2).bottom.title, QStringLiteral("Flow (cfm)"));

    for (Series id :
         {Series::SurgeSeries1, Series::SurgeSeries2, Series::SurgeSeries3, Series::SurgeSeries4}) {
        // A start flow of 0 leaves each surge series as the one point (0, 0), black and two pixels
        // wide.
        QCOMPARE(fan.series(id).points, SeriesPoints{QPointF(0.0, 0.0)});
        QCOMPARE(fan.series(id).colour, colours::black);
        QCOMPARE(fan.series(id).penWidth, 2);
    }
    QCOMPARE(fan.curve().Surge.surgeStartPressure(), 4.0);
    for (Series id :
         {Series::PointSeries1, Series::PointSeries3, Series::PointSeries1A, Series::PointSeries5})
        QCOMPARE(fan.series(id).colour, colours::red);
    for (Series id :
         {Series::PointSeries2, Series::PointSeries4, Series::PointSeries2A, Series::PointSeries5A})
        QCOMPARE(fan.series(id).colour, colours::blue);
    QCOMPARE(fan.series(Series::PointSeries2).penWidth, 2);

    // A shorter end flow leaves the table whole and draws less, with the axis at the end flow.
    fan.set(Field::A159, QStringLiteral("102,587.25"));
    fan.analysis.RecalculateAll();
    // 102,587.25 is 1.5 times the design flow, so 0 to 150 % gives 151 points, while table row 800
    // is still there.
    QCOMPARE(fan.series(Series::PointSeries2).points.size(), std::size_t(151));
    QCOMPARE(fan.window().chart(Chart::Chart1).bottom.maximum, 102587.25);
    QVERIFY(near(fan.curve().FanTable.row(800).flow, 8.0 * 68391.5));
}

void TestCurveStep::redrawInCentimetresOfWater() {
    Session session(Application::Fan, unitsWith(1, 0, 0));
    session.enterDesign(QStringLiteral("10.16"), QStringLiteral("50"), QStringLiteral("86"));
    QVERIFY(!session.window().flags().calcError);
    QCOMPARE(session.window().chart(Chart::Chart1).left.title, QStringLiteral("cm wg"));
    const CurveState& curve = session.curve();
    QVERIFY(near(curve.DesignHead, 4.0));
    // A121 holds centimetres; the curve's static head is in in.wg, the field value over 2.54.
    QVERIFY(near(curve.StaticHead, session.model().number(Field::A121) / 2.54));
    // The curve and control points are the in.wg values of the table times 2.54.
    const SeriesPoints& byPercent = session.series(Series::PointSeries2).points;
    const SeriesPoints& byFlow = session.series(Series::PointSeries5A).points;
    QCOMPARE(byPercent.size(), std::size_t(201));
    // Each drawn head is the table's in.wg head times 2.54, while the flows stay as the table has
    // them.
    for (std::size_t i = 0; i < byPercent.size(); ++i) {
        const CurvePoint& row = curve.FanTable.row(static_cast<int>(i));
        QVERIFY(near(byPercent[i].y(), 2.54 * row.head));
        QVERIFY(near(byFlow[i].x(), row.flow));
        QVERIFY(near(byFlow[i].y(), 2.54 * row.head));
    }
    // 1.2 x 10.16 = 12.192, the 12.19 the point 1 field shows.
    QVERIFY(near(byPercent.front().y(), 12.19)); // point 1 as the field shows it
    QVERIFY(near(byPercent[100].y(), 10.16));
    const SeriesPoints& control = session.series(Series::PointSeries1A).points;
    QCOMPARE(control.size(), std::size_t(111));
    for (std::size_t i = 0; i < control.size(); ++i)
        QVERIFY(near(control[i].y(), 2.54 * curve.Control.point(static_cast<int>(i)).head));
    QVERIFY(near(control.front().y(), session.model().number(Field::A121)));
}

void TestCurveStep::surgeLineFromTheStartFlow() {
    DefaultFan fan;
    fan.set(Field::A158, QStringLiteral("34,195.75")); // 50 % of design flow
    fan.analysis.RecalculateAll();
    QVERIFY(!fan.window().flags().calcError);
    const CurveState& curve = fan.curve();
    // 34,195.75 / 68,391.5 = 0.5.
    QCOMPARE(curve.StartFlowRatio, 0.5);
    // The cubic at 0.5: -0.0125 - 0.025 + 1.2 = 1.1625 times the design head.
    QVERIFY(near(curve.Surge.surgeStartPressure(), 1.1625 * 4.0));
    // 18.6 x 0.5² = 4.65, the head the surge line ends at.
    QVERIFY(near(curve.Surge.surgeConstant(), 4.65 * 4.0));
    for (Series id :
         {Series::SurgeSeries1, Series::SurgeSeries2, Series::SurgeSeries3, Series::SurgeSeries4})
        QCOMPARE(fan.series(id).points.size(), std::size_t(151));
    const QPointF lastByPercent = fan.series(Series::SurgeSeries3).points.back();
    QVERIFY(near(lastByPercent.x(), 50.0));
    QVERIFY(near(lastByPercent.y(), 4.65));
    const QPointF lastByFlow = fan.series(Series::SurgeSeries1).points.back();
    QVERIFY(near(lastByFlow.x(), 34195.75));
    QVERIFY(near(lastByFlow.y(), 4.65));
    // The curve is drawn from the start flow on.
    QCOMPARE(fan.series(Series::PointSeries2).points.size(), std::size_t(151));
    QCOMPARE(fan.series(Series::PointSeries2).points.front().x(), 50.0);
}

void TestCurveStep::startFlowBeyondTwiceDesignTakesTheTableHead() {
    DefaultFan fan;
    fan.set(Field::A158, QStringLiteral("34,195.75"));
    // This first run at 50 % leaves a surge start pressure, which the 250 % start must replace.
    fan.analysis.RecalculateAll();
    // 250 % of design flow: no surge points, but the start head is the curve's own there and
    // not the one left from the 50 % start.
    fan.set({"A158=170,978.75", "A159=205,174.50"});
    fan.analysis.RecalculateAll();
    QVERIFY(!fan.window().flags().calcError);
    const CurveState& curve = fan.curve();
    QCOMPARE(curve.StartFlowRatio, 2.5);
    // At 2.5: 2.5³ = 15.625 and 2.5² = 6.25, so the ratio is 1.2 - 1.5625 - 0.625 = -0.9875 times
    // 4.
    QVERIFY(near(curve.Surge.surgeStartPressure(), 4.0 * (-0.1 * 15.625 - 0.1 * 6.25 + 1.2)));
    QCOMPARE(curve.Surge.surgeStartPressure(), curve.FanTable.headAt(250));
    QCOMPARE(fan.series(Series::SurgeSeries1).points.size(), std::size_t(1));
    // 205,174.50 is three times the design flow, so 250 % to 300 % gives 51 points, with the surge
    // line a single point.
    QCOMPARE(fan.series(Series::PointSeries2).points.size(), std::size_t(51));
}

void TestCurveStep::staticHeadAboveDesignHeadIsCorrected() {
    DefaultFan fan;
    fan.set(Field::A121, QStringLiteral("5.00"));
    // A static head of 5.00 above the design head of 4 raises IDS_15 and is written back as 4.00.
    fan.analysis.curves().redrawCurves();
    QCOMPARE(fan.prompter.messageIds(), QStringList{"IDS_15"});
    QCOMPARE(fan.text(Field::A121), QStringLiteral("4.00"));
    QCOMPARE(fan.curve().StaticHead, fan.curve().DesignHead);
    // The control curve is flat at the design head.
    for (const QPointF& point : fan.series(Series::PointSeries1).points)
        QVERIFY(near(point.y(), 4.0));
    QVERIFY(!fan.window().flags().calcError);
}

void TestCurveStep::redrawKeepsTheShapeTheCurveWasFittedFor() {
    DefaultFan fan;
    // The shape switch changes but no new fit is made (its checks failed): the cubic is still
    // drawn as the cubic it is.
    fan.window().setChecked(Choice::HORIZ, false);
    fan.analysis.curves().redrawCurves();
    const SeriesPoints& curve = fan.series(Series::PointSeries2).points;
    // The cubic at 0.5 gives 1.1625 x 4; a quadratic drawing would give 1.2 x 4.
    QVERIFY(near(curve[50].y(), 4.0 * 1.1625));
    QVERIFY(near(fan.curve().FanTable.headAt(50), 4.0 * 1.1625));
    // The next fit takes the new shape: the quadratic through the same points.
    fan.analysis.RecalculateAll();
    QVERIFY(!fan.curve().Horizontal);
    // The quadratic at 0.5: -0.1 + 0.1 + 1.2 = 1.2 times the design head.
    QVERIFY(near(fan.series(Series::PointSeries2).points[50].y(), 4.0 * 1.2));
}

// ---------------------------------------------------------------------------------------------

void TestCurveStep::curveDataChecks_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("showDialogs");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("expected");

    // Defaults pass, with A153 holding the design flow.
    QTest::newRow("defaults") << QStringList{} << true << true << true << "" << QStringList{}
                              << QStringList{"A153=68,391.50"};
    // A149's text is copied into A153 as it stands, unformatted.
    QTest::newRow("design flow copied to the curve")
        << QStringList{"A153=1.00", "A149=68391.5"} << true << false << true << "" << QStringList{}
        << QStringList{"A153=68391.5"};
    // With the curve horizontal, point 1 at the design flow fails with note IDS_60; a dialog
    // appears only when dialogs are asked for.
    QTest::newRow("point 1 at design flow, horizontal")
        << QStringList{"A152=68,391.50"} << true << false << false << "IDS_60" << QStringList{}
        << QStringList{};
    QTest::newRow("point 1 at design flow, horizontal, dialogs")
        << QStringList{"A152=68,391.50"} << true << true << false << "IDS_60"
        << QStringList{"IDS_60"} << QStringList{};
    // Point 2 at the design flow fails with IDS_64 at the same head and with IDS_63 at another.
    QTest::newRow("point 2 at design flow, same head")
        << QStringList{"A154=68,391.50", "A157=4.00"} << true << true << false << "IDS_64"
        << QStringList{"IDS_64"} << QStringList{};
    QTest::newRow("point 2 at design flow, other head")
        << QStringList{"A154=68,391.50"} << true << true << false << "IDS_63"
        << QStringList{"IDS_63"} << QStringList{};
    // The additional point at the peak flow fails with dialog IDS_73 but never a note.
    QTest::newRow("additional point at peak flow, dialogs")
        << QStringList{"A151=68,391.50"} << true << true << false << "" << QStringList{"IDS_73"}
        << QStringList{};
    QTest::newRow("additional point at peak flow") << QStringList{"A151=68,391.50"} << true << false
                                                   << false << "" << QStringList{} << QStringList{};
    // An end flow below the design flow raises IDS_10 even with dialogs off, resets the end to
    // twice the design flow and the start to "0", and the data still pass.
    QTest::newRow("end below design flow")
        << QStringList{"A159=50,000.00", "A158=10,000.00"} << true << false << true << "IDS_10"
        << QStringList{"IDS_10"} << QStringList{"A159=136,783.00", "A158=0"};
    // After that reset the point 1 check still runs and fails with note IDS_60.
    QTest::newRow("end below design flow, then point 1")
        << QStringList{"A159=50,000.00", "A152=70,000.00"} << true << false << false << "IDS_60"
        << QStringList{"IDS_10"} << QStringList{"A159=136,783.00", "A158=0"};
    // 43 is half the peak of 86 and passes; 42.9 is below half and fails with IDS_75.
    QTest::newRow("additional efficiency half the peak")
        << QStringList{"A146=43"} << true << true << true << "" << QStringList{}
        << QStringList{"A146=43"};
    QTest::newRow("additional efficiency below half the peak")
        << QStringList{"A146=42.9", "A145=86"} << true << true << false << "IDS_75"
        << QStringList{"IDS_75"} << QStringList{"A146=42.9", "A145=86.0"};
    // A peak of 80 below the design 86 fails with note IDS_70 and no dialog, and the fields keep
    // their texts.
    QTest::newRow("peak below the design efficiency")
        << QStringList{"A145=80", "A150=70,000.00", "A146=64.0"} << true << false << false
        << "IDS_70" << QStringList{} << QStringList{"A144=86.0", "A145=80.0"};
    // Design efficiency and peak both typed as 80 fail with IDS_71, and A144 is expected back at
    // 86.0.
    QTest::newRow("design efficiency above the peak")
        << QStringList{"A144=80.0", "A145=80", "A150=70,000.00", "A146=64.0"} << true << true
        << false << "IDS_71" << QStringList{"IDS_71"} << QStringList{"A144=86.0"};
    // A curve that is not horizontal accepts point 1 beyond the design flow.
    QTest::newRow("curve not horizontal, point 1 beyond design")
        << QStringList{"A152=80,000.00", "A155=3.00"} << false << false << true << ""
        << QStringList{} << QStringList{};
}

void TestCurveStep::curveDataChecks() {
    QFETCH(QStringList, entries);
    QFETCH(bool, horizontal);
    QFETCH(bool, showDialogs);
    QFETCH(bool, valid);
    QFETCH(QString, note);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, expected);
    DefaultFan fan;
    // An earlier note is shown first, so rows that expect no note prove the check clears it.
    fan.model().showCurveNote(QStringLiteral("an earlier note"));
    fan.window().setChecked(Choice::HORIZ, horizontal);
    fan.set(entries);
    QCOMPARE(fan.analysis.curves().CheckCurveData(showDialogs), valid);
    const QString noteText = note.isEmpty() ? QString() : fan.model().text(qPrintable(note));
    QCOMPARE(fan.window().caption(Label::NOTE2), noteText);
    QCOMPARE(fan.window().label(Label::NOTE2).visible, !note.isEmpty());
    QCOMPARE(fan.window().isVisible(Panel::BEVELNOTE), !note.isEmpty());
    QCOMPARE(fan.prompter.messageIds(), dialogs);
    // Every dialog the checks raise is informational with only an OK button.
    for (const PromptMessage& message : fan.prompter.messages()) {
        QCOMPARE(message.kind, PromptKind::Information);
        QCOMPARE(message.buttons, PromptButtons::Ok);
    }
    for (const QString& entry : expected) {
        const QStringList parts = entry.split(u'=');
        QCOMPARE(fan.text(*fieldByName(parts[0])), parts[1]);
    }
}

// Runs the tests with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(TestCurveStep)
#include "tst_curvestep.moc"

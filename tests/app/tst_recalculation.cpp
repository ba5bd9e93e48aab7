// One analysis from the defaults of a new fan or pump analysis through the recalculation
// driver: the design data typed and left as a user would, then every result read from the
// labels and the typed results, including the failure paths that must leave earlier results
// whole.

#include "app/Analysis.h"
#include "app/ScriptedPrompter.h"

#include "support/Near.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace wattmere;

// Registers Field as a metatype so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(wattmere::Field)

namespace {

using wattmere::testing::near;

// A new analysis whose system data step the user has filled in: electricity cost, motor and
// drive power, drive cost and shaft power (design head 4 and efficiency 86 are defaults of a
// fan; a pump needs its heads typed too).
struct Session {
    ScriptedPrompter prompter;
    // Built after the prompter, whose messages and answers it uses.
    Analysis analysis{prompter};

    // Units are set before create and before the new analysis is set up, so the pump heads below
    // are read in those units. Each value goes through enterField, so every exit runs its checks
    // and calculations. Motor and drive power (60) go in before shaft power (50), keeping the
    // shaft no larger than either. Shaft power goes in last, completing the design point from head
    // and efficiency. The prompter is then cleared so each test sees only its own messages.
    explicit Session(Application application = Application::Fan) {
        // A pump's heads in ft.wg, the base unit of the worked examples.
        UnitSettings units;
        units.pumpPressure = 1;
        analysis.model().setUnits(units);
        analysis.create();
        analysis.setUpNewAnalysis(application);
        if (application == Application::Pump) {
            type(Field::A120, "100");
            type(Field::A121, "0");
            type(Field::A123, "0");
            type(Field::A174, "80");
        }
        type(Field::A104, "0.1");
        type(Field::A105, "60");
        type(Field::A125, "60");
        type(Field::A109, "15000");
        type(Field::A122, "50");
        prompter.clear();
    }
    // The texts are plain ASCII literals, so Latin-1 conversion keeps them unchanged.
    void type(Field id, const char* text) { analysis.enterField(id, QString::fromLatin1(text)); }
    QString text(Field id) const { return analysis.window().text(id); }
    QString caption(Label id) const { return analysis.window().caption(id); }
    const CalculationState& results() const { return analysis.results(); }
    const NumberText& numbers() const { return analysis.model().numbers(); }
};

} // namespace

class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void typedDesignDataCompleteTheDesignPoint_data();
    void typedDesignDataCompleteTheDesignPoint();
    void resultsReachTheLabels();
    void aRecalculationAnnouncesExactlyWhatItChanged_data();
    void aRecalculationAnnouncesExactlyWhatItChanged();
    void hoursPerYear_data();
    void hoursPerYear();
    void defaultCurveIsFitted();
    void surgeLineAtHalfTheDesignFlow();
    void inletGuideVanesAtHalfFlow();
    void twoSpeedMotorWithoutLowSpeedFlow();
    void bandFlowAboveOneHundredReadsTheLastPoint();
    void curveWorkSurvivesLaterSystemDataExits();
    void singularFitStopsTheEnergyCalculation();
    void removedPressureDropAboveTheHead_data();
    void removedPressureDropAboveTheHead();
    void failingCalculationDuringAPageChange_data();
    void failingCalculationDuringAPageChange();
};

// These are the texts after the session's setup has completed the design point. The efficiency
// flow equals the design flow 68,391.50. The additional flow is half of it, 34,195.75, and the end
// flow is twice it, 136,783.00. Point 1 head 4.80 is 1.2 times the design head 4, and the
// additional efficiency 68.8 is 0.8 times 86.
void TestRecalculation::typedDesignDataCompleteTheDesignPoint_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const int fan = static_cast<int>(Application::Fan);
    const int pump = static_cast<int>(Application::Pump);
    QTest::newRow("fan design flow") << fan << "A175"
                                     << "68,391.50";
    QTest::newRow("fan efficiency flow") << fan << "A149"
                                         << "68,391.50";
    QTest::newRow("fan additional flow") << fan << "A151"
                                         << "34,195.75";
    QTest::newRow("fan end flow") << fan << "A159"
                                  << "136,783.00";
    QTest::newRow("fan point 1 head") << fan << "A155"
                                      << "4.80";
    QTest::newRow("fan additional efficiency") << fan << "A146"
                                               << "68.8";
    QTest::newRow("pump design flow") << pump << "A175"
                                      << "1,584.00";
}

void TestRecalculation::typedDesignDataCompleteTheDesignPoint() {
    QFETCH(int, application);
    QFETCH(QString, field);
    QFETCH(QString, text);
    // A complete setup must end without the calculation error flag and without any message.
    const Session session(static_cast<Application>(application));
    QCOMPARE(session.text(*fieldByName(field)), text);
    QVERIFY(!session.analysis.window().flags().calcError);
    QVERIFY(session.prompter.messages().isEmpty());
}

void TestRecalculation::aRecalculationAnnouncesExactlyWhatItChanged_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("seriesChange");
    QTest::addColumn<bool>("curvesChange");
    // Costs change labels only; the charts of a recalculation show power and energy.
    QTest::newRow("electricity cost") << Field::A104 << "0.2" << false << false;
    QTest::newRow("drive cost") << Field::A109 << "25000" << false << false;
    QTest::newRow("duty share") << Field::A114 << "30" << true << false;
    QTest::newRow("set point head") << Field::A121 << "1.5" << true << true;
}

void TestRecalculation::aRecalculationAnnouncesExactlyWhatItChanged() {
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(bool, seriesChange);
    QFETCH(bool, curvesChange);
    Session session;
    WindowState& window = session.analysis.window();
    // This first run brings every series, chart and flag up to date. The spied run that follows
    // then starts from a settled state.
    session.analysis.RecalculateAll();

    // A recalculation of unchanged data changes nothing and announces nothing.
    QSignalSpy series(&window, &WindowState::seriesChanged);
    QSignalSpy charts(&window, &WindowState::chartChanged);
    QSignalSpy flags(&window, &WindowState::flagsChanged);
    session.analysis.RecalculateAll();
    QCOMPARE(series.count() + charts.count() + flags.count(), 0);

    // Snapshots of every series and chart let the test find which ones really changed,
    // independently of the signals.
    std::vector<SeriesState> seriesBefore;
    for (int i = 0; i < countOf<Series>(); ++i)
        seriesBefore.push_back(window.series(static_cast<Series>(i)));
    std::vector<ChartState> chartsBefore;
    for (int i = 0; i < countOf<Chart>(); ++i)
        chartsBefore.push_back(window.chart(static_cast<Chart>(i)));

    // The new text stands in the field, then one recalculation runs (a field exit would run
    // its own checks and calculations first).
    window.setText(field, text);
    session.analysis.RecalculateAll();
    QVERIFY(!window.flags().calcError);

    QSet<int> changedSeries;
    for (int i = 0; i < countOf<Series>(); ++i)
        if (!sameSeries(seriesBefore[i], window.series(static_cast<Series>(i))))
            changedSeries.insert(i);
    QSet<int> announcedSeries;
    // The first signal argument names the series. The announced set must match the changed set,
    // and the signal count must match its size. A series is therefore neither announced twice nor
    // announced without a change.
    for (const QList<QVariant>& arguments : series)
        announcedSeries.insert(indexOf(arguments.at(0).value<Series>()));
    QCOMPARE(announcedSeries, changedSeries);
    QCOMPARE(series.count(), changedSeries.size()); // each once
    QCOMPARE(!changedSeries.isEmpty(), seriesChange);
    QCOMPARE(changedSeries.contains(indexOf(Series::PointSeries1)), curvesChange);

    QSet<int> changedCharts;
    for (int i = 0; i < countOf<Chart>(); ++i)
        if (!(chartsBefore[i] == window.chart(static_cast<Chart>(i))))
            changedCharts.insert(i);
    QSet<int> announcedCharts;
    for (const QList<QVariant>& arguments : charts)
        announcedCharts.insert(indexOf(arguments.at(0).value<Chart>()));
    QCOMPARE(announcedCharts, changedCharts);
    QCOMPARE(charts.count(), changedCharts.size());
    QCOMPARE(flags.count(), 0);

    // Running again on the same data must announce nothing, so the second run left no stale state
    // behind.
    series.clear();
    charts.clear();
    session.analysis.RecalculateAll();
    QCOMPARE(series.count() + charts.count() + flags.count(), 0);
}

void TestRecalculation::resultsReachTheLabels() {
    const Session session;
    const EnergyResults& energy = session.results().energy();
    const NumberText& numbers = session.numbers();
    QVERIFY(energy.Drive.AnnualEnergy > 0.0);
    // Band 10 is the 100 % band and shows on the first row of the drive column.
    QCOMPARE(session.caption(Label::POWERD100),
             numbers.FormatGrouped(energy.Drive.InputPower[100] * 0.746));
    QCOMPARE(session.caption(Label::END90), numbers.FormatGrouped(energy.Drive.BandEnergy[9]));
    QCOMPARE(session.caption(Label::DRIVETOTALKWHR),
             numbers.FormatGrouped(energy.Drive.AnnualEnergy));
    // Electricity cost 0.1 was typed into A104, so the annual cost is 0.1 times the annual energy.
    QCOMPARE(energy.Drive.AnnualEnergyCost, 0.1 * energy.Drive.AnnualEnergy);
    // The drive draws less than the inlet guide vanes it replaces at part load.
    QVERIFY(energy.Drive.AnnualEnergy < energy.InletGuideVane.AnnualEnergy);
    QCOMPARE(session.caption(Label::TOTAL_INI_COST_DRIVE), QStringLiteral("$ 0"));
}

// 12 hours on 5 days over 52 weeks gives 3,120. The all-year row expects 8,760, which is 24 × 365,
// not 24 × 7 × 52 = 8,736.
void TestRecalculation::hoursPerYear_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("caption");
    QTest::newRow("all year") << "24"
                              << "7"
                              << "8,760 Hrs";
    QTest::newRow("office hours") << "12"
                                  << "5"
                                  << "3,120 Hrs";
}

void TestRecalculation::hoursPerYear() {
    QFETCH(QString, hours);
    QFETCH(QString, days);
    QFETCH(QString, caption);
    Session session;
    // Both entries go through their exits, so the hours label is recalculated without an explicit
    // RecalculateAll.
    session.analysis.enterField(Field::A101, hours);
    session.analysis.enterField(Field::A102, days);
    QCOMPARE(session.caption(Label::TOTHOURS), caption);
    QCOMPARE(session.caption(Label::TOTHOURS2), caption);
}

void TestRecalculation::defaultCurveIsFitted() {
    Session session;
    // A reference, so reads after the second recalculation see the refitted coefficients.
    const CurveState& curve = session.results().Curve;
    // The default cubic has a = b = -0.1, c = 0 and d = 1.2. At full flow it gives -0.1 - 0.1 +
    // 1.2 = 1.0, and at zero flow 1.2, matching the 4.80 point 1 head on a design head of 4. The
    // quadratic -0.4, 0.2, 1.2 also gives 1.0 at full flow. The default curve series holds 201
    // points.
    QVERIFY(near(curve.Coefficients.a, -0.1) && near(curve.Coefficients.b, -0.1));
    QVERIFY(std::abs(curve.Coefficients.c) < 1e-12 && near(curve.Coefficients.d, 1.2));
    QVERIFY(near(curve.Quadratic.qa, -0.4) && near(curve.Quadratic.qb, 0.2) &&
            near(curve.Quadratic.qc, 1.2));
    QCOMPARE(session.analysis.window().series(Series::PointSeries2).points.size(), 201u);

    // With the horizontal option off, the coefficients become the quadratic's and d drops to zero.
    session.analysis.window().setChecked(Choice::HORIZ, false);
    session.analysis.RecalculateAll();
    QVERIFY(near(curve.Coefficients.a, -0.4) && near(curve.Coefficients.b, 0.2) &&
            near(curve.Coefficients.c, 1.2));
    QCOMPARE(curve.Coefficients.d, 0.0);
}

void TestRecalculation::surgeLineAtHalfTheDesignFlow() {
    Session session;
    // A158 is set to half the design flow, 34,195.75.
    session.analysis.window().setText(Field::A158, QStringLiteral("34,195.75"));
    session.analysis.RecalculateAll();
    const SurgeLine& surge = session.results().Curve.Surge;
    // The default cubic at half flow gives -0.1·0.125 - 0.1·0.25 + 1.2 = 1.1625, times head 4.
    // Dividing 1.1625 by 0.5² gives the constant 4.65. The surge line and its series both hold 151
    // points.
    QVERIFY(near(surge.surgeStartPressure(), 1.1625 * 4.0));
    QVERIFY(near(surge.surgeConstant(), 4.65 * 4.0));
    QCOMPARE(surge.pointCount(), 151);
    QCOMPARE(session.analysis.window().series(Series::SurgeSeries1).points.size(), 151u);
}

void TestRecalculation::inletGuideVanesAtHalfFlow() {
    Session session;
    session.type(Field::A121, "0");
    // r = x^2 = 0.25, f = r x = 0.125, shaft fraction f + 0.45 (1 - f) = 0.51875.
    const double shaft = 0.51875 * 50.0;
    const double fullLoadLoss = (1.0 - 0.9) * 60.0 / 0.9;
    const double motorLoss = (0.51 + 0.49 * std::pow(shaft / 60.0, 2)) * fullLoadLoss;
    // Index 50 is half flow. The motor loss is scaled from the full-load loss by the load fraction
    // of the 60 motor.
    QVERIFY(near(session.results().energy().InletGuideVane.InputPower[50], shaft + motorLoss));
}

void TestRecalculation::twoSpeedMotorWithoutLowSpeedFlow() {
    Session session;
    // Half speed lifts a quarter of the design head: with a set point of a quarter of the
    // design head the low speed creates no flow.
    session.type(Field::A121, "1");
    // The comparison is chosen before the recalculation so that run covers the low speed case.
    // showSelectedComparison then writes the error label and blanks the 90 % power caption.
    session.analysis.clickComparison(Choice::R3);
    session.analysis.RecalculateAll();
    session.analysis.energy().showSelectedComparison();
    QVERIFY(session.results().energy().LowSpeed.LowSpeedNoFlow);
    QVERIFY(session.analysis.window().label(Label::ERROR_LABEL).visible);
    QCOMPARE(session.caption(Label::ERROR_LABEL), session.analysis.model().text("IDS_93"));
    QCOMPARE(session.caption(Label::POWER90), QString());
}

void TestRecalculation::bandFlowAboveOneHundredReadsTheLastPoint() {
    Session session;
    // The text is set directly, bypassing the exit's range clamp, so the calculation itself must
    // cope with a flow above 100.
    session.analysis.window().setText(Field::A160, QStringLiteral("101")); // as a file may hold
    session.analysis.window().setText(Field::A110, QStringLiteral("10"));
    session.analysis.window().setText(Field::A115, QStringLiteral("13"));
    session.analysis.RecalculateAll();
    QVERIFY(!session.analysis.window().flags().calcError);
    const SystemResult& drive = session.results().energy().Drive;
    QCOMPARE(session.caption(Label::POWERD100),
             session.numbers().FormatGrouped(drive.InputPower[100] * 0.746));
    // Band 10 uses the power at index 100, the last point, rather than reading past it.
    QVERIFY(near(drive.BandEnergy[10],
                 session.results().Duty.BandHours[10] * drive.InputPower[100] * 0.746));
}

void TestRecalculation::curveWorkSurvivesLaterSystemDataExits() {
    Session session; // the design flow was completed from head, shaft power and efficiency
    session.analysis.window().setAdvancedModeOn(true);
    // The user's curve value is placed without an exit. A cost exit does not change the design
    // point, so the value and the refitted curve survive.
    session.analysis.window().setText(Field::A157, QStringLiteral("1.00")); // the user's curve
    session.type(Field::A104, "0.2");
    QCOMPARE(session.text(Field::A157), QStringLiteral("1.00"));
    QVERIFY(std::abs(session.results().Curve.Points.h2 - 0.25) < 1e-12);
    // A real change of the design point brings the default curve data back.
    session.type(Field::A122, "40");
    QCOMPARE(session.text(Field::A157), QStringLiteral("0.00"));
}

void TestRecalculation::singularFitStopsTheEnergyCalculation() {
    Session session;
    // The annual cost from the setup, kept to show that a failed run leaves the old results in
    // place.
    const double before = session.results().energy().Drive.AnnualEnergyCost;
    // Point 1 on the design point with a quadratic curve: the three points are two.
    session.analysis.window().setChecked(Choice::HORIZ, false);
    // Point 1 is copied onto the design point's flow and head, so the quadratic fit has only two
    // distinct points.
    session.analysis.window().setText(Field::A152, session.text(Field::A149));
    session.analysis.window().setText(Field::A155, session.text(Field::A156));
    session.analysis.window().setText(Field::A104, QStringLiteral("0.2"));
    session.analysis.RecalculateAll();
    QVERIFY(session.analysis.window().flags().calcError);
    // The cost was raised to 0.2, yet the cost result is unchanged, so the failing run wrote no
    // energy results.
    QCOMPARE(session.results().energy().Drive.AnnualEnergyCost, before);
}

void TestRecalculation::removedPressureDropAboveTheHead_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("message");
    // Each application has its own message id for a drop above the head: 5 over 4 for the fan, 45
    // over 40 for the pump.
    QTest::newRow("fan") << static_cast<int>(Application::Fan) << "4"
                         << "5"
                         << "IDS_16";
    QTest::newRow("pump") << static_cast<int>(Application::Pump) << "40"
                          << "45"
                          << "IDS_17";
}

void TestRecalculation::removedPressureDropAboveTheHead() {
    QFETCH(int, application);
    QFETCH(QString, head);
    QFETCH(QString, drop);
    QFETCH(QString, message);
    Session session(static_cast<Application>(application));
    // Entering the head first lets a full recalculation set the energy that must later stay
    // unchanged.
    session.analysis.enterField(Field::A120, head);
    const double before = session.results().energy().Drive.AnnualEnergy;
    QVERIFY(before > 0.0);
    // Leaving the field only checks quietly and does not recalculate.
    session.analysis.enterField(Field::A123, drop);
    QVERIFY(session.prompter.messages().isEmpty());
    session.analysis.window().setText(Field::A104, QStringLiteral("0.3"));
    // Only this full recalculation reports the drop. It posts one message, keeps the earlier
    // energy, stays on calculation page 1 and does not set the error flag.
    session.analysis.RecalculateAll();
    QCOMPARE(session.prompter.messageIds(), QStringList{message});
    QCOMPARE(session.results().energy().Drive.AnnualEnergy, before);
    QCOMPARE(session.analysis.window().calcPage(), 1);
    QVERIFY(!session.analysis.window().flags().calcError);
}

void TestRecalculation::failingCalculationDuringAPageChange_data() {
    QTest::addColumn<bool>("stepChange");
    QTest::newRow("page change") << true;
    QTest::newRow("field exit") << false;
}

void TestRecalculation::failingCalculationDuringAPageChange() {
    QFETCH(bool, stepChange);
    Session session;
    const double before = session.results().energy().Drive.AnnualEnergy;
    // An additional efficiency below a third of the peak leaves the efficiency curve without
    // a logarithm.
    session.analysis.window().setText(Field::A146, QStringLiteral("20.0"));
    // The step-change flag decides only whether message IDS_18 is posted. The NOTE2 label shows
    // the IDS_19 text and the earlier energy is kept in both rows.
    session.analysis.window().setStepChange(stepChange);
    session.analysis.RecalculateAll();
    QVERIFY(session.analysis.window().flags().calcError);
    QCOMPARE(session.prompter.messageIds(), stepChange ? QStringList{"IDS_18"} : QStringList{});
    QCOMPARE(session.caption(Label::NOTE2), session.analysis.model().text("IDS_19"));
    QVERIFY(session.analysis.window().label(Label::NOTE2).visible);
    QCOMPARE(session.results().energy().Drive.AnnualEnergy, before);
}

QTEST_GUILESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"

// A complete energy run gives the same record whatever the record held before: the pass
// writes or clears every entry, so a reused scratch record never shows an earlier run. A run
// that computes only the two-speed motor again on the results of the other inputs gives the
// record of the whole run.

#include "EnergyFixtures.h"
#include "calc/EnergyCalculation.h"

#include <QTest>

#include <cstring>
#include <memory>

using namespace wattmere;

namespace {

// Equal bits, entry by entry (a stale NaN would compare unequal to itself otherwise).
template <typename Array> bool sameEntries(const Array& a, const Array& b) {
    // sizeof a counts the whole array object, so this compares entry by entry only for an array
    // type that holds its entries inline and nothing else; identical NaN bit patterns then match
    // where == would fail.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// A system matches only if its per-band arrays and both annual totals agree bit for bit; the
// totals also go through memcmp, so a NaN in both records still counts as equal.
bool sameSystem(const SystemResult& a, const SystemResult& b) {
    return sameEntries(a.InputPower, b.InputPower) && sameEntries(a.LimitFlag, b.LimitFlag) &&
           sameEntries(a.BandEnergy, b.BandEnergy) &&
           std::memcmp(&a.AnnualEnergy, &b.AnnualEnergy, sizeof(double)) == 0 &&
           std::memcmp(&a.AnnualEnergyCost, &b.AnnualEnergyCost, sizeof(double)) == 0;
}

// QVERIFY and QCOMPARE return from this helper only, not from the calling test, so a caller that
// checks several records must test QTest::currentTestFailed itself to stop at the first mismatch.
void verifySameRecord(const EnergyResults& result, const EnergyResults& expected) {
    QVERIFY(sameSystem(result.Drive, expected.Drive));
    QVERIFY(sameSystem(result.ConstantVolume, expected.ConstantVolume));
    QVERIFY(sameSystem(result.Cycling, expected.Cycling));
    QVERIFY(sameSystem(result.TwoSpeedMotor, expected.TwoSpeedMotor));
    QVERIFY(sameSystem(result.Damper, expected.Damper));
    QVERIFY(sameSystem(result.InletGuideVane, expected.InletGuideVane));
    QVERIFY(sameEntries(result.TwoSpeedHighInput, expected.TwoSpeedHighInput));
    QVERIFY(sameEntries(result.TwoSpeedLowInput, expected.TwoSpeedLowInput));
    QVERIFY(sameEntries(result.TwoSpeedWeighted, expected.TwoSpeedWeighted));
    // The low-speed pair is compared by value, not by bits, unlike the arrays around it.
    QCOMPARE(result.LowSpeed, expected.LowSpeed);
    QCOMPARE(result.LowSpeedFlow, expected.LowSpeedFlow);
    QVERIFY(sameEntries(result.BandHours, expected.BandHours));
}

} // namespace

Q_DECLARE_METATYPE(wattmere::LowSpeedSolution)

class TestEnergyScratch : public QObject {
    Q_OBJECT
private slots:
    void aUsedRecordReadsAsAFreshOne_data();
    void aUsedRecordReadsAsAFreshOne();
    void aTwoSpeedRerunGivesTheWholeRun_data();
    void aTwoSpeedRerunGivesTheWholeRun();
};

// The rows cover each application with and without the two-speed motor, plus one pump row in which
// one band has no flow at all.
void TestEnergyScratch::aUsedRecordReadsAsAFreshOne_data() {
    QTest::addColumn<int>("analysis");
    QTest::addColumn<bool>("twoSpeed");
    QTest::addColumn<bool>("zeroFlowBand");
    QTest::newRow("fan") << int(Application::Fan) << false << false;
    QTest::newRow("pump") << int(Application::Pump) << false << false;
    QTest::newRow("fan, two-speed motor") << int(Application::Fan) << true << false;
    QTest::newRow("pump, two-speed motor") << int(Application::Pump) << true << false;
    QTest::newRow("pump, a band at 0 % flow") << int(Application::Pump) << false << true;
}

void TestEnergyScratch::aUsedRecordReadsAsAFreshOne() {
    QFETCH(int, analysis);
    QFETCH(bool, twoSpeed);
    QFETCH(bool, zeroFlowBand);
    EnergyInputs in = testing::defaultFanInputs();
    in.Analysis = static_cast<Application>(analysis);
    in.TwoSpeed.Selected = twoSpeed;
    in.TwoSpeed.FullSpeedTimePercent = 40.0;
    in.TwoSpeed.ReducedSpeedTimePercent = 60.0;
    DutyCycle duty = testing::defaultDuty();
    // Only band index 4 is set to 0 % flow; every other band keeps the default duty.
    if (zeroFlowBand)
        duty.BandFlowPercent[4] = 0;

    // make_unique value-initialises the record, so the reference run starts from a record with no
    // leftovers.
    const auto fresh = std::make_unique<EnergyResults>();
    QCOMPARE(runEnergyCalculation(in, duty, {}, *fresh), EnergyOutcome::Completed);

    // A record full of leftovers: every double NaN, every flag and count 0xFF...
    const auto used = std::make_unique<EnergyResults>();
    // With every byte 0xFF, any entry the run leaves unwritten keeps that pattern and so differs
    // from the fresh record.
    std::memset(static_cast<void*>(used.get()), 0xFF, sizeof(EnergyResults));
    QCOMPARE(runEnergyCalculation(in, duty, {}, *used), EnergyOutcome::Completed);
    // ... and one that held the other application's run.
    const auto reused = std::make_unique<EnergyResults>();
    EnergyInputs other = in;
    // The earlier run switches to the other application and always selects the two-speed motor, so
    // its two-speed arrays and low-speed values are filled before the record is reused.
    other.Analysis = in.Analysis == Application::Fan ? Application::Pump : Application::Fan;
    other.TwoSpeed.Selected = true;
    QCOMPARE(runEnergyCalculation(other, duty, {}, *reused), EnergyOutcome::Completed);
    // The second run reuses that record with the row's own inputs, including rows that leave the
    // two-speed motor off.
    QCOMPARE(runEnergyCalculation(in, duty, {}, *reused), EnergyOutcome::Completed);

    // Both the poisoned record and the reused one must match the fresh record; the early return
    // keeps the first mismatch as the one reported.
    for (const EnergyResults* result : {used.get(), reused.get()}) {
        verifySameRecord(*result, *fresh);
        if (QTest::currentTestFailed())
            return;
    }
}

// Each row fills a scratch record once with selectedBefore, then reruns only the two-speed motor
// with selectedAfter and compares that with a whole run from a fresh record that gets the same
// previous solution.
void TestEnergyScratch::aTwoSpeedRerunGivesTheWholeRun_data() {
    QTest::addColumn<int>("analysis");
    QTest::addColumn<bool>("selectedBefore");
    QTest::addColumn<bool>("selectedAfter");
    QTest::addColumn<LowSpeedSolution>("previous");
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<bool>("solverFails");
    const int fan = int(Application::Fan);
    const int pump = int(Application::Pump);
    const LowSpeedSolution none{};
    const LowSpeedSolution solved{63, 61, false};
    const LowSpeedSolution noFlow{100, 100, true};
    QTest::newRow("fan, motor selected") << fan << false << true << none << 0.8 << false;
    QTest::newRow("fan, motor deselected") << fan << true << false << solved << 0.8 << false;
    QTest::newRow("pump, motor selected") << pump << false << true << none << 0.8 << false;
    QTest::newRow("pump, motor deselected") << pump << true << false << solved << 0.8 << false;
    // The motor stays off in both runs, so only the previous solver state differs between the
    // rerun and the whole run.
    QTest::newRow("another solver state only") << fan << false << false << noFlow << 0.8 << false;
    QTest::newRow("low speed too weak") << fan << false << true << solved << 1.0 << false;
    // Quadratic coefficients of 1.0 make both the whole run and the rerun report
    // TwoSpeedSolverFailure.
    QTest::newRow("solver fails") << fan << false << true << solved << 0.0 << true;
}

void TestEnergyScratch::aTwoSpeedRerunGivesTheWholeRun() {
    QFETCH(int, analysis);
    QFETCH(bool, selectedBefore);
    QFETCH(bool, selectedAfter);
    QFETCH(LowSpeedSolution, previous);
    QFETCH(double, staticHead);
    QFETCH(bool, solverFails);
    EnergyInputs in = testing::defaultFanInputs();
    in.Analysis = static_cast<Application>(analysis);
    in.StaticHead = staticHead;
    // The "low speed too weak" row is the only one with a static head of exactly 1.0; it also
    // clears the removed pressure drop.
    if (staticHead == 1.0)
        in.RemovedPressureDrop = 0.0;
    if (solverFails)
        in.Quadratic = {1.0, 1.0, 1.0}; // the estimate divides by zero
    in.TwoSpeed.FullSpeedTimePercent = 40.0;
    in.TwoSpeed.ReducedSpeedTimePercent = 60.0;
    const DutyCycle duty = testing::defaultDuty();

    EnergyInputs before = in;
    before.TwoSpeed.Selected = selectedBefore;
    const auto rerun = std::make_unique<EnergyResults>();
    // This run fills the systems that the rerun does not recompute, from the same inputs that the
    // whole run uses.
    QCOMPARE(runEnergyCalculation(before, duty, {}, *rerun), EnergyOutcome::Completed);

    in.TwoSpeed.Selected = selectedAfter;
    const auto whole = std::make_unique<EnergyResults>();
    // The whole run's outcome becomes the expectation for the rerun, and the row decides whether
    // that is Completed or a solver failure.
    const EnergyOutcome expected = runEnergyCalculation(in, duty, previous, *whole);
    QCOMPARE(expected,
             solverFails ? EnergyOutcome::TwoSpeedSolverFailure : EnergyOutcome::Completed);
    // The rerun works on the record that already holds the first run's results.
    QCOMPARE(rerunTwoSpeedMotor(in, duty, previous, *rerun), expected);
    if (solverFails)
        QCOMPARE(rerun->LowSpeed, whole->LowSpeed); // all a failed run passes on
    else
        verifySameRecord(*rerun, *whole);
}

QTEST_APPLESS_MAIN(TestEnergyScratch)
#include "tst_energyscratch.moc"

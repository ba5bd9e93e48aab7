// A complete energy run gives the same record whatever the record held before: the pass
// writes or clears every entry, so a reused scratch record never shows an earlier run.

#include "EnergyFixtures.h"
#include "calc/EnergyCalculation.h"

#include <QTest>

#include <cstring>
#include <memory>

using namespace wattmere;

namespace {

// Equal bits, entry by entry (a stale NaN would compare unequal to itself otherwise).
template <typename Array> bool sameEntries(const Array& a, const Array& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

bool sameSystem(const SystemResult& a, const SystemResult& b) {
    return sameEntries(a.InputPower, b.InputPower) && sameEntries(a.LimitFlag, b.LimitFlag) &&
           sameEntries(a.BandEnergy, b.BandEnergy) &&
           std::memcmp(&a.AnnualEnergy, &b.AnnualEnergy, sizeof(double)) == 0 &&
           std::memcmp(&a.AnnualEnergyCost, &b.AnnualEnergyCost, sizeof(double)) == 0;
}

} // namespace

class TestEnergyScratch : public QObject {
    Q_OBJECT
private slots:
    void aUsedRecordReadsAsAFreshOne_data();
    void aUsedRecordReadsAsAFreshOne();
};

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
    if (zeroFlowBand)
        duty.BandFlowPercent[4] = 0;

    const auto fresh = std::make_unique<EnergyResults>();
    QCOMPARE(runEnergyCalculation(in, duty, {}, *fresh), EnergyOutcome::Completed);

    // A record full of leftovers: every double NaN, every flag and count 0xFF...
    const auto used = std::make_unique<EnergyResults>();
    std::memset(static_cast<void*>(used.get()), 0xFF, sizeof(EnergyResults));
    QCOMPARE(runEnergyCalculation(in, duty, {}, *used), EnergyOutcome::Completed);
    // ... and one that held the other application's run.
    const auto reused = std::make_unique<EnergyResults>();
    EnergyInputs other = in;
    other.Analysis = in.Analysis == Application::Fan ? Application::Pump : Application::Fan;
    other.TwoSpeed.Selected = true;
    QCOMPARE(runEnergyCalculation(other, duty, {}, *reused), EnergyOutcome::Completed);
    QCOMPARE(runEnergyCalculation(in, duty, {}, *reused), EnergyOutcome::Completed);

    for (const EnergyResults* result : {used.get(), reused.get()}) {
        QVERIFY(sameSystem(result->Drive, fresh->Drive));
        QVERIFY(sameSystem(result->ConstantVolume, fresh->ConstantVolume));
        QVERIFY(sameSystem(result->Cycling, fresh->Cycling));
        QVERIFY(sameSystem(result->TwoSpeedMotor, fresh->TwoSpeedMotor));
        QVERIFY(sameSystem(result->Damper, fresh->Damper));
        QVERIFY(sameSystem(result->InletGuideVane, fresh->InletGuideVane));
        QVERIFY(sameEntries(result->TwoSpeedHighInput, fresh->TwoSpeedHighInput));
        QVERIFY(sameEntries(result->TwoSpeedLowInput, fresh->TwoSpeedLowInput));
        QVERIFY(sameEntries(result->TwoSpeedWeighted, fresh->TwoSpeedWeighted));
        QCOMPARE(result->LowSpeed, fresh->LowSpeed);
        QCOMPARE(result->LowSpeedFlow, fresh->LowSpeedFlow);
        QVERIFY(sameEntries(result->BandHours, fresh->BandHours));
    }
}

QTEST_APPLESS_MAIN(TestEnergyScratch)
#include "tst_energyscratch.moc"

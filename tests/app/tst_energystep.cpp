// The energy calculation on the analysis window: the drive's labels and charts, results that
// are replaced only by a complete run, the messages of invalid data, the limit marks and the
// display of each comparison system.

#include "StepFixture.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace wattmere;
using namespace wattmere::testing;

// A change of one thing the energy calculation reads (or not), made on a fixture.
using Change = std::function<void(StepFixture&)>;
// Registering Change lets it serve as a QTest data column, so each row can carry its own edit of
// the fixture.
Q_DECLARE_METATYPE(Change)

namespace {

// The ten surge-mark labels of the comparison column, ordered from the 100 % flow row down to the
// 10 % row.
constexpr Label limitMarks[] = {Label::SURGE100, Label::SURGE090, Label::SURGE080, Label::SURGE070,
                                Label::SURGE060, Label::SURGE050, Label::SURGE040, Label::SURGE030,
                                Label::SURGE020, Label::SURGE010};
// The drive column's marks, in the same order from 100 % down to 10 %.
constexpr Label driveMarks[] = {Label::SD100, Label::SD090, Label::SD080, Label::SD070,
                                Label::SD060, Label::SD050, Label::SD040, Label::SD030,
                                Label::SD020, Label::SD010};
// The five labels that show the two-speed motor's message.
constexpr Label errorLabels[] = {Label::ERROR_LABEL, Label::ERROR_LABEL2, Label::ERROR_LABEL3,
                                 Label::ERROR_LABEL4, Label::ERROR_LABEL5};
// The four series of the surge line. They are meant to switch on and off together.
constexpr Series surgeSeries[] = {Series::SurgeSeries1, Series::SurgeSeries2, Series::SurgeSeries3,
                                  Series::SurgeSeries4};

// The marks of a column from 100 % down to 10 %, as one text ("   *" ...).
QString marks(StepFixture& f, const Label (&column)[10]) {
    // Each caption is appended as it is. A blank row adds one space, so a fully blank column reads
    // as ten spaces, while an empty caption adds nothing and shortens the text.
    QString text;
    for (Label id : column)
        text += f.caption(id);
    return text;
}

// Returns true only when all four series are active. A mixed state logs a warning and counts as
// not active.
bool surgeSeriesActive(StepFixture& f) {
    bool all = true;
    bool none = true;
    for (Series id : surgeSeries) {
        all = all && f.window().series(id).active;
        none = none && !f.window().series(id).active;
    }
    if (!all && !none)
        qWarning("the surge series differ in their active state");
    return all;
}

// Compares the six per-system results member by member through pointers to members, then the
// two-speed and band-hour data. It is used to show that a skipped recalculation left the same
// results a fresh run produces.
void expectSameResults(const EnergyResults& actual, const EnergyResults& expected) {
    for (const auto member :
         {&EnergyResults::Drive, &EnergyResults::ConstantVolume, &EnergyResults::Cycling,
          &EnergyResults::TwoSpeedMotor, &EnergyResults::Damper, &EnergyResults::InletGuideVane}) {
        QCOMPARE((actual.*member).InputPower, (expected.*member).InputPower);
        QCOMPARE((actual.*member).LimitFlag, (expected.*member).LimitFlag);
        QCOMPARE((actual.*member).BandEnergy, (expected.*member).BandEnergy);
        QCOMPARE((actual.*member).AnnualEnergy, (expected.*member).AnnualEnergy);
        QCOMPARE((actual.*member).AnnualEnergyCost, (expected.*member).AnnualEnergyCost);
    }
    QCOMPARE(actual.TwoSpeedWeighted, expected.TwoSpeedWeighted);
    QCOMPARE(actual.LowSpeed, expected.LowSpeed);
    QCOMPARE(actual.LowSpeedFlow, expected.LowSpeedFlow);
    QCOMPARE(actual.BandHours, expected.BandHours);
}

// Constant volume: ShaftPower / MotorEfficiency = 50 / 0.9 HP at every flow.
constexpr double constantVolumeKw = 50.0 / 0.9 * 0.746;

} // namespace

class TestEnergyStep : public QObject {
    Q_OBJECT
private slots:
    void theDriveLabelsAndCharts_data();
    void theDriveLabelsAndCharts();
    void theDrivePowersFollowTheBandFlows();
    void invalidSystemDataKeepThePreviousResults_data();
    void invalidSystemDataKeepThePreviousResults();
    void anArithmeticFailureKeepsThePreviousResults_data();
    void anArithmeticFailureKeepsThePreviousResults();
    void nothingRunsAfterAnEarlierFailure();
    void comparisonSystems_data();
    void comparisonSystems();
    void twoSpeedMotorShowsBothSpeeds();
    void twoSpeedMotorWithoutLowSpeedFlow();
    void limitMarksAtTheNominalFlows();
    void theSurgeLineShowsWhileTheDriveIsBeyondIt_data();
    void theSurgeLineShowsWhileTheDriveIsBeyondIt();
    void onlyAChangeOfWhatItReadsCalculatesAnew_data();
    void onlyAChangeOfWhatItReadsCalculatesAnew();
};

// The drive's labels and charts are checked once for a fan and once for a pump.
void TestEnergyStep::theDriveLabelsAndCharts_data() {
    QTest::addColumn<bool>("pump");
    QTest::newRow("fan") << false;
    QTest::newRow("pump") << true;
}

void TestEnergyStep::theDriveLabelsAndCharts() {
    QFETCH(bool, pump);
    auto f = std::make_unique<StepFixture>(pump ? Application::Pump : Application::Fan);
    // calculate runs the whole calculation on the fixture's default data; the checks below read
    // what it published.
    f->calculate();

    QVERIFY(!f->window().flags().calcError);
    QVERIFY(f->prompter.messages().isEmpty());
    const SystemResult& drive = f->results().energy().Drive;
    // At design flow: 45 HP on the shaft, 5.28 HP motor loss, 2.2 HP drive loss = 39 kW.
    QCOMPARE(f->caption(Label::POWERD100), QString("39"));
    // InputPower is indexed by flow percent from 0 to 100 and is in horsepower. Each label
    // converts it to kW before formatting.
    QCOMPARE(f->caption(Label::POWERD90),
             f->model.numbers().FormatGrouped(drive.InputPower[90] * kilowattsPerHorsepower));
    QCOMPARE(f->caption(Label::END100), QString("0")); // no time at 100 %
    QCOMPARE(f->caption(Label::END50),
             f->model.numbers().FormatGrouped(drive.BandEnergy[5])); // band 5 = 50 %
    // An annual energy above 1000 kWh makes sure the grouping comma is present. The two checks
    // after it show that the caption is grouped and has no decimals.
    QVERIFY(drive.AnnualEnergy > 1000.0);
    QCOMPARE(f->caption(Label::DRIVETOTALKWHR),
             f->model.numbers().FormatGrouped(drive.AnnualEnergy));
    QVERIFY(f->caption(Label::DRIVETOTALKWHR).contains(u','));
    QVERIFY(!f->caption(Label::DRIVETOTALKWHR).contains(u'.'));

    const SeriesPoints& power = f->window().series(Series::PowerRequired_Drive).points;
    // The power curve has one point per flow percent, 0 to 100, which makes 101 points.
    QCOMPARE(power.size(), std::size_t(101));
    for (int p : {0, 1, 50, 100})
        QCOMPARE(power[p], QPointF(p, drive.InputPower[p] * kilowattsPerHorsepower));
    QCOMPARE(power[0].y(), 0.0);

    // A fan's energy chart starts with an empty bar.
    const SeriesPoints& bars = f->window().series(Series::PowerRequired_Anu_Drive).points;
    // For a fan, band k sits at index k, behind the empty bar at index 0. For a pump it sits at
    // index k − 1.
    const std::size_t first = pump ? 0 : 1;
    QCOMPARE(bars.size(), std::size_t(bandCount) + first);
    if (!pump)
        QCOMPARE(bars[0], QPointF(0, 0));
    for (int k = 1; k <= bandCount; ++k)
        QCOMPARE(bars[first + k - 1], QPointF(10 * k, drive.BandEnergy[k]));
}

void TestEnergyStep::theDrivePowersFollowTheBandFlows() {
    auto f = std::make_unique<StepFixture>();
    // A163 is the flow of the band whose nominal flow is 70 %.
    f->window().setText(Field::A163, "73"); // the 70 % band runs at 73 %
    f->calculate();

    const SystemResult& drive = f->results().energy().Drive;
    QCOMPARE(f->caption(Label::POWERD70),
             f->model.numbers().FormatGrouped(drive.InputPower[73] * kilowattsPerHorsepower));
    // The 70 % band has a 21 % share of 8760 hours, which is 1839.6 hours. Its energy is those
    // hours times the kW at 73 %.
    const double hours70 = 8760.0 * 0.21;
    QCOMPARE(drive.BandEnergy[7], hours70 * drive.InputPower[73] * kilowattsPerHorsepower);
    QCOMPARE(f->caption(Label::END70), f->model.numbers().FormatGrouped(drive.BandEnergy[7]));
}

// Each application has its own message id; the text checked below is the same for both.
void TestEnergyStep::invalidSystemDataKeepThePreviousResults_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("message");
    QTest::newRow("fan") << false << "IDS_16";
    QTest::newRow("pump") << true << "IDS_17";
}

void TestEnergyStep::invalidSystemDataKeepThePreviousResults() {
    QFETCH(bool, pump);
    QFETCH(QString, message);
    auto f = std::make_unique<StepFixture>(pump ? Application::Pump : Application::Fan);
    f->calculate();
    // The first complete run's cost and caption are kept, so they can be compared after the
    // rejected run.
    const double energyCost = f->results().energy().Drive.AnnualEnergyCost;
    const QString total = f->caption(Label::DRIVETOTALKWHR);
    // The page and the panels are moved away from their starting state, which shows that the
    // rejected run resets them.
    f->window().setCalcPage(3);
    f->window().setVisible(Panel::DutyCyclePanel, true);
    f->window().setVisible(Panel::Step2, false);

    // A new price makes the run calculate again instead of keeping the earlier results.
    f->window().setText(Field::A104, "0.20");
    f->state.Curve.RemovedPressureDrop = 4.5; // above the design head
    f->energy.run();

    // Exactly one message is shown, and it has the id of the application in use.
    QCOMPARE(f->prompter.messageIds(), QStringList{message});
    QCOMPARE(f->prompter.messages().first().text,
             QString("The System Data entered is not valid! Please re-enter the system data in "
                     "order to continue."));
    // Invalid system data only prompts; unlike an arithmetic failure, it leaves calcError clear.
    QVERIFY(!f->window().flags().calcError);
    QCOMPARE(f->results().energy().Drive.AnnualEnergyCost, energyCost);
    QCOMPARE(f->caption(Label::DRIVETOTALKWHR), total);
    // The window is sent back to page 1 with the calculation and step panels showing and the
    // graph, duty and advanced panels hidden.
    QCOMPARE(f->window().calcPage(), 1);
    for (Panel id :
         {Panel::GraphPanel, Panel::DutyCyclePanel, Panel::FanAdvanced, Panel::ADVANCEDGRAPH})
        QVERIFY(!f->window().isVisible(id));
    for (Panel id : {Panel::CalcPanel, Panel::Step6Panel, Panel::Step2})
        QVERIFY(f->window().isVisible(id));
}

void TestEnergyStep::anArithmeticFailureKeepsThePreviousResults_data() {
    QTest::addColumn<bool>("stepChange");
    QTest::addColumn<bool>("lateFailure");
    // The efficiency curve fails before the first flow point is stored; a negative speed
    // term fails at 44 % after the points above it were computed.
    QTest::newRow("efficiency curve, field exit") << false << false;
    QTest::newRow("efficiency curve, step change") << true << false;
    QTest::newRow("late in the pass, step change") << true << true;
    QTest::newRow("late in the pass, field exit") << false << true;
}

void TestEnergyStep::anArithmeticFailureKeepsThePreviousResults() {
    QFETCH(bool, stepChange);
    QFETCH(bool, lateFailure);
    auto f = std::make_unique<StepFixture>();
    f->calculate();
    const EnergyResults before = f->results().energy();
    const QString power = f->caption(Label::POWERD100);

    // A new price makes the run calculate again, so the failure happens inside a new pass.
    f->window().setText(Field::A104, "0.20");
    if (lateFailure) {
        // Both head terms are negative here.
        f->state.Curve.StaticHead = -1.0;
        f->state.Curve.RemovedPressureDrop = -2.0;
    } else {
        f->state.Curve.AddEfficiency = 0.2; // below a third of the peak efficiency
    }
    // With a step change the failure also raises prompt IDS_18; on a field exit it only sets the
    // note.
    f->window().setStepChange(stepChange);
    f->energy.run();

    QVERIFY(f->window().flags().calcError);
    // The late failure comes after the pass had computed the points above 44 %.
    if (lateFailure)
        QVERIFY(f->state.energyScratch().Drive.InputPower[100] > 0.0);
    QCOMPARE(f->prompter.messageIds(), stepChange ? QStringList{"IDS_18"} : QStringList{});
    // In both modes the note shows this text, is visible and has its panel shown.
    QCOMPARE(f->caption(Label::NOTE2),
             QString("The data you have entered is not valid! Please adjust your data."));
    QVERIFY(f->window().label(Label::NOTE2).visible);
    QVERIFY(f->window().isVisible(Panel::BEVELNOTE));

    const EnergyResults& after = f->results().energy();
    // Every system's published results and the drive's caption are still those of the run before
    // the failure.
    QCOMPARE(after.Drive.InputPower, before.Drive.InputPower);
    QCOMPARE(after.Drive.AnnualEnergyCost, before.Drive.AnnualEnergyCost);
    QCOMPARE(after.Damper.InputPower, before.Damper.InputPower);
    QCOMPARE(after.InletGuideVane.AnnualEnergy, before.InletGuideVane.AnnualEnergy);
    QCOMPARE(f->caption(Label::POWERD100), power);
}

void TestEnergyStep::nothingRunsAfterAnEarlierFailure() {
    auto f = std::make_unique<StepFixture>();
    f->duty.compute();
    // calcError is set by hand before the run, as if an earlier step had failed.
    f->window().setCalcError(true);
    // This run must do nothing: it shows no message, publishes no energy, writes no total and adds
    // no chart points.
    f->energy.run();

    QVERIFY(f->window().flags().calcError);
    QVERIFY(f->prompter.messages().isEmpty());
    QCOMPARE(f->results().energy().Drive.AnnualEnergy, 0.0);
    QCOMPARE(f->results().energy().Drive.InputPower[100], 0.0);
    QVERIFY(f->caption(Label::DRIVETOTALKWHR).isEmpty());
    QVERIFY(f->window().series(Series::PowerRequired_Drive).points.empty());
    // The inputs the costs read are current all the same.
    QCOMPARE(f->results().MotorPower, 50.0);
    QCOMPARE(f->results().CostPerKWh, 0.1);
}

// annualEnergy is the expected yearly kWh of the compared system. A value of −1 means that row
// does not check it.
void TestEnergyStep::comparisonSystems_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("power100");
    QTest::addColumn<QString>("power50");
    QTest::addColumn<double>("annualEnergy");

    // 8760 hours at 41.44 kW (50 / 0.9 HP × 0.746).
    const double year = 8760.0 * constantVolumeKw;
    QTest::newRow("fan constant volume") << false << "R1"
                                         << "Constant Volume System"
                                         << "41"
                                         << "41" << year;
    // Cycling draws the flow share of the constant-volume power: 57.8 % on the default duty.
    QTest::newRow("fan cycling") << false << "R2"
                                 << "Cycling System"
                                 << "41"
                                 << "21" << 0.578 * year;
    // The dampers draw 30 kW at half flow; the guide vanes in the next row draw 24 kW.
    QTest::newRow("fan outlet dampers") << false << "R4"
                                        << "Outlet Damper System"
                                        << "41"
                                        << "30" << -1.0;
    QTest::newRow("fan inlet guide vanes") << false << "R5"
                                           << "Inlet Guide Vane System"
                                           << "41"
                                           << "24" << -1.0;
    QTest::newRow("pump constant volume") << true << "R1"
                                          << "Constant Volume System"
                                          << "41"
                                          << "41" << year;
    // For a pump, R4 is named a throttling valve instead of an outlet damper.
    QTest::newRow("pump throttling valve") << true << "R4"
                                           << "Throttling Valve System"
                                           << "41"
                                           << "30" << -1.0;
}

void TestEnergyStep::comparisonSystems() {
    QFETCH(bool, pump);
    QFETCH(QString, system);
    QFETCH(QString, name);
    QFETCH(QString, power100);
    QFETCH(QString, power50);
    QFETCH(double, annualEnergy);
    auto f = std::make_unique<StepFixture>(pump ? Application::Pump : Application::Fan);
    f->calculate();
    // A display left over from the two-speed motor.
    f->window().setVisible(Panel::Motor_2_Speed_Data, true);
    for (Label id : errorLabels)
        f->window().setVisible(id, true);

    // The name is dereferenced without a check, so every row must name an existing choice.
    const Choice choice = *choiceByName(system);
    f->window().setChecked(choice, true);
    f->energy.showSelectedComparison();

    const EnergyResults& energy = f->results().energy();
    // Any choice other than R1, R2 or R4 maps to the inlet guide vanes; that covers R5 here.
    const SystemResult& result = choice == Choice::R1   ? energy.ConstantVolume
                                 : choice == Choice::R2 ? energy.Cycling
                                 : choice == Choice::R4 ? energy.Damper
                                                        : energy.InletGuideVane;
    // Annual energy is checked within 1e-6 kWh, and only for the rows that give it.
    if (annualEnergy >= 0.0)
        QVERIFY(qAbs(result.AnnualEnergy - annualEnergy) < 1e-6);

    QCOMPARE(f->caption(Label::SystemName), name);
    QCOMPARE(f->caption(Label::POWER100), power100);
    QCOMPARE(f->caption(Label::POWER50), power50);
    // showSelectedComparison hides the leftover two-speed panel and all five error labels.
    QVERIFY(!f->window().isVisible(Panel::Motor_2_Speed_Data));
    for (Label id : errorLabels)
        QVERIFY(!f->window().label(id).visible);

    const NumberText& numbers = f->model.numbers();
    // The 100 % band has no time, so its energy shows "0".
    QCOMPARE(f->caption(Label::ENC100), QString("0"));
    QCOMPARE(f->caption(Label::ENC90), numbers.FormatGrouped(result.BandEnergy[9]));
    QCOMPARE(f->caption(Label::COMPARETOTALKWHR), numbers.FormatGrouped(result.AnnualEnergy));
    QCOMPARE(f->results().SelectedCompareEnergy, result.AnnualEnergy);
    // The cost caption is the grouped cost with a "$ " prefix.
    QCOMPARE(f->caption(Label::ENERGYCOSTCOMPARE),
             "$ " + numbers.FormatGrouped(result.AnnualEnergyCost));

    const SeriesState& line = f->window().series(Series::PowerRequired_Compare);
    // Both comparison series are titled with the system's name followed by a space.
    QCOMPARE(line.title, name + " ");
    QCOMPARE(line.points.size(), std::size_t(101));
    QCOMPARE(line.points[100], QPointF(100, result.InputPower[100] * kilowattsPerHorsepower));
    const SeriesState& bars = f->window().series(Series::PowerRequired_Anu_Compare);
    QCOMPARE(bars.title, name + " ");
    // The comparison bars have no leading empty bar, so index 8 is band 9 at x = 90.
    QCOMPARE(bars.points.size(), std::size_t(bandCount));
    QCOMPARE(bars.points[8], QPointF(90, result.BandEnergy[9]));
}

void TestEnergyStep::twoSpeedMotorShowsBothSpeeds() {
    auto f = std::make_unique<StepFixture>();
    // The two-speed motor is chosen before calculating, so the calculation includes it.
    f->window().setChecked(Choice::R3, true);
    f->calculate();
    f->energy.showComparison(Choice::R3);

    const EnergyResults& energy = f->results().energy();
    QVERIFY(!energy.LowSpeed.LowSpeedNoFlow);
    // LowSpeedFlow is the flow percent at which the motor switches speed. It must lie strictly
    // between 0 and 100.
    const int low = energy.LowSpeedFlow;
    QVERIFY(low > 0 && low < 100);
    const NumberText& numbers = f->model.numbers();
    QCOMPARE(f->caption(Label::SystemName), QString("2 Speed Motor"));
    // Full speed at design flow: 50 HP on the shaft through a 90 % motor.
    QCOMPARE(f->caption(Label::POWER100), QString("(H) 41"));
    // The second row shows the low speed's input at its switch flow, marked "(L)". The first row
    // shows full speed, marked "(H)".
    QCOMPARE(f->caption(Label::POWER90),
             "(L) " + numbers.FormatGrouped(energy.TwoSpeedLowInput[low] * kilowattsPerHorsepower));
    // For this motor, BandEnergy[1] holds the high-speed energy and BandEnergy[2] holds the
    // low-speed energy.
    QCOMPARE(f->caption(Label::ENC100),
             "(H) " + numbers.FormatGrouped(energy.TwoSpeedMotor.BandEnergy[1]));
    QCOMPARE(f->caption(Label::ENC90),
             "(L) " + numbers.FormatGrouped(energy.TwoSpeedMotor.BandEnergy[2]));
    // Only the two speed rows are filled; the rest of the columns stay empty.
    for (Label id : {Label::POWER80, Label::POWER10, Label::ENC80, Label::ENC10})
        QVERIFY(f->caption(id).isEmpty());
    QVERIFY(f->window().isVisible(Panel::Motor_2_Speed_Data));
    for (Label id : errorLabels)
        QVERIFY(!f->window().label(id).visible);

    // The weighted power steps down at the low-speed flow.
    const SeriesPoints& line = f->window().series(Series::PowerRequired_Compare).points;
    // Points run from 0 to low, then again from low to 100. The repeated x = low makes the
    // vertical step, which gives 102 points in all.
    QCOMPARE(line.size(), std::size_t(102));
    const double highKw = energy.TwoSpeedWeighted[100] * kilowattsPerHorsepower;
    const double lowKw = energy.TwoSpeedWeighted[low] * kilowattsPerHorsepower;
    QCOMPARE(line[0], QPointF(0, lowKw));
    QCOMPARE(line[low], QPointF(low, lowKw));
    QCOMPARE(line[low + 1], QPointF(low, highKw));
    QCOMPARE(line[101], QPointF(100, highKw));
    const SeriesPoints& bars = f->window().series(Series::PowerRequired_Anu_Compare).points;
    // There is one bar per speed: the low speed at its switch flow and the high speed at 100 %.
    QCOMPARE(bars.size(), std::size_t(2));
    QCOMPARE(bars[0], QPointF(low, energy.TwoSpeedMotor.BandEnergy[2]));
    QCOMPARE(bars[1], QPointF(100, energy.TwoSpeedMotor.BandEnergy[1]));
    QCOMPARE(f->caption(Label::COMPARETOTALKWHR),
             numbers.FormatGrouped(energy.TwoSpeedMotor.AnnualEnergy));
    QCOMPARE(f->results().SelectedCompareEnergy, energy.TwoSpeedMotor.AnnualEnergy);
}

void TestEnergyStep::twoSpeedMotorWithoutLowSpeedFlow() {
    auto f = std::make_unique<StepFixture>();
    f->state.Curve.StaticHead = 1.0; // a quarter of the design head: half speed lifts nothing
    f->window().setChecked(Choice::R3, true);
    f->calculate();
    f->energy.showComparison(Choice::R3);

    const EnergyResults& energy = f->results().energy();
    // Without low-speed flow, the switch point becomes 100 %.
    QVERIFY(energy.LowSpeed.LowSpeedNoFlow);
    QCOMPARE(energy.LowSpeedFlow, 100);
    // Both speeds at design flow on the system curve: 50 HP through 90 % and 85 % motors.
    const double combinedKw = (50.0 / 0.9 + 50.0 / 0.85) * 0.746;
    // (55.56 + 58.82) HP × 0.746 = 85.33 kW, shown as "(H) 85".
    QCOMPARE(f->caption(Label::POWER100), "(H) " + f->model.numbers().FormatGrouped(combinedKw));
    QCOMPARE(f->caption(Label::POWER100), QString("(H) 85"));
    QVERIFY(f->caption(Label::POWER90).isEmpty());
    const double combinedEnergy =
        energy.TwoSpeedMotor.BandEnergy[1] + energy.TwoSpeedMotor.BandEnergy[2];
    // The two speeds' energies together equal half of 8760 hours at the combined 85.33 kW.
    QVERIFY(qAbs(combinedEnergy - 8760.0 * 0.5 * combinedKw) < 1e-6);
    QCOMPARE(f->caption(Label::ENC100), "(H) " + f->model.numbers().FormatGrouped(combinedEnergy));
    QVERIFY(f->caption(Label::ENC90).isEmpty());
    // All five error labels show the message.
    for (Label id : errorLabels) {
        QVERIFY(f->window().label(id).visible);
        QCOMPARE(f->caption(id), QString("Low speed can't create flow"));
    }
    // The surge mark and both comparison charts are left empty in this case.
    QVERIFY(f->caption(Label::SURGE010).isEmpty());
    QVERIFY(f->window().series(Series::PowerRequired_Compare).points.empty());
    QVERIFY(f->window().series(Series::PowerRequired_Anu_Compare).points.empty());

    // Another system hides the message again.
    f->window().setChecked(Choice::R1, true);
    f->energy.showComparison(Choice::R1);
    for (Label id : errorLabels)
        QVERIFY(!f->window().label(id).visible);
    // Choosing another system brings the blank surge mark back.
    QCOMPARE(f->caption(Label::SURGE010), QString(" "));
}

void TestEnergyStep::limitMarksAtTheNominalFlows() {
    auto f = std::make_unique<StepFixture>();
    // The start flow sets where the limit marks begin.
    f->setStartFlow(0.45);
    f->calculate();

    // The drive's system head lies above the surge line below about 19.8 % of design flow.
    QCOMPARE(marks(*f, driveMarks), QString("         *"));
    QCOMPARE(f->caption(Label::SurgeLabel2), QString(" * = System Design Limits"));
    // No comparison system has been shown yet, so its column is blank and has no legend.
    QCOMPARE(marks(*f, limitMarks), QString("          "));
    QVERIFY(f->caption(Label::SurgeLabel).isEmpty());

    // The dampers ride the curve left of its start point below 45 %.
    f->energy.showComparison(Choice::R4);
    QCOMPARE(marks(*f, limitMarks), QString("      ****"));
    // The damper's marks begin at 40 %; the 50 % row stays blank.
    QCOMPARE(f->caption(Label::SURGE050), QString(" "));
    QCOMPARE(f->caption(Label::SurgeLabel), QString(" * = System Design Limits"));
    const SystemResult& damper = f->results().energy().Damper;
    // Below the start point the damper's power stays flat, so the 40 % row shows the value at 45
    // %.
    QCOMPARE(damper.InputPower[44], damper.InputPower[45]);
    QCOMPARE(f->caption(Label::POWER40),
             f->model.numbers().FormatGrouped(damper.InputPower[45] * kilowattsPerHorsepower));

    // The guide vanes' system head without the removed drop: beyond the line up to 20 %.
    f->energy.showComparison(Choice::R5);
    QCOMPARE(marks(*f, limitMarks), QString("        **"));

    // Systems without a limit test show no marks of another system.
    f->energy.showComparison(Choice::R1);
    QCOMPARE(marks(*f, limitMarks), QString("          "));
    QVERIFY(f->caption(Label::SurgeLabel).isEmpty());

    // Without a start flow nothing is marked.
    f->setStartFlow(0.0);
    // Calculating again with a zero start flow must clear the drive's marks and their legend.
    f->energy.run();
    QCOMPARE(marks(*f, driveMarks), QString("          "));
    QVERIFY(f->caption(Label::SurgeLabel2).isEmpty());
    f->energy.showComparison(Choice::R4);
    QCOMPARE(marks(*f, limitMarks), QString("          "));
    QVERIFY(f->caption(Label::SurgeLabel).isEmpty());
}

void TestEnergyStep::theSurgeLineShowsWhileTheDriveIsBeyondIt_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<bool>("activeAfterwards");
    QTest::newRow("fan hides it again") << false << false;
    QTest::newRow("pump keeps it") << true << true;
}

void TestEnergyStep::theSurgeLineShowsWhileTheDriveIsBeyondIt() {
    QFETCH(bool, pump);
    QFETCH(bool, activeAfterwards);
    auto f = std::make_unique<StepFixture>(pump ? Application::Pump : Application::Fan);
    f->model.ResetDesignState(); // the surge series start hidden
    f->setDefaultCurve();
    f->calculate();
    // With no start flow the surge line stays hidden.
    QVERIFY(!surgeSeriesActive(*f));

    f->setStartFlow(0.45);
    f->energy.run();
    QVERIFY(surgeSeriesActive(*f));

    f->setStartFlow(0.0);
    f->energy.run();
    // Clearing the start flow hides the line again for a fan, but a pump keeps it showing.
    QCOMPARE(surgeSeriesActive(*f), activeAfterwards);
}

void TestEnergyStep::onlyAChangeOfWhatItReadsCalculatesAnew_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("calculatesAnew");
    // Each row edits one input. calculatesAnew says whether the next run must publish new results
    // or keep the old ones.
    QTest::newRow("nothing") << Change([](StepFixture&) {}) << false;
    QTest::newRow("a field it does not read")
        << Change([](StepFixture& f) { f.window().setText(Field::A126, "900"); }) << false;
    // "0.100" is the same price as the default 0.1, so it is no change.
    QTest::newRow("the same price typed again")
        << Change([](StepFixture& f) { f.window().setText(Field::A104, "0.100"); }) << false;
    QTest::newRow("the electricity price")
        << Change([](StepFixture& f) { f.window().setText(Field::A104, "0.12"); }) << true;
    QTest::newRow("the motor efficiency")
        << Change([](StepFixture& f) { f.window().setText(Field::A106, "88"); }) << true;
    QTest::newRow("a duty share") << Change([](StepFixture& f) {
        f.window().setText(Field::A110, "30");
        f.window().setText(Field::A111, "5");
        // The energy run reads the computed duty, so the new shares are computed before it runs.
        f.duty.compute();
    }) << true;
    QTest::newRow("the static head")
        << Change([](StepFixture& f) { f.state.Curve.StaticHead = 1.0; }) << true;
    QTest::newRow("the two-speed motor chosen")
        << Change([](StepFixture& f) { f.window().setChecked(Choice::R3, true); }) << true;
    QTest::newRow("another speed pair")
        << Change([](StepFixture& f) { f.window().setChecked(Choice::SELECTION_MTR_03, true); })
        << true;
}

void TestEnergyStep::onlyAChangeOfWhatItReadsCalculatesAnew() {
    QFETCH(Change, change);
    QFETCH(bool, calculatesAnew);
    auto f = std::make_unique<StepFixture>();
    f->calculate();
    // A new calculation publishes a new results object. The test takes a change of address as
    // proof that the run calculated again.
    const EnergyResults* published = &f->results().energy();
    change(*f);
    f->energy.run();
    QCOMPARE(&f->results().energy() != published, calculatesAnew);

    // Whether computed again or not, the results are those of a first calculation of the
    // same data.
    auto fresh = std::make_unique<StepFixture>();
    change(*fresh);
    fresh->calculate();
    expectSameResults(f->results().energy(), fresh->results().energy());
    QCOMPARE(f->caption(Label::DRIVETOTALKWHR), fresh->caption(Label::DRIVETOTALKWHR));
    QCOMPARE(f->window().series(Series::PowerRequired_Drive).points,
             fresh->window().series(Series::PowerRequired_Drive).points);
}

QTEST_GUILESS_MAIN(TestEnergyStep)
#include "tst_energystep.moc"

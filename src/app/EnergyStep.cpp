/*
 * Runs the energy calculation for the drive and the comparison systems, then displays the results.
 * run builds EnergyInputs from the fitted curve in CalculationState, the duty cycle and the window
 * fields. When those inputs equal the last published run, it only redisplays. Otherwise it
 * computes into a scratch EnergyResults, which becomes the published result only when the run
 * completes. All display methods read the published results and m_state.Duty, so showComparison
 * shows whatever the last completed run produced. m_lowSpeed carries the two-speed solver state
 * from one run into the next.
 */
#include "app/EnergyStep.h"

#include "app/ComparisonSystems.h"
#include "app/ResultRows.h"

#include <utility>

namespace wattmere {

namespace {

// The four surge-line series, switched on and off together.
constexpr Series surgeSeries[] = {Series::SurgeSeries1, Series::SurgeSeries2, Series::SurgeSeries3,
                                  Series::SurgeSeries4};
// The five labels that carry the two-speed motor's no-flow message.
constexpr Label errorLabels[] = {Label::ERROR_LABEL, Label::ERROR_LABEL2, Label::ERROR_LABEL3,
                                 Label::ERROR_LABEL4, Label::ERROR_LABEL5};

// Powers are computed in HP and shown or charted in kW.
double kilowatts(double horsepower) {
    return horsepower * kilowattsPerHorsepower;
}

// Looks at flow points 1 to maxFlowPoint. Point 0 is never tested.
bool anyBeyondLimit(const SystemResult& result) {
    for (int p = 1; p <= maxFlowPoint; ++p) {
        if (result.LimitFlag[p] != 0)
            return true;
    }
    return false;
}

// The nominal flow of band row k: 10 x k %.
int nominalFlow(int band) {
    return 10 * band;
}

// The low speed of the selected winding; with no winding chosen the motor has one speed.
double lowSpeedRatio(const WindowState& window) {
    if (window.isChecked(Choice::SELECTION_MTR_01) || window.isChecked(Choice::SELECTION_MTR_02))
        return 0.5;
    if (window.isChecked(Choice::SELECTION_MTR_03))
        return 2.0 / 3.0;
    return 1.0;
}

} // namespace

// Copies the other run's inputs with this run's Selected flag, then compares inputs and duty
// cycle. previousLowSpeed is left out of the comparison, so two runs that differ only in the
// two-speed selection or the solver state count as the same.
bool EnergyStep::EnergyRun::sameButTwoSpeedState(const EnergyRun& other) const {
    EnergyInputs otherInputs = other.inputs;
    otherInputs.TwoSpeed.Selected = inputs.TwoSpeed.Selected;
    return otherInputs == inputs && other.duty == duty;
}

EnergyStep::EnergyStep(AnalysisModel& model, CalculationState& state)
    : m_model(model), m_state(state) {}

// The curve values come from the last fit in CurveState, not from the fields. The two powers are
// converted to base units. The efficiencies become fractions: for example, 92 becomes 0.92.
EnergyInputs EnergyStep::readInputs() const {
    const CurveState& curve = m_state.Curve;
    const WindowState& window = m_model.window();
    EnergyInputs in;
    in.Analysis = m_model.application();
    in.DesignHead = curve.DesignHead;
    in.StaticHead = curve.StaticHead;
    in.RemovedPressureDrop = curve.RemovedPressureDrop;
    in.DesignFlow = curve.DesignFlow;
    in.DesignEfficiency = curve.DesignEfficiency;
    in.PeakEfficiency = curve.PeakEfficiency;
    in.PeakEfficiencyFlow = curve.PeakEfficiencyFlow;
    in.AddEfficiency = curve.AddEfficiency;
    in.AddEfficiencyFlow = curve.AddEfficiencyFlow;
    in.CurveStartFlow = curve.CurveStartFlow;
    in.SurgeStartPressure = curve.Surge.surgeStartPressure();
    in.Curve = curve.Coefficients;
    in.Quadratic = curve.Quadratic;
    in.Horizontal = curve.Horizontal;

    in.ShaftPower = m_model.base(Field::A122, Quantity::Power);
    in.MotorPower = m_model.base(Field::A105, Quantity::Power);
    in.MotorEfficiency = m_model.number(Field::A106) / 100.0;
    in.DriveEfficiency = m_model.number(Field::A107) / 100.0;
    in.CostPerKWh = m_model.number(Field::A104);

    TwoSpeedInputs& motor = in.TwoSpeed;
    motor.HighSpeedEfficiencyPercent = m_model.number(Field::A170);
    motor.LowSpeedEfficiencyPercent = m_model.number(Field::A171);
    motor.FullSpeedTimePercent = m_model.number(Field::A172);
    motor.ReducedSpeedTimePercent = m_model.number(Field::A173);
    motor.HighSpeedRatio = 1.0;
    motor.LowSpeedRatio = lowSpeedRatio(window);
    motor.Selected = window.isChecked(Choice::R3);
    return in;
}

void EnergyStep::run() {
    const EnergyInputs inputs = readInputs();
    // The cost step reads these even when this run computes nothing.
    m_state.CostPerKWh = inputs.CostPerKWh;
    m_state.MotorPower = inputs.MotorPower;

    if (m_model.window().flags().calcError)
        return;

    // previousLowSpeed is the solver state this run starts from. Equality on all three parts means
    // the published results already match these inputs.
    EnergyRun next{inputs, m_state.Duty, m_lowSpeed};
    if (m_publishedRun == next) {
        showDriveResults();
        return;
    }
    EnergyResults& scratch = m_state.energyScratch();
    EnergyOutcome outcome;
    // The scratch is seeded with the published results, so the systems that rerunTwoSpeedMotor
    // does not recompute keep their published values.
    if (m_publishedRun && m_publishedRun->sameButTwoSpeedState(next)) {
        // Another comparison button: only the two-speed motor can come out different.
        scratch = m_state.energy();
        outcome = rerunTwoSpeedMotor(inputs, m_state.Duty, m_lowSpeed, scratch);
    } else {
        outcome = runEnergyCalculation(inputs, m_state.Duty, m_lowSpeed, scratch);
    }
    // Taken before the outcome is examined, so a failed run still moves the solver state on.
    m_lowSpeed = scratch.LowSpeed;
    switch (outcome) {
    case EnergyOutcome::Completed:
        // Only a complete run replaces the results: a failed one leaves the last complete
        // results whole rather than partly overwritten.
        m_state.publishEnergyScratch();
        // next records the solver state the run started from, which is what the next run's
        // EnergyRun is compared against.
        m_publishedRun = std::move(next);
        showDriveResults();
        return;
    case EnergyOutcome::NegativeSystemHead:
        reportInvalidSystemData();
        return;
    case EnergyOutcome::ArithmeticFailure:
        reportArithmeticFailure();
        return;
    // A two-speed solver failure only sets CalcError. No message is shown and the curve note is
    // untouched.
    case EnergyOutcome::TwoSpeedSolverFailure:
        m_model.window().setCalcError(true);
        return;
    case EnergyOutcome::NoAnalysis:
        return;
    }
}

// Shows the application's message, then switches to calculation page 1. It hides the graph,
// duty-cycle and advanced panels and shows the panels of step 2.
void EnergyStep::reportInvalidSystemData() {
    m_model.inform(m_model.isFan() ? "IDS_16" : "IDS_17");
    WindowState& window = m_model.window();
    window.setCalcPage(1);
    for (Panel id :
         {Panel::GraphPanel, Panel::DutyCyclePanel, Panel::FanAdvanced, Panel::ADVANCEDGRAPH})
        window.setVisible(id, false);
    for (Panel id : {Panel::CalcPanel, Panel::Step6Panel, Panel::Step2})
        window.setVisible(id, true);
}

void EnergyStep::reportArithmeticFailure() {
    // IDS_18 appears only while a page change is in progress. The curve note and CalcError are set
    // either way.
    if (m_model.window().flags().stepChange)
        m_model.inform("IDS_18");
    m_model.showCurveNote(m_model.text("IDS_19"));
    m_model.window().setCalcError(true);
}

void EnergyStep::setSurgeSeriesActive(bool active) {
    ChartEdit edit(m_model.window());
    for (Series id : surgeSeries)
        edit.series(id).active = active;
}

// Row k reads the limit flag at its nominal flow 10 × k. It writes "*" or a blank, so a mark left
// over from an earlier result is overwritten.
void EnergyStep::markLimits(Label top, const SystemResult& result) {
    WindowState& window = m_model.window();
    for (int k = 1; k <= bandCount; ++k)
        window.setCaption(bandRow(top, k), result.LimitFlag[nominalFlow(k)] != 0
                                               ? QStringLiteral("*")
                                               : QStringLiteral(" "));
}

void EnergyStep::showDriveResults() {
    WindowState& window = m_model.window();
    const SystemResult& drive = m_state.energy().Drive;
    const DutyCycle& duty = m_state.Duty;

    // Clears both surge captions and the SD100 and SURGE100 rows first, so only this result's
    // marks remain.
    window.setCaption(Label::SurgeLabel, QString());
    window.setCaption(Label::SurgeLabel2, QString());
    for (int k = 1; k <= bandCount; ++k) {
        window.setCaption(bandRow(Label::SD100, k), QStringLiteral(" "));
        window.setCaption(bandRow(Label::SURGE100, k), QStringLiteral(" "));
    }
    // A fan shows its surge line only while the drive runs beyond it; a pump keeps it once
    // shown.
    if (m_model.isFan())
        setSurgeSeriesActive(false);
    if (anyBeyondLimit(drive)) {
        window.setCaption(Label::SurgeLabel2, m_model.word("System_Design_Limits"));
        setSurgeSeriesActive(true);
    }
    markLimits(Label::SD100, drive);

    for (int k = 1; k <= bandCount; ++k) {
        // Power is read at the flow point of the band's actual flow share, while the band energy
        // is read by band number.
        const int flow = flowPointIndex(duty.BandFlowPercent[k]);
        m_model.showNumber(bandRow(Label::POWERD100, k), kilowatts(drive.InputPower[flow]));
        m_model.showNumber(bandRow(Label::END100, k), drive.BandEnergy[k]);
    }
    m_model.showNumber(Label::DRIVETOTALKWHR, drive.AnnualEnergy);

    ChartEdit edit(window);
    // One point per flow point, with x equal to the point's index.
    edit.setPoints({Series::PowerRequired_Drive}, flowPointCount, [&](std::size_t p) {
        return QPointF(double(p), kilowatts(drive.InputPower[p]));
    });
    // A fan's energy bars start from the origin.
    const std::size_t origin = m_model.isFan() ? 1 : 0;
    edit.setPoints({Series::PowerRequired_Anu_Drive}, origin + bandCount, [&](std::size_t i) {
        if (i < origin)
            return QPointF(0.0, 0.0);
        const std::size_t band = i - origin + 1;
        return QPointF(duty.BandFlowPercent[band], drive.BandEnergy[band]);
    });
}

void EnergyStep::showSelectedComparison() {
    // Does nothing when no comparison button is checked.
    if (const std::optional<Choice> system = m_model.window().checkedIn(ChoiceGroup::Comparison))
        showComparison(*system);
}

void EnergyStep::showComparison(Choice system) {
    // Choices outside R1 to R5 leave the display unchanged.
    switch (system) {
    case Choice::R1:
    case Choice::R2:
    case Choice::R4:
    case Choice::R5:
        showBandedComparison(system);
        return;
    case Choice::R3:
        showTwoSpeedComparison();
        return;
    default:
        return;
    }
}

void EnergyStep::setErrorLabelsVisible(bool visible) {
    for (Label id : errorLabels)
        m_model.window().setVisible(id, visible);
}

void EnergyStep::clearComparisonMarks() {
    // As the energy calculation leaves them, so that no mark of another system stays behind.
    WindowState& window = m_model.window();
    window.setCaption(Label::SurgeLabel, QString());
    for (int k = 1; k <= bandCount; ++k)
        window.setCaption(bandRow(Label::SURGE100, k), QStringLiteral(" "));
}

// The title is the system name followed by a space. Each series' title is reassigned only when it
// differs.
void EnergyStep::titleComparisonSeries(ChartEdit& edit) {
    ShortText title;
    title.append(m_model.window().caption(Label::SystemName)).append(u' ');
    for (Series id : {Series::PowerRequired_Compare, Series::PowerRequired_Anu_Compare}) {
        QString& shown = edit.series(id).title;
        if (shown != title.view())
            shown = title.toString();
    }
}

// The annual energy is also stored in CalculationState, where the header says the cost figures
// read it.
void EnergyStep::showComparisonTotals(const SystemResult& result) {
    m_model.showNumber(Label::COMPARETOTALKWHR, result.AnnualEnergy);
    m_state.SelectedCompareEnergy = result.AnnualEnergy;
    m_model.showMoney(Label::ENERGYCOSTCOMPARE, result.AnnualEnergyCost);
}

void EnergyStep::showBandedComparison(Choice system) {
    WindowState& window = m_model.window();
    const EnergyResults& energy = m_state.energy();
    const DutyCycle& duty = m_state.Duty;

    // Without a result for this system, the labels and charts of the previous display stay as they
    // were.
    const SystemResult* result = comparisonResult(energy, system);
    if (result == nullptr)
        return;

    setErrorLabelsVisible(false);
    window.setVisible(Panel::Motor_2_Speed_Data, false);
    window.setCaption(Label::SystemName, comparisonSystemName(m_model, system));
    // Power at each row's nominal flow, not at the band's actual flow share.
    for (int k = 1; k <= bandCount; ++k)
        m_model.showNumber(bandRow(Label::POWER100, k),
                           kilowatts(result->InputPower[nominalFlow(k)]));

    // Only the systems with a limit test mark the comparison column.
    clearComparisonMarks();
    // Only R4 and R5 are tested against the limit line. For the others, the column stays blank
    // after clearComparisonMarks.
    if (system == Choice::R4 || system == Choice::R5) {
        if (anyBeyondLimit(*result))
            window.setCaption(Label::SurgeLabel, m_model.word("System_Design_Limits"));
        markLimits(Label::SURGE100, *result);
    }

    {
        ChartEdit edit(window);
        titleComparisonSeries(edit);
        edit.setPoints({Series::PowerRequired_Compare}, flowPointCount, [&](std::size_t p) {
            return QPointF(double(p), kilowatts(result->InputPower[p]));
        });
        edit.setPoints({Series::PowerRequired_Anu_Compare}, bandCount, [&](std::size_t i) {
            return QPointF(duty.BandFlowPercent[i + 1], result->BandEnergy[i + 1]);
        });
    }

    for (int k = 1; k <= bandCount; ++k)
        m_model.showNumber(bandRow(Label::ENC100, k), result->BandEnergy[k]);
    showComparisonTotals(*result);
}

void EnergyStep::showTwoSpeedComparison() {
    WindowState& window = m_model.window();
    const EnergyResults& energy = m_state.energy();
    // Energy row 1 holds the high-speed figure and row 2 the low-speed one. low is the flow index
    // at which the motor runs at low speed.
    const SystemResult& result = energy.TwoSpeedMotor;
    const bool noFlow = energy.LowSpeed.LowSpeedNoFlow;
    const int low = energy.LowSpeedFlow;
    const QString high = u'(' + m_model.word("High_Speed") + QStringLiteral(") ");
    const QString lowText = u'(' + m_model.word("Low_Speed") + QStringLiteral(") ");
    const double highPower = energy.TwoSpeedHighInput[HighSpeedFlow];
    const double lowPower = energy.TwoSpeedLowInput[low];

    setErrorLabelsVisible(false);
    window.setVisible(Panel::Motor_2_Speed_Data, true);
    window.setCaption(Label::SystemName, comparisonSystemName(m_model, Choice::R3));
    clearComparisonMarks();

    // A low speed that moves no air or water runs at full flow: one combined figure.
    for (int k = 1; k <= bandCount; ++k) {
        window.setCaption(bandRow(Label::POWER100, k), QString());
        window.setCaption(bandRow(Label::ENC100, k), QString());
    }
    if (noFlow) {
        m_model.showNumber(Label::POWER100, kilowatts(highPower + lowPower), 0, high);
        m_model.showNumber(Label::ENC100, result.BandEnergy[1] + result.BandEnergy[2], 0, high);
    } else {
        m_model.showNumber(Label::POWER100, kilowatts(highPower), 0, high);
        m_model.showNumber(Label::POWER90, kilowatts(lowPower), 0, lowText);
        m_model.showNumber(Label::ENC100, result.BandEnergy[1], 0, high);
        m_model.showNumber(Label::ENC90, result.BandEnergy[2], 0, lowText);
    }

    ChartEdit edit(window);
    titleComparisonSeries(edit);
    // The weighted power steps up at the low-speed flow, where it has both values; a low speed
    // that moves nothing has no curve and no bars.
    const double highWeighted = kilowatts(energy.TwoSpeedWeighted[HighSpeedFlow]);
    const double lowWeighted = kilowatts(energy.TwoSpeedWeighted[low]);
    const auto step = std::size_t(low) + 1;
    // The series has flowPointCount + 1 points. Indices below low + 1 keep x = i at the low-speed
    // power, and later indices take x = i − 1 at the high-speed power, so x = low appears twice.
    // For example, with low = 50, point 50 is (50, low) and point 51 is (50, high): a vertical
    // step.
    edit.setPoints({Series::PowerRequired_Compare}, noFlow ? 0 : flowPointCount + 1,
                   [&](std::size_t i) {
                       if (i < step)
                           return QPointF(double(i), lowWeighted);
                       return QPointF(double(i - 1), highWeighted);
                   });
    // Two bars: the low-speed energy at the low flow and the high-speed energy at the high-speed
    // flow.
    const QPointF bars[] = {QPointF(low, result.BandEnergy[2]),
                            QPointF(HighSpeedFlow, result.BandEnergy[1])};
    edit.setPoints({Series::PowerRequired_Anu_Compare}, noFlow ? 0 : 2,
                   [&](std::size_t i) { return bars[i]; });

    // The no-flow message appears only while R3 is actually checked. A call for R3 made under
    // another selection leaves the error labels hidden.
    if (noFlow && window.isChecked(Choice::R3)) {
        setErrorLabelsVisible(true);
        const QString message = m_model.text("IDS_93");
        for (Label id : errorLabels)
            window.setCaption(id, message);
        window.setCaption(Label::SURGE010, QString());
    }
    showComparisonTotals(result);
}

} // namespace wattmere

/*
 * Reads the cost fields, totals them, computes savings and payback against the checked comparison
 * system, and fills the payback chart. computeCostTotals stores its totals in the shared
 * CalculationState. showSavings uses whatever totals were stored last, and it feeds the previous
 * energy cost savings into the next computation. The payback chart's year axis starts at zero and
 * ends where setPaybackYears puts it.
 */
#include "app/CostStep.h"

#include "app/ComparisonSystems.h"

#include <cmath>

namespace wattmere {

namespace {

constexpr int paybackYearChoices = 5; // "1 Year" ... "5 Years"

// Reads N consecutive fields from first onward, relying on their enumeration order. For example, a
// five-element array read from A126 takes A126 through A130.
template <std::size_t N>
void readAmounts(const AnalysisModel& model, Field first, std::array<double, N>& amounts) {
    for (std::size_t i = 0; i < N; ++i)
        amounts[i] = model.number(static_cast<Field>(indexOf(first) + static_cast<int>(i)));
}

} // namespace

CostStep::CostStep(AnalysisModel& model, CalculationState& state) : m_model(model), m_state(state) {
    // The payback chart's design: years 0 to 5 until a shorter span is chosen.
    ChartEdit edit(m_model.window());
    ChartState& payback = edit.chart(Chart::PayBackChart1);
    payback.bottom.automaticMinimum = false;
    payback.bottom.minimum = 0.0;
    payback.bottom.automaticMaximum = false;
    payback.bottom.maximum = paybackYearChoices;
}

// The result is the currency symbol, a blank, then the amount grouped in the user's notation.
QString CostStep::money(double amount) const {
    return currencySymbol(m_model.units()) + u' ' + m_model.numbers().FormatGrouped(amount);
}

void CostStep::computeCostTotals() {
    CostInputs inputs;
    readAmounts(m_model, Field::A126, inputs.DriveInitial);
    readAmounts(m_model, Field::A131, inputs.CompareInitial);
    readAmounts(m_model, Field::A136, inputs.DriveAnnual);
    readAmounts(m_model, Field::A140, inputs.CompareAnnual);
    const CostTotals totals = wattmere::computeCostTotals(inputs);

    // A sum beyond the range of a double stops the refresh; the labels from there on keep
    // their text and the totals stay as last computed.
    const std::pair<Label, double> shown[] = {
        {Label::TOTAL_INI_COST_DRIVE, totals.DriveInitialCost},
        {Label::TOTAL_INI_COST_COMPARE, totals.CompareInitialCost},
        {Label::TOTAL_ANU_COST_DRIVE, totals.DriveAnnualCost},
        {Label::TOTAL_ANU_COST_COMPARE, totals.CompareAnnualCost},
    };
    for (const auto& [id, amount] : shown) {
        if (!std::isfinite(amount))
            return;
        m_model.window().setCaption(id, money(amount));
    }
    // The totals are stored only when all four sums were finite, so showSavings never reads a
    // total whose label was left stale.
    m_state.Costs = totals;
}

// When no comparison is checked, or the checked choice has no record, there is no value, and
// computeSavings receives it as empty.
std::optional<double> CostStep::selectedCompareEnergyCost() const {
    const std::optional<Choice> checked = m_model.window().checkedIn(ChoiceGroup::Comparison);
    const SystemResult* compared = checked ? comparisonResult(m_state.Energy, *checked) : nullptr;
    if (compared == nullptr)
        return std::nullopt;
    return compared->AnnualEnergyCost;
}

// PaybackKind::Never, and any value the switch does not list, falls through to IDS_92.
QString CostStep::paybackText(const Savings& savings) const {
    switch (savings.Payback) {
    case PaybackKind::Immediate:
        return m_model.text("IDS_91");
    case PaybackKind::MoreThanFiveYears:
        return m_model.text("IDS_90");
    case PaybackKind::Years:
        return m_model.numbers().FormatDecimals(savings.PaybackYears, 2) + u' ' +
               m_model.text("IDS_89");
    case PaybackKind::Never:
        break;
    }
    return m_model.text("IDS_92");
}

void CostStep::showSavings() {
    WindowState& window = m_model.window();
    const CostTotals& totals = m_state.Costs;
    const SystemResult& drive = m_state.Energy.Drive;

    SavingsInputs inputs;
    inputs.Totals = totals;
    inputs.DriveCost = m_model.number(Field::A109);
    inputs.IncentivePerPower = m_model.number(Field::A108);
    inputs.MotorPower = m_state.MotorPower;
    inputs.DriveEnergyCost = drive.AnnualEnergyCost;
    inputs.SelectedCompareEnergyCost = selectedCompareEnergyCost();
    // The energy cost savings from the last run are passed in before this run's result replaces
    // them.
    inputs.PreviousEnergyCostSavings = m_state.Savings.EnergyCostSavings;
    m_state.Savings = computeSavings(inputs);
    const Savings& savings = m_state.Savings;

    window.setCaption(Label::ENERGYCOSTDRIVE, money(drive.AnnualEnergyCost));
    window.setCaption(Label::OTHERCOSTCOMPARE, money(totals.CompareAnnualCost));
    window.setCaption(Label::INITCOSTCOMPARE, money(totals.CompareInitialCost));
    window.setCaption(Label::OTHERCOSTDRIVE, money(totals.DriveAnnualCost));
    window.setCaption(Label::INITCOSTDRIVE, money(totals.DriveInitialCost));
    window.setCaption(Label::DRIVEPR, money(inputs.DriveCost));
    // This copies the comparison system's name from SystemName, whatever that label currently
    // shows.
    window.setCaption(Label::SystemCompareLabel2, window.caption(Label::SystemName));
    window.setCaption(Label::DRIVETOTALKWHR, m_model.numbers().FormatGrouped(drive.AnnualEnergy));

    window.setCaption(Label::INITIALCOSTSAVINGS, money(savings.DriveIncrementalCost));
    window.setCaption(Label::ANNUALCOSTSAVINGS, money(savings.OtherCostSavings));
    window.setCaption(Label::ENERGYCOSTSAVINGS, money(savings.EnergyCostSavings));
    window.setCaption(Label::UTILITYINCENTIVE, money(savings.UtilityIncentive));
    window.setCaption(Label::PAYBACKLABEL, paybackText(savings));

    // Below zero the value axis starts a tenth under the investment, so the start of the
    // curve does not sit on the chart's edge.
    ChartEdit edit(window);
    ChartState& chart = edit.chart(Chart::PayBackChart1);
    const double start = savings.PaybackCurve[0];
    chart.left.automaticMinimum = start >= 0.0;
    chart.left.automaticMaximum = true;
    // For example, a curve starting at -20000 sets the minimum to -22000. At zero or above, the
    // minimum is automatic again.
    if (start < 0.0)
        chart.left.minimum = 1.1 * start;

    SeriesState& curve = edit.series(Series::PaybackChart);
    SeriesState& zero = edit.series(Series::PayBackNull);
    curve.points.clear();
    zero.points.clear();
    // Each year of the curve gets one point, plus a point on the zero line at the same year, so
    // both series have the same length.
    for (std::size_t year = 0; year < savings.PaybackCurve.size(); ++year) {
        curve.points.emplace_back(static_cast<double>(year), savings.PaybackCurve[year]);
        zero.points.emplace_back(static_cast<double>(year), 0.0);
    }
}

// Combo index 0 to 4 makes the axis end at 1 to 5 years; any other index leaves the axis
// unchanged.
void CostStep::setPaybackYears(int comboIndex) {
    if (comboIndex < 0 || comboIndex >= paybackYearChoices)
        return;
    ChartEdit edit(m_model.window());
    ChartState& chart = edit.chart(Chart::PayBackChart1);
    chart.bottom.automaticMaximum = false;
    chart.bottom.maximum = comboIndex + 1;
}

} // namespace wattmere

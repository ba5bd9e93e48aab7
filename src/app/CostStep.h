#pragma once
// Costs, savings and payback on the analysis window: the cost totals, and on a page change the
// savings, the simple payback and the payback chart.

#include "app/AnalysisModel.h"
#include "app/CalculationState.h"

#include <optional>

namespace wattmere {

class CostStep {
public:
    CostStep(AnalysisModel& model, CalculationState& state);

    // The four cost totals and their labels; a failure is swallowed.
    void computeCostTotals();
    // Savings, payback label and payback chart, from the totals and the energy costs of the
    // drive and of the checked comparison system.
    void showSavings();
    // The savings and payback the savings step would show with this comparison button
    // checked (R1 ... R5), from the totals and energy costs as they stand; nothing is shown
    // or kept.
    Savings savingsAgainst(Choice system) const;
    // The payback as PAYBACKLABEL shows it.
    QString paybackText(const Savings& savings) const;
    // "1 Year" ... "5 Years": the payback chart's year axis ends at index + 1.
    void setPaybackYears(int comboIndex);

private:
    // The currency text, a blank and the amount as a grouped whole number.
    QString money(double amount) const;
    // The inputs of the savings rule with the energy cost of this comparison system; none
    // keeps the energy cost savings as they were.
    SavingsInputs savingsInputs(std::optional<Choice> system) const;

    AnalysisModel& m_model;
    CalculationState& m_state;
};

} // namespace wattmere

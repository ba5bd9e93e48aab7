/*
 * Fills in the design point from the value marked as known, checks the curve entries, fits the fan
 * or pump curve and hands the redraw to CurveCharts. CompleteDesignPoint and FitCurve write into
 * the shared CurveState, which the charts draw from. FitCurve must therefore run before
 * redrawCurves for the drawing to see the new coefficients, design flow and start-flow ratio. A
 * failure in the fit or its inputs sets CalcError and ends the step, keeping whatever it had
 * already written.
 */
#include "app/CurveStep.h"

#include "curves/CurveChecks.h"
#include "curves/DesignPoint.h"
#include "curves/EfficiencyLimit.h"

#include <cmath>

namespace wattmere {

CurveStep::CurveStep(AnalysisModel& model, CalculationState& state)
    : m_model(model), m_state(state), m_charts(model, state) {}

// Gives the pump's message key when the application is a pump, otherwise the fan's.
const char* CurveStep::byApplication(const char* fanKey, const char* pumpKey) const {
    return m_model.isPump() ? pumpKey : fanKey;
}

void CurveStep::setCalcError() {
    m_model.window().setCalcError(true);
}

// ---------------------------------------------------------------------------------------------
// Design point completion

bool CurveStep::writeFinite(Field id, double value, int decimals) {
    // A value that overflowed has no text to show: the completion ends here, so that no field
    // is emptied by it.
    if (!std::isfinite(value))
        return false;
    m_model.writeNumber(id, value, decimals);
    return true;
}

bool CurveStep::writeHeadBlock(double displayHead) {
    // && stops at the first value that is not finite. Example: a head of 100 writes 120.00, 100.00
    // and 0.00.
    return writeFinite(Field::A155, 1.2 * displayHead, 2) &&
           writeFinite(Field::A156, displayHead, 2) && writeFinite(Field::A157, 0.0, 2);
}

bool CurveStep::writeEfficiencyBlock() {
    WindowState& window = m_model.window();
    // A144 and A145 get A174's text unchanged; only A146 is computed, at 0.8 times its number, so
    // 75 gives 60.0.
    const QString efficiency = window.text(Field::A174);
    window.setText(Field::A144, efficiency);
    window.setText(Field::A145, efficiency);
    return writeFinite(Field::A146, 0.8 * m_model.number(Field::A174), 1);
}

bool CurveStep::writeFlowBlock(double designFlow) {
    // designFlow is in base units and is converted once; with q = 1000, A149 and A150 get 1000,
    // A151 500, A154 and A159 2000 and A158 0.
    const double q = m_model.toDisplay(Quantity::Flow, designFlow);
    return writeFinite(Field::A149, q, 2) && writeFinite(Field::A150, q, 2) &&
           writeFinite(Field::A151, q / 2.0, 2) && writeFinite(Field::A154, 2.0 * q, 2) &&
           writeFinite(Field::A158, 0.0, 2) && writeFinite(Field::A159, 2.0 * q, 2);
}

void CurveStep::CompleteDesignPoint() {
    const std::optional<Choice> selected = m_model.window().checkedIn(ChoiceGroup::KnownValue);
    // Without a checked known-value choice or an application nothing is completed.
    if (!selected || m_model.application() == Application::None)
        return;
    const double powerConstant = m_model.powerConstant();
    const DesignPointValues entered{
        m_model.base(Field::A120, Quantity::Pressure), m_model.base(Field::A175, Quantity::Flow),
        m_model.base(Field::A122, Quantity::Power), m_model.number(Field::A174)};
    DesignPointCompletion completion;
    // Every branch writes its fields in the order the completion always has, so that a failure
    // leaves exactly the fields written before it.
    switch (*selected) {
    case Choice::S1:
        // The !(x > 0) form also turns back a head that is NaN.
        if (!(entered.designHead > 0.0))
            return;
        if (!writeHeadBlock(m_model.number(Field::A120)) || !writeEfficiencyBlock())
            return;
        // The design flow is the derived value here, shown in display flow units.
        completion = completedDesignPoint(DerivedDesignValue::DesignFlow, entered, powerConstant);
        if (completion.status != DesignPointStatus::Completed ||
            !writeFinite(Field::A175,
                         m_model.toDisplay(Quantity::Flow, completion.values.designFlow), 2))
            return;
        break;
    case Choice::S2: {
        if (!(entered.designHead > 0.0))
            return;
        if (!writeHeadBlock(m_model.number(Field::A120)))
            return;
        completion =
            completedDesignPoint(DerivedDesignValue::DesignEfficiency, entered, powerConstant);
        const double efficiency = completion.values.efficiencyPercent;
        if (completion.status != DesignPointStatus::Completed ||
            !writeFinite(Field::A144, efficiency, 1) || !writeFinite(Field::A145, efficiency, 1) ||
            !writeFinite(Field::A174, efficiency, 1) ||
            !writeFinite(Field::A146, 0.8 * efficiency, 1))
            return;
        break;
    }
    case Choice::S3:
        if (!(entered.designHead > 0.0))
            return;
        if (!writeHeadBlock(m_model.number(Field::A120)) || !writeEfficiencyBlock())
            return;
        completion = completedDesignPoint(DerivedDesignValue::ShaftPower, entered, powerConstant);
        if (completion.status != DesignPointStatus::Completed ||
            !writeFinite(Field::A122,
                         m_model.toDisplay(Quantity::Power, completion.values.shaftPower), 1))
            return;
        break;
    case Choice::S4: {
        // The head is what this choice derives, so there is no head check; the head block follows
        // only once the head is known, from its displayed value.
        if (!writeEfficiencyBlock())
            return;
        completion = completedDesignPoint(DerivedDesignValue::DesignHead, entered, powerConstant);
        if (completion.status != DesignPointStatus::Completed)
            return;
        const double head = m_model.toDisplay(Quantity::Pressure, completion.values.designHead);
        if (!writeFinite(Field::A120, head, 2) || !writeHeadBlock(head))
            return;
        break;
    }
    default:
        return;
    }
    // Every completed choice ends with the flow block, from the completion's design flow.
    if (!writeFlowBlock(completion.values.designFlow))
        return;
    // The completed design point is the one the curve is next fitted to.
    CurveState& curve = m_state.Curve;
    curve.DesignHead = completion.values.designHead;
    curve.DesignFlow = completion.values.designFlow;
    curve.ShaftPower = completion.values.shaftPower;
    // The percent becomes a fraction: 80 is stored as 0.8.
    curve.DesignEfficiency = completion.values.efficiencyPercent / 100.0;
}

void CurveStep::applyDefaultCurveRows() {
    WindowState& window = m_model.window();
    // Example: A153 at 500 writes 1000 into both A154 and A159.
    const double twiceDesign = 2.0 * m_model.number(Field::A153);
    m_model.writeNumber(Field::A154, twiceDesign, 2);
    m_model.writeNumber(Field::A159, twiceDesign, 2);
    // A150 is copied before A151 is computed, so A151 ends as half of A149: with A149 at 400 it is
    // 200.
    window.setText(Field::A150, window.text(Field::A149));
    m_model.writeNumber(Field::A151, 0.5 * m_model.number(Field::A150), 2);
    m_model.writeNumber(Field::A155, 1.2 * m_model.number(Field::A120), 2);
}

// ---------------------------------------------------------------------------------------------
// Curve data checks

bool CurveStep::CheckCurveData(bool showDialogs) {
    WindowState& window = m_model.window();
    // Cleared first, so a note is shown only when this check sets one.
    m_model.showCurveNote(QString());
    // Copied before the entries are read, so the empty-field test on A153 reflects A149.
    window.setText(Field::A153, window.text(Field::A149));

    CurveCheckEntries entries;
    entries.point1Flow = m_model.number(Field::A152);
    entries.point2Flow = m_model.number(Field::A154);
    entries.point1Head = m_model.number(Field::A155);
    entries.designHead = m_model.number(Field::A156);
    entries.point2Head = m_model.number(Field::A157);
    entries.curveFlowEmpty =
        window.isEmpty(Field::A152) || window.isEmpty(Field::A153) || window.isEmpty(Field::A154);
    entries.designEfficiency = m_model.number(Field::A144);
    entries.peakEfficiency = m_model.number(Field::A145);
    entries.addEfficiency = m_model.number(Field::A146);
    entries.designFlow = m_model.number(Field::A149);
    entries.peakFlow = m_model.number(Field::A150);
    entries.addFlow = m_model.number(Field::A151);
    entries.endFlow = m_model.number(Field::A159);
    entries.horizontal = window.isChecked(Choice::HORIZ);
    entries.flowGiven = window.isChecked(Choice::LOCKA149);
    entries.designEfficiencyEnabled = window.field(Field::A144).enabled;
    // These three are in base units, unlike the display numbers above.
    entries.designFlowBase = m_model.base(Field::A149, Quantity::Flow);
    entries.powerConstant = m_model.powerConstant();
    entries.shaftPower = m_model.base(Field::A122, Quantity::Power);
    entries.designHeadBase = m_model.base(Field::A120, Quantity::Pressure);
    entries.systemEfficiency = m_model.number(Field::A174);

    const CurveCheckResult result = checkCurveData(entries);
    const CurveCheckRewrites& rewrites = result.rewrites;
    const auto report = [this](CurveCheck check, bool dialog) {
        const QByteArray key = curveCheckMessageKey(check).toLatin1();
        if (curveCheckShowsNote(check))
            m_model.showCurveNote(m_model.text(key.constData()));
        if (dialog)
            m_model.inform(key.constData());
    };

    // An end flow reset always shows a dialog, whatever showDialogs is, and also sets A158 to 0.
    if (result.endFlowReset) {
        report(CurveCheck::EndBelowDesign, true);
        if (rewrites.endFlow)
            m_model.writeNumber(Field::A159, *rewrites.endFlow, 2);
        window.setText(Field::A158, QStringLiteral("0"));
    }
    if (result.check != CurveCheck::None) {
        // The dialog shows when the caller asked for dialogs or this check always shows one; the
        // rewrites below apply only when a check fired.
        report(result.check, showDialogs || curveCheckAlwaysShowsDialog(result.check));
        if (rewrites.peakEfficiency)
            m_model.writeNumber(Field::A145, *rewrites.peakEfficiency, 1);
        if (rewrites.designEfficiency)
            m_model.writeNumber(Field::A144, *rewrites.designEfficiency, 1);
        if (rewrites.addEfficiency)
            m_model.writeNumber(Field::A146, *rewrites.addEfficiency, 1);
        if (rewrites.designFlowBase)
            m_model.writeBase(Field::A149, Quantity::Flow, *rewrites.designFlowBase, 2);
    }
    // Validity comes from the checker alone; the rewrites and messages above happen either way.
    return result.valid;
}

// ---------------------------------------------------------------------------------------------
// Curve fit

void CurveStep::FitCurve() {
    if (m_model.application() == Application::None)
        return;
    WindowState& window = m_model.window();
    CurveState& curve = m_state.Curve;
    const double powerConstant = m_model.powerConstant();

    readDesignHeads(m_model, curve);

    double startFlow = m_model.base(Field::A158, Quantity::Flow);
    curve.CurveEndFlow = m_model.base(Field::A159, Quantity::Flow);
    // Example: a start flow of 300 and an end flow of 200 show the message and hold 200 as the
    // start flow; A158 shows A159's text for a pump and 0 for a fan.
    if (curve.CurveEndFlow < startFlow) {
        m_model.inform(byApplication("IDS_25", "IDS_27"));
        startFlow = curve.CurveEndFlow;
        window.setText(Field::A158,
                       m_model.isPump() ? window.text(Field::A159) : QStringLiteral("0"));
    }
    curve.CurveStartFlow = startFlow;

    curve.ShaftPower = m_model.base(Field::A122, Quantity::Power);

    // With the design flow locked, the efficiency is implied from flow, shaft power and head when
    // A144 is enabled, else taken from A174 as a fraction. It is then limited against the peak
    // efficiency in A145.
    if (window.isChecked(Choice::LOCKA149)) {
        curve.DesignFlow = m_model.base(Field::A149, Quantity::Flow);
        const double efficiency = window.field(Field::A144).enabled
                                      ? impliedDesignEfficiency(curve.DesignFlow, powerConstant,
                                                                curve.ShaftPower, curve.DesignHead)
                                      : m_model.number(Field::A174) / 100.0;
        const std::optional<DesignEfficiencyLimit> limit =
            limitDesignEfficiency(efficiency, m_model.number(Field::A145), powerConstant,
                                  curve.ShaftPower, curve.DesignHead);
        if (!limit) {
            // The heads, end and start flows, shaft power and design flow set above stay in the
            // curve state.
            setCalcError();
            return;
        }
        // When the limit applies, the limited design flow replaces A149; either way A144 gets the
        // limit's efficiency.
        if (limit->limited) {
            m_model.showCurveNote(m_model.text(byApplication("IDS_26", "IDS_28")));
            curve.DesignFlow = limit->designFlow;
            m_model.writeBase(Field::A149, Quantity::Flow, curve.DesignFlow, 2);
        } else {
            m_model.showCurveNote(QString());
        }
        m_model.writeNumber(Field::A144, limit->efficiencyPercent, 1);
    }
    // In the efficiency-given mode the design efficiency is the entry of A144 and the design
    // flow stays as it was.

    const double designEfficiencyPercent = m_model.number(Field::A144);
    curve.DesignEfficiency = designEfficiencyPercent / 100.0;
    // The hidden control-curve fields take part in no calculation; they are saved with the
    // analysis.
    m_model.writeNumber(Field::A147, designEfficiencyPercent, 1);
    // Example: a design efficiency of 80 writes 80.0 into A147 and 72.0 into A148.
    m_model.writeNumber(Field::A148, 0.9 * designEfficiencyPercent, 1);
    curve.PeakEfficiency = m_model.number(Field::A145) / 100.0;
    curve.AddEfficiency = m_model.number(Field::A146) / 100.0;

    curve.DesignFlow = designFlowForFit(curve.DesignFlow);
    // Uses the design flow as adjusted for the fit: a start flow of 200 with a design flow of 1000
    // gives 0.2.
    curve.StartFlowRatio = curve.CurveStartFlow / curve.DesignFlow;
    curve.PeakEfficiencyFlow = m_model.base(Field::A150, Quantity::Flow);
    curve.AddEfficiencyFlow = m_model.base(Field::A151, Quantity::Flow);

    const double point1Flow = m_model.base(Field::A152, Quantity::Flow);
    // Written between the point reads, so A153 and A156 show the design flow and head the points
    // are normalised against.
    m_model.writeBase(Field::A153, Quantity::Flow, curve.DesignFlow, 2);
    const double point2Flow = m_model.base(Field::A154, Quantity::Flow);
    const double point1Head = m_model.base(Field::A155, Quantity::Pressure);
    m_model.writeBase(Field::A156, Quantity::Pressure, curve.DesignHead, 2);
    const double point2Head = m_model.base(Field::A157, Quantity::Pressure);

    const std::optional<NormalisedCurvePoints> points = normaliseCurvePoints(
        point1Flow, point1Head, point2Flow, point2Head, curve.DesignFlow, curve.DesignHead);
    if (!points) {
        // Points that cannot be normalised leave the previous points and coefficients in the curve
        // state.
        setCalcError();
        return;
    }
    curve.Points = *points;
    const bool horizontal = window.isChecked(Choice::HORIZ);
    // The same points fit the same curve: a recalculation of unchanged curve data solves
    // nothing.
    if (!m_lastFit || !(m_lastFit->points == *points) || m_lastFit->horizontal != horizontal) {
        // Dropped before solving, so a failed fit leaves no cache and the next call solves again.
        m_lastFit.reset();
        const std::optional<FittedCurve> fit = fitCurve(*points, horizontal);
        if (!fit) {
            setCalcError();
            return;
        }
        m_lastFit = Fit{*points, horizontal, *fit};
    }
    // Copied from the cache on every call that gets this far, whether it solved or not.
    curve.Coefficients = m_lastFit->curve.coefficients;
    curve.Quadratic = m_lastFit->curve.quadratic;
    curve.Horizontal = horizontal;
}

void CurveStep::redrawCurves() {
    m_charts.redraw();
}

} // namespace wattmere

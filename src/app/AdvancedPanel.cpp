/*
 * Runs the curve-data panel of an analysis: entering it from the system data, editing its curve
 * fields, the horizontal tick, the two locks, restoring defaults and going back to step 2. Each
 * edit follows one chain on the shared Analysis: the text set in the window, a range check, the
 * coupled field, the curve data check, the fit, the recalculation and the redraw, where a failing
 * check ends the chain early. The coupling texts in the model's DesignMemory remember which values
 * have already produced their coupled field.
 */
#include "app/AdvancedPanel.h"

#include "app/StepPanels.h"

namespace wattmere {

namespace {

// The sixteen fields of the panel, A147 and A148 (hidden, written by the fit) included.
constexpr Field firstCurveField = Field::A144;
// isCurveField and restoreDefaults walk the fields by their indexOf position between these two, so
// the sixteen must stay together in Field's order.
constexpr Field lastCurveField = Field::A159;

} // namespace

AdvancedPanel::AdvancedPanel(Analysis& analysis) : m_analysis(analysis) {}

// A147 and A148 lie inside the range but are excluded, so an exit of either does nothing.
bool AdvancedPanel::isCurveField(Field id) {
    const int index = indexOf(id);
    return index >= indexOf(firstCurveField) && index <= indexOf(lastCurveField) &&
           id != Field::A147 && id != Field::A148;
}

void AdvancedPanel::enterAdvancedMode() {
    AnalysisModel& model = m_analysis.model();
    WindowState& window = model.window();
    m_analysis.binding().SystemDataSelectionChange();
    if (window.flags().calcError) {
        model.inform("IDS_103");
        return;
    }
    if (!m_analysis.SystemDataComplete()) {
        model.inform("IDS_24");
        return;
    }
    if (!m_analysis.binding().ValidateSystemData(true))
        return;
    // The two required fields A174 and A175 are copied only after the recalculation, so they take
    // the values it left in A144 and A149.
    showAdvancedPanel(window);
    m_analysis.RecalculateAll();
    window.setText(Field::A174, window.text(Field::A144));
    window.setText(Field::A175, window.text(Field::A149));
    window.setAdvancedModeOn(true);
}

void AdvancedPanel::enterCurveField(Field id, const QString& text) {
    m_analysis.window().setText(id, text);
    curveFieldExit(id);
}

void AdvancedPanel::curveFieldExit(Field id) {
    if (!isCurveField(id))
        return;
    // The coupled value is written before the curve data check, so the check sees it.
    m_analysis.binding().checkRange(id, false, true);
    applyCoupling(id);
    CurveStep& curves = m_analysis.curves();
    if (!curves.CheckCurveData(false))
        return;
    curves.FitCurve();
    m_analysis.RecalculateAll();
    curves.redrawCurves();
}

// A coupled field is written only when the source text differs from the one remembered, so leaving
// an unchanged A145 again keeps a value the user typed into A146. Example: A145 at 80 writes 64
// into A146; A150 at 40 writes 20 into A151.
void AdvancedPanel::applyCoupling(Field id) {
    AnalysisModel& model = m_analysis.model();
    DesignMemory& memory = model.designMemory();
    const QString& text = model.window().text(id);
    if (id == Field::A145 && text != memory.couplingA145) {
        memory.couplingA145 = text;
        model.writeNumber(Field::A146, 0.8 * model.number(Field::A145), 1);
    } else if (id == Field::A150 && text != memory.couplingA150) {
        memory.couplingA150 = text;
        model.writeNumber(Field::A151, 0.5 * model.number(Field::A150), 2);
    }
}

// Unlike a field exit, the tick refits and redraws without a full recalculation.
void AdvancedPanel::clickHorizontal(bool checked) {
    WindowState& window = m_analysis.window();
    window.setChecked(Choice::HORIZ, checked);
    // Applying a file sets the tick as stored; the checks and the fit follow the load.
    if (window.flags().loading)
        return;
    window.setModified(true);
    CurveStep& curves = m_analysis.curves();
    if (!curves.CheckCurveData(true))
        return;
    curves.FitCurve();
    curves.redrawCurves();
}

void AdvancedPanel::goBackToStep2() {
    WindowState& window = m_analysis.window();
    CurveStep& curves = m_analysis.curves();
    // Invalid curve data keeps the user on the panel, as a page change does.
    if (!curves.CheckCurveData(true))
        return;
    curves.FitCurve();
    // A failing energy calculation must also show its dialog here, as during a page change.
    const bool stepChange = window.flags().stepChange;
    // The step-change flag is forced on for the recalculation and then restored to what it was.
    window.setStepChange(true);
    m_analysis.RecalculateAll();
    window.setStepChange(stepChange);
    if (window.flags().calcError)
        return;
    showSystemDataPanel(window);
}

void AdvancedPanel::restoreDefaults() {
    AnalysisModel& model = m_analysis.model();
    // With no application chosen there are no defaults to restore, and no question is asked.
    if (model.application() == Application::None)
        return;
    if (model.ask("IDS_33", PromptKind::Confirmation, PromptButtons::YesCancel) !=
        PromptAnswer::Yes)
        return;
    WindowState& window = model.window();
    window.setChecked(Choice::HORIZ, true);
    // The intermediate values are written in white so that a view does not flicker.
    const auto setCurveTextColour = [&window](Rgb colour) {
        for (int i = indexOf(firstCurveField); i <= indexOf(lastCurveField); ++i)
            window.setTextColour(static_cast<Field>(i), colour);
    };
    setCurveTextColour(colours::white);
    model.designMemory().clearCouplingTexts();
    window.setDefaultsPending(true);
    FieldBinding& binding = m_analysis.binding();
    binding.setCurveDefaultsForSelection(TransferMode::ShowDefaults);
    if (binding.ValidateSystemData(false))
        m_analysis.RecalculateAll();
    // The fit runs twice: once so the default rows can be applied, then again after the design
    // point is copied, so the curves drawn match it. If the check fails, the colours are still set
    // back to black.
    CurveStep& curves = m_analysis.curves();
    if (curves.CheckCurveData(false)) {
        curves.FitCurve();
        curves.applyDefaultCurveRows();
        binding.CopyAdvancedDesignPoint();
        curves.FitCurve();
        curves.redrawCurves();
    }
    setCurveTextColour(colours::black);
}

// Each field stays editable only while its own lock is ticked.
void AdvancedPanel::applyLockEnabling() {
    WindowState& window = m_analysis.window();
    window.setEnabled(Field::A144, window.isChecked(Choice::LOCKA144));
    window.setEnabled(Field::A149, window.isChecked(Choice::LOCKA149));
}

void AdvancedPanel::clickLockA144() {
    WindowState& window = m_analysis.window();
    window.setChecked(Choice::LOCKA144, true);
    applyLockEnabling();
}

void AdvancedPanel::clickLockA149() {
    AnalysisModel& model = m_analysis.model();
    WindowState& window = model.window();
    window.setChecked(Choice::LOCKA149, true);
    // Going back to the flow-given mode must not keep a design efficiency above the peak.
    if (model.number(Field::A144) > model.number(Field::A145)) {
        window.setText(Field::A144, window.text(Field::A145));
        window.setText(Field::A149, window.text(Field::A150));
        m_analysis.curves().CheckCurveData(false);
    }
    applyLockEnabling();
}

void AdvancedPanel::zoomGraph() {
    // The zoomed graph is shown as a panel of its own; backToAdvancedMode shows the curve panel
    // again.
    m_analysis.window().setVisible(Panel::ADVANCEDGRAPH, true);
}

void AdvancedPanel::backToAdvancedMode() {
    showAdvancedPanel(m_analysis.window());
}

} // namespace wattmere

/*
 * Owns an analysis's model and its steps (field binding, duty cycle, curves, energy, costs), all
 * built over the same model and state, and runs them in a fixed order. create makes the window's
 * parameter table and defaults and marks the analysis created; setUpNewAnalysis then chooses the
 * application, clears the customer and cost fields and recalculates. RecalculateAll stops when a
 * required field is empty; otherwise it applies pending curve defaults once, then fits, computes
 * the duty cycle, redraws the curves, runs energy and costs and redraws again. enterField,
 * clickComparison and switchLanguage are the entry points a user's actions take.
 */
#include "app/Analysis.h"

namespace wattmere {

// Every step gets the same model and m_state, so what one step writes the next one reads.
Analysis::Analysis(Prompter& prompter)
    : m_model(prompter), m_binding(m_model, *this), m_dutyCycle(m_model, m_state),
      m_curves(m_model, m_state), m_energy(m_model, m_state), m_costs(m_model, m_state) {}

void Analysis::create() {
    m_model.defineParameterTable(false);
    m_binding.set_fieldsA(TransferMode::ShowDefaults);
    m_binding.SystemDataSelectionChange();
    // RecalculateAll applies pending curve defaults only after this flag is set.
    m_model.window().setCreated(true);
}

void Analysis::setUpNewAnalysis(Application application) {
    WindowState& window = m_model.window();
    window.setChecked(Choice::HORIZ, true);
    window.setModified(false);
    m_model.setApplication(application);
    for (Field id : customerFields)
        window.setText(id, QString());
    for (Field id : costDescriptionFields)
        window.setText(id, QString());
    m_model.defineParameterTable(true);
    m_binding.set_fieldsA(TransferMode::ShowDefaults);
    m_model.ResetDesignState();
    RecalculateAll();
    window.setCalcPage(0);
    window.setVisible(Panel::GraphPanel, false);
    for (Panel id : {Panel::CalcPanel, Panel::Step6Panel, Panel::Step2})
        window.setVisible(id, true);
    for (Panel id : {Panel::DutyCyclePanel, Panel::FanAdvanced, Panel::ADVANCEDGRAPH})
        window.setVisible(id, false);
    // A fan starts with R5 ticked, any other application with R4.
    window.setChecked(m_model.isFan() ? Choice::R5 : Choice::R4, true);
    applyApplicationCaptions();
    window.setText(Field::QNUM1, window.text(Field::QNUM));
    computeDutyCycle();
}

void Analysis::applyApplicationCaptions() {
    WindowState& window = m_model.window();
    const bool fan = m_model.isFan();
    window.setCaption(Choice::R3, m_model.word("Motor_2_Speed_Word"));
    window.setCaption(Choice::R4,
                      m_model.word(fan ? "Outlet_Damper_Word" : "Throtteling_Valve_Word"));
    // R5 is shown only for fans; a non-fan analysis with R5 still ticked falls back to R4, so no
    // hidden choice stays selected.
    window.setVisible(Choice::R5, fan);
    if (!fan && window.isChecked(Choice::R5))
        window.setChecked(Choice::R4, true);
    window.setCaption(Choice::HORIZ, m_model.word(fan ? "FAN_CURVE_HORIZ" : "PUMP_CURVE_HORIZ"));
    window.setCaption(Label::Advanced_Label,
                      m_model.word(fan ? "FanCurveData_Word" : "PumpCurveData_Word"));
    window.setCaption(Label::Curve_Eff, m_model.word(fan ? "FanCurve_Word" : "PumpCurve_Word"));
    window.setCaption(Label::CurvePoint1_Label, m_model.word(fan ? "FAN_POINT1" : "PUMP_POINT1"));
    window.setCaption(Label::CurvePoint2_Label, m_model.word(fan ? "FAN_POINT2" : "PUMP_POINT2"));

    const QString curveTitle = m_model.word(fan ? "ChartMainTitle_Fan" : "ChartMainTitle_Pump");
    // An application that is neither fan nor pump gets an empty pressure caption.
    const QString pressureCaption =
        m_model.isFan() || m_model.isPump()
            ? activeCaption(Quantity::Pressure, m_model.application(), m_model.units())
            : QString();
    const QString flowPercent = m_model.word("Flow_Word");
    ChartEdit edit(window);
    for (Chart id : {Chart::CurveChart, Chart::Chart1, Chart::Chart2, Chart::ControlChart2}) {
        ChartState& chart = edit.chart(id);
        chart.titleLines = QStringList{curveTitle};
        chart.left.title = pressureCaption;
        // Of these four charts, only the curve chart and ControlChart2 get the flow word on their
        // bottom axis.
        if (id == Chart::CurveChart || id == Chart::ControlChart2)
            chart.bottom.title = flowPercent;
    }
    const QString curveWord = m_model.word(fan ? "Fan_Word" : "Pump_Word");
    for (Series id :
         {Series::PointSeries2, Series::PointSeries2A, Series::PointSeries5A, Series::PointSeries4})
        edit.series(id).title = curveWord;
    const std::pair<Chart, const char*> titled[] = {{Chart::PowerChart1, "PowerRequired_Title"},
                                                    {Chart::PowerChart2, "AnnualEnergy_Title"},
                                                    {Chart::PayBackChart1, "Payback_Title"},
                                                    {Chart::DutyChart3, "DutyCycle_Title"}};
    for (const auto& [id, title] : titled) {
        ChartState& chart = edit.chart(id);
        chart.titleLines = QStringList{m_model.word(title)};
        // The payback chart's bottom axis gets its own title instead, set below.
        if (id != Chart::PayBackChart1)
            chart.bottom.title = flowPercent;
    }
    ChartState& payback = edit.chart(Chart::PayBackChart1);
    // Example: a savings word of "Savings" and the symbol "$" give "Savings ($)".
    payback.left.title = m_model.word("Savings_Word") + QStringLiteral(" (") +
                         currencySymbol(m_model.units()) + u')';
    payback.bottom.title = m_model.text("IDS_89");
}

bool Analysis::SystemDataComplete() const {
    return !firstEmptyRequiredField();
}

// No application or no KnownValue choice returns nothing, so SystemDataComplete then reports the
// analysis as complete. Example: a fan with S3 ticked needs only A105, A125, A174 and A175; A122
// is skipped as derived, and A120, A121 and A123 only matter for pumps.
std::optional<Field> Analysis::firstEmptyRequiredField() const {
    const WindowState& window = m_model.window();
    const std::optional<Choice> selected = window.checkedIn(ChoiceGroup::KnownValue);
    if (m_model.application() == Application::None || !selected)
        return std::nullopt;
    const bool pump = m_model.isPump();
    const bool shaftDerived = *selected == Choice::S3;
    // The design values a pump needs, the shaft power unless it is derived, and what every
    // analysis needs, in the order the step shows them.
    const std::pair<Field, bool> required[] = {
        {Field::A105, true}, {Field::A125, true}, {Field::A120, pump}, {Field::A122, !shaftDerived},
        {Field::A174, true}, {Field::A175, true}, {Field::A121, pump}, {Field::A123, pump}};
    for (const auto& [id, needed] : required) {
        if (needed && window.isEmpty(id))
            return id;
    }
    return std::nullopt;
}

void Analysis::RecalculateAll() {
    WindowState& window = m_model.window();
    // Charts and series are announced once, when the whole recalculation is done.
    ChartEdit edit(window);
    m_model.refreshUnitLabels();
    // The error flag is cleared before the completeness check, so an incomplete analysis ends
    // without an error and without any recalculation.
    window.setCalcError(false);
    if (!SystemDataComplete())
        return;
    if (window.flags().created && window.flags().defaultsPending) {
        m_model.designMemory().clearCouplingTexts();
        window.setDefaultsPending(false);
        m_binding.setCurveDefaultsForSelection(TransferMode::ShowDefaults);
        CompleteDesignPoint();
        // Refused curve data stops the recalculation here, before the fit and every later step.
        if (!m_curves.CheckCurveData(false))
            return;
        m_curves.FitCurve();
        m_curves.applyDefaultCurveRows();
    }
    // The fit runs again even right after the defaults, so the duty cycle and energy always see a
    // fit of the current curve data.
    m_curves.FitCurve();
    m_dutyCycle.compute();
    m_curves.redrawCurves();
    m_energy.run();
    m_costs.computeCostTotals();
    m_curves.redrawCurves();
}

void Analysis::CompleteDesignPoint() {
    m_curves.CompleteDesignPoint();
    // The completed value is part of the design point the user gave, not a change of it: a
    // later exit of any system data field must not bring default curve data back over the
    // user's curve work.
    m_binding.rememberDesignPoint();
}

void Analysis::enterField(Field id, const QString& text) {
    m_model.window().setText(id, text);
    // The field's exit runs as if the user had left it, with its checks and their follow-ups.
    m_binding.fieldExit(id);
}

void Analysis::clickComparison(Choice system) {
    m_model.window().setChecked(system, true);
    m_model.window().setModified(true);
    // The choice is ticked and the analysis marked modified before the comparison is shown.
    m_energy.showComparison(system);
}

void Analysis::switchLanguage(Language language) {
    m_model.setLanguage(language);
    // Captions depend on the application, so they are re-applied only when one is chosen; unit
    // labels are refreshed in any case.
    if (m_model.application() != Application::None)
        applyApplicationCaptions();
    m_model.refreshUnitLabels();
}

} // namespace wattmere

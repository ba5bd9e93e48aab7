/*
 * Reads each band's duty share and band flow from the window, together with three running times,
 * and passes them to computeDutyCycle. The resulting cycle is stored in the shared
 * CalculationState. compute then writes the total, the hour labels, each band's hours and the
 * three duty charts. showDutyCharts reads the stored cycle, so it must run only after compute has
 * written m_state.Duty. Band entries are counted, and shown on their labels, by their first five
 * characters only.
 */
#include "app/DutyCycleStep.h"

#include "app/ResultRows.h"

#include <charconv>
#include <iterator>

namespace wattmere {

namespace {

// Band entries count only with their first five characters, as the labels show them.
constexpr int bandTextLength = 5;

} // namespace

DutyCycleStep::DutyCycleStep(AnalysisModel& model, CalculationState& state)
    : m_model(model), m_state(state) {}

QStringView DutyCycleStep::bandText(Field id) const {
    return QStringView(m_model.window().text(id)).left(bandTextLength);
}

// When the text is no longer than five characters, the truncated view is the whole text, and the
// model's own whole-number reading is used. Otherwise only the first five characters are parsed as
// an integer, so the rest of a seven-character entry is ignored.
int DutyCycleStep::bandEntry(Field id) const {
    const QStringView text = bandText(id);
    // A text no longer than its counted part reads as the whole field does.
    return text.size() == m_model.window().text(id).size() ? m_model.whole(id)
                                                           : m_model.numbers().parseInteger(text);
}

void DutyCycleStep::compute() {
    WindowState& window = m_model.window();
    const NumberText& numbers = m_model.numbers();

    DutyCycleInputs inputs;
    for (int k = 1; k <= bandCount; ++k) {
        inputs.DutyPercent[k] = bandEntry(bandRow(Field::A110, k));
        inputs.BandFlowPercent[k] = bandEntry(bandRow(Field::A160, k));
    }
    // The duty screen has its own copies of the running times while it is open.
    const bool dutyScreen = window.isVisible(Panel::DutyCyclePanel);
    inputs.HoursPerDay = m_model.number(dutyScreen ? Field::A101A : Field::A101);
    inputs.DaysPerWeek = m_model.number(dutyScreen ? Field::A102A : Field::A102);
    inputs.WeeksPerYear = m_model.number(dutyScreen ? Field::A103A : Field::A103);

    // On failure nothing has been written yet: m_state and every label keep their previous values.
    const std::optional<DutyCycleOutcome> outcome = computeDutyCycle(inputs);
    if (!outcome) {
        window.setCalcError(true);
        return;
    }
    // Stored before showDutyCharts, which reads the cycle back from m_state rather than from the
    // outcome.
    m_state.Duty = outcome->Cycle;
    m_state.DutyProductWasFullYear = outcome->ProductWasFullYear;
    const DutyCycle& duty = m_state.Duty;
    // Only an exact total of 100 counts as complete. Any other total turns the total label red and
    // makes the duty screen's bars hatched.
    const bool complete = duty.DutyTotal == 100;

    // Formats the integer total without locale grouping, so a total of 95 is captioned "95 %".
    char digits[16];
    const char* digitsEnd = std::to_chars(std::begin(digits), std::end(digits), duty.DutyTotal).ptr;
    ShortText total;
    total.append(QLatin1StringView(digits, digitsEnd)).append(u" %");
    window.setCaption(Label::DUTYTOTAL, total.view());
    window.setColour(Label::DUTYTOTAL, complete ? colours::black : colours::red);
    showDutyCharts(complete);

    // SYSTEMFLOWTOTAL gets the grouped number alone. The two TOTHOURS labels get the same text
    // with a suffix, chosen by whether the product covered a full year.
    ShortText hours;
    numbers.appendGrouped(hours, duty.HoursPerYear);
    window.setCaption(Label::SYSTEMFLOWTOTAL, hours.view());
    hours.append(QStringView(
        m_model.word(outcome->ProductWasFullYear ? "HoursPerYear_Suffix" : "Hours_Suffix")));
    window.setCaption(Label::TOTHOURS, hours.view());
    window.setCaption(Label::TOTHOURS2, hours.view());
    for (int k = 1; k <= bandCount; ++k) {
        // Hours per band are its share of the annual hours; for example, 25 % of 4000 h shows
        // 1000.
        m_model.showNumber(bandRow(Label::OT100H, k),
                           duty.DutyPercent[k] / 100.0 * duty.HoursPerYear);
        window.setCaption(bandRow(Label::OT100P, k), bandText(bandRow(Field::A110, k)));
        window.setCaption(bandRow(Label::FL100P, k), bandText(bandRow(Field::A160, k)));
    }
}

void DutyCycleStep::showDutyCharts(bool complete) {
    WindowState& window = m_model.window();
    const DutyCycle& duty = m_state.Duty;
    ChartEdit edit(window);
    edit.setPoints({Series::DutySeries1, Series::DutySeries2, Series::DutySeries3}, bandCount,
                   [&](std::size_t i) {
                       return QPointF(duty.BandFlowPercent[i + 1], duty.DutyPercent[i + 1]);
                   });
    // Shares that do not add up to 100 show as red hatched bars on the duty screen.
    SeriesState& dutyScreenBars = edit.series(Series::DutySeries2);
    dutyScreenBars.colour = complete ? colours::blue : colours::red;
    dutyScreenBars.brushColour = complete ? colours::black : colours::red;
    dutyScreenBars.brush = complete ? BrushStyle::Solid : BrushStyle::DiagonalCross;
    const QString flowTitle = m_model.word("Flow_Word");
    const QString timeTitle = m_model.word("Time_Word");
    // The duty cycle's page title titles all three duty charts.
    const QString title = m_model.word("DutyCycle_Title");
    for (Chart id : {Chart::DutyChart, Chart::DutyChart3, Chart::DutyCycleChart}) {
        ChartState& chart = edit.chart(id);
        // The title is replaced only when the chart does not already hold exactly that single
        // line.
        if (chart.titleLines.size() != 1 || chart.titleLines.front() != title)
            chart.titleLines = QStringList{title};
        chart.bottom.title = flowTitle;
        chart.left.title = timeTitle;
    }
}

} // namespace wattmere

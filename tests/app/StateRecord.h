/*
 * Renders every part of a headless analysis as lines of text for recording and comparison. Each
 * lines function walks one kind of window element by its enum index, or the registry's live slots,
 * or the typed results, and writes one line per item with its name first. stateSections gathers
 * these per section, digestOf condenses a list of lines, and messageLines writes the prompter's
 * messages. AnnouncementLog listens to a window's change signals and, on each take, reports and
 * clears what arrived since the previous take. Numbers pass through exact.
 */
#pragma once
// The whole state of a headless analysis as text, for recording it and comparing it with a
// recording: every field, label, choice, panel, chart and series of the window, every
// parameter slot, every typed result, and what a step announced and asked. Numbers are written
// so that they read back exactly (a negative zero keeps its sign).

#include "app/Analysis.h"
#include "app/ScriptedPrompter.h"

#include <QCryptographicHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <map>

namespace wattmere::testing {

// Seventeen significant digits are enough for any double to read back as the same value; for
// example, 0.1 is written as 0.10000000000000001.
inline QString exact(double value) {
    return QString::number(value, 'g', 17);
}

// Written as r/g/b, for example 255/0/128.
inline QString rgbText(Rgb rgb) {
    return QStringLiteral("%1/%2/%3").arg(rgb.r).arg(rgb.g).arg(rgb.b);
}

// Each point becomes x,y, and points are separated by single spaces, for example "0,1.5 10,2".
inline QString pointsText(const auto& points) {
    QStringList text;
    for (const QPointF& point : points)
        text << exact(point.x()) + u',' + exact(point.y());
    return text.join(u' ');
}

// The elements may be of any arithmetic type; each is widened to double first, so an integer 3
// prints as "3".
template <typename Values> QString numbersText(const Values& values) {
    QStringList text;
    for (const auto value : values)
        text << exact(static_cast<double>(value));
    return text.join(u' ');
}

inline QStringList fieldLines(const WindowState& window) {
    QStringList lines;
    // Walks every Field enumerator by casting 0 up to countOf<Field>() - 1, which relies on the
    // enum numbering its values contiguously from 0.
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        const FieldState& field = window.field(id);
        // The two-argument arg fills %1 and %2 together; each later call fills the lowest
        // placeholder left, so the order of the calls is the order of the columns.
        lines << QStringLiteral("%1 '%2' %3 %4 %5 %6")
                     .arg(nameOf(id), field.text)
                     .arg(field.enabled)
                     .arg(rgbText(field.colour), rgbText(field.textColour))
                     .arg(field.tag);
    }
    return lines;
}

inline QStringList labelLines(const WindowState& window) {
    QStringList lines;
    for (int i = 0; i < countOf<Label>(); ++i) {
        const auto id = static_cast<Label>(i);
        const LabelState& label = window.label(id);
        lines << QStringLiteral("%1 '%2' %3 %4")
                     .arg(nameOf(id), label.caption)
                     .arg(label.visible)
                     .arg(rgbText(label.colour));
    }
    return lines;
}

inline QStringList choiceAndPanelLines(const WindowState& window) {
    QStringList lines;
    for (int i = 0; i < countOf<Choice>(); ++i) {
        const auto id = static_cast<Choice>(i);
        const ChoiceState& choice = window.choice(id);
        lines << QStringLiteral("%1 %2 %3 %4 '%5'")
                     .arg(nameOf(id))
                     .arg(choice.checked)
                     .arg(choice.enabled)
                     .arg(choice.visible)
                     .arg(choice.caption);
    }
    for (int i = 0; i < countOf<Panel>(); ++i) {
        const auto id = static_cast<Panel>(i);
        // Only whether each panel is visible is recorded.
        lines << QStringLiteral("%1 %2").arg(nameOf(id)).arg(window.isVisible(id));
    }
    lines << QStringLiteral("pages %1 %2").arg(window.calcPage()).arg(window.graphPage());
    const WindowFlags& flags = window.flags();
    // The seven flags are written with no separator between them, so the line reads as one run in
    // the order listed.
    lines << QStringLiteral("flags %1%2%3%4%5%6%7")
                 .arg(flags.modified)
                 .arg(flags.defaultsPending)
                 .arg(flags.calcError)
                 .arg(flags.advancedModeOn)
                 .arg(flags.stepChange)
                 .arg(flags.loading)
                 .arg(flags.created);
    return lines;
}

inline QString axisText(const AxisState& axis) {
    // The title is quoted, and the two limits are written exactly after whether each is automatic.
    return QStringLiteral("'%1' %2 %3 %4 %5")
        .arg(axis.title)
        .arg(axis.automaticMinimum)
        .arg(axis.automaticMaximum)
        .arg(exact(axis.minimum), exact(axis.maximum));
}

inline QStringList chartLines(const WindowState& window) {
    QStringList lines;
    for (int i = 0; i < countOf<Chart>(); ++i) {
        const auto id = static_cast<Chart>(i);
        const ChartState& chart = window.chart(id);
        // Title lines are joined with '|' inside one pair of quotes, so a multi-line title stays
        // on one record line.
        lines << nameOf(id) + QStringLiteral(" '") + chart.titleLines.join(u'|') +
                     QStringLiteral("' left ") + axisText(chart.left) + QStringLiteral(" bottom ") +
                     axisText(chart.bottom);
    }
    return lines;
}

inline QStringList seriesLines(const WindowState& window) {
    QStringList lines;
    for (int i = 0; i < countOf<Series>(); ++i) {
        const auto id = static_cast<Series>(i);
        const SeriesState& series = window.series(id);
        // The brush kind is written as its enum number, and the points are written in square
        // brackets after the series' title, colours, pen width and active state.
        lines << QStringLiteral("%1 '%2' %3 %4 %5 %6 %7 [%8]")
                     .arg(nameOf(id), series.title, rgbText(series.colour),
                          rgbText(series.brushColour))
                     .arg(static_cast<int>(series.brush))
                     .arg(series.penWidth)
                     .arg(series.active)
                     .arg(pointsText(series.points));
    }
    return lines;
}

inline QStringList slotLines(const AnalysisModel& model) {
    QStringList lines;
    const ParameterRegistry& registry = model.registry();
    // Slots count from 1 to count() inclusive; a slot with no live record is left out, so the slot
    // numbers in the output can skip.
    for (int slot = 1; slot <= registry.count(); ++slot) {
        const ParameterRecord* record = registry.live(slot);
        if (record == nullptr)
            continue;
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(slot)
                     .arg(record->tag(), record->name)
                     .arg(exact(record->currentValue), exact(record->defaultValue))
                     .arg(record->decimals());
    }
    return lines;
}

inline QString systemText(const SystemResult& result) {
    // Three per-band lists separated by " | ", followed by the annual energy and its cost.
    return numbersText(result.InputPower) + QStringLiteral(" | ") + numbersText(result.LimitFlag) +
           QStringLiteral(" | ") + numbersText(result.BandEnergy) + QStringLiteral(" | ") +
           exact(result.AnnualEnergy) + u' ' + exact(result.AnnualEnergyCost);
}

inline QString tableText(const CurveTable& table) {
    QStringList rows;
    // Every row of the fixed-size table is written as percent,flow,head; the percent goes through
    // QString::number rather than exact.
    for (int i = 0; i < CurveTable::rowCount; ++i) {
        const CurvePoint& row = table.row(i);
        rows << QString::number(row.percent) + u',' + exact(row.flow) + u',' + exact(row.head);
    }
    return rows.join(u' ');
}

inline QStringList resultLines(const CalculationState& results) {
    QStringList lines;
    const DutyCycle& duty = results.Duty;
    lines << QStringLiteral("duty %1 %2 [%3] [%4] [%5] %6")
                 .arg(duty.HoursPerYear)
                 .arg(duty.DutyTotal)
                 .arg(numbersText(duty.DutyPercent), numbersText(duty.BandFlowPercent),
                      numbersText(duty.BandHours))
                 .arg(results.DutyProductWasFullYear);
    const CurveState& curve = results.Curve;
    // The scalars are packed into a std::array so that numbersText writes them in one fixed order;
    // reordering them changes every recorded design line and every digest over it.
    lines << QStringLiteral("design ") +
                 numbersText(
                     std::array{curve.DesignHead, curve.StaticHead, curve.RemovedPressureDrop,
                                curve.DesignFlow, curve.DesignEfficiency, curve.ShaftPower,
                                curve.PeakEfficiency, curve.PeakEfficiencyFlow, curve.AddEfficiency,
                                curve.AddEfficiencyFlow, curve.CurveStartFlow, curve.CurveEndFlow,
                                curve.StartFlowRatio});
    const NormalisedCurvePoints& p = curve.Points;
    const CurveCoefficients& k = curve.Coefficients;
    const QuadraticCoefficients& q = curve.Quadratic;
    lines << QStringLiteral("fit ") +
                 numbersText(std::array{p.q1, p.h1, p.qd, p.hd, p.q2, p.h2, k.a, k.b, k.c, k.d,
                                        q.qa, q.qb, q.qc}) +
                 QStringLiteral(" horizontal %1").arg(curve.Horizontal);
    lines << QStringLiteral("fan table ") + tableText(curve.FanTable);
    lines << QStringLiteral("pump table ") + tableText(curve.PumpTable);
    QStringList control;
    for (int i = 0; i < ControlCurve::pointCount; ++i)
        control << exact(curve.Control.point(i).flow) + u',' + exact(curve.Control.point(i).head);
    lines << QStringLiteral("control ") + control.join(u' ');
    QStringList surge;
    // Unlike the control curve, the surge curve takes its length from the object, so this line
    // grows with its point count.
    for (int i = 0; i < curve.Surge.pointCount(); ++i) {
        const SurgePoint& point = curve.Surge.point(i);
        surge << exact(point.flowRatio) + u',' + exact(point.flow) + u',' + exact(point.head);
    }
    // The surge start pressure and constant come first, then each point as flowRatio,flow,head.
    lines << QStringLiteral("surge %1 %2 ")
                     .arg(exact(curve.Surge.surgeStartPressure()),
                          exact(curve.Surge.surgeConstant())) +
                 surge.join(u' ');

    const EnergyResults& energy = results.energy();
    // One line for each compared system, each in systemText's layout.
    lines << QStringLiteral("drive ") + systemText(energy.Drive);
    lines << QStringLiteral("constant volume ") + systemText(energy.ConstantVolume);
    lines << QStringLiteral("cycling ") + systemText(energy.Cycling);
    lines << QStringLiteral("two speed ") + systemText(energy.TwoSpeedMotor);
    lines << QStringLiteral("damper ") + systemText(energy.Damper);
    lines << QStringLiteral("vanes ") + systemText(energy.InletGuideVane);
    lines << QStringLiteral("two speed curves ") + numbersText(energy.TwoSpeedHighInput) +
                 QStringLiteral(" | ") + numbersText(energy.TwoSpeedLowInput) +
                 QStringLiteral(" | ") + numbersText(energy.TwoSpeedWeighted);
    lines << QStringLiteral("low speed %1 %2 %3 %4 [%5]")
                 .arg(energy.LowSpeed.LowSpeedFlowQuad)
                 .arg(energy.LowSpeed.LowSpeedFlowCubic)
                 .arg(energy.LowSpeed.LowSpeedNoFlow)
                 .arg(energy.LowSpeedFlow)
                 .arg(numbersText(energy.BandHours));

    const CostTotals& costs = results.Costs;
    const Savings& savings = results.Savings;
    lines << QStringLiteral("prices ") +
                 numbersText(std::array{results.CostPerKWh, results.MotorPower,
                                        results.SelectedCompareEnergy});
    lines << QStringLiteral("costs ") +
                 numbersText(std::array{costs.DriveInitialCost, costs.CompareInitialCost,
                                        costs.DriveAnnualCost, costs.CompareAnnualCost});
    // The payback kind is written as its enum number, and the payback curve follows the word
    // "curve".
    lines << QStringLiteral("savings ") +
                 numbersText(std::array{savings.InitialCostDifference, savings.DriveIncrementalCost,
                                        savings.UtilityIncentive, savings.EnergyCostSavings,
                                        savings.OtherCostSavings, savings.AnnualSavings,
                                        savings.PaybackYears}) +
                 QStringLiteral(" kind %1 curve ").arg(static_cast<int>(savings.Payback)) +
                 numbersText(savings.PaybackCurve);
    return lines;
}

// What a window announces, step by step: the chart and series announcements in their order,
// and which fields, labels, choices and panels changed and how often a page or flag did.
class AnnouncementLog : public QObject {
public:
    // Every connection uses the log as its context object, so Qt drops them all when the log is
    // destroyed.
    explicit AnnouncementLog(const WindowState& window) {
        // Chart and series names are appended on every signal, so their order and any repeats are
        // kept.
        connect(&window, &WindowState::chartChanged, this,
                [this](Chart id) { m_charts << nameOf(id); });
        connect(&window, &WindowState::seriesChanged, this,
                [this](Series id) { m_series << nameOf(id); });
        // Fields, labels, choices and panels go into one set, so a name counts once however often
        // it changed.
        connect(&window, &WindowState::fieldChanged, this,
                [this](Field id) { m_others.insert(nameOf(id)); });
        connect(&window, &WindowState::labelChanged, this,
                [this](Label id) { m_others.insert(nameOf(id)); });
        connect(&window, &WindowState::choiceChanged, this,
                [this](Choice id) { m_others.insert(nameOf(id)); });
        connect(&window, &WindowState::panelChanged, this,
                [this](Panel id) { m_others.insert(nameOf(id)); });
        // Page, flag and modified changes are only counted, not named.
        connect(&window, &WindowState::pageChanged, this, [this] { ++m_pages; });
        connect(&window, &WindowState::flagsChanged, this, [this] { ++m_flags; });
        connect(&window, &WindowState::modifiedChanged, this, [this] { ++m_modified; });
    }

    // The announcements since the last call.
    QStringList take() {
        // A QSet has no defined iteration order, so the names are sorted to make the line
        // repeatable.
        QStringList others(m_others.begin(), m_others.end());
        others.sort();
        const QStringList lines{QStringLiteral("charts ") + m_charts.join(u' '),
                                QStringLiteral("series ") + m_series.join(u' '),
                                QStringLiteral("changed ") + others.join(u' '),
                                QStringLiteral("pages %1 flags %2 modified %3")
                                    .arg(m_pages)
                                    .arg(m_flags)
                                    .arg(m_modified)};
        // Clearing after the lines are built makes each take report only what arrived since the
        // previous one.
        m_charts.clear();
        m_series.clear();
        m_others.clear();
        m_pages = m_flags = m_modified = 0;
        return lines;
    }

private:
    QStringList m_charts;
    QStringList m_series;
    QSet<QString> m_others;
    int m_pages = 0;
    int m_flags = 0;
    int m_modified = 0;
};

// The sections of a state, each as its lines.
inline std::map<QString, QStringList> stateSections(const Analysis& analysis) {
    const WindowState& window = analysis.window();
    // std::map orders the sections by QString comparison, so iteration yields them alphabetically
    // (charts, choices, fields, labels, results, series, slots), not in the order written here.
    return {{QStringLiteral("fields"), fieldLines(window)},
            {QStringLiteral("labels"), labelLines(window)},
            {QStringLiteral("choices"), choiceAndPanelLines(window)},
            {QStringLiteral("charts"), chartLines(window)},
            {QStringLiteral("series"), seriesLines(window)},
            {QStringLiteral("slots"), slotLines(analysis.model())},
            {QStringLiteral("results"), resultLines(analysis.results())}};
}

// The lines are joined with newlines, encoded as UTF-8 and hashed with SHA-1, giving a
// 40-character hex string, so a whole section can be compared as one short value.
inline QString digestOf(const QStringList& lines) {
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());
}

inline QStringList messageLines(const QList<PromptMessage>& messages) {
    QStringList lines;
    // Each message is written as its kind number, its id and its quoted text, in the order given.
    for (const PromptMessage& message : messages)
        lines << QStringLiteral("%1 %2 '%3'")
                     .arg(static_cast<int>(message.kind))
                     .arg(message.id, message.text);
    return lines;
}

} // namespace wattmere::testing

/*
 * Redraws the fan or pump curve, the surge line and the control curve onto the four curve charts,
 * keeping in m_lists the point lists it last gave each pair of series. Each redraw restyles the
 * series, clamps the static head and titles the flow axes. It then compares a Drawing snapshot of
 * the inputs with the one stored after the last complete redraw. Only when they differ, or a
 * series no longer shares its stored list, are the curve table, SurgeLine and ControlCurve in the
 * shared CurveState rebuilt and their points generated again.
 */
#include "app/CurveCharts.h"

#include <algorithm>
#include <vector>

namespace wattmere {

namespace {

// The colour each line of the four curve charts is drawn in: the control curve red, the fan or
// pump curve blue, the surge line black.
Rgb colourOf(Series id) {
    // PointSeries1, 1A, 3 and 5 are red and PointSeries2, 2A, 4 and 5A blue; every other series
    // falls to the default, which includes the four surge series.
    switch (id) {
    case Series::PointSeries1:
    case Series::PointSeries1A:
    case Series::PointSeries3:
    case Series::PointSeries5:
        return colours::red;
    case Series::PointSeries2:
    case Series::PointSeries2A:
    case Series::PointSeries4:
    case Series::PointSeries5A:
        return colours::blue;
    default:
        return colours::black;
    }
}

constexpr int curvePenWidth = 2;

// Every line of the four curve charts.
const std::vector<Series>& curveChartSeries() {
    // Built on the first call only, by testing every Series value against the four curve charts;
    // later calls return the same vector.
    static const std::vector<Series> lines = [] {
        std::vector<Series> result;
        for (int i = 0; i < countOf<Series>(); ++i) {
            const auto id = static_cast<Series>(i);
            const Chart chart = chartOf(id);
            if (chart == Chart::CurveChart || chart == Chart::Chart1 || chart == Chart::Chart2 ||
                chart == Chart::ControlChart2)
                result.push_back(id);
        }
        return result;
    }();
    return lines;
}

// Each list of the curve charts is drawn twice: by percent of design flow on the curve chart and
// the control chart, by flow on the two flow charts.
constexpr Series equipmentByPercent[] = {Series::PointSeries2, Series::PointSeries4};
constexpr Series equipmentByFlow[] = {Series::PointSeries2A, Series::PointSeries5A};
constexpr Series surgeByFlow[] = {Series::SurgeSeries1, Series::SurgeSeries2};
constexpr Series surgeByPercent[] = {Series::SurgeSeries3, Series::SurgeSeries4};
constexpr Series controlByPercent[] = {Series::PointSeries1, Series::PointSeries3};
constexpr Series controlByFlow[] = {Series::PointSeries1A, Series::PointSeries5};

// A series gets the list only when it does not already share it, so handing a series the list it
// holds leaves it untouched. The draw methods pass an empty list to clear both series of a pair.
void show(ChartEdit& edit, std::span<const Series> ids, const SeriesPoints& points) {
    for (Series id : ids) {
        SeriesPoints& shown = edit.series(id).points;
        if (!shown.sharesWith(points))
            shown = points;
    }
}

// An empty id list gives true; one series whose points were replaced since the last redraw gives
// false and forces a full redraw.
bool shows(const WindowState& window, std::span<const Series> ids, const SeriesPoints& points) {
    for (Series id : ids) {
        if (!window.series(id).points.sharesWith(points))
            return false;
    }
    return true;
}

} // namespace

void readDesignHeads(const AnalysisModel& model, CurveState& curve) {
    curve.DesignHead = model.base(Field::A120, Quantity::Pressure);
    curve.StaticHead = model.base(Field::A121, Quantity::Pressure);
    curve.RemovedPressureDrop = model.base(Field::A123, Quantity::Pressure);
}

CurveCharts::CurveCharts(AnalysisModel& model, CalculationState& state)
    : m_model(model), m_state(state) {}

CurveCharts::Drawing CurveCharts::drawingNow() const {
    const CurveState& curve = m_state.Curve;
    Drawing drawing;
    drawing.chartsShown = m_model.window().chartsShown();
    drawing.application = m_model.application();
    drawing.toHead = m_model.displayScale(Quantity::Pressure);
    drawing.toFlow = m_model.displayScale(Quantity::Flow);
    drawing.designHead = curve.DesignHead;
    drawing.staticHead = curve.StaticHead;
    drawing.designFlow = curve.DesignFlow;
    drawing.coefficients = curve.Coefficients;
    drawing.horizontal = curve.Horizontal;
    drawing.startFlow = curve.CurveStartFlow;
    drawing.endFlow = curve.CurveEndFlow;
    drawing.startFlowRatio = curve.StartFlowRatio;
    return drawing;
}

bool CurveCharts::seriesStillDrawn() const {
    const WindowState& window = m_model.window();
    // While no chart is shown, the series hold nothing to look at.
    if (!window.chartsShown())
        return true;
    return shows(window, equipmentByPercent, m_lists.equipmentByPercent) &&
           shows(window, equipmentByFlow, m_lists.equipmentByFlow) &&
           shows(window, surgeByFlow, m_lists.surgeByFlow) &&
           shows(window, surgeByPercent, m_lists.surgeByPercent) &&
           shows(window, controlByPercent, m_lists.controlByPercent) &&
           shows(window, controlByFlow, m_lists.controlByFlow);
}

void CurveCharts::limitStaticHead() {
    WindowState& window = m_model.window();
    CurveState& curve = m_state.Curve;
    readDesignHeads(m_model, curve);
    // Example: a design head of 50 with a static head of 60 shows the message, puts the design
    // head's text into the static-head field and holds 50 in the curve state.
    if (curve.StaticHead > curve.DesignHead) {
        m_model.inform("IDS_15");
        window.setText(Field::A121, window.text(Field::A120));
        curve.StaticHead = curve.DesignHead;
    }
}

// Runs on every redraw, even one that draws nothing else, so each curve series always carries its
// colour and a pen width of 2.
void CurveCharts::styleSeries(ChartEdit& edit) {
    for (Series id : curveChartSeries()) {
        SeriesState& series = edit.series(id);
        series.colour = colourOf(id);
        series.penWidth = curvePenWidth;
    }
}

void CurveCharts::showFlowAxes(ChartEdit& edit) {
    const WindowState& window = m_model.window();
    ShortText flowTitle;
    flowTitle.append(window.caption(Label::Label11))
        .append(u" (")
        .append(window.caption(Label::A152Ext))
        .append(u')');
    for (Chart id : {Chart::Chart1, Chart::Chart2}) {
        QString& title = edit.chart(id).bottom.title;
        if (title != flowTitle.view())
            title = flowTitle.toString();
    }
}

void CurveCharts::showFlowAxisEnd(ChartEdit& edit, const Drawing& drawing) {
    AxisState& flowAxis = edit.chart(Chart::Chart1).bottom;
    // Only Chart1's bottom axis is fixed; with its automatic maximum off, the end flow in display
    // units stays the right edge.
    flowAxis.automaticMaximum = false;
    flowAxis.maximum = drawing.toFlow(drawing.endFlow);
}

bool CurveCharts::drawEquipmentCurve(ChartEdit& edit, const Drawing& drawing) {
    CurveState& curve = m_state.Curve;
    // Both pairs are emptied first, so a table that cannot be built leaves no stale curve on the
    // charts.
    show(edit, equipmentByPercent, {});
    show(edit, equipmentByFlow, {});
    CurveTable& table = m_model.isPump() ? curve.PumpTable : curve.FanTable;
    // The coefficients are evaluated with the shape they were fitted for: a cubic read as a
    // quadratic after the shape switch changed without a new fit would draw a wrong curve.
    if (!table.build(drawing.designHead, drawing.designFlow, drawing.coefficients,
                     drawing.horizontal))
        return false;
    showFlowAxisEnd(edit, drawing);
    // With the charts hidden no points are generated, but the surge line is still rebuilt from the
    // table.
    if (!drawing.chartsShown)
        return drawSurgeLine(edit, drawing, table);
    // The rows between the curve's start and end flow, in order.
    const std::span<const CurvePoint, CurveTable::rowCount> rows = table.rows();
    const auto drawn = [&](const CurvePoint& row) {
        return drawing.startFlow <= row.flow && row.flow <= drawing.endFlow;
    };
    // The number of table rows whose flow lies within the start and end flow, both ends included;
    // each list below has exactly this many points.
    const auto count = std::size_t(std::count_if(rows.begin(), rows.end(), drawn));
    const auto fromFirstDrawn = [&] { return std::find_if(rows.begin(), rows.end(), drawn); };
    // A cursor over the drawn rows: row k of the points is the k-th row drawn.
    const auto nextDrawn = [&](auto& cursor, std::size_t k) {
        const auto row = cursor;
        if (k + 1 < count)
            cursor = std::find_if(row + 1, rows.end(), drawn);
        return row;
    };
    auto percentRow = fromFirstDrawn();
    const SeriesPoints& byPercent = m_lists.equipmentByPercent =
        SeriesPoints::generated(count, [&](std::size_t k) {
            const auto row = nextDrawn(percentRow, k);
            // x is the row's index in the whole table, not k: if rows 0 to 9 fall below the start
            // flow, the first point is plotted at 10.
            return QPointF(double(row - rows.begin()), drawing.toHead(row->head));
        });
    auto flowRow = fromFirstDrawn();
    const SeriesPoints& byFlow = m_lists.equipmentByFlow =
        SeriesPoints::generated(count, [&](std::size_t k) {
            const auto row = nextDrawn(flowRow, k);
            return QPointF(drawing.toFlow(row->flow), drawing.toHead(row->head));
        });
    show(edit, equipmentByPercent, byPercent);
    show(edit, equipmentByFlow, byFlow);
    return drawSurgeLine(edit, drawing, table);
}

bool CurveCharts::drawSurgeLine(ChartEdit& edit, const Drawing& drawing, const CurveTable& table) {
    // The origin alone, until the line is rebuilt.
    if (drawing.chartsShown) {
        // While the charts are shown, the surge series hold only the origin until the rebuild
        // succeeds, and keep it if the rebuild fails.
        const SeriesPoints origin{QPointF(0.0, 0.0)};
        show(edit, surgeByFlow, origin);
        show(edit, surgeByPercent, origin);
    }
    SurgeLine& surge = m_state.Curve.Surge;
    if (!surge.rebuild(table, drawing.startFlowRatio, drawing.designFlow, drawing.designHead,
                       drawing.application))
        return false;
    if (!drawing.chartsShown)
        return true;
    // The origin, then the line's points after its first.
    const auto count = std::size_t(surge.pointCount());
    const SeriesPoints& byFlow = m_lists.surgeByFlow =
        SeriesPoints::generated(count, [&](std::size_t k) {
            const SurgePoint& point = surge.point(int(k));
            // Point 0 of the line is never plotted at its own values; each list starts from (0,
            // 0).
            return k == 0 ? QPointF(0.0, 0.0)
                          : QPointF(drawing.toFlow(point.flow), drawing.toHead(point.head));
        });
    const SeriesPoints& byPercent = m_lists.surgeByPercent =
        SeriesPoints::generated(count, [&](std::size_t k) {
            const SurgePoint& point = surge.point(int(k));
            return k == 0 ? QPointF(0.0, 0.0)
                          : QPointF(100.0 * point.flowRatio, drawing.toHead(point.head));
        });
    show(edit, surgeByFlow, byFlow);
    show(edit, surgeByPercent, byPercent);
    return true;
}

bool CurveCharts::drawControlCurve(ChartEdit& edit, const Drawing& drawing) {
    show(edit, controlByPercent, {});
    show(edit, controlByFlow, {});
    ControlCurve& control = m_state.Curve.Control;
    if (!control.build(drawing.designHead, drawing.staticHead, drawing.designFlow))
        return false;
    if (!drawing.chartsShown)
        return true;
    const std::span<const CurvePoint, ControlCurve::pointCount> points = control.points();
    const SeriesPoints& byPercent = m_lists.controlByPercent =
        SeriesPoints::generated(points.size(), [&](std::size_t i) {
            // On the percent charts the control curve's x is its point index, from 0 to pointCount
            // − 1.
            return QPointF(double(i), drawing.toHead(points[i].head));
        });
    const SeriesPoints& byFlow = m_lists.controlByFlow =
        SeriesPoints::generated(points.size(), [&](std::size_t i) {
            return QPointF(drawing.toFlow(points[i].flow), drawing.toHead(points[i].head));
        });
    show(edit, controlByPercent, byPercent);
    show(edit, controlByFlow, byFlow);
    return true;
}

void CurveCharts::redraw() {
    if (m_model.application() == Application::None)
        return;
    // Every curve chart and series is announced once, when the redraw ends, if it changed.
    ChartEdit edit(m_model.window());
    styleSeries(edit);
    // Clamped before drawingNow, so the snapshot holds the limited static head.
    limitStaticHead();
    showFlowAxes(edit);
    const Drawing drawing = drawingNow();
    // chartsShown is part of the snapshot, so charts shown again after a redraw made while they
    // were hidden no longer match m_drawn and are redrawn.
    if (m_drawn == drawing && seriesStillDrawn()) {
        showFlowAxisEnd(edit, drawing);
        return;
    }
    // Cleared first so that, if either half fails, the next redraw finds no matching snapshot and
    // draws everything again.
    m_drawn.reset();
    const bool equipmentDrawn = drawEquipmentCurve(edit, drawing);
    if (!equipmentDrawn)
        m_model.window().setCalcError(true);
    // The control curve is drawn even after the equipment curve failed; each failure sets
    // CalcError on its own.
    const bool controlDrawn = drawControlCurve(edit, drawing);
    if (!controlDrawn)
        m_model.window().setCalcError(true);
    if (equipmentDrawn && controlDrawn)
        m_drawn = drawing;
}

} // namespace wattmere

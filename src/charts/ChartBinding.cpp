/*
 * Keeps one Qt chart in step with the window state for its chart id. The binding is a child object
 * of the chart. Each line series is one QLineSeries, and each bar series is an area over two line
 * series. All series are attached to two category axes. Window signals and plot-area changes
 * trigger redraws: texts, series data, side-by-side bar placement, and a refit of both axes to the
 * drawn points and the current plot size. The right margin widens so that the last bottom label
 * stays inside.
 */
#include "charts/ChartBinding.h"

#include "charts/AxisLabels.h"
#include "charts/BarShape.h"
#include "charts/ChartDesign.h"

#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>

#include <algorithm>
#include <cmath>

namespace wattmere {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Qt Charts shows titles, names and axis titles as rich text.
QString richText(const QString& text) {
    return text.toHtmlEscaped();
}

QList<QPointF> pointList(const std::vector<QPointF>& points) {
    return QList<QPointF>(points.begin(), points.end());
}

std::vector<QPointF> finitePoints(const std::vector<QPointF>& points) {
    std::vector<QPointF> finite;
    finite.reserve(points.size());
    std::copy_if(points.begin(), points.end(), std::back_inserter(finite),
                 [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
    return finite;
}

// An automatic end takes the design's fixed end, which may be empty and leave that end to the
// data; otherwise the user's value fixes it.
AxisRule ruleOf(const AxisState& state, const AxisDesign& design) {
    AxisRule rule;
    rule.minimum = state.automaticMinimum ? design.minimum : std::optional<double>(state.minimum);
    rule.maximum = state.automaticMaximum ? design.maximum : std::optional<double>(state.maximum);
    rule.smallestStep = design.smallestStep;
    rule.decimals = design.decimals;
    return rule;
}

} // namespace

// The chart, as QObject parent, deletes the binding; the caller keeps only a pointer.
ChartBinding* ChartBinding::bind(QChart& chart, const WindowState& window,
                                 const NumberText& numbers, Chart id, ChartMedium medium) {
    return new ChartBinding(chart, window, numbers, id, medium);
}

ChartBinding::ChartBinding(QChart& chart, const WindowState& window, const NumberText& numbers,
                           Chart id, ChartMedium medium)
    : QObject(&chart), m_chart(chart), m_window(window), m_windowAlive(&window), m_numbers(numbers),
      m_id(id), m_medium(medium) {
    setObjectName(nameOf(id));
    m_chart.setObjectName(nameOf(id));
    applyChartLook(m_chart, medium);
    m_chart.legend()->setAlignment(Qt::AlignBottom);
    m_chart.legend()->setVisible(designOf(id).legendVisible);
    // Series come first because createAxes attaches every series already created; refresh then
    // needs both.
    createSeries();
    createAxes();
    refresh();

    connect(&window, &WindowState::chartChanged, this, [this](Chart changed) {
        // A chart change touches titles and axis rules only, so series data are not redrawn.
        if (changed != m_id)
            return;
        showChartTexts();
        fitAxesToPlotArea();
    });
    connect(&window, &WindowState::seriesChanged, this, &ChartBinding::onSeriesChanged);
    // Later, not inside the chart's layout pass that moved the plot area.
    connect(&m_chart, &QChart::plotAreaChanged, this, &ChartBinding::fitAxesToPlotArea,
            Qt::QueuedConnection);
}

void ChartBinding::createSeries() {
    for (Series id : seriesOf(m_id)) {
        DrawnSeries drawn;
        drawn.id = id;
        drawn.line = new QLineSeries(&m_chart);
        // The line series becomes the area's upper line and a second series its baseline; barIndex
        // numbers the bar series in order for side-by-side placement.
        if (kindOf(id) == SeriesKind::Bar) {
            drawn.barIndex = m_barSeriesCount++;
            drawn.baseline = new QLineSeries(&m_chart);
            drawn.bars = new QAreaSeries(drawn.line, drawn.baseline);
        }
        // For a bar series the area, not its line, is what the chart holds.
        QAbstractSeries* object = objectOf(drawn);
        object->setObjectName(nameOf(id));
        m_chart.addSeries(object);
        m_series.push_back(std::move(drawn));
    }
}

void ChartBinding::createAxes() {
    // With no series the axes stay null, which showChartTexts and fitAxesToPlotArea test through
    // m_left.
    if (m_series.empty())
        return;
    const auto makeAxis = [this](Qt::Alignment alignment) {
        auto* axis = new QCategoryAxis(&m_chart);
        // Labels stand on the category boundaries that showAxisScale puts at the tick values.
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setLabelsFont(chartFont(ChartText::AxisLabels, m_medium));
        axis->setTitleFont(chartFont(ChartText::AxisTitle, m_medium));
        axis->setLabelsColor(Qt::black);
        axis->setTitleBrush(Qt::black);
        m_chart.addAxis(axis, alignment);
        for (const DrawnSeries& drawn : m_series)
            objectOf(drawn)->attachAxis(axis);
        return axis;
    };
    m_bottom = makeAxis(Qt::AlignBottom);
    m_left = makeAxis(Qt::AlignLeft);
}

QAbstractSeries* ChartBinding::objectOf(const DrawnSeries& drawn) {
    if (drawn.bars != nullptr)
        return drawn.bars;
    return drawn.line;
}

QAbstractSeries* ChartBinding::seriesObject(Series id) const {
    for (const DrawnSeries& drawn : m_series) {
        if (drawn.id == id)
            return objectOf(drawn);
    }
    return nullptr;
}

void ChartBinding::refresh() {
    if (m_windowAlive.isNull())
        return;
    showChartTexts();
    for (DrawnSeries& drawn : m_series)
        showSeries(drawn);
    placeBars();
    fitAxesToPlotArea();
}

void ChartBinding::showChartTexts() {
    const ChartState& state = m_window.chart(m_id);
    QStringList lines;
    for (const QString& line : state.titleLines)
        lines << richText(line);
    // The chart title is rich text, so escaped lines are joined with an HTML break.
    m_chart.setTitle(lines.join(QStringLiteral("<br>")));
    if (m_left != nullptr) {
        m_left->setTitleText(richText(state.left.title));
        m_bottom->setTitleText(richText(state.bottom.title));
    }
}

void ChartBinding::onSeriesChanged(Series id) {
    for (DrawnSeries& drawn : m_series) {
        if (drawn.id == id) {
            showSeries(drawn);
            // Bar widths depend on the places of every bar series, so a change in one re-places
            // all of them.
            if (drawn.bars != nullptr)
                placeBars();
            fitAxesToPlotArea();
            return;
        }
    }
}

void ChartBinding::showSeries(DrawnSeries& drawn) {
    const SeriesState& state = m_window.series(drawn.id);
    QAbstractSeries* object = objectOf(drawn);
    object->setName(richText(state.title));
    // Only the brush is set here; the outline points come from placeBars, which needs all bar
    // series together.
    if (drawn.bars != nullptr) {
        drawn.bars->setBrush(state.brush == BrushStyle::DiagonalCross
                                 ? QBrush(colourOf(state.brushColour), Qt::DiagCrossPattern)
                                 : QBrush(colourOf(state.colour)));
        drawn.bars->setPen(QPen(Qt::black, 1.0));
    } else {
        // Only finite points are kept, both for drawing and for extentOf.
        drawn.drawn = finitePoints(state.points);
        drawn.line->replace(pointList(drawn.drawn));
        QPen pen(colourOf(state.colour), std::max(state.penWidth, 0));
        pen.setJoinStyle(Qt::RoundJoin);
        drawn.line->setPen(pen);
    }
    object->setVisible(state.active);
    // A hidden or untitled series has nothing to say in the legend.
    const bool listed = state.active && !state.title.trimmed().isEmpty();
    for (QLegendMarker* marker : m_chart.legend()->markers(object))
        marker->setVisible(listed);
}

void ChartBinding::placeBars() {
    if (m_barSeriesCount == 0)
        return;
    std::vector<double> places;
    for (const DrawnSeries& drawn : m_series) {
        if (drawn.bars == nullptr)
            continue;
        // Every bar series, shown or hidden, contributes its places to the slot width.
        for (const QPointF& point : m_window.series(drawn.id).points)
            places.push_back(point.x());
    }
    // The slot is split evenly: with three bar series, each bar takes a third of it.
    const double width = barSlot(places, barSlotShare, barSlotWidth) / m_barSeriesCount;
    for (DrawnSeries& drawn : m_series) {
        if (drawn.bars == nullptr)
            continue;
        // Side by side in the order of the series, the slot centred on the band flow.
        const double offset = (drawn.barIndex - (m_barSeriesCount - 1) / 2.0) * width;
        const BarShape shape = barShape(m_window.series(drawn.id).points, offset, width);
        drawn.line->replace(pointList(shape.outline));
        drawn.baseline->replace(pointList(shape.baseline));
        // Storing the outline lets extentOf see the bar edges and the 0 baseline, so a bar chart's
        // vertical extent always includes 0.
        drawn.drawn = shape.outline;
    }
}

std::optional<AxisExtent> ChartBinding::extentOf(Qt::Orientation orientation) const {
    std::optional<AxisExtent> extent;
    for (const DrawnSeries& drawn : m_series) {
        // Hidden series do not widen the axes; with none shown the extent stays empty.
        if (!m_window.series(drawn.id).active)
            continue;
        for (const QPointF& point : drawn.drawn) {
            const double value = orientation == Qt::Horizontal ? point.x() : point.y();
            if (!extent)
                extent = AxisExtent{value, value};
            extent->low = std::min(extent->low, value);
            extent->high = std::max(extent->high, value);
        }
    }
    return extent;
}

AxisScale ChartBinding::scaleAxis(QCategoryAxis& axis, Qt::Orientation orientation) {
    const ChartState& state = m_window.chart(m_id);
    const ChartDesign& design = designOf(m_id);
    const bool horizontal = orientation == Qt::Horizontal;
    const AxisRule rule =
        horizontal ? ruleOf(state.bottom, design.bottom) : ruleOf(state.left, design.left);
    const QRectF plot = m_chart.plotArea();
    // Before layout the plot is 0 wide, and fittedAxisScale then skips the label test.
    const double length = horizontal ? plot.width() : plot.height();
    const AxisScale scale = fittedAxisScale(rule, extentOf(orientation), m_numbers,
                                            axis.labelsFont(), orientation, length);
    showAxisScale(axis, scale, m_numbers);
    return scale;
}

void ChartBinding::keepLastLabelInside(const AxisScale& bottom) {
    const std::vector<double> ticks = tickValues(bottom);
    QMargins margins = chartMargins;
    // Only a tick on the right end has a label centred on the plot's edge, whose right half would
    // overhang; the margin grows to half its width plus 6.
    if (!ticks.empty() && ticks.back() == bottom.maximum) {
        const QFontMetricsF metrics(m_bottom->labelsFont());
        const QString last = axisValueText(m_numbers, ticks.back(), bottom.decimals);
        const int half = static_cast<int>(std::ceil(metrics.horizontalAdvance(last) / 2.0));
        margins.setRight(std::max(margins.right(), half + 6));
    }
    // New margins move the plot area, whose queued signal calls fitAxesToPlotArea again; changing
    // them only when they differ lets that repeat settle.
    if (m_chart.margins() != margins)
        m_chart.setMargins(margins);
}

void ChartBinding::fitAxesToPlotArea() {
    if (m_left == nullptr || m_windowAlive.isNull())
        return;
    // The bottom scale decides the right margin; the left axis is fitted to the plot height as it
    // stands now.
    keepLastLabelInside(scaleAxis(*m_bottom, Qt::Horizontal));
    scaleAxis(*m_left, Qt::Vertical);
}

} // namespace wattmere

/*
 * Formats the axis tick labels and chooses an axis scale whose labels fit the plot's length, then
 * writes that scale into a QCategoryAxis. fittedAxisScale gives scaleAxis a fit test built from
 * the label font's metrics. showAxisScale labels each tick with the same axisValueText string, so
 * the widths measured while fitting are the widths shown.
 */
#include "charts/AxisLabels.h"

#include <QFontMetricsF>

#include <algorithm>

namespace wattmere {

QString axisValueText(const NumberText& numbers, double value, int decimals) {
    return numbers.FormatDecimals(value, decimals);
}

AxisScale fittedAxisScale(const AxisRule& rule, std::optional<AxisExtent> data,
                          const NumberText& numbers, const QFont& labelFont,
                          Qt::Orientation orientation, double length) {
    // Before layout there is no length to measure against, so only the tick count limits the
    // scale.
    if (length <= 0.0)
        return scaleAxis(rule, data);
    const QFontMetricsF metrics(labelFont);
    const auto labelsFit = [&](const AxisScale& scale) {
        const std::vector<double> ticks = tickValues(scale);
        if (ticks.size() < 2)
            return true;
        // Distance between neighbouring ticks in chart units: a 400-long axis from 0 to 100 with
        // step 20 puts ticks 80 apart.
        const double spacing = length * scale.step / (scale.maximum - scale.minimum);
        if (orientation == Qt::Vertical)
            return spacing >= 1.6 * metrics.height();
        // Neighbouring labels stand centred on their ticks and keep an em apart.
        double widest = 0.0;
        for (double tick : ticks)
            widest = std::max(
                widest, metrics.horizontalAdvance(axisValueText(numbers, tick, scale.decimals)));
        return spacing >= widest + metrics.height();
    };
    return scaleAxis(rule, data, 11, labelsFit);
}

void showAxisScale(QCategoryAxis& axis, const AxisScale& scale, const NumberText& numbers) {
    const std::vector<double> ticks = tickValues(scale);
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(ticks.size()));
    for (double tick : ticks)
        labels << axisValueText(numbers, tick, scale.decimals);

    // Removing and re-adding categories on every refresh is skipped when the start value, the
    // labels and every boundary already match.
    bool same = axis.categoriesLabels() == labels && axis.startValue() == scale.minimum;
    for (qsizetype i = 0; same && i < labels.size(); ++i)
        same = axis.endValue(labels[i]) == ticks[static_cast<std::size_t>(i)];
    if (!same) {
        for (const QString& label : axis.categoriesLabels())
            axis.remove(label);
        axis.setStartValue(scale.minimum);
        for (qsizetype i = 0; i < labels.size(); ++i)
            axis.append(labels[i], ticks[static_cast<std::size_t>(i)]);
    }
    axis.setRange(scale.minimum, scale.maximum);
}

} // namespace wattmere

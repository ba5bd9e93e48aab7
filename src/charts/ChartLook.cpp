/*
 * Gives the charts their flat white look and their font sizes. chartFont picks a point size and
 * weight for each kind of chart text, and applyChartLook puts the background, margins, title font
 * and legend font on a chart. Axes take their fonts from chartFont separately.
 */
#include "charts/ChartLook.h"

#include <QGraphicsLayout>
#include <QLegend>

#include <cmath>

namespace wattmere {

QFont chartFont(ChartText text, ChartMedium medium) {
    double points = 8.0;
    bool bold = false;
    switch (text) {
    case ChartText::Title:
        points = 11.0;
        bold = true;
        break;
    case ChartText::AxisTitle:
        points = 9.0;
        bold = true;
        break;
    case ChartText::AxisLabels:
        points = 8.0;
        break;
    case ChartText::Legend:
        points = 8.5;
        break;
    }
    QFont font;
    // On paper, points become pixels at 96 per inch. For example, the legend's 8.5 points give
    // lround(11.33) = 11 pixels, and the title's 11 points give 15.
    if (medium == ChartMedium::Paper)
        font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    else
        font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void applyChartLook(QChart& chart, ChartMedium medium) {
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setBackgroundRoundness(0.0);
    chart.setDropShadowEnabled(false);
    // The background covers the whole area, so that a picture has no transparent rim.
    chart.layout()->setContentsMargins(0.0, 0.0, 0.0, 0.0);
    chart.setMargins(chartMargins);
    chart.setTitleFont(chartFont(ChartText::Title, medium));
    chart.setTitleBrush(Qt::black);
    chart.legend()->setFont(chartFont(ChartText::Legend, medium));
    chart.legend()->setLabelColor(Qt::black);
}

} // namespace wattmere

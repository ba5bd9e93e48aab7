#pragma once
// How the charts look on screen and on paper: white, flat, and the same font sizes. On paper
// the sizes are fixed in the chart's own units (1/96 inch), so that a chart laid out at its
// picture size reads the same whatever the resolution of the screen it was drawn on.

#include <QChart>
#include <QFont>

namespace wattmere {

enum class ChartMedium { Screen, Paper };

enum class ChartText { Title, AxisTitle, AxisLabels, Legend };

QFont chartFont(ChartText text, ChartMedium medium);

// The space between the chart's edge and what it draws.
inline constexpr QMargins chartMargins{8, 8, 12, 6};

// White background over the chart's whole area, no rounded corners, no drop shadow, and the
// fonts of the chart title and the legend (axes get theirs when they are made).
void applyChartLook(QChart& chart, ChartMedium medium);

} // namespace wattmere

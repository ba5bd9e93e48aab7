#pragma once
// The value labels of the chart axes in the program's number notation. Qt's value axes format
// with printf and cannot group thousands with the program's separators, so every axis is a
// category axis whose labels stand on the tick values and are written by NumberText.

#include "charts/AxisScale.h"
#include "params/NumberText.h"

#include <QCategoryAxis>
#include <QFont>

namespace wattmere {

// An axis value as its label reads: grouped, with the scale's decimals.
QString axisValueText(const NumberText& numbers, double value, int decimals);

// The scale of an axis whose tick labels, in the axis' label font, fit along its length (in
// the chart's units; 0 or less when the chart is not laid out yet).
AxisScale fittedAxisScale(const AxisRule& rule, std::optional<AxisExtent> data,
                          const NumberText& numbers, const QFont& labelFont,
                          Qt::Orientation orientation, double length);

// The axis shows the scale: its range and a label at each tick. The labels are rebuilt only
// when they change.
void showAxisScale(QCategoryAxis& axis, const AxisScale& scale, const NumberText& numbers);

} // namespace wattmere

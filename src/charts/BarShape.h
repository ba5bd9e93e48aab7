#pragma once
// Bars at numeric places: Qt's bar series stand at category indexes, but the model's bars stand
// at band flows the user can change. A bar series is therefore drawn as one area whose upper
// line is the outline of its bars and whose lower line is the baseline at 0.

#include <QPointF>

#include <vector>

namespace wattmere {

struct BarShape {
    std::vector<QPointF> outline;  // left to right, from 0 up each bar and back down to 0
    std::vector<QPointF> baseline; // at 0 under the whole outline
};

// The width the bars at one place share: a share of the distance to the nearest other place,
// at most the widest; places that coincide are one place.
double barSlot(std::vector<double> places, double share, double widest);

// The bars (x, y) of a series, each drawn from 0 to y with the given width around x + offset.
// Where bars overlap, the one farther from 0 shows; bars whose place or value is not a finite
// number are left out.
BarShape barShape(const std::vector<QPointF>& bars, double offset, double width);

} // namespace wattmere

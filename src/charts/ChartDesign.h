#pragma once
// The charts' design as the window draws them: which series are bars, which legends show, and
// for each axis the ends, the tick steps and the decimals of its values. What the model sets at
// run time (titles, colours, points, the ends it fixes) comes from the model instead.

#include "app/ModelTypes.h"

#include <optional>
#include <vector>

namespace wattmere {

enum class SeriesKind { Line, Bar };

// How a series of the model is drawn.
SeriesKind kindOf(Series id);

// The series of the model drawn in a chart, in drawing and legend order.
std::vector<Series> seriesOf(Chart id);

// The decimals of an axis' values when they follow the tick step ("#,##0.###").
inline constexpr int stepDecimals = -1;

struct AxisDesign {
    // The ends the design fixes; an end the model fixes takes precedence, an end fixed by
    // neither scales with the data.
    std::optional<double> minimum;
    std::optional<double> maximum;
    // Ticks stand at multiples of a step of at least this (0: as fine as the decimals allow).
    double smallestStep = 0.0;
    // Fixed decimals of the values, or stepDecimals.
    int decimals = stepDecimals;
};

struct ChartDesign {
    bool legendVisible = true;
    AxisDesign left;
    AxisDesign bottom;
};

const ChartDesign& designOf(Chart id);

// The bars standing at one band flow share, side by side, a slot of 70 % of the distance to
// the nearest other band flow, and at most 7 % of design flow (the slot of bands 10 % apart).
inline constexpr double barSlotShare = 0.7;
inline constexpr double barSlotWidth = 7.0;

} // namespace wattmere

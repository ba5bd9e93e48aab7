#pragma once
// The scale of a chart axis: its ends and the step of its ticks, from the ends that are fixed,
// the extent of the data shown and a test of whether the tick labels fit.

#include <functional>
#include <optional>
#include <vector>

namespace wattmere {

struct AxisExtent {
    double low = 0.0;
    double high = 0.0;
};

// What decides a scale besides the data.
struct AxisRule {
    std::optional<double> minimum; // fixed ends
    std::optional<double> maximum;
    double smallestStep = 0.0; // ticks never closer than this
    int decimals = -1;         // fixed decimals of the values, or -1: as the step needs (up to 3)
};

struct AxisScale {
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 1.0; // ticks at the multiples of step between the ends
    int decimals = 0;  // of the tick values
    bool operator==(const AxisScale&) const = default;
};

// The scale of an axis: fixed ends stay as given; an end that is not fixed is the data's end
// rounded outwards to a multiple of the step. The step is the finest of 1, 2 or 5 times a power
// of ten, no finer than the rule's smallest step and the values' decimals allow, that gives at
// most maxTicks ticks whose labels fit (when labelsFit is given). Without data the axis spans one
// unit or one step from its fixed end or 0.
AxisScale scaleAxis(const AxisRule& rule, std::optional<AxisExtent> data, int maxTicks = 11,
                    const std::function<bool(const AxisScale&)>& labelsFit = {});

// The tick values of a scale, ascending.
std::vector<double> tickValues(const AxisScale& scale);

} // namespace wattmere

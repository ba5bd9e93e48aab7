#include "charts/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace wattmere {

namespace {

constexpr int finestDecimals = 3;
// Room for rounding when a value lies on a multiple of the step.
constexpr double tolerance = 1e-9;

// The smallest of 1, 2 or 5 times a power of ten that is at least x (x > 0).
double niceAtLeast(double x) {
    double power = std::pow(10.0, std::floor(std::log10(x)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (factor * power >= x * (1.0 - tolerance))
                return factor * power;
        }
        power *= 10.0;
    }
}

int decimalsOfStep(double step) {
    const int decimals = static_cast<int>(-std::floor(std::log10(step) + tolerance));
    return std::clamp(decimals, 0, finestDecimals);
}

int tickCount(double minimum, double maximum, double step) {
    const double first = std::ceil(minimum / step - tolerance);
    const double last = std::floor(maximum / step + tolerance);
    return last < first ? 0 : static_cast<int>(last - first) + 1;
}

} // namespace

AxisScale scaleAxis(const AxisRule& rule, std::optional<AxisExtent> data, int maxTicks,
                    const std::function<bool(const AxisScale&)>& labelsFit) {
    const double resolution =
        std::pow(10.0, -(rule.decimals >= 0 ? std::min(rule.decimals, 9) : finestDecimals));
    const double finest = std::max(rule.smallestStep, resolution);
    maxTicks = std::max(maxTicks, 2);

    const bool finiteData = data && std::isfinite(data->low) && std::isfinite(data->high);
    double low = rule.minimum.value_or(finiteData ? data->low : 0.0);
    double high = rule.maximum.value_or(finiteData ? data->high : low);
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0.0;
    if (!(high > low)) {
        // Nothing to span: a free end moves away from the other.
        const double span = std::max(finest, 1.0);
        if (!rule.maximum || rule.minimum)
            high = low + span;
        else
            low = high - span;
    }

    const auto scaleWith = [&](double step) {
        AxisScale scale;
        scale.step = step;
        scale.minimum = rule.minimum ? low : std::floor(low / step + tolerance) * step;
        scale.maximum = rule.maximum ? high : std::ceil(high / step - tolerance) * step;
        scale.decimals = rule.decimals >= 0 ? rule.decimals : decimalsOfStep(step);
        return scale;
    };
    double step = niceAtLeast(std::max(finest, (high - low) / (4.0 * maxTicks)));
    AxisScale scale = scaleWith(step);
    // Coarser steps until the ticks are few enough and their labels fit; a step beyond the
    // whole span leaves at most the ticks at its ends.
    while (step <= 2.0 * (high - low)) {
        scale = scaleWith(step);
        if (tickCount(scale.minimum, scale.maximum, step) <= maxTicks &&
            (!labelsFit || labelsFit(scale)))
            break;
        step = niceAtLeast(step * (1.0 + 1e-6));
    }
    return scale;
}

std::vector<double> tickValues(const AxisScale& scale) {
    std::vector<double> ticks;
    const double first = std::ceil(scale.minimum / scale.step - tolerance);
    const double last = std::floor(scale.maximum / scale.step + tolerance);
    // A scale of scaleAxis has a handful of ticks; the bound only keeps a hand-made one sane.
    constexpr double mostTicks = 1000.0;
    for (double k = first; k <= last && k < first + mostTicks; k += 1.0)
        ticks.push_back(k == 0.0 ? 0.0 : k * scale.step);
    return ticks;
}

} // namespace wattmere

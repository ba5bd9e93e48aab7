#include "charts/ChartDesign.h"

#include <array>

namespace wattmere {

SeriesKind kindOf(Series id) {
    switch (id) {
    case Series::DutySeries1:
    case Series::DutySeries2:
    case Series::DutySeries3:
    case Series::PowerRequired_Anu_Compare:
    case Series::PowerRequired_Anu_Drive:
        return SeriesKind::Bar;
    default:
        return SeriesKind::Line;
    }
}

std::vector<Series> seriesOf(Chart id) {
    std::vector<Series> series;
    if (id == Chart::DummyChart)
        return series;
    for (int i = 0; i < countOf<Series>(); ++i) {
        const auto candidate = static_cast<Series>(i);
        if (chartOf(candidate) == id)
            series.push_back(candidate);
    }
    return series;
}

namespace {

// Flow in percent of design flow: in steps of 10.
constexpr double flowPercentStep = 10.0;

constexpr AxisDesign fromZero(int decimals = stepDecimals, double smallestStep = 0.0) {
    return AxisDesign{0.0, std::nullopt, smallestStep, decimals};
}

// The bands stand at 10 ... 100 % of design flow; 105 leaves room for the bars at 100 %.
constexpr AxisDesign dutyFlow{std::nullopt, 105.0, flowPercentStep, stepDecimals};

std::array<ChartDesign, countOf<Chart>()> makeDesigns() {
    std::array<ChartDesign, countOf<Chart>()> designs{};
    const auto set = [&designs](Chart id, bool legend, AxisDesign left, AxisDesign bottom) {
        designs[static_cast<std::size_t>(indexOf(id))] = ChartDesign{legend, left, bottom};
    };
    // Heads over flow: both from 0; the flow axis of Chart1 ends where the model fixes it.
    set(Chart::CurveChart, true, fromZero(2), fromZero(stepDecimals, flowPercentStep));
    set(Chart::Chart1, true, fromZero(2), fromZero());
    set(Chart::Chart2, true, fromZero(2), fromZero());
    set(Chart::ControlChart2, true, fromZero(0), fromZero(stepDecimals, flowPercentStep));
    // Time shares over band flow.
    for (Chart id : {Chart::DutyChart, Chart::DutyCycleChart, Chart::DutyChart3})
        set(id, false, AxisDesign{}, dutyFlow);
    // Input power in kW over flow from 10 %.
    set(Chart::PowerChart1, true, fromZero(2),
        AxisDesign{10.0, std::nullopt, flowPercentStep, stepDecimals});
    // Band energy in kWh over band flow, labelled from 10 to 100 %: the axis reaches as far
    // before the 10 % band as after the 100 % band, so that the comparison's bar of the 10 %
    // band, left of its drive bar, is not cut off.
    set(Chart::PowerChart2, true, AxisDesign{std::nullopt, std::nullopt, 0.0, 0},
        AxisDesign{5.0, 105.0, flowPercentStep, stepDecimals});
    // Cumulative savings over whole years (the model fixes the years shown).
    set(Chart::PayBackChart1, false, AxisDesign{std::nullopt, std::nullopt, 0.0, 0},
        AxisDesign{std::nullopt, std::nullopt, 1.0, stepDecimals});
    set(Chart::DummyChart, false, AxisDesign{}, AxisDesign{});
    return designs;
}

} // namespace

const ChartDesign& designOf(Chart id) {
    static const std::array<ChartDesign, countOf<Chart>()> designs = makeDesigns();
    return designs[static_cast<std::size_t>(indexOf(id))];
}

} // namespace wattmere

#pragma once
// The redraw of the four curve charts: the fan or pump curve with the curve table it is drawn
// from, the surge line the limit tests read, and the control curve. A redraw from the inputs
// the last one drew from, with its series still holding what it drew, has nothing to do: the
// second redraw of a recalculation and the redraws of page changes cost nothing.

#include "app/AnalysisModel.h"
#include "app/CalculationState.h"

#include <optional>

namespace wattmere {

// Reads the design head, static head and removed pressure drop into the curve state.
void readDesignHeads(const AnalysisModel& model, CurveState& curve);

class CurveCharts {
public:
    CurveCharts(AnalysisModel& model, CalculationState& state);

    // The redraw; a failure sets CalcError.
    void redraw();

private:
    // Everything a redraw draws from.
    struct Drawing {
        bool chartsShown = true;
        Application application = Application::None;
        DisplayScale toHead{1.0L};
        DisplayScale toFlow{1.0L};
        double designHead = 0.0;
        double staticHead = 0.0;
        double designFlow = 0.0;
        CurveCoefficients coefficients;
        bool horizontal = true;
        double startFlow = 0.0;
        double endFlow = 0.0;
        double startFlowRatio = 0.0;
        bool operator==(const Drawing&) const = default;
    };
    // The lists a redraw gave the series; each is shown by two of them.
    struct DrawnLists {
        SeriesPoints equipmentByPercent;
        SeriesPoints equipmentByFlow;
        SeriesPoints surgeByFlow;
        SeriesPoints surgeByPercent;
        SeriesPoints controlByPercent;
        SeriesPoints controlByFlow;
    };

    Drawing drawingNow() const;
    bool seriesStillDrawn() const;
    // The static head above the design head is set back to it, with a message.
    void limitStaticHead();
    void styleSeries(ChartEdit& edit);
    void showFlowAxes(ChartEdit& edit);
    // The flow chart's axis ends at the curve's end flow.
    void showFlowAxisEnd(ChartEdit& edit, const Drawing& drawing);
    // The halves of the redraw; each returns false when it failed.
    bool drawEquipmentCurve(ChartEdit& edit, const Drawing& drawing);
    bool drawSurgeLine(ChartEdit& edit, const Drawing& drawing, const CurveTable& table);
    bool drawControlCurve(ChartEdit& edit, const Drawing& drawing);

    AnalysisModel& m_model;
    CalculationState& m_state;
    // What the last complete redraw drew from, and what it drew.
    std::optional<Drawing> m_drawn;
    DrawnLists m_lists;
};

} // namespace wattmere

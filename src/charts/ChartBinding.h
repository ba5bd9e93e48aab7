#pragma once
// One chart of the analysis model drawn by a Qt chart and kept in step with the model: its
// series, titles, legend and axes are built from the model's chart and series state and follow
// every change the model announces for them. Line series are QLineSeries; bar series are
// areas whose outline draws the bars at their band flows (see BarShape.h).

#include "app/WindowState.h"
#include "charts/AxisScale.h"
#include "charts/ChartLook.h"
#include "params/NumberText.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPointer>

#include <optional>
#include <vector>

namespace wattmere {

class ChartBinding : public QObject {
    Q_OBJECT
public:
    // Fills an empty chart with the model's chart id and keeps it in step. The binding is a
    // child of the chart and ends with it; the window state and the number text must outlive
    // the chart (the analysis model owns both).
    static ChartBinding* bind(QChart& chart, const WindowState& window, const NumberText& numbers,
                              Chart id, ChartMedium medium = ChartMedium::Screen);

    Chart chartId() const { return m_id; }

    // Everything again from the model: after a change it does not announce, such as a new
    // number notation.
    void refresh();

    // The tick steps again for the plot area's present size, so that the labels neither crowd
    // nor overlap. The chart asks for it itself, later, whenever its plot area changes.
    void fitAxesToPlotArea();

    // The Qt series drawing a series of the model (named after it), or null.
    QAbstractSeries* seriesObject(Series id) const;

private:
    struct DrawnSeries {
        Series id = Series::Count;
        QLineSeries* line = nullptr;     // the line, or the upper line of the bars' area
        QLineSeries* baseline = nullptr; // bars only
        QAreaSeries* bars = nullptr;     // bars only
        int barIndex = 0;                // place in the slot among the chart's bar series
        std::vector<QPointF> drawn;      // the points given to Qt, for the axis ranges
    };

    ChartBinding(QChart& chart, const WindowState& window, const NumberText& numbers, Chart id,
                 ChartMedium medium);
    void createSeries();
    void createAxes();
    void showChartTexts();
    void showSeries(DrawnSeries& drawn);
    // The bars of every bar series again: their slot depends on all of them.
    void placeBars();
    void onSeriesChanged(Series id);
    std::optional<AxisExtent> extentOf(Qt::Orientation orientation) const;
    AxisScale scaleAxis(QCategoryAxis& axis, Qt::Orientation orientation);
    // Room on the right for the half of the flow axis' last label that stands beyond its end.
    void keepLastLabelInside(const AxisScale& bottom);
    static QAbstractSeries* objectOf(const DrawnSeries& drawn);

    QChart& m_chart;
    const WindowState& m_window;
    // Set while the window state lives: a late request of the chart finds nothing to show.
    QPointer<const WindowState> m_windowAlive;
    const NumberText& m_numbers;
    const Chart m_id;
    const ChartMedium m_medium;
    std::vector<DrawnSeries> m_series;
    QCategoryAxis* m_left = nullptr;
    QCategoryAxis* m_bottom = nullptr;
    int m_barSeriesCount = 0;
};

} // namespace wattmere

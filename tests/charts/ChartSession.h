#pragma once
// A headless analysis carried to its savings page, so that every chart of the model is filled,
// and helpers that read the Qt charts built from it.

#include "../app/WorkflowSession.h"

#include "charts/ChartBinding.h"
#include "charts/ChartRendering.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QLineSeries>

namespace wattmere::testing {

// A chart laid out at the paper size in a scene of its own, as a chart view or a picture lays
// it out: only then does its legend place its markers.
struct ShownChart {
    QGraphicsScene scene;
    QChart* chart;
    explicit ShownChart(std::unique_ptr<QChart> made) : chart(made.release()) {
        scene.addItem(chart); // the scene owns the chart
        chart->resize(chartPictureSize);
    }
    QChart& operator*() const { return *chart; }
    QChart* operator->() const { return chart; }
};

struct ChartSession : WorkflowSession {
    // A fan or pump analysis of the shared system data in the given number notation, with the
    // drive costing 15,000 + 1,000 against 500 for the comparison, on its savings page.
    explicit ChartSession(Application application = Application::Fan, int notation = 1) {
        options.notation = notation;
        options.separators = separatorsForNotation(notation);
        workflow.applyOptions();
        if (application == Application::Pump) {
            startPump();
            workflow.selectPage(steppage::systemData);
            typePumpSystemData();
        } else {
            startFan();
            workflow.selectPage(steppage::systemData);
            typeFanSystemData();
        }
        workflow.selectPage(steppage::comparison);
        type(Field::A126, QStringLiteral("1000"));
        type(Field::A131, QStringLiteral("500"));
        workflow.selectPage(steppage::energy);
        workflow.selectPage(steppage::savings);
    }

    const NumberText& numbers() { return model().numbers(); }
    std::unique_ptr<QChart> chart(Chart id) { return createChart(window(), numbers(), id); }
    std::unique_ptr<ShownChart> shownChart(Chart id) {
        return std::make_unique<ShownChart>(chart(id));
    }
};

inline ChartBinding* bindingOf(const QChart& chart) {
    return chart.findChild<ChartBinding*>(QString(), Qt::FindDirectChildrenOnly);
}

// The Qt series drawing a series of the model, by its name.
inline QAbstractSeries* seriesIn(const QChart& chart, Series id) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == nameOf(id))
            return series;
    }
    return nullptr;
}

inline QLineSeries* lineIn(const QChart& chart, Series id) {
    return qobject_cast<QLineSeries*>(seriesIn(chart, id));
}

inline QAreaSeries* barsIn(const QChart& chart, Series id) {
    return qobject_cast<QAreaSeries*>(seriesIn(chart, id));
}

inline QCategoryAxis* axisOf(const QChart& chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
}

// The bars an area draws, read back from its outline: the middle and height of each top.
inline std::vector<QPointF> barTops(const QAreaSeries& bars) {
    const QList<QPointF> outline = bars.upperSeries()->points();
    std::vector<QPointF> tops;
    for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[i + 1];
        if (a.y() == b.y() && a.y() != 0.0 && a.x() < b.x())
            tops.emplace_back((a.x() + b.x()) / 2.0, a.y());
    }
    return tops;
}

} // namespace wattmere::testing

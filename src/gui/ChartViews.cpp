/*
 * Builds one chart view per place. Every widget that has a layout and bears a chart's name gets
 * its own chart from the model, and that chart's binding is kept for refresh. The first view of
 * each chart is remembered for view(). For three charts, that first view is also watched for left
 * clicks, which call the workflow.
 */
#include "gui/ChartViews.h"

#include "charts/ChartBinding.h"
#include "charts/ChartRendering.h"
#include "gui/DesktopSession.h"

#include <QChartView>
#include <QLayout>
#include <QMouseEvent>

namespace wattmere {

ChartViews::ChartViews(DesktopSession& session, QWidget& root)
    : QObject(&root), m_session(session) {
    const AnalysisModel& model = session.analysis.model();
    for (int i = 0; i < countOf<Chart>(); ++i) {
        const auto id = static_cast<Chart>(i);
        for (QWidget* place : root.findChildren<QWidget*>(nameOf(id))) {
            // A widget of that name without a layout is not a place for a chart.
            if (!place->layout())
                continue;
            std::unique_ptr<QChart> chart = createChart(model.window(), model.numbers(), id);
            // The binding may be null, and refresh skips null entries.
            m_bindings.push_back(chart->findChild<ChartBinding*>());
            auto* view = new QChartView(chart.release(), place);
            view->setRenderHint(QPainter::Antialiasing);
            view->setAccessibleName(model.window().chart(id).titleLines.join(u' '));
            place->layout()->addWidget(view);
            // Later places of the same chart still get a view, but neither the pointing cursor nor
            // the click filter.
            if (m_views[i])
                continue;
            m_views[i] = view;
            if (id == Chart::CurveChart || id == Chart::DutyChart || id == Chart::Chart1) {
                view->setCursor(Qt::PointingHandCursor);
                view->viewport()->installEventFilter(this);
            }
        }
    }
}

void ChartViews::refresh() {
    for (ChartBinding* binding : m_bindings)
        if (binding)
            binding->refresh();
}

bool ChartViews::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    Workflow& workflow = m_session.workflow;
    // A click on the step's curve chart opens the advanced mode, on its duty chart the duty
    // cycle screen, on the advanced panel's chart the enlarged one.
    if (watched == m_views[indexOf(Chart::CurveChart)]->viewport())
        workflow.advancedPanel().enterAdvancedMode();
    else if (watched == m_views[indexOf(Chart::DutyChart)]->viewport())
        workflow.DutyScreenClick();
    else if (watched == m_views[indexOf(Chart::Chart1)]->viewport())
        workflow.advancedPanel().zoomGraph();
    // The base returns false, so the release still reaches the view after the click has been
    // handled.
    return QObject::eventFilter(watched, event);
}

} // namespace wattmere

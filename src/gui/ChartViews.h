#pragma once
// The chart views of the window: a view of each chart of the analysis model fills the chart's
// place on its page, and the clicks on a chart that open another panel reach the workflow.

#include "app/ModelTypes.h"

#include <QObject>

#include <array>

class QChartView;
class QWidget;

namespace wattmere {

class DesktopSession;
class ChartBinding;

class ChartViews : public QObject {
    Q_OBJECT
public:
    ChartViews(DesktopSession& session, QWidget& root);

    QChartView* view(Chart id) const { return m_views[indexOf(id)]; }
    // Every chart again from the model, after a change it does not announce (a new notation).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopSession& m_session;
    std::array<QChartView*, countOf<Chart>()> m_views{};
    std::array<ChartBinding*, countOf<Chart>()> m_bindings{};
};

} // namespace wattmere

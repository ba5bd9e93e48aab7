#pragma once
// The chart views of the window: a view of each chart of the analysis model fills every place
// of that chart (a chart may stand on its graph page and beside the figures of a step), and the
// clicks on a chart that open another panel reach the workflow.

#include "app/ModelTypes.h"

#include <QObject>

#include <array>
#include <vector>

class QChartView;
class QWidget;

namespace wattmere {

class DesktopSession;
class ChartBinding;

class ChartViews : public QObject {
    Q_OBJECT
public:
    ChartViews(DesktopSession& session, QWidget& root);

    // The chart's first view.
    QChartView* view(Chart id) const { return m_views[indexOf(id)]; }
    // Every chart again from the model, after a change it does not announce (a new notation).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopSession& m_session;
    std::array<QChartView*, countOf<Chart>()> m_views{};
    std::vector<ChartBinding*> m_bindings;
};

} // namespace wattmere

#include "charts/ChartRendering.h"

#include "charts/ChartBinding.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>

namespace wattmere {

std::unique_ptr<QChart> createChart(const WindowState& window, const NumberText& numbers, Chart id,
                                    ChartMedium medium) {
    auto chart = std::make_unique<QChart>();
    ChartBinding::bind(*chart, window, numbers, id, medium);
    return chart;
}

void renderChart(const WindowState& window, const NumberText& numbers, Chart id, QPainter& painter,
                 const QRectF& target) {
    if (!target.isValid() || target.isEmpty())
        return;
    const qreal width = chartPictureSize.width();
    const QRectF area(0.0, 0.0, width, width * target.height() / target.width());

    // A chart that was never shown has no geometry: it is laid out at its size in a scene of
    // its own before it is drawn, and its ticks are fitted to the plot area that gives.
    QGraphicsScene scene;
    QChart* chart = createChart(window, numbers, id, ChartMedium::Paper).release();
    scene.addItem(chart); // the scene owns the chart from here on
    chart->resize(area.size());
    auto* binding = chart->findChild<ChartBinding*>(QString(), Qt::FindDirectChildrenOnly);
    // Fitting the ticks changes the labels, which moves the plot area a little; twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        binding->fitAxesToPlotArea();
        chart->layout()->activate();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Hatches scale with the chart, or a printer would print them as a fine tint.
    painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painter.fillRect(target, Qt::white);
    scene.render(&painter, target, area, Qt::IgnoreAspectRatio);
    painter.restore();
}

QPicture chartPicture(const WindowState& window, const NumberText& numbers, Chart id) {
    const QRect area(QPoint(0, 0), chartPictureSize);
    QPicture picture;
    QPainter painter(&picture);
    // Nothing reaches outside the picture, so that its recorded bounds are the paper size.
    painter.setClipRect(area);
    renderChart(window, numbers, id, painter, area);
    painter.end();
    picture.setBoundingRect(area);
    return picture;
}

} // namespace wattmere

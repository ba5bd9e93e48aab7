#pragma once
// Charts of the analysis model made for a chart view of the window, drawn once into a painter
// for printing, or recorded as a picture for the report.

#include "app/ChartPictureFiles.h"
#include "app/WindowState.h"
#include "charts/ChartLook.h"
#include "params/NumberText.h"

#include <QChart>
#include <QPainter>
#include <QPicture>

#include <memory>

namespace wattmere {

// A chart of the model, kept in step with it (see ChartBinding), for a chart view to own.
std::unique_ptr<QChart> createChart(const WindowState& window, const NumberText& numbers, Chart id,
                                    ChartMedium medium = ChartMedium::Screen);

// The chart drawn once, as the model stands, filling target: laid out for paper at the picture
// width and the target's proportions, then scaled into the target, so that its texts keep their
// size relative to the chart. An empty target draws nothing.
void renderChart(const WindowState& window, const NumberText& numbers, Chart id, QPainter& painter,
                 const QRectF& target);

// The chart as a picture of chartPictureSize on a white ground; its texts stay texts.
QPicture chartPicture(const WindowState& window, const NumberText& numbers, Chart id);

} // namespace wattmere

#pragma once
// The chart pictures the report draws: six files "001.pic" ... "006.pic" in the report's work
// folder, each the picture of one chart. The charts write them, the report reads them.

#include "app/ModelTypes.h"

#include <QSize>
#include <QString>

#include <optional>

namespace wattmere {

inline constexpr int chartPictureCount = 6;

// The size of every picture in its own units of 1/96 inch: 180 x 110 mm, half a report page.
// A QPicture replays at 96 units per inch, so it draws at that size on any device unless its
// painter scales it; to fit a frame, scale by the frame's size over this one.
inline constexpr QSize chartPictureSize{680, 416};

// The chart drawn in picture 1 ... 6: DutyChart3, ControlChart2, PowerChart1, PowerChart2,
// PayBackChart1, DummyChart. Nothing for any other number.
std::optional<Chart> chartOfPicture(int number);

// The file of picture 1 ... 6 in a folder ("001.pic" ... "006.pic"); empty for any other number.
QString chartPicturePath(int number, const QString& folder);

} // namespace wattmere

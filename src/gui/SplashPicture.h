#pragma once
// The picture of the splash window shown while the program starts: the program's name, its
// purpose and its version on the program's colours, 478 x 360 pixels at 96 dpi.

#include <QPixmap>

namespace wattmere {

QPixmap splashPicture();

} // namespace wattmere

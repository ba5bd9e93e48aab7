#pragma once
// The chart pictures the report draws: the six charts of the report written as QPicture files
// "001.pic" ... "006.pic" (see app/ChartPictureFiles.h), whose texts stay texts when they are
// drawn into a PDF.

#include "app/ChartPictureFiles.h"
#include "app/WindowState.h"
#include "params/NumberText.h"

namespace wattmere {

// Writes the six pictures into the folder, each replacing the one before. Returns how many were
// written; a picture that cannot be written is left out (the report then draws what it finds),
// and so are all of them where nothing can be drawn (no QApplication).
int ExportChartPictures(const WindowState& window, const NumberText& numbers,
                        const QString& folder);

} // namespace wattmere

#include "charts/ChartPictures.h"

#include "charts/ChartRendering.h"

#include <QApplication>
#include <QFile>

namespace wattmere {

namespace {

bool writePicture(QPicture picture, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = picture.save(&file) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // A torn picture would draw garbage in the report.
        file.remove();
        return false;
    }
    return true;
}

} // namespace

int ExportChartPictures(const WindowState& window, const NumberText& numbers,
                        const QString& folder) {
    // Charts are graphics widgets: without a QApplication they cannot be made at all.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return 0;
    int written = 0;
    for (int number = 1; number <= chartPictureCount; ++number) {
        const QPicture picture = chartPicture(window, numbers, *chartOfPicture(number));
        if (writePicture(picture, chartPicturePath(number, folder)))
            ++written;
    }
    return written;
}

} // namespace wattmere

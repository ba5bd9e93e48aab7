#include "app/ChartPictureFiles.h"

#include <QDir>

#include <array>

namespace wattmere {

std::optional<Chart> chartOfPicture(int number) {
    // The order the report's chart choices G1 ... G5 select them in; the last is chosen by none.
    static constexpr std::array<Chart, chartPictureCount> charts{
        Chart::DutyChart3,  Chart::ControlChart2, Chart::PowerChart1,
        Chart::PowerChart2, Chart::PayBackChart1, Chart::DummyChart};
    if (number < 1 || number > chartPictureCount)
        return std::nullopt;
    return charts[static_cast<std::size_t>(number - 1)];
}

QString chartPicturePath(int number, const QString& folder) {
    if (!chartOfPicture(number))
        return QString();
    return QDir(folder).filePath(QStringLiteral("%1.pic").arg(number, 3, 10, QLatin1Char('0')));
}

} // namespace wattmere

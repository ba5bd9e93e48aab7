/*
 * Paints the splash picture in code: a vertical gradient, the program icon centred near the top,
 * the title, a translated line on the program's purpose and, only when the application has a
 * version set, that version in the lower right corner. All drawing uses logical 478 x 360
 * coordinates, and the pixmap is scaled to the screen's device pixel ratio.
 */
#include "gui/SplashPicture.h"

#include <QApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

namespace wattmere {

QPixmap splashPicture() {
    constexpr QSize size{478, 360};
    // Without an application object there is no screen to ask, so the picture is drawn at ratio 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At ratio 2 the pixmap holds 956 x 720 device pixels; setting its device pixel ratio lets
    // every coordinate below stay in the logical 478 x 360 space.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0.0, QColor(0x1f, 0x3a, 0x5f));
    background.setColorAt(1.0, QColor(0x2e, 0x6d, 0xa4));
    painter.fillRect(QRect(QPoint(0, 0), size), background);

    const QIcon icon(QStringLiteral(":/icons/com.orvek.wattmere.svg"));
    // The 96-pixel icon starts at x = 239 - 48 = 191, so it sits centred.
    icon.paint(&painter, QRect(size.width() / 2 - 48, 48, 96, 96));

    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSizeF(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 160, size.width(), 50), Qt::AlignCenter,
                     QStringLiteral("Orvek Wattmere"));
    QFont line = painter.font();
    line.setPointSizeF(11);
    line.setBold(false);
    painter.setFont(line);
    painter.drawText(QRect(20, 215, size.width() - 40, 50), Qt::AlignCenter | Qt::TextWordWrap,
                     QApplication::translate("SplashPicture",
                                             "Energy savings of variable-speed drives for HVAC "
                                             "fans and pumps"));
    if (const QString version = QApplication::applicationVersion(); !version.isEmpty())
        painter.drawText(QRect(0, size.height() - 40, size.width() - 16, 30),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Version ") + version);
    return picture;
}

} // namespace wattmere

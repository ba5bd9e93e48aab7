/*
 * Draws a prepared report with QPainter. The report's geometry is in millimetres, and each drawing
 * step scales it by a pixels-per-millimetre factor. drawReportPage draws one page's visible
 * objects by kind. printReport lays out a paged device, places the printable origin and draws each
 * printed page on its own device page with a running ReportStamp. exportReportPdf wraps
 * printReport in a PDF writer over a QSaveFile. printedPageTexts repeats the stamping without
 * drawing, so its texts match what the pages show.
 */
#include "report/ReportRenderer.h"

#include "report/ReportPreparation.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace wattmere {

namespace {

QString stamped(QString text, const ReportStamp& stamp) {
    // Texts without a bracket are returned unchanged, which skips the three searches for most
    // objects.
    if (!text.contains(u'['))
        return text;
    text.replace(QStringLiteral("[Page#]"), QString::number(stamp.pageNumber));
    text.replace(QStringLiteral("[TotalPages#]"), QString::number(stamp.pageCount));
    // The date uses the locale's short format, so the same date reads differently under German and
    // English locales.
    text.replace(QStringLiteral("[Date]"), stamp.locale.toString(stamp.date, QLocale::ShortFormat));
    return text;
}

QRectF toDevice(const QRectF& millimetres, double pixelsPerMm) {
    return {millimetres.x() * pixelsPerMm, millimetres.y() * pixelsPerMm,
            millimetres.width() * pixelsPerMm, millimetres.height() * pixelsPerMm};
}

QPen penOf(const ReportObject& object, double pixelsPerMm) {
    QPen pen(object.colour);
    pen.setWidthF(object.lineWidth * pixelsPerMm);
    // Flat caps end a line exactly at its end points instead of extending it by half the pen
    // width.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The largest rectangle of the given proportions centred in the target.
QRectF fitted(const QSizeF& size, const QRectF& target) {
    // An empty size gives the whole target back.
    if (size.isEmpty())
        return target;
    // For example, an image of 200 by 100 in a target of (0, 0, 100, 100) scales to 100 by 50 and
    // is placed at (0, 25, 100, 50).
    const QSizeF scaled = size.scaled(target.size(), Qt::KeepAspectRatio);
    return {target.center().x() - scaled.width() / 2, target.center().y() - scaled.height() / 2,
            scaled.width(), scaled.height()};
}

void drawPicture(QPainter& painter, const ReportPicture& picture, const QRectF& target) {
    // A picture holding neither an image nor a drawing draws nothing.
    if (const auto* image = std::get_if<QImage>(&picture)) {
        painter.drawImage(fitted(image->size(), target), *image);
    } else if (const auto* vector = std::get_if<QPicture>(&picture)) {
        const QRectF source = vector->boundingRect();
        if (source.isEmpty())
            return;
        const QRectF placed = fitted(source.size(), target);
        painter.save();
        // The picture starts from the painter's defaults, not from what was drawn before it.
        painter.setPen(QPen());
        painter.setBrush(Qt::NoBrush);
        painter.translate(placed.topLeft());
        // Replaying a picture scales it from its own resolution to the device's: undo that,
        // so that it fills exactly the place given.
        const double dpiRatioX = double(painter.device()->logicalDpiX()) / vector->logicalDpiX();
        const double dpiRatioY = double(painter.device()->logicalDpiY()) / vector->logicalDpiY();
        // For example, a drawing 300 units wide recorded at 96 dpi and replayed on a 600 dpi
        // device has a ratio of 6.25; into a place 60 px wide the scale is 60 / (300 × 6.25) =
        // 0.032.
        painter.scale(placed.width() / (source.width() * dpiRatioX),
                      placed.height() / (source.height() * dpiRatioY));
        painter.translate(-source.topLeft());
        painter.drawPicture(0, 0, *vector);
        painter.restore();
    }
}

void drawText(QPainter& painter, const ReportObject& object, const QRectF& rect,
              const ReportStamp& stamp) {
    QFont font(object.fontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(object.fontSize);
    font.setBold(object.bold);
    font.setItalic(object.italic);
    painter.setFont(font);
    painter.setPen(object.colour);
    // The template's alignment is passed as drawText flags; wrapping is added only when the object
    // asks for it.
    int flags = static_cast<int>(object.alignment);
    if (object.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(rect, flags, stamped(object.text, stamp));
}

} // namespace

void drawReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm,
                    const ReportStamp& stamp) {
    // Save and restore keep the caller's painter state, because the loop changes the pen, brush
    // and font as it goes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportObject& object : page.objects) {
        if (!object.visible)
            continue;
        const QRectF rect = toDevice(object.geometry, pixelsPerMm);
        switch (object.kind) {
        case ReportObjectKind::Text:
            if (object.fill.isValid())
                painter.fillRect(rect, object.fill);
            drawText(painter, object, rect, stamp);
            break;
        case ReportObjectKind::Picture:
            drawPicture(painter, object.picture, rect);
            break;
        case ReportObjectKind::Line:
            painter.setPen(penOf(object, pixelsPerMm));
            // A line runs from the top-left to the bottom-right corner of its geometry, so a
            // height of 0 gives a horizontal line.
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case ReportObjectKind::Rectangle:
            // A width of 0 or less draws no outline, so only the fill shows.
            painter.setPen(object.lineWidth > 0 ? penOf(object, pixelsPerMm) : QPen(Qt::NoPen));
            painter.setBrush(object.fill.isValid() ? QBrush(object.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(rect);
            // The brush is cleared again so that no later object inherits the rectangle's fill.
            painter.setBrush(Qt::NoBrush);
            break;
        }
    }
    painter.restore();
}

std::vector<QStringList> printedPageTexts(const ReportTemplate& report, const QDate& date,
                                          const QLocale& locale) {
    const std::vector<const ReportPage*> pages = printedPages(report);
    std::vector<QStringList> texts;
    texts.reserve(pages.size());
    // The stamp is built the same way as in printReport, so "[Page#]" and "[TotalPages#]" match
    // the printed pages.
    ReportStamp stamp{1, static_cast<int>(pages.size()), date, locale};
    for (const ReportPage* page : pages) {
        QStringList drawn;
        for (const ReportObject& object : page->objects)
            if (object.visible && object.kind == ReportObjectKind::Text && !object.text.isEmpty())
                drawn << stamped(object.text, stamp);
        texts.push_back(std::move(drawn));
        ++stamp.pageNumber;
    }
    return texts;
}

bool printReport(const ReportTemplate& report, QPagedPaintDevice& device, const QDate& date,
                 const QLocale& locale) {
    const std::vector<const ReportPage*> pages = printedPages(report);
    // The layout has no margins of its own: the template's margin is applied through the origin
    // below.
    device.setPageLayout(QPageLayout(QPageSize(report.paper, QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A printer may keep margins of its own: the painter's origin is where it can print.
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // Device pixels per millimetre of the printable area. For a 600 dpi PDF writer this is about
    // 600 / 25.4 ≈ 23.6.
    const double pixelsPerMm = device.width() / paintRect.width();
    // For example, a template margin of 10 mm on a printer whose printable area starts 4 mm in
    // puts the origin 6 mm into the printable area.
    const QPointF origin((report.margin - paintRect.left()) * pixelsPerMm,
                         (report.margin - paintRect.top()) * pixelsPerMm);
    ReportStamp stamp{1, static_cast<int>(pages.size()), date, locale};
    for (const ReportPage* page : pages) {
        // The device begins with one page, so a new page is only needed from the second page on.
        if (stamp.pageNumber > 1)
            device.newPage();
        painter.save();
        painter.translate(origin);
        drawReportPage(painter, *page, pixelsPerMm, stamp);
        painter.restore();
        ++stamp.pageNumber;
    }
    // The result of end is returned, so a failure while finishing the device also reports false.
    return painter.end();
}

bool exportReportPdf(const ReportTemplate& report, const QString& path, QString* errorText,
                     const QDate& date, const QLocale& locale) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed export
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Orvek Wattmere"));
        writer.setTitle(QStringLiteral(" "));
        if (!printReport(report, writer, date, locale)) {
            // After cancelWriting, commit would fail, so the temporary file is discarded.
            file.cancelWriting();
            if (errorText)
                *errorText = QStringLiteral("the report could not be drawn");
            return false;
        }
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace wattmere

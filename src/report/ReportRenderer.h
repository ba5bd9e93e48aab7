#pragma once
// Drawing a prepared report: one page into any painter, and every printed page onto a paged
// device (the PDF writer, a printer), on US Letter with the template's margins.

#include "report/ReportTemplate.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace wattmere {

// What the engine fills in when a page is drawn: "[Page#]", "[TotalPages#]", "[Date]".
struct ReportStamp {
    int pageNumber = 1;
    int pageCount = 1;
    QDate date = QDate::currentDate();
    QLocale locale;
};

// Draws a page with the painter's origin at the top-left corner of the printable area and
// pixelsPerMm device pixels to the millimetre.
void drawReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm,
                    const ReportStamp& stamp);

// The texts each printed page draws, page by page in print order and on a page in drawing
// order, as they show on paper ("[Page#]" and the like filled in); hidden objects draw nothing.
std::vector<QStringList> printedPageTexts(const ReportTemplate& report,
                                          const QDate& date = QDate::currentDate(),
                                          const QLocale& locale = QLocale());

// Draws every printed page onto the device, a new device page for each. False when the device
// cannot be painted on.
bool printReport(const ReportTemplate& report, QPagedPaintDevice& device,
                 const QDate& date = QDate::currentDate(), const QLocale& locale = QLocale());

// Writes the report as a PDF file. The file is replaced only when the whole PDF was written;
// false with the system's reason in errorText otherwise.
bool exportReportPdf(const ReportTemplate& report, const QString& path,
                     QString* errorText = nullptr, const QDate& date = QDate::currentDate(),
                     const QLocale& locale = QLocale());

} // namespace wattmere

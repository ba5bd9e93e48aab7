#pragma once
// A report template: pages of named text, picture, line and rectangle objects placed in
// millimetres on the printable area of the paper. The before-print binding finds objects by
// name and changes their text, visibility or picture; a prepared report is a bound copy.

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace wattmere {

enum class ReportObjectKind { Text, Picture, Line, Rectangle };

// What a picture object shows: nothing, a bitmap (logos) or a vector picture (charts, whose
// text stays text in a PDF).
using ReportPicture = std::variant<std::monostate, QImage, QPicture>;

struct ReportObject {
    ReportObjectKind kind = ReportObjectKind::Text;
    QString name;
    // Millimetres from the top-left corner of the printable area. A line runs from the top-left
    // to the bottom-right corner of its rectangle.
    QRectF geometry;
    bool visible = true;

    // Text objects. "[Page#]", "[TotalPages#]" and "[Date]" are replaced when the page is drawn.
    QString text;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 8.0; // points
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QColor colour = Qt::black;

    // Lines and rectangle frames; rectangles and texts may be filled.
    double lineWidth = 0.25; // mm
    QColor fill;             // invalid: not filled

    // Picture objects: scaled into the geometry keeping their proportions.
    ReportPicture picture;

    // Loads a chart picture or an image file; false (and no picture) when it cannot be read.
    bool loadPicture(const QString& path);
};

struct ReportPage {
    QString name;
    QString bandName; // the one title band that holds the page's objects
    bool printed = true;
    std::vector<ReportObject> objects;

    ReportObject* find(const QString& objectName);
    const ReportObject* find(const QString& objectName) const;
};

struct ReportTemplate {
    QSizeF paper{215.9, 279.4}; // mm; US Letter, portrait
    double margin = 10.0;       // mm on every side
    std::vector<ReportPage> pages;

    QSizeF printableSize() const {
        return {paper.width() - 2 * margin, paper.height() - 2 * margin};
    }
    ReportPage* page(const QString& pageName);
    const ReportPage* page(const QString& pageName) const;
};

// Reads a template from its XML text. Pictures named by "source" (a Qt resource path, or a
// file path relative to baseFolder) are loaded now. Empty, with errorText set, when the text is
// not a template.
std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml, const QString& baseFolder,
                                                  QString* errorText = nullptr);

} // namespace wattmere

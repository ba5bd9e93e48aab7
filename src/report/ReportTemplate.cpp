/*
 * Reads a report template from XML into pages and objects, and loads the pictures those objects
 * name. TemplateReader walks the document top-down: the report element sets the paper and margin,
 * each page element gives a page, and every child of a band becomes one object. Attributes that
 * are missing or malformed keep the defaults. The lookups by name return the first element that
 * matches.
 */
#include "report/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>

namespace wattmere {

namespace {

// The first element of a page or object list with the given name, or null.
template <typename List>
auto findByName(List& list, const QString& name) -> decltype(&*list.begin()) {
    // The first match wins, so an element with the same name later in the list is never found.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&name](const auto& element) { return element.name == name; });
    return found == list.end() ? nullptr : &*found;
}

Qt::Alignment horizontalAlignment(QStringView text) {
    if (text == u"right")
        return Qt::AlignRight;
    if (text == u"center")
        return Qt::AlignHCenter;
    // Anything other than "right" or "center", including a missing attribute, aligns left;
    // vertically, the default below is centred.
    return Qt::AlignLeft;
}

Qt::Alignment verticalAlignment(QStringView text) {
    if (text == u"top")
        return Qt::AlignTop;
    if (text == u"bottom")
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}

class TemplateReader {
public:
    TemplateReader(const QByteArray& xml, const QString& baseFolder)
        : m_xml(xml), m_baseFolder(baseFolder) {}

    std::optional<ReportTemplate> read(QString* errorText) {
        ReportTemplate report;
        // The first element must be "report"; any other root raises an error unless the reader has
        // already failed.
        if (m_xml.readNextStartElement() && m_xml.name() == u"report") {
            report.paper = QSizeF(number("paperWidth", report.paper.width()),
                                  number("paperHeight", report.paper.height()));
            report.margin = number("margin", report.margin);
            // Children other than pages are skipped whole, with their content.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"page")
                    report.pages.push_back(readPage());
                else
                    m_xml.skipCurrentElement();
            }
        } else if (!m_xml.hasError()) {
            m_xml.raiseError(QStringLiteral("not a report template"));
        }
        // A well-formed template without any page is also refused, with its own reason.
        if (m_xml.hasError() || report.pages.empty()) {
            if (errorText)
                *errorText = m_xml.hasError() ? m_xml.errorString()
                                              : QStringLiteral("the template has no page");
            return std::nullopt;
        }
        return report;
    }

private:
    double number(const char* attribute, double fallback) const {
        bool ok = false;
        const double value = m_xml.attributes().value(QLatin1String(attribute)).toDouble(&ok);
        // A missing or non-numeric attribute keeps the fallback, so "abc" for margin leaves the
        // default margin.
        return ok ? value : fallback;
    }

    QString text(const char* attribute) const {
        return m_xml.attributes().value(QLatin1String(attribute)).toString();
    }

    bool has(const char* attribute) const {
        return m_xml.attributes().hasAttribute(QLatin1String(attribute));
    }

    // Only the exact text "1" counts as set; "true" and "yes" do not.
    bool flag(const char* attribute) const { return text(attribute) == u"1"; }

    ReportPage readPage() {
        ReportPage page;
        page.name = text("name");
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"band") {
                m_xml.skipCurrentElement();
                continue;
            }
            // Each band overwrites bandName, so the last band's name remains, while the objects of
            // every band go into one list in document order.
            page.bandName = text("name");
            // Every child of a band becomes an object, whatever its element name.
            while (m_xml.readNextStartElement())
                page.objects.push_back(readObject());
        }
        return page;
    }

    ReportObject readObject() {
        ReportObject object;
        const QStringView element = m_xml.name();
        // Elements other than picture, line and rect keep the object's default kind.
        if (element == u"picture")
            object.kind = ReportObjectKind::Picture;
        else if (element == u"line")
            object.kind = ReportObjectKind::Line;
        else if (element == u"rect")
            object.kind = ReportObjectKind::Rectangle;
        object.name = text("name");
        object.geometry = QRectF(number("x", 0), number("y", 0), number("w", 0), number("h", 0));
        // Objects are visible unless the attribute is exactly "0".
        object.visible = text("visible") != u"0";
        object.fontFamily = has("font") ? text("font") : object.fontFamily;
        object.fontSize = number("size", object.fontSize);
        object.bold = flag("bold");
        object.italic = flag("italic");
        object.alignment = horizontalAlignment(text("align")) | verticalAlignment(text("valign"));
        object.wordWrap = flag("wrap");
        if (has("color"))
            object.colour = QColor(text("color"));
        if (has("fill"))
            object.fill = QColor(text("fill"));
        object.lineWidth = number("width", object.lineWidth);
        const QString source = text("source");
        // A path starting with ':' is a Qt resource and is used as given; any other path is
        // resolved against the template's folder.
        if (object.kind == ReportObjectKind::Picture && !source.isEmpty()) {
            const QString path =
                source.startsWith(u':') ? source : QDir(m_baseFolder).filePath(source);
            // A picture that cannot be loaded is hidden, not drawn empty.
            if (!object.loadPicture(path))
                object.visible = false;
        }
        // This has to come last: reading the element's text moves the reader past the element's
        // end, after which its attributes can no longer be read.
        object.text = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
        return object;
    }

    QXmlStreamReader m_xml;
    QString m_baseFolder;
};

} // namespace

bool ReportObject::loadPicture(const QString& path) {
    // The picture is cleared first, so a failed load leaves nothing from before.
    picture = std::monostate{};
    // A drawing stays a drawing: an SVG logo is replayed, not turned into pixels.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return false;
        QPicture drawing;
        QPainter painter(&drawing);
        // The SVG is recorded at its own default size; fitted scales it when drawn.
        const QRect area(QPoint(0, 0), renderer.defaultSize());
        renderer.render(&painter, area);
        painter.end();
        // The drawing's own extent, not that of its strokes' control points.
        drawing.setBoundingRect(area);
        picture = drawing;
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A vector picture starts with its own mark; anything else may be an image.
    if (file.peek(4) == "QPIC") {
        QPicture vector;
        if (!vector.load(&file) || vector.isNull())
            return false;
        picture = vector;
        return true;
    }
    QImage image;
    // The image format is taken from the file's content, not from its extension.
    image.load(&file, nullptr);
    if (image.isNull())
        return false;
    picture = image;
    return true;
}

ReportObject* ReportPage::find(const QString& objectName) {
    return findByName(objects, objectName);
}

const ReportObject* ReportPage::find(const QString& objectName) const {
    return findByName(objects, objectName);
}

ReportPage* ReportTemplate::page(const QString& pageName) {
    return findByName(pages, pageName);
}

const ReportPage* ReportTemplate::page(const QString& pageName) const {
    return findByName(pages, pageName);
}

std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml, const QString& baseFolder,
                                                  QString* errorText) {
    // Each call parses with a new reader, so no state is carried from one template to the next.
    return TemplateReader(xml, baseFolder).read(errorText);
}

} // namespace wattmere

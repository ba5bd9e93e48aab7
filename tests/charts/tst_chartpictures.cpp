// The chart pictures of the report: six files of the report's charts at the paper size, whose
// texts stay texts in a PDF; a folder that cannot take them fails quietly; and any chart drawn
// once into any painter's rectangle.

#include "ChartSession.h"

#include "charts/ChartPictures.h"
#include "support/PdfText.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

// Registers Chart with Qt's meta-type system.
Q_DECLARE_METATYPE(wattmere::Chart)

namespace {

// The text pdftotext finds in a PDF with the picture drawn on its first page.
QString textOfPictureInPdf(const QString& picturePath, const QString& pdfPath) {
    // A picture that fails to load yields an empty string, so every text check on it fails.
    QPicture picture;
    if (!picture.load(picturePath))
        return QString();
    {
        QPdfWriter pdf(pdfPath);
        QPainter painter(&pdf);
        painter.drawPicture(0, 0, picture);
    }
    return pdfText(pdfPath, PdfTextOrder::Reading);
}

} // namespace

class TestChartPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesAreNumberedAfterTheReportsCharts_data();
    void picturesAreNumberedAfterTheReportsCharts();
    void writesSixPicturesAtThePaperSize();
    void picturesKeepTheirTextsInAPdf_data();
    void picturesKeepTheirTextsInAPdf();
    void aNewExportReplacesTheEarlierPictures();
    void aFolderThatDoesNotExistFailsQuietly();
    void aChartDrawsOnceIntoAnyRectangle();
    void hatchesScaleWithTheChart();
};

void TestChartPictures::picturesAreNumberedAfterTheReportsCharts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("chart");
    // Numbers 1 to 6 name a chart and a three-digit .pic file; 0 and 7 name neither, and give no
    // chart and an empty path.
    QTest::newRow("1") << 1 << "001.pic"
                       << "DutyChart3";
    QTest::newRow("2") << 2 << "002.pic"
                       << "ControlChart2";
    QTest::newRow("3") << 3 << "003.pic"
                       << "PowerChart1";
    QTest::newRow("4") << 4 << "004.pic"
                       << "PowerChart2";
    QTest::newRow("5") << 5 << "005.pic"
                       << "PayBackChart1";
    QTest::newRow("6") << 6 << "006.pic"
                       << "DummyChart";
    QTest::newRow("none before") << 0 << ""
                                 << "";
    QTest::newRow("none after") << 7 << ""
                                << "";
}

void TestChartPictures::picturesAreNumberedAfterTheReportsCharts() {
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, chart);
    const std::optional<Chart> id = chartOfPicture(number);
    // No chart compares as an empty name, matching the out-of-range rows.
    QCOMPARE(id ? nameOf(*id) : QString(), chart);
    const QString path = chartPicturePath(number, QStringLiteral("/some/folder"));
    QCOMPARE(path, file.isEmpty() ? QString() : QStringLiteral("/some/folder/") + file);
}

void TestChartPictures::writesSixPicturesAtThePaperSize() {
    ChartSession s;
    QTemporaryDir folder;
    // The return value counts the pictures written.
    QCOMPARE(ExportChartPictures(s.window(), s.numbers(), folder.path()), 6);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 6);
    for (int number = 1; number <= chartPictureCount; ++number) {
        QPicture picture;
        QVERIFY(picture.load(chartPicturePath(number, folder.path())));
        // The recorded bounds; a clipped wide pen may add a unit at an edge.
        const QRect bounds = picture.boundingRect();
        const QRect paper(QPoint(0, 0), chartPictureSize);
        // The recorded bounds cover the whole paper and may pass it by at most one unit on each
        // side; the message prints the bounds when they do not.
        QVERIFY2(bounds.contains(paper) && paper.adjusted(-1, -1, 1, 1).contains(bounds),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
        // A chart draws much more than its white ground; the hidden empty chart does not.
        QCOMPARE(picture.size() > 4000, number != 6);
    }
}

void TestChartPictures::picturesKeepTheirTextsInAPdf_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("texts");
    // Each text only needs to appear somewhere in the extracted page.
    QTest::newRow("duty cycle") << 1 << QStringList{"Duty Cycle", "Time (%)", "Flow (%)", "100"};
    QTest::newRow("fan and control curve")
        << 2 << QStringList{"Fan and Control Curve Data", "in wg", "Flow (%)", "Control", "Fan"};
    QTest::newRow("power") << 3
                           << QStringList{"Power Required", "kW", "Flow (%)", "Drive",
                                          "Inlet Guide Vane System"};
    QTest::newRow("energy") << 4
                            << QStringList{"Annual Energy Required", "kWh", "Flow (%)", "Drive",
                                           "20,000"};
    QTest::newRow("payback") << 5 << QStringList{"Payback", "Savings ($)", "Years", "-10,000"};
}

void TestChartPictures::picturesKeepTheirTextsInAPdf() {
    QFETCH(int, number);
    QFETCH(QStringList, texts);
    // Without pdftotext the extraction cannot run, so the row is skipped rather than failed.
    if (!hasPdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ChartSession s;
    QTemporaryDir folder;
    QCOMPARE(ExportChartPictures(s.window(), s.numbers(), folder.path()), 6);
    const QString text = textOfPictureInPdf(chartPicturePath(number, folder.path()),
                                            folder.filePath(QStringLiteral("chart.pdf")));
    for (const QString& expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
}

void TestChartPictures::aNewExportReplacesTheEarlierPictures() {
    QTemporaryDir folder;
    const QString path = chartPicturePath(3, folder.path());
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Bytes of 'x' are no loadable picture, so the load below succeeding and the smaller size
        // show that the file was replaced, not appended to.
        old.write(QByteArray(100000, 'x'));
    }
    ChartSession s;
    QCOMPARE(ExportChartPictures(s.window(), s.numbers(), folder.path()), 6);
    QPicture picture;
    QVERIFY(picture.load(path));
    QVERIFY(QFileInfo(path).size() < 100000);
}

void TestChartPictures::aFolderThatDoesNotExistFailsQuietly() {
    ChartSession s;
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing/deeper"));
    // Matching every message, this turns any warning logged during the export into a test failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(ExportChartPictures(s.window(), s.numbers(), missing), 0);
    // The export creates no folders on its way.
    QVERIFY(!QFileInfo::exists(missing));
}

void TestChartPictures::aChartDrawsOnceIntoAnyRectangle() {
    ChartSession s;
    const QColor ground(10, 20, 30);
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(ground);
    // QRect's right and bottom are inclusive: 439 and 257. The outside points 99,50, 440,257 and
    // 100,258 lie just past its left, right and bottom edges.
    const QRect target(100, 50, 340, 208);
    {
        QPainter painter(&image);
        renderChart(s.window(), s.numbers(), Chart::PowerChart1, painter, target);
        // An empty rectangle must draw nothing anywhere, so only the first call leaves pixels.
        renderChart(s.window(), s.numbers(), Chart::PowerChart1, painter, QRectF());
    }
    // Nothing outside the rectangle; inside, the white chart with its blue drive curve.
    for (const QPoint& outside :
         {QPoint(99, 50), QPoint(440, 257), QPoint(100, 258), QPoint(0, 0), QPoint(799, 599)})
        QCOMPARE(image.pixelColor(outside), ground);
    QCOMPARE(image.pixelColor(target.topLeft()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(target.bottomRight()), QColor(Qt::white));
    int blue = 0;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        for (int x = target.left(); x <= target.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A bool adds 0 or 1, counting the strongly blue pixels.
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    }
    QVERIFY(blue > 100);
}

void TestChartPictures::hatchesScaleWithTheChart() {
    ChartSession s;
    s.type(Field::A113, QStringLiteral("31")); // the shares total 110: red hatched bars
    // The runs of red across the tallest bar, a quarter down the chart, drawn at two sizes.
    const auto redRuns = [&s](int width) {
        // Keeps the 680 by 416 shape at any width.
        const QRectF target(0, 0, width, width * 416.0 / 680.0);
        QImage image(target.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            renderChart(s.window(), s.numbers(), Chart::DutyCycleChart, painter, target);
        }
        // A row a quarter of the way down the image.
        const int y = image.height() / 4;
        int runs = 0;
        bool inRed = false;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool red = c.red() > 200 && c.green() < 120 && c.blue() < 120;
            // A run starts where red follows a pixel that was not red.
            runs += red && !inRed;
            inRed = red;
        }
        return runs;
    };
    const int small = redRuns(680);
    // 2720 is four times 680.
    const int large = redRuns(2720);
    QVERIFY2(small >= 2, qPrintable(QString::number(small)));
    // Four times the size shows the same hatch, not four times as many lines.
    QVERIFY2(large <= small + 2, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
}

// QTEST_MAIN creates an application object, which the painting and PDF writing above need.
QTEST_MAIN(TestChartPictures)
#include "tst_chartpictures.moc"

// The charts of real fan and pump analyses as Qt charts: the series the model holds with their
// points, titles, colours and pens; bars at their band flows; legends, titles and axes as the
// window's design sets them; value labels in the program's notation; and every change the
// model announces reaching a chart that is already built.

#include "ChartSession.h"

#include "charts/ChartDesign.h"

#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace wattmere;
using namespace wattmere::testing;

// These metatype declarations let Chart and Qt::Orientation serve as QTest data columns.
Q_DECLARE_METATYPE(wattmere::Chart)
Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

// std::equal over both ranges returns false when the lengths differ, and coordinates are compared
// as exact doubles rather than with QPointF's fuzzy equality, so a NaN in either list never
// matches.
bool samePoints(const QList<QPointF>& drawn, const std::vector<QPointF>& model) {
    return std::equal(
        drawn.begin(), drawn.end(), model.begin(), model.end(),
        [](const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); });
}

// QColor defaults to full alpha, so a drawn colour compares equal only if it is opaque.
QColor colourOf(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The names come in the chart's series order, so comparing the lists checks the order as well as
// the membership.
QStringList seriesNames(const QChart& chart) {
    QStringList names;
    for (const QAbstractSeries* series : chart.series())
        names << series->objectName();
    return names;
}

// A series counts as listed only if the legend holds a marker for it and that first marker is
// visible; the const_cast is there because QLegend::markers takes a non-const series.
bool legendLists(const QChart& chart, const QAbstractSeries* series) {
    const QList<QLegendMarker*> markers =
        chart.legend()->markers(const_cast<QAbstractSeries*>(series));
    return !markers.isEmpty() && markers.first()->isVisible();
}

// Checks a line series against the model's series.
void checkLine(const QChart& chart, Series id, const SeriesState& model) {
    QLineSeries* line = lineIn(chart, id);
    QVERIFY2(line != nullptr, qPrintable(nameOf(id)));
    // The count is checked first, so a length mismatch is reported plainly before the point
    // comparison.
    QCOMPARE(line->count(), static_cast<int>(model.points.size()));
    QVERIFY(samePoints(line->points(), model.points));
    QCOMPARE(line->name(), model.title);
    QCOMPARE(line->pen().color(), colourOf(model.colour));
    QCOMPARE(line->pen().width(), model.penWidth);
    // Visibility follows the model's active flag, so an inactive series stays in the chart,
    // hidden.
    QCOMPARE(line->isVisible(), model.active);
}

// Checks a bar series against the model's: one bar per non-zero point, standing at the point's
// flow (or beside it, sharing the slot with the other bar series of the chart).
void checkBars(const QChart& chart, Series id, const SeriesState& model, double offset) {
    QAreaSeries* bars = barsIn(chart, id);
    QVERIFY2(bars != nullptr, qPrintable(nameOf(id)));
    QCOMPARE(bars->name(), model.title);
    QCOMPARE(bars->isVisible(), model.active);
    // The brush colour is checked only for solid bars; other brush styles are left to the tests
    // that set them.
    if (model.brush == BrushStyle::Solid)
        QCOMPARE(bars->brush().color(), colourOf(model.colour));
    std::vector<QPointF> expected;
    // Zero-height points draw no bar, so they are dropped from the expectation: a fan's drive
    // energy series of eleven points that starts at (0, 0) yields ten tops.
    for (const QPointF& point : model.points) {
        if (point.y() != 0.0)
            expected.emplace_back(point.x() + offset, point.y());
    }
    // samePoints compares in order, so the expected tops are sorted by flow to match the order in
    // which barTops reads them from the outline.
    std::sort(expected.begin(), expected.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    // The offset moves each expected centre sideways: with an offset of -barSlotWidth/4, a point
    // at 70 % expects its top a quarter slot left of 70.
    QVERIFY(samePoints(QList<QPointF>(expected.begin(), expected.end()), barTops(*bars)));
}

} // namespace

class TestAnalysisCharts : public QObject {
    Q_OBJECT
private slots:
    void drawsTheModelsSeries_data();
    void drawsTheModelsSeries();
    void theEnergyBarsStandSideBySideAtTheirBandFlows();
    void axesFollowTheDesign_data();
    void axesFollowTheDesign();
    void endsTheModelFixesWin();
    void ticksFitTheChartsSizeAndStayInside_data();
    void ticksFitTheChartsSizeAndStayInside();
    void valueLabelsUseTheNotationAndTheFormats_data();
    void valueLabelsUseTheNotationAndTheFormats();
    void aNewNotationShowsAfterARefresh();
    void dutyChangesReachTheBuiltCharts();
    void aPumpAnalysisAndAnotherLanguageRetitleTheCharts();
    void seriesStateChangesReachTheBuiltChart();
    void anEmptyModelDrawsEmptyCharts();
};

// Each application gets ten rows, one per chart, each naming the line and bar series in drawing
// order, whether the legend shows, and the application the session runs.
void TestAnalysisCharts::drawsTheModelsSeries_data() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<bool>("legend");
    QTest::addColumn<Application>("application");

    for (Application application : {Application::Fan, Application::Pump}) {
        const char* const tag = application == Application::Fan ? "fan " : "pump ";
        // A row tag joins the application tag with the chart name, as in "pump DutyChart".
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString::fromLatin1(tag) + QLatin1String(name)));
        };
        row("CurveChart") << Chart::CurveChart
                          << QStringList{"PointSeries1", "PointSeries2", "SurgeSeries3"}
                          << QStringList{} << true << application;
        row("Chart1") << Chart::Chart1
                      << QStringList{"PointSeries1A", "PointSeries2A", "SurgeSeries1"}
                      << QStringList{} << true << application;
        row("Chart2") << Chart::Chart2
                      << QStringList{"PointSeries5", "PointSeries5A", "SurgeSeries2"}
                      << QStringList{} << true << application;
        row("ControlChart2") << Chart::ControlChart2
                             << QStringList{"PointSeries3", "PointSeries4", "SurgeSeries4"}
                             << QStringList{} << true << application;
        // The three duty charts hold one bar series each and show no legend.
        row("DutyChart") << Chart::DutyChart << QStringList{} << QStringList{"DutySeries1"} << false
                         << application;
        row("DutyCycleChart") << Chart::DutyCycleChart << QStringList{}
                              << QStringList{"DutySeries2"} << false << application;
        row("DutyChart3") << Chart::DutyChart3 << QStringList{} << QStringList{"DutySeries3"}
                          << false << application;
        row("PowerChart1") << Chart::PowerChart1
                           << QStringList{"PowerRequired_Compare", "PowerRequired_Drive"}
                           << QStringList{} << true << application;
        // The payback chart draws two lines but shows no legend.
        row("PayBackChart1") << Chart::PayBackChart1 << QStringList{"PaybackChart", "PayBackNull"}
                             << QStringList{} << false << application;
        // DummyChart has no series; the test further on expects it to have no axes either.
        row("DummyChart") << Chart::DummyChart << QStringList{} << QStringList{} << false
                          << application;
    }
}

void TestAnalysisCharts::drawsTheModelsSeries() {
    QFETCH(Chart, chart);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, bars);
    QFETCH(bool, legend);
    QFETCH(Application, application);
    ChartSession s(application);
    const std::unique_ptr<ShownChart> shown = s.shownChart(chart);
    const QChart& drawn = **shown;

    // Lines come before bars in the built chart, matching the concatenated lists.
    QCOMPARE(seriesNames(drawn), lines + bars);
    for (const QString& name : lines) {
        const Series id = *seriesByName(name);
        // Every line must have points, except surge series, which may be empty for these inputs.
        QVERIFY(!s.window().series(id).points.empty() || name.startsWith("Surge"));
        checkLine(drawn, id, s.window().series(id));
    }
    for (const QString& name : bars) {
        const Series id = *seriesByName(name);
        // Every bar series in these rows holds exactly one point per band.
        QCOMPARE(static_cast<int>(s.window().series(id).points.size()), bandCount);
        checkBars(drawn, id, s.window().series(id), 0.0);
    }
    QCOMPARE(drawn.legend()->isVisible(), legend);
    // Hidden series leave a shown legend.
    for (QAbstractSeries* series : drawn.series()) {
        if (legend)
            QCOMPARE(legendLists(drawn, series), series->isVisible());
    }

    const ChartState& state = s.window().chart(chart);
    // The model's title lines are joined with <br>, so a two-line title appears as one rich-text
    // string.
    QCOMPARE(drawn.title(), state.titleLines.join(QStringLiteral("<br>")));
    if (chart == Chart::DummyChart) {
        QVERIFY(drawn.axes().isEmpty());
        return;
    }
    // axisOf returns null unless the first axis in that orientation is a QCategoryAxis, so every
    // chart except DummyChart must use category axes.
    QCOMPARE(axisOf(drawn, Qt::Vertical)->titleText(), state.left.title);
    QCOMPARE(axisOf(drawn, Qt::Horizontal)->titleText(), state.bottom.title);
    // Requiring non-empty titles keeps the comparison above from passing on two empty strings.
    QVERIFY(!state.left.title.isEmpty());
    QVERIFY(!state.bottom.title.isEmpty());
}

void TestAnalysisCharts::theEnergyBarsStandSideBySideAtTheirBandFlows() {
    ChartSession s;
    const std::unique_ptr<QChart> chart = s.chart(Chart::PowerChart2);
    QCOMPARE(seriesNames(*chart),
             (QStringList{"PowerRequired_Anu_Compare", "PowerRequired_Anu_Drive"}));
    QVERIFY(chart->legend()->isVisible());
    // The comparison's bar left of the band flow, the drive's right of it, in one slot.
    const double half = barSlotWidth / 4.0;
    checkBars(*chart, Series::PowerRequired_Anu_Compare,
              s.window().series(Series::PowerRequired_Anu_Compare), -half);
    checkBars(*chart, Series::PowerRequired_Anu_Drive,
              s.window().series(Series::PowerRequired_Anu_Drive), half);
    // A fan's drive series starts with a bar of 0 at 0 %: eleven points, ten bands.
    QCOMPARE(s.window().series(Series::PowerRequired_Anu_Drive).points.size(), std::size_t(11));
    QCOMPARE(barsIn(*chart, Series::PowerRequired_Anu_Compare)->brush().color(), QColor(Qt::red));
    QCOMPARE(barsIn(*chart, Series::PowerRequired_Anu_Drive)->brush().color(), QColor(Qt::blue));
    // The comparison bars take the system name caption with one trailing space.
    QCOMPARE(barsIn(*chart, Series::PowerRequired_Anu_Compare)->name(),
             s.caption(Label::SystemName) + u' ');
}

// A row fixes only what the design fixes: a NaN end scales with the data, and an empty label
// string leaves the labels unchecked.
void TestAnalysisCharts::axesFollowTheDesign_data() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("minimum"); // NaN: scales with the data
    QTest::addColumn<double>("maximum"); // NaN: scales with the data
    QTest::addColumn<QString>("labels"); // empty: not fixed by the design

    const double data = qQNaN();
    const QString flowTicks = QStringLiteral("10 20 30 40 50 60 70 80 90 100");
    // The curve chart's flow axis runs from 0 to 200, with a label every 20.
    QTest::newRow("CurveChart flow from 0") << Chart::CurveChart << Qt::Horizontal << 0.0 << 200.0
                                            << "0 20 40 60 80 100 120 140 160 180 200";
    QTest::newRow("CurveChart head from 0")
        << Chart::CurveChart << Qt::Vertical << 0.0 << data << QString();
    QTest::newRow("Chart1 head from 0")
        << Chart::Chart1 << Qt::Vertical << 0.0 << data << QString();
    QTest::newRow("Chart2 flow from 0")
        << Chart::Chart2 << Qt::Horizontal << 0.0 << data << QString();
    QTest::newRow("ControlChart2 head from 0")
        << Chart::ControlChart2 << Qt::Vertical << 0.0 << data << QString();
    // The duty flow axes run to 105, but their labels stop at 100.
    QTest::newRow("DutyChart up to 105")
        << Chart::DutyChart << Qt::Horizontal << 0.0 << 105.0 << "0 " + flowTicks;
    QTest::newRow("DutyChart3 up to 105")
        << Chart::DutyChart3 << Qt::Horizontal << 0.0 << 105.0 << "0 " + flowTicks;
    QTest::newRow("DutyChart3 time from 0")
        << Chart::DutyChart3 << Qt::Vertical << 0.0 << data << QString();
    QTest::newRow("PowerChart1 flow from 10 %")
        << Chart::PowerChart1 << Qt::Horizontal << 10.0 << 100.0 << flowTicks;
    QTest::newRow("PowerChart1 power from 0")
        << Chart::PowerChart1 << Qt::Vertical << 0.0 << data << QString();
    // This axis starts at 5, below its first label of 10.
    QTest::newRow("PowerChart2 flow 10 to 105 %")
        << Chart::PowerChart2 << Qt::Horizontal << 5.0 << 105.0 << flowTicks;
    QTest::newRow("PayBackChart1 years 0 to 5")
        << Chart::PayBackChart1 << Qt::Horizontal << 0.0 << 5.0 << "0 1 2 3 4 5";
}

void TestAnalysisCharts::axesFollowTheDesign() {
    QFETCH(Chart, chart);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, labels);
    ChartSession s;
    const std::unique_ptr<QChart> drawn = s.chart(chart);
    QCategoryAxis* axis = axisOf(*drawn, orientation);
    QVERIFY(axis != nullptr);
    // Only the ends that the design fixes are compared exactly; a NaN skips the comparison.
    if (!std::isnan(minimum))
        QCOMPARE(axis->min(), minimum);
    if (!std::isnan(maximum))
        QCOMPARE(axis->max(), maximum);
    if (!labels.isEmpty())
        QCOMPARE(axis->categoriesLabels().join(u' '), labels);

    // Ends that scale with the data take in every point drawn.
    for (QAbstractSeries* series : drawn->series()) {
        if (!series->isVisible())
            continue;
        auto* line = qobject_cast<QLineSeries*>(series);
        auto* bars = qobject_cast<QAreaSeries*>(series);
        // Each series on these charts is either a line or an area, and areas are read from their
        // upper series.
        const QList<QPointF> points = line ? line->points() : bars->upperSeries()->points();
        for (const QPointF& point : points) {
            const double value = orientation == Qt::Horizontal ? point.x() : point.y();
            if (std::isnan(minimum))
                QVERIFY(value >= axis->min());
            if (std::isnan(maximum))
                QVERIFY2(value <= axis->max(), qPrintable(QString::number(value)));
        }
    }
    // The labels stand on ticks inside the axis, in ascending order.
    double previous = -qInf();
    for (const QString& label : axis->categoriesLabels()) {
        // endValue gives the axis position that a label marks; positions must rise strictly and
        // stay within [min, max].
        const double tick = axis->endValue(label);
        QVERIFY(tick > previous);
        QVERIFY(tick >= axis->min() && tick <= axis->max());
        previous = tick;
    }
    // At least two labels are required, so the ordering check above cannot pass vacuously.
    QVERIFY(axis->categoriesLabels().size() >= 2);
}

void TestAnalysisCharts::endsTheModelFixesWin() {
    ChartSession s;
    // Chart1's flow axis ends at the curve's end flow, as the model fixes it.
    const AxisState& flow = s.window().chart(Chart::Chart1).bottom;
    QVERIFY(!flow.automaticMaximum);
    const std::unique_ptr<QChart> chart1 = s.chart(Chart::Chart1);
    // With automaticMaximum off, the drawn maximum equals the model's fixed maximum exactly.
    QCOMPARE(axisOf(*chart1, Qt::Horizontal)->max(), flow.maximum);
    QCOMPARE(axisOf(*chart1, Qt::Horizontal)->min(), 0.0);

    // Payback: the savings axis starts a tenth below the investment; the years follow the
    // choice of years.
    const std::unique_ptr<QChart> payback = s.chart(Chart::PayBackChart1);
    const double start = s.window().series(Series::PaybackChart).points.front().y();
    QVERIFY(start < 0.0);
    // A first point of -10,000, for example, gives a minimum of -11,000.
    QCOMPARE(axisOf(*payback, Qt::Vertical)->min(), 1.1 * start);
    // The chart is already built, so the change has to reach it in place; two years give a maximum
    // of 3 and the labels 0 to 3.
    s.analysis.costs().setPaybackYears(2);
    QCOMPARE(axisOf(*payback, Qt::Horizontal)->max(), 3.0);
    QCOMPARE(axisOf(*payback, Qt::Horizontal)->categoriesLabels(),
             (QStringList{"0", "1", "2", "3"}));
}

// Widths are in pixels, and the test makes the height 0.6 of the width, so narrower rows force the
// axis to drop ticks.
void TestAnalysisCharts::ticksFitTheChartsSizeAndStayInside_data() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<int>("width");
    QTest::newRow("Chart2 on paper") << Chart::Chart2 << 680;
    QTest::newRow("Chart2 in a small view") << Chart::Chart2 << 340;
    QTest::newRow("CurveChart in a small view") << Chart::CurveChart << 240;
    QTest::newRow("DutyChart in a small view") << Chart::DutyChart << 260;
}

void TestAnalysisCharts::ticksFitTheChartsSizeAndStayInside() {
    QFETCH(Chart, chart);
    QFETCH(int, width);
    ChartSession s;
    const std::unique_ptr<ShownChart> shown = s.shownChart(chart);
    QChart& drawn = **shown;
    // A width of 340 gives a height of 204.
    drawn.resize(width, width * 0.6);
    const QCategoryAxis* flow = axisOf(drawn, Qt::Horizontal);
    // The metrics come from the axis label font, so each label is measured as it is drawn.
    const QFontMetricsF metrics(flow->labelsFont());
    // Neighbouring labels keep half an em apart, and the last stays inside the chart. The
    // chart refits its ticks itself, later, when its plot area has changed.
    const auto labelsFit = [&] {
        const QStringList labels = const_cast<QCategoryAxis*>(flow)->categoriesLabels();
        const QRectF plot = drawn.plotArea();
        // This is pixels per axis unit: a plot 300 pixels wide over 0 to 100 gives 3 pixels per
        // percent.
        const double perUnit = plot.width() / (flow->max() - flow->min());
        double previousRight = -qInf();
        for (const QString& label : labels) {
            const double x = plot.left() + (flow->endValue(label) - flow->min()) * perUnit;
            const double half = metrics.horizontalAdvance(label) / 2.0;
            // Each label's box is its advance centred on its tick; the label fails if it starts
            // within half the font height of the previous label's right edge, or ends past the
            // chart's width.
            if (x - half < previousRight + metrics.height() / 2.0 || x + half > width)
                return false;
            previousRight = x + half;
        }
        return labels.size() >= 2;
    };
    // QTRY_VERIFY keeps processing events and retrying until the timeout, giving the chart time to
    // refit its ticks after the resize.
    QTRY_VERIFY(labelsFit());
}

void TestAnalysisCharts::valueLabelsUseTheNotationAndTheFormats_data() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("grouped"); // some label has the thousands separator

    // Notation "999.999,99".
    const QString twoDecimals = QStringLiteral("^\\d+,\\d\\d$");
    // Labels of this form allow a leading minus and require groups of three digits after a first
    // group of one to three, as in "-1.500" or "20.000".
    const QString wholeGrouped = QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*$");
    QTest::newRow("CurveChart heads #,##0.00")
        << Chart::CurveChart << Qt::Vertical << twoDecimals << false;
    QTest::newRow("Chart1 heads #,##0.00") << Chart::Chart1 << Qt::Vertical << twoDecimals << false;
    QTest::newRow("Chart2 heads #,##0.00") << Chart::Chart2 << Qt::Vertical << twoDecimals << false;
    QTest::newRow("ControlChart2 heads ###,###,##0")
        << Chart::ControlChart2 << Qt::Vertical << wholeGrouped << false;
    QTest::newRow("PowerChart1 power with 2 decimals")
        << Chart::PowerChart1 << Qt::Vertical << twoDecimals << false;
    QTest::newRow("PowerChart2 energy whole, grouped")
        << Chart::PowerChart2 << Qt::Vertical << wholeGrouped << true;
    QTest::newRow("PayBackChart1 savings whole, grouped")
        << Chart::PayBackChart1 << Qt::Vertical << wholeGrouped << true;
    QTest::newRow("Chart1 flow in cfm, grouped")
        << Chart::Chart1 << Qt::Horizontal << wholeGrouped << true;
}

void TestAnalysisCharts::valueLabelsUseTheNotationAndTheFormats() {
    QFETCH(Chart, chart);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QString, pattern);
    QFETCH(bool, grouped);
    ChartSession s(Application::Fan, 2);
    const std::unique_ptr<QChart> drawn = s.chart(chart);
    const QStringList labels = axisOf(*drawn, orientation)->categoriesLabels();
    const QRegularExpression form(pattern);
    for (const QString& label : labels)
        QVERIFY2(form.match(label).hasMatch(), qPrintable(label));
    // Grouped rows must show at least one dot, proving the separator is actually used and not
    // merely allowed by the pattern.
    if (grouped)
        QVERIFY(labels.join(u' ').contains(u'.'));
}

void TestAnalysisCharts::aNewNotationShowsAfterARefresh() {
    ChartSession s;
    const std::unique_ptr<QChart> chart = s.chart(Chart::PowerChart2);
    // Notation 1 groups with commas.
    QVERIFY(axisOf(*chart, Qt::Vertical)->categoriesLabels().contains(QStringLiteral("20,000")));
    s.model().setSeparators(separatorsForNotation(2));
    // The binding is refreshed explicitly after the separators change, and the same tick must then
    // read with a dot.
    bindingOf(*chart)->refresh();
    QVERIFY(axisOf(*chart, Qt::Vertical)->categoriesLabels().contains(QStringLiteral("20.000")));
}

void TestAnalysisCharts::dutyChangesReachTheBuiltCharts() {
    ChartSession s;
    const std::unique_ptr<QChart> duty = s.chart(Chart::DutyCycleChart);
    const std::unique_ptr<QChart> duty3 = s.chart(Chart::DutyChart3);
    QAreaSeries* bars = barsIn(*duty, Series::DutySeries2);
    QCOMPARE(bars->brush().style(), Qt::SolidPattern);
    // The spies watch the upper series, telling a whole replacement of the points apart from
    // points added one by one.
    QSignalSpy replaced(bars->upperSeries(), &QXYSeries::pointsReplaced);
    QSignalSpy added(bars->upperSeries(), &QXYSeries::pointAdded);

    // The 70 % band's share from 21 to 31: the shares total 110.
    s.type(Field::A113, QStringLiteral("31"));
    QCOMPARE(s.caption(Label::DUTYTOTAL), QStringLiteral("110 %"));
    // A total above 100 turns the bars to a red cross-hatched brush.
    QCOMPARE(bars->brush().style(), Qt::DiagCrossPattern);
    QCOMPARE(bars->brush().color(), QColor(Qt::red));
    checkBars(*duty, Series::DutySeries2, s.window().series(Series::DutySeries2), 0.0);
    const std::vector<QPointF> shareTops = barTops(*bars);
    // The 70 % band's bar now stands at the new share of 31.
    QVERIFY(std::any_of(shareTops.begin(), shareTops.end(),
                        [](const QPointF& top) { return top == QPointF(70.0, 31.0); }));
    // Replaced at once, not point by point.
    QVERIFY(replaced.count() >= 1);
    QCOMPARE(added.count(), 0);

    // Back to 100: solid blue again.
    s.type(Field::A113, QStringLiteral("21"));
    QCOMPARE(bars->brush().style(), Qt::SolidPattern);
    QCOMPARE(bars->brush().color(), QColor(Qt::blue));

    // The user moves the 50 % band to 55 %: its bar moves with it, and the bars narrow so that
    // it stands apart from the 60 % bar.
    s.type(Field::A165, QStringLiteral("55"));
    // DutyChart3 was built before the edit and must still follow it.
    const std::vector<QPointF> tops = barTops(*barsIn(*duty3, Series::DutySeries3));
    QVERIFY(std::any_of(tops.begin(), tops.end(), [](const QPointF& t) { return t.x() == 55.0; }));
    QVERIFY(std::any_of(tops.begin(), tops.end(), [](const QPointF& t) { return t.x() == 60.0; }));
    // No bar remains at the band's old flow.
    QVERIFY(std::none_of(tops.begin(), tops.end(), [](const QPointF& t) { return t.x() == 50.0; }));
    checkBars(*duty3, Series::DutySeries3, s.window().series(Series::DutySeries3), 0.0);
}

void TestAnalysisCharts::aPumpAnalysisAndAnotherLanguageRetitleTheCharts() {
    ChartSession s;
    const std::unique_ptr<QChart> curves = s.chart(Chart::CurveChart);
    const std::unique_ptr<QChart> control = s.chart(Chart::ControlChart2);
    QCOMPARE(curves->title(), QStringLiteral("Fan and Control Curve Data"));
    QCOMPARE(lineIn(*curves, Series::PointSeries2)->name(), QStringLiteral("Fan"));
    QCOMPARE(axisOf(*curves, Qt::Vertical)->titleText(), QStringLiteral("in wg"));

    s.prompter.queueAnswer(PromptAnswer::No);
    s.startPump();
    s.workflow.selectPage(steppage::systemData);
    s.typePumpSystemData();
    // Both charts were built before the switch and are retitled in place.
    QCOMPARE(curves->title(), QStringLiteral("Pump and Control Curve Data"));
    QCOMPARE(control->title(), QStringLiteral("Pump and Control Curve Data"));
    QCOMPARE(lineIn(*curves, Series::PointSeries2)->name(), QStringLiteral("Pump"));
    QCOMPARE(lineIn(*control, Series::PointSeries4)->name(), QStringLiteral("Pump"));
    QCOMPARE(axisOf(*curves, Qt::Vertical)->titleText(),
             s.window().chart(Chart::CurveChart).left.title);
    checkLine(*curves, Series::PointSeries2, s.window().series(Series::PointSeries2));
    checkLine(*curves, Series::PointSeries1, s.window().series(Series::PointSeries1));

    s.analysis.switchLanguage(Language::German);
    // After the language switch, the title is checked against the model rather than a fixed
    // string; only the flow axis title is checked against its German text.
    QCOMPARE(control->title(), s.window().chart(Chart::ControlChart2).titleLines.join("<br>"));
    QVERIFY(control->title() != QStringLiteral("Pump and Control Curve Data"));
    QCOMPARE(axisOf(*control, Qt::Horizontal)->titleText(), QStringLiteral("Volumenstrom (%)"));
}

void TestAnalysisCharts::seriesStateChangesReachTheBuiltChart() {
    ChartSession s;
    const std::unique_ptr<ShownChart> shown = s.shownChart(Chart::PowerChart1);
    QChart& chart = **shown;
    QLineSeries* drive = lineIn(chart, Series::PowerRequired_Drive);
    QVERIFY(legendLists(chart, drive));
    {
        // The checks after each block show that the chart is updated once the edit's scope closes.
        ChartEdit edit(s.window());
        SeriesState& series = edit.series(Series::PowerRequired_Drive);
        // The ampersand and tags test that the title is escaped instead of read as markup.
        series.title = QStringLiteral("Drive & <b>VFD</b>");
        series.colour = colours::black;
        series.penWidth = 3;
        // The middle point has no number, which tests both the dropped point and a power axis that
        // stays finite.
        series.points = {{10.0, 1.0}, {50.0, qQNaN()}, {100.0, 500.0}};
    }
    // Titles are shown as they read, not as markup.
    QCOMPARE(drive->name(), QStringLiteral("Drive &amp; &lt;b&gt;VFD&lt;/b&gt;"));
    QCOMPARE(drive->pen().color(), QColor(Qt::black));
    QCOMPARE(drive->pen().width(), 3);
    // A point without a number is not drawn; the rest rescale the power axis.
    QCOMPARE(drive->points(), (QList<QPointF>{{10.0, 1.0}, {100.0, 500.0}}));
    QVERIFY(axisOf(chart, Qt::Vertical)->max() >= 500.0);
    QVERIFY(std::isfinite(axisOf(chart, Qt::Vertical)->max()));

    {
        ChartEdit edit(s.window());
        edit.series(Series::PowerRequired_Drive).active = false;
    }
    QVERIFY(!drive->isVisible());
    QVERIFY(!legendLists(chart, drive));
    // Hidden points no longer stretch the axis.
    QVERIFY(axisOf(chart, Qt::Vertical)->max() < 500.0);

    {
        ChartEdit edit(s.window());
        edit.chart(Chart::PowerChart1).titleLines = {QStringLiteral("One"), QStringLiteral("Two")};
        edit.chart(Chart::PowerChart1).left.title = QStringLiteral("kW (input)");
    }
    // The two new title lines are joined with <br>.
    QCOMPARE(chart.title(), QStringLiteral("One<br>Two"));
    QCOMPARE(axisOf(chart, Qt::Vertical)->titleText(), QStringLiteral("kW (input)"));
}

// A default WindowState and NumberText, with no analysis behind them, are used to build each chart
// id.
void TestAnalysisCharts::anEmptyModelDrawsEmptyCharts() {
    WindowState window;
    const NumberText numbers;
    // The ids run from 0 to countOf<Chart>() - 1, cast to Chart.
    for (int i = 0; i < countOf<Chart>(); ++i) {
        const auto id = static_cast<Chart>(i);
        const std::unique_ptr<QChart> chart = createChart(window, numbers, id);
        for (QAbstractSeries* series : chart->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            auto* bars = qobject_cast<QAreaSeries*>(series);
            // Every series of every chart must be empty, whether it is a line or an area.
            QCOMPARE(line ? line->count() : bars->upperSeries()->count(), 0);
        }
        for (QAbstractAxis* axis : chart->axes()) {
            auto* values = qobject_cast<QCategoryAxis*>(axis);
            // Even with no data, each axis must have finite ends and a span above zero.
            QVERIFY(std::isfinite(values->min()) && std::isfinite(values->max()));
            QVERIFY(values->max() > values->min());
        }
        // Exactly one chart, DummyChart, is built without axes.
        QCOMPARE(chart->axes().isEmpty(), id == Chart::DummyChart);
    }
}

// QTEST_MAIN runs the tests inside a Qt application object, which the charts' graphics items and
// fonts need.
QTEST_MAIN(TestAnalysisCharts)
#include "tst_analysischarts.moc"

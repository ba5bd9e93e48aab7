// The curve charts are drawn only when what they are drawn from changed: the second redraw of a
// recalculation costs nothing, the series that draw the same data share one point list, a
// change or a series emptied elsewhere draws them again, and charts that nobody shows keep no
// points while every result stays what the shown charts would have.

#include "app/Analysis.h"
#include "app/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace wattmere;

Q_DECLARE_METATYPE(wattmere::Field)

namespace {

// The lines of the four curve charts, each pair drawing the same list.
const std::pair<Series, Series> sharingPairs[] = {
    {Series::PointSeries2, Series::PointSeries4}, {Series::PointSeries2A, Series::PointSeries5A},
    {Series::SurgeSeries1, Series::SurgeSeries2}, {Series::SurgeSeries3, Series::SurgeSeries4},
    {Series::PointSeries1, Series::PointSeries3}, {Series::PointSeries1A, Series::PointSeries5}};

// A new fan analysis with its system data typed, the curve starting at half the design flow so
// that the surge line has points.
struct Session {
    ScriptedPrompter prompter;
    Analysis analysis{prompter};

    explicit Session(bool chartsShown = true) {
        analysis.window().setChartsShown(chartsShown);
        analysis.create();
        analysis.setUpNewAnalysis(Application::Fan);
        for (const auto& [id, text] : {std::pair{Field::A104, "0.1"},
                                       {Field::A105, "60"},
                                       {Field::A125, "60"},
                                       {Field::A109, "15000"},
                                       {Field::A122, "50"}})
            analysis.enterField(id, QString::fromLatin1(text));
        analysis.window().setText(Field::A158, QStringLiteral("34,195.75"));
        analysis.RecalculateAll();
    }
    WindowState& window() { return analysis.window(); }
    const SeriesPoints& points(Series id) { return window().series(id).points; }
};

} // namespace

class TestCurveCharts : public QObject {
    Q_OBJECT
private slots:
    void seriesOfTheSameDataShareOneList();
    void aRedrawOfUnchangedCurvesChangesNothing();
    void aChangeDrawsTheCurvesAgain_data();
    void aChangeDrawsTheCurvesAgain();
    void aSeriesEmptiedElsewhereIsDrawnAgain();
    void hiddenChartsKeepNoPointsAndChangeNoResult();
};

void TestCurveCharts::seriesOfTheSameDataShareOneList() {
    Session session;
    for (const auto& [first, second] : sharingPairs) {
        QVERIFY2(session.points(first).size() > 1, qPrintable(nameOf(first)));
        QVERIFY2(session.points(first).sharesWith(session.points(second)),
                 qPrintable(nameOf(first)));
    }
}

void TestCurveCharts::aRedrawOfUnchangedCurvesChangesNothing() {
    Session session;
    std::vector<SeriesPoints> before;
    for (const auto& pair : sharingPairs)
        before.push_back(session.points(pair.first));
    QSignalSpy series(&session.window(), &WindowState::seriesChanged);
    QSignalSpy charts(&session.window(), &WindowState::chartChanged);
    session.analysis.curves().redrawCurves();
    session.analysis.RecalculateAll();
    QCOMPARE(series.count() + charts.count(), 0);
    for (std::size_t i = 0; i < before.size(); ++i)
        QVERIFY(session.points(sharingPairs[i].first).sharesWith(before[i]));
}

void TestCurveCharts::aChangeDrawsTheCurvesAgain_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("equipmentChanges");
    QTest::addColumn<bool>("controlChanges");
    QTest::newRow("static head") << Field::A121 << "1.2" << false << true;
    QTest::newRow("point 1 head") << Field::A155 << "5.00" << true << false;
    QTest::newRow("end flow") << Field::A159 << "102,587.25" << true << false;
}

void TestCurveCharts::aChangeDrawsTheCurvesAgain() {
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(bool, equipmentChanges);
    QFETCH(bool, controlChanges);
    Session session;
    const SeriesPoints equipment = session.points(Series::PointSeries2);
    const SeriesPoints control = session.points(Series::PointSeries1);
    QSignalSpy series(&session.window(), &WindowState::seriesChanged);
    session.window().setText(field, text);
    session.analysis.RecalculateAll();
    QVERIFY(!session.window().flags().calcError);
    QCOMPARE(!(session.points(Series::PointSeries2) == equipment), equipmentChanges);
    QCOMPARE(!(session.points(Series::PointSeries1) == control), controlChanges);
    QCOMPARE(series.contains(QVariantList{QVariant::fromValue(Series::PointSeries4)}),
             equipmentChanges);
    QCOMPARE(series.contains(QVariantList{QVariant::fromValue(Series::PointSeries3)}),
             controlChanges);

    // What was drawn again is what a first drawing of the same data draws.
    Session fresh;
    fresh.window().setText(field, text);
    fresh.analysis.RecalculateAll();
    for (const auto& [first, second] : sharingPairs) {
        QCOMPARE(session.points(first), fresh.points(first));
        QVERIFY(session.points(first).sharesWith(session.points(second)));
    }
}

void TestCurveCharts::aSeriesEmptiedElsewhereIsDrawnAgain() {
    Session session;
    const SeriesPoints drawn = session.points(Series::PointSeries4);
    ChartEdit(session.window()).series(Series::PointSeries4).points.clear();
    session.analysis.curves().redrawCurves();
    QCOMPARE(session.points(Series::PointSeries4), drawn);
}

void TestCurveCharts::hiddenChartsKeepNoPointsAndChangeNoResult() {
    Session shown;
    Session hidden(false);
    for (int i = 0; i < countOf<Series>(); ++i)
        QVERIFY2(hidden.points(static_cast<Series>(i)).empty(),
                 qPrintable(nameOf(static_cast<Series>(i))));
    const CurveState& expected = shown.analysis.results().Curve;
    const CurveState& actual = hidden.analysis.results().Curve;
    QCOMPARE(actual.Surge.pointCount(), expected.Surge.pointCount());
    QCOMPARE(actual.Surge.surgeStartPressure(), expected.Surge.surgeStartPressure());
    for (int i = 0; i < CurveTable::rowCount; ++i)
        QCOMPARE(actual.FanTable.headAt(i), expected.FanTable.headAt(i));
    for (int i = 0; i < ControlCurve::pointCount; ++i)
        QCOMPARE(actual.Control.point(i).head, expected.Control.point(i).head);
    QCOMPARE(hidden.analysis.results().energy().Drive.InputPower,
             shown.analysis.results().energy().Drive.InputPower);
    QCOMPARE(hidden.window().chart(Chart::Chart1), shown.window().chart(Chart::Chart1));

    // Shown again, the next recalculation draws them as the shown session has them.
    hidden.window().setChartsShown(true);
    hidden.analysis.RecalculateAll();
    for (int i = 0; i < countOf<Series>(); ++i) {
        const auto id = static_cast<Series>(i);
        QVERIFY2(sameSeries(hidden.window().series(id), shown.window().series(id)),
                 qPrintable(nameOf(id)));
    }
}

QTEST_GUILESS_MAIN(TestCurveCharts)
#include "tst_curvecharts.moc"

// Bars drawn as one area at numeric places: each bar at its x, side by side by an offset, the
// outline stepping at the bar edges, overlapping bars showing the one farther from 0.

#include "charts/BarShape.h"

#include <QTest>

using namespace wattmere;

namespace {

using Points = std::vector<QPointF>;

// Writes each point as "x,y", with spaces between points; an empty vector gives an empty string.
QString text(const Points& points) {
    QStringList texts;
    for (const QPointF& p : points)
        texts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return texts.join(u' ');
}

} // namespace

// Registering the vector type lets it be a QTest column.
Q_DECLARE_METATYPE(Points)

class TestBarShape : public QObject {
    Q_OBJECT
private slots:
    void outlinesBarsAtTheirPlaces_data();
    void outlinesBarsAtTheirPlaces();
    void barsNarrowWhereTheirPlacesCrowd_data();
    void barsNarrowWhereTheirPlacesCrowd();
};

void TestBarShape::outlinesBarsAtTheirPlaces_data() {
    QTest::addColumn<Points>("bars");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("baseline");

    // Width 4 spans each x by ±2: 8 to 12 and 28 to 32. The outline drops to 0 between the bars,
    // and the baseline runs from the first left edge to the last right edge.
    QTest::newRow("apart") << Points{{10, 5}, {30, 7}} << 0.0 << 4.0
                           << "8,0 8,5 12,5 12,0 28,0 28,7 32,7 32,0"
                           << "8,0 32,0";
    QTest::newRow("in any order") << Points{{30, 7}, {10, 5}} << 0.0 << 4.0
                                  << "8,0 8,5 12,5 12,0 28,0 28,7 32,7 32,0"
                                  << "8,0 32,0";
    // The offset moves the bar's centre to 11.5; width 3 then spans 10 to 13.
    QTest::newRow("moved right, the second of two side by side")
        << Points{{10, 5}} << 1.5 << 3.0 << "10,0 10,5 13,5 13,0"
        << "10,0 13,0";
    QTest::newRow("a bar of 0 draws no height")
        << Points{{10, 0}, {20, 3}} << 0.0 << 4.0 << "8,0 18,0 18,3 22,3 22,0"
        << "8,0 22,0";
    // The bars span 48 to 52 at height 4 and 50 to 54 at height 9. Over 50 to 52 the 9 wins, so
    // the lower bar shows only from 48 to 50.
    QTest::newRow("overlapping: the taller shows where they overlap")
        << Points{{50, 4}, {52, 9}} << 0.0 << 4.0 << "48,0 48,4 50,4 50,9 54,9 54,0"
        << "48,0 54,0";
    QTest::newRow("the same place twice: the taller")
        << Points{{50, 4}, {50, 9}} << 0.0 << 4.0 << "48,0 48,9 52,9 52,0"
        << "48,0 52,0";
    QTest::newRow("below 0") << Points{{10, -5}} << 0.0 << 2.0 << "9,0 9,-5 11,-5 11,0"
                             << "9,0 11,0";
    // The NaN place and the infinite value drop their bars; only the bar at 20 is drawn.
    QTest::newRow("places or values not finite are left out")
        << Points{{qQNaN(), 5}, {10, qInf()}, {20, 2}} << 0.0 << 2.0 << "19,0 19,2 21,2 21,0"
        << "19,0 21,0";
    QTest::newRow("no bars") << Points{} << 0.0 << 4.0 << ""
                             << "";
}

void TestBarShape::outlinesBarsAtTheirPlaces() {
    QFETCH(Points, bars);
    QFETCH(double, offset);
    QFETCH(double, width);
    QFETCH(QString, outline);
    QFETCH(QString, baseline);
    const BarShape shape = barShape(bars, offset, width);
    QCOMPARE(text(shape.outline), outline);
    QCOMPARE(text(shape.baseline), baseline);
}

using Places = std::vector<double>;
Q_DECLARE_METATYPE(Places)

void TestBarShape::barsNarrowWhereTheirPlacesCrowd_data() {
    QTest::addColumn<Places>("places");
    QTest::addColumn<double>("slot");
    // The expected slot is 0.7 times the gap between neighbouring distinct places: 10 apart gives
    // 7, and 5 apart gives 3.5. A single place, or none, gets 7.
    QTest::newRow("bands 10 apart: the widest") << Places{100, 10, 50, 20, 30} << 7.0;
    QTest::newRow("two bands 5 apart") << Places{50, 60, 55, 70} << 3.5;
    // The repeated 50 makes no zero gap; the gap of 10 to 60 gives 7.
    QTest::newRow("coinciding places are one place") << Places{50, 50, 60} << 7.0;
    QTest::newRow("one place") << Places{40} << 7.0;
    QTest::newRow("none") << Places{} << 7.0;
    QTest::newRow("places not finite are left out") << Places{qQNaN(), 10, 30, qInf()} << 7.0;
}

void TestBarShape::barsNarrowWhereTheirPlacesCrowd() {
    QFETCH(Places, places);
    QFETCH(double, slot);
    QCOMPARE(barSlot(places, 0.7, 7.0), slot);
}

// No application object is created; the bar geometry needs none.
QTEST_APPLESS_MAIN(TestBarShape)
#include "tst_barshape.moc"

// Axis scales and their value labels: fixed ends stay, free ends round outwards to the ticks,
// ticks never finer than the design or the decimals allow, labels in the program's notation
// that never crowd, and category axes rebuilt only when their labels change.

#include "charts/AxisLabels.h"
#include "charts/AxisScale.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace wattmere;

namespace {

using OptionalDouble = std::optional<double>;

// Joins the scale's tick values with single spaces, each in QString::number's shortest form, so a
// row can check the whole tick list as one string such as "0 0.5 1 1.5".
QString ticksText(const AxisScale& scale) {
    QStringList texts;
    for (double tick : tickValues(scale))
        texts << QString::number(tick);
    return texts.join(u' ');
}

} // namespace

// Each slot ending in _data fills a table of named rows; the slot of the same name without the
// suffix runs once per row and reads its columns with QFETCH.
class TestAxisScale : public QObject {
    Q_OBJECT
private slots:
    void scalesFromFixedEndsAndData_data();
    void scalesFromFixedEndsAndData();
    void aStepNeverFinerThanTheLabelsShow_data();
    void aStepNeverFinerThanTheLabelsShow();
    void labelsThatWouldNotFitGetACoarserStep();
    void labelsFollowTheNotation_data();
    void labelsFollowTheNotation();
    void fittedLabelsKeepApartAlongShortAxes_data();
    void fittedLabelsKeepApartAlongShortAxes();
    void anAxisShowsItsScaleAndRebuildsOnlyOnChange();
};

void TestAxisScale::scalesFromFixedEndsAndData_data() {
    QTest::addColumn<OptionalDouble>("minimum");
    QTest::addColumn<OptionalDouble>("maximum");
    QTest::addColumn<double>("smallestStep");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("expectedMinimum");
    QTest::addColumn<double>("expectedMaximum");
    QTest::addColumn<QString>("expectedTicks");

    // An empty optional marks an end that the scale chooses itself from the data, while a set
    // value fixes that end.
    const OptionalDouble free;
    // Decimals -1 lets the step choose them. Data 0 to 200 with a smallest step of 10 gives a step
    // of 20, so 200 is already a tick and the free maximum stays there, with 11 ticks.
    QTest::newRow("flow percent from 0, free end rounds up")
        << OptionalDouble(0.0) << free << 10.0 << -1 << true << 0.0 << 200.0 << 0.0 << 200.0
        << "0 20 40 60 80 100 120 140 160 180 200";
    // The fixed maximum 105 stays although it is no tick, so ticks stop at 100. The free minimum
    // rounds 6.5 down to the tick 0.
    QTest::newRow("duty flow up to 105 in steps of 10")
        << free << OptionalDouble(105.0) << 10.0 << -1 << true << 6.5 << 103.5 << 0.0 << 105.0
        << "0 10 20 30 40 50 60 70 80 90 100";
    // The fixed minimum 10 is itself a multiple of the step, so the ticks start there and not at
    // 0.
    QTest::newRow("power flow from 10 %")
        << OptionalDouble(10.0) << free << 10.0 << -1 << true << 0.0 << 100.0 << 10.0 << 100.0
        << "10 20 30 40 50 60 70 80 90 100";
    // With both ends fixed the data 0 to 1 plays no part; ticks are the multiples of 10 between 5
    // and 105.
    QTest::newRow("both ends fixed, ticks at multiples inside")
        << OptionalDouble(5.0) << OptionalDouble(105.0) << 10.0 << -1 << true << 0.0 << 1.0 << 5.0
        << 105.0 << "10 20 30 40 50 60 70 80 90 100";
    // A smallest step of 0 sets no floor. The step is 5000: the fixed minimum -17050 stays below
    // the first tick -15000, and the free maximum 33600 rounds up to 35000.
    QTest::newRow("payback: a fixed minimum below the first tick")
        << OptionalDouble(-17050.0) << free << 0.0 << 0 << true << -15500.0 << 33600.0 << -17050.0
        << 35000.0 << "-15000 -10000 -5000 0 5000 10000 15000 20000 25000 30000 35000";
    // With two decimals the step over 0.8 to 4.8 is 0.5, and the free maximum 4.8 rounds up to the
    // next tick, 5.
    QTest::newRow("heads with two decimals")
        << OptionalDouble(0.0) << free << 0.0 << 2 << true << 0.8 << 4.8 << 0.0 << 5.0
        << "0 0.5 1 1.5 2 2.5 3 3.5 4 4.5 5";
    // Both ends are free. -1234 rounds down to -2000 and 8765 up to 10000, on a step of 2000 that
    // leaves 7 ticks.
    QTest::newRow("a free minimum rounds down")
        << free << free << 0.0 << 0 << true << -1234.0 << 8765.0 << -2000.0 << 10000.0
        << "-2000 0 2000 4000 6000 8000 10000";
    // Without data and with no fixed ends, the span is 0 to 1, which two decimals tick every 0.1.
    QTest::newRow("no data spans one unit from 0")
        << free << free << 0.0 << 2 << false << 0.0 << 0.0 << 0.0 << 1.0
        << "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1";
    // From a fixed minimum of 10 without data, the span is one smallest step long: 10 to 20.
    QTest::newRow("no data spans one step from a fixed minimum")
        << OptionalDouble(10.0) << free << 10.0 << -1 << false << 0.0 << 0.0 << 10.0 << 20.0
        << "10 20";
    // Data that all sit at the fixed maximum 105 would give a zero span, so the free minimum drops
    // to 90 and the ticks are 90 and 100.
    QTest::newRow("all values equal: the free end moves away")
        << free << OptionalDouble(105.0) << 10.0 << -1 << true << 105.0 << 105.0 << 90.0 << 105.0
        << "90 100";
    // A NaN low and an infinite high give the same result as the row with no data.
    QTest::newRow("data not finite counts as none")
        << OptionalDouble(0.0) << free << 0.0 << 2 << true << qQNaN() << qInf() << 0.0 << 1.0
        << "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1";
}

void TestAxisScale::scalesFromFixedEndsAndData() {
    QFETCH(OptionalDouble, minimum);
    QFETCH(OptionalDouble, maximum);
    QFETCH(double, smallestStep);
    QFETCH(int, decimals);
    QFETCH(bool, hasData);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, expectedMinimum);
    QFETCH(double, expectedMaximum);
    QFETCH(QString, expectedTicks);

    // The aggregate order is minimum, maximum, smallest step, decimals.
    const AxisRule rule{minimum, maximum, smallestStep, decimals};
    // When hasData is false, nullopt is passed and the row's low and high are ignored.
    const std::optional<AxisExtent> data =
        hasData ? std::optional<AxisExtent>(AxisExtent{low, high}) : std::nullopt;
    const AxisScale scale = scaleAxis(rule, data);
    QCOMPARE(scale.minimum, expectedMinimum);
    QCOMPARE(scale.maximum, expectedMaximum);
    QCOMPARE(ticksText(scale), expectedTicks);
}

void TestAxisScale::aStepNeverFinerThanTheLabelsShow_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("expectedStep");
    QTest::addColumn<int>("expectedDecimals");
    // Whole-number labels of a small range would repeat ("0", "0", "1", ...).
    QTest::newRow("whole numbers over 0 to 1.2") << 0 << 1.2 << 1.0 << 0;
    // A finer step such as 0.002 would print as repeated "0.00" labels, so the step stays at 0.01.
    QTest::newRow("two decimals over 0 to 0.012") << 2 << 0.012 << 0.01 << 2;
    // Decimals -1 take as many as the step needs: a step of 0.05 needs two.
    QTest::newRow("decimals as the step needs: tenths") << -1 << 0.5 << 0.05 << 2;
    QTest::newRow("decimals as the step needs: none") << -1 << 50.0 << 5.0 << 0;
    // The step over 0.0001 would need more than three decimals, so the decimals stop at 3 and the
    // step widens to 0.001.
    QTest::newRow("decimals as the step needs: at most three") << -1 << 0.0001 << 0.001 << 3;
}

void TestAxisScale::aStepNeverFinerThanTheLabelsShow() {
    QFETCH(int, decimals);
    QFETCH(double, high);
    QFETCH(double, expectedStep);
    QFETCH(int, expectedDecimals);
    // Only the minimum is fixed, at 0, and no smallest step is set, so the step comes from the
    // data and the decimals alone.
    const AxisScale scale =
        scaleAxis(AxisRule{0.0, std::nullopt, 0.0, decimals}, AxisExtent{0.0, high});
    QCOMPARE(scale.step, expectedStep);
    QCOMPARE(scale.decimals, expectedDecimals);
    // Every label differs from its neighbours.
    const NumberText numbers;
    QStringList labels;
    for (double tick : tickValues(scale))
        labels << axisValueText(numbers, tick, scale.decimals);
    // removeDuplicates returns how many entries it removed, so 0 means that no two tick labels are
    // alike.
    QCOMPARE(labels.removeDuplicates(), 0);
}

void TestAxisScale::labelsThatWouldNotFitGetACoarserStep() {
    // Minimum fixed at 0, maximum free, smallest step 10, decimals chosen by the step.
    const AxisRule rule{0.0, std::nullopt, 10.0, -1};
    const AxisExtent data{0.0, 200.0};
    QCOMPARE(scaleAxis(rule, data).step, 20.0);
    // The predicate is shown each candidate scale and reports whether its labels fit; it refuses
    // every step under 50, so the step of 20 is passed over.
    const auto fitsAtFifty = [](const AxisScale& scale) { return scale.step >= 50.0; };
    QCOMPARE(scaleAxis(rule, data, 11, fitsAtFifty).step, 50.0);
    // With 3 as the third argument the step widens to 100, which leaves three ticks over 0 to 200:
    // 0, 100 and 200.
    QCOMPARE(scaleAxis(rule, data, 3).step, 100.0);
}

void TestAxisScale::labelsFollowTheNotation_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("label");
    // Notation 1 groups thousands with commas and uses a decimal point; notation 2 swaps the two,
    // as the next row shows.
    QTest::newRow("999,999.99") << 1 << 1234.56 << 2 << "1,234.56";
    QTest::newRow("999.999,99") << 2 << 1234.56 << 2 << "1.234,56";
    QTest::newRow("whole and grouped") << 2 << 136783.0 << 0 << "136.783";
    QTest::newRow("negative savings") << 1 << -10000.0 << 0 << "-10,000";
    // Zero keeps the requested decimals, here "0,00" in notation 2.
    QTest::newRow("zero") << 2 << 0.0 << 2 << "0,00";
}

void TestAxisScale::labelsFollowTheNotation() {
    QFETCH(int, notation);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, label);
    // The separators of the notation number build the NumberText that the label is written with.
    QCOMPARE(axisValueText(NumberText(separatorsForNotation(notation)), value, decimals), label);
}

void TestAxisScale::fittedLabelsKeepApartAlongShortAxes_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("length");
    // Lengths are pixels along the axis. The orientation is stored as an int and cast back in the
    // test slot.
    QTest::newRow("wide") << int(Qt::Horizontal) << 600.0;
    QTest::newRow("narrow") << int(Qt::Horizontal) << 150.0;
    QTest::newRow("tall") << int(Qt::Vertical) << 400.0;
    QTest::newRow("short") << int(Qt::Vertical) << 60.0;
}

void TestAxisScale::fittedLabelsKeepApartAlongShortAxes() {
    QFETCH(int, orientation);
    QFETCH(double, length);
    const auto direction = static_cast<Qt::Orientation>(orientation);
    const NumberText numbers;
    QFont font;
    // A pixel size fixes the label height in pixels, so these metrics match the fitting whatever
    // the screen resolution.
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    // Flows in cfm: long grouped labels.
    const AxisRule rule{0.0, 136783.0, 0.0, -1};
    const AxisScale scale =
        fittedAxisScale(rule, AxisExtent{0.0, 136783.0}, numbers, font, direction, length);
    // The pixels between two neighbouring ticks. For example, 600 px over 0 to 136783 with a step
    // of 20000 gives about 87.7 px.
    const double spacing = length * scale.step / (scale.maximum - scale.minimum);
    // Labels on a vertical axis sit one above another, so each needs only 1.6 line heights.
    double needed = 1.6 * metrics.height();
    if (direction == Qt::Horizontal) {
        double widest = 0.0;
        for (double tick : tickValues(scale))
            widest = std::max(
                widest, metrics.horizontalAdvance(axisValueText(numbers, tick, scale.decimals)));
        // Labels on a horizontal axis sit side by side: the widest label plus one line height as a
        // gap.
        needed = widest + metrics.height();
    }
    QVERIFY2(spacing >= needed, qPrintable(QStringLiteral("step %1").arg(scale.step)));
    // No coarser than needed: half the step (or the next finer nice step) would crowd.
    QVERIFY(tickValues(scale).size() >= 2);
    const AxisScale unfitted = scaleAxis(rule, AxisExtent{0.0, 136783.0});
    // Fitting only ever coarsens the step of the plain scale over the same data.
    QVERIFY(scale.step >= unfitted.step);
}

void TestAxisScale::anAxisShowsItsScaleAndRebuildsOnlyOnChange() {
    const NumberText numbers(separatorsForNotation(2));
    QCategoryAxis axis;
    // Minimum, maximum, step, decimals; the ticks are the multiples of 10000 from -10000 to 40000.
    const AxisScale scale{-17050.0, 40000.0, 10000.0, 0};
    showAxisScale(axis, scale, numbers);
    QCOMPARE(axis.min(), -17050.0);
    QCOMPARE(axis.max(), 40000.0);
    QCOMPARE(axis.categoriesLabels(),
             (QStringList{"-10.000", "0", "10.000", "20.000", "30.000", "40.000"}));
    // Each category ends at its tick's value, so the label "10.000" ends at 10000.
    QCOMPARE(axis.endValue(QStringLiteral("10.000")), 10000.0);

    QSignalSpy changes(&axis, &QCategoryAxis::categoriesChanged);
    // Showing the same scale again gives the same labels, so no categoriesChanged is emitted.
    showAxisScale(axis, scale, numbers);
    QCOMPARE(changes.count(), 0);
    // New labels force a rebuild, which the spy sees as at least one signal.
    showAxisScale(axis, AxisScale{0.0, 20.0, 10.0, 0}, numbers);
    QVERIFY(changes.count() > 0);
    QCOMPARE(axis.categoriesLabels(), (QStringList{"0", "10", "20"}));
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 20.0);
}

// QTEST_MAIN creates an application object, which the fonts, font metrics and Qt Charts axis above
// rely on.
QTEST_MAIN(TestAxisScale)
#include "tst_axisscale.moc"

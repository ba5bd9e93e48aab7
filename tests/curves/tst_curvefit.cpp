// Fitting the curve through its three normalised points: the default curves, the conditions
// every fit must meet, and the singular cases that must fail rather than give infinities.

#include "curves/CurveFit.h"

#include "support/Near.h"

#include <QTest>

#include <cmath>

using namespace wattmere;

// Declared as metatypes so these structs can be QTest data columns read with QFETCH.
Q_DECLARE_METATYPE(wattmere::NormalisedCurvePoints)
Q_DECLARE_METATYPE(wattmere::CurveCoefficients)

namespace {

using wattmere::testing::near;

// Sets only the two outer points; qd and hd keep the struct's own initial values, while the fit
// tests still require the curve to pass through (1, 1).
NormalisedCurvePoints pointsOf(double q1, double h1, double q2, double h2) {
    NormalisedCurvePoints points;
    points.q1 = q1;
    points.h1 = h1;
    points.q2 = q2;
    points.h2 = h2;
    return points;
}

} // namespace

class TestCurveFit : public QObject {
    Q_OBJECT
private slots:
    void defaultCurves_data();
    void defaultCurves();
    void fitPassesThroughItsPoints_data();
    void fitPassesThroughItsPoints();
    void singularPointsFail_data();
    void singularPointsFail();
    void normalisation();
};

void TestCurveFit::defaultCurves_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<CurveCoefficients>("coefficients");
    // The cubic a q^3 + b q^2 + c q + d here gives 1.2 at q = 0, 1 at q = 1 and -0.8 - 0.4 + 1.2 =
    // 0 at q = 2, with slope c = 0 at point 1.
    QTest::newRow("horizontal at point 1") << true << CurveCoefficients{-0.1, -0.1, 0.0, 1.2};
    // Without the horizontal condition d is 0 and a, b, c are the quadratic through the three
    // points: -0.4 + 0.2 + 1.2 = 1 at q = 1 and -1.6 + 0.4 + 1.2 = 0 at q = 2.
    QTest::newRow("quadratic") << false << CurveCoefficients{-0.4, 0.2, 1.2, 0.0};
}

void TestCurveFit::defaultCurves() {
    QFETCH(bool, horizontal);
    QFETCH(CurveCoefficients, coefficients);
    // Shut-off at 1.2 x the design head, free delivery at twice the design flow.
    const std::optional<FittedCurve> fit = fitCurve(pointsOf(0.0, 1.2, 2.0, 0.0), horizontal);
    QVERIFY(fit);
    QVERIFY(near(fit->coefficients.a, coefficients.a, 1e-12));
    QVERIFY(near(fit->coefficients.b, coefficients.b, 1e-12));
    QVERIFY(near(fit->coefficients.c, coefficients.c, 1e-12));
    QVERIFY(near(fit->coefficients.d, coefficients.d, 1e-12));
    // The three-point quadratic whatever the shape.
    QVERIFY(near(fit->quadratic.qa, -0.4, 1e-12));
    QVERIFY(near(fit->quadratic.qb, 0.2, 1e-12));
    QVERIFY(near(fit->quadratic.qc, 1.2, 1e-12));
    // At q = 0.5 the cubic gives -0.0125 - 0.025 + 1.2 = 1.1625, and the quadratic gives -0.1 +
    // 0.1 + 1.2 = 1.2.
    QVERIFY(
        near(curveHeadRatio(fit->coefficients, horizontal, 0.5), horizontal ? 1.1625 : 1.2, 1e-12));
}

void TestCurveFit::fitPassesThroughItsPoints_data() {
    QTest::addColumn<NormalisedCurvePoints>("points");
    QTest::newRow("shut-off and free delivery") << pointsOf(0.0, 1.2, 2.0, 0.0);
    QTest::newRow("point 1 left of the design point") << pointsOf(0.4, 1.3, 1.6, 0.5);
    QTest::newRow("steep") << pointsOf(0.1, 3.0, 1.2, 0.2);
    QTest::newRow("point 2 left of the design point") << pointsOf(0.2, 1.5, 0.7, 1.2);
}

void TestCurveFit::fitPassesThroughItsPoints() {
    QFETCH(NormalisedCurvePoints, points);
    for (bool horizontal : {true, false}) {
        const std::optional<FittedCurve> fit = fitCurve(points, horizontal);
        QVERIFY(fit);
        const CurveCoefficients& k = fit->coefficients;
        QVERIFY(near(curveHeadRatio(k, horizontal, points.q1), points.h1, 1e-12));
        // Every fit passes through the design point (1, 1) whatever the outer points are.
        QVERIFY(near(curveHeadRatio(k, horizontal, 1.0), 1.0, 1e-12));
        QVERIFY(near(curveHeadRatio(k, horizontal, points.q2), points.h2, 1e-12));
        // A horizontal fit has a zero derivative 3aq^2 + 2bq + c at point 1, and any other fit has
        // d exactly 0.
        if (horizontal)
            QVERIFY(near(3 * k.a * points.q1 * points.q1 + 2 * k.b * points.q1 + k.c, 0.0, 1e-12));
        else
            QCOMPARE(k.d, 0.0);
        const QuadraticCoefficients& q = fit->quadratic;
        // The quadratic is evaluated in Horner form at all three points for both shapes.
        for (auto [x, h] : {std::pair{points.q1, points.h1}, std::pair{1.0, 1.0},
                            std::pair{points.q2, points.h2}})
            QVERIFY(near((q.qa * x + q.qb) * x + q.qc, h, 1e-12));
    }
}

void TestCurveFit::singularPointsFail_data() {
    QTest::addColumn<NormalisedCurvePoints>("points");
    QTest::addColumn<bool>("horizontal");
    // Point 1 at the design point passes the data checks when the curve is not horizontal.
    QTest::newRow("point 1 at the design point") << pointsOf(1.0, 1.0, 2.0, 0.0) << false;
    QTest::newRow("point 1 at the design point, horizontal")
        << pointsOf(1.0, 1.0, 2.0, 0.0) << true;
    // Point 2 at flow 1 puts two of the three points at one flow, so no curve through them is
    // defined.
    QTest::newRow("point 2 at the design flow") << pointsOf(0.0, 1.2, 1.0, 1.0) << false;
    QTest::newRow("points 1 and 2 at one flow") << pointsOf(0.5, 1.1, 0.5, 1.1) << true;
}

void TestCurveFit::singularPointsFail() {
    QFETCH(NormalisedCurvePoints, points);
    QFETCH(bool, horizontal);
    // fitCurve must return an empty optional instead of coefficients.
    QVERIFY(!fitCurve(points, horizontal));
}

void TestCurveFit::normalisation() {
    // The arguments are read here as q1, h1, q2, h2 and then the design flow and head: 136783 /
    // 68391.5 = 2 and 4.8 / 4 = 1.2.
    const std::optional<NormalisedCurvePoints> points =
        normaliseCurvePoints(0.0, 4.8, 136783.0, 0.0, 68391.5, 4.0);
    QVERIFY(points);
    QCOMPARE(points->q1, 0.0);
    QCOMPARE(points->h1, 1.2);
    QCOMPARE(points->qd, 1.0);
    QCOMPARE(points->hd, 1.0);
    QCOMPARE(points->q2, 2.0);
    QCOMPARE(points->h2, 0.0);
    // A zero design head or a zero design flow, the values every point is divided by, gives no
    // points.
    QVERIFY(!normaliseCurvePoints(0.0, 4.8, 136783.0, 0.0, 68391.5, 0.0));
    QVERIFY(!normaliseCurvePoints(10.0, 4.8, 136783.0, 0.0, 0.0, 4.0));
}

QTEST_APPLESS_MAIN(TestCurveFit)
#include "tst_curvefit.moc"

// The fit's linear algebra: determinants by first-row expansion and Cramer's rule, including
// the explicit failures of a singular or overflowing system (no infinities, no NaNs).

#include "curves/SolverMatrix.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace wattmere;

// Registers SolverMatrix with Qt's meta-type system so that QTest data columns can hold it.
Q_DECLARE_METATYPE(wattmere::SolverMatrix)

class TestSolverMatrix : public QObject {
    Q_OBJECT
private slots:
    void determinantOfKnownMatrices_data();
    void determinantOfKnownMatrices();
    void minorDropsOneRowAndColumn();
    void sizesAreLimitedToTheFixedStorage();
    void cramerSolvesSquareSystems_data();
    void cramerSolvesSquareSystems();
    void cramerFailsExplicitly_data();
    void cramerFailsExplicitly();
};

void TestSolverMatrix::determinantOfKnownMatrices_data() {
    QTest::addColumn<SolverMatrix>("matrix");
    QTest::addColumn<double>("determinant");
    // 3 x 6 - 8 x 4 = -14. The next row catches swapped products, since ad - bc = 0 - 1 = -1 while
    // bc - ad would give 1.
    QTest::newRow("2x2") << SolverMatrix{{3, 8}, {4, 6}} << -14.0;
    QTest::newRow("2x2 order of the products") << SolverMatrix{{0, 1}, {1, 0}} << -1.0;
    // First-row expansion: 6(-14 - 40) - 1(28 - 10) + 1(32 + 4) = -324 - 18 + 36 = -306.
    QTest::newRow("3x3") << SolverMatrix{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}} << -306.0;
    QTest::newRow("3x3 singular") << SolverMatrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << 0.0;
    QTest::newRow("4x4") << SolverMatrix{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}
                         << 30.0;
    // A zero first element removes that term of the expansion, so the three remaining signed terms
    // alone must add up to -62.
    QTest::newRow("4x4 zero first element")
        << SolverMatrix{{0, 2, 1, 3}, {1, 0, 2, 1}, {3, 1, 0, 2}, {2, 3, 1, 0}} << -62.0;
    // The matrix is triangular, so the determinant is the diagonal product 2 x 3 x -1 x 4 x 0.5 =
    // -12, and a 5 x 5 size fits the fixed storage.
    QTest::newRow("5x5 triangular") << SolverMatrix{{2, 7, 1, 8, 2},
                                                    {0, 3, 1, 4, 1},
                                                    {0, 0, -1, 5, 9},
                                                    {0, 0, 0, 4, 2},
                                                    {0, 0, 0, 0, 0.5}}
                                    << -12.0;
    QTest::newRow("1x1") << SolverMatrix{{5}} << 5.0;
    // A non-square matrix gets determinant 0 rather than a failure, in either orientation.
    QTest::newRow("2x3 is not square") << SolverMatrix{{1, 2, 3}, {4, 5, 6}} << 0.0;
    QTest::newRow("3x2 is not square") << SolverMatrix{{1, 2}, {3, 4}, {5, 6}} << 0.0;
}

void TestSolverMatrix::determinantOfKnownMatrices() {
    QFETCH(SolverMatrix, matrix);
    QFETCH(double, determinant);
    QCOMPARE(Determinant(matrix), determinant);
}

void TestSolverMatrix::minorDropsOneRowAndColumn() {
    const SolverMatrix matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // minor(0, 1) drops row 0 and column 1 and leaves {4, 6} and {7, 9} in their original order.
    const SolverMatrix minor = matrix.minor(0, 1);
    QCOMPARE(minor.rowCount(), 2);
    QCOMPARE(minor.columnCount(), 2);
    QCOMPARE(minor.at(0, 0), 4.0);
    QCOMPARE(minor.at(0, 1), 6.0);
    QCOMPARE(minor.at(1, 0), 7.0);
    QCOMPARE(minor.at(1, 1), 9.0);
}

void TestSolverMatrix::sizesAreLimitedToTheFixedStorage() {
    // A 25-row request is clamped to maxDimension and a negative count to 0; neither fails.
    const SolverMatrix big(25, 3);
    QCOMPARE(big.rowCount(), SolverMatrix::maxDimension);
    QCOMPARE(big.columnCount(), 3);
    const SolverMatrix negative(-1, 2);
    QCOMPARE(negative.rowCount(), 0);
    // Ragged rows: the first row sets the width, short rows are padded with 0.
    const SolverMatrix ragged{{1, 2}, {3}};
    QCOMPARE(ragged.columnCount(), 2);
    QCOMPARE(ragged.at(1, 1), 0.0);
}

void TestSolverMatrix::cramerSolvesSquareSystems_data() {
    QTest::addColumn<SolverMatrix>("matrix");
    QTest::addColumn<std::vector<double>>("rightHandSide");
    QTest::addColumn<std::vector<double>>("unknowns");
    // det = 2 x 3 - 1 x 1 = 5, so x = (3 x 3 - 1 x 5) / 5 = 0.8 and y = (2 x 5 - 3 x 1) / 5 = 1.4.
    QTest::newRow("2x2") << SolverMatrix{{2, 1}, {1, 3}} << std::vector<double>{3, 5}
                         << std::vector<double>{0.8, 1.4};
    QTest::newRow("3x3") << SolverMatrix{{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}
                         << std::vector<double>{8, -11, -3} << std::vector<double>{2, 3, -1};
    // Each right-hand value is its row's coefficient sum, for example 1 + 3 + 9 + 27 = 40, so
    // every unknown is 1.
    QTest::newRow("4x4") << SolverMatrix{{1, 1, 1, 1}, {1, 2, 4, 8}, {1, 3, 9, 27}, {0, 1, 2, 3}}
                         << std::vector<double>{4, 15, 40, 6} << std::vector<double>{1, 1, 1, 1};
}

void TestSolverMatrix::cramerSolvesSquareSystems() {
    QFETCH(SolverMatrix, matrix);
    QFETCH(std::vector<double>, rightHandSide);
    QFETCH(std::vector<double>, unknowns);
    const std::optional<SolverVector> solution = solveByCramer(matrix, rightHandSide);
    QVERIFY(solution);
    QCOMPARE(solution->size, static_cast<int>(unknowns.size()));
    // The tolerance is an absolute 1e-12 per unknown, and the message names the index that missed.
    for (int j = 0; j < solution->size; ++j)
        QVERIFY2(std::abs((*solution)[j] - unknowns[static_cast<std::size_t>(j)]) < 1e-12,
                 qPrintable(QString::number(j)));
}

void TestSolverMatrix::cramerFailsExplicitly_data() {
    QTest::addColumn<SolverMatrix>("matrix");
    QTest::addColumn<std::vector<double>>("rightHandSide");
    const double infinity = std::numeric_limits<double>::infinity();
    // Each case expects an empty result: a zero determinant, a shape mismatch, an empty system, or
    // a non-finite input or result.
    QTest::newRow("singular") << SolverMatrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}
                              << std::vector<double>{1, 2, 3};
    QTest::newRow("not square") << SolverMatrix{{1, 2, 3}, {4, 5, 6}} << std::vector<double>{1, 2};
    QTest::newRow("empty") << SolverMatrix() << std::vector<double>{};
    // There are two equations but only one right-hand value, so the right side must match the row
    // count.
    QTest::newRow("right-hand side too short")
        << SolverMatrix{{2, 1}, {1, 3}} << std::vector<double>{3};
    QTest::newRow("infinite right-hand side")
        << SolverMatrix{{2, 1}, {1, 3}} << std::vector<double>{infinity, 1};
    QTest::newRow("not-a-number coefficient")
        << SolverMatrix{{std::nan(""), 1}, {1, 3}} << std::vector<double>{1, 1};
    // Both inputs are finite, but det = 1e-200 and the first numerator is 1e300, so x = 1e300 /
    // 1e-200 = 1e500 exceeds the double range and must be refused.
    QTest::newRow("overflowing unknowns")
        << SolverMatrix{{1e-200, 0}, {0, 1}} << std::vector<double>{1e300, 1};
}

void TestSolverMatrix::cramerFailsExplicitly() {
    QFETCH(SolverMatrix, matrix);
    QFETCH(std::vector<double>, rightHandSide);
    QVERIFY(!solveByCramer(matrix, rightHandSide));
}

QTEST_APPLESS_MAIN(TestSolverMatrix)
#include "tst_solvermatrix.moc"

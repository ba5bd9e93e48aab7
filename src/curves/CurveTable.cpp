/*
 * Tabulates the fitted curve and the control curve at whole percents of design flow. CurveTable
 * builds into a spare array and swaps it with the current one only after every row came out
 * finite, so a failed build leaves the rows readers see untouched. A copy duplicates only the
 * current rows and leaves the spare empty. ControlCurve fills a local array and assigns it only on
 * success.
 */
#include "curves/CurveTable.h"

#include <QtGlobal>

#include <cmath>

namespace wattmere {

// The shared all-zero rows that rows() returns before the first build, so an unbuilt table
// allocates nothing of its own.
const CurveTable::Rows& CurveTable::unbuiltRows() {
    static const Rows zero{};
    return zero;
}

// The spare stays null in the copy; its first build allocates one.
CurveTable::CurveTable(const CurveTable& other)
    : m_current(other.m_current ? std::make_unique<Rows>(*other.m_current) : nullptr) {}

CurveTable& CurveTable::operator=(const CurveTable& other) {
    if (this != &other)
        m_current = other.m_current ? std::make_unique<Rows>(*other.m_current) : nullptr;
    return *this;
}

bool CurveTable::build(double designHead, double designFlow, const CurveCoefficients& coefficients,
                       bool horizontal) {
    if (!m_spare)
        m_spare = std::make_unique<Rows>();
    Rows& rows = *m_spare;
    for (int i = 0; i < rowCount; ++i) {
        // For example, i = 50 gives q = 0.5, so the row's flow is half the design flow.
        const double q = i / 100.0;
        const CurvePoint point{i, q * designFlow,
                               designHead * curveHeadRatio(coefficients, horizontal, q)};
        if (!std::isfinite(point.flow) || !std::isfinite(point.head))
            return false;
        rows[static_cast<std::size_t>(i)] = point;
    }
    // The previous current rows become the spare and are overwritten by the next build.
    std::swap(m_current, m_spare);
    return true;
}

const CurvePoint& CurveTable::row(int percent) const {
    Q_ASSERT(percent >= 0 && percent < rowCount);
    return rows()[static_cast<std::size_t>(percent)];
}

bool ControlCurve::build(double designHead, double staticHead, double designFlow) {
    std::array<CurvePoint, pointCount> points;
    for (int i = 0; i < pointCount; ++i) {
        const double q = i / 100.0;
        // For example, with static head 10, design head 30 and i = 50: 10 + 0.25 x 20 = 15.
        const CurvePoint point{i, q * designFlow, staticHead + q * q * (designHead - staticHead)};
        if (!std::isfinite(point.flow) || !std::isfinite(point.head))
            return false;
        points[static_cast<std::size_t>(i)] = point;
    }
    // Assigned only once every point is finite, so a failure leaves the old points.
    m_points = points;
    return true;
}

const CurvePoint& ControlCurve::point(int percent) const {
    Q_ASSERT(percent >= 0 && percent < pointCount);
    return m_points[static_cast<std::size_t>(percent)];
}

} // namespace wattmere

#pragma once
// The fitted curve tabulated at every whole percent of design flow from 0 to 800 %, and the
// control (system) curve from 0 to 110 %: the data the curve charts draw and the surge limit
// reads.

#include "curves/CurveCoefficients.h"

#include <array>
#include <memory>
#include <span>

namespace wattmere {

// One tabulated point: the percent of design flow, the flow and the head in base units.
struct CurvePoint {
    int percent = 0;
    double flow = 0.0;
    double head = 0.0;
};

class CurveTable {
public:
    static constexpr int lastPercent = 800;
    static constexpr int rowCount = lastPercent + 1;

    // Every row reads zero until the first build; a table that is never built (the pump's in a
    // fan analysis) takes no memory.
    CurveTable() = default;
    CurveTable(const CurveTable& other);
    CurveTable& operator=(const CurveTable& other);
    CurveTable(CurveTable&&) noexcept = default;
    CurveTable& operator=(CurveTable&&) noexcept = default;

    // Row i: flow i / 100 x DesignFlow, head DesignHead x h(i / 100). Returns false, leaving
    // the table as it was, when any value is not finite.
    bool build(double designHead, double designFlow, const CurveCoefficients& coefficients,
               bool horizontal);

    // percent in 0 ... lastPercent.
    const CurvePoint& row(int percent) const;
    double headAt(int percent) const { return row(percent).head; }
    // Every row, row i at index i.
    std::span<const CurvePoint, rowCount> rows() const {
        return m_current ? *m_current : unbuiltRows();
    }

private:
    using Rows = std::array<CurvePoint, rowCount>;
    static const Rows& unbuiltRows();

    // Built into the spare rows and switched over on success, so a failed build leaves the
    // table as it was without copying it.
    std::unique_ptr<Rows> m_current;
    std::unique_ptr<Rows> m_spare;
};

class ControlCurve {
public:
    static constexpr int lastPercent = 110;
    static constexpr int pointCount = lastPercent + 1;

    // Point i: flow i / 100 x DesignFlow, head StaticHead + (i / 100)^2 x (DesignHead -
    // StaticHead); the removed pressure drop takes no part. Returns false, leaving the curve as
    // it was, when any value is not finite.
    bool build(double designHead, double staticHead, double designFlow);

    // percent in 0 ... lastPercent.
    const CurvePoint& point(int percent) const;
    // Every point, point i at index i.
    std::span<const CurvePoint, pointCount> points() const { return m_points; }

private:
    std::array<CurvePoint, pointCount> m_points{};
};

} // namespace wattmere

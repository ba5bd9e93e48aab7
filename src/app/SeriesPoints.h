#pragma once
// The points of a chart series in the order added. The list is implicitly shared: series that
// draw the same data hold one list, a copy costs nothing until one side changes it, and a list
// that was not changed is told from its copy at once. Points compare exactly (QPointF's own
// comparison is fuzzy, which would hide a small change of a series from its views).

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace wattmere {

class SeriesPoints {
public:
    using const_iterator = QList<QPointF>::const_iterator;

    SeriesPoints() = default;
    SeriesPoints(std::initializer_list<QPointF> points) : m_points(points) {}

    std::size_t size() const { return static_cast<std::size_t>(m_points.size()); }
    bool empty() const { return m_points.isEmpty(); }
    const QPointF& operator[](std::size_t i) const { return m_points.at(qsizetype(i)); }
    QPointF& operator[](std::size_t i) { return m_points[qsizetype(i)]; }
    const QPointF& front() const { return m_points.front(); }
    const QPointF& back() const { return m_points.back(); }
    const_iterator begin() const { return m_points.cbegin(); }
    const_iterator end() const { return m_points.cend(); }

    void clear() { m_points.clear(); }
    void reserve(std::size_t count) { m_points.reserve(qsizetype(count)); }
    void emplace_back(qreal x, qreal y) { m_points.emplaceBack(x, y); }
    void pop_back() { m_points.removeLast(); }

    // The points point(0) ... point(count - 1), exactly.
    template <typename Point> bool holds(std::size_t count, Point point) const {
        if (size() != count)
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF expected = point(i);
            const QPointF& held = m_points[qsizetype(i)];
            if (held.x() != expected.x() || held.y() != expected.y())
                return false;
        }
        return true;
    }
    // point(0) ... point(count - 1), each asked once and in that order.
    template <typename Point> static SeriesPoints generated(std::size_t count, Point point) {
        SeriesPoints points;
        points.m_points.resize(qsizetype(count));
        QPointF* const filled = points.m_points.data();
        for (std::size_t i = 0; i < count; ++i)
            filled[i] = point(i);
        return points;
    }

    // The list itself, for Qt Charts, which keep a shared copy of it.
    const QList<QPointF>& list() const { return m_points; }
    std::span<const QPointF> span() const { return {m_points.constData(), size()}; }
    // Both hold the very list: equal without looking at a point.
    bool sharesWith(const SeriesPoints& other) const {
        return m_points.constData() == other.m_points.constData() &&
               m_points.size() == other.m_points.size();
    }

    friend bool operator==(const SeriesPoints& a, const SeriesPoints& b) {
        if (a.sharesWith(b))
            return true;
        const auto samePoint = [](const QPointF& p, const QPointF& q) {
            return p.x() == q.x() && p.y() == q.y();
        };
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePoint);
    }

private:
    QList<QPointF> m_points;
};

} // namespace wattmere

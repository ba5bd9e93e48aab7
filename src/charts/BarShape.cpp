/*
 * Turns bars at arbitrary x places into the outline of one filled area. barSlot takes the closest
 * spacing of the places to bound the slot width. barShape widens each bar into an interval around
 * its shifted centre and cuts the x axis at every bar edge. Over each stretch, the outline takes
 * the height of the bar farthest from 0, and it closes down to 0 at both ends.
 */
#include "charts/BarShape.h"

#include <algorithm>
#include <cmath>

namespace wattmere {

namespace {

struct Bar {
    double left;
    double right;
    double value;
};

} // namespace

double barSlot(std::vector<double> places, double share, double widest) {
    // A single non-finite place would make its distances meaningless, so all such places are
    // dropped before sorting.
    std::erase_if(places, [](double place) { return !std::isfinite(place); });
    std::sort(places.begin(), places.end());
    double slot = widest;
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        const double distance = places[i + 1] - places[i];
        // Equal places give distance 0 and count as one place. For example, places 20, 40, 40, 100
        // with share 0.8 give a slot of 16, unless widest is smaller.
        if (distance > 0.0)
            slot = std::min(slot, share * distance);
    }
    return slot;
}

BarShape barShape(const std::vector<QPointF>& bars, double offset, double width) {
    std::vector<Bar> drawn;
    std::vector<double> edges;
    for (const QPointF& bar : bars) {
        const double centre = bar.x() + offset;
        if (!std::isfinite(centre) || !std::isfinite(bar.y()))
            continue;
        drawn.push_back({centre - width / 2.0, centre + width / 2.0, bar.y()});
        edges.push_back(drawn.back().left);
        edges.push_back(drawn.back().right);
    }
    BarShape shape;
    if (drawn.empty())
        return shape;
    std::sort(edges.begin(), edges.end());
    // Duplicate edges would only add empty stretches.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Between two neighbouring edges the height is that of the tallest bar covering the whole
    // stretch; the outline steps at each edge where the height changes.
    double height = 0.0;
    shape.outline.emplace_back(edges.front(), 0.0);
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        double next = 0.0;
        for (const Bar& bar : drawn) {
            // Every bar edge is an edge, so a bar overlapping a stretch covers all of it. On a tie
            // in magnitude the earlier bar wins.
            if (bar.left <= edges[i] && edges[i + 1] <= bar.right &&
                std::abs(bar.value) > std::abs(next))
                next = bar.value;
        }
        if (next != height) {
            // Each change of height becomes a vertical step at the stretch's left edge: one point
            // at the old height, then one at the new.
            shape.outline.emplace_back(edges[i], height);
            shape.outline.emplace_back(edges[i], next);
            height = next;
        }
    }
    shape.outline.emplace_back(edges.back(), height);
    shape.outline.emplace_back(edges.back(), 0.0);
    // Removes repeated points, such as the (first edge, 0) step point after the opening point, or
    // a final (last edge, 0) when the last height is 0.
    shape.outline.erase(std::unique(shape.outline.begin(), shape.outline.end(),
                                    [](const QPointF& a, const QPointF& b) {
                                        return a.x() == b.x() && a.y() == b.y();
                                    }),
                        shape.outline.end());
    shape.baseline = {QPointF(edges.front(), 0.0), QPointF(edges.back(), 0.0)};
    return shape;
}

} // namespace wattmere

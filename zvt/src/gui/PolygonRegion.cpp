/*
 * Tests pixels against a polygon by counting the edges to the right of the pixel's centre; an odd
 * count means inside. The bounding box rejects distant pixels first, so translate must move it
 * together with the points.
 */
#include "gui/PolygonRegion.h"

#include <algorithm>

namespace zvt {

PolygonRegion::PolygonRegion(std::span<const Point> points) : points_(points.begin(), points.end())
{
    // An empty point list has no minimum or maximum, so at least one point is required.
    const auto [minX, maxX] = std::ranges::minmax(points_, {}, &Point::x);
    const auto [minY, maxY] = std::ranges::minmax(points_, {}, &Point::y);
    bounds_ = {minX.x, minY.y, maxX.x, maxY.y};
}

bool PolygonRegion::contains(std::int32_t x, std::int32_t y) const
{
    if (!bounds_.contains(x, y)) {
        return false;
    }
    const double px = x + 0.5;
    // A half can't equal a whole vertex coordinate, so no vertex lies on the scan line, and
    // horizontal edges are skipped without a division by zero.
    const double py = y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const Point& a = points_[i];
        const Point& b = points_[j];
        if ((a.y > py) != (b.y > py)) {
            // On the edge from (0, 0) to (10, 10), row 4 crosses at x = 4.5: pixel 3, centre 3.5,
            // toggles; pixel 4 does not.
            const double crossX = a.x + (py - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            if (px < crossX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

void PolygonRegion::translate(std::int32_t dx, std::int32_t dy)
{
    for (Point& point : points_) {
        point = {saturatingAdd(point.x, dx), saturatingAdd(point.y, dy)};
    }
    bounds_ = bounds_.translated(dx, dy);
}

}  // namespace zvt

#pragma once

#include "platform/Point.h"
#include "platform/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

// A polygon hit area with the alternate (even-odd) fill rule: a pixel belongs to it when its
// centre lies inside.
class PolygonRegion {
public:
    // At least one point.
    explicit PolygonRegion(std::span<const Point> points);

    bool contains(std::int32_t x, std::int32_t y) const;
    // The smallest rectangle around the points (right and bottom the largest coordinates).
    const Rect& bounds() const { return bounds_; }
    void translate(std::int32_t dx, std::int32_t dy);

private:
    std::vector<Point> points_;
    Rect bounds_;
};

}  // namespace zvt

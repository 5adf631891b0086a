#pragma once

#include "platform/Point.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zvt {

// Sums of coordinates and sizes that cannot overflow: a component may be as wide as the
// largest 32-bit number, and its right edge must still be a number.
constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Left and top inside, right and bottom outside.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    static constexpr Rect fromSize(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    {
        return {x, y, saturatingAdd(x, width), saturatingAdd(y, height)};
    }

    constexpr std::int64_t width() const { return static_cast<std::int64_t>(right) - left; }
    constexpr std::int64_t height() const { return static_cast<std::int64_t>(bottom) - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }

    constexpr Rect intersection(const Rect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }

    constexpr Rect translated(std::int32_t dx, std::int32_t dy) const
    {
        return {saturatingAdd(left, dx), saturatingAdd(top, dy), saturatingAdd(right, dx), saturatingAdd(bottom, dy)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zvt

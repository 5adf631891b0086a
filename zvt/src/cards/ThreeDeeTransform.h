#pragma once

#include "base/Fixed.h"
#include "base/ThreeDeePosition.h"

#include <array>

namespace zvt {

// A 3 x 4 fixed-point matrix: p' = R·p + t.
struct ThreeDeeTransform {
    using Rows = std::array<std::array<Fixed, 3>, 3>;

    Rows r{};
    FixedTriple t;

    static ThreeDeeTransform identity();
    // Rotation about x, y and z, combined as the card placements expect.
    static Rows rotation(const FixedTriple& angles);
    // Places a point at R·(p + pre) + post.
    static ThreeDeeTransform object(const ThreeDeePosition& position);
    // The inverse placement of an eye, its depth row divided by zscale.
    static ThreeDeeTransform view(const ThreeDeePosition& eye, Fixed zscale);
    // What a component uses before it joins a world.
    static ThreeDeeTransform defaultView();

    // Applies `inner` first, then this.
    ThreeDeeTransform operator*(const ThreeDeeTransform& inner) const;
    FixedTriple apply(const FixedTriple& point) const;

    friend bool operator==(const ThreeDeeTransform&, const ThreeDeeTransform&) = default;
};

}  // namespace zvt

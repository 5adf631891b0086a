#pragma once

#include "base/Fixed.h"

namespace zvt {

// Where a pseudo-3D object sits: moved, rotated about its axes, then moved again.
struct ThreeDeePosition {
    FixedTriple preRotationTranslation;
    FixedTriple rotation;
    FixedTriple postRotationTranslation;

    friend bool operator==(const ThreeDeePosition&, const ThreeDeePosition&) = default;
};

}  // namespace zvt

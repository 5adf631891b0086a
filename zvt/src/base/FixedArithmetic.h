#pragma once

#include "base/Fixed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zvt {

// a · b of two 16.16 numbers: the 64-bit product shifted right by 16 (rounding toward minus
// infinity, as the pseudo-3D placements of the card art were tuned with).
constexpr Fixed fixedProduct(Fixed a, Fixed b)
{
    return static_cast<Fixed>((static_cast<std::int64_t>(a) * b) >> 16);
}

// a ÷ b of two 16.16 numbers, computed in floating point and truncated. A point on the eye's
// plane (b = 0) has no projection; it is given 0 rather than an undefined conversion, and
// results beyond the 32-bit range are clamped for the same reason.
inline Fixed fixedQuotient(Fixed a, Fixed b)
{
    if (b == 0) {
        return 0;
    }
    const double quotient = std::trunc(static_cast<double>(a) / static_cast<double>(b) * kFixedOne);
    return static_cast<Fixed>(std::clamp(quotient, static_cast<double>(std::numeric_limits<Fixed>::min()),
                                         static_cast<double>(std::numeric_limits<Fixed>::max())));
}

// A real number as 16.16, truncated toward zero.
inline Fixed toFixed(double value)
{
    return static_cast<Fixed>(std::clamp(std::trunc(value * kFixedOne), static_cast<double>(std::numeric_limits<Fixed>::min()),
                                         static_cast<double>(std::numeric_limits<Fixed>::max())));
}

inline double fromFixed(Fixed value) { return static_cast<double>(value) / kFixedOne; }

}  // namespace zvt

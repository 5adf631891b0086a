/*
 * Converts a duration to a step count and a step to its eased share of the change.
 */
#include "cards/ThreeDeeTween.h"

#include "base/FixedArithmetic.h"

#include <cmath>

namespace zvt {

std::int32_t ThreeDeeTween::stepsFor(std::int32_t durationMs, float cardSpeed)
{
    constexpr double kStepsPerMs = 0.025;
    // 1000 ms at speed 1 gives 25 + 1 = 26; the 1 gives a zero duration one step.
    return static_cast<std::int32_t>(std::trunc(durationMs * static_cast<double>(cardSpeed) * kStepsPerMs + 1.0));
}

Fixed ThreeDeeTween::amount() const
{
    const double eased = curve(static_cast<double>(step) / static_cast<double>(steps));
    return fixedProduct(change, static_cast<Fixed>(std::trunc(eased * kFixedOne)));
}

}  // namespace zvt

/*
 * Turns a duration into whole 40 ms steps after scaling by the speed modifier: 1000 ms at 1.5
 * gives 37, and 10 ms gives 1.
 */
#include "gui/AnimationSpeed.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zvt {

namespace {

constexpr double kStepMilliseconds = 40.0;

}  // namespace

std::int32_t AnimationSpeed::steps(std::int32_t duration)
{
    const double exact = std::trunc(static_cast<double>(duration) * modifier_ / kStepMilliseconds);
    const double limited = std::clamp(exact, 1.0, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(limited);
}

}  // namespace zvt

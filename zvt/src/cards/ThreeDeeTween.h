#pragma once

#include "base/Fixed.h"
#include "gui/EasingCurve.h"

#include <cstdint>

namespace zvt {

// The fields of a 3-D component a tween can drive.
enum class TweenTarget { Spin, Radius, RotationY, RotationZ, PostX, PostY, PostZ };

// One running tween: steps of 40 ms, the eased share of `change` at each step. An absolute
// tween sets its field to start + share; a relative one adds the growth of its share.
struct ThreeDeeTween {
    static constexpr std::int32_t kIntervalMs = 40;

    TweenTarget target = TweenTarget::Spin;
    EasingCurve curve = Curves::linear;
    Fixed start = 0;
    Fixed change = 0;
    std::int32_t steps = 1;
    std::int32_t step = 1;
    Fixed appliedAmount = 0;  // relative tweens: what they have added so far

    // steps = trunc(duration × cardSpeed × 0.025 + 1)
    static std::int32_t stepsFor(std::int32_t durationMs, float cardSpeed);
    // The share of `change` at the current step.
    Fixed amount() const;
};

}  // namespace zvt

#pragma once

#include "gui/EasingCurve.h"

#include <cstdint>

namespace zvt {

// One running fade of a component's constant alpha from one value to another.
class Fade {
public:
    Fade(std::int32_t id, std::int32_t steps, float from, float to, EasingCurve easing);

    std::int32_t id() const { return id_; }
    float target() const { return to_; }
    // The alpha after this timer callback (tick -1 keeps t, every other tick steps on).
    float advance(std::int32_t tick);

private:
    std::int32_t id_;
    double step_;
    double t_ = 0.0;
    float from_;
    float to_;
    EasingCurve easing_;
};

}  // namespace zvt

/*
 * Moves an alpha along an easing curve, one step per timer tick.
 */
#include "gui/Fade.h"

namespace zvt {

Fade::Fade(std::int32_t id, std::int32_t steps, float from, float to, EasingCurve easing)
    : id_(id), step_(1.0 / steps), from_(from), to_(to), easing_(easing)
{
}

float Fade::advance(std::int32_t tick)
{
    // With 4 steps, the linear curve and a fade from 1 to 0, the first counted tick gives 0.75.
    if (tick != -1) {
        t_ += step_;
    }
    return static_cast<float>(easing_(t_) * (static_cast<double>(to_) - from_) + from_);
}

}  // namespace zvt

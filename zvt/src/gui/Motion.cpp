/*
 * Turns timer ticks into whole-pixel offsets: progress passes through the time curve, and its
 * result feeds both axis curves. With 4 steps, the first tick other than -1 brings t to 0.25.
 */
#include "gui/Motion.h"

namespace zvt {

Motion::Motion(std::int32_t id, std::int32_t steps, double dx, double dy, EasingCurve easeX, EasingCurve easeY,
               EasingCurve easeTime)
    : id_(id), step_(1.0 / steps), dx_(dx), dy_(dy), easeX_(easeX), easeY_(easeY), easeTime_(easeTime)
{
}

void Motion::advance(std::int32_t tick)
{
    if (tick != -1) {
        t_ += step_;
    }
    const double u = easeTime_(t_);
    // Truncated toward zero, as the component's position is.
    offsetX_ = static_cast<std::int32_t>(easeX_(u) * dx_);
    offsetY_ = static_cast<std::int32_t>(easeY_(u) * dy_);
}

}  // namespace zvt

#pragma once

#include "gui/EasingCurve.h"

#include <cstdint>

namespace zvt {

// One running motion of a component: an offset by (dx, dy) from the motion start, shaped by an
// easing curve for each axis and one for time, in fixed steps.
class Motion {
public:
    Motion(std::int32_t id, std::int32_t steps, double dx, double dy, EasingCurve easeX, EasingCurve easeY,
           EasingCurve easeTime);

    std::int32_t id() const { return id_; }
    // One timer callback: the start call of a repetition (tick -1) keeps t, every other tick
    // moves it one step on; then the offsets follow.
    void advance(std::int32_t tick);
    // A repetition that is not the last starts over.
    void restart() { t_ = 0.0; }
    std::int32_t offsetX() const { return offsetX_; }
    std::int32_t offsetY() const { return offsetY_; }

private:
    std::int32_t id_;
    double step_;
    double t_ = 0.0;
    double dx_;
    double dy_;
    EasingCurve easeX_;
    EasingCurve easeY_;
    EasingCurve easeTime_;
    std::int32_t offsetX_ = 0;
    std::int32_t offsetY_ = 0;
};

}  // namespace zvt

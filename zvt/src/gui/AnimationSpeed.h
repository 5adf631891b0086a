#pragma once

#include <cstdint>

namespace zvt {

// The player's game-speed option: durations of the affected animations, motions and fades
// are multiplied by it, so larger is slower. One value for the whole process, 1.0 at start.
class AnimationSpeed {
public:
    static float modifier() { return modifier_; }
    static void setModifier(float modifier) { modifier_ = modifier; }

    // The number of 40 ms steps of a motion or fade of `duration` ms, at least one.
    static std::int32_t steps(std::int32_t duration);

private:
    static inline float modifier_ = 1.0F;
};

}  // namespace zvt

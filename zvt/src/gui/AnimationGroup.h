#pragma once

#include "base/TimerClient.h"

#include <cstdint>
#include <vector>

namespace zvt {

class Animation;

// Several animations in lockstep: one frame timer, with the first member's timing, drives
// them all. The members must outlive the group's run.
class AnimationGroup : public TimerClient {
public:
    void add(Animation& member) { members_.push_back(&member); }
    // Every member goes to `frame` and runs on the group's timer instead of its own.
    void start(std::int32_t frame = 0);
    void stop();
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

private:
    std::vector<Animation*> members_;
};

}  // namespace zvt

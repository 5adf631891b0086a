/*
 * Runs several animations from one timer by passing its ticks on to each member.
 */
#include "gui/AnimationGroup.h"

#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/Animation.h"

namespace zvt {

void AnimationGroup::start(std::int32_t frame)
{
    if (members_.empty()) {
        return;
    }
    TimerService& timers = TimerService::instance();
    for (Animation* member : members_) {
        // The frame is set first because start() takes the current frame as both start and end
        // frame, which plays the run in full.
        member->setFrame(frame);
        member->start();
        // Only the timer goes; the member still counts as running and therefore accepts the
        // forwarded ticks.
        timers.killTimer(*member, TimerIds::kAnimationFrame);
    }
    const Animation& first = *members_.front();
    timers.setTimer(*this, TimerIds::kAnimationFrame, first.frameInterval(), first.numFrames(), first.numberOfRepetitions(),
                    first.delayBetweenRepetitions(), first.delayBeforeStart());
}

void AnimationGroup::stop()
{
    TimerService::instance().killTimer(*this, TimerIds::kAnimationFrame);
    for (Animation* member : members_) {
        // Each running member rewinds and broadcasts its own stop.
        member->stop();
    }
}

void AnimationGroup::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                             std::int32_t lastRepetition)
{
    for (Animation* member : members_) {
        member->onTimer(id, tick, lastTick, repetition, lastRepetition);
    }
}

}  // namespace zvt

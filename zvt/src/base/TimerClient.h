#pragma once

#include <cstdint>

namespace zvt {

// An object that receives timer callbacks. Destroying it cancels all its timers in the
// process-wide timer service, so a destroyed client is never called back.
class TimerClient {
public:
    TimerClient();
    virtual ~TimerClient();

    // tick is -1 at the start of a repetition, then 0 ... lastTick; lastRepetition is -1 for
    // a timer without end.
    virtual void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                         std::int32_t lastRepetition) = 0;
};

}  // namespace zvt

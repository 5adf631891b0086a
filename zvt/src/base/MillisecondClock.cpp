/*
 * Supplies one shared MillisecondClock, built on first use, that reads std::chrono::steady_clock
 * and cuts the time since its epoch down to whole milliseconds.
 */
#include "base/MillisecondClock.h"

#include <chrono>

namespace zvt {

namespace {

class SteadyMillisecondClock : public MillisecondClock {
public:
    std::uint64_t milliseconds() override
    {
        const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    }
};

}  // namespace

MillisecondClock& MillisecondClock::system()
{
    static SteadyMillisecondClock clock;
    return clock;
}

}  // namespace zvt

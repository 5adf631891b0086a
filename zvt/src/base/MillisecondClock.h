#pragma once

#include <cstdint>

namespace zvt {

// A monotonic millisecond count; the timer service measures real time through it.
class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual std::uint64_t milliseconds() = 0;

    // The system's monotonic clock.
    static MillisecondClock& system();
};

}  // namespace zvt

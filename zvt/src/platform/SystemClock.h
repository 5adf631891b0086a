#pragma once

#include "platform/Clock.h"

namespace zvt::platform {

// The system's monotonic clock; sleeping blocks the calling thread.
class SystemClock : public Clock {
public:
    std::uint64_t milliseconds() override;
    void sleepMilliseconds(std::uint32_t duration) override;
};

}  // namespace zvt::platform

#pragma once

#include "base/MillisecondClock.h"

#include <cstdint>

namespace zvt::platform {

// Real time for the main loop and the modal loop: a millisecond count and a way to wait.
class Clock : public MillisecondClock {
public:
    virtual void sleepMilliseconds(std::uint32_t duration) = 0;
};

}  // namespace zvt::platform

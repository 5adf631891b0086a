#pragma once

#include "platform/Clock.h"

namespace zvt::platform {

// Time that moves only when told: sleeping advances it at once. The headless back end runs
// on it, so that loops which wait for time finish without waiting.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint64_t start = 0) : now_(start) {}

    std::uint64_t milliseconds() override { return now_; }
    void sleepMilliseconds(std::uint32_t duration) override { now_ += duration; }
    void advance(std::uint64_t duration) { now_ += duration; }

private:
    std::uint64_t now_;
};

}  // namespace zvt::platform

#pragma once

#include <cstdint>
#include <functional>

namespace zvt::platform {
class Clock;
}

namespace tabrina {

// Drives the client at a fixed 20 ms step: handle the waiting messages, run one tick, sleep
// to the schedule. A tick that overruns is not skipped: the schedule keeps advancing by one
// step a pass, so the loop runs without sleeping until it has caught up.
class MainLoop {
public:
    static constexpr std::uint32_t kStep = 20;

    // pumpMessages returns false when the quit message came.
    MainLoop(zvt::platform::Clock& clock, std::function<bool()> pumpMessages, std::function<void()> tick)
        : clock_(clock), pumpMessages_(std::move(pumpMessages)), tick_(std::move(tick))
    {
    }

    void run();

private:
    zvt::platform::Clock& clock_;
    std::function<bool()> pumpMessages_;
    std::function<void()> tick_;
};

}  // namespace tabrina

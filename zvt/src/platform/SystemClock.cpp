/*
 * Reads the steady clock in whole milliseconds and sleeps the calling thread; the clock's zero
 * point is arbitrary, so only differences between readings have meaning.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <thread>

namespace zvt::platform {

std::uint64_t SystemClock::milliseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void SystemClock::sleepMilliseconds(std::uint32_t duration)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

}  // namespace zvt::platform

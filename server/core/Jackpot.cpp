#include "Jackpot.h"

#include "SaturatingMoney.h"

#include <algorithm>

namespace kelvary {

Jackpot::Jackpot(std::int32_t startAmount, std::chrono::milliseconds period)
    : amount_(startAmount), period_(period)
{
    // The first growth happens at the start itself, so that it never depends on when the
    // thread first runs.
    add(GROWTH);
    thread_ = std::jthread([this](std::stop_token stopToken) { grow(stopToken); });
}

void Jackpot::add(std::int32_t delta)
{
    std::int32_t current = amount_.load();
    while (!amount_.compare_exchange_weak(current, std::max(0, saturatingAdd(current, delta)))) {
    }
}

void Jackpot::stop()
{
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    thread_.join();
}

void Jackpot::grow(std::stop_token stopToken)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Returns after the period, or at once when the jackpot is stopped.
        wakeUp_.wait_for(lock, stopToken, period_, [] { return false; });
        if (stopToken.stop_requested())
            return;
        add(GROWTH);
    }
}

}  // namespace kelvary

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kelvary {

// A progressive jackpot that grows by itself: GROWTH cents at its start and again after every period,
// on a thread of its own, until it is stopped. The session thread reads it and adds to it at
// the same time; every change is one atomic step and the amount never wraps.
class Jackpot {
public:
    static constexpr std::int32_t GROWTH = 50;

    Jackpot(std::int32_t startAmount, std::chrono::milliseconds period);
    ~Jackpot() { stop(); }

    Jackpot(const Jackpot&) = delete;
    Jackpot& operator=(const Jackpot&) = delete;

    std::int32_t amount() const { return amount_.load(); }
    // Adds a signed amount; the result is held within 0 and the largest 32-bit amount.
    void add(std::int32_t delta);
    // Ends the thread and waits for it; growth stops at once.
    void stop();

private:
    void grow(std::stop_token stopToken);

    std::atomic<std::int32_t> amount_;
    std::chrono::milliseconds period_;
    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::jthread thread_;
};

}  // namespace kelvary

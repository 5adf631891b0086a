/*
 * Checks the jackpot that grows on its own thread while others read it and add to it. As the
 * timing varies, tests wait for an amount with a deadline and compare with bounds.
 */
#include "Jackpot.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace kelvary {
namespace {

using namespace std::chrono_literals;

// Waits at most a few seconds for the jackpot to reach `amount`.
bool reaches(const Jackpot& jackpot, std::int32_t amount)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
        // Growth may pass the amount between two looks, so equality could miss it.
        if (jackpot.amount() >= amount)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(Jackpot, GrowsAtOnceAndEveryPeriodUntilStopped)
{
    Jackpot jackpot(1000, 10ms);
    EXPECT_TRUE(reaches(jackpot, 1000 + Jackpot::GROWTH));
    EXPECT_TRUE(reaches(jackpot, 1000 + 3 * Jackpot::GROWTH));
    const auto stopping = std::chrono::steady_clock::now();
    jackpot.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1s);
    const std::int32_t stopped = jackpot.amount();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(jackpot.amount(), stopped);
}

TEST(Jackpot, StopsWithoutWaitingForTheLongPeriod)
{
    const auto start = std::chrono::steady_clock::now();
    {
        Jackpot jackpot(500, std::chrono::seconds(5));
        EXPECT_TRUE(reaches(jackpot, 550));
    }
    // The first growth comes at once, and the destructor must cut the five-second wait short to
    // stay below two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(Jackpot, AdditionsFromBothThreadsAreNotLostAndNeverWrap)
{
    Jackpot jackpot(0, 1ms);
    std::thread other([&] {
        for (int i = 0; i < 10000; ++i)
            jackpot.add(1);
    });
    for (int i = 0; i < 10000; ++i)
        jackpot.add(1);
    other.join();
    jackpot.stop();
    const std::int32_t grown = jackpot.amount() - 20000;
    // What remains after the 20000 single additions must be whole growth steps; a lost addition
    // would leave a remainder.
    EXPECT_GE(grown, Jackpot::GROWTH);
    EXPECT_EQ(grown % Jackpot::GROWTH, 0);

    // The amount stops at the largest int and, after the large negative addition, at 0.
    jackpot.add(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(jackpot.amount(), std::numeric_limits<std::int32_t>::max());
    jackpot.add(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(jackpot.amount(), 0);
}

}  // namespace
}  // namespace kelvary

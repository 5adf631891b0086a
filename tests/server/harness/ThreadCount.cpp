/*
 * Counts this process's threads from the entries of /proc/self/task, once or repeatedly until an
 * expected number is reached or two seconds have passed.
 */
#include "ThreadCount.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace kelvary_testing {

namespace {

constexpr std::chrono::seconds SETTLING_TIME{2};
constexpr std::chrono::milliseconds POLL{1};

}  // namespace

int threadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

int threadsSettleAt(int expected)
{
    const auto deadline = std::chrono::steady_clock::now() + SETTLING_TIME;
    // A count that already matches returns without sleeping; the deadline keeps a thread that does
    // not end from hanging the test.
    while (threadCount() != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(POLL);
    // Counted afresh, so after a timeout the caller's check shows the real number.
    return threadCount();
}

}  // namespace kelvary_testing

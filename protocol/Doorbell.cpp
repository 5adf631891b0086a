/*
 * Lets one thread sleep until a condition holds, using a single word that is both the sleeper's
 * announcement and the futex value. wait sets the word and asks the condition again before
 * sleeping; ring clears it and makes the system call only if it was set.
 */
#include "Doorbell.h"

#include <cerrno>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mms {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t ASLEEP = 1;

// Sleeps while the word still holds `expected`, at most `timeout` when one is given.
void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t expected, const timespec* timeout)
{
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, expected, timeout, nullptr, 0);
}

void futexWake(std::atomic<std::uint32_t>& word)
{
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

// The kernel wants nanoseconds below one billion, so whole seconds are split off: 1500 ms becomes
// 1 s and 500000000 ns.
timespec toTimespec(Clock::duration left)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
    return timespec{static_cast<std::time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

}  // namespace

bool Doorbell::wait(const std::function<bool()>& ready, std::optional<std::chrono::milliseconds> timeout)
{
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    // A fixed deadline keeps early wake-ups from extending the wait. Without a timeout it is never
    // read.
    const auto deadline = Clock::now() + timeout.value_or(std::chrono::milliseconds(0));
    while (!ready()) {
        sleeping_.store(ASLEEP);
        // A ring that came before the announcement found nobody asleep: look again first.
        if (ready()) {
            sleeping_.store(0);
            return true;
        }
        if (!timeout) {
            // If a ring has already cleared the word, the kernel sees that it is not ASLEEP and
            // returns at once. Returning proves nothing about the condition, so the loop asks
            // again.
            futexWait(sleeping_, ASLEEP, nullptr);
        } else {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                sleeping_.store(0);
                return ready();
            }
            const timespec remaining = toTimespec(left);
            futexWait(sleeping_, ASLEEP, &remaining);
        }
        sleeping_.store(0);
    }
    return true;
}

void Doorbell::ring()
{
    // The exchange lets only one of several ringers pay for the wake-up.
    if (sleeping_.exchange(0) == ASLEEP)
        futexWake(sleeping_);
}

}  // namespace mms

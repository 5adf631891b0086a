#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace mms {

// Wakes one sleeping thread, on the bare futex. A ring costs a system call only while the thread
// sleeps, and the woken thread takes no lock on its way out: a condition variable hands its mutex
// back contended after every wake-up, and unlocking it then costs a system call of its own.
class Doorbell {
public:
    // Returns once `ready` holds, or when `timeout` has passed (then with what `ready` says).
    // `ready` is asked again after the sleeper announced itself, so no ring between the two is lost;
    // it must read state that the ringer changed before it rang.
    bool wait(const std::function<bool()>& ready, std::optional<std::chrono::milliseconds> timeout);
    void ring();

private:
    std::atomic<std::uint32_t> sleeping_{0};
};

}  // namespace mms

#pragma once

#include "platform/InputSource.h"
#include "platform/ManualClock.h"

#include <deque>

namespace zvt::platform {

// Messages that a test puts in. Waiting on an empty queue lets the clock run the whole time.
class HeadlessInput : public InputSource {
public:
    explicit HeadlessInput(ManualClock& clock) : clock_(clock) {}

    void inject(const WindowMessage& message) { queue_.push_back(message); }
    bool isEmpty() const { return queue_.empty(); }

    std::optional<WindowMessage> poll() override
    {
        if (queue_.empty()) {
            return std::nullopt;
        }
        const WindowMessage message = queue_.front();
        queue_.pop_front();
        return message;
    }

    std::optional<WindowMessage> wait(std::uint32_t timeout) override
    {
        if (queue_.empty()) {
            clock_.advance(timeout);
        }
        return poll();
    }

private:
    ManualClock& clock_;
    std::deque<WindowMessage> queue_;
};

}  // namespace zvt::platform

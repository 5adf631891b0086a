#pragma once

#include "platform/WindowMessage.h"

#include <cstdint>
#include <optional>

namespace zvt::platform {

// The frame window's messages, in arrival order.
class InputSource {
public:
    virtual ~InputSource() = default;

    // The next waiting message, or nothing at once.
    virtual std::optional<WindowMessage> poll() = 0;
    // The next message, waiting at most `timeout` milliseconds for one.
    virtual std::optional<WindowMessage> wait(std::uint32_t timeout) = 0;
};

}  // namespace zvt::platform

#pragma once

#include "MMSOutgoingMessage.h"
#include "MessageSender.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvary {

// The send operations the dispatcher and the game modules use, all through the one connection.
class ServerSender {
public:
    explicit ServerSender(mms::MessageSender& connection) : connection_(connection) {}

    void send(const mms::MMSOutgoingMessage& message) { connection_.send(message); }
    // One text part, status 1.
    void sendString(std::int32_t type, std::string_view text);
    // The texts joined, each followed by "|", empty ones skipped; then as sendString.
    void sendStrings(std::int32_t type, const std::vector<std::string>& texts);
    // No parts.
    void sendEmpty(std::int32_t type, std::int32_t status);

private:
    mms::MessageSender& connection_;
};

}  // namespace kelvary

#pragma once

#include "ServerSender.h"
#include "SessionDispatcher.h"

namespace kelvary {

// Refuses every message with its own type, status 2 and no parts.
class RefusingDispatcher : public SessionDispatcher {
public:
    explicit RefusingDispatcher(ServerSender& sender) : sender_(sender) {}
    void handleMessage(mms::MMSIncomingMessage& message) override;

private:
    ServerSender& sender_;
};

}  // namespace kelvary

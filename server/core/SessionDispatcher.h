#pragma once

#include "MMSIncomingMessage.h"

namespace kelvary {

// What the session loop hands every application message to, one at a time, on its thread.
class SessionDispatcher {
public:
    virtual ~SessionDispatcher() = default;
    virtual void handleMessage(mms::MMSIncomingMessage& message) = 0;
};

}  // namespace kelvary

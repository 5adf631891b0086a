#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"
#include "MessageSender.h"

#include <vector>

namespace kelvary_testing {

// Stands in for the connection: keeps what the server sends, as the client would receive it.
class MessageRecorder : public mms::MessageSender {
public:
    void send(const mms::MMSOutgoingMessage& message) override { sent_.push_back(received(message)); }

    // Everything sent since the last call.
    std::vector<mms::MMSIncomingMessage> take();

    // An outgoing message as its receiver reads it.
    static mms::MMSIncomingMessage received(const mms::MMSOutgoingMessage& message);

private:
    std::vector<mms::MMSIncomingMessage> sent_;
};

}  // namespace kelvary_testing

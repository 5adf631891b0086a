#pragma once

namespace mms {

class MMSOutgoingMessage;

// Anything that can send a whole message to the peer: the connection, or a recorder in tests.
class MessageSender {
public:
    virtual ~MessageSender() = default;
    virtual void send(const MMSOutgoingMessage& message) = 0;
};

}  // namespace mms

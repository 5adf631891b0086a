#pragma once

#include "FrameClient.h"
#include "TableServices.h"

namespace table_test {

// A recording double of a table's services that also sends what the round sends to the real
// server.
template <typename Recording>
class ServerForwarding : public Recording {
public:
    explicit ServerForwarding(testing_support::FrameClient& client) : client_(client) {}

    void send(const mms::MMSOutgoingMessage& message, tabrina::Answer answer) override
    {
        Recording::send(message, answer);
        client_.send(message);
    }

private:
    testing_support::FrameClient& client_;
};

}  // namespace table_test

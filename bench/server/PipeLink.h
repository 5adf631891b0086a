#pragma once

#include "FrameClient.h"
#include "TableLink.h"

namespace casino_bench {

// `kelvary -` over its pipes, with its random source seeded.
class PipeLink : public TableLink {
public:
    explicit PipeLink(unsigned long long seed);

    void send(const mms::MMSOutgoingMessage& request) override { client_.send(request); }
    std::optional<mms::MMSIncomingMessage> receive() override { return client_.receive(); }

private:
    testing_support::FrameClient client_;
};

}  // namespace casino_bench

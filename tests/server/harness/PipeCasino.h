#pragma once

#include "CasinoLink.h"
#include "FrameClient.h"

#include <cstdint>
#include <string>

namespace kelvary_testing {

// The real `kelvary -` over its pipes. Every request is followed by a ping, so that everything
// before the ping's answer is what the request caused, replies or none.
class PipeCasino : public CasinoLink {
public:
    explicit PipeCasino(std::uint64_t seed, const std::string& stderrPath = "");

    std::vector<mms::MMSIncomingMessage> exchange(const mms::MMSOutgoingMessage& request) override;
    testing_support::FrameClient& client() { return client_; }

private:
    testing_support::FrameClient client_;
};

}  // namespace kelvary_testing

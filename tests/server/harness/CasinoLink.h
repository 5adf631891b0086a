#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <vector>

namespace kelvary_testing {

// A way to reach Kelvary's session: one request in, every message it caused out, in order.
class CasinoLink {
public:
    virtual ~CasinoLink() = default;
    virtual std::vector<mms::MMSIncomingMessage> exchange(const mms::MMSOutgoingMessage& request) = 0;
};

}  // namespace kelvary_testing

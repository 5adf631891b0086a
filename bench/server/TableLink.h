#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <optional>

namespace casino_bench {

// How a benchmark's client reaches Kelvary: the real program over its pipes, or its
// dispatcher in the benchmark's own process.
class TableLink {
public:
    virtual ~TableLink() = default;
    virtual void send(const mms::MMSOutgoingMessage& request) = 0;
    // The next message from Kelvary; nothing when none comes.
    virtual std::optional<mms::MMSIncomingMessage> receive() = 0;
};

}  // namespace casino_bench

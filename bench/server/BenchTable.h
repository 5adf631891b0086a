#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"
#include "TableLink.h"

#include <cstdint>
#include <memory>

namespace casino_bench {

// A benchmark's client at one table of Kelvary, through any link. Any refusal or silence ends
// the benchmark with an exception: the script only sends what the game accepts.
class BenchTable {
public:
    explicit BenchTable(std::unique_ptr<TableLink> link) : link_(std::move(link)) {}

    void send(const mms::MMSOutgoingMessage& request);
    // A game request of only its code.
    void ask(std::int32_t code);

    // The next game reply, unread; balance messages and notices are passed over.
    mms::MMSIncomingMessage next();
    // The next game reply, which must answer `code`, read past its code.
    mms::MMSIncomingMessage answer(std::int32_t code);
    // The reply with that code, read past its code; other game replies are passed over too.
    mms::MMSIncomingMessage await(std::int32_t code);

private:
    std::unique_ptr<TableLink> link_;
};

}  // namespace casino_bench

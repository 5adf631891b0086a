#pragma once

#include "AskBalance.h"
#include "CasinoLink.h"
#include "TableMessages.h"
#include "TableOutcome.h"

#include <utility>

namespace kelvary_testing {

// The client side of one game's table over any link to Kelvary: what every table shares, the
// sorting of what a request caused and the balance. The game reads its own replies.
template <typename Reply>
class GameTestTable {
public:
    using Outcome = TableOutcome<Reply>;

    GameTestTable(const GameTestTable&) = delete;
    GameTestTable& operator=(const GameTestTable&) = delete;

    Outcome exchange(const mms::MMSOutgoingMessage& request)
    {
        Outcome outcome;
        for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
            switch (kindOf(message)) {
            case TableMessageKind::GameReply: outcome.replies.push_back(parseReply(message)); break;
            case TableMessageKind::Notice: outcome.notices.push_back(message.readString()); break;
            case TableMessageKind::Balance: outcome.balances.push_back(balanceTotal(message)); break;
            case TableMessageKind::Other: outcome.others.push_back(std::move(message)); break;
            }
        }
        return outcome;
    }

    std::int32_t balance() { return askBalance(*this); }

protected:
    explicit GameTestTable(CasinoLink& link) : link_(link) {}
    virtual ~GameTestTable() = default;

    virtual Reply parseReply(mms::MMSIncomingMessage message) const = 0;

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing

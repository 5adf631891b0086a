#pragma once

#include "CasinoAccount.h"
#include "CasinoExceptions.h"
#include "CasinoServerAdapter.h"
#include "MessageRecorder.h"
#include "ServerSender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kelvary_testing {

// A table of `Manager` whose balance stands `room` cents below the largest 32-bit amount. Bank
// deposits stop far below; only a long run of wins could bring the balance there.
template <typename Manager>
class TableNearTheCeiling {
public:
    TableNearTheCeiling(std::int16_t gameId, std::int64_t room) : table_(listener_, account_, gameId)
    {
        account_.balance().set(static_cast<std::int32_t>(std::numeric_limits<std::int32_t>::max() - room), 0);
    }

    Manager& table() { return table_; }

    // `stake` (a call on the table) is refused, and before any money moved, any round was
    // counted or the player was told anything.
    template <typename Stake>
    void expectRefused(Stake stake)
    {
        recorder_.take();
        const std::int32_t balance = account_.balance().total();
        const std::int32_t round = account_.roundNumber();
        EXPECT_THROW(stake(table_), kelvary::WrongAmountException);
        EXPECT_EQ(account_.balance().total(), balance);
        EXPECT_EQ(account_.roundNumber(), round);
        EXPECT_TRUE(recorder_.take().empty()) << "the refusal sent a message";
    }

    template <typename Stake>
    void expectTaken(Stake stake)
    {
        EXPECT_NO_THROW(stake(table_));
    }

private:
    MessageRecorder recorder_;
    kelvary::ServerSender sender_{recorder_};
    kelvary::CasinoServerAdapter listener_{sender_};
    kelvary::CasinoAccount account_;
    Manager table_;
};

// A table refuses a bet whose largest return the balance could not hold, and takes nothing for
// it; the largest bet whose return still fits is taken. `Manager` is the game's table in the
// room, `largestReturn` its best payout in bets.
template <typename Manager>
void expectBetRefusedWhenItsReturnCannotBeHeld(std::int32_t gameId, std::int32_t largestReturn)
{
    constexpr std::int32_t HELD_BET = 10000;
    TableNearTheCeiling<Manager> room(static_cast<std::int16_t>(gameId), std::int64_t{largestReturn} * HELD_BET);
    room.expectRefused([](Manager& table) { table.deal(HELD_BET + 1); });
    room.expectTaken([](Manager& table) { table.deal(HELD_BET); });
}

}  // namespace kelvary_testing

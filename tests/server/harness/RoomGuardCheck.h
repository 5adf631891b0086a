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

// A table refuses a bet whose largest return the balance could not hold, and takes nothing for
// it; the largest bet whose return still fits is taken. `Manager` is the game's table in the
// room, `largestReturn` its best payout in bets.
template <typename Manager>
void expectBetRefusedWhenItsReturnCannotBeHeld(std::int32_t gameId, std::int32_t largestReturn)
{
    constexpr std::int32_t HELD_BET = 10000;
    // Bank deposits stop far below this; only a long run of wins could bring the balance here.
    const std::int32_t nearLimit = std::numeric_limits<std::int32_t>::max() - largestReturn * HELD_BET;
    MessageRecorder recorder;
    kelvary::ServerSender sender(recorder);
    kelvary::CasinoServerAdapter listener(sender);
    kelvary::CasinoAccount account;
    account.balance().set(nearLimit, 0);
    Manager table(listener, account, gameId);
    EXPECT_THROW(table.deal(HELD_BET + 1), kelvary::WrongAmountException);
    EXPECT_EQ(account.balance().total(), nearLimit);
    EXPECT_EQ(account.roundNumber(), 0);
    EXPECT_NO_THROW(table.deal(HELD_BET));
}

}  // namespace kelvary_testing

#pragma once

#include <cstdint>

namespace kelvary {

// The Free Ride game's codes: the first integer of every message of the game.
enum FRCode : std::int32_t {
    FR_START = 600,
    FR_ROUND = 601,
    FR_JACKPOT = 602,
    FR_DEAL = 603,
    FR_BET = 604,
    FR_PASS = 605,
    FR_RESULT = 607,
    FR_MAX_PAYOUT = 608,
    FR_STACK_DECK = 698,
    FR_END_GAME = 699,
};

// How a round ended, as the settlement record keeps it.
enum FROutcome : int {
    FR_OUTCOME_WIN = 1,
    FR_OUTCOME_LOSS = 2,
    FR_OUTCOME_WIN_CAPPED = 3,
};

}  // namespace kelvary

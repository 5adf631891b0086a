#pragma once

#include <cstdint>

namespace kelvary {

// The Caribbean poker game's codes: the first integer of every message of the game.
enum CPCode : std::int32_t {
    CP_START = 400,
    CP_ROUND = 401,
    CP_END_ROUND = 402,
    CP_BET = 403,
    CP_RAISE = 404,
    CP_FOLD = 405,
    CP_DEALER_CARDS = 406,
    CP_PLAYER_WINS = 407,
    CP_DEALER_WINS = 408,
    CP_TIE = 409,
    CP_PROGRESSIVE_RESULT = 410,
    CP_STACK_DECK = 411,
    CP_DEALER_NOT_QUALIFIED = 412,
    CP_PROGRESSIVE = 413,
    CP_JACKPOT = 414,
    CP_END_GAME = 499,
};

// How a raised round ended, as the settlement record keeps it.
enum CPOutcome : int {
    CP_OUTCOME_DEALER_WINS = 0,
    CP_OUTCOME_DEALER_NOT_QUALIFIED = 1,
    CP_OUTCOME_PLAYER_WINS = 2,
    CP_OUTCOME_TIE = 3,
};

}  // namespace kelvary

#pragma once

#include <cstdint>

namespace kelvary {

// The Battle Royal codes: the first integer of every Battle Royal message.
enum BRCode : std::int32_t {
    BR_START = 1400,
    BR_ROUND = 1401,
    BR_DEAL = 1402,
    BR_BATTLE = 1403,
    BR_SURRENDER = 1404,
    BR_END_ROUND = 1405,
    BR_STACK_DECK = 1498,
    BR_END_GAME = 1499,
};

// The result of a deal, a battle or a surrender.
enum BRResult : int {
    // After a deal: equal ranks, battle or surrender to follow. After a battle: a tie, which pays.
    BR_RESULT_EQUAL = 0,
    BR_RESULT_PLAYER_WINS = 1,
    BR_RESULT_DEALER_WINS = 2,
    // The rules side's mark of a surrender; the reply carries BR_RESULT_EQUAL.
    BR_RESULT_SURRENDER = 3,
};

}  // namespace kelvary

#pragma once

#include <cstdint>

namespace kelvary {

// The Red Dog codes: the first integer of every Red Dog message.
enum RDCode : std::int32_t {
    RD_START = 1300,
    RD_ROUND = 1301,
    RD_DEAL = 1302,
    RD_RAISE = 1303,
    RD_NO_RAISE = 1304,
    RD_END_ROUND = 1305,
    RD_STACK_DECK = 1398,
    RD_END_GAME = 1399,
};

// What the first cards came to (the "comb" of a reply). 1 to 11 are the spread itself.
enum RDCombination : int {
    RD_COMB_NONE = 0,
    RD_COMB_THREE_OF_A_KIND = 12,
    RD_COMB_PAIR = 13,
    RD_COMB_CONSECUTIVE = 14,
};

// The outcome of a round (the "res" of a reply); each won result has its multiplier.
enum RDResult : int {
    RD_RESULT_PUSH = 0,
    RD_RESULT_SPREAD_1 = 1,
    RD_RESULT_SPREAD_2 = 2,
    RD_RESULT_SPREAD_3 = 3,
    RD_RESULT_SPREAD_4_TO_11 = 4,
    RD_RESULT_THREE_OF_A_KIND = 5,
    // No result yet, or lost.
    RD_RESULT_NONE = 99,
};

}  // namespace kelvary

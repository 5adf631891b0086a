#pragma once

#include <cstdint>

namespace kelvary {

// The video poker machine's codes: the integer that begins every video poker message.
enum VPCode : std::int32_t {
    VP_START = 700,
    VP_DEAL = 701,
    VP_NEW_CARDS = 702,
    VP_DRAW = 703,
    VP_RESULT = 704,
    VP_STACK_DECK = 705,
    VP_START_ROUND = 706,
    VP_END_ROUND = 707,
    VP_PAY_TABLE = 708,
    VP_END_GAME = 799,
};

// The three machines; any other value plays the Jacks or Better deck and pay table.
enum VPVariation : std::int16_t {
    VP_JACKS_OR_BETTER = 0,
    VP_DEUCES_WILD = 1,
    VP_JOKERS_WILD = 2,
};

// The result of a final hand: the pay-table row it is paid by.
enum VPResult : int {
    VP_NOTHING = 0,
    VP_JACKS_OR_BETTER_PAIR = 1,
    VP_TWO_PAIRS = 2,
    VP_THREE_OF_A_KIND = 3,
    VP_STRAIGHT = 4,
    VP_FLUSH = 5,
    VP_FULL_HOUSE = 6,
    VP_FOUR_OF_A_KIND = 7,
    VP_STRAIGHT_FLUSH = 8,
    VP_ROYAL_FLUSH = 9,
    VP_FIVE_OF_A_KIND = 10,
    VP_WILD_ROYAL_FLUSH = 11,
    VP_FOUR_DEUCES = 12,
};

inline constexpr int VP_RESULT_COUNT = 13;

}  // namespace kelvary

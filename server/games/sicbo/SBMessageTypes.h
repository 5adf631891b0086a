#pragma once

#include <cstdint>

namespace kelvary {

// The sic bo game's codes: the first integer of every sic bo message.
enum SBCode : std::int32_t {
    SB_START = 1500,
    SB_ROUND = 1501,
    SB_END_ROUND = 1502,
    SB_SET_DICE = 1598,
    SB_END_GAME = 1599,
};

// The bet types of the layout.
enum SBBetType : int {
    SB_SINGLE_NUMBER = 1,
    SB_TWO_NUMBER_COMBO = 2,
    SB_THREE_DICE_TOTAL = 3,
    SB_LOW_HIGH = 4,
    SB_PAIR = 5,
    SB_TRIPLET = 6,
    SB_ANY_TRIPLET = 7,
};

}  // namespace kelvary

#pragma once

#include "Card.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Super 7s side bet, decided by the sevens among the first three cards of a box.
class BJSuper7s {
public:
    enum Code : int {
        NO_SEVEN = 0,
        ONE_SEVEN = 1,
        TWO_SEVENS = 2,
        TWO_SUITED_SEVENS = 3,
        THREE_SEVENS = 4,
        THREE_SUITED_SEVENS = 5,
    };

    static constexpr int SEVEN = 7;

    // The code of the first cards of a box (two or three of them).
    static Code code(const std::vector<Card>& firstCards);
    // True when more cards cannot change the code: the first card is no seven, or the second is none.
    static bool isDecidedEarly(Code code) { return code == NO_SEVEN || code == ONE_SEVEN; }
    // The winnings per cent staked, "to 1"; 0 for a losing code.
    static std::int32_t odds(Code code);
};

}  // namespace kelvary

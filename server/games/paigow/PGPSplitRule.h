#pragma once

#include "Card.h"

#include <vector>

namespace kelvary {

// The table's rule for the player's split: the five-card high hand must be worth at least the
// two-card low hand. In the high hand the joker completes straights and flushes and otherwise
// counts as an ace; in the low hand the joker and an ace are a pair.
class PGPSplitRule {
public:
    static bool stands(const std::vector<Card>& high, const std::vector<Card>& low);

private:
    // The high hand's cards as they are valued: the joker stays only in a straight, a flush,
    // a straight or royal flush and five of a kind.
    static std::vector<Card> valuedHigh(const std::vector<Card>& high);
};

}  // namespace kelvary

#pragma once

#include "SBBet.h"
#include "SBDice.h"

#include <cstdint>
#include <utility>

namespace kelvary {

// The sic bo layout: which spots each bet type has and what a bet wins on a throw.
class SBPaytable {
public:
    static constexpr int COMBINATIONS = 15;
    static constexpr int TOTALS = 14;
    // Every spot of the layout: a single number, a pair and a triplet per face, the
    // combinations, the totals 4..17, low and high, and any triplet.
    static constexpr int SPOTS = 3 * SBDice::FACES + COMBINATIONS + TOTALS + 2 + 1;

    static bool isValid(int type, int spot);
    // The winnings per unit of stake on the throw; 0 when the bet loses.
    static std::int64_t winnings(int type, int spot, const SBDice& dice);
    // The stake plus its winnings, or 0 when the bet loses.
    static std::int64_t returned(const SBBet& bet, const SBDice& dice);
    // The most the bet returns on any throw.
    static std::int64_t largestReturn(const SBBet& bet);
    // The two numbers of a combination spot 1..15: (1, 2), (1, 3) ... (5, 6).
    static std::pair<int, int> comboNumbers(int spot);

private:
    static std::int64_t totalOdds(int total);
};

}  // namespace kelvary

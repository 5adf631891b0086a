/*
 * Builds the pay rows of the three machines and answers what a hand is worth. The variation picks
 * one of three builders, whose rows pair a result number with its text and five amounts. Amounts
 * are in coins, so the manager multiplies them by the denomination for the payment and for the
 * balance check before a deal. Lookups go by result number, so the order of the rows does not
 * affect them.
 */
#include "VPPayTable.h"

#include "GameResources.h"
#include "VPMessageTypes.h"

#include <algorithm>

namespace kelvary {

namespace {

Payout payout(int resultId, const char* nameKey, std::vector<std::int32_t> amounts)
{
    return Payout(resultId, GameResources::getString(nameKey), std::move(amounts));
}

// The amounts rise in step with the coins except for the royal flush, where the fifth coin brings
// 5000 and not 1250.
std::vector<Payout> jacksOrBetter()
{
    return {
        payout(VP_ROYAL_FLUSH, "JCVP_RoyalFlush", {250, 500, 750, 1000, 5000}),
        payout(VP_STRAIGHT_FLUSH, "JCVP_StraightFlush", {50, 100, 150, 200, 250}),
        payout(VP_FOUR_OF_A_KIND, "JCVP_FourKind", {25, 50, 75, 100, 125}),
        payout(VP_FULL_HOUSE, "JCVP_FullHouse", {6, 12, 18, 24, 30}),
        payout(VP_FLUSH, "JCVP_Flush", {5, 10, 15, 20, 25}),
        payout(VP_STRAIGHT, "JCVP_Straight", {4, 8, 12, 16, 20}),
        payout(VP_THREE_OF_A_KIND, "JCVP_ThreeKind", {3, 6, 9, 12, 15}),
        payout(VP_TWO_PAIRS, "JCVP_TwoPair", {2, 4, 6, 8, 10}),
        payout(VP_JACKS_OR_BETTER_PAIR, "JCVP_JacksBetter", {1, 2, 3, 4, 5}),
    };
}

// Neither a pair nor two pairs has a row here, so the lowest paying hand is three of a kind.
std::vector<Payout> deucesWild()
{
    return {
        payout(VP_ROYAL_FLUSH, "JCVP_NaturalRoyalFlush", {500, 1000, 1500, 2000, 4000}),
        payout(VP_FOUR_DEUCES, "JCVP_FourDeuces", {100, 200, 300, 400, 500}),
        payout(VP_WILD_ROYAL_FLUSH, "JCVP_DeucesRoyalFlush", {30, 60, 90, 120, 150}),
        // Five of a kind pays 60, not 64, for four coins.
        payout(VP_FIVE_OF_A_KIND, "JCVP_FiveKind", {16, 32, 48, 60, 80}),
        payout(VP_STRAIGHT_FLUSH, "JCVP_StraightFlush", {13, 26, 39, 52, 65}),
        payout(VP_FOUR_OF_A_KIND, "JCVP_FourKind", {4, 8, 12, 16, 20}),
        payout(VP_FULL_HOUSE, "JCVP_FullHouse", {3, 6, 9, 12, 15}),
        payout(VP_FLUSH, "JCVP_Flush", {2, 4, 6, 8, 10}),
        payout(VP_STRAIGHT, "JCVP_Straight", {2, 4, 6, 8, 10}),
        payout(VP_THREE_OF_A_KIND, "JCVP_ThreeKind", {1, 2, 3, 4, 5}),
    };
}

// The wild royal flush pays the same as the straight flush but needs its own row, because rows are
// found by result number.
std::vector<Payout> jokersWild()
{
    return {
        payout(VP_ROYAL_FLUSH, "JCVP_NaturalRoyalFlush", {500, 1000, 1500, 2000, 5000}),
        payout(VP_FIVE_OF_A_KIND, "JCVP_FiveKind", {100, 200, 300, 400, 500}),
        payout(VP_WILD_ROYAL_FLUSH, "JCVP_JokerRoyalFlush", {50, 100, 150, 200, 250}),
        payout(VP_STRAIGHT_FLUSH, "JCVP_StraightFlush", {50, 100, 150, 200, 250}),
        payout(VP_FOUR_OF_A_KIND, "JCVP_FourKind", {20, 40, 60, 80, 100}),
        payout(VP_FULL_HOUSE, "JCVP_FullHouse", {9, 18, 27, 36, 45}),
        payout(VP_FLUSH, "JCVP_Flush", {6, 12, 18, 24, 30}),
        payout(VP_STRAIGHT, "JCVP_Straight", {4, 8, 12, 16, 20}),
        payout(VP_THREE_OF_A_KIND, "JCVP_ThreeKind", {2, 4, 6, 8, 10}),
        payout(VP_TWO_PAIRS, "JCVP_TwoPair", {1, 2, 3, 4, 5}),
    };
}

}  // namespace

VPPayTable VPPayTable::forVariation(int variation)
{
    switch (variation) {
    case VP_DEUCES_WILD: return VPPayTable(deucesWild());
    case VP_JOKERS_WILD: return VPPayTable(jokersWild());
    default: return VPPayTable(jacksOrBetter());
    }
}

// The pointer leads into rows_, so it must not be kept once the table is gone or assigned over, as
// startTable does with the manager's table.
const Payout* VPPayTable::row(int resultId) const
{
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [resultId](const Payout& row) { return row.resultId() == resultId; });
    return found == rows_.end() ? nullptr : &*found;
}

std::int32_t VPPayTable::topHandBonus() const
{
    // All three builders include a royal flush, which this relies on. Jacks or Better gives 5000 -
    // 5 * 250 = 3750, Deuces Wild 4000 - 5 * 500 = 1500.
    const Payout* royal = row(VP_ROYAL_FLUSH);
    return royal->amount(MAX_COINS) - MAX_COINS * royal->amount(1);
}

std::int32_t VPPayTable::highestAmount(int coins) const
{
    // Four coins at Deuces Wild give 2000, from the natural royal flush.
    std::int32_t highest = 0;
    for (const Payout& payout : rows_)
        highest = std::max(highest, payout.amount(coins));
    return highest;
}

}  // namespace kelvary

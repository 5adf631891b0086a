/*
 * Decides which bets exist and what they pay. isValid is the gate for the rest: winnings and
 * largestReturn ask it first, and the helpers behind them rely on a spot it has accepted. winnings
 * gives odds without the stake, and returned adds the stake back for a winning bet. largestReturn
 * uses a maximum per bet type instead of a throw, so it can be worked out before the dice are
 * known.
 */
#include "SBPaytable.h"

#include "SBMessageTypes.h"

#include <array>

namespace kelvary {

namespace {

constexpr int LOWEST_TOTAL = 4;
constexpr int HIGHEST_TOTAL = 17;
// Ties the range of totals to the spot count in the header, so changing one without the other does
// not compile.
static_assert(HIGHEST_TOTAL - LOWEST_TOTAL + 1 == SBPaytable::TOTALS);
constexpr int HIGHEST_LOW = 10;
enum LowHighSpot : int { LOW = 1, HIGH = 2 };
constexpr int ANY_TRIPLET_SPOT = 1;

constexpr std::int64_t COMBO_ODDS = 5;
constexpr std::int64_t COMBO_WITH_DOUBLE_ODDS = 10;
constexpr std::int64_t EVEN_ODDS = 1;
constexpr std::int64_t PAIR_ODDS = 10;
constexpr std::int64_t TRIPLET_ODDS = 180;
constexpr std::int64_t ANY_TRIPLET_ODDS = 30;

// The three-dice totals 4..17 pay by how rarely they come: symmetric around 10.5.
constexpr std::array<std::int64_t, 7> TOTAL_ODDS_FROM_EDGE = {60, 30, 17, 12, 8, 6, 6};

// The largest winnings per unit of each type, for the bound on what a round can pay.
constexpr std::array<std::int64_t, SB_ANY_TRIPLET + 1> LARGEST_ODDS = {
    0, 3, COMBO_WITH_DOUBLE_ODDS, 60, EVEN_ODDS, PAIR_ODDS, TRIPLET_ODDS, ANY_TRIPLET_ODDS,
};

bool isFaceSpot(int spot) { return SBDice::isFace(spot); }

bool isTriple(const SBDice& dice)
{
    const SBDice::Faces& faces = dice.faces();
    return faces[0] == faces[1] && faces[1] == faces[2];
}

}  // namespace

bool SBPaytable::isValid(int type, int spot)
{
    switch (type) {
    case SB_SINGLE_NUMBER:
    case SB_PAIR:
    case SB_TRIPLET: return isFaceSpot(spot);
    case SB_TWO_NUMBER_COMBO: return spot >= 1 && spot <= COMBINATIONS;
    case SB_THREE_DICE_TOTAL: return spot >= LOWEST_TOTAL && spot <= HIGHEST_TOTAL;
    case SB_LOW_HIGH: return spot == LOW || spot == HIGH;
    case SB_ANY_TRIPLET: return spot == ANY_TRIPLET_SPOT;
    default: return false;
    }
}

// Walks through the groups of pairs that share a first number: 5 pairs start with 1, 4 with 2, and
// so on. Spot 8 passes the first group with 3 remaining, which fits the 4 pairs of the second,
// giving (2, 5). The spot must be at least 1.
std::pair<int, int> SBPaytable::comboNumbers(int spot)
{
    int remaining = spot;
    for (int first = 1; first < SBDice::FACES; ++first) {
        const int pairsWithFirst = SBDice::FACES - first;
        if (remaining <= pairsWithFirst)
            return {first, first + remaining};
        remaining -= pairsWithFirst;
    }
    // Reached for spots above 15, because the groups hold 5 + 4 + 3 + 2 + 1 = 15 pairs.
    return {0, 0};
}

std::int64_t SBPaytable::totalOdds(int total)
{
    // Folds the upper half onto the lower: 6 is 2 from the bottom and 15 is 2 from the top, so
    // both pay 17. The total must be 4 to 17, which holds because winnings calls this only when it
    // equals a valid spot.
    const int fromEdge = total <= HIGHEST_LOW ? total - LOWEST_TOTAL : HIGHEST_TOTAL - total;
    return TOTAL_ODDS_FROM_EDGE[static_cast<std::size_t>(fromEdge)];
}

std::int64_t SBPaytable::winnings(int type, int spot, const SBDice& dice)
{
    if (!isValid(type, spot))
        return 0;
    const int total = dice.total();
    switch (type) {
    // The count is itself the odds: one, two or three matching dice pay 1, 2 or 3, and none is a
    // loss.
    case SB_SINGLE_NUMBER: return dice.count(spot);
    case SB_TWO_NUMBER_COMBO: {
        const auto [first, second] = comboNumbers(spot);
        const int firstCount = dice.count(first);
        const int secondCount = dice.count(second);
        if (firstCount == 0 || secondCount == 0)
            return 0;
        // On the combination (2, 5), a throw of 2, 5, 6 pays 5, while 2, 2, 5 pays 10.
        return firstCount == 1 && secondCount == 1 ? COMBO_ODDS : COMBO_WITH_DOUBLE_ODDS;
    }
    case SB_THREE_DICE_TOTAL: return total == spot ? totalOdds(total) : 0;
    case SB_LOW_HIGH: {
        // Triples are not excluded: a triple in the range wins like any other throw.
        const bool low = total >= LOWEST_TOTAL && total <= HIGHEST_LOW;
        // Totals 3 and 18 are in neither range, so 1-1-1 and 6-6-6 lose on both spots.
        const bool high = total > HIGHEST_LOW && total <= HIGHEST_TOTAL;
        return (spot == LOW ? low : high) ? EVEN_ODDS : 0;
    }
    // Exactly two: a throw with all three dice on the face does not win the pair.
    case SB_PAIR: return dice.count(spot) == 2 ? PAIR_ODDS : 0;
    case SB_TRIPLET: return dice.count(spot) == 3 ? TRIPLET_ODDS : 0;
    default: return isTriple(dice) ? ANY_TRIPLET_ODDS : 0;
    }
}

std::int64_t SBPaytable::returned(const SBBet& bet, const SBDice& dice)
{
    const std::int64_t odds = winnings(bet.type(), bet.spot(), dice);
    return odds > 0 ? bet.amount() * (odds + 1) : 0;
}

std::int64_t SBPaytable::largestReturn(const SBBet& bet)
{
    if (!isValid(bet.type(), bet.spot()))
        return 0;
    // The bound is per type, not per spot: 10 on the total 10 gives 10 * 61 = 610, though a win
    // there returns 70. The validity check above also keeps the type inside the array.
    return bet.amount() * (LARGEST_ODDS[static_cast<std::size_t>(bet.type())] + 1);
}

}  // namespace kelvary

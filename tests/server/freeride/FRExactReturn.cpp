/*
 * Computes the exact return of a free ride player who leaves a bet up only when the cards seen
 * already pay. rideWhenPayingReturn walks through every set of five cards, grades it with
 * paidCategory, prices it with multiple and uses alreadyPays for the two decisions. Cards are
 * numbered 0 to 51, with the suit as card / 13 and the rank as card % 13, from 0 for the two to 12
 * for the ace. fromCode converts codes that count the ace low into this numbering.
 */
#include "FRExactReturn.h"

#include <algorithm>
#include <utility>

namespace kelvary_testing {

namespace {

constexpr int RANKS = 13;
constexpr int CARDS = 52;
constexpr int HAND = 5;
constexpr int TWO = 0, THREE = 1, FOUR = 2, FIVE = 3, TEN = 8, ACE = 12;
// The orders in which one set of five cards can come: which is the second community card,
// then which of the other four is the first.
constexpr int ORDERS = HAND * (HAND - 1);

// The values index the table in multiple(), so the order here and the order there must change
// together.
enum Category { NOTHING, PAIR, TWO_PAIRS, THREE_OF_A_KIND, STRAIGHT, FLUSH, FULL_HOUSE, FOUR_OF_A_KIND,
                STRAIGHT_FLUSH, ROYAL_FLUSH };

// Looks only at the first count cards, so a Hand may hold leftovers behind them.
std::array<int, RANKS> countsOf(const FRExactReturn::Hand& cards, int count)
{
    std::array<int, RANKS> counts{};
    for (int i = 0; i < count; ++i)
        ++counts[static_cast<std::size_t>(cards[static_cast<std::size_t>(i)] % RANKS)];
    return counts;
}

}  // namespace

int FRExactReturn::paidCategory(const Hand& cards)
{
    const std::array<int, RANKS> counts = countsOf(cards, HAND);
    int distinct = 0, largest = 0, pairs = 0, low = -1, high = -1, pairRank = -1;
    for (int rank = 0; rank < RANKS; ++rank) {
        const int count = counts[static_cast<std::size_t>(rank)];
        if (count == 0)
            continue;
        ++distinct;
        largest = std::max(largest, count);
        if (count == 2) {
            ++pairs;
            pairRank = rank;
        }
        if (low < 0)
            low = rank;
        high = rank;
    }
    const bool flush = std::all_of(cards.begin(), cards.end(), [&](int card) { return card / RANKS == cards[0] / RANKS; });
    // The ace ranks 12, so A-2-3-4-5 spans 12 - 0 and fails the test for a span of four; it needs
    // its own check.
    const bool wheel = distinct == HAND && counts[ACE] && counts[TWO] && counts[THREE] && counts[FOUR] && counts[FIVE];
    // Five different ranks with a span of four must be consecutive, such as 3 to 7.
    const bool straight = distinct == HAND && (high - low == HAND - 1 || wheel);
    // Starting at the ten means ending at the ace. The wheel has low 0 and so counts as a plain
    // straight flush.
    if (straight && flush)
        return low == TEN ? ROYAL_FLUSH : STRAIGHT_FLUSH;
    if (largest == 4)
        return FOUR_OF_A_KIND;
    if (largest == 3)
        return pairs == 1 ? FULL_HOUSE : THREE_OF_A_KIND;
    if (flush)
        return FLUSH;
    if (straight)
        return STRAIGHT;
    if (pairs == 2)
        return TWO_PAIRS;
    // Only tens or better pay: a pair of nines has rank 7 and counts as nothing.
    if (pairs == 1)
        return pairRank >= TEN ? PAIR : NOTHING;
    return NOTHING;
}

std::int64_t FRExactReturn::multiple(int category)
{
    // Winnings per unit staked, without the stake itself. at() throws for a category outside the
    // table.
    static constexpr std::array<std::int64_t, ROYAL_FLUSH + 1> MULTIPLES = {0, 1, 2, 3, 5, 8, 11, 50, 200, 1000};
    return MULTIPLES.at(static_cast<std::size_t>(category));
}

// True when the cards held guarantee a paying hand whatever follows. Straights and flushes need
// all five cards and are left out.
bool FRExactReturn::alreadyPays(const Hand& cards, int count)
{
    const std::array<int, RANKS> counts = countsOf(cards, count);
    int pairs = 0;
    for (int rank = 0; rank < RANKS; ++rank) {
        const int held = counts[static_cast<std::size_t>(rank)];
        if (held >= 3 || (held == 2 && rank >= TEN))
            return true;
        pairs += held == 2 ? 1 : 0;
    }
    return pairs >= 2;
}

FRExactReturn::Fraction FRExactReturn::rideWhenPayingReturn()
{
    Fraction result;
    std::int64_t sets = 0;
    Hand set{}, seen{};
    // Each index starts above the one before, so every set comes up once, 2598960 in all.
    for (set[0] = 0; set[0] < CARDS; ++set[0])
        for (set[1] = set[0] + 1; set[1] < CARDS; ++set[1])
            for (set[2] = set[1] + 1; set[2] < CARDS; ++set[2])
                for (set[3] = set[2] + 1; set[3] < CARDS; ++set[3])
                    for (set[4] = set[3] + 1; set[4] < CARDS; ++set[4]) {
                        ++sets;
                        const std::int64_t paid = multiple(paidCategory(set));
                        // Whether the cards seen before each decision pay, by the community
                        // cards still to come: first the four without the second community
                        // card, then the three without both.
                        std::array<bool, HAND> foursPay{};
                        // The three cards seen are the same whichever community card comes first,
                        // so each result is stored both ways and ten checks serve all 20 orders.
                        std::array<std::array<bool, HAND>, HAND> threesPay{};
                        for (std::size_t second = 0; second < HAND; ++second) {
                            std::size_t at = 0;
                            for (std::size_t i = 0; i < HAND; ++i)
                                if (i != second)
                                    seen[at++] = set[i];
                            foursPay[second] = alreadyPays(seen, 4);
                            for (std::size_t first = 0; first < second; ++first) {
                                at = 0;
                                for (std::size_t i = 0; i < HAND; ++i)
                                    if (i != first && i != second)
                                        seen[at++] = set[i];
                                threesPay[first][second] = threesPay[second][first] = alreadyPays(seen, 3);
                            }
                        }
                        for (std::size_t second = 0; second < HAND; ++second)
                            for (std::size_t first = 0; first < HAND; ++first) {
                                if (first == second)
                                    continue;
                                // One unit always stays, and each decision adds one if the cards
                                // then seen pay. A pair of tens among the first three that ends as
                                // just that pair wins 3 * 1. A losing hand never had paying cards,
                                // so it costs 1.
                                const std::int64_t units = 1 + (threesPay[first][second] ? 1 : 0) + (foursPay[second] ? 1 : 0);
                                result.numerator += paid > 0 ? units * paid : -units;
                            }
                    }
    // 2598960 * 20 = 51979200 equally likely deals; the fraction is not reduced.
    result.denominator = sets * ORDERS;
    return result;
}

// Expects 0 to 51 and keeps the suit: code 0, an ace, becomes 12, code 12, a king, becomes 11, and
// code 13, the next ace, becomes 25.
int FRExactReturn::fromCode(std::uint8_t code)
{
    const int rank = code % RANKS;  // 0 the ace, 1 the two .. 12 the king
    return code / RANKS * RANKS + (rank == 0 ? ACE : rank - 1);
}

}  // namespace kelvary_testing

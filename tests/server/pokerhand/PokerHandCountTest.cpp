// The classifier over every hand the poker tables can hold: each five-card hand of the 52 cards,
// each five-card hand with the joker (Pai Gow's 53-card deck), each two-card hand. The expected
// counts are derived by counting rank patterns and suit choices, not by a second classifier.
#include "Card.h"
#include "PokerHand.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <vector>

namespace kelvary {
namespace {

constexpr int DECK = 52;
constexpr std::int64_t RANKS = 13;
constexpr std::int64_t SUITS = 4;
// Five ranks in a row: ace-low (A..5) to ace-high (10..A).
constexpr std::int64_t STRAIGHT_RANKS = 10;

using Counts = std::map<int, std::int64_t>;

std::int64_t choose(std::int64_t n, std::int64_t k)
{
    if (k < 0 || k > n)
        return 0;
    std::int64_t result = 1;
    for (std::int64_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

std::int64_t power(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Calls `visit` with every `size`-card combination of the codes 0..deck-1, in a reused hand.
template <class Visit>
void forEveryHand(int deck, int size, std::vector<Card> fixed, Visit visit)
{
    std::vector<int> index(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        index[static_cast<std::size_t>(i)] = i;
    std::vector<Card> cards = fixed;
    cards.resize(fixed.size() + static_cast<std::size_t>(size));
    for (;;) {
        for (int i = 0; i < size; ++i)
            cards[fixed.size() + static_cast<std::size_t>(i)] = Card::fromCode(index[static_cast<std::size_t>(i)]);
        visit(cards);
        int i = size - 1;
        while (i >= 0 && index[static_cast<std::size_t>(i)] == deck - size + i)
            --i;
        if (i < 0)
            return;
        ++index[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < size; ++j)
            index[static_cast<std::size_t>(j)] = index[static_cast<std::size_t>(j - 1)] + 1;
    }
}

Counts classifyAll(int size, std::vector<Card> fixed)
{
    Counts counts;
    PokerHand hand;
    forEveryHand(DECK, size, std::move(fixed), [&](const std::vector<Card>& cards) {
        hand.setCards(cards);
        ++counts[hand.category()];
    });
    return counts;
}

// Sets of four different ranks that one more card completes to a straight: every four of the
// ten five-rank runs, each set counted once (a run of four lies in two runs of five).
struct FourRankStraights {
    std::int64_t all = 0;
    std::int64_t royal = 0;  // also holding the ten, the lowest card of a royal flush
};

FourRankStraights fourRankStraights()
{
    // Bit r - 1 stands for rank r (ace 1 .. king 13); the ace-high run uses the ace's bit too.
    std::vector<std::uint16_t> runs;
    for (int low = 1; low <= 10; ++low) {
        std::uint16_t run = 0;
        for (int rank = low; rank < low + 5; ++rank)
            run = static_cast<std::uint16_t>(run | (1u << ((rank - 1) % RANKS)));
        runs.push_back(run);
    }
    const std::uint16_t royalRun = runs.back();
    constexpr std::uint16_t TEN = 1u << 9;
    FourRankStraights found;
    for (std::uint16_t set = 0; set < (1u << RANKS); ++set) {
        if (std::popcount(set) != 4)
            continue;
        bool inRun = false;
        for (const std::uint16_t run : runs)
            inRun = inRun || (set & run) == set;
        if (!inRun)
            continue;
        ++found.all;
        if ((set & royalRun) == set && (set & TEN) != 0)
            ++found.royal;
    }
    return found;
}

TEST(PokerHandCounts, EveryHandOfTheDeckHasItsStandardCount)
{
    const std::int64_t straightFlushes = STRAIGHT_RANKS * SUITS;
    const std::int64_t royalFlushes = SUITS;
    const std::int64_t rankSetsOfFive = choose(RANKS, 5);
    const Counts expected = {
        {PokerHand::NOTHING, (rankSetsOfFive - STRAIGHT_RANKS) * (power(SUITS, 5) - SUITS)},
        {PokerHand::PAIR, RANKS * choose(4, 2) * choose(RANKS - 1, 3) * power(SUITS, 3)},
        {PokerHand::TWO_PAIRS, choose(RANKS, 2) * choose(4, 2) * choose(4, 2) * (RANKS - 2) * SUITS},
        {PokerHand::THREE_OF_A_KIND, RANKS * choose(4, 3) * choose(RANKS - 1, 2) * power(SUITS, 2)},
        {PokerHand::STRAIGHT, STRAIGHT_RANKS * (power(SUITS, 5) - SUITS)},
        {PokerHand::FLUSH, rankSetsOfFive * SUITS - straightFlushes},
        {PokerHand::FULL_HOUSE, RANKS * choose(4, 3) * (RANKS - 1) * choose(4, 2)},
        {PokerHand::FOUR_OF_A_KIND, RANKS * (DECK - 4)},
        {PokerHand::STRAIGHT_FLUSH, straightFlushes - royalFlushes},
        {PokerHand::ROYAL_FLUSH, royalFlushes},
    };
    // The derivation itself: the standard figures, adding up to every hand.
    EXPECT_EQ(expected.at(PokerHand::PAIR), 1098240);
    EXPECT_EQ(expected.at(PokerHand::NOTHING), 1302540);
    std::int64_t total = 0;
    for (const auto& [category, count] : expected)
        total += count;
    EXPECT_EQ(total, choose(DECK, 5));

    EXPECT_EQ(classifyAll(5, {}), expected);
}

// The joker is wild only as the rules of the classifier make it: it fills straights and flushes
// and raises a group by one, but four unmatched cards and the joker stay Nothing, and the joker
// beside jack, queen, king and ace of one suit is a straight flush (its lowest natural card is
// not the ten).
TEST(PokerHandCounts, EveryHandWithTheJokerHasTheCountOfItsRules)
{
    const FourRankStraights straights = fourRankStraights();
    ASSERT_EQ(straights.all, 41);
    ASSERT_EQ(straights.royal, 4);
    const std::int64_t fourDifferent = choose(RANKS, 4);
    const Counts expected = {
        {PokerHand::NOTHING, (fourDifferent - straights.all) * (power(SUITS, 4) - SUITS)},
        {PokerHand::THREE_OF_A_KIND, RANKS * choose(4, 2) * choose(RANKS - 1, 2) * power(SUITS, 2)},
        {PokerHand::STRAIGHT, straights.all * (power(SUITS, 4) - SUITS)},
        {PokerHand::FLUSH, (fourDifferent - straights.all) * SUITS},
        {PokerHand::FULL_HOUSE, choose(RANKS, 2) * choose(4, 2) * choose(4, 2)},
        {PokerHand::FOUR_OF_A_KIND, RANKS * choose(4, 3) * (RANKS - 1) * SUITS},
        {PokerHand::STRAIGHT_FLUSH, (straights.all - straights.royal) * SUITS},
        {PokerHand::FIVE_OF_A_KIND, RANKS},
        {PokerHand::JOKER_ROYAL_FLUSH, straights.royal * SUITS},
    };
    std::int64_t total = 0;
    for (const auto& [category, count] : expected)
        total += count;
    EXPECT_EQ(total, choose(DECK, 4));

    EXPECT_EQ(classifyAll(4, {Card::joker()}), expected);
}

TEST(PokerHandCounts, TwoCardHandsArePairsOrNothing)
{
    Counts expected = {{PokerHand::NOTHING, choose(DECK, 2) - RANKS * choose(4, 2)},
                       {PokerHand::PAIR, RANKS * choose(4, 2)}};
    EXPECT_EQ(classifyAll(2, {}), expected);
    // The joker beside any card is no pair: 52 more hands of Nothing.
    EXPECT_EQ(classifyAll(1, {Card::joker()}), (Counts{{PokerHand::NOTHING, DECK}}));
}

}  // namespace
}  // namespace kelvary

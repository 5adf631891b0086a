/*
 * Reduces a hand to a type and a list of ranks, so that beats needs just one number comparison
 * and, for equal types, one lexicographic vector comparison.
 */
#include "PGPHandValue.h"

#include "PGPCardOrder.h"
#include "PGPRankGroups.h"
#include "PokerHand.h"

#include <algorithm>

namespace kelvary {

namespace {

// The highest card of the straight A-2-3-4-5, with the ace counted 1.
constexpr int WHEEL_HIGH = 5;
constexpr int WHEEL = 1;
constexpr int OTHER_STRAIGHT = 0;

bool isStraight(int category) { return category == PokerHand::STRAIGHT || category == PokerHand::STRAIGHT_FLUSH; }

// Categories outside this list are replaced by the rank groups' own value.
bool typedByCategory(int category)
{
    return isStraight(category) || category == PokerHand::FLUSH || category == PokerHand::ROYAL_FLUSH ||
           category == PokerHand::JOKER_ROYAL_FLUSH;
}

}  // namespace

PGPHandValue::PGPHandValue(const std::vector<Card>& cards)
{
    const std::vector<Card> sorted = PGPCardOrder::sorted(cards);
    const int category = PokerHand(sorted).category();
    const PGPRankGroups groups(sorted);
    type_ = typedByCategory(category) ? category : groups.pairType();
    // Royal flushes match no branch and leave ranks_ empty, so two of the same type compare equal
    // and neither beats the other.
    if (isStraight(type_)) {
        ranks_ = straightRanks(sorted);
    } else if (type_ == PokerHand::FLUSH) {
        for (const Card& card : sorted)
            ranks_.push_back(PGPCardOrder::rank(card));
    } else if (type_ != PokerHand::ROYAL_FLUSH && type_ != PokerHand::JOKER_ROYAL_FLUSH) {
        ranks_ = groups.comparisonRanks();
    }
}

bool PGPHandValue::beats(const PGPHandValue& other) const
{
    if (type_ != other.type_)
        return type_ > other.type_;
    return ranks_ > other.ranks_;
}

// The first number puts the wheel on top: A-2-3-4-5 gives {1, 0}, while 10-J-Q-K-A gives {0, 10}.
// A joker is left out of the minimum, so joker-5-6-7-8 gives {0, 5}. Joker-2-3-4-5 counts as the
// wheel.
std::vector<int> PGPHandValue::straightRanks(const std::vector<Card>& cards)
{
    std::vector<int> naturals;
    for (const Card& card : cards) {
        if (!card.isJoker())
            naturals.push_back(card.rank() == Card::ACE ? PGPCardOrder::ACE_HIGH : card.rank());
    }
    const bool wheel = std::all_of(cards.begin(), cards.end(),
                                   [](const Card& card) { return card.isJoker() || card.rank() <= WHEEL_HIGH; });
    if (wheel)
        return {WHEEL, 0};
    return {OTHER_STRAIGHT, *std::min_element(naturals.begin(), naturals.end())};
}

}  // namespace kelvary

/*
 * Decides whether a player's high hand is worth at least the low hand. stands first settles what
 * the joker counts as, then compares poker categories. Ranks matter only when both hands are a
 * pair or both are nothing.
 */
#include "PGPSplitRule.h"

#include "PGPCardOrder.h"
#include "PokerHand.h"

#include <algorithm>

namespace kelvary {

namespace {

constexpr int HEARTS = 1;

bool keepsJoker(int category)
{
    return category == PokerHand::STRAIGHT || category == PokerHand::FLUSH || category == PokerHand::STRAIGHT_FLUSH ||
           category == PokerHand::ROYAL_FLUSH || category == PokerHand::FIVE_OF_A_KIND;
}

bool isJokerAndAce(const std::vector<Card>& low)
{
    return std::any_of(low.begin(), low.end(), [](const Card& card) { return card.isJoker(); }) &&
           std::any_of(low.begin(), low.end(), [](const Card& card) { return card.rank() == Card::ACE; });
}

}  // namespace

std::vector<Card> PGPSplitRule::valuedHigh(const std::vector<Card>& high)
{
    std::vector<Card> cards = PGPCardOrder::sorted(high);
    // The joker must still be in the hand here, since only then does the category show whether it
    // completes one of the hands that keep it.
    if (keepsJoker(PokerHand(cards).category()))
        return cards;
    std::replace_if(cards.begin(), cards.end(), [](const Card& card) { return card.isJoker(); }, Card(Card::ACE, HEARTS));
    return cards;
}

bool PGPSplitRule::stands(const std::vector<Card>& high, const std::vector<Card>& low)
{
    const PokerHand highHand(valuedHigh(high));
    const std::vector<Card> lowCards = PGPCardOrder::sorted(low);
    const PokerHand lowHand(lowCards);
    const int highCategory = highHand.category();
    const int lowCategory = isJokerAndAce(lowCards) ? PokerHand::PAIR : lowHand.category();

    if (lowCategory > highCategory)
        return false;
    // Equal pairs stand: nines low under nines high pass, tens low under nines high do not.
    if (lowCategory == PokerHand::PAIR && highCategory == PokerHand::PAIR)
        return lowHand.highestPairRank() <= highHand.highestPairRank();
    if (lowCategory == PokerHand::NOTHING && highCategory == PokerHand::NOTHING) {
        const std::vector<Card> highCards = PGPCardOrder::sorted(high);
        // Only as many high cards are compared as the low hand has, so the high hand must not be
        // shorter. With first ranks tied at 13, a second rank of 9 against 8 stands.
        for (std::size_t index = 0; index < lowCards.size(); ++index) {
            const int highRank = PGPCardOrder::rank(highCards[index]);
            const int lowRank = PGPCardOrder::rank(lowCards[index]);
            if (highRank != lowRank)
                return highRank > lowRank;
        }
    }
    return true;
}

}  // namespace kelvary

#include "BJHand.h"

#include <algorithm>

namespace kelvary {

namespace {

// What an ace adds when it counts 11 instead of 1.
constexpr int SOFT_ACE_BONUS = 10;

}  // namespace

int BJHand::cardValue(const Card& card) { return std::min(card.rank(), TEN_VALUE); }

int BJHand::value() const
{
    int sum = 0;
    bool hasAce = false;
    for (const Card& card : cards_) {
        sum += cardValue(card);
        hasAce = hasAce || card.rank() == Card::ACE;
    }
    if (hasAce && sum + SOFT_ACE_BONUS <= BLACKJACK)
        sum += SOFT_ACE_BONUS;
    return sum;
}

}  // namespace kelvary

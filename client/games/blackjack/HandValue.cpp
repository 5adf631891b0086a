/*
 * Derives a card's rank from its code modulo 13 and totals hands from those ranks, aces low first.
 */
#include "HandValue.h"

#include <algorithm>

namespace blackjack {

namespace {

constexpr std::int32_t kAceExtra = 10;
constexpr std::int32_t kAceHigh = 11;
constexpr std::int32_t kTen = 10;

std::int32_t rankOf(std::uint8_t card) { return card % HandValue::kCardsPerSuit + 1; }

}  // namespace

HandValue HandValue::of(std::span<const std::uint8_t> cards)
{
    HandValue value;
    bool hasAce = false;
    for (const std::uint8_t card : cards) {
        value.hard += std::min(rankOf(card), kTen);
        hasAce = hasAce || isAce(card);
    }
    value.cardCount = static_cast<std::int32_t>(cards.size());
    // Ace and six give hard 7 and best 17; with a nine added, hard is 16 and 26 would pass 21, so
    // best is 16.
    value.best = hasAce && value.hard + kAceExtra <= kBlackjack ? value.hard + kAceExtra : value.hard;
    return value;
}

std::int32_t HandValue::splitValue(std::uint8_t card)
{
    return isAce(card) ? kAceHigh : std::min(rankOf(card), kTen);
}

}  // namespace blackjack

#pragma once

#include <cstdint>
#include <span>

namespace blackjack {

// What a hand's cards are worth: every ace counts 1 in the hard total; the soft total counts
// one ace as 11 when that stays at 21 or less.
struct HandValue {
    static constexpr std::int32_t kBlackjack = 21;
    static constexpr std::int32_t kCardsPerSuit = 13;

    std::int32_t hard = 0;
    std::int32_t best = 0;
    std::int32_t cardCount = 0;

    static HandValue of(std::span<const std::uint8_t> cards);
    // Ace 11, two to nine their rank, ten and the faces 10: the value pairs are split by.
    static std::int32_t splitValue(std::uint8_t card);
    static bool isSeven(std::uint8_t card) { return card % kCardsPerSuit == 6; }
    static bool isAce(std::uint8_t card) { return card % kCardsPerSuit == 0; }
    static bool isTenValued(std::uint8_t card) { return card % kCardsPerSuit >= 9; }

    bool isSoft() const { return best != hard; }
    bool isBust() const { return hard > kBlackjack; }
    bool isTwoCard21() const { return cardCount == 2 && best == kBlackjack; }
};

}  // namespace blackjack

#pragma once

#include "Card.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary {

// A poker hand and its category, classified once when the cards are set. At most one joker
// is wild; the deuces-wild categories are set by that game itself.
class PokerHand {
public:
    enum Category : int {
        NOTHING = 0,
        PAIR = 1,
        TWO_PAIRS = 2,
        THREE_OF_A_KIND = 3,
        STRAIGHT = 4,
        FLUSH = 5,
        FULL_HOUSE = 6,
        FOUR_OF_A_KIND = 7,
        STRAIGHT_FLUSH = 8,
        ROYAL_FLUSH = 9,
        FIVE_OF_A_KIND = 10,
        JOKER_ROYAL_FLUSH = 11,
        DEUCES_ROYAL_FLUSH = 12,
        FOUR_DEUCES = 13,
    };

    static constexpr int ACE_HIGH = 14;

    PokerHand() = default;
    explicit PokerHand(const std::vector<Card>& cards) { setCards(cards); }

    void setCards(const std::vector<Card>& cards);
    void setCategory(int category) { category_ = category; }

    const std::vector<Card>& cards() const { return cards_; }
    const std::vector<std::uint8_t>& codes() const { return codes_; }
    int category() const { return category_; }
    // The category's name as the engines print it.
    static std::string categoryName(int category);

    // Ranks with the ace as 14 and the joker as 0, ascending.
    const std::vector<int>& ranks() const { return ranks_; }
    // Suits (joker 0), ascending.
    const std::vector<int>& suits() const { return suits_; }
    // For every non-joker rank held at least twice, its count.
    const std::vector<int>& groups() const { return groups_; }
    int largestGroup() const { return largestGroup_; }
    int largestSameSuit() const { return largestSameSuit_; }
    bool hasJoker() const { return hasJoker_; }
    int lowestRank() const { return lowestRank_; }
    // The highest rank held twice; without a pair the highest rank.
    int highestPairRank() const;

private:
    void deriveValues();
    int classify() const;
    bool isStraight() const;

    std::vector<Card> cards_;
    std::vector<std::uint8_t> codes_;
    int category_ = NOTHING;
    std::vector<int> ranks_;
    std::vector<int> suits_;
    std::vector<int> groups_;
    int largestGroup_ = 1;
    int largestSameSuit_ = 0;
    bool hasJoker_ = false;
    int lowestRank_ = 0;
};

}  // namespace kelvary

#pragma once

#include "Card.h"

#include <cstddef>
#include <vector>

namespace kelvary {

// Cards in the order dealt and their blackjack value.
class BJHand {
public:
    static constexpr int BLACKJACK = 21;
    static constexpr int TEN_VALUE = 10;

    // 1 for an ace, the rank for 2..10, 10 for the faces.
    static int cardValue(const Card& card);

    void add(const Card& card) { cards_.push_back(card); }
    const std::vector<Card>& cards() const { return cards_; }
    const Card& operator[](std::size_t index) const { return cards_[index]; }
    std::size_t size() const { return cards_.size(); }
    bool empty() const { return cards_.empty(); }

    // Every ace counts 1, except that one ace counts 11 when that keeps the total at 21 or less.
    int value() const;
    bool isTwoCard21() const { return cards_.size() == 2 && value() == BLACKJACK; }
    bool isBust() const { return value() > BLACKJACK; }

private:
    std::vector<Card> cards_;
};

}  // namespace kelvary

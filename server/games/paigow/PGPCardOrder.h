#pragma once

#include "Card.h"

#include <vector>

namespace kelvary {

// How the table orders cards: the joker above the ace, the ace above the king.
class PGPCardOrder {
public:
    static constexpr int ACE_HIGH = 14;
    static constexpr int JOKER_KEY = 15;

    // The sort key: 15 for the joker, 14 for an ace, otherwise the rank.
    static int key(const Card& card);
    // The rank as hands are valued: the ace and the joker 14, otherwise the rank.
    static int rank(const Card& card);
    // Descending by key, by exchange: every later card with a greater key than the card at a
    // position changes places with it, position after position. Which of two cards with equal
    // keys comes first follows from that procedure and nothing else.
    static std::vector<Card> sorted(std::vector<Card> cards);
};

}  // namespace kelvary

#pragma once

#include "Card.h"

#include <vector>

namespace kelvary {

// What a high or low hand is worth when it meets the dealer's. The type is the poker category
// for straights, flushes, straight flushes and royal flushes, otherwise the value of the hand's
// rank groups with the joker as an ace. Equal types compare rank by rank: groups before singles,
// flushes card by card, straights by their lowest natural card with A-2-3-4-5 above every other
// straight. Two royal flushes or two five aces never differ.
class PGPHandValue {
public:
    explicit PGPHandValue(const std::vector<Card>& cards);

    int type() const { return type_; }
    // Strictly better; a tie is no win.
    bool beats(const PGPHandValue& other) const;

private:
    static std::vector<int> straightRanks(const std::vector<Card>& cards);

    int type_;
    std::vector<int> ranks_;
};

}  // namespace kelvary

#pragma once

#include "AbstractCasinoManager.h"
#include "PokerHand.h"

#include <vector>

namespace kelvary {

// Where one five-card hand stands against another.
enum class HandOrder { Lower, Equal, Higher };

// The rules side of a stud table played against a dealer: the hand tests that weigh one
// five-card hand against another.
class PokerManager : public AbstractCasinoManager {
public:
    using AbstractCasinoManager::AbstractCasinoManager;

    // No pair, straight or flush, and an ace and a king as the two highest cards.
    static bool isAceKingHigh(const PokerHand& hand);
    // The higher category wins; within one category the ranks that matter for it decide.
    static HandOrder compare(const PokerHand& hand, const PokerHand& other);

private:
    // The ranks that decide between two hands of one category, most significant first (ace 14).
    static std::vector<int> tieBreakRanks(const PokerHand& hand);
};

}  // namespace kelvary

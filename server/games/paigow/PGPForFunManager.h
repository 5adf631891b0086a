#pragma once

#include "AbstractCasinoManager.h"
#include "Card.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Pai Gow table: seven cards each for the player and the dealer from a fresh deck of 52 cards
// and the joker; the player's split is checked, the dealer splits by the house way, high meets
// high and low meets low. Both won pays even money less 5%, one won is a push, and ties go to
// the dealer.
//
// A settled split comes back as a record: result = 10 × high outcome + low outcome, realResult =
// the number of hands won, regMoney = the player's net win, items = the dealer's split (the high
// hand's five cards, then the low hand's two).
class PGPForFunManager : public AbstractCasinoManager {
public:
    static constexpr int DECK_SIZE = 53;
    static constexpr std::size_t HAND_SIZE = 7;
    static constexpr std::size_t HIGH_HAND_SIZE = 5;
    // Both hands won: the stake back and 95% of it.
    static constexpr std::int64_t LARGEST_RETURN_IN_BETS = 2;
    static constexpr std::int32_t WIN_PERCENT = 95;
    // The record's result holds the high hand's outcome in its tens, the low hand's in its units.
    static constexpr int HIGH_OUTCOME_WEIGHT = 10;

    PGPForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // Checks the bet against the limits and the balance, takes it, counts the round and deals.
    // A refused bet changes nothing. The player's seven cards in the order dealt.
    const std::vector<Card>& deal(std::int32_t bet);
    // The player's split: the high hand's five cards, then the low hand's two. It must hold exactly
    // the seven cards dealt to the player; WrongSplitException (after a notice to the player) when
    // it does not or when the low hand is worth more than the high hand. Then the dealer splits,
    // the hands meet and the round is paid.
    RoundTotals settle(const std::vector<Card>& split);
    // The round is over: the stakes are closed and the cards put away.
    void closeRound();

    // Keeps this game's card codes for the start of the next deck. MessageNAKException for a code
    // that is no card, a card given twice or more cards than the deck holds.
    void stackCards(const std::vector<std::uint8_t>& codes);

private:
    // A shuffled deck with a pending stacked deck moved to its front; the other cards keep their
    // shuffled order, so every card is in it once.
    std::vector<Card> newDeck();
    void checkSplit(const std::vector<Card>& split) const;
    // Pays the outcome of the two hands; the player's net win.
    std::int32_t pay(int handsWon);

    std::vector<Card> deck_;
    std::vector<Card> playerCards_;
};

}  // namespace kelvary

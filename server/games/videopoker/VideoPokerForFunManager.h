#pragma once

#include "AbstractCasinoManager.h"
#include "VPPayTable.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The video poker machine: the deck of the round, the hand, the evaluation and the payment.
class VideoPokerForFunManager : public AbstractCasinoManager {
public:
    static constexpr int HAND_SIZE = 5;
    static constexpr int MIN_COINS = 1;
    static constexpr int MAX_COINS = VPPayTable::MAX_COINS;
    static constexpr int STANDARD_DECK = 52;
    static constexpr int JOKER_DECK = 53;

    // What a draw came to.
    struct Draw {
        std::vector<std::uint8_t> newCards;  // in the order of the replaced positions
        int result;
        std::int32_t paid;
    };

    VideoPokerForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The machine's start: its game number and variation become its table settings and the
    // variation's pay table is built.
    void startTable(std::int16_t variation);
    const VPPayTable& payTable() const { return payTable_; }

    // Checks the bet (a whole number of 1 to 5 coins of a positive denomination) before anything
    // is taken, takes it, shuffles a new deck and deals the hand. Refused with the balance as it
    // was (WrongAmountException).
    const std::vector<std::uint8_t>& deal(std::int32_t bet, std::int32_t denomination);
    // Replaces the cards at `positions` (distinct, each 0..4; MessageNAKException otherwise and
    // nothing changes) from the deck, evaluates the hand, pays it and closes the round.
    Draw draw(const std::vector<int>& positions);

    // Codes to lay over the start of the next deck, once; MessageNAKException for none, for a
    // code that is no card of this machine's deck or for more codes than the deck holds.
    void stackCards(std::vector<std::uint8_t> codes);

    std::int32_t denomination() const { return denomination_; }

private:
    int deckSize() const;
    static void checkPositions(const std::vector<int>& positions);

    VPPayTable payTable_;
    std::vector<std::uint8_t> deck_;
    std::vector<std::uint8_t> hand_;
    std::int32_t denomination_ = 0;
    int coins_ = 0;
};

}  // namespace kelvary

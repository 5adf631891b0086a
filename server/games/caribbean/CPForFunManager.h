#pragma once

#include "PokerHand.h"
#include "PokerManager.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Caribbean poker table: one deck per round, the player's five cards against the dealer's
// five (one shown at the deal), the ante and its raise, and the progressive side bet paid from
// the jackpot pot.
class CPForFunManager : public PokerManager {
public:
    static constexpr std::int32_t JACKPOT_START = 15000000;
    static constexpr std::int32_t SIDE_BET = 100;
    // What every played side bet adds to the pot.
    static constexpr std::int32_t SIDE_BET_SHARE = 50;
    static constexpr std::int32_t RAISE_FACTOR = 2;
    static constexpr std::size_t HAND_SIZE = 5;
    static constexpr int DECK_SIZE = 52;

    CPForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The game's start: a new jackpot thread with the start amount.
    void startGame();
    // Leaving the game: the round is closed and the jackpot thread has ended.
    void leaveGame();
    bool jackpotRunning() const { return jackpotRunning_; }

    // A new round without the side bet; its number.
    std::int32_t newRound();
    // Takes the side bet without a top-up; MessageNAKException when it is on already.
    void placeSideBet();
    bool sideBetPlaced() const { return sideBetPlaced_; }

    // Takes the ante and deals both hands. The limits, and the room in the balance for the
    // largest return, are checked before anything is taken.
    void deal(std::int32_t ante);
    const PokerHand& playerHand() const { return playerHand_; }
    // The dealer's up card first, then the four hidden cards.
    const PokerHand& dealerHand() const { return dealerHand_; }
    std::vector<std::uint8_t> dealerHiddenCodes() const;

    // Takes the raise and settles the round: the progressive, then ante and raise against the
    // dealer. regMoney is the net win from ante and raise, progMoney the jackpot payment.
    RoundTotals raise();

    // Keeps codes for the start of the next deck; MessageNAKException for a code outside the
    // deck, a repeated code or more codes than the deck holds.
    void stackCards(std::vector<std::uint8_t> codes);

    // What a winning raise is paid, as a multiple of the raise.
    static std::int32_t raiseMultiple(const PokerHand& player);
    // The dealer plays only with a pair or better, or ace and king high.
    static bool dealerQualifies(const PokerHand& dealer);
    // The progressive payment for a category, never more than the pot holds.
    static std::int32_t progressivePayment(int category, std::int32_t pot);

private:
    // A royal flush: ante and raise back, the raise at its top multiple, the ante even money,
    // and the whole pot when the side bet is on.
    std::int64_t largestReturn(std::int32_t ante) const;
    std::vector<std::uint8_t> shuffledDeck();
    std::int32_t payProgressive(int category);
    void settleAgainstDealer(std::int32_t raiseAmount, RoundTotals& totals);

    PokerHand playerHand_;
    PokerHand dealerHand_;
    std::int32_t ante_ = 0;
    bool sideBetPlaced_ = false;
    bool jackpotRunning_ = false;
};

}  // namespace kelvary

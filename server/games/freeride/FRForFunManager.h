#pragma once

#include "AbstractCasinoManager.h"
#include "Card.h"
#include "PokerHand.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// Whether the progressive side bet is played with a deal.
enum class SideBet { Off, On };
// Whether a decision lets one more unit ride.
enum class Ride { Pass, Bet };

// The Free Ride table: one deck per round, the player's three cards and two community cards,
// the units staked on them, the pay table with its cap and the progressive side bet.
class FRForFunManager : public AbstractCasinoManager {
public:
    static constexpr std::int32_t JACKPOT_START = 1000000;
    static constexpr std::int32_t SIDE_BET = 100;
    // The most the pay table pays in one round.
    static constexpr std::int32_t MAX_PAYOUT = 7500000;
    static constexpr std::size_t DEALT_CARDS = 3;
    static constexpr std::size_t HAND_SIZE = 5;
    static constexpr int DECK_SIZE = 52;
    // A single pair pays from tens up.
    static constexpr int LOWEST_PAYING_PAIR = 10;

    FRForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The game's start: a new jackpot thread with the start amount.
    void startGame();
    // Leaving the game: the round is closed and the jackpot thread has ended.
    void leaveGame();

    // Takes the first unit and the side bet (limits, balance and the room in it for the largest
    // return are checked before anything is taken) and deals; the player's three cards.
    std::vector<Card> deal(std::int32_t unit, SideBet sideBet);
    // Takes one more unit when it rides, then shows the next community card.
    // MessageNAKException when the hand is complete or nothing was dealt.
    Card reveal(Ride ride);
    // Pays the finished hand: the units back and the pay table's multiple of them (capped), and
    // the progressive with the side bet. result is the category after the pair rule, realResult
    // the outcome.
    RoundTotals settle();
    // Ends the round: stakes cleared, side bet off, hand emptied.
    void closeRound();

    bool sideBetPlaced() const { return sideBetPlaced_; }
    std::int32_t unit() const { return unit_; }

    // Keeps codes for the start of the next deck; MessageNAKException for a code outside the
    // deck, a repeated code or more codes than the deck holds.
    void stackCards(std::vector<std::uint8_t> codes);

    // The category that is paid: a pair below tens counts as nothing.
    static int paidCategory(const PokerHand& hand);
    static std::int32_t payoutMultiple(int category);
    // The progressive payment for a category; the pot is only read.
    static std::int32_t progressivePayment(int category, std::int32_t pot);

private:
    // Every unit ridden to a royal flush: the units back, the pay table's capped multiple of
    // them, and the whole pot when the side bet is on.
    std::int64_t largestReturn(std::int32_t unit, SideBet sideBet) const;
    std::vector<std::uint8_t> shuffledDeck();

    std::vector<Card> deck_;
    std::vector<Card> hand_;
    std::int32_t unit_ = 0;
    bool sideBetPlaced_ = false;
};

}  // namespace kelvary

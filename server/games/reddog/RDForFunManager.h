#pragma once

#include "AbstractCasinoManager.h"
#include "Card.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Red Dog table: two cards from a fresh single deck; consecutive ranks push, a pair draws a
// third card at once (three of a kind pays 11 to 1), and a spread lets the player raise by the
// bet before the third card, which wins when its rank lies strictly between the first two.
//
// Every settlement comes back as a record: result = the outcome (RDResult), realResult = the
// combination (RDCombination), regMoney = the amount paid back, items = the cards just dealt.
class RDForFunManager : public AbstractCasinoManager {
public:
    static constexpr int DECK_SIZE = 52;
    // Three of a kind at the deal pays 12 bets back, a raised spread of 1 pays 12 of the 2 bets
    // staked: the most a round can return.
    static constexpr std::int64_t LARGEST_RETURN_IN_BETS = 12;

    enum class Decision { Raise, NoRaise };

    RDForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // Checks the bet against the limits and the balance, counts the round, takes the bet and
    // deals two cards, and a third at once after a pair. A refused bet changes nothing.
    RoundTotals deal(std::int32_t bet);
    // The player's answer to a spread: a raise first takes the stake again. Then the third card.
    // MessageNAKException when no spread waits for a decision.
    RoundTotals decide(Decision decision);
    // The round is over: the stakes are closed and the cards put away.
    void closeRound();

    // Keeps card codes for the start of the next deck. MessageNAKException for a code outside
    // 0..51, a card given twice or more cards than a deck holds.
    void stackCards(std::vector<std::uint8_t> codes);

private:
    // The rank with the ace high.
    static int order(const Card& card);
    // A shuffled deck with a pending stacked deck moved to its front; the other cards keep their
    // shuffled order, so every card is in it once.
    std::vector<Card> newDeck();

    RoundTotals evaluateFirstTwo();
    RoundTotals evaluatePairThird();
    RoundTotals evaluateDecision();
    // Pays the record's amount (also nothing, which still reports the balance) and closes the
    // spread.
    void settle(const RoundTotals& totals);

    std::vector<Card> deck_;
    std::vector<Card> hand_;
    // The spread while a decision is open; 0 otherwise.
    int spread_ = 0;
};

}  // namespace kelvary

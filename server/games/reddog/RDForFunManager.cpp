/*
 * Plays a round of Red Dog: takes the bet, deals from a fresh deck, works out the result and pays
 * it. deal settles at once when the two cards are consecutive, and after a third card when they
 * are a pair. Otherwise spread_ stays above zero until decide draws the third card from the same
 * deck_ and settles. closeRound then clears the hand.
 */
#include "RDForFunManager.h"

#include "CasinoExceptions.h"
#include "RDMessageTypes.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int ACE_HIGH = 14;
constexpr std::size_t FIRST_CARDS = 2;
constexpr std::size_t THIRD_CARD = 2;
// The winnings per unit staked, by result (RD_RESULT_PUSH .. RD_RESULT_THREE_OF_A_KIND).
constexpr std::array<std::int32_t, 6> MULTIPLIERS = {0, 5, 4, 2, 1, 11};

// Stake back plus the winnings of the result.
std::int32_t paidFor(int result, std::int32_t stake)
{
    // The stake was withdrawn earlier, so it comes back with the winnings: a spread of 1 on a
    // stake of 20 gives 5 * 20 + 20 = 120. The result is an array index, so only push to three of
    // a kind may be passed.
    return MULTIPLIERS[static_cast<std::size_t>(result)] * stake + stake;
}

// Spreads 1 to 3 have results of their own; every wider spread pays even money.
int resultOfSpread(int spread) { return std::min(spread, static_cast<int>(RD_RESULT_SPREAD_4_TO_11)); }

std::string cardsText(const std::vector<Card>& cards)
{
    std::string text;
    for (const Card& card : cards)
        text.append(" ").append(card.toString());
    return text;
}

}  // namespace

RDForFunManager::RDForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

int RDForFunManager::order(const Card& card) { return card.rank() == Card::ACE ? ACE_HIGH : card.rank(); }

RoundTotals RDForFunManager::deal(std::int32_t bet)
{
    checkBetLimits(bet, limits().front());
    // The 64-bit factor keeps the product from overflowing. Both checks stand ahead of nextRound
    // and withdraw, so a bet refused by them counts no round and costs nothing.
    requireRoomFor(LARGEST_RETURN_IN_BETS * bet);
    nextRound();
    withdraw(bet);
    deck_ = newDeck();
    hand_.assign(deck_.begin(), deck_.begin() + FIRST_CARDS);
    RoundTotals totals = evaluateFirstTwo();
    if (totals.realResult == RD_COMB_PAIR) {
        hand_.push_back(deck_[THIRD_CARD]);
        totals = evaluatePairThird();
    }
    totals.items.assign(hand_.begin(), hand_.end());
    ServerLog::log("paid" + std::to_string(totals.regMoney) + " comb " + std::to_string(totals.realResult) + " res " +
                   std::to_string(totals.result) + " Cards on server" + cardsText(hand_));
    return totals;
}

RoundTotals RDForFunManager::decide(Decision decision)
{
    // Two cards alone do not prove an open choice: after consecutive ranks the hand also holds
    // two, but spread_ is 0.
    if (hand_.size() != FIRST_CARDS || spread_ <= 0)
        throw MessageNAKException("No spread waits for a decision");
    // Taken before the card is drawn, so a withdrawal that throws leaves the choice open.
    if (decision == Decision::Raise)
        withdraw(sideStake());
    hand_.push_back(deck_[THIRD_CARD]);
    RoundTotals totals = evaluateDecision();
    totals.items.emplace_back(hand_.back());
    ServerLog::log("paid" + std::to_string(totals.regMoney) + " comb " + std::to_string(totals.realResult) + " res " +
                   std::to_string(totals.result) + " Cards on server" + cardsText(hand_));
    return totals;
}

void RDForFunManager::closeRound()
{
    endRound();
    hand_.clear();
    spread_ = 0;
}

void RDForFunManager::stackCards(std::vector<std::uint8_t> codes)
{
    // Validation has to come before the move empties the list, and a refused list never reaches
    // stackDeck.
    StackedDeck::validate(codes, StackedDeck::deck(DECK_SIZE, "given twice"));
    stackDeck(std::move(codes));
}

std::vector<Card> RDForFunManager::newDeck()
{
    std::vector<Card> deck;
    for (const std::uint8_t code : stackedDeck().onTopOf(Shuffler::shoe(1, DECK_SIZE)))
        deck.push_back(Card::fromCode(code));
    return deck;
}

RoundTotals RDForFunManager::evaluateFirstTwo()
{
    ServerLog::log("getResult 1 bet = " + std::to_string(sideStake()));
    const int first = order(hand_[0]);
    const int second = order(hand_[1]);
    RoundTotals totals;
    totals.result = RD_RESULT_NONE;
    if (first == second) {
        // A pair is not settled here; deal adds the third card and evaluatePairThird pays.
        spread_ = 0;
        totals.realResult = RD_COMB_PAIR;
        return totals;
    }
    // The number of ranks strictly between the cards: 7 and jack give |7 - 11| - 1 = 3, king and
    // ace 0, two and ace 11.
    spread_ = std::abs(first - second) - 1;
    if (spread_ > 0) {
        totals.realResult = spread_;
        return totals;
    }
    totals.realResult = RD_COMB_CONSECUTIVE;
    totals.result = RD_RESULT_PUSH;
    totals.regMoney = sideStake();
    settle(totals);
    return totals;
}

RoundTotals RDForFunManager::evaluatePairThird()
{
    ServerLog::log("getResult 2 bet = " + std::to_string(sideStake()));
    RoundTotals totals;
    if (order(hand_[THIRD_CARD]) == order(hand_[0])) {
        totals.realResult = RD_COMB_THREE_OF_A_KIND;
        totals.result = RD_RESULT_THREE_OF_A_KIND;
        totals.regMoney = paidFor(RD_RESULT_THREE_OF_A_KIND, sideStake());
    } else {
        totals.realResult = RD_COMB_PAIR;
        totals.result = RD_RESULT_PUSH;
        totals.regMoney = sideStake();
    }
    settle(totals);
    return totals;
}

RoundTotals RDForFunManager::evaluateDecision()
{
    ServerLog::log("getResult 3 bet = " + std::to_string(sideStake()));
    const int low = std::min(order(hand_[0]), order(hand_[1]));
    const int high = std::max(order(hand_[0]), order(hand_[1]));
    const int third = order(hand_[THIRD_CARD]);
    RoundTotals totals;
    totals.realResult = RD_COMB_NONE;
    totals.result = RD_RESULT_NONE;
    // A third card equal to either end loses. With 5 and 9 only 6, 7 and 8 win; the spread of 3
    // pays 2 to 1, so a stake of 10 returns 30.
    if (low < third && third < high) {
        totals.result = resultOfSpread(spread_);
        totals.regMoney = paidFor(totals.result, sideStake());
    }
    // Has to follow the use of spread_ above, because settle sets it to 0.
    settle(totals);
    return totals;
}

void RDForFunManager::settle(const RoundTotals& totals)
{
    payWin(totals.regMoney);
    spread_ = 0;
}

}  // namespace kelvary

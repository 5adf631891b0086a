/*
 * Plays the machine's rounds: a deal takes the bet and lays out five cards, a draw swaps some of
 * them, pays the result and closes the round. The deck, the hand, the coins and the denomination
 * are kept from the deal to the draw, so the payment follows the stake that was taken. Any machine
 * other than Jacks or Better needs startTable first, because the variation decides the deck size,
 * the evaluation and the pay table.
 */
#include "VideoPokerForFunManager.h"

#include "CasinoExceptions.h"
#include "RoundTotals.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"
#include "VPHandEvaluator.h"
#include "VPMessageTypes.h"

#include <algorithm>

namespace kelvary {

using mms::ServerLog;

VideoPokerForFunManager::VideoPokerForFunManager(CasinoServerListener& listener, CasinoAccount& account,
                                                 std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber), payTable_(VPPayTable::forVariation(VP_JACKS_OR_BETTER))
{
}

void VideoPokerForFunManager::startTable(std::int16_t variation)
{
    setTableSettings(gameNumber(), variation);
    payTable_ = VPPayTable::forVariation(variation);
}

int VideoPokerForFunManager::deckSize() const { return variation() == VP_JOKERS_WILD ? JOKER_DECK : STANDARD_DECK; }

const std::vector<std::uint8_t>& VideoPokerForFunManager::deal(std::int32_t bet, std::int32_t denomination)
{
    if (denomination <= 0)
        throw WrongAmountException("A denomination of " + std::to_string(denomination) + " cents");
    // At a denomination of 100, a bet of 250 is refused here, while 500 goes on as 5 coins.
    if (bet <= 0 || bet % denomination != 0)
        throw WrongAmountException("A bet of " + std::to_string(bet) + " is no whole number of coins");
    const std::int32_t coins = bet / denomination;
    if (coins < MIN_COINS || coins > MAX_COINS)
        throw WrongAmountException("A bet of " + std::to_string(coins) + " coins");
    // Room for the best payment is checked before the bet is taken. Five coins of 100 at Jacks or
    // Better ask for 5000 * 100 = 500000; the product is made in 64 bits because a large
    // denomination would overflow 32.
    requireRoomFor(std::int64_t{payTable_.highestAmount(coins)} * denomination,
                   "The balance could not hold the best hand of this bet");

    withdraw(bet);
    denomination_ = denomination;
    coins_ = coins;
    deck_ = Shuffler::shoe(1, deckSize());
    // The stacked codes must be laid before the hand is copied from the deck, or they would miss
    // the first five cards.
    applyStackedDeck(deck_);
    hand_.assign(deck_.begin(), deck_.begin() + HAND_SIZE);
    return hand_;
}

void VideoPokerForFunManager::checkPositions(const std::vector<int>& positions)
{
    std::vector<bool> seen(HAND_SIZE, false);
    for (const int position : positions) {
        if (position < 0 || position >= HAND_SIZE)
            throw MessageNAKException("No card at position " + std::to_string(position));
        if (seen[static_cast<std::size_t>(position)])
            throw MessageNAKException("Position " + std::to_string(position) + " is replaced twice");
        seen[static_cast<std::size_t>(position)] = true;
    }
}

VideoPokerForFunManager::Draw VideoPokerForFunManager::draw(const std::vector<int>& positions)
{
    if (hand_.size() != HAND_SIZE)
        throw MessageNAKException("No hand has been dealt");
    checkPositions(positions);
    std::vector<int> replaced = positions;
    // Sorting hands the cards out by ascending position, whatever order the request had: {4, 1}
    // puts deck_[5] at position 1 and deck_[6] at position 4.
    std::sort(replaced.begin(), replaced.end());
    Draw outcome{{}, VP_NOTHING, 0};
    std::size_t next = HAND_SIZE;
    for (const int position : replaced) {
        const std::uint8_t card = deck_[next++];
        hand_[static_cast<std::size_t>(position)] = card;
        outcome.newCards.push_back(card);
    }

    outcome.result = VPHandEvaluator::evaluate(variation(), hand_);
    // A result without a row in this variation pays nothing, the same as VP_NOTHING.
    const Payout* row = outcome.result == VP_NOTHING ? nullptr : payTable_.row(outcome.result);
    if (row)
        outcome.paid = static_cast<std::int32_t>(std::int64_t{row->amount(coins_)} * denomination_);
    if (outcome.paid > 0)
        deposit(outcome.paid);
    endRound();

    RoundTotals totals;
    totals.result = outcome.result;
    totals.realResult = outcome.result;
    totals.regMoney = outcome.paid;
    for (const std::uint8_t card : outcome.newCards)
        totals.items.emplace_back(Card::fromCode(card));
    ServerLog::log("Result " + std::to_string(outcome.result) + (row ? " " + row->name() : std::string()) +
                   " money = " + std::to_string(outcome.paid) + " " + totals.toString());
    return outcome;
}

void VideoPokerForFunManager::stackCards(std::vector<std::uint8_t> codes)
{
    if (codes.empty())
        throw MessageNAKException("A stacked deck without cards");
    // The machine's deck, jokers and all; a card may come more than once.
    const auto cards = static_cast<std::size_t>(deckSize());
    const StackedDeck::Rules machineDeck{
        .length = cards, .holder = "deck", .codes = cards, .outside = "is not in the deck", .repeated = {}};
    StackedDeck::validate(codes, machineDeck);
    stackDeck(std::move(codes));
}

}  // namespace kelvary

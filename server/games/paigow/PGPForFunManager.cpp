/*
 * Runs a Pai Gow round from bet to payment. deal takes the bet and builds a deck whose first seven
 * cards are the player's and next seven the dealer's. settle checks the player's split, has
 * PGPHouseWay split the dealer's cards, compares the hands through PGPHandValue and pays;
 * closeRound then ends the round. settle relies on the deck_ and playerCards_ left by deal.
 */
#include "PGPForFunManager.h"

#include "CasinoExceptions.h"
#include "GameResources.h"
#include "PGPCardCode.h"
#include "PGPHandValue.h"
#include "PGPHouseWay.h"
#include "PGPSplitRule.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "WrongSplitException.h"

#include <algorithm>
#include <bitset>

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int BOTH_HANDS = 2;
constexpr int ONE_HAND = 1;
constexpr std::int32_t PERCENT = 100;

// Each card gets a space in front, so the text can follow a label directly. The iterator form lets
// newDeck print just the stacked front.
std::string cardsText(std::vector<Card>::const_iterator first, std::vector<Card>::const_iterator last)
{
    std::string text;
    for (auto card = first; card != last; ++card)
        text.append(" ").append(card->toString());
    return text;
}

std::string cardsText(const std::vector<Card>& cards) { return cardsText(cards.begin(), cards.end()); }

}  // namespace

PGPForFunManager::PGPForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

const std::vector<Card>& PGPForFunManager::deal(std::int32_t bet)
{
    checkBetLimits(bet, limits().front());
    // The factor is 64 bits wide, so doubling a large bet cannot overflow.
    requireRoomFor(LARGEST_RETURN_IN_BETS * bet);
    withdraw(bet);
    ServerLog::log("bet " + std::to_string(sideStake()));
    // The round is counted and the deck built only once the bet has passed the checks and been
    // taken.
    nextRound();
    deck_ = newDeck();
    ServerLog::log("Cards :" + cardsText(deck_));
    playerCards_.assign(deck_.begin(), deck_.begin() + HAND_SIZE);
    return playerCards_;
}

RoundTotals PGPForFunManager::settle(const std::vector<Card>& split)
{
    // This throws before any hand is compared or paid, and it guarantees the seven cards that the
    // slices below need.
    checkSplit(split);
    const std::vector<Card> high(split.begin(), split.begin() + HIGH_HAND_SIZE);
    const std::vector<Card> low(split.begin() + HIGH_HAND_SIZE, split.end());
    const auto dealerCards = deck_.begin() + HAND_SIZE;
    const PGPSplit dealer = PGPHouseWay({dealerCards, dealerCards + HAND_SIZE}).split();
    const int highWon = PGPHandValue(high).beats(PGPHandValue(dealer.high)) ? 1 : 0;
    const int lowWon = PGPHandValue(low).beats(PGPHandValue(dealer.low)) ? 1 : 0;

    RoundTotals totals;
    // High won and low lost gives result 10 and realResult 1, a push; both won gives 11 and 2.
    totals.result = HIGH_OUTCOME_WEIGHT * highWon + lowWon;
    totals.realResult = highWon + lowWon;
    const std::int32_t stake = sideStake();
    totals.regMoney = pay(totals.realResult);
    totals.items.assign(dealer.high.begin(), dealer.high.end());
    totals.items.insert(totals.items.end(), dealer.low.begin(), dealer.low.end());
    ServerLog::log(" Total bet " + std::to_string(stake) + " paid " + std::to_string(totals.regMoney) + " result = " +
                   std::to_string(totals.result) + " long/high =" + std::to_string(highWon) + " short/low " +
                   std::to_string(lowWon));
    return totals;
}

void PGPForFunManager::closeRound()
{
    endRound();
    // With no player cards left, a further split fails the permutation check until the next deal.
    playerCards_.clear();
}

void PGPForFunManager::stackCards(const std::vector<std::uint8_t>& codes)
{
    if (codes.size() > DECK_SIZE)
        throw MessageNAKException("A stacked deck longer than the deck");
    std::vector<std::uint8_t> cardCodes;
    std::bitset<DECK_SIZE> seen;
    // Codes arrive in this game's numbering and are kept in Card's own. For example, 0 decodes to
    // the two of diamonds and 12 to its ace. Nothing is stored until the whole list has passed.
    for (const std::uint8_t code : codes) {
        const std::optional<Card> card = PGPCardCode::decode(code);
        if (!card)
            throw MessageNAKException("Stacked card code " + std::to_string(code) + " is no card");
        const auto cardCode = static_cast<std::uint8_t>(card->code());
        if (seen.test(cardCode))
            throw MessageNAKException("Stacked card " + card->toString() + " given twice");
        seen.set(cardCode);
        cardCodes.push_back(cardCode);
    }
    stackDeck(std::move(cardCodes));
}

std::vector<Card> PGPForFunManager::newDeck()
{
    // Counted before onTopOf runs, so the log line below can show just the stacked cards.
    const std::size_t stacked = stackedDeck().pending();
    std::vector<Card> deck;
    for (const std::uint8_t code : stackedDeck().onTopOf(Shuffler::shoe(1, DECK_SIZE)))
        deck.push_back(Card::fromCode(code));
    if (stacked > 0)
        ServerLog::log("SD Cards :" + cardsText(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(stacked)));
    return deck;
}

void PGPForFunManager::checkSplit(const std::vector<Card>& split) const
{
    // The size comes first, because the slices further down assume seven cards.
    if (split.size() != HAND_SIZE) {
        listener().showNotice(GameResources::getString("JCPGP_NAKSelect"));
        throw WrongSplitException("A split of " + std::to_string(split.size()) + " cards");
    }
    if (!std::is_permutation(split.begin(), split.end(), playerCards_.begin(), playerCards_.end())) {
        listener().showNotice(GameResources::getString("JCPGP_Reselect"));
        throw WrongSplitException("A split of other cards than the player's:" + cardsText(split));
    }
    const std::vector<Card> high(split.begin(), split.begin() + HIGH_HAND_SIZE);
    const std::vector<Card> low(split.begin() + HIGH_HAND_SIZE, split.end());
    if (!PGPSplitRule::stands(high, low)) {
        ServerLog::log("Split is NOT valid " + cardsText(split));
        listener().showNotice(
            std::vector<std::string>{GameResources::getString("JCPGP_NAKSplit"), GameResources::getString("JCPGP_Reselect")});
        throw WrongSplitException("The low hand is worth more than the high hand");
    }
    ServerLog::log("Split is valid" + cardsText(split));
}

// The stake was taken at the deal, so a loss pays nothing and only reports -stake. With a stake of
// 100, two hands won pay 195 and return 95, while one pays 100 and returns 0. Integer division
// rounds the win down: a stake of 15 nets 14.
std::int32_t PGPForFunManager::pay(int handsWon)
{
    const std::int32_t stake = sideStake();
    if (handsWon == BOTH_HANDS) {
        const std::int32_t net = stake * WIN_PERCENT / PERCENT;
        payWin(stake + net);
        return net;
    }
    if (handsWon == ONE_HAND) {
        payWin(stake);
        return 0;
    }
    return -stake;
}

}  // namespace kelvary

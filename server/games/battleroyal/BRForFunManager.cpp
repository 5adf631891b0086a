/*
 * Plays Battle Royal rounds, each on a freshly shuffled deck. deal() takes the bet and settles the
 * first pair of cards; on equal ranks nothing is paid, and battle() or surrender() finishes the
 * round. hand_ links these calls: its size gives the place of the next cards in deck_ and helps to
 * show whether a battle or surrender is still open. closeRound() empties it again.
 */
#include "BRForFunManager.h"

#include "BRMessageTypes.h"
#include "CasinoExceptions.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int ACE_HIGH = 14;

std::string cardsText(const std::vector<Card>& cards)
{
    std::string text;
    for (const Card& card : cards)
        text.append(" ").append(card.toString());
    return text;
}

}  // namespace

BRForFunManager::BRForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

int BRForFunManager::order(const Card& card) { return card.rank() == Card::ACE ? ACE_HIGH : card.rank(); }

RoundTotals BRForFunManager::deal(std::int32_t bet)
{
    checkBetLimits(bet, limits().front());
    // The product is 64-bit, so five times a large bet cannot overflow, and the check runs before
    // the round is counted or money moves.
    requireRoomFor(LARGEST_RETURN_IN_BETS * bet);
    nextRound();
    withdraw(bet);
    deck_ = newDeck();
    hand_.clear();
    const std::vector<Card> cards = dealPair();
    RoundTotals totals = settle(Battle::No);
    totals.items.assign(cards.begin(), cards.end());
    return totals;
}

RoundTotals BRForFunManager::battle()
{
    requireEqualRanks();
    // If taking the second stake throws, hand_ still has its two cards and a surrender stays
    // possible.
    withdraw(sideStake());
    const std::vector<Card> cards = dealPair();
    RoundTotals totals = settle(Battle::Yes);
    totals.items.assign(cards.begin(), cards.end());
    return totals;
}

RoundTotals BRForFunManager::surrender()
{
    requireEqualRanks();
    RoundTotals totals;
    totals.result = BR_RESULT_SURRENDER;
    totals.regMoney = sideStake() / 2;
    payWin(totals.regMoney);
    // The hand is closed: a battle after the surrender finds no equal ranks to settle.
    hand_.clear();
    ServerLog::log(" money deposited = " + std::to_string(totals.regMoney));
    return totals;
}

void BRForFunManager::closeRound()
{
    endRound();
    hand_.clear();
}

void BRForFunManager::stackCards(std::vector<std::uint8_t> codes)
{
    StackedDeck::validate(codes, StackedDeck::deck(DECK_SIZE, "given twice"));
    stackDeck(std::move(codes));
}

std::vector<Card> BRForFunManager::newDeck()
{
    std::vector<Card> deck;
    for (const std::uint8_t code : stackedDeck().onTopOf(Shuffler::shoe(1, DECK_SIZE)))
        deck.push_back(Card::fromCode(code));
    return deck;
}

// Two cards are a dealt pair not yet fought over: a battle makes them four, a surrender or a
// closed round none. The same test therefore refuses a second battle.
void BRForFunManager::requireEqualRanks() const
{
    if (hand_.size() != 2 || order(hand_[0]) != order(hand_[1]))
        throw MessageNAKException("No equal ranks wait for a battle or a surrender");
}

// hand_.size() is the number of cards already used, so a deal takes deck cards 0 and 1 and a
// battle takes 2 and 3.
std::vector<Card> BRForFunManager::dealPair()
{
    // The dealer's card comes first, then the player's.
    const std::vector<Card> cards(deck_.begin() + static_cast<std::ptrdiff_t>(hand_.size()),
                                  deck_.begin() + static_cast<std::ptrdiff_t>(hand_.size() + 2));
    hand_.insert(hand_.end(), cards.begin(), cards.end());
    ServerLog::log("Cards :" + cardsText(hand_));
    return cards;
}

RoundTotals BRForFunManager::settle(Battle battle)
{
    const int dealer = order(hand_[hand_.size() - 2]);
    const int player = order(hand_.back());
    RoundTotals totals;
    if (dealer == player && battle == Battle::No) {
        ServerLog::log("No result as should be WAR!!!. ");
        totals.result = BR_RESULT_EQUAL;
        return totals;
    }
    ServerLog::log("Go get Result. ");
    const std::int32_t stake = sideStake();
    if (player > dealer) {
        totals.result = BR_RESULT_PLAYER_WINS;
        // After a battle the stake counts both bets. With a bet of 10 it is 20, and a win pays 20
        // / 2 + 20 = 30: one bet returned, the other paid even money.
        totals.regMoney = battle == Battle::Yes ? stake / 2 + stake : 2 * stake;
    } else if (player == dealer) {
        totals.result = BR_RESULT_EQUAL;
        // A tied battle on the same bet pays 3 * 10 + 20 = 50, the five bets that deal() made room
        // for.
        totals.regMoney = 3 * (stake / 2) + stake;
    } else {
        totals.result = BR_RESULT_DEALER_WINS;
    }
    ServerLog::log(" money deposited = " + std::to_string(totals.regMoney));
    payWin(totals.regMoney);
    return totals;
}

}  // namespace kelvary

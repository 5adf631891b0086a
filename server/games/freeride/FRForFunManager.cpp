/*
 * Plays a poker round in which three cards are dealt and two more are shown one at a time, with a
 * stake possible before each. A round runs through deal, two reveals, settle and closeRound. The
 * size of the hand tracks the progress: empty means nothing is dealt, three or four that a card is
 * still to come, five that the hand can be settled. The deck, the unit and the side bet flag set
 * by the deal serve the later steps.
 */
#include "FRForFunManager.h"

#include "CasinoExceptions.h"
#include "FRMessageTypes.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

#include <algorithm>
#include <array>

namespace kelvary {

namespace {

// Multiples of every unit staked, by category: nothing to royal flush.
constexpr std::array<std::int32_t, PokerHand::ROYAL_FLUSH + 1> PAYOUT_MULTIPLES = {0, 1, 2, 3, 5, 8, 11, 50, 200, 1000};

// Fixed payments that do not depend on the pot, unlike those for a straight flush and a royal
// flush.
constexpr std::int32_t FLUSH_PAYMENT = 10000;
constexpr std::int32_t FULL_HOUSE_PAYMENT = 15000;
constexpr std::int32_t FOUR_OF_A_KIND_PAYMENT = 25000;
// A straight flush takes this percentage of the pot.
constexpr std::int64_t STRAIGHT_FLUSH_PERCENT = 10;
constexpr std::int64_t PERCENT = 100;

// The deal's unit and one more for each community card.
constexpr std::int64_t MOST_UNITS = 1 + FRForFunManager::HAND_SIZE - FRForFunManager::DEALT_CARDS;

}  // namespace

FRForFunManager::FRForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

void FRForFunManager::startGame() { startJackpot(JACKPOT_START); }

void FRForFunManager::leaveGame() { endGame(); }

std::vector<Card> FRForFunManager::deal(std::int32_t unit, SideBet sideBet)
{
    checkBetLimits(unit, limits().front());
    requireRoomFor(largestReturn(unit, sideBet));
    // The unit's withdrawal tops the balance up when it cannot cover the unit; the side bet
    // has no top-up, so a balance that covers the unit but not both refuses the deal.
    if (sideBet == SideBet::On && canAfford(unit) && !canAfford(std::int64_t{unit} + SIDE_BET))
        throw WrongAmountException();
    withdraw(unit);
    if (sideBet == SideBet::On)
        placeBet(SIDE_BET);
    // Recorded only after the money is taken, so a stake that is refused by exception leaves the
    // earlier flag, unit, deck and hand as they were.
    sideBetPlaced_ = sideBet == SideBet::On;
    unit_ = unit;
    deck_.clear();
    for (const std::uint8_t code : shuffledDeck())
        deck_.push_back(Card::fromCode(code));
    hand_.assign(deck_.begin(), deck_.begin() + DEALT_CARDS);
    return hand_;
}

std::int64_t FRForFunManager::largestReturn(std::int32_t unit, SideBet sideBet) const
{
    // Three units at most, in 64 bits. A unit of 2500 gives 7500 staked and 7500 * 1000 = 7500000
    // paid, exactly the cap; for larger units only the returned stake still grows.
    const std::int64_t units = MOST_UNITS * unit;
    const std::int64_t paid = std::min<std::int64_t>(units * payoutMultiple(PokerHand::ROYAL_FLUSH), MAX_PAYOUT);
    return units + paid + (sideBet == SideBet::On ? progressivePayment(PokerHand::ROYAL_FLUSH, jackpotAmount()) : 0);
}

Card FRForFunManager::reveal(Ride ride)
{
    if (hand_.empty() || hand_.size() >= HAND_SIZE)
        throw MessageNAKException("No community card to show");
    // The unit is taken before the card is added, so a withdrawal that throws shows nothing and
    // leaves the hand unchanged.
    if (ride == Ride::Bet)
        withdraw(unit_);
    // The deck keeps the dealt cards, so the hand's size is the index of the next one: deck_[3]
    // after the deal, then deck_[4].
    const Card card = deck_[hand_.size()];
    hand_.push_back(card);
    return card;
}

RoundTotals FRForFunManager::settle()
{
    if (hand_.size() != HAND_SIZE)
        throw MessageNAKException("The hand is not complete");
    const int category = paidCategory(PokerHand(hand_));
    const std::int32_t stake = sideStake();
    RoundTotals totals;
    totals.result = category;
    // Multiplied in 64 bits and capped before the cast below, so the cast cannot cut the amount.
    const std::int64_t regular = std::int64_t{stake} * payoutMultiple(category);
    totals.realResult = regular > 0 ? FR_OUTCOME_WIN : FR_OUTCOME_LOSS;
    totals.regMoney = static_cast<std::int32_t>(std::min<std::int64_t>(regular, MAX_PAYOUT));
    // Compares the uncapped amount: a stake of 7500 at 1000 times gives exactly 7500000 and stays
    // a plain win, while 8000 gives 8000000 and is marked as capped.
    if (regular > MAX_PAYOUT)
        totals.realResult = FR_OUTCOME_WIN_CAPPED;
    if (sideBetPlaced_)
        totals.progMoney = progressivePayment(category, jackpotAmount());
    if (totals.regMoney > 0 || totals.progMoney > 0) {
        // The stake comes back on top of the win and is not part of regMoney: 1500 at a multiple
        // of 2 pays 1500 and then 3000. A hand that wins nothing skips this block and gets no
        // stake back.
        payWin(stake);
        // Booked apart, so that no sum of the two can pass the 32-bit range.
        if (totals.regMoney > 0)
            payWin(totals.regMoney);
        if (totals.progMoney > 0)
            payWin(totals.progMoney);
    }
    mms::ServerLog::log(totals.toString());
    return totals;
}

void FRForFunManager::closeRound()
{
    endRound();
    sideBetPlaced_ = false;
    // The empty hand is what makes reveal and settle refuse until the next deal; the unit and the
    // deck keep their old values.
    hand_.clear();
}

void FRForFunManager::stackCards(std::vector<std::uint8_t> codes)
{
    // Validation comes before the move, so rejected codes never replace the stacked ones.
    StackedDeck::validate(codes, StackedDeck::deck(DECK_SIZE, "is repeated"));
    stackDeck(std::move(codes));
}

std::vector<std::uint8_t> FRForFunManager::shuffledDeck()
{
    // Stacked codes lie on top of one shuffled deck, so five of them fix the whole hand.
    return stackedDeck().onTopOf(Shuffler::shoe(1, DECK_SIZE));
}

int FRForFunManager::paidCategory(const PokerHand& hand)
{
    // Only a single pair is tested: nines become nothing, tens stay a pair, and two low pairs keep
    // their category.
    if (hand.category() == PokerHand::PAIR && hand.highestPairRank() < LOWEST_PAYING_PAIR)
        return PokerHand::NOTHING;
    return hand.category();
}

std::int32_t FRForFunManager::payoutMultiple(int category)
{
    // The bounds check of at() throws for a category outside the table; a negative one becomes a
    // huge index and is caught too.
    return PAYOUT_MULTIPLES.at(static_cast<std::size_t>(category));
}

std::int32_t FRForFunManager::progressivePayment(int category, std::int32_t pot)
{
    switch (category) {
    case PokerHand::FLUSH: return FLUSH_PAYMENT;
    case PokerHand::FULL_HOUSE: return FULL_HOUSE_PAYMENT;
    case PokerHand::FOUR_OF_A_KIND: return FOUR_OF_A_KIND_PAYMENT;
    // Multiplying before dividing, in 64 bits, loses less to rounding: a pot of 1234567 gives
    // 123456, where dividing first would give 123450.
    case PokerHand::STRAIGHT_FLUSH: return static_cast<std::int32_t>(pot * STRAIGHT_FLUSH_PERCENT / PERCENT);
    case PokerHand::ROYAL_FLUSH: return pot;
    default: return 0;
    }
}

}  // namespace kelvary

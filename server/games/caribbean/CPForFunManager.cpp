/*
 * Runs a poker round against the dealer, with an ante, a raise and an optional side bet on a
 * shared jackpot. A round goes from newRound through an optional placeSideBet to deal, and raise
 * then pays and ends it. ante_, sideBetPlaced_ and the two hands carry the state between those
 * calls, so raise relies on a finished deal.
 */
#include "CPForFunManager.h"

#include "CPMessageTypes.h"
#include "CasinoExceptions.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

#include <algorithm>
#include <array>

namespace kelvary {

namespace {

// Raise multiples by category, Nothing (ace and king high) to royal flush.
constexpr std::array<std::int32_t, PokerHand::ROYAL_FLUSH + 1> RAISE_MULTIPLES = {1, 1, 2, 3, 4, 5, 7, 20, 50, 100};

// Fixed amounts, which progressivePayment still caps at the pot.
constexpr std::int32_t FLUSH_PAYMENT = 10000;
constexpr std::int32_t FULL_HOUSE_PAYMENT = 15000;
constexpr std::int32_t FOUR_OF_A_KIND_PAYMENT = 25000;
// A straight flush takes a tenth of the pot.
constexpr std::int32_t STRAIGHT_FLUSH_SHARE = 10;

// The caller guarantees that count codes follow first; nothing is checked here.
std::vector<Card> cardsOf(std::vector<std::uint8_t>::const_iterator first, std::size_t count)
{
    std::vector<Card> cards;
    for (std::size_t index = 0; index < count; ++index)
        cards.push_back(Card::fromCode(first[static_cast<std::ptrdiff_t>(index)]));
    return cards;
}

std::string cardsText(const PokerHand& hand)
{
    std::string text;
    for (const Card& card : hand.cards())
        text += card.toString() + " ";
    return text;
}

}  // namespace

CPForFunManager::CPForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : PokerManager(listener, account, gameNumber)
{
}

void CPForFunManager::startGame()
{
    startJackpot(JACKPOT_START);
    jackpotRunning_ = true;
}

void CPForFunManager::leaveGame()
{
    endGame();
    jackpotRunning_ = false;
}

std::int32_t CPForFunManager::newRound()
{
    // The side bet holds for one round and must be placed anew.
    sideBetPlaced_ = false;
    return nextRound();
}

void CPForFunManager::placeSideBet()
{
    if (sideBetPlaced_)
        throw MessageNAKException("The side bet is on already");
    placeBet(SIDE_BET);
    // Set after placeBet, so an exception there leaves the side bet off.
    sideBetPlaced_ = true;
}

void CPForFunManager::deal(std::int32_t ante)
{
    checkBetLimits(ante, limits().front());
    // Both checks come before the withdrawal, so a refused ante costs nothing.
    requireRoomFor(largestReturn(ante));
    withdraw(ante);
    ante_ = ante;
    if (sideBetPlaced_)
        addToJackpot(SIDE_BET_SHARE);
    // The player gets the first HAND_SIZE codes and the dealer the next, so stacked codes fill the
    // player's hand first.
    const std::vector<std::uint8_t> deck = shuffledDeck();
    playerHand_.setCards(cardsOf(deck.begin(), HAND_SIZE));
    dealerHand_.setCards(cardsOf(deck.begin() + HAND_SIZE, HAND_SIZE));
    mms::ServerLog::log("Cards = " + cardsText(playerHand_) + "/ " + cardsText(dealerHand_));
}

std::vector<std::uint8_t> CPForFunManager::dealerHiddenCodes() const
{
    const std::vector<std::uint8_t>& codes = dealerHand_.codes();
    // The dealer's first card is the open one and is left out.
    return {codes.begin() + 1, codes.end()};
}

RoundTotals CPForFunManager::raise()
{
    const std::int32_t raiseAmount = RAISE_FACTOR * ante_;
    withdraw(raiseAmount);
    RoundTotals totals;
    for (const std::uint8_t code : dealerHiddenCodes())
        totals.items.emplace_back(Card::fromCode(code));
    totals.realResult = playerHand_.category();
    // The progressive depends on the player's hand alone and is paid even when the dealer wins.
    totals.progMoney = payProgressive(playerHand_.category());
    settleAgainstDealer(raiseAmount, totals);
    endRound();
    return totals;
}

std::int64_t CPForFunManager::largestReturn(std::int32_t ante) const
{
    const std::int64_t raise = std::int64_t{RAISE_FACTOR} * ante;
    // The best hand returns the raise with 100 times its amount, and the ante doubled; the sum is
    // done in 64 bits to avoid overflow.
    const std::int64_t royalFlush = raise * (RAISE_MULTIPLES.back() + 1) + 2 * std::int64_t{ante};
    return royalFlush + (sideBetPlaced_ ? progressivePayment(PokerHand::ROYAL_FLUSH, jackpotAmount()) : 0);
}

std::int32_t CPForFunManager::payProgressive(int category)
{
    if (!sideBetPlaced_)
        return 0;
    // Only this thread takes from the pot; the jackpot thread only adds. So a payment capped at
    // the amount read here can never take the pot below zero.
    const std::int32_t payment = progressivePayment(category, jackpotAmount());
    if (payment > 0) {
        addToJackpot(-payment);
        payWin(payment);
        mms::ServerLog::log("Progressive won = " + std::to_string(payment));
    }
    return payment;
}

void CPForFunManager::settleAgainstDealer(std::int32_t raiseAmount, RoundTotals& totals)
{
    if (!dealerQualifies(dealerHand_)) {
        totals.result = CP_OUTCOME_DEALER_NOT_QUALIFIED;
        totals.regMoney = ante_;
        // The ante wins even money and the raise only comes back, whatever the player holds.
        payWin(ante_ + ante_ + raiseAmount);
        return;
    }
    switch (compare(playerHand_, dealerHand_)) {
    case HandOrder::Higher:
        totals.result = CP_OUTCOME_PLAYER_WINS;
        // regMoney is the winnings without the stakes. With a raise of 200, an ante of 100 and a
        // multiple of 5 it is 1100, and 1400 is paid.
        totals.regMoney = raiseAmount * raiseMultiple(playerHand_) + ante_;
        payWin(totals.regMoney + ante_ + raiseAmount);
        break;
    case HandOrder::Equal:
        totals.result = CP_OUTCOME_TIE;
        payWin(ante_ + raiseAmount);
        break;
    case HandOrder::Lower:
        totals.result = CP_OUTCOME_DEALER_WINS;
        break;
    }
}

void CPForFunManager::stackCards(std::vector<std::uint8_t> codes)
{
    StackedDeck::validate(codes, StackedDeck::deck(DECK_SIZE, "is repeated"));
    stackDeck(std::move(codes));
}

std::vector<std::uint8_t> CPForFunManager::shuffledDeck()
{
    // Stacked codes come first, on top of a shuffled single deck.
    return stackedDeck().onTopOf(Shuffler::shoe(1, DECK_SIZE));
}

std::int32_t CPForFunManager::raiseMultiple(const PokerHand& player)
{
    // NOTHING has a multiple of 1 in the table, which is meant for ace and king high only.
    if (player.category() == PokerHand::NOTHING && !isAceKingHigh(player))
        return 0;
    return RAISE_MULTIPLES.at(static_cast<std::size_t>(player.category()));
}

bool CPForFunManager::dealerQualifies(const PokerHand& dealer)
{
    return dealer.category() >= PokerHand::PAIR || isAceKingHigh(dealer);
}

std::int32_t CPForFunManager::progressivePayment(int category, std::int32_t pot)
{
    std::int32_t payment = 0;
    switch (category) {
    case PokerHand::FLUSH: payment = FLUSH_PAYMENT; break;
    case PokerHand::FULL_HOUSE: payment = FULL_HOUSE_PAYMENT; break;
    case PokerHand::FOUR_OF_A_KIND: payment = FOUR_OF_A_KIND_PAYMENT; break;
    case PokerHand::STRAIGHT_FLUSH: payment = pot / STRAIGHT_FLUSH_SHARE; break;
    case PokerHand::ROYAL_FLUSH: payment = pot; break;
    default: break;
    }
    // A pot of 8000 pays a flush 8000, not 10000. The inner max treats a negative pot as empty and
    // keeps the bounds of clamp in order.
    return std::clamp(payment, 0, std::max(pot, 0));
}

}  // namespace kelvary

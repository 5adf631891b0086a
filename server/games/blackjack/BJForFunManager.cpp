/*
 * Runs the blackjack table: bets, shoe, dealer hand and payments for the hands in hands_. A round
 * goes through newRound(), openHands() and dealUpCard(), then insurance, peek and the player's
 * moves, then playDealer() and settle() for each hand. Cards come from one shuffled shoe that
 * nextCard_ walks through, so the call order decides who gets which card. The Super 7s side bet is
 * settled apart from the main bet, possibly earlier.
 */
#include "BJForFunManager.h"

#include "BJExceptions.h"
#include "BJMessageTypes.h"
#include "CasinoExceptions.h"
#include "GameResources.h"
#include "ServerLog.h"
#include "Shuffler.h"
#include "StackedDeck.h"

#include <algorithm>

namespace kelvary {

namespace {

constexpr int MAIN_BET_TYPE = 0;
constexpr int SUPER7_BET_TYPE = 1;
constexpr std::size_t INITIAL_CARDS = 2;
constexpr std::int32_t INSURANCE_PAYS = 3;  // stake back and 2 to 1

std::int32_t subtypeFor(int result)
{
    switch (result) {
    case BJ_RESULT_BUST: return BJ_BUST;
    case BJ_RESULT_LOSS:
    case BJ_RESULT_LOSS_INSURED: return BJ_LOSE;
    case BJ_RESULT_PUSH:
    case BJ_RESULT_BLACKJACK_PUSH_INSURED: return BJ_PUSH;
    case BJ_RESULT_BLACKJACK: return BJ_BLACKJACK;
    default: return BJ_WIN;
    }
}

}  // namespace

BJForFunManager::BJForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

void BJForFunManager::startTable(std::int16_t variation)
{
    setVariation(variation);
    // The main limit has to be first, because checkBets() tests the bet against limits().front().
    std::vector<Bet> limits{Bet::limit(MAIN_BET_TYPE, DEFAULT_MIN_BET, DEFAULT_MAX_BET)};
    if (variation == SUPER7_VARIATION)
        limits.push_back(Bet::limit(SUPER7_BET_TYPE, SUPER7_MIN, SUPER7_MAX));
    setLimits(std::move(limits));
}

void BJForFunManager::newRound()
{
    holeCardDealt_ = false;
    dealerPlayed_ = false;
    dealer_ = BJHand();
    nextCard_ = 0;
    hands_.clear();
    // Stacked codes are not laid on the shoe here but in openHands(), after the bets are known to
    // be affordable.
    shoe_ = Shuffler::shoe(DECKS, CARDS_PER_DECK);
}

void BJForFunManager::checkBets(std::int32_t bet, std::int32_t super7Bet)
{
    checkBetLimits(bet, limits().front());
    if (super7Bet < 0 || super7Bet > SUPER7_MAX)
        throw WrongAmountException();
    ensureAffordable(std::int64_t{bet} + super7Bet);
}

void BJForFunManager::openHands(const std::vector<BJPacket>& packets)
{
    // Room and funds are checked for all boxes before the first withdrawal, so a round that fails
    // here has charged none of them.
    requireRoomFor(largestReturn(packets));
    std::int64_t total = 0;
    for (const BJPacket& packet : packets)
        total += std::int64_t{packet.bet} + packet.super7Bet;
    ensureAffordable(total);

    const bool super7On = variation() == SUPER7_VARIATION;
    hands_.clear();
    for (const BJPacket& packet : packets) {
        const std::int32_t super7Bet = super7On ? packet.super7Bet : 0;
        auto hand = std::make_unique<BJPlayer>(packet.handIndex, packet.bet, super7Bet);
        if (packet.bet > 0)
            withdraw(packet.bet);
        if (super7Bet > 0)
            withdraw(super7Bet);
        hands_.push_back(std::move(hand));
    }
    applyStackedDeck(shoe_);
    // With two staked hands, cards 0 and 1 go to the first, 2 and 3 to the second. A hand without
    // a bet draws nothing but stays in hands_, keeping positions in line with the packets.
    for (const auto& hand : hands_) {
        if (!hand->hasBet())
            continue;
        for (std::size_t card = 0; card < INITIAL_CARDS; ++card)
            hand->addCard(drawCard());
    }
}

// An upper bound: it takes each box as split into the most hands, all doubled and won, and the
// side bet at its best odds. The 1 added to those odds is the side stake coming back.
std::int64_t BJForFunManager::largestReturn(const std::vector<BJPacket>& packets) const
{
    const bool super7On = variation() == SUPER7_VARIATION;
    const std::int64_t bestSuper7 = BJSuper7s::odds(BJSuper7s::THREE_SUITED_SEVENS) + 1;
    std::int64_t largest = 0;
    for (const BJPacket& packet : packets) {
        largest += MOST_HANDS_PER_BOX * DOUBLED_WIN_IN_BETS * packet.bet;
        if (super7On)
            largest += bestSuper7 * packet.super7Bet;
    }
    return largest;
}

Card BJForFunManager::dealUpCard()
{
    const Card up = drawCard();
    dealer_.add(up);
    return up;
}

// The reference stays valid when split() inserts into hands_, since the vector holds pointers to
// the hands. The negative test comes first because the cast would turn -1 into a huge index.
BJPlayer& BJForFunManager::hand(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= hands_.size())
        throw MessageNAKException("No hand " + std::to_string(index));
    return *hands_[static_cast<std::size_t>(index)];
}

// No value means that nothing was settled by this call; a value of 0 means the side bet was
// settled and lost.
std::optional<std::int32_t> BJForFunManager::settleSuper7IfDecided(BJPlayer& hand)
{
    if (!hand.hasOpenSuper7() || !BJSuper7s::isDecidedEarly(BJSuper7s::code(hand.super7Cards())))
        return std::nullopt;
    return settleSuper7(hand);
}

std::optional<std::int32_t> BJForFunManager::settleSuper7(BJPlayer& hand)
{
    if (!hand.hasOpenSuper7())
        return std::nullopt;
    const BJSuper7s::Code code = BJSuper7s::code(hand.super7Cards());
    const std::int64_t winnings = std::int64_t{hand.super7Bet()} * BJSuper7s::odds(code);
    // Winnings exclude the stake, which is added only to a win: at odds of 3, a bet of 2 credits 6
    // + 2 = 8, while odds of 0 credit nothing.
    const auto credited = static_cast<std::int32_t>(winnings > 0 ? winnings + hand.super7Bet() : 0);
    if (credited > 0)
        deposit(credited);
    hand.settleSuper7();
    mms::ServerLog::log("Super 7s of hand " + std::to_string(hand.index()) + ": code " + std::to_string(code) +
                        ", credited " + std::to_string(credited));
    return credited;
}

bool BJForFunManager::offersInsurance() const { return dealer_.size() == 1 && dealer_[0].rank() == Card::ACE; }

// Declining, or a hand that cannot be insured, is no error; the caller gets the insurance already
// on the hand. The stake rounds down, so a bet of 25 is insured for 12.
std::int32_t BJForFunManager::insure(BJPlayer& hand, bool buy)
{
    if (buy && hand.canBeInsured() && offersInsurance()) {
        const std::int32_t stake = hand.bet() / 2;
        placeBet(stake);
        hand.insure(stake);
    }
    return hand.insuranceBet();
}

bool BJForFunManager::peek()
{
    if (dealer_.empty())
        throw MessageNAKException("No up card to peek under");
    const int upValue = BJHand::cardValue(dealer_[0]);
    if (upValue != 1 && upValue != BJHand::TEN_VALUE)
        throw MessageNAKException("The dealer peeks only under an ace or a ten-valued card");
    // The hole card is really drawn and kept; playDealer() later uses this one instead of drawing
    // another.
    drawHoleCard();
    return dealerHasBlackjack();
}

Card BJForFunManager::hit(BJPlayer& hand)
{
    if (!hand.canHit())
        throw NoMoreCardsException("Hand " + std::to_string(hand.index()) + " takes no more cards");
    const Card card = drawCard();
    hand.addCard(card);
    return card;
}

Card BJForFunManager::doubleDown(BJPlayer& hand)
{
    if (!hand.canDouble()) {
        listener().showNotice(GameResources::getString("JCBJ_NAKDouble"));
        throw DoubleDownException("Hand " + std::to_string(hand.index()) + " cannot double");
    }
    // Shoe first, then money, then the card: an empty shoe must not cost the player the second
    // stake.
    requireCards(1);
    withdraw(hand.bet());
    const Card card = drawCard();
    hand.doubleDown(card);
    return card;
}

BJForFunManager::SplitCards BJForFunManager::split(int index)
{
    BJPlayer& hand = this->hand(index);
    // A repeated request for a hand already split answers with each half's second card and neither
    // draws nor charges again.
    if (const BJPlayer* partner = hand.splitPartner())
        return {hand.hand()[1], partner->hand()[1]};
    if (!hand.canSplit()) {
        listener().showNotice(GameResources::getString("JCBJ_NAKSplit"));
        throw SplitException("Hand " + std::to_string(index) + " cannot split");
    }
    requireCards(2);
    withdraw(hand.bet());
    auto partner = hand.splitOff(index + 1);
    BJPlayer& newHand = *partner;
    // Splitting hand 1 puts the new hand at 2 and moves the old hand 2 to 3. hand() looks up by
    // position, so the stored indices have to be renewed to match.
    hands_.insert(hands_.begin() + index + 1, std::move(partner));
    renumberHands();
    const Card first = drawCard();
    hand.addCard(first);
    const Card second = drawCard();
    newHand.addCard(second);
    return {first, second};
}

void BJForFunManager::stackShoe(std::vector<std::uint8_t> codes)
{
    StackedDeck::validate(codes, StackedDeck::shoe(SHOE_SIZE));
    stackDeck(std::move(codes));
}

std::vector<Card> BJForFunManager::playDealer()
{
    if (!anyLiveHand())
        return {};
    drawHoleCard();
    while (dealer_.value() < DEALER_STANDS_ON)
        dealer_.add(drawCard());
    dealerPlayed_ = true;
    return {dealer_.cards().begin() + 1, dealer_.cards().end()};
}

BJForFunManager::Settlement BJForFunManager::settle(BJPlayer& hand)
{
    // A hand's main bet is paid once; asking again pays nothing.
    if (hand.isSettled())
        throw MessageNAKException("Hand " + std::to_string(hand.index()) + " is settled already");
    if (!dealerHasFinished())
        throw DealerHasNotFinishedException("The dealer has not finished");
    const int result = resultOf(hand);
    const std::int32_t credited = creditFor(hand, result);
    if (credited > 0)
        deposit(credited);

    RoundTotals totals;
    totals.result = result;
    totals.realResult = result;
    totals.regMoney = credited;
    for (const Card& card : hand.hand().cards())
        totals.items.emplace_back(card);
    hand.setResult(totals);

    const std::optional<std::int32_t> super7 = settleSuper7(hand);
    // Reports the side bet without its stake, unlike credited: 8 paid on a bet of 2 is reported as
    // 6. A side bet settled earlier gives 0 here.
    const std::int32_t super7Winnings = super7 && *super7 > 0 ? *super7 - hand.super7Bet() : 0;
    mms::ServerLog::log("Result for Hand " + std::to_string(hand.index()) + " " + totals.toString() +
                        " super7 " + std::to_string(super7Winnings));
    return {subtypeFor(result), credited, super7Winnings};
}

Card BJForFunManager::drawCard()
{
    requireCards(1);
    return Card::fromCode(shoe_[nextCard_++]);
}

void BJForFunManager::requireCards(std::size_t count) const
{
    // min() keeps the unsigned subtraction from wrapping to a huge count of remaining cards.
    if (shoe_.size() - std::min(nextCard_, shoe_.size()) < count)
        throw CasinoException("The shoe is empty");
}

void BJForFunManager::drawHoleCard()
{
    if (holeCardDealt_)
        return;
    dealer_.add(drawCard());
    holeCardDealt_ = true;
}

bool BJForFunManager::anyLiveHand() const
{
    return std::any_of(hands_.begin(), hands_.end(), [](const auto& hand) { return hand->isLive(); });
}

bool BJForFunManager::dealerHasFinished() const
{
    // A peek alone does not finish the dealer's hand: settling then would also tell the player,
    // by its refusal, whether the hole card made 17.
    return dealerPlayed_ || dealerHasBlackjack() || !anyLiveHand();
}

// The order of the tests sets the outcome. Dealer blackjack comes first, so a three-card 21 loses
// to it. The player's bust precedes the dealer's, so the hand loses even when both bust. A natural
// is tested before the totals, so it beats a dealer's 21 of three cards.
int BJForFunManager::resultOf(const BJPlayer& hand) const
{
    if (dealerHasBlackjack()) {
        if (hand.hand().isTwoCard21())
            return hand.isInsured() ? BJ_RESULT_BLACKJACK_PUSH_INSURED : BJ_RESULT_PUSH;
        return hand.isInsured() ? BJ_RESULT_LOSS_INSURED : BJ_RESULT_LOSS;
    }
    if (hand.hand().isBust())
        return BJ_RESULT_BUST;
    if (dealer_.isBust())
        return hand.isNatural() ? BJ_RESULT_BLACKJACK : BJ_RESULT_WIN;
    if (hand.isNatural())
        return BJ_RESULT_BLACKJACK;
    if (hand.value() == dealer_.value())
        return BJ_RESULT_PUSH;
    return dealer_.value() > hand.value() ? BJ_RESULT_LOSS : BJ_RESULT_WIN;
}

// Amounts include the returned stake. A bet of 10 gives 20 for a win and 25 for a blackjack; a
// blackjack on 5 gives 5 + 15 / 2 = 12, rounded down. An insured loss of 10 with 5 insurance gives
// 15, exactly both stakes.
std::int32_t BJForFunManager::creditFor(const BJPlayer& hand, int result) const
{
    const std::int64_t bet = hand.bet();
    const std::int64_t insurance = std::int64_t{hand.insuranceBet()} * INSURANCE_PAYS;
    switch (result) {
    case BJ_RESULT_WIN: return static_cast<std::int32_t>(2 * bet);
    case BJ_RESULT_BLACKJACK: return static_cast<std::int32_t>(bet + bet * 3 / 2);
    case BJ_RESULT_PUSH: return static_cast<std::int32_t>(bet);
    case BJ_RESULT_BLACKJACK_PUSH_INSURED: return static_cast<std::int32_t>(bet + insurance);
    case BJ_RESULT_LOSS_INSURED: return static_cast<std::int32_t>(insurance);
    default: return 0;
    }
}

void BJForFunManager::renumberHands()
{
    for (std::size_t index = 0; index < hands_.size(); ++index)
        hands_[index]->setIndex(static_cast<int>(index));
}

}  // namespace kelvary

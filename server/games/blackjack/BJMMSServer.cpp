/*
 * Turns each blackjack request into a call on the table manager and sends the outcome back as
 * packets. step_ holds the last phase reached, and it moves on only after the manager's call has
 * returned, so a request refused by an exception leaves the phase as it was. A round runs from the
 * round request through one hand request per box, the opening, the players' actions and the
 * dealer's cards to the hand results. packets_ collects the bets until the opening hands them over
 * together.
 */
#include "BJMMSServer.h"

#include "BJMessageTypes.h"
#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// The variation is the third of the six values that follow the start request's header.
constexpr int VARIATION_POSITION = 2;

// The header fields after the subtype.
struct RequestHeader {
    std::int32_t amountA = 0;
    std::int32_t amountB = 0;
    std::int16_t cardCount = 0;
    std::int16_t handIndex = 0;
};

// The fields are read in wire order: two ints and two shorts, 12 bytes, which follow the 4-byte
// subtype of the 16-byte header.
RequestHeader readHeader(mms::MMSIncomingMessage& message)
{
    RequestHeader header;
    header.amountA = message.readInt();
    header.amountB = message.readInt();
    header.cardCount = message.readShort();
    header.handIndex = message.readShort();
    return header;
}

}  // namespace

BJMMSServer::BJMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

// The subtype has already been read into code, so the handlers read on from amount A.
void BJMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case BJ_START: start(message); break;
    case BJ_ROUND: newRound(); break;
    case BJ_HAND: placeHand(message); break;
    case BJ_FINISH_OPENING: finishOpening(); break;
    case BJ_INSURE: insure(message); break;
    case BJ_CHECK_BJ: checkBlackjack(); break;
    case BJ_HIT: hit(message); break;
    case BJ_DOUBLE: doubleDown(message); break;
    case BJ_SPLIT: split(message); break;
    case BJ_STAND: stand(message); break;
    case BJ_DEALER_CARDS: dealerCards(); break;
    case BJ_HAND_STATUS: handStatus(message); break;
    case BJ_END_ROUND: endRound(); break;
    case BJ_STACK_DECK: stackDeck(message); break;
    case BJ_END_GAME: endGame(); break;
    default: throw MessageNAKException("Blackjack has no request " + std::to_string(code));
    }
}

// The variation is ignored: the same list call serves them all.
void BJMMSServer::sendBetLimits(std::int16_t) { sendLimitList(); }

void BJMMSServer::sendReply(std::int32_t code, std::int32_t status) { sendPacket(status, code, 0, 0, 0, {}); }

void BJMMSServer::start(mms::MMSIncomingMessage& message)
{
    // The values lie in the second part. Three reads run, for positions 0, 1 and 2, and the last
    // one overwrites the others.
    message.nextPart();
    std::int16_t variation = 0;
    for (int position = 0; position <= VARIATION_POSITION; ++position)
        variation = message.readShort();
    manager_.startTable(variation);
    step_ = BJ_START;
    ServerLog::log("BJ START variation " + std::to_string(variation));
    sendACK(BJ_START);
}

void BJMMSServer::newRound()
{
    requirePhase(BJ_ROUND, {BJ_START, BJ_END_ROUND});
    manager_.newRound();
    round_ = manager_.nextRound();
    step_ = BJ_ROUND;
    // Bets left from the last round would otherwise take up boxes in this one.
    packets_.clear();
    ServerLog::log("BJ ROUND " + std::to_string(round_));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    // Written by hand because sendPacket can put only card bytes in the second part, and the round
    // number is an int.
    reply.writeInt(BJ_ROUND).writeInt(0).writeInt(0).writeShort(0).writeShort(0).endPart().writeInt(round_);
    sender().send(reply);
}

// Sends no answer of its own on success; finishOpening later reports each hand that has a bet.
void BJMMSServer::placeHand(mms::MMSIncomingMessage& message)
{
    requirePhase(BJ_HAND, {BJ_ROUND, BJ_HAND});
    if (packets_.size() >= BJForFunManager::MAX_BOXES)
        throw MessageNAKException("The table has only " + std::to_string(BJForFunManager::MAX_BOXES) + " boxes");
    BJPacket packet;
    packet.bet = message.readInt();
    packet.super7Bet = message.readInt();
    manager_.checkBets(packet.bet, packet.super7Bet);
    // The count before the push is the index, so the boxes become 0, 1 and 2. Bets that checkBets
    // refuses never get here and use up no box.
    packet.handIndex = static_cast<std::int16_t>(packets_.size());
    packets_.push_back(packet);
    step_ = BJ_HAND;
}

void BJMMSServer::finishOpening()
{
    // BJ_ROUND is not accepted here, so at least one box must have been placed.
    requirePhase(BJ_FINISH_OPENING, {BJ_HAND});
    manager_.openHands(packets_);
    for (const auto& hand : manager_.hands()) {
        if (!hand->hasBet())
            continue;
        // A side bet that the first two cards decide is reported before the hand's own packet; a
        // first card that is no seven gives a result of 0.
        if (const auto credited = manager_.settleSuper7IfDecided(*hand))
            sendSuper7Result(*hand, *credited);
        sendPacket(mms::STATUS_ACK, BJ_HAND, hand->bet(), hand->super7Bet(), hand->index(), hand->hand().cards());
    }
    const Card up = manager_.dealUpCard();
    step_ = BJ_FINISH_OPENING;
    sendPacket(mms::STATUS_ACK, BJ_FINISH_OPENING, 0, 0, 0, {up});
}

void BJMMSServer::insure(mms::MMSIncomingMessage& message)
{
    // The phase stays at BJ_FINISH_OPENING, so further hands can be insured and play can go on.
    // The peek draws the hole card, which ends the offer.
    requirePhase(BJ_INSURE, {BJ_FINISH_OPENING});
    if (!manager_.offersInsurance())
        throw MessageNAKException("Insurance is offered only against an ace");
    const RequestHeader header = readHeader(message);
    BJPlayer& hand = manager_.hand(header.handIndex);
    // Amount A serves only as a yes or no; the reply carries the stake the manager reports.
    const std::int32_t stake = manager_.insure(hand, header.amountA > 0);
    sendPacket(mms::STATUS_ACK, BJ_INSURE, stake, 0, hand.index(), {});
}

void BJMMSServer::checkBlackjack()
{
    requirePhase(BJ_CHECK_BJ, {BJ_FINISH_OPENING});
    // Without a blackjack the plain ACK keeps the hole card hidden and the phase unchanged, so the
    // hands can be played.
    if (!manager_.peek()) {
        sendACK(BJ_CHECK_BJ);
        return;
    }
    // The hands get no more cards after a dealer blackjack, so open side bets are settled on what
    // has been dealt.
    for (const auto& hand : manager_.hands()) {
        if (!hand->hasBet())
            continue;
        if (const auto credited = manager_.settleSuper7(*hand))
            sendSuper7Result(*hand, *credited);
    }
    // This phase shuts out hits, doubles, splits and stands, none of which list it.
    step_ = BJ_CHECK_BJ;
    sendPacket(mms::STATUS_ACK, BJ_CHECK_BJ, 0, 0, 0, {manager_.dealer()[1]});
}

void BJMMSServer::hit(mms::MMSIncomingMessage& message)
{
    requirePhase(BJ_HIT, {BJ_FINISH_OPENING});
    BJPlayer& hand = manager_.hand(readHeader(message).handIndex);
    const Card card = manager_.hit(hand);
    // The card goes out before any side-bet result that it decides.
    sendPacket(mms::STATUS_ACK, BJ_HIT, 0, 0, hand.index(), {card});
    settleSuper7After(hand);
}

void BJMMSServer::doubleDown(mms::MMSIncomingMessage& message)
{
    requirePhase(BJ_DOUBLE, {BJ_FINISH_OPENING});
    BJPlayer& hand = manager_.hand(readHeader(message).handIndex);
    const Card card = manager_.doubleDown(hand);
    sendPacket(mms::STATUS_ACK, BJ_DOUBLE, 0, 0, hand.index(), {card});
    settleSuper7After(hand);
}

void BJMMSServer::split(mms::MMSIncomingMessage& message)
{
    requirePhase(BJ_SPLIT, {BJ_FINISH_OPENING});
    const int index = readHeader(message).handIndex;
    const BJForFunManager::SplitCards cards = manager_.split(index);
    // The hand is looked up after the split, and its bet is the stake on each of the two hands.
    BJPlayer& hand = manager_.hand(index);
    sendPacket(mms::STATUS_ACK, BJ_SPLIT, hand.bet(), 0, index, {cards.first, cards.second});
    settleSuper7After(hand);
}

void BJMMSServer::stand(mms::MMSIncomingMessage& message)
{
    requirePhase(BJ_STAND, {BJ_FINISH_OPENING});
    BJPlayer& hand = manager_.hand(readHeader(message).handIndex);
    manager_.stand(hand);
    sendPacket(mms::STATUS_ACK, BJ_STAND, 0, 0, hand.index(), {});
    // A hand that stands on its first two cards gets no third, so its side bet is settled on those
    // two.
    settleSuper7After(hand);
}

void BJMMSServer::dealerCards()
{
    // Both ways in end in the same phase, so results are requested alike with or without a dealer
    // blackjack.
    requirePhase(BJ_DEALER_CARDS, {BJ_FINISH_OPENING, BJ_CHECK_BJ});
    // After a dealer blackjack the hole card has been shown and the dealer draws nothing.
    const std::vector<Card> cards = step_ == BJ_CHECK_BJ ? std::vector<Card>{} : manager_.playDealer();
    step_ = BJ_DEALER_CARDS;
    sendPacket(mms::STATUS_ACK, BJ_DEALER_CARDS, 0, 0, 0, cards);
}

void BJMMSServer::handStatus(mms::MMSIncomingMessage& message)
{
    // BJ_FINISH_OPENING is listed for rounds with no live hand, where the dealer need not play;
    // settle itself checks that the dealer's hand is complete. The first result closes the playing
    // phase.
    requirePhase(BJ_HAND_STATUS, {BJ_DEALER_CARDS, BJ_HAND_STATUS, BJ_FINISH_OPENING});
    BJPlayer& hand = manager_.hand(readHeader(message).handIndex);
    const BJForFunManager::Settlement settlement = manager_.settle(hand);
    step_ = BJ_HAND_STATUS;
    sendPacket(mms::STATUS_ACK, settlement.subtype, settlement.credited, settlement.super7Winnings, hand.index(), {});
}

void BJMMSServer::endRound()
{
    manager_.endRound();
    step_ = BJ_END_ROUND;
    sendACK(BJ_END_ROUND);
}

void BJMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    // Leaves the phase alone, since the codes wait for the next deal.
    manager_.stackShoe(stackedCodes(message));
}

void BJMMSServer::endGame()
{
    manager_.endGame();
    // No phase list here names NO_PHASE, so a new start request has to come before the next round.
    step_ = NO_PHASE;
    sendACK(BJ_END_GAME);
}

void BJMMSServer::settleSuper7After(BJPlayer& hand)
{
    // An empty result means nothing was settled and sends nothing; a credited 0 is a lost side bet
    // and is still reported.
    if (const auto credited = manager_.settleSuper7(hand))
        sendSuper7Result(hand, *credited);
}

void BJMMSServer::sendSuper7Result(const BJPlayer& hand, std::int32_t credited)
{
    sendPacket(mms::STATUS_ACK, BJ_SUPER7_RESULT, 0, credited, hand.index(), {});
}

void BJMMSServer::sendPacket(std::int32_t status, std::int32_t subtype, std::int32_t amountA, std::int32_t amountB,
                             int handIndex, const std::vector<Card>& cards)
{
    mms::MMSOutgoingMessage packet(mms::VEXO_GameSpecific, status);
    packet.writeInt(subtype)
        .writeInt(amountA)
        .writeInt(amountB)
        .writeShort(static_cast<std::int32_t>(cards.size()))
        .writeShort(handIndex);
    // The second part exists only when there are cards: a hit sends a count of 1 and one byte, a
    // stand a count of 0 and the header alone.
    if (!cards.empty()) {
        packet.endPart();
        for (const Card& card : cards)
            packet.writeByte(card.code());
    }
    sender().send(packet);
}

}  // namespace kelvary

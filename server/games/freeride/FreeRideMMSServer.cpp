/*
 * Turns each game request into a call on the table manager and a reply. handleGameSpecific picks
 * the handler, which checks step_, calls manager_ and sends the answer. A round runs from FR_ROUND
 * through FR_DEAL and two decisions to FR_RESULT, after which a new round may begin. step_ stays
 * at FR_DEAL during both decisions, so the two flags tell how far the round has come. Handlers
 * that move step_ do so after the manager's calls, so a call that throws leaves the phase as it
 * was.
 */
#include "FreeRideMMSServer.h"

#include "CasinoExceptions.h"
#include "FRMessageTypes.h"
#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// The side-bet word of a deal request plays the side bet only when it is exactly 1.
constexpr std::int16_t SIDE_BET_PLAYED = 1;
// Marks the answer to the second decision.
constexpr std::int16_t SECOND_DECISION_MARK = 99;

std::string cardsText(const std::vector<Card>& cards)
{
    std::string text;
    for (const Card& card : cards)
        text += card.toString() + " ";
    return text;
}

std::string_view flagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace

FreeRideMMSServer::FreeRideMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

// Bet and pass share decide, which gets the code as well because its reply repeats it.
void FreeRideMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case FR_START: start(); break;
    case FR_ROUND: newRound(); break;
    case FR_JACKPOT: jackpot(); break;
    case FR_DEAL: deal(message); break;
    case FR_BET: decide(FR_BET, Ride::Bet); break;
    case FR_PASS: decide(FR_PASS, Ride::Pass); break;
    case FR_RESULT: result(); break;
    case FR_MAX_PAYOUT: maxPayout(); break;
    case FR_STACK_DECK: stackDeck(message); break;
    case FR_END_GAME: endGame(); break;
    default: throw MessageNAKException("Free Ride has no request " + std::to_string(code));
    }
}

// A request for another variation is refused by exception, so these limits are never sent under a
// wrong variation.
void FreeRideMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("No bet limits for variation " + std::to_string(variation));
    sendLimitList();
}

// The zeros keep a bare status reply as long as a full head: 4 integers of 4 bytes and 4 shorts of
// 2 make 24.
void FreeRideMMSServer::sendReply(std::int32_t code, std::int32_t status)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, status);
    reply.writeInt(code).writeInt(0).writeInt(0).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeShort(0);
    sender().send(reply);
}

void FreeRideMMSServer::start()
{
    ServerLog::log("FR START");
    round_ = 0;
    manager_.startGame();
    step_ = FR_START;
    sendACK(FR_START);
}

void FreeRideMMSServer::newRound()
{
    ServerLog::log("FR ROUND");
    // Once cards are dealt, step_ is FR_DEAL, so the next round has to wait for the result.
    requirePhase(FR_ROUND, {FR_START, FR_RESULT});
    round_ = manager_.nextRound();
    step_ = FR_ROUND;
    sendNumber(FR_ROUND, round_);
}

void FreeRideMMSServer::jackpot() { sendNumber(FR_JACKPOT, manager_.jackpotAmount()); }

void FreeRideMMSServer::deal(mms::MMSIncomingMessage& message)
{
    ServerLog::log("FR DEAL");
    requirePhase(FR_DEAL, {FR_ROUND});
    // The fields are read in wire order. Values that are not used must still be read, or the
    // side-bet word would be taken from the wrong place.
    const std::int32_t unit = message.readInt();
    message.readInt();
    message.readInt();
    message.readShort();
    message.readShort();
    const bool sideBet = message.readShort() == SIDE_BET_PLAYED;
    ServerLog::log("Bet = " + std::to_string(unit) + " prog = " + std::string(flagText(sideBet)));

    // The manager may refuse the bet by throwing, so bet_, the flags and step_ are set only after
    // this call.
    const std::vector<Card> cards = manager_.deal(unit, sideBet ? SideBet::On : SideBet::Off);
    bet_ = unit;
    ServerLog::log("Cards = " + cardsText(cards));
    sendCards(FR_DEAL, unit, cards, 0);
    ServerLog::log("Message " + std::to_string(FR_DEAL) + " sent");
    step_ = FR_DEAL;
    firstDecisionMade_ = false;
    secondDecisionMade_ = false;
}

// Serves both decisions. The first call sets firstDecisionMade_, the second sets
// secondDecisionMade_, and a third is refused. With a unit of 5, a bet answers with amount 5 and a
// pass with 0; the mark is 0 on the first answer and 99 on the second.
void FreeRideMMSServer::decide(std::int32_t code, Ride ride)
{
    ServerLog::log(code == FR_BET ? "FR BET" : "FR Pass");
    requirePhase(code, {FR_DEAL});
    if (bothDecisionsMade())
        throw MessageNAKException("Both decisions are made");
    ServerLog::log("Bet = " + std::to_string(bet_) + " prog = " + std::string(flagText(manager_.sideBetPlaced())));

    // The card comes before the flags change, so if reveal throws, the same decision is still
    // open.
    const Card card = manager_.reveal(ride);
    if (!firstDecisionMade_) {
        ServerLog::log("First Bet ");
        firstDecisionMade_ = true;
    } else {
        ServerLog::log("SecondBet");
        secondDecisionMade_ = true;
    }
    ServerLog::log("Cards = " + card.toString());
    sendCards(code, ride == Ride::Bet ? bet_ : 0, {card}, secondDecisionMade_ ? SECOND_DECISION_MARK : 0);
    ServerLog::log("Message " + std::to_string(code) + " sent");
}

void FreeRideMMSServer::result()
{
    requirePhase(FR_RESULT, {FR_DEAL});
    // The phase check alone is not enough here, because step_ is already FR_DEAL before either
    // decision.
    if (!bothDecisionsMade())
        throw MessageNAKException("The result comes after both decisions");
    const RoundTotals totals = manager_.settle();
    const std::int32_t stake = manager_.sideStake();
    ServerLog::log(" Total bet " + std::to_string(stake) + " paid " + std::to_string(totals.regMoney));
    // sendResult still asks the manager about the side bet, so the reply goes out before the round
    // is closed.
    sendResult(totals, stake);
    manager_.closeRound();
    step_ = FR_RESULT;
}

void FreeRideMMSServer::maxPayout()
{
    ServerLog::log("FR PAYOUT");
    // The limit is a constant, so any phase will do once the game has started.
    if (step_ == NO_PHASE)
        throw MessageNAKException("The game has not started");
    sendNumber(FR_MAX_PAYOUT, FRForFunManager::MAX_PAYOUT);
}

void FreeRideMMSServer::stackDeck(const mms::MMSIncomingMessage& message)
{
    ServerLog::log("StackDeck set");
    manager_.stackCards(stackedCodes(message));
}

void FreeRideMMSServer::endGame()
{
    manager_.leaveGame();
    // No phase list in this class contains NO_PHASE, so rounds, deals and decisions need a new
    // start first.
    step_ = NO_PHASE;
    sendACK(FR_END_GAME);
}

// The cards travel as one byte each in a second part, and the first short of the head tells how
// many there are.
void FreeRideMMSServer::sendCards(std::int32_t code, std::int32_t amount, const std::vector<Card>& cards,
                                  std::int16_t decisionMark)
{
    mms::Bytes codes;
    for (const Card& card : cards)
        codes.push_back(static_cast<std::uint8_t>(card.code()));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code)
        .writeInt(amount)
        .writeInt(0)
        .writeInt(0)
        .writeShort(static_cast<std::int32_t>(codes.size()))
        .writeShort(decisionMark)
        .writeShort(manager_.sideBetPlaced() ? 1 : 0)
        .writeShort(0)
        .endPart()
        .writeBytes(codes);
    sender().send(reply);
}

void FreeRideMMSServer::sendResult(const RoundTotals& totals, std::int32_t stake)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(FR_RESULT)
        .writeInt(stake)
        .writeInt(totals.regMoney + stake)
        .writeInt(totals.progMoney)
        .writeShort(0)
        .writeShort(totals.result)
        .writeShort(manager_.sideBetPlaced() ? 1 : 0)
        .writeShort(0);
    sender().send(reply);
}

void FreeRideMMSServer::sendNumber(std::int32_t code, std::int32_t value)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code)
        .writeInt(0)
        .writeInt(0)
        .writeInt(0)
        .writeShort(0)
        .writeShort(0)
        .writeShort(0)
        .writeShort(0)
        .endPart()
        .writeInt(value);
    sender().send(reply);
}

}  // namespace kelvary

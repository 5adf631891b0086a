/*
 * Turns Red Dog requests into calls on the table's manager and, except when a deck is stacked,
 * replies with an ACK or a result. The field step_ holds the last stage reached, and decisionOpen_
 * whether the deal produced a spread. A spread needs a raise or no-raise before the round can end;
 * any other deal can be ended at once. The manager is called before step_ changes, so an exception
 * from it leaves the stage as it was.
 */
#include "RedDogMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "RDMessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// Three ints and four shorts make 3 * 4 + 4 * 2 = 20 bytes.
constexpr int REPLY_SHORTS = 4;

// Both bounds are excluded: a combination of 4 is a spread, while 0, 12, 13 and 14 are not.
bool isSpread(int combination) { return combination > RD_COMB_NONE && combination < RD_COMB_THREE_OF_A_KIND; }

}  // namespace

RedDogMMSServer::RedDogMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void RedDogMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    ServerLog::log("Message " + std::to_string(code));
    switch (code) {
    case RD_START: start(); break;
    case RD_ROUND: newRound(); break;
    case RD_DEAL: deal(message); break;
    case RD_RAISE: decide(RD_RAISE, RDForFunManager::Decision::Raise); break;
    case RD_NO_RAISE: decide(RD_NO_RAISE, RDForFunManager::Decision::NoRaise); break;
    case RD_END_ROUND: endRound(); break;
    case RD_STACK_DECK: stackDeck(message); break;
    case RD_END_GAME: endGame(); break;
    default: throw MessageNAKException("Red Dog has no request " + std::to_string(code));
    }
}

void RedDogMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("Red Dog has no variation " + std::to_string(variation));
    sendLimitList();
}

void RedDogMMSServer::sendReply(std::int32_t code, std::int32_t status)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, status);
    reply.writeInt(code).writeInt(0).writeInt(0);
    for (int index = 0; index < REPLY_SHORTS; ++index)
        reply.writeShort(0);
    sender().send(reply);
}

void RedDogMMSServer::start()
{
    ServerLog::log("RD START");
    round_ = 0;
    sendACK(RD_START);
    step_ = RD_START;
}

void RedDogMMSServer::newRound()
{
    ServerLog::log("RD ROUND");
    // The step is left alone, so a deal depends only on RD_START or RD_END_ROUND having come
    // before.
    sendACK(RD_ROUND);
}

void RedDogMMSServer::deal(mms::MMSIncomingMessage& message)
{
    ServerLog::log("RD DEAL");
    requirePhase({RD_START, RD_END_ROUND}, "A deal in step ");
    const std::int32_t bet = message.readInt();
    // The bet is kept only once the manager has accepted it; if this throws, bet_, round_ and
    // step_ keep their old values.
    const RoundTotals totals = manager_.deal(bet);
    bet_ = bet;
    round_ = manager_.roundNumber();
    decisionOpen_ = isSpread(totals.realResult);
    sendResult(RD_DEAL, bet_, totals, round_);
    step_ = RD_DEAL;
}

void RedDogMMSServer::decide(std::int32_t code, RDForFunManager::Decision decision)
{
    ServerLog::log(decision == RDForFunManager::Decision::Raise ? "RD Raise" : "RD NoRaise");
    // After a decision step_ holds that decision's code, so a second raise or no-raise in the same
    // round is refused here.
    if (step_ != RD_DEAL || !decisionOpen_)
        throw MessageNAKException("No spread waits for request " + std::to_string(code));
    const RoundTotals totals = manager_.decide(decision);
    // The raise reply shows the deal's bet, not the doubled stake.
    sendResult(code, decision == RDForFunManager::Decision::Raise ? bet_ : 0, totals, std::nullopt);
    step_ = code;
}

void RedDogMMSServer::endRound()
{
    // decisionOpen_ stays true after a decision, which keeps the two cases apart. A pair (13) is
    // settled by the deal alone; a spread of 4 counts as settled only when step_ has moved on to
    // RD_RAISE or RD_NO_RAISE.
    const bool settledDeal = step_ == RD_DEAL && !decisionOpen_;
    const bool settledDecision = decisionOpen_ && (step_ == RD_RAISE || step_ == RD_NO_RAISE);
    if (!settledDeal && !settledDecision)
        throw MessageNAKException("No settled round to end in step " + std::to_string(step_));
    manager_.closeRound();
    sendACK(RD_END_ROUND);
    step_ = RD_END_ROUND;
    decisionOpen_ = false;
    bet_ = 0;
}

void RedDogMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    ServerLog::log("StackDeck set");
    manager_.stackCards(stackedCodes(message));
}

void RedDogMMSServer::endGame()
{
    manager_.endGame();
    sendACK(RD_END_GAME);
    // Leaves the stages that allow a deal, so play resumes only after another RD_START.
    step_ = NO_PHASE;
}

void RedDogMMSServer::sendResult(std::int32_t code, std::int32_t bet, const RoundTotals& totals,
                                 std::optional<std::int32_t> round)
{
    std::vector<std::uint8_t> codes;
    for (const RoundTotals::Item& item : totals.items) {
        // Items may hold other values than cards; get_if gives null for those and they are left
        // out of the reply.
        if (const Card* card = std::get_if<Card>(&item))
            codes.push_back(static_cast<std::uint8_t>(card->code()));
    }
    const int combination = totals.realResult;
    ServerLog::log(" bet " + std::to_string(bet) + " paid " + std::to_string(totals.regMoney) + " combination" +
                   std::to_string(combination) + " result " + std::to_string(totals.result));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code)
        .writeInt(bet)
        .writeInt(totals.regMoney)
        .writeShort(static_cast<std::int32_t>(codes.size()))
        .writeShort(combination)
        .writeShort(totals.result);
    // Decisions pass no round, so in their replies the cards directly follow the first part.
    if (round && *round > 0)
        reply.endPart().writeInt(*round);
    if (!codes.empty())
        reply.endPart().writeBytes(codes);
    sender().send(reply);
}

}  // namespace kelvary

/*
 * Answers the baccarat requests by driving one BacForFunManager. A deal request runs the whole
 * coup at once: the stakes are read and taken, the cards dealt, the bets settled, and a single
 * reply carries cards and payments. step_ records the progress, and a deal is refused unless a
 * start or an end-of-round request has set it. A request with an unknown code ends in an
 * exception.
 */
#include "BaccaratMMSServer.h"

#include "BacMessageTypes.h"
#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"

#include <exception>

namespace kelvary {

using mms::ServerLog;

namespace {

// The start request's shorts before the variation.
constexpr int SHORTS_BEFORE_VARIATION = 2;

}  // namespace

BaccaratMMSServer::BaccaratMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void BaccaratMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case BAC_START: start(message); break;
    case BAC_DEAL: deal(message); break;
    case BAC_END_ROUND: endRound(); break;
    case BAC_STACK_DECK: stackDeck(message); break;
    case BAC_END_GAME: endGame(); break;
    default: throw MessageNAKException("Baccarat has no request " + std::to_string(code));
    }
}

void BaccaratMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("Baccarat has no limits for variation " + std::to_string(variation));
    sendLimitList();
}

// The request's fields begin in the part after the code. Shorts are read in order, so the two
// unused ones have to be consumed before the variation can be reached.
void BaccaratMMSServer::start(mms::MMSIncomingMessage& message)
{
    ServerLog::log("Get start message " + std::to_string(BAC_START));
    message.nextPart();
    for (int skipped = 0; skipped < SHORTS_BEFORE_VARIATION; ++skipped)
        message.readShort();
    round_ = message.readShort();
    ServerLog::log(" variation " + std::to_string(round_));
    sendACK(BAC_START);
    step_ = BAC_START;
}

void BaccaratMMSServer::deal(mms::MMSIncomingMessage& message)
{
    ServerLog::log("Get start round " + std::to_string(BAC_DEAL));
    // Each coup is closed by its end-of-round request before the next deal.
    requirePhase({BAC_START, BAC_END_ROUND}, "Deal in step ");
    message.nextPart();
    BacForFunManager::Amounts stakes{};
    for (std::int32_t& stake : stakes)
        stake = message.readInt();
    // The manager keeps stakes, cards and payments between these three calls, so their order is
    // fixed: a refused stake stops the coup before a card is dealt, and settle() needs the totals
    // of the dealt hands.
    manager_.takeStakes(stakes);
    const BacForFunManager::Coup& coup = manager_.deal();
    const RoundTotals totals = manager_.settle();
    ServerLog::log("Got RoundResult " + std::to_string(totals.regMoney) + " " + std::to_string(totals.result));
    sendDealReply(coup);
    step_ = BAC_DEAL;
}

void BaccaratMMSServer::sendDealReply(const BacForFunManager::Coup& coup)
{
    // An undrawn third card goes out as 0xFF, since 0 is a valid card code.
    const auto code = [&coup](BacForFunManager::Position position) -> std::int32_t {
        const std::optional<Card>& card = coup[position];
        return card ? card->code() : NO_CARD;
    };
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(BAC_DEAL).endPart();
    // Banker cards go first here, although the coup array lists the player first. Each hand fills
    // four bytes: three cards and a 0.
    reply.writeByte(code(BacForFunManager::BANKER_FIRST))
        .writeByte(code(BacForFunManager::BANKER_SECOND))
        .writeByte(code(BacForFunManager::BANKER_THIRD))
        .writeByte(0)
        .writeByte(code(BacForFunManager::PLAYER_FIRST))
        .writeByte(code(BacForFunManager::PLAYER_SECOND))
        .writeByte(code(BacForFunManager::PLAYER_THIRD))
        .writeByte(0);
    const BacForFunManager::Amounts& paid = manager_.paid();
    ServerLog::log("Money paid: player=" + std::to_string(paid[BacForFunManager::PLAYER]) +
                   " banker=" + std::to_string(paid[BacForFunManager::BANKER]) +
                   " tie=" + std::to_string(paid[BacForFunManager::TIE]));
    for (const std::int32_t amount : paid)
        reply.writeInt(amount);
    reply.writeInt(manager_.roundNumber());
    try {
        sender().send(reply);
    } catch (const std::exception& error) {
        throw CasinoException(std::string("The deal reply was not sent: ") + error.what());
    }
}

void BaccaratMMSServer::endRound()
{
    ServerLog::log("EndRound is here");
    sendACK(BAC_END_ROUND);
    step_ = BAC_END_ROUND;
}

// step_ stays as it is, so a deck can be stacked between the start and a deal without blocking
// that deal.
void BaccaratMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    ServerLog::log("StackDeck set");
    manager_.stackShoe(stackedCodes(message));
}

void BaccaratMMSServer::endGame()
{
    manager_.endGame();
    sendACK(BAC_END_GAME);
    step_ = NO_PHASE;
}

}  // namespace kelvary

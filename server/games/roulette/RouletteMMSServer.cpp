/*
 * Handles the roulette table's requests and keeps the client to alternating spins and round ends
 * through step_. A spin request is read into bets, settled by the manager and answered with the
 * pocket and each bet's return. The bets live only for that one call; between requests only the
 * step, the round number and the manager's own state remain.
 */
#include "RouletteMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "RouletteLayout.h"
#include "RouletteMessageTypes.h"
#include "ServerLog.h"

#include <algorithm>
#include <vector>

namespace kelvary {

using mms::ServerLog;

namespace {

// Every part after the first is one bet: spot, stake.
std::vector<RouletteBet> readBets(mms::MMSIncomingMessage& message)
{
    std::vector<RouletteBet> bets;
    const std::int32_t count = message.getPartCount() - 1;
    // A message with just its first part gives no bets. The lower bound keeps a negative count
    // from turning into a huge size.
    bets.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t index = 0; index < count; ++index) {
        message.nextPart();
        const std::int32_t spot = message.readInt();
        const std::int32_t stake = message.readInt();
        bets.emplace_back(spot, stake);
    }
    return bets;
}

}  // namespace

RouletteMMSServer::RouletteMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void RouletteMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case ROULETTE_START: start(); break;
    case ROULETTE_ROUND: spin(message); break;
    case ROULETTE_END_ROUND: endRound(); break;
    case ROULETTE_NEXT_NUMBER: setNextNumber(message); break;
    case ROULETTE_END_GAME: endGame(); break;
    default: throw MessageNAKException("Roulette has no request " + std::to_string(code));
    }
}

// The same limit list goes out whatever variation is asked for.
void RouletteMMSServer::sendBetLimits(std::int16_t) { sendLimitList(); }

void RouletteMMSServer::start()
{
    round_ = 0;
    manager_.startTable();
    step_ = ROULETTE_START;
    ServerLog::log("Roulette START");
    sendACK(ROULETTE_START);
}

void RouletteMMSServer::spin(mms::MMSIncomingMessage& message)
{
    requirePhase(ROULETTE_ROUND, {ROULETTE_START, ROULETTE_END_ROUND});
    // Comes before readBets, which reserves space and reads according to the message's part count.
    limitBetParts(message, RouletteLayout::LAST_SPOT);
    std::vector<RouletteBet> bets = readBets(message);
    round_ = manager_.nextRound();
    // From here the client must end the round before the next spin, also when the bets are refused.
    step_ = ROULETTE_ROUND;
    ServerLog::log("Roulette ROUND " + std::to_string(round_) + " with " + std::to_string(bets.size()) + " bets");
    // Fills in each bet's win, which the reply reads below; if it throws, no reply is built here.
    const RouletteForFunManager::Spin result = manager_.spin(bets);

    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(ROULETTE_ROUND).endPart();
    reply.writeInt(result.number).writeInt(result.totalPaid).writeInt(round_);
    // One part per bet in request order, lost ones included with 0. Three bets make a reply of
    // five parts.
    for (const RouletteBet& bet : bets)
        reply.endPart().writeInt(bet.spot()).writeInt(bet.win());
    sender().send(reply);
}

void RouletteMMSServer::endRound()
{
    manager_.endRound();
    step_ = ROULETTE_END_ROUND;
    sendACK(ROULETTE_END_ROUND);
}

void RouletteMMSServer::setNextNumber(mms::MMSIncomingMessage& message)
{
    // The number is in the second part, after the one that holds the code.
    message.nextPart();
    const std::int32_t number = message.readInt();
    manager_.setNextNumber(number);
    ServerLog::log("Roulette next number " + std::to_string(number));
}

void RouletteMMSServer::endGame()
{
    manager_.endGame();
    // Neither of the stages that permit a spin, so the client must send ROULETTE_START again.
    step_ = NO_PHASE;
    sendACK(ROULETTE_END_GAME);
}

}  // namespace kelvary

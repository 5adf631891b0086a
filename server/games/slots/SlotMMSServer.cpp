/*
 * Turns slot requests into calls on the manager and the results into reply messages. Each request
 * code has its own handler; the manager does the playing and the handlers build the replies. step_
 * holds the last completed phase: a start opens the game, a spin is accepted after a start or an
 * ended round, and ending the game returns to NO_PHASE. Handlers change step_ only after the
 * manager call has returned, so a refused request leaves the phase as it was.
 */
#include "SlotMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"
#include "SlotBonus.h"
#include "SlotMessageTypes.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// The variation is the third of the 16-bit values of the start request's second part.
constexpr int VARIATION_POSITION = 2;

}  // namespace

SlotMMSServer::SlotMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void SlotMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case SLOT_START: start(message); break;
    case SLOT_SPIN: spin(message); break;
    case SLOT_END_ROUND: endRound(); break;
    case SLOT_PAY_TABLE: sendPayTable(); break;
    case SLOT_JACKPOT: sendJackpot(message); break;
    case SLOT_BONUS_TABLE: sendBonusTable(); break;
    case SLOT_STACK_STOPS: stackStops(message); break;
    case SLOT_END_GAME: endGame(); break;
    default: throw MessageNAKException("The slot machine has no request " + std::to_string(code));
    }
}

// Guards requests that fit any phase of a started game, which is why it tests only for NO_PHASE
// and not for one particular step.
void SlotMMSServer::requireStarted(std::int32_t code) const
{
    if (step_ == NO_PHASE)
        throw MessageNAKException("Request " + std::to_string(code) + " before the start");
}

void SlotMMSServer::start(mms::MMSIncomingMessage& message)
{
    ServerLog::log("Get start message " + std::to_string(SLOT_START));
    message.nextPart();
    std::int16_t variation = 0;
    // The values can only be read in order, so the first two are read and overwritten; the third
    // stays in variation.
    for (int position = 0; position <= VARIATION_POSITION; ++position)
        variation = message.readShort();
    ServerLog::log(" variation " + std::to_string(variation));
    manager_.startTable(variation);
    step_ = SLOT_START;
    sendACK(SLOT_START);
}

void SlotMMSServer::spin(mms::MMSIncomingMessage& message)
{
    ServerLog::log("Get start round " + std::to_string(SLOT_SPIN));
    requirePhase(SLOT_SPIN, {SLOT_START, SLOT_END_ROUND});
    message.nextPart();
    const std::int16_t coins = message.readShort();
    const std::int16_t denomination = message.readShort();
    const SlotForFunManager::Spin result = manager_.spin(coins, denomination);
    // The manager counts the round during the spin, so its number is read only afterwards.
    round_ = manager_.roundNumber();
    step_ = SLOT_SPIN;

    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(SLOT_SPIN).endPart();
    // A bonus without a regular win still pays but has no row: win 0 with bonusMoney 50 sends 50
    // and -1.
    reply.writeInt(result.paid()).writeInt(result.win > 0 ? result.row : -1);
    for (const int stop : result.shownStops)
        reply.writeByte(stop);
    reply.writeInt(round_);
    // Only the bonus machine's reply has a third part, and it is sent even at level 0.
    if (manager_.machine().bonus) {
        ServerLog::log("WE have bonus " + std::to_string(result.bonusLevel));
        reply.endPart().writeInt(result.bonusLevel);
    }
    sender().send(reply);
}

void SlotMMSServer::endRound()
{
    ServerLog::log("EndRound is here");
    manager_.endRound();
    step_ = SLOT_END_ROUND;
    sendACK(SLOT_END_ROUND);
}

void SlotMMSServer::sendPayTable()
{
    ServerLog::log("Get payouts " + std::to_string(SLOT_PAY_TABLE));
    requireStarted(SLOT_PAY_TABLE);
    try {
        mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
        reply.writeInt(SLOT_PAY_TABLE);
        // Each amount goes into a part of its own, in table order.
        for (const Payout& row : manager_.payTable())
            reply.endPart().writeInt(row.amount(1));
        sender().send(reply);
    } catch (const std::exception& error) {
        ServerLog::log("SlotMMSServer - sendSlotPayoutsMessage");
        throw CasinoException(std::string("Pay table not sent: ") + error.what());
    }
}

void SlotMMSServer::sendJackpot(mms::MMSIncomingMessage& message)
{
    message.nextPart();
    const std::int32_t denomination = message.readInt();
    const std::int32_t jackpot = manager_.jackpot(denomination);
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(SLOT_JACKPOT).endPart().writeInt(jackpot);
    sender().send(reply);
}

void SlotMMSServer::sendBonusTable()
{
    ServerLog::log("Get payouts " + std::to_string(SLOT_BONUS_TABLE));
    requireStarted(SLOT_BONUS_TABLE);
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(SLOT_BONUS_TABLE);
    for (const std::int32_t amount : SlotBonus::AMOUNTS)
        reply.endPart().writeInt(amount);
    sender().send(reply);
}

void SlotMMSServer::stackStops(const mms::MMSIncomingMessage& message)
{
    const auto& parts = message.parts();
    // Part 0 is the code. An empty second part passes here and is refused by the manager, which
    // wants three stops.
    if (parts.size() < 2)
        throw MessageNAKException("Stacked stops without symbols");
    std::vector<std::int8_t> stops;
    // The bytes are taken as signed, so 0xFF reaches the manager as -1 rather than 255.
    for (const std::uint8_t byte : parts[1])
        stops.push_back(static_cast<std::int8_t>(byte));
    manager_.stackStops(stops);
    ServerLog::log("StackDeck set");
}

void SlotMMSServer::endGame()
{
    manager_.endGame();
    step_ = NO_PHASE;
    sendACK(SLOT_END_GAME);
}

}  // namespace kelvary

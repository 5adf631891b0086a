/*
 * Translates craps requests into calls on the table manager and writes the replies. The request
 * code picks a handler, which reads any further fields, lets the manager do the work and then
 * answers; a refused request leaves by exception instead. The handlers for start, round and the
 * two kinds of end also move the step, and opening a round depends on it.
 */
#include "CrapsMMSServer.h"

#include "CasinoExceptions.h"
#include "CrapsMessageTypes.h"
#include "MessageTypes.h"
#include "ServerLog.h"

#include <exception>

namespace kelvary {

using mms::ServerLog;

namespace {

// A place or change request: id, type, number, amount.
CrapsBet readBet(mms::MMSIncomingMessage& message)
{
    message.nextPart();
    const std::int32_t id = message.readInt();
    const std::int16_t type = message.readShort();
    const std::int16_t number = message.readShort();
    // Only one read stays inside the call, because C++ does not fix the order in which arguments
    // are evaluated and two reads could swap their fields. The id arrives first but is passed
    // last.
    return CrapsBet(type, number, message.readInt(), id);
}

}  // namespace

CrapsMMSServer::CrapsMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

CrapsMMSServer::~CrapsMMSServer()
{
    // A destructor is noexcept by default, so an exception escaping here would end the process; it
    // is logged instead. The manager is still alive, since members are destroyed after this body.
    try {
        manager_.returnStakes();
    } catch (const std::exception& error) {
        ServerLog::log(std::string("Craps bets were not returned: ") + error.what());
    }
}

void CrapsMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case CRAPS_START: start(); break;
    case CRAPS_ROUND: startRound(); break;
    case CRAPS_PLACE_BET: placeBet(message); break;
    case CRAPS_CHANGE_BET: changeBet(message); break;
    case CRAPS_ROLL: roll(); break;
    case CRAPS_END_ROUND: endRound(); break;
    case CRAPS_END_GAME_OLD:
    case CRAPS_END_GAME: endGame(code); break;
    case CRAPS_SET_DICE: setDice(message); break;
    default: refuse(code, "Craps has no request " + std::to_string(code));
    }
}

void CrapsMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != 0)
        throw CasinoException("Craps has no limits for variation " + std::to_string(variation));
    sendLimitList();
}

void CrapsMMSServer::refuse(std::int32_t code, const std::string& reason) const
{
    ServerLog::log("<-- Craps NAK for " + std::to_string(code));
    throw MessageNAKException(reason);
}

void CrapsMMSServer::start()
{
    ServerLog::log(" Craps START");
    round_ = 0;
    manager_.start();
    sendACK(CRAPS_START);
    // Set last, so if the manager or the acknowledgement throws, the step keeps its earlier value.
    step_ = CRAPS_START;
    ServerLog::log("<-- Craps START");
}

void CrapsMMSServer::startRound()
{
    ServerLog::log(" Craps ROUND");
    if (!inPhase({CRAPS_END_ROUND, CRAPS_START}))
        refuse(CRAPS_ROUND, "Round in step " + std::to_string(step_));
    manager_.startRound();
    // Set before the reply: if sending throws, the round already counts as open and a repeated
    // round request is refused.
    step_ = CRAPS_ROUND;
    sendCodeAndInt(CRAPS_ROUND, manager_.roundNumber());
    ServerLog::log("<-- Craps ROUND");
}

void CrapsMMSServer::placeBet(mms::MMSIncomingMessage& message)
{
    ServerLog::log(" Craps place BET");
    // The client needs the returned id later, to change this bet or to put odds on it.
    const int id = manager_.place(readBet(message));
    sendCodeAndInt(CRAPS_PLACE_BET, id);
    ServerLog::log("<-- Craps place BET");
}

void CrapsMMSServer::changeBet(mms::MMSIncomingMessage& message)
{
    ServerLog::log(" Craps change bet");
    manager_.change(readBet(message));
    sendACK(CRAPS_CHANGE_BET);
    ServerLog::log("<-- Craps change bet");
}

void CrapsMMSServer::roll()
{
    ServerLog::log(" Craps roll");
    // The roll must come first: the dice, the point and the decided bets read below are the state
    // it leaves behind.
    const RoundTotals totals = manager_.roll();
    const CrapsDice& dice = manager_.dice();
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(CRAPS_ROLL).endPart();
    reply.writeShort(dice.first()).writeShort(dice.second()).writeInt(totals.regMoney).writeInt(manager_.point());
    // Each decided bet gets its own part. A won value of 1000 goes out as it is, one of -500 goes
    // out as 0.
    for (const CrapsBet& bet : manager_.decidedBets())
        reply.endPart().writeInt(bet.id()).writeInt(bet.won() > 0 ? bet.won() : 0);
    // The bets are already decided and paid here, so a failed send reports the error but does not
    // undo the roll.
    try {
        sender().send(reply);
    } catch (const std::exception& error) {
        throw CasinoException(std::string("The roll reply was not sent: ") + error.what());
    }
    ServerLog::log("<-- Craps roll: dice " + dice.toString() + ", paid " + std::to_string(totals.regMoney) +
                   ", bets decided " + std::to_string(manager_.decidedBets().size()));
}

void CrapsMMSServer::endRound()
{
    ServerLog::log(" Craps EndRound");
    manager_.closeRound();
    sendACK(CRAPS_END_ROUND);
    step_ = CRAPS_END_ROUND;
    ServerLog::log("<-- Craps EndRound");
}

// Acknowledges the code that came in, so a client that leaves with 307 is answered for 307 and not
// for 399.
void CrapsMMSServer::endGame(std::int32_t code)
{
    ServerLog::log(" Craps EndGame");
    manager_.closeTable();
    sendACK(code);
    step_ = NO_PHASE;
    ServerLog::log("<-- Craps EndGame");
}

void CrapsMMSServer::setDice(mms::MMSIncomingMessage& message)
{
    ServerLog::log(" Craps Set Dice");
    message.nextPart();
    // Read into a local first, for the same reason as in readBet: two reads in one call could swap
    // the dice.
    const int first = message.readShort();
    manager_.setDice(first, message.readShort());
}

void CrapsMMSServer::sendCodeAndInt(std::int32_t code, std::int32_t value)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code).endPart().writeInt(value);
    sender().send(reply);
}

}  // namespace kelvary

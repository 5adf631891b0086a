/*
 * Turns sic bo messages into calls on the table manager and answers them. handleGameSpecific picks
 * the handler by the message's code, and step_ links the requests, since it decides whether a
 * round may be played. A round request is read into bets, played by manager_ and answered with the
 * dice, the sum paid and each bet's outcome. Start, end of round and end of game move step_ after
 * sending their acknowledgement, while a round moves it before it is played.
 */
#include "SicBoMMSServer.h"

#include "CasinoExceptions.h"
#include "MMSException.h"
#include "MessageTypes.h"
#include "SBMessageTypes.h"
#include "SBPaytable.h"
#include "ServerLog.h"

#include <exception>
#include <vector>

namespace kelvary {

using mms::ServerLog;

namespace {

// One bet per part after the code: type, spot, amount. A part too short to hold them is no bet.
std::vector<SBBet> readBets(mms::MMSIncomingMessage& message)
{
    std::vector<SBBet> bets;
    for (std::int32_t part = 1; part < message.getPartCount(); ++part) {
        message.nextPart();
        try {
            // Type and spot are read into locals first because C++ leaves the order in which
            // function arguments are evaluated open; reading all three inside the call could swap
            // them.
            const std::int32_t type = message.readInt();
            const std::int32_t spot = message.readInt();
            // When this read runs out of data, emplace_back has not run yet, so no half-read bet
            // gets into the list.
            bets.emplace_back(type, spot, message.readInt());
        } catch (const mms::EndOfDataException&) {
            ServerLog::log("SicBo bet part " + std::to_string(part) + " is too short; left out");
        }
    }
    return bets;
}

}  // namespace

SicBoMMSServer::SicBoMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void SicBoMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case SB_START: start(); break;
    case SB_ROUND: playRound(message); break;
    case SB_END_ROUND: endRound(); break;
    case SB_SET_DICE: setDice(message); break;
    case SB_END_GAME: endGame(); break;
    default: refuse(code, "SicBo has no request " + std::to_string(code));
    }
}

void SicBoMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != 0)
        throw CasinoException("SicBo has no limits for variation " + std::to_string(variation));
    sendLimitList();
}

void SicBoMMSServer::refuse(std::int32_t code, const std::string& reason) const
{
    ServerLog::log("<-- SicBo NAK for " + std::to_string(code));
    throw MessageNAKException(reason);
}

void SicBoMMSServer::start()
{
    ServerLog::log(" SicBo START");
    round_ = 0;
    manager_.start();
    sendACK(SB_START);
    step_ = SB_START;
    ServerLog::log("<-- SicBo START");
}

void SicBoMMSServer::playRound(mms::MMSIncomingMessage& message)
{
    ServerLog::log(" SicBo ROUND");
    if (!inPhase({SB_END_ROUND, SB_START}))
        refuse(SB_ROUND, "Round in step " + std::to_string(step_));
    // Called before the bets are read, with the number of spots on the layout: 18 + 15 + 14 + 2 +
    // 1 = 50.
    limitBetParts(message, SBPaytable::SPOTS);
    const std::vector<SBBet> bets = readBets(message);
    ServerLog::log(" Bets for the ROUND " + std::to_string(bets.size()));
    // The reply carries the round of this first advance; playing the round advances it again.
    const std::int32_t roundNumber = manager_.nextRound();
    // Set before the manager plays, so a round it refuses leaves this step too, and the next round
    // needs an end of round or a start first.
    step_ = SB_ROUND;
    const RoundTotals totals = manager_.playRound(bets);
    sendRoundReply(totals, roundNumber);
    ServerLog::log("<-- SicBo ROUND");
}

void SicBoMMSServer::sendRoundReply(const RoundTotals& totals, std::int32_t roundNumber)
{
    const SBDice::Faces& faces = manager_.dice().faces();
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(SB_ROUND).endPart();
    // This part holds the three faces, a 0, the sum paid and the round number. It is left open
    // here; each bet closes the part before it and starts its own.
    reply.writeShort(faces[0]).writeShort(faces[1]).writeShort(faces[2]).writeShort(0);
    reply.writeInt(totals.regMoney).writeInt(roundNumber);
    for (const SBBet& bet : manager_.settled())
        reply.endPart().writeInt(bet.type()).writeInt(bet.spot()).writeInt(bet.won());
    // The manager has already settled the round at this point. A failed send leaves here as a
    // CasinoException that carries the original text.
    try {
        sender().send(reply);
    } catch (const std::exception& error) {
        throw CasinoException(std::string("The round reply was not sent: ") + error.what());
    }
    ServerLog::log("Removed bets to send " + std::to_string(manager_.settled().size()));
}

void SicBoMMSServer::endRound()
{
    ServerLog::log(" SicBo EndRound");
    manager_.endRound();
    sendACK(SB_END_ROUND);
    step_ = SB_END_ROUND;
    ServerLog::log("<-- SicBo EndRound");
}

void SicBoMMSServer::setDice(mms::MMSIncomingMessage& message)
{
    ServerLog::log(" SicBo Set Dice ");
    message.nextPart();
    SBDice::Faces faces{};
    // Three shorts are read from the part after the code. step_ is not touched, so setting dice
    // does not change which request may follow.
    for (int& face : faces)
        face = message.readShort();
    manager_.setDice(faces);
}

void SicBoMMSServer::endGame()
{
    ServerLog::log(" SicBo EndGame");
    manager_.endGame();
    sendACK(SB_END_GAME);
    // This is not a step that playRound accepts, so another round needs a new start.
    step_ = NO_PHASE;
    ServerLog::log("<-- SicBo EndGame");
}

}  // namespace kelvary

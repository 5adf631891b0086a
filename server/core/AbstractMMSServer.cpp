/*
 * Gives the game modules their shared replies and request checks. Replies are built here and go
 * out through the sender, with the limit list read from the rules side at the moment of sending.
 * The checks throw MessageNAKException and change nothing, so a game must call them before it
 * moves money or sets step_. The phase checks only read step_; advancing it is the game's task.
 */
#include "AbstractMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kelvary {

namespace {

// A limit as the reply carries it: a whole number of cents, 0 when the entry has none.
std::int32_t limitValue(const Bet& bet, const char* name)
{
    if (!bet.has(name))
        return 0;
    const double value = bet.get(name);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // NaN must go first, since clamp would let it through and casting it to an integer is
    // undefined, as is casting a value out of range. The cast drops fractions: 500.75 becomes 500.
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

}  // namespace

AbstractMMSServer::AbstractMMSServer(const ModuleContext& context)
    : CasinoServerAdapter(context.sender), gameNumber_(context.gameNumber)
{
}

void AbstractMMSServer::sendBetLimits(std::int16_t) {}

void AbstractMMSServer::sendReply(std::int32_t code, std::int32_t status)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, status);
    reply.writeInt(code);
    sender().send(reply);
}

void AbstractMMSServer::sendACK(std::int32_t code)
{
    // sendReply is virtual, so a game that overrides it changes its ACK and NAK too.
    sendReply(code, mms::STATUS_ACK);
    mms::ServerLog::log("<-- ACK for " + std::to_string(code));
}

void AbstractMMSServer::sendNAK(std::int32_t code)
{
    sendReply(code, mms::STATUS_NAK);
    mms::ServerLog::log("<-- NAK for " + std::to_string(code));
}

void AbstractMMSServer::shutdown()
{
    try {
        // casinoManager() is pure virtual here, so this must run while the derived module still
        // exists, not from this class's destructor.
        casinoManager().stopJackpot();
    } catch (const std::exception& error) {
        mms::ServerLog::log(std::string("Jackpot did not stop cleanly: ") + error.what());
    }
}

void AbstractMMSServer::sendLimitList()
{
    const AbstractCasinoManager& manager = casinoManager();
    mms::MMSOutgoingMessage reply(mms::VEXO_BetLimits, mms::STATUS_ACK);
    bool first = true;
    for (const Bet& limit : manager.limits()) {
        // Parts are closed between entries only, so three limits make three parts with no empty
        // one at the end. An empty list still sends a reply.
        if (!first)
            reply.endPart();
        first = false;
        reply.writeInt(limitValue(limit, Bet::MAX))
            .writeInt(limitValue(limit, Bet::MIN))
            .writeShort(manager.gameType())
            .writeShort(manager.variation())
            .writeShort(limit.type());
    }
    sender().send(reply);
}

void AbstractMMSServer::limitBetParts(const mms::MMSIncomingMessage& message, std::int32_t spots)
{
    // Part 0 holds the code, so a message of four parts carries three bets. Exactly as many bets
    // as spots is allowed.
    const std::int32_t bets = message.getPartCount() - 1;
    if (bets > spots)
        throw MessageNAKException(std::to_string(bets) + " bets on a layout of " + std::to_string(spots) + " spots");
}

const mms::Bytes& AbstractMMSServer::stackedCodes(const mms::MMSIncomingMessage& message)
{
    constexpr std::size_t CODES_PART = 1;
    const std::vector<mms::Bytes>& parts = message.parts();
    if (parts.size() <= CODES_PART)
        throw MessageNAKException("A stacked deck without cards");
    // The caller gets a reference, not a copy, and must use it while the message lives.
    return parts[CODES_PART];
}

bool AbstractMMSServer::inPhase(std::initializer_list<std::int32_t> phases) const
{
    // An empty list matches no step. A request allowed before the game starts has to list
    // NO_PHASE.
    return std::find(phases.begin(), phases.end(), step_) != phases.end();
}

void AbstractMMSServer::requirePhase(std::int32_t code, std::initializer_list<std::int32_t> phases) const
{
    if (!inPhase(phases))
        throw MessageNAKException("Request " + std::to_string(code) + " in phase " + std::to_string(step_));
}

void AbstractMMSServer::requirePhase(std::initializer_list<std::int32_t> phases, std::string_view refusal) const
{
    // The step is appended directly, so the text needs its own closing space.
    if (!inPhase(phases))
        throw MessageNAKException(std::string(refusal) + std::to_string(step_));
}

}  // namespace kelvary

/*
 * Translates video poker requests into manager calls and sends the results back. A round runs
 * through start round, deal, draw and end round, and step_ records how far it has got, so that a
 * deal or draw out of turn is refused. The handlers that change step_ do so only after the manager
 * call has returned; a call that throws leaves the phase unchanged and sends no success reply.
 * Replies with cards share the layout that sendHeader writes.
 */
#include "VPMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"
#include "VPMessageTypes.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// The variation is the third of the 16-bit values that follow the start request's code.
constexpr int VARIATION_POSITION = 2;

// The request header's fields after the code.
struct RequestHeader {
    std::int32_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
};

// The fields must be read in the order they are sent. Their meaning depends on the request: a deal
// takes its bet from a and its denomination from b, while a draw and a stacked deck use c as the
// number of bytes in the second part.
RequestHeader readHeader(mms::MMSIncomingMessage& message)
{
    RequestHeader header;
    header.a = message.readInt();
    header.b = message.readShort();
    header.c = message.readShort();
    return header;
}

// `count` bytes from the second part.
std::vector<std::uint8_t> readSecondPart(mms::MMSIncomingMessage& message, std::size_t count)
{
    message.nextPart();
    std::vector<std::uint8_t> bytes(count);
    message.readFully(bytes.data(), count);
    return bytes;
}

}  // namespace

VPMMSServer::VPMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void VPMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case VP_START: start(message); break;
    case VP_START_ROUND: startRound(); break;
    case VP_DEAL: deal(message); break;
    case VP_DRAW: draw(message); break;
    case VP_END_ROUND: endRound(); break;
    case VP_PAY_TABLE: sendPayTable(); break;
    case VP_STACK_DECK: stackDeck(message); break;
    case VP_END_GAME: endGame(); break;
    default: throw MessageNAKException("Video poker has no request " + std::to_string(code));
    }
}

void VPMMSServer::sendReply(std::int32_t code, std::int32_t status) { sendHeader(status, code, {}); }

void VPMMSServer::start(mms::MMSIncomingMessage& message)
{
    message.nextPart();
    std::int16_t variation = 0;
    // Reads past the first two values, each overwritten by the next, to reach the variation.
    for (int position = 0; position <= VARIATION_POSITION; ++position)
        variation = message.readShort();
    manager_.startTable(variation);
    step_ = VP_START;
    sendACK(VP_START);
    ServerLog::log("Start Game message sent");
}

void VPMMSServer::startRound()
{
    requirePhase(VP_START_ROUND, {VP_START, VP_END_ROUND});
    ServerLog::log("StartRound is here");
    round_ = manager_.nextRound();
    step_ = VP_START_ROUND;
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    // Same header fields as sendHeader writes, built by hand because the second part holds the
    // round number as an integer instead of card bytes.
    reply.writeInt(VP_START_ROUND).writeInt(0).writeShort(0).writeShort(0).writeShort(0).endPart().writeInt(round_);
    sender().send(reply);
}

void VPMMSServer::deal(mms::MMSIncomingMessage& message)
{
    requirePhase(VP_DEAL, {VP_START_ROUND});
    const RequestHeader header = readHeader(message);
    const std::int32_t bet = header.a;
    const std::int16_t denomination = header.b;
    ServerLog::log("Place Bet is here. Bet " + std::to_string(bet) + " denom " + std::to_string(denomination));
    const std::vector<std::uint8_t>& hand = manager_.deal(bet, denomination);
    step_ = VP_DEAL;
    // The header's third value tells how many card bytes follow in the second part.
    sendHeader(mms::STATUS_ACK, VP_DEAL, {bet, denomination, VideoPokerForFunManager::HAND_SIZE, 0}, hand);
}

void VPMMSServer::draw(mms::MMSIncomingMessage& message)
{
    requirePhase(VP_DRAW, {VP_DEAL});
    const RequestHeader header = readHeader(message);
    // Checked before the cast to an unsigned size below, where -1 would turn into a huge count.
    if (header.c < 0 || header.c > VideoPokerForFunManager::HAND_SIZE)
        throw MessageNAKException("A draw of " + std::to_string(header.c) + " cards");
    std::vector<int> positions;
    // A draw of 0 needs no second part and passes an empty list on.
    if (header.c > 0) {
        for (const std::uint8_t byte : readSecondPart(message, static_cast<std::size_t>(header.c)))
            positions.push_back(static_cast<std::int8_t>(byte));
    }
    const VideoPokerForFunManager::Draw outcome = manager_.draw(positions);
    step_ = VP_DRAW;
    sendACK(VP_DRAW);
    const auto replaced = static_cast<std::int16_t>(outcome.newCards.size());
    // A draw is answered by up to three messages: the ACK, the new cards if there are any, then
    // the result with the amount paid.
    if (replaced != 0)
        sendHeader(mms::STATUS_ACK, VP_NEW_CARDS, {0, 0, replaced, 0}, outcome.newCards);
    sendHeader(mms::STATUS_ACK, VP_RESULT,
               {outcome.paid, static_cast<std::int16_t>(manager_.denomination()), 0,
                static_cast<std::int16_t>(outcome.result)});
}

void VPMMSServer::endRound()
{
    manager_.endRound();
    step_ = VP_END_ROUND;
    sendACK(VP_END_ROUND);
}

void VPMMSServer::sendPayTable()
{
    // The table belongs to the variation, which is known only from the start request.
    if (step_ == NO_PHASE)
        throw MessageNAKException("Pay table asked before the start");
    ServerLog::log("Payouts request");
    const VPPayTable& table = manager_.payTable();
    try {
        mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
        reply.writeInt(VP_PAY_TABLE).endPart();
        // An amount is sent for every result id, 0 where the variation has no such hand, so the
        // position of an amount is its id.
        for (int result = 0; result < VP_RESULT_COUNT; ++result) {
            const Payout* row = table.row(result);
            if (!row)
                ServerLog::log(" No such result for the variation " + std::to_string(result));
            const std::int32_t amount = row ? row->amount(1) : 0;
            ServerLog::log(" Payout for " + std::to_string(result) + " = " + std::to_string(amount));
            reply.writeInt(amount);
        }
        reply.endPart().writeInt(table.topHandBonus());
        sender().send(reply);
    } catch (const std::exception& error) {
        ServerLog::log("VPMMSServer - sendVPPayoutsMessage");
        throw CasinoException(std::string("Pay table not sent: ") + error.what());
    }
}

void VPMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    const RequestHeader header = readHeader(message);
    // A deck to stack needs at least one card; a negative count must not reach the unsigned cast
    // either.
    if (header.c <= 0)
        throw MessageNAKException("A stacked deck without cards");
    manager_.stackCards(readSecondPart(message, static_cast<std::size_t>(header.c)));
    ServerLog::log("StackDeck set");
}

void VPMMSServer::endGame()
{
    manager_.endGame();
    step_ = NO_PHASE;
    sendACK(VP_END_GAME);
}

void VPMMSServer::sendHeader(std::int32_t status, std::int32_t code, const Header& header,
                             const std::vector<std::uint8_t>& cards)
{
    mms::MMSOutgoingMessage packet(mms::VEXO_GameSpecific, status);
    packet.writeInt(code).writeInt(header.a).writeShort(header.b).writeShort(header.c).writeShort(header.d);
    // Without cards the message ends after the header, with no empty second part.
    if (!cards.empty()) {
        packet.endPart();
        for (const std::uint8_t card : cards)
            packet.writeByte(card);
    }
    sender().send(packet);
}

}  // namespace kelvary

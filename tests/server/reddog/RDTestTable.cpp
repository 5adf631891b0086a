/*
 * Builds Red Dog requests and decodes the replies into RDReply. Each request begins with the same
 * part 0; start and stackDeck add a second part to it, while send covers the codes that need none.
 * All three hand the message to exchange, and parseReply tells result replies from short ones by
 * the size of part 0.
 */
#include "RDTestTable.h"

#include "MessageTypes.h"

namespace kelvary_testing {

namespace {

// Three ints and three shorts, 3 * 4 + 3 * 2 = 18 bytes, as read below.
constexpr std::size_t RESULT_HEADER_SIZE = 18;

// The client's part 0: code, A, B, three shorts and two bytes.
void writeHeader(mms::MMSOutgoingMessage& message, std::int32_t code, std::int32_t amount)
{
    message.writeInt(code).writeInt(amount).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
}

}  // namespace

RDReply RDTestTable::parseReply(mms::MMSIncomingMessage message) const
{
    RDReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    // Replies of another size keep the defaults in the fields below, so a bet or paid of 0 there
    // was never read from the message.
    if (reply.firstPartSize != RESULT_HEADER_SIZE)
        return reply;
    reply.bet = message.readInt();
    reply.paid = message.readInt();
    reply.cardCount = message.readShort();
    reply.combination = message.readShort();
    reply.result = message.readShort();
    // Index of the part that holds the cards: 2 after a deal's round number, 1 in the reply to a
    // decision.
    std::int32_t next = 1;
    if (reply.code == RD_DEAL && reply.partCount > next) {
        message.nextPart();
        reply.round = message.readInt();
        ++next;
    }
    if (reply.cardCount > 0 && reply.partCount > next)
        reply.cards = message.getPart(next);
    return reply;
}

RDOutcome RDTestTable::send(std::int32_t code, std::int32_t amount)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, code, amount);
    return exchange(message);
}

RDOutcome RDTestTable::start()
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, RD_START, 0);
    writeClientVersion(message.endPart());
    return exchange(message);
}

RDOutcome RDTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, RD_STACK_DECK, 0);
    message.endPart().writeBytes(codes);
    return exchange(message);
}

}  // namespace kelvary_testing

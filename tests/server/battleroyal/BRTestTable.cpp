/*
 * Writes Battle Royal requests in the client's layout and reads the replies back into BRReply.
 * Each request opens with four ints, the code, an amount and two zeros; the start and the stacked
 * deck add a second part. The inherited exchange carries them over the link, and parseReply turns
 * a game reply into fields the tests can compare.
 */
#include "BRTestTable.h"

#include "MessageTypes.h"

namespace kelvary_testing {

namespace {

// Three ints and two shorts: code, bet, paid, card count and result.
constexpr std::size_t REPLY_HEADER_SIZE = 16;

}  // namespace

BRReply BRTestTable::parseReply(mms::MMSIncomingMessage message) const
{
    BRReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    // A shorter first part has nothing more to read after the code, so the remaining fields keep
    // their zeros.
    if (reply.firstPartSize < REPLY_HEADER_SIZE)
        return reply;
    reply.bet = message.readInt();
    reply.paid = message.readInt();
    reply.cardCount = message.readShort();
    reply.result = message.readShort();
    // Index of the part that would hold the cards: 1 after a battle, 2 after an accepted deal,
    // whose round number comes first.
    std::int32_t next = 1;
    if (reply.code == BR_DEAL && reply.status == mms::STATUS_ACK && reply.partCount > next) {
        message.nextPart();
        reply.round = message.readInt();
        ++next;
    }
    if (reply.cardCount > 0 && reply.partCount > next)
        reply.cards = message.getPart(next);
    return reply;
}

BROutcome BRTestTable::send(std::int32_t code, std::int32_t amount)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
    return exchange(request);
}

BROutcome BRTestTable::start()
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(BR_START).writeInt(0).writeInt(0).writeInt(0).endPart();
    writeClientVersion(request);
    return exchange(request);
}

BROutcome BRTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    // The codes go out unchecked, so that tests can send stacks the table must refuse.
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(BR_STACK_DECK).writeInt(0).writeInt(0).writeInt(0).endPart().writeBytes(codes);
    return exchange(request);
}

}  // namespace kelvary_testing

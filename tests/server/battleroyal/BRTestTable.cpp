#include "BRTestTable.h"

#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

constexpr std::size_t REPLY_HEADER_SIZE = 16;

BRReply parseReply(mms::MMSIncomingMessage message)
{
    BRReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    if (reply.firstPartSize < REPLY_HEADER_SIZE)
        return reply;
    reply.bet = message.readInt();
    reply.paid = message.readInt();
    reply.cardCount = message.readShort();
    reply.result = message.readShort();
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

bool isBalanceMessage(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != mms::VEXO_Bank || message.getStatus() != mms::STATUS_ACK)
        return false;
    mms::MMSIncomingMessage reader = message;
    return reader.readInt() == mms::BANK_BALANCE;
}

}  // namespace

bool BROutcome::refused() const
{
    return std::any_of(replies.begin(), replies.end(),
                       [](const BRReply& reply) { return reply.status == mms::STATUS_NAK; }) ||
           std::any_of(others.begin(), others.end(),
                       [](const mms::MMSIncomingMessage& message) { return message.getStatus() == mms::STATUS_NAK; });
}

const BRReply& BROutcome::reply() const
{
    if (replies.size() != 1) {
        ADD_FAILURE() << replies.size() << " game replies where one was expected";
        static const BRReply none;
        return none;
    }
    return replies.front();
}

BROutcome BRTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    BROutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0) {
            outcome.replies.push_back(parseReply(message));
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            message.readInt();
            message.readInt();
            outcome.balances.push_back(message.readInt());
        } else {
            outcome.others.push_back(std::move(message));
        }
    }
    return outcome;
}

BROutcome BRTestTable::send(std::int32_t code, std::int32_t amount)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
    return exchange(request);
}

BROutcome BRTestTable::start()
{
    // The client's version part: version, revision, 0, 0, 1 and two bytes.
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(BR_START).writeInt(0).writeInt(0).writeInt(0).endPart();
    request.writeShort(1).writeShort(0).writeShort(0).writeShort(0).writeShort(1).writeByte(0).writeByte(0);
    return exchange(request);
}

BROutcome BRTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(BR_STACK_DECK).writeInt(0).writeInt(0).writeInt(0).endPart().writeBytes(codes);
    return exchange(request);
}

std::int32_t BRTestTable::balance()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const BROutcome outcome = exchange(request);
    EXPECT_EQ(outcome.balances.size(), 1u);
    return outcome.balances.empty() ? -1 : outcome.balances.back();
}

std::uint8_t cardCode(int rank, int suit) { return static_cast<std::uint8_t>((suit - 1) * 13 + rank - 1); }

}  // namespace kelvary_testing

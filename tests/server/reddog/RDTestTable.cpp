#include "RDTestTable.h"

#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

constexpr std::size_t RESULT_HEADER_SIZE = 18;

// The client's part 0: code, A, B, three shorts and two bytes.
void writeHeader(mms::MMSOutgoingMessage& message, std::int32_t code, std::int32_t amount)
{
    message.writeInt(code).writeInt(amount).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
}

RDReply parseReply(mms::MMSIncomingMessage message)
{
    RDReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    if (reply.firstPartSize != RESULT_HEADER_SIZE)
        return reply;
    reply.bet = message.readInt();
    reply.paid = message.readInt();
    reply.cardCount = message.readShort();
    reply.combination = message.readShort();
    reply.result = message.readShort();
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

bool isBalanceMessage(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != mms::VEXO_Bank || message.getStatus() != mms::STATUS_ACK)
        return false;
    mms::MMSIncomingMessage reader = message;
    return reader.readInt() == mms::BANK_BALANCE;
}

}  // namespace

bool RDOutcome::refused() const
{
    return std::any_of(replies.begin(), replies.end(),
                       [](const RDReply& reply) { return reply.status == mms::STATUS_NAK; }) ||
           std::any_of(others.begin(), others.end(),
                       [](const mms::MMSIncomingMessage& message) { return message.getStatus() == mms::STATUS_NAK; });
}

const RDReply& RDOutcome::reply() const
{
    if (replies.size() != 1) {
        ADD_FAILURE() << replies.size() << " game replies where one was expected";
        static const RDReply none;
        return none;
    }
    return replies.front();
}

RDOutcome RDTestTable::exchange(const mms::MMSOutgoingMessage& message)
{
    RDOutcome outcome;
    for (mms::MMSIncomingMessage& received : link_.exchange(message)) {
        if (received.getType() == mms::VEXO_GameSpecific && received.getPartCount() > 0) {
            outcome.replies.push_back(parseReply(received));
        } else if (received.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(received.readString());
        } else if (isBalanceMessage(received)) {
            received.readInt();
            received.readInt();
            outcome.balances.push_back(received.readInt());
        } else {
            outcome.others.push_back(std::move(received));
        }
    }
    return outcome;
}

RDOutcome RDTestTable::send(std::int32_t code, std::int32_t amount)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, code, amount);
    return exchange(message);
}

RDOutcome RDTestTable::start()
{
    // The client's version part: version, revision, 0, 0, 1 and two bytes.
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, RD_START, 0);
    message.endPart().writeShort(1).writeShort(0).writeShort(0).writeShort(0).writeShort(1).writeByte(0).writeByte(0);
    return exchange(message);
}

RDOutcome RDTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeHeader(message, RD_STACK_DECK, 0);
    message.endPart().writeBytes(codes);
    return exchange(message);
}

std::int32_t RDTestTable::balance()
{
    mms::MMSOutgoingMessage message(mms::VEXO_Bank, mms::STATUS_REQUEST);
    message.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const RDOutcome outcome = exchange(message);
    EXPECT_EQ(outcome.balances.size(), 1u);
    return outcome.balances.empty() ? -1 : outcome.balances.back();
}

std::uint8_t cardCode(int rank, int suit) { return static_cast<std::uint8_t>((suit - 1) * 13 + rank - 1); }

}  // namespace kelvary_testing

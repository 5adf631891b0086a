/*
 * Builds Free Ride requests, sends them over the link and sorts what comes back into an FROutcome.
 * Game requests share one layout from writeRequest, and every request ends in exchange, which
 * hands game messages to parseReply. The reads there follow the order of the fields on the wire,
 * so the two must change together.
 */
#include "FRTestTable.h"

#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace kelvary_testing {

namespace {

FRReply parseReply(mms::MMSIncomingMessage& message)
{
    FRReply reply;
    reply.status = message.getStatus();
    reply.code = message.readInt();
    for (std::int32_t& value : reply.ints)
        value = message.readInt();
    for (std::int16_t& value : reply.shorts)
        value = message.readShort();
    // A reply with one part leaves extra empty, which is how number() can tell that it carries no
    // number.
    if (message.getPartCount() > 1)
        reply.extra = message.parts()[1];
    return reply;
}

// Part 0 of a request: the code, the amount, two integers 0, two shorts 0, the side-bet word, 0.
void writeRequest(mms::MMSOutgoingMessage& message, std::int32_t code, std::int32_t amount, std::int16_t sideBet)
{
    message.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
    message.writeShort(0).writeShort(0).writeShort(sideBet).writeShort(0);
}

}  // namespace

std::int32_t FRReply::number() const
{
    if (extra.size() != 4)
        throw std::runtime_error("no number in the reply");
    // The first byte is the most significant: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. The shifts are
    // done unsigned so that a first byte of 128 or more doesn't shift into a sign bit.
    return static_cast<std::int32_t>((std::uint32_t{extra[0]} << 24) | (std::uint32_t{extra[1]} << 16) |
                                     (std::uint32_t{extra[2]} << 8) | std::uint32_t{extra[3]});
}

bool FROutcome::refused() const
{
    // Both lists are searched because exchange puts a refusal that is not a game message, such as
    // a bank NAK, into others.
    return std::any_of(replies.begin(), replies.end(), [](const FRReply& r) { return r.status == mms::STATUS_NAK; }) ||
           std::any_of(others.begin(), others.end(), [](const auto& m) { return m.getStatus() == mms::STATUS_NAK; });
}

const FRReply& FROutcome::last(std::int32_t code) const
{
    // The search runs from the back, so when a code occurs twice the later reply wins.
    const auto found = std::find_if(replies.rbegin(), replies.rend(), [&](const FRReply& r) { return r.code == code; });
    if (found == replies.rend()) {
        ADD_FAILURE() << "no reply " << code;
        // ADD_FAILURE doesn't stop the function, so a reference must still be returned; the static
        // keeps it valid after the call. Its extra is empty, so number() on it throws.
        static const FRReply none;
        return none;
    }
    return *found;
}

FROutcome FRTestTable::start()
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeRequest(message, START, 0, 0);
    writeClientVersion(message.endPart());
    return exchange(message);
}

FROutcome FRTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeRequest(message, STACK_DECK, 0, 0);
    message.endPart().writeBytes(codes);
    return exchange(message);
}

std::int32_t FRTestTable::number(std::int32_t code)
{
    // The outcome needs a name here because last() returns a reference into its replies.
    const FROutcome outcome = send(code);
    EXPECT_FALSE(outcome.refused());
    return outcome.last(code).number();
}

FROutcome FRTestTable::send(std::int32_t code, std::int32_t amount, std::int16_t sideBet)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeRequest(message, code, amount, sideBet);
    return exchange(message);
}

FROutcome FRTestTable::exchange(const mms::MMSOutgoingMessage& message)
{
    FROutcome outcome;
    for (mms::MMSIncomingMessage& incoming : link_.exchange(message)) {
        // parseReply reads part 0, so a game message without parts goes to others instead.
        if (incoming.getType() == mms::VEXO_GameSpecific && incoming.getPartCount() > 0) {
            outcome.replies.push_back(parseReply(incoming));
        } else if (incoming.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(incoming.readString());
        } else if (incoming.getType() == mms::VEXO_Bank && incoming.getStatus() == mms::STATUS_ACK) {
            outcome.balances.push_back(balanceTotal(incoming));
        } else {
            outcome.others.push_back(std::move(incoming));
        }
    }
    return outcome;
}

std::int32_t FRTestTable::balance()
{
    mms::MMSOutgoingMessage message(mms::VEXO_Bank, mms::STATUS_REQUEST);
    message.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const FROutcome outcome = exchange(message);
    // A refused request leaves balances empty and so throws here, as would two balance messages.
    if (outcome.balances.size() != 1)
        throw std::runtime_error("no balance");
    return outcome.balances.front();
}

}  // namespace kelvary_testing

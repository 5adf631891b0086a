/*
 * Plays the client's side of the Caribbean poker table for the tests. Requests are built as
 * messages and go through one exchange function, which sorts what comes back into game replies,
 * notices, balances and the rest. The tests then query that outcome by reply code or ask whether
 * it holds a refusal. Nothing is remembered here about the phase of the round, so requests can be
 * sent out of turn on purpose.
 */
#include "CPTestTable.h"

#include "MMSException.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

// Reading moves through the message, so the order of these reads is the layout of the reply and
// must not change. A second part, such as card codes, is kept as raw bytes.
CPReply parseReply(mms::MMSIncomingMessage& message)
{
    CPReply reply;
    reply.status = message.getStatus();
    reply.code = message.readInt();
    reply.amount = message.readInt();
    reply.word1 = message.readShort();
    reply.sideBet = message.readShort();
    reply.handValue = message.readShort();
    reply.word4 = message.readShort();
    if (message.getPartCount() > 1)
        reply.extra = message.parts()[1];
    return reply;
}

}  // namespace

// Four bytes, highest first: 0, 1, 134, 160 gives 65536 + 34304 + 160 = 100000. The bytes are
// widened to unsigned before shifting, so a high first byte does not overflow a signed int.
std::int32_t CPReply::number() const
{
    if (extra.size() != 4)
        throw std::runtime_error("no number in the reply");
    return static_cast<std::int32_t>((std::uint32_t{extra[0]} << 24) | (std::uint32_t{extra[1]} << 16) |
                                     (std::uint32_t{extra[2]} << 8) | std::uint32_t{extra[3]});
}

// A negative status counts in game replies and in unsorted messages. A notice alone or an empty
// outcome is not a refusal.
bool CPOutcome::refused() const
{
    return std::any_of(replies.begin(), replies.end(), [](const CPReply& r) { return r.status == mms::STATUS_NAK; }) ||
           std::any_of(others.begin(), others.end(), [](const auto& m) { return m.getStatus() == mms::STATUS_NAK; });
}

// Searches from the back, so the latest of several replies with one code wins. The reference is
// valid as long as the outcome lives.
const CPReply& CPOutcome::last(std::int32_t code) const
{
    const auto found = std::find_if(replies.rbegin(), replies.rend(), [&](const CPReply& r) { return r.code == code; });
    if (found == replies.rend()) {
        ADD_FAILURE() << "no reply " << code;
        // Static, so the reference outlives the call; the test is marked failed but runs on with a
        // blank reply.
        static const CPReply none;
        return none;
    }
    return *found;
}

// Unlike last, this does not fail the test when the code is missing, so it suits checks for
// absence.
bool CPOutcome::has(std::int32_t code) const
{
    return std::any_of(replies.begin(), replies.end(), [&](const CPReply& r) { return r.code == code; });
}

CPOutcome CPTestTable::start()
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(START).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
    // The client version travels in a second part, after the fixed fields.
    writeClientVersion(request.endPart());
    return exchange(request);
}

CPOutcome CPTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(STACK_DECK).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
    request.endPart().writeBytes(codes);
    return exchange(request);
}

std::int32_t CPTestTable::jackpot()
{
    const CPOutcome outcome = send(JACKPOT);
    EXPECT_FALSE(outcome.refused());
    return outcome.last(JACKPOT).number();
}

CPOutcome CPTestTable::send(std::int32_t code, std::int32_t amount)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).writeInt(amount).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
    return exchange(request);
}

// A bank message counts as a balance if it is acknowledged; a refused one lands among the others,
// where refused still sees it.
CPOutcome CPTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    CPOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0) {
            outcome.replies.push_back(parseReply(message));
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (message.getType() == mms::VEXO_Bank && message.getStatus() == mms::STATUS_ACK) {
            outcome.balances.push_back(balanceTotal(message));
        } else {
            outcome.others.push_back(std::move(message));
        }
    }
    return outcome;
}

std::int32_t CPTestTable::balance()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const CPOutcome outcome = exchange(request);
    // Exactly one balance must come back. Throwing ends the test instead of letting it calculate
    // with a made-up figure.
    if (outcome.balances.size() != 1)
        throw std::runtime_error("no balance");
    return outcome.balances.front();
}

}  // namespace kelvary_testing

/*
 * Turns sic bo calls into request messages and gathers all that comes back for one request into a
 * single outcome. Each request goes through exchange, which sorts the messages by type and unpacks
 * the dice and returns of an accepted round. A round needs its end-of-round request afterwards,
 * which roundOn sends itself and callers of round must send.
 */
#include "SBTestTable.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

void readRoundReply(mms::MMSIncomingMessage& message, SBOutcome& outcome)
{
    // Part 1 holds three dice and a zero as shorts, then the total paid and the round number as
    // ints; the reads must keep this order.
    message.nextPart();
    for (std::int32_t& die : outcome.dice)
        die = message.readShort();
    EXPECT_EQ(message.readShort(), 0);
    outcome.totalPaid = message.readInt();
    outcome.round = message.readInt();
    for (std::int32_t part = 2; part < message.getPartCount(); ++part) {
        message.nextPart();
        SBStake bet{};
        bet.type = message.readInt();
        bet.spot = message.readInt();
        bet.amount = message.readInt();
        outcome.returns.push_back(bet);
    }
}

}  // namespace

bool SBOutcome::refused() const
{
    // One refusal among the replies is enough; a request that got no reply at all does not count
    // as refused.
    return std::find(replyStatuses.begin(), replyStatuses.end(), mms::STATUS_NAK) != replyStatuses.end();
}

SBOutcome SBTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    SBOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_GameSpecific) {
            outcome.replyStatuses.push_back(message.getStatus());
            // An empty reply leaves a status but no code, so replyStatuses can be longer than
            // replyCodes and the two need not match by index.
            if (message.getPartCount() == 0)
                continue;
            outcome.replyCodes.push_back(message.readInt());
            // A refused round carries the same code, so the status must be checked before the dice
            // are read.
            if (outcome.replyCodes.back() == ROUND && message.getStatus() == mms::STATUS_ACK)
                readRoundReply(message, outcome);
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            outcome.balances.push_back(balanceTotal(message));
        }
    }
    return outcome;
}

SBOutcome SBTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

SBOutcome SBTestTable::round(const std::vector<SBStake>& bets)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(ROUND);
    for (const SBStake& bet : bets)
        request.endPart().writeInt(bet.type).writeInt(bet.spot).writeInt(bet.amount);
    return exchange(request);
}

SBOutcome SBTestTable::setDice(std::int16_t first, std::int16_t second, std::int16_t third)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(SET_DICE).endPart().writeShort(first).writeShort(second).writeShort(third);
    return exchange(request);
}

SBOutcome SBTestTable::roundOn(const std::array<std::int16_t, 3>& dice, const std::vector<SBStake>& bets)
{
    // The dice must be set before the round is played. Success shows as silence, so any reply here
    // is a failure.
    EXPECT_TRUE(setDice(dice[0], dice[1], dice[2]).replyStatuses.empty()) << "set dice is not answered";
    const SBOutcome outcome = round(bets);
    EXPECT_FALSE(endRound().refused());
    return outcome;
}

std::int32_t SBTestTable::balance() { return askBalance(*this); }

}  // namespace kelvary_testing

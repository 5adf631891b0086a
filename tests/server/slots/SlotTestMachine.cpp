/*
 * Speaks the slot machine's protocol for the tests: each call builds one request, and exchange
 * sends it and sorts the messages that come back into an outcome. The reply codes, statuses and
 * values are kept in step, one entry per game reply, so the same index describes the same reply. A
 * spin must be followed by an end of round before the next one; spinOn does the whole sequence,
 * while callers of spin end the round themselves.
 */
#include "SlotTestMachine.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

constexpr int START_VALUES = 5;
constexpr int VARIATION_POSITION = 2;
// Three ints of 4 bytes for paid, row and round, plus four stops of 1 byte: 12 + 4 = 16.
constexpr std::size_t SPIN_RESULT_SIZE = 16;

void readSpin(mms::MMSIncomingMessage& message, SlotOutcome& outcome)
{
    message.nextPart();
    outcome.paid = message.readInt();
    outcome.row = message.readInt();
    for (std::int8_t& stop : outcome.stops)
        stop = message.readByte();
    outcome.roundId = message.readInt();
    // The bonus level comes in a part of its own that is not always sent; without it bonusLevel
    // keeps its initial value, by which a test can tell that the part was absent.
    if (message.getPartCount() > 2) {
        message.nextPart();
        outcome.bonusLevel = message.readInt();
    }
}

}  // namespace

bool SlotOutcome::refused() const
{
    return std::find(replyStatuses.begin(), replyStatuses.end(), mms::STATUS_NAK) != replyStatuses.end();
}

bool SlotOutcome::spun() const
{
    // A refused spin carries the SPIN code too, so the code alone does not prove that the reels
    // turned.
    return !refused() && std::find(replyCodes.begin(), replyCodes.end(), SlotTestMachine::SPIN) != replyCodes.end();
}

SlotOutcome SlotTestMachine::exchange(const mms::MMSOutgoingMessage& request)
{
    SlotOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (message.getType() == mms::VEXO_Bank && message.getStatus() == mms::STATUS_ACK) {
            // Bank messages with another status fall through to the failure at the end, so a
            // refused bank move is not taken for a balance.
            outcome.balances.push_back(balanceTotal(message));
        } else if (message.getType() == mms::VEXO_GameSpecific) {
            outcome.replyStatuses.push_back(message.getStatus());
            if (message.getPartCount() == 0) {
                // An empty reply gets code 0 and an empty value list, which keeps the three reply
                // vectors the same length.
                outcome.replyCodes.push_back(0);
                outcome.replyValues.emplace_back();
                continue;
            }
            EXPECT_EQ(message.getPart(0).size(), 4u) << "part 0 is the code alone";
            const std::int32_t code = message.readInt();
            outcome.replyCodes.push_back(code);
            std::vector<std::int32_t> values;
            // Only an accepted spin has the mixed layout that readSpin expects; its entry in
            // replyValues stays empty.
            if (code == SPIN && message.getStatus() == mms::STATUS_ACK) {
                EXPECT_EQ(message.getPart(1).size(), SPIN_RESULT_SIZE);
                readSpin(message, outcome);
            } else {
                // Other replies hold one int per part, so a table of ten rows arrives as ten parts
                // after the code.
                for (std::int32_t part = 1; part < message.getPartCount(); ++part) {
                    message.nextPart();
                    values.push_back(message.readInt());
                }
            }
            outcome.replyValues.push_back(values);
        } else {
            // An unknown message fails the test at once, so nothing the server sends passes
            // unnoticed.
            ADD_FAILURE() << "unexpected message of type " << message.getType();
        }
    }
    return outcome;
}

SlotOutcome SlotTestMachine::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

SlotOutcome SlotTestMachine::start(std::int16_t variation)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(START).endPart();
    // Five shorts are sent; for variation 3 they are 0, 0, 3, 0, 1.
    for (int position = 0; position < START_VALUES; ++position)
        request.writeShort(position == VARIATION_POSITION ? variation : (position == 4 ? 1 : 0));
    return exchange(request);
}

SlotOutcome SlotTestMachine::spin(std::int16_t coins, std::int16_t denomination)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(SPIN).endPart().writeShort(coins).writeShort(denomination);
    return exchange(request);
}

SlotOutcome SlotTestMachine::jackpotRequest(std::int32_t denomination)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(JACKPOT).endPart().writeInt(denomination);
    return exchange(request);
}

SlotOutcome SlotTestMachine::stackStops(const std::vector<std::int8_t>& stops)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(STACK_STOPS).endPart();
    // The stops are sent as given, with no check of count or range, so that tests can see the
    // server refuse bad ones.
    for (const std::int8_t stop : stops)
        request.writeByte(stop);
    return exchange(request);
}

std::int32_t SlotTestMachine::jackpot(std::int32_t denomination)
{
    const SlotOutcome outcome = jackpotRequest(denomination);
    // A refusal, or anything but one reply with one value, gives -1; the sizes must be checked
    // before the value is indexed.
    if (outcome.refused() || outcome.replyValues.size() != 1 || outcome.replyValues[0].size() != 1)
        return -1;
    return outcome.replyValues[0][0];
}

SlotOutcome SlotTestMachine::spinOn(const std::vector<std::int8_t>& stops, std::int16_t coins, std::int16_t denomination)
{
    // The stops must be stacked before the spin that is to use them. These checks do not abort, so
    // the spin and the end of round are sent even when stacking was refused.
    EXPECT_TRUE(stackStops(stops).replyCodes.empty()) << "the stack-stops hook is answered";
    SlotOutcome outcome = spin(coins, denomination);
    EXPECT_FALSE(endRound().refused());
    // The outcome is the spin's alone; messages that came with the end of round are dropped.
    return outcome;
}

std::int32_t SlotTestMachine::balance() { return askBalance(*this); }

}  // namespace kelvary_testing

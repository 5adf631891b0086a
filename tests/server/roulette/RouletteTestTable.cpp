/*
 * Builds roulette requests, sends them over the link and sorts the answers into one
 * RouletteOutcome. send, spin and nextNumber differ only in the request they write; exchange does
 * the reading for them all, filing each message by its type and unpacking the parts of an accepted
 * spin. spinOn chains the next number, the spin and the end of the round, in that order, and hands
 * back only the outcome of the spin.
 */
#include "RouletteTestTable.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

// One NAK among the game replies is enough; an outcome without game replies does not count as
// refused.
bool RouletteOutcome::refused() const
{
    return std::find(replyStatuses.begin(), replyStatuses.end(), mms::STATUS_NAK) != replyStatuses.end();
}

bool RouletteOutcome::spun() const
{
    // The code is checked too, because a request that got no reply at all is not refused either.
    return !refused() && std::find(replyCodes.begin(), replyCodes.end(), RouletteTestTable::SPIN) != replyCodes.end();
}

RouletteOutcome RouletteTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    RouletteOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (message.getType() == mms::VEXO_Bank && message.getStatus() == mms::STATUS_ACK) {
            outcome.balances.push_back(balanceTotal(message));
        } else if (message.getType() == mms::VEXO_GameSpecific) {
            outcome.replyStatuses.push_back(message.getStatus());
            // An empty reply is filed as code 0 and size 0, so the three reply vectors keep the
            // same length and index.
            if (message.getPartCount() == 0) {
                outcome.replyCodes.push_back(0);
                outcome.replySizes.push_back(0);
                continue;
            }
            outcome.replySizes.push_back(message.getPart(0).size());
            const std::int32_t code = message.readInt();
            outcome.replyCodes.push_back(code);
            // A refused spin stops here and leaves number, totalPaid and roundId at 0 and returns
            // empty.
            if (code != SPIN || message.getStatus() != mms::STATUS_ACK)
                continue;
            message.nextPart();
            outcome.number = message.readInt();
            outcome.totalPaid = message.readInt();
            outcome.roundId = message.readInt();
            // Part 1 held the result of the spin; from part 2 on there is one part for each bet.
            for (std::int32_t part = 2; part < message.getPartCount(); ++part) {
                message.nextPart();
                const std::int32_t spot = message.readInt();
                outcome.returns.push_back({spot, message.readInt()});
            }
        } else {
            ADD_FAILURE() << "unexpected message of type " << message.getType();
        }
    }
    return outcome;
}

RouletteOutcome RouletteTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

RouletteOutcome RouletteTestTable::spin(const std::vector<RouletteStake>& bets)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(SPIN);
    for (const RouletteStake& bet : bets)
        request.endPart().writeInt(bet.spot).writeInt(bet.stake);
    return exchange(request);
}

RouletteOutcome RouletteTestTable::nextNumber(std::int32_t number)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(NEXT_NUMBER).endPart().writeInt(number);
    return exchange(request);
}

RouletteOutcome RouletteTestTable::spinOn(std::int32_t number, const std::vector<RouletteStake>& bets)
{
    EXPECT_TRUE(nextNumber(number).replyCodes.empty()) << "the next-number hook is answered";
    RouletteOutcome outcome = spin(bets);
    // Without this the table would still be in the spun round at the next call.
    EXPECT_FALSE(endRound().refused());
    return outcome;
}

std::int32_t RouletteTestTable::balance() { return askBalance(*this); }

}  // namespace kelvary_testing

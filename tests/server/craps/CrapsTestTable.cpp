/*
 * Turns craps calls into request messages and folds all the replies to one request into a single
 * CrapsOutcome. Every request passes through exchange, which sorts the replies by type and has
 * readReply unpack those of the game. Requests carry their code in part 0 and any arguments in
 * part 1.
 */
#include "CrapsTestTable.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

void readReply(mms::MMSIncomingMessage& message, CrapsOutcome& outcome)
{
    const std::int32_t code = message.readInt();
    outcome.replyCodes.push_back(code);
    // A refusal or a reply of one part carries only the code, so value, dice and point keep their
    // zeros.
    if (message.getStatus() != mms::STATUS_ACK || message.getPartCount() < 2)
        return;
    message.nextPart();
    if (code != CrapsTestTable::ROLL) {
        outcome.value = message.readInt();
        return;
    }
    outcome.die1 = message.readShort();
    outcome.die2 = message.readShort();
    outcome.totalPaid = message.readInt();
    outcome.point = message.readInt();
    // Parts 0 and 1 are the code and the roll itself; each further part is one decided bet. A
    // two-part reply therefore leaves the list empty.
    for (std::int32_t part = 2; part < message.getPartCount(); ++part) {
        message.nextPart();
        const std::int32_t id = message.readInt();
        outcome.decided.push_back({id, message.readInt()});
    }
}

}  // namespace

bool CrapsOutcome::refused() const
{
    // One NAK among several replies is enough. Without any reply this is false, which is why
    // answered() also asks for a status.
    return std::find(replyStatuses.begin(), replyStatuses.end(), mms::STATUS_NAK) != replyStatuses.end();
}

const CrapsDecided* CrapsOutcome::find(std::int32_t id) const
{
    const auto found =
        std::find_if(decided.begin(), decided.end(), [id](const CrapsDecided& bet) { return bet.id == id; });
    // Points into decided, so it is valid only as long as this outcome. On a temporary it must be
    // used within the same expression.
    return found == decided.end() ? nullptr : &*found;
}

CrapsOutcome CrapsTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    CrapsOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_GameSpecific) {
            outcome.replyStatuses.push_back(message.getStatus());
            // A reply without parts leaves its status but no code, so the two lists can differ in
            // length.
            if (message.getPartCount() > 0)
                readReply(message, outcome);
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            outcome.balances.push_back(balanceTotal(message));
        }
    }
    return outcome;
}

CrapsOutcome CrapsTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

CrapsOutcome CrapsTestTable::bet(std::int32_t code, std::int32_t id, std::int16_t type, std::int16_t number,
                                 std::int32_t amount)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).endPart().writeInt(id).writeShort(type).writeShort(number).writeInt(amount);
    return exchange(request);
}

CrapsOutcome CrapsTestTable::setDice(std::int16_t first, std::int16_t second)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(SET_DICE).endPart().writeShort(first).writeShort(second);
    return exchange(request);
}

CrapsOutcome CrapsTestTable::rollDice(std::int16_t first, std::int16_t second)
{
    // Any game reply here means the dice were refused, and the roll that follows would not show
    // the wanted faces.
    EXPECT_TRUE(setDice(first, second).replyStatuses.empty()) << "set dice is not answered";
    return roll();
}

std::int32_t CrapsTestTable::balance() { return askBalance(*this); }

}  // namespace kelvary_testing

/*
 * Plays the client's side of a baccarat table for the tests. The request methods build a message
 * and pass it to exchange(), which sends it over link_ and sorts the messages that come back into
 * one BacOutcome, each list in order of arrival. A table has to be started before it deals, and a
 * coup has to be closed before the next deal. coup() does the stacking, dealing and closing in one
 * call.
 */
#include "BacTestTable.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

constexpr std::size_t CARD_BYTES = 8;

}  // namespace

// One refusal among the replies is enough. Without any reply the result is false, so a request
// that got no answer does not count as refused.
bool BacOutcome::refused() const
{
    return std::find(replyStatuses.begin(), replyStatuses.end(), mms::STATUS_NAK) != replyStatuses.end();
}

BacOutcome BacTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    BacOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        outcome.types.push_back(message.getType());
        if (message.getType() == mms::VEXO_GameSpecific) {
            outcome.replyStatuses.push_back(message.getStatus());
            // The status is already recorded, so replyStatuses can be longer than replyCodes.
            if (message.getPartCount() == 0)
                continue;
            outcome.replyCodes.push_back(message.readInt());
            // Only a deal reply with a second part carries a result. A refused deal that brings
            // back just its code leaves the cards empty.
            if (outcome.replyCodes.back() != DEAL || message.getPartCount() < 2)
                continue;
            // The second part is read in this fixed order: eight card bytes, the three payments
            // for player, banker and tie, then the round number.
            message.nextPart();
            outcome.cards.resize(CARD_BYTES);
            message.readFully(outcome.cards.data(), CARD_BYTES);
            for (std::int32_t& paid : outcome.paid)
                paid = message.readInt();
            outcome.round = message.readInt();
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            // Order matters to the tests: the first balance of a coup follows the stakes, the last
            // one any win.
            outcome.balances.push_back(balanceTotal(message));
        }
    }
    return outcome;
}

BacOutcome BacTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

BacOutcome BacTestTable::start(std::int16_t variation)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(START).endPart().writeShort(1).writeShort(0).writeShort(variation).writeShort(0).writeShort(1);
    request.writeByte(0).writeByte(0);
    return exchange(request);
}

BacOutcome BacTestTable::deal(std::int32_t player, std::int32_t banker, std::int32_t tie)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(DEAL).endPart().writeInt(player).writeInt(banker).writeInt(tie);
    return exchange(request);
}

BacOutcome BacTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(STACK_DECK).endPart().writeBytes(codes);
    return exchange(request);
}

BacOutcome BacTestTable::coup(const std::vector<std::uint8_t>& codes, std::int32_t player, std::int32_t banker,
                              std::int32_t tie)
{
    // A non-fatal check, since the fatal kind cannot be used in a function that returns a value.
    EXPECT_TRUE(stackDeck(codes).types.empty()) << "the stacked deck is not answered";
    const BacOutcome dealt = deal(player, banker, tie);
    // Closes the round so the next coup can be dealt. Its messages are not part of the returned
    // outcome, which is the deal's alone.
    EXPECT_FALSE(endRound().refused());
    return dealt;
}

std::int32_t BacTestTable::balance() { return askBalance(*this); }

int cardValue(std::uint8_t code)
{
    // The suit drops out of the remainder. Code 0 is an ace worth 1, and codes 9 to 12 are the ten
    // to the king, worth 0.
    const int rank = code % 13 + 1;
    return rank >= 10 ? 0 : rank;
}

}  // namespace kelvary_testing

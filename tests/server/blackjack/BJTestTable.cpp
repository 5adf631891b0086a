/*
 * Turns blackjack requests into messages and sorts the replies so that tests can check them by
 * kind. The request methods end in exchange, which sends over the link and files each reply as a
 * game packet, a notice, a balance or something else, in order of arrival. Tests then search the
 * resulting BJOutcome by subtype. handValue stands apart and counts a hand without asking the
 * table.
 */
#include "BJTestTable.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {

namespace {

constexpr int SIX_START_VALUES = 6;
constexpr int VARIATION_POSITION = 2;

// The fixed part is 16 bytes: three ints and two shorts. A reply with less keeps only its status
// and subtype, and its other fields stay at their defaults.
BJPacketReply parsePacket(mms::MMSIncomingMessage message)
{
    BJPacketReply packet;
    packet.status = message.getStatus();
    packet.subtype = message.readInt();
    if (message.getPartCount() == 0 || message.getPart(0).size() < 16)
        return packet;
    packet.amountA = message.readInt();
    packet.amountB = message.readInt();
    packet.cardCount = message.readShort();
    packet.handIndex = message.readShort();
    if (message.getPartCount() > 1)
        packet.secondPart = message.getPart(1);
    // The second part holds cards only when the count says so; otherwise it is other data, such as
    // a round id.
    if (packet.cardCount > 0)
        packet.cards = packet.secondPart;
    return packet;
}

// A balance message (type 5, operation 1), not the answer to a deposit or withdrawal.
}  // namespace

// Looks at the unsorted messages too, since a refusal need not come as a game packet. Notices
// alone do not count as one.
bool BJOutcome::refused() const
{
    return std::any_of(packets.begin(), packets.end(), [](const BJPacketReply& packet) {
        return packet.status == mms::STATUS_NAK;
    }) || std::any_of(others.begin(), others.end(), [](const mms::MMSIncomingMessage& message) {
        return message.getStatus() == mms::STATUS_NAK;
    });
}

// Searches from the end, so the newest packet wins. The reference points into this outcome and
// must not outlive it.
const BJPacketReply& BJOutcome::last(std::int32_t subtype) const
{
    const auto found = std::find_if(packets.rbegin(), packets.rend(),
                                    [&](const BJPacketReply& packet) { return packet.subtype == subtype; });
    if (found == packets.rend()) {
        ADD_FAILURE() << "no packet " << subtype;
        // Static, so that the returned reference stays valid; the test is marked as failed but can
        // go on.
        static const BJPacketReply none;
        return none;
    }
    return *found;
}

std::vector<BJPacketReply> BJOutcome::all(std::int32_t subtype) const
{
    std::vector<BJPacketReply> found;
    std::copy_if(packets.begin(), packets.end(), std::back_inserter(found),
                 [&](const BJPacketReply& packet) { return packet.subtype == subtype; });
    return found;
}

BJOutcome BJTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    BJOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        // A game message without any part has no subtype to read, so it falls through to the
        // others.
        if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0) {
            outcome.packets.push_back(parsePacket(message));
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            outcome.balances.push_back(balanceTotal(message));
        } else {
            outcome.others.push_back(std::move(message));
        }
    }
    return outcome;
}

// Field order matches what parsePacket reads; the card count is 0 because no second part follows.
BJOutcome BJTestTable::send(std::int32_t subtype, std::int32_t amountA, std::int32_t amountB, int hand)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(subtype).writeInt(amountA).writeInt(amountB).writeShort(0).writeShort(hand);
    return exchange(request);
}

BJOutcome BJTestTable::start(std::int16_t variation)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(200).writeInt(0).writeInt(0).writeShort(SIX_START_VALUES).writeShort(0).endPart();
    // The six values sent are 0, 1, variation, 0, 1, 0.
    for (int position = 0; position < SIX_START_VALUES; ++position)
        request.writeShort(position == VARIATION_POSITION ? variation : (position == 1 || position == 4 ? 1 : 0));
    return exchange(request);
}

BJOutcome BJTestTable::stackDeck(const std::vector<std::uint8_t>& codes)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(220).writeInt(0).writeInt(0).writeShort(static_cast<std::int32_t>(codes.size())).writeShort(0);
    request.endPart().writeBytes(codes);
    return exchange(request);
}

std::int32_t BJTestTable::balance() { return askBalance(*this); }

int handValue(const std::vector<std::uint8_t>& cards)
{
    int sum = 0;
    bool ace = false;
    for (const std::uint8_t code : cards) {
        const int rank = code % 13 + 1;
        sum += std::min(rank, 10);
        ace = ace || rank == 1;
    }
    // Aces are summed as 1, and one of them rises to 11 if that keeps the hand within 21: ace and
    // 6 give 17, two aces 12, and ace, 6 and 10 stay at 17. An empty hand is 0.
    return ace && sum <= 11 ? sum + 10 : sum;
}

}  // namespace kelvary_testing

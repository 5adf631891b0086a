/*
 * Turns the calls of a video poker test into game-specific request messages and sorts the answers
 * by type, status and the size of their first part. Requests go through one exchange function,
 * which collects whatever the link hands back before a test looks at it. Unexpected messages and
 * missing replies are recorded as test failures without stopping the run, so later steps still
 * execute. The expected pay rows and the card coding are kept here too.
 */
#include "VPTestMachine.h"

#include "AskBalance.h"
#include "MessageTypes.h"
#include "TableMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kelvary_testing {

namespace {

// Code and a take four bytes each, b, c and d two each: 4 + 4 + 2 + 2 + 2 = 14. Requests are 16
// bytes, because they end in another int.
constexpr std::size_t REPLY_HEADER_SIZE = 14;
constexpr int START_VALUES = 5;
constexpr int VARIATION_POSITION = 2;

// The reads consume the message in wire order, so they must follow the field order. A header
// shorter than 14 bytes yields only its code and leaves a to d at zero.
VPReply parseReply(mms::MMSIncomingMessage& message)
{
    VPReply reply;
    reply.status = message.getStatus();
    reply.headerSize = message.getPart(0).size();
    reply.code = message.readInt();
    if (reply.headerSize >= REPLY_HEADER_SIZE) {
        reply.a = message.readInt();
        reply.b = message.readShort();
        reply.c = message.readShort();
        reply.d = message.readShort();
    }
    if (message.getPartCount() > 1)
        reply.secondPart = message.getPart(1);
    return reply;
}

}  // namespace

// One NAK among several replies is enough. With no replies at all this is false, so silence does
// not count as a refusal.
bool VPOutcome::refused() const
{
    return std::any_of(replies.begin(), replies.end(), [](const VPReply& reply) { return reply.status == mms::STATUS_NAK; });
}

bool VPOutcome::has(std::int32_t code) const
{
    return std::any_of(replies.begin(), replies.end(), [code](const VPReply& reply) { return reply.code == code; });
}

// The reference points into this outcome, so the outcome must outlive it. For a missing code it
// refers to a static blank reply, which lets the test carry on after the recorded failure.
const VPReply& VPOutcome::reply(std::int32_t code) const
{
    const auto found = std::find_if(replies.begin(), replies.end(), [code](const VPReply& reply) { return reply.code == code; });
    if (found == replies.end()) {
        ADD_FAILURE() << "no reply " << code;
        static const VPReply none;
        return none;
    }
    return *found;
}

VPOutcome VPTestMachine::exchange(const mms::MMSOutgoingMessage& request)
{
    VPOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (message.getType() == mms::VEXO_Bank && message.getStatus() == mms::STATUS_ACK) {
            outcome.balances.push_back(balanceTotal(message));
        } else if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0) {
            // An acknowledged first part of just four bytes marks a pay table, kept unparsed for
            // the test to read. The same size with another status is parsed as a reply, so a short
            // NAK still shows up in refused().
            if (message.getPart(0).size() == sizeof(std::int32_t) && message.getStatus() == mms::STATUS_ACK)
                outcome.tables.push_back(std::move(message));
            else
                outcome.replies.push_back(parseReply(message));
        } else if (message.getType() == mms::VEXO_GameSpecific) {
            // Without parts there is no code to read, so only the status is kept and the code
            // stays 0.
            VPReply refusal;
            refusal.status = message.getStatus();
            outcome.replies.push_back(refusal);
        } else {
            ADD_FAILURE() << "unexpected message of type " << message.getType();
        }
    }
    return outcome;
}

VPOutcome VPTestMachine::send(std::int32_t code, std::int32_t a, std::int16_t b, std::int16_t c)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code).writeInt(a).writeShort(b).writeShort(c).writeInt(0);
    return exchange(request);
}

VPOutcome VPTestMachine::start(std::int16_t variation)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(START).writeInt(0).writeShort(0).writeShort(0).writeInt(0).endPart();
    // Variation 2, for example, is sent as the shorts 0, 1, 2, 0, 1.
    for (int position = 0; position < START_VALUES; ++position)
        request.writeShort(position == VARIATION_POSITION ? variation : (position == 1 || position == 4 ? 1 : 0));
    return exchange(request);
}

// The announced count is not checked against the positions, so a test can send a mismatch. With no
// positions the second part is left out entirely.
VPOutcome VPTestMachine::draw(const std::vector<std::int8_t>& positions, std::int16_t count)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(DRAW).writeInt(0).writeShort(0).writeShort(count).writeInt(0);
    if (!positions.empty()) {
        request.endPart();
        for (const std::int8_t position : positions)
            request.writeByte(position);
    }
    return exchange(request);
}

VPOutcome VPTestMachine::stackDeck(const std::vector<std::uint8_t>& codes, std::int16_t count)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(STACK).writeInt(0).writeShort(0).writeShort(count).writeInt(0);
    if (!codes.empty())
        request.endPart().writeBytes(codes);
    return exchange(request);
}

// The deck needs at least five codes, since the first five are compared with the dealt hand.
// Stacking must come between the round's start and the deal. The draw's outcome is returned
// unchecked, so a caller has to test it for refusal.
VPOutcome VPTestMachine::playStacked(const std::vector<std::uint8_t>& deck, std::int32_t bet,
                                     std::int16_t denomination, const std::vector<std::int8_t>& positions)
{
    EXPECT_FALSE(startRound().refused());
    EXPECT_TRUE(stackDeck(deck).replies.empty()) << "the stack-deck hook is answered";
    const VPOutcome dealt = deal(bet, denomination);
    EXPECT_FALSE(dealt.refused());
    EXPECT_EQ(dealt.reply(DEAL).secondPart, std::vector<std::uint8_t>(deck.begin(), deck.begin() + 5));
    VPOutcome drawn = draw(positions);
    EXPECT_FALSE(endRound().refused());
    return drawn;
}

std::int32_t VPTestMachine::balance() { return askBalance(*this); }

// Codes run from 0 for card(1, 1) to 51 for card(13, 4), just below JOKER; card(11, 2) is 13 + 10
// = 23.
std::uint8_t card(int rank, int suit) { return static_cast<std::uint8_t>((suit - 1) * 13 + rank - 1); }

// Result ids are not ordered by payout across variations: in deucesWild id 12 pays more than id 8.
// In jacksOrBetter the fifth coin on id 9 pays 5000, not 5 * 250 = 1250, so rows cannot be scaled
// from their first value.
VPRow payRow(int variation, int resultId)
{
    static const std::map<int, VPRow> jacksOrBetter = {
        {9, {250, 500, 750, 1000, 5000}}, {8, {50, 100, 150, 200, 250}}, {7, {25, 50, 75, 100, 125}},
        {6, {6, 12, 18, 24, 30}},         {5, {5, 10, 15, 20, 25}},      {4, {4, 8, 12, 16, 20}},
        {3, {3, 6, 9, 12, 15}},           {2, {2, 4, 6, 8, 10}},         {1, {1, 2, 3, 4, 5}},
    };
    static const std::map<int, VPRow> deucesWild = {
        {9, {500, 1000, 1500, 2000, 4000}}, {12, {100, 200, 300, 400, 500}}, {11, {30, 60, 90, 120, 150}},
        {10, {16, 32, 48, 60, 80}},         {8, {13, 26, 39, 52, 65}},       {7, {4, 8, 12, 16, 20}},
        {6, {3, 6, 9, 12, 15}},             {5, {2, 4, 6, 8, 10}},           {4, {2, 4, 6, 8, 10}},
        {3, {1, 2, 3, 4, 5}},
    };
    static const std::map<int, VPRow> jokersWild = {
        {9, {500, 1000, 1500, 2000, 5000}}, {10, {100, 200, 300, 400, 500}}, {11, {50, 100, 150, 200, 250}},
        {8, {50, 100, 150, 200, 250}},      {7, {20, 40, 60, 80, 100}},      {6, {9, 18, 27, 36, 45}},
        {5, {6, 12, 18, 24, 30}},           {4, {4, 8, 12, 16, 20}},         {3, {2, 4, 6, 8, 10}},
        {2, {1, 2, 3, 4, 5}},
    };
    // Any variation other than 1 or 2 falls back to the jacksOrBetter rows.
    const std::map<int, VPRow>& table = variation == 1 ? deucesWild : variation == 2 ? jokersWild : jacksOrBetter;
    const auto found = table.find(resultId);
    return found == table.end() ? VPRow{} : found->second;
}

}  // namespace kelvary_testing

#pragma once

#include "MessageTypes.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// How a game answers a request in short, accepted or refused: the size of its reply.
struct ShortReplyForm {
    std::int32_t partCount = 1;
    std::size_t firstPartSize = 0;
};

// A started table of one game through Kelvary's pipes, with the checks every game's rules tests
// make: the form of short replies, the refused bets and the bet limits.
template <typename Table>
class TableRulesTest : public testing::Test {
protected:
    using Outcome = typename Table::Outcome;

    static constexpr std::int32_t START_BALANCE = 500000;
    inline static const std::string MIN_BET_TEXT =
        "Your bet is less than the minimum allowed.\nPlease increase your bet.";
    inline static const std::string MAX_BET_TEXT = "Sorry, you've exceeded the maximum bet.";

    TableRulesTest(std::uint64_t seed, ShortReplyForm form) : casino(seed), table(casino), form_(form) {}

    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // A refusal of `code` in the module's own form, and no money moved.
    void expectRefused(const Outcome& outcome, std::int32_t code)
    {
        expectShortReply(outcome, mms::STATUS_NAK, code);
        EXPECT_TRUE(outcome.balances.empty());
    }

    void expectAccepted(const Outcome& outcome, std::int32_t code) { expectShortReply(outcome, mms::STATUS_ACK, code); }

    // Bets under the minimum or over the maximum are refused with the casino's notice, and the
    // balance stays as it started.
    void expectBetsOutsideTheLimitsRefused(std::int32_t dealCode)
    {
        struct Refusal {
            std::int32_t bet;
            std::string notice;
        };
        const Refusal refusals[] = {{499, MIN_BET_TEXT},
                                    {0, MIN_BET_TEXT},
                                    {-1000, MIN_BET_TEXT},
                                    {20001, MAX_BET_TEXT},
                                    {2147483647, MAX_BET_TEXT}};
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(refusal.bet);
            const Outcome outcome = table.deal(refusal.bet);
            expectRefused(outcome, dealCode);
            EXPECT_EQ(outcome.notices, std::vector<std::string>{refusal.notice});
        }
        EXPECT_EQ(table.balance(), START_BALANCE);
    }

    // The bank takes all but `left` of the balance.
    void withdrawAllBut(std::int32_t left)
    {
        mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
        withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(START_BALANCE - left).writeInt(0).writeInt(0).writeInt(0);
        ASSERT_FALSE(table.exchange(withdraw).refused());
    }

    // The limits of 5 to 200 dollars are told for the table's own variation only.
    void expectLimitsForTheTablesVariationOnly(std::int16_t gameId)
    {
        const auto limits = [&](std::int16_t variation) {
            mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            request.writeInt(0).writeInt(0).writeShort(gameId).writeShort(variation).writeInt(0);
            return table.exchange(request).others;
        };
        const auto answered = limits(0);
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].getType(), mms::VEXO_BetLimits);
        ASSERT_EQ(answered[0].getPartCount(), 1);
        EXPECT_EQ(answered[0].getPart(0), (mms::Bytes{0, 0, 0x4e, 0x20, 0, 0, 0x01, 0xf4, 0, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(limits(1).empty());
    }

    PipeCasino casino;
    Table table;

private:
    void expectShortReply(const Outcome& outcome, std::int32_t status, std::int32_t code)
    {
        ASSERT_EQ(outcome.replies.size(), 1u);
        EXPECT_EQ(outcome.replies[0].status, status);
        EXPECT_EQ(outcome.replies[0].code, code);
        EXPECT_EQ(outcome.replies[0].partCount, form_.partCount);
        EXPECT_EQ(outcome.replies[0].firstPartSize, form_.firstPartSize);
    }

    ShortReplyForm form_;
};

}  // namespace kelvary_testing

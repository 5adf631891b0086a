// The sic bo table's round against scripted server replies: positions sent and found as the
// engine's (type, spot) bets, the shake and its result, and the try-outs of an empty table.
#include "LayoutTestSupport.h"
#include "RouletteMaxBetRule.h"
#include "SicboGame.h"

#include <gtest/gtest.h>

namespace {

using tabrina::LayoutClick;
using tabrina::LayoutPhase;
using namespace table_test;
using sicbo::SicboPositions;

// The codes run both ways: the table sends 1500 and 1501 and the scripted server answers under the
// same number. A code is the first int of a message, in a part of its own.
constexpr std::int32_t kStart = 1500;
constexpr std::int32_t kRound = 1501;
constexpr std::int32_t kEndRound = 1502;

// A layout of the first positions: singles 1-6 at 1-6, combinations (1,2)..(2,4) at 7-13,
// the total 10 at 14 and an any-triple at 15.
SicboPositions somePositions()
{
    // A position's number is its place in this list counted from 1, so the order of the pushes
    // must agree with the ranges below. The seventh combination, {2, 7}, is the 13th bet pushed
    // and so position 13.
    std::vector<SicboPositions::Bet> bets;
    for (std::int32_t face = 1; face <= 6; ++face)
        bets.push_back({1, face});
    for (std::int32_t combo = 1; combo <= 7; ++combo)
        bets.push_back({2, combo});
    bets.push_back({3, 10});
    bets.push_back({7, 1});
    // Indexed by bet type less one: type 7, the any-triple, is ranges[6]. The types without
    // positions here keep the zeroes of the initialisation.
    std::array<SicboPositions::Range, SicboPositions::kTypes> ranges{};
    ranges[0] = {1, 6};
    ranges[1] = {7, 13};
    ranges[2] = {14, 14};
    ranges[6] = {15, 15};
    return SicboPositions(bets, ranges);
}

class SicboRoundTest : public testing::Test {
protected:
    SicboRoundTest() : game_(somePositions()), round_(services_, view_, game_, maxBet_, {}, settings()) {}

    static tabrina::LayoutSettings settings()
    {
        tabrina::LayoutSettings settings;
        settings.version = 1;
        settings.maxTryOuts = 1;
        return settings;
    }
    void openTable()
    {
        // The order matters: the table starts, its start is answered, and only then do the limits
        // arrive. Betting is open after the third step, so each test can place chips at once.
        round_.start(tabrina::LayoutStart::NewGame);
        round_.handleMessage(gameMessage(kStart));
        round_.handleMessage(limits(50000, 100));
    }
    // The 1501 reply: three dice and a 16-bit 0, paid, round, then (type, spot, return) parts.
    mms::MMSIncomingMessage reply(std::array<std::int16_t, 3> dice, const std::vector<std::vector<std::int32_t>>& bets)
    {
        mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_ACK);
        message.writeInt(kRound).endPart();
        for (std::int16_t die : dice)
            message.writeShort(die);
        message.writeShort(0).writeInt(0).writeInt(99);
        // The part is ended before each bet and not after it, so an empty list leaves the dice
        // part as the last one.
        for (const std::vector<std::int32_t>& bet : bets) {
            message.endPart();
            for (std::int32_t value : bet)
                message.writeInt(value);
        }
        return incoming(message);
    }

    LayoutServices services_;
    RecordingLayoutView view_;
    sicbo::SicboGame game_;
    tabrina::RouletteMaxBetRule maxBet_{[](std::string_view) {}};
    // Declared last because it is built from the members above, and members are constructed in the
    // order of their declaration.
    tabrina::LayoutRound round_;
};

TEST_F(SicboRoundTest, StartsWithItsVersionAndAsksTheLimitsOfGameFifteen)
{
    openTable();
    ASSERT_GE(services_.sent.size(), 2U);
    EXPECT_EQ(services_.sent[0].code(), kStart);
    // The version 1 from settings() fills the first two bytes, high byte first.
    EXPECT_EQ(services_.sent[0].parts[1], (mms::Bytes{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(services_.sent[1].parts[0], (mms::Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
}

TEST_F(SicboRoundTest, APositionIsSentAsItsTypeAndSpotAndARepliedBetFindsItsPosition)
{
    openTable();
    round_.placeChip(14, LayoutClick::Add);  // the total 10
    round_.placeChip(13, LayoutClick::Add);  // the combination (2, 4)
    round_.placeChip(13, LayoutClick::Add);
    round_.act();
    const SentMessage& shake = services_.sent.back();
    ASSERT_EQ(shake.code(), kRound);
    // The bets go out in the order of the positions, not of the clicks: 14 was clicked first, yet
    // part 1 holds position 13. Its two chips of 100 are sent as one bet of 200.
    EXPECT_EQ(shake.ints(1), (std::vector<std::int32_t>{2, 7, 200}));
    EXPECT_EQ(shake.ints(2), (std::vector<std::int32_t>{3, 10, 100}));

    round_.handleMessage(reply({2, 4, 4}, {{2, 7, 1200}, {3, 10, 0}, {5, 3, 999}}));
    EXPECT_EQ(view_.outcome, (std::vector<std::int32_t>{2, 4, 4}));
    // The win is the return less the stake of the bet that won, 1200 - 200 = 1000; the 100 lost on
    // the total 10 is not taken off.
    EXPECT_EQ(round_.win(), 1000);  // a bet the table does not hold (5, 3) books nothing
    round_.resultShown();
    round_.continueAfterResult();
    EXPECT_EQ(view_.winningSpots, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(services_.sent.back().code(), kEndRound);
}

TEST_F(SicboRoundTest, AThrowOffTheDiceIsReported)
{
    openTable();
    round_.placeChip(1, LayoutClick::Add);
    round_.act();
    // A die has no 7, so the reply must lead to one error and back to betting, not to a result.
    round_.handleMessage(reply({2, 7, 4}, {}));
    EXPECT_EQ(services_.errors.size(), 1U);
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
}

TEST_F(SicboRoundTest, AnEmptyTableShakesOnlyTheAllowedTryOuts)
{
    openTable();
    // No chip is placed, so this shake uses up the single try-out that maxTryOuts grants.
    round_.act();
    EXPECT_EQ(round_.phase(), LayoutPhase::ActionSent);
    round_.handleMessage(reply({1, 1, 1}, {}));
    round_.resultShown();
    EXPECT_FALSE(view_.celebrate);
    round_.continueAfterResult();
    // Takes away the codes sent so far, so that the check below sees only what the second shake
    // sends.
    services_.takeCodes();
    round_.act();
    EXPECT_TRUE(services_.takeCodes().empty());
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
}

}  // namespace

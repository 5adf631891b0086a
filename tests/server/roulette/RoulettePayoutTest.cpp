// Roulette spins on a set pocket through Kelvary's pipes: what every bet family returns, what
// loses on the zeros, and how the table refuses bets and limits.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "RouletteTestTable.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 606;
// Inside the table's limits of 500 and 20000, and even, so the bets that return one and a half
// times the stake come out exact at 1500.
constexpr std::int32_t STAKE = 1000;
// The zeros follow the pockets 1 to 36 as 37 and 38, so each pocket number is also the spot of its
// straight bet.
constexpr std::int32_t ZERO = 37;
constexpr std::int32_t DOUBLE_ZERO = 38;

// One bet on one spot with the pocket fixed. The return includes the stake: a straight win gives
// back 36000 for 1000, which is 35 to 1.
struct SpotCase {
    const char* family;
    std::int32_t spot;
    std::int32_t number;
    std::int32_t returned;  // for a stake of 1000
};

// Each family with a winning pocket at both ends of its spots and a neighbour that loses.
const SpotCase SPOT_CASES[] = {
    {"straight", 17, 17, 36000},
    {"straight", 17, 18, 0},
    {"straight 0", 37, 37, 36000},
    {"straight 00", 38, 38, 36000},
    {"straight 0 on 00", 37, 38, 0},
    {"column 1", 39, 34, 3000},
    {"column 3", 41, 36, 3000},
    {"column 2 off", 40, 3, 0},
    {"dozen 1", 42, 12, 3000},
    {"dozen 2", 43, 13, 3000},
    {"dozen 3", 44, 36, 3000},
    {"dozen 3 off", 44, 24, 0},
    {"low", 45, 18, 2000},
    {"low off", 45, 19, 0},
    {"high", 46, 19, 2000},
    {"even", 47, 36, 2000},
    {"odd", 48, 35, 2000},
    {"odd off", 48, 2, 0},
    {"red", 49, 1, 2000},
    {"red off", 49, 2, 0},
    {"black", 50, 2, 2000},
    {"black 29", 50, 29, 2000},
    {"black off", 50, 19, 0},
    {"row split 1-2", 51, 1, 18000},
    {"row split 2-3", 52, 3, 18000},
    {"row split 35-36", 74, 35, 18000},
    {"row split 1-2 off", 51, 3, 0},
    {"column split 1-4", 75, 4, 18000},
    {"column split 33-36", 107, 33, 18000},
    {"column split 33-36 off", 107, 30, 0},
    {"split 0-00", 108, 37, 18000},
    {"split 0-00 on 00", 108, 38, 18000},
    {"split 0-00 off", 108, 1, 0},
    {"five on 00", 109, 38, 7000},
    {"five on 3", 109, 3, 7000},
    {"five off", 109, 4, 0},
    {"street 1-3", 110, 3, 12000},
    {"street 34-36", 121, 34, 12000},
    {"street 34-36 off", 121, 33, 0},
    {"six line 1-6", 122, 6, 6000},
    {"six line 31-36", 132, 31, 6000},
    {"six line 31-36 off", 132, 30, 0},
    {"corner 1-2-4-5", 133, 5, 9000},
    {"corner 32-33-35-36", 154, 32, 9000},
    {"corner 32-33-35-36 off", 154, 34, 0},
    {"split columns 1-2", 155, 2, 1500},
    {"split columns 2-3", 156, 36, 1500},
    {"split columns 2-3 off", 156, 1, 0},
    {"split dozens 1-2", 157, 24, 1500},
    {"split dozens 2-3", 158, 25, 1500},
    {"split dozens 2-3 off", 158, 12, 0},
    {"trio 0-00-2 on 0", 159, 37, 12000},
    {"trio 0-00-2 on 2", 159, 2, 12000},
    {"trio 0-00-2 off", 159, 3, 0},
};

class RouletteTable : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a table that never started.
    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // Must stay declared before table: members are initialised in declaration order, and table's
    // initialiser takes casino.
    PipeCasino casino{SEED};
    RouletteTestTable table{casino};
};

TEST_F(RouletteTable, EveryBetFamilyReturnsItsMultiple)
{
    for (const SpotCase& spotCase : SPOT_CASES) {
        // Family names repeat with different pockets, so the trace needs both to identify a
        // failing case.
        SCOPED_TRACE(std::string(spotCase.family) + " on " + std::to_string(spotCase.number));
        const std::int32_t before = table.balance();
        const RouletteOutcome outcome = table.spinOn(spotCase.number, {{spotCase.spot, STAKE}});
        ASSERT_TRUE(outcome.spun());
        EXPECT_EQ(outcome.number, spotCase.number);
        ASSERT_EQ(outcome.returns.size(), 1u);
        EXPECT_EQ(outcome.returns[0].spot, spotCase.spot);
        EXPECT_EQ(outcome.returnOf(0), spotCase.returned);
        EXPECT_EQ(outcome.totalPaid, spotCase.returned);
        // The stake leaves and the whole return comes in: a straight win moves the balance by
        // -1000 + 36000 = 35000, a loss by -1000.
        EXPECT_EQ(table.balance(), before - STAKE + spotCase.returned);
    }
}

TEST_F(RouletteTable, SplitBetsRoundTheHalfDown)
{
    // Pocket 13 lies in the second dozen and the first column, so both bets win one and a half
    // times the stake: 101 gives 151.5, paid as 151, and 400 gives 600.
    const RouletteOutcome outcome = table.spinOn(13, {{157, 101}, {155, 400}});
    EXPECT_EQ(outcome.returnOf(0), 151);
    EXPECT_EQ(outcome.returnOf(1), 600);
    EXPECT_EQ(outcome.totalPaid, 751);
}

// A stake of 100 on every spot of the layout at once: exactly the listed spots win.
std::set<std::int32_t> winningSpots(RouletteTestTable& table, std::int32_t number)
{
    std::vector<RouletteStake> everySpot;
    // 159 stakes of 100 come to 15900, which stays within the limits on the total; a stake of 200
    // would exceed the maximum and refuse the spin.
    for (std::int32_t spot = 1; spot <= 159; ++spot)
        everySpot.push_back({spot, 100});
    const RouletteOutcome outcome = table.spinOn(number, everySpot);
    // EXPECT, not ASSERT, because GoogleTest's fatal assertions return without a value and cannot
    // be used in a function that returns the set.
    EXPECT_TRUE(outcome.spun());
    std::set<std::int32_t> winners;
    std::int32_t paid = 0;
    for (std::size_t index = 0; index < outcome.returns.size(); ++index) {
        EXPECT_EQ(outcome.returns[index].spot, static_cast<std::int32_t>(index) + 1) << "replies keep the request's order";
        if (outcome.returns[index].stake > 0)
            winners.insert(outcome.returns[index].spot);
        paid += outcome.returns[index].stake;
    }
    EXPECT_EQ(outcome.totalPaid, paid);
    return winners;
}

TEST_F(RouletteTable, TwoWinsExactlyItsSpots)
{
    // Besides the straight bet, pocket 2 wins two row splits, one column split, the five, its
    // street, one six line, two corners and the trio, then column 2, dozen 1, low, even, black,
    // both column pairs and dozens 1-2.
    const std::set<std::int32_t> expected = {2, 51, 52, 76, 109, 110, 122, 133, 134, 40, 42, 45, 47, 50, 155, 156, 157, 159};
    EXPECT_EQ(winningSpots(table, 2), expected);
}

TEST_F(RouletteTable, ZerosLoseEveryOutsideBet)
{
    // Only the straight bet, the 0-00 split, the five and the trio win on a zero. Plain arithmetic
    // on the pocket number would also make 37 odd and 38 even, so the zeros must be kept out of
    // such bets.
    EXPECT_EQ(winningSpots(table, ZERO), (std::set<std::int32_t>{37, 108, 109, 159}));
    EXPECT_EQ(winningSpots(table, DOUBLE_ZERO), (std::set<std::int32_t>{38, 108, 109, 159}));
}

TEST_F(RouletteTable, TotalStakeLimitsAreInclusive)
{
    const std::int32_t before = table.balance();
    // The limits apply to the sum of the stakes: 300 + 199 is one below the minimum of 500, and
    // 20000 + 1 further down is one above the maximum.
    const RouletteOutcome tooLow = table.spin({{1, 300}, {2, 199}});
    EXPECT_TRUE(tooLow.refused());
    EXPECT_EQ(tooLow.replySizes.back(), 4u);
    EXPECT_EQ(tooLow.notices, std::vector<std::string>{"Your bet is less than the minimum allowed.\nPlease increase your bet."});
    EXPECT_TRUE(tooLow.balances.empty());
    EXPECT_EQ(table.balance(), before);
    // A spin refused for its total still has a round to end, which is accepted here before the
    // next spin.
    ASSERT_FALSE(table.endRound().refused());

    const RouletteOutcome tooHigh = table.spin({{49, 20000}, {50, 1}});
    EXPECT_TRUE(tooHigh.refused());
    EXPECT_EQ(tooHigh.notices, std::vector<std::string>{"Sorry, you've exceeded the maximum bet."});
    ASSERT_FALSE(table.endRound().refused());

    EXPECT_TRUE(table.spinOn(1, {{49, 500}}).spun());
    EXPECT_TRUE(table.spinOn(1, {{49, 19000}, {50, 1000}}).spun());
    // Pocket 1 is red. The first spin returns 1000 for 500; the second returns 38000 for its 19000
    // on red and loses the 1000 on black, so the balance ends 18500 higher.
    EXPECT_EQ(table.balance(), before - 500 + 1000 - 20000 + 38000);
}

TEST_F(RouletteTable, BadSpotsAndNegativeStakesRefuseTheWholeSpin)
{
    const std::int32_t before = table.balance();
    // One bad bet refuses the valid ones beside it. Spots 160 and 0 lie just outside 1 to 159. The
    // stakes 2000 and -600 sum to 1400, within the limits, so a check of the total alone would
    // accept them. The lowest int is written as a subtraction because 2147483648 does not fit in
    // an int.
    const std::vector<std::vector<RouletteStake>> refusedSpins = {
        {{160, 1000}},
        {{17, 1000}, {0, 1000}},
        {{17, 2000}, {18, -600}},           // would lower the total withdrawn
        {{17, 600}, {18, -2147483647 - 1}},
    };
    for (const auto& bets : refusedSpins) {
        // With pocket 17 set, a valid bet on 17 that was played despite the refusal would win and
        // show in the balance.
        table.nextNumber(17);
        const RouletteOutcome outcome = table.spin(bets);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.replyCodes, std::vector<std::int32_t>{501});
        EXPECT_TRUE(outcome.balances.empty());
        // Unlike a total outside the limits, a bad bet is refused without a notice to the player.
        EXPECT_TRUE(outcome.notices.empty());
        ASSERT_FALSE(table.endRound().refused());
        EXPECT_EQ(table.balance(), before);
    }
}

TEST_F(RouletteTable, EachSpinNeedsAnEndOfRound)
{
    const RouletteOutcome first = table.spin({{49, 500}});
    ASSERT_TRUE(first.spun());
    // Still in the first round, so this spin is refused with the spin's own code.
    const RouletteOutcome second = table.spin({{49, 500}});
    EXPECT_TRUE(second.refused());
    EXPECT_EQ(second.replyCodes, std::vector<std::int32_t>{501});
    ASSERT_FALSE(table.endRound().refused());
    const RouletteOutcome third = table.spin({{49, 500}});
    ASSERT_TRUE(third.spun());
    // A refused spin and an end of round lie between the two accepted spins, and the id has moved
    // by two, so accepted spins need not have consecutive ids.
    EXPECT_EQ(third.roundId, first.roundId + 2);
}

TEST_F(RouletteTable, NextNumberHoldsForOneSpinOnly)
{
    EXPECT_EQ(table.spinOn(DOUBLE_ZERO, {{38, 500}}).number, DOUBLE_ZERO);
    std::set<std::int32_t> later;
    for (int spin = 0; spin < 12; ++spin) {
        const RouletteOutcome outcome = table.spin({{38, 500}});
        ASSERT_TRUE(table.endRound().replyCodes == std::vector<std::int32_t>{502});
        EXPECT_GE(outcome.number, 1);
        EXPECT_LE(outcome.number, 38);
        later.insert(outcome.number);
    }
    // If the set number still held, all twelve spins would give 38 and the set would have one
    // entry; more than three different pockets show the wheel is drawing again.
    EXPECT_GT(later.size(), 3u);
    // A number off the wheel is not used.
    const RouletteOutcome offWheel = table.spinOn(39, {{38, 500}});
    ASSERT_TRUE(offWheel.spun());
    EXPECT_GE(offWheel.number, 1);
    EXPECT_LE(offWheel.number, 38);
}

TEST_F(RouletteTable, AnswersLimitsAndRefusesUnknownCodes)
{
    mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
    // The 6 is expected back in the third field of the reply, after the maximum and the minimum.
    limits.writeInt(0).writeInt(0).writeShort(6).writeShort(0).writeInt(0);
    auto replies = casino.exchange(limits);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].getPartCount(), 1);
    EXPECT_EQ(replies[0].readInt(), 20000);
    EXPECT_EQ(replies[0].readInt(), 500);
    EXPECT_EQ(replies[0].readShort(), 6);
    EXPECT_EQ(replies[0].readShort(), 0);

    const RouletteOutcome unknown = table.send(550);
    EXPECT_TRUE(unknown.refused());
    EXPECT_EQ(unknown.replyCodes, std::vector<std::int32_t>{550});
    // Four bytes hold just the code, the same size as the refusal of a spin below the minimum.
    EXPECT_EQ(unknown.replySizes, std::vector<std::size_t>{4});

    EXPECT_EQ(table.endGame().replyCodes, std::vector<std::int32_t>{599});
    EXPECT_TRUE(table.spin({{49, 500}}).refused());
}

TEST_F(RouletteTable, MoreBetsThanSpotsAreRefusedBeforeAnyMoneyMoves)
{
    // Up to the largest request one frame holds, whose reply would no longer fit in one.
    constexpr std::size_t CODE_PART = 4 + 4;
    // Each bet is counted as 12 bytes, 8 of them for its spot and stake; the division below rounds
    // down to whole bets.
    constexpr std::size_t BET_PART = 4 + 8;
    constexpr std::size_t LARGEST = (mms::MAX_FRAME_LENGTH - mms::MIN_FRAME_LENGTH - CODE_PART) / BET_PART;
    const std::int32_t before = table.balance();
    // 160 is one more than the 159 spots of the layout, the smallest count that is refused.
    for (const std::size_t count : {std::size_t{160}, LARGEST}) {
        std::vector<RouletteStake> bets(count, {49, 0});
        // The other bets stake 0 on a valid spot, so the total is exactly the minimum of 500 and
        // only the number of bets is left as a reason to refuse.
        bets.front().stake = 500;
        const RouletteOutcome outcome = table.spin(bets);
        EXPECT_TRUE(outcome.refused()) << count;
        EXPECT_EQ(outcome.replyCodes, std::vector<std::int32_t>{501}) << count;
        EXPECT_TRUE(outcome.balances.empty()) << count;
        EXPECT_EQ(table.balance(), before) << count;
    }
    // Nothing changed at all: the next spin needs no end of round first.
    EXPECT_TRUE(table.spin({{49, 500}}).spun());
}

}  // namespace
}  // namespace kelvary_testing

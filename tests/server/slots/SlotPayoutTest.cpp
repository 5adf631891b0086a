// Slot spins on stacked stops through Kelvary's pipes: every pay-table line of the four machines
// at 1 and 3 coins, the bonus draw, the progressive jackpots, and how the machine refuses what
// it must. Stops are given as the machine shows them (the bonus machine shows 1 and 2 exchanged).
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "SlotTestMachine.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1001;
constexpr std::int16_t DENOMINATION = 25;
constexpr std::int32_t NO_ROW = -1;

// Indexed by variation, then by row from the top. Amounts are per coin and get multiplied by coins
// and denomination.
const std::vector<std::int32_t> ROWS[] = {
    {2000, 500, 200, 100, 50, 25, 15, 10, 4, 2},
    {2000, 500, 100, 80, 60, 40, 30, 15, 10, 2},
    {2000, 1000, 250, 100, 50, 20, 10, 2},
    {500, 300, 100, 50, 25, 20, 15, 8, 4, 2},
};
// Level 1 is at index 0, so a level is looked up as level - 1.
const std::int32_t BONUS_AMOUNTS[] = {10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000};

struct LineCase {
    std::int16_t variation;
    std::vector<std::int8_t> stops;
    std::int32_t row;                     // 0-based from the top, -1 for none
    std::vector<std::int8_t> shown = {};  // when the machine shows other stops than stacked
    bool bonus = false;
};

void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << "variation " << line.variation << " stops " << int{line.stops[0]} << "," << int{line.stops[1]} << ","
         << int{line.stops[2]};
}

// Stops that would make a losing triple are shown changed, as 8, 8, 8 on variation 0 comes out as
// 8, 9, 8. On variation 2 the bonus depends on a shown 1, not on the row: 1, 5, 9 pays no row but
// still draws a bonus, while 2, 2, 2 pays the top row without one.
const LineCase LINES[] = {
    {0, {7, 4, 1}, 9},  {0, {1, 7, 7}, 8},  {0, {7, 7, 7}, 7},  {0, {6, 6, 6}, 6},  {0, {5, 5, 5}, 5},
    {0, {4, 4, 4}, 4},  {0, {3, 3, 3}, 3},  {0, {2, 3, 2}, 2},  {0, {2, 2, 2}, 1},  {0, {1, 1, 1}, 0},
    {0, {8, 8, 8}, NO_ROW, {8, 9, 8}},      {0, {1, 2, 3}, NO_ROW},                 {0, {3, 3, 4}, NO_ROW},

    {1, {6, 1, 3}, 9},  {1, {6, 6, 3}, 9},  {1, {6, 3, 6}, 8},  {1, {6, 6, 6}, 7},  {1, {2, 6, 6}, 6},
    {1, {2, 2, 6}, 5},  {1, {5, 5, 5}, 4},  {1, {4, 4, 4}, 3},  {1, {3, 3, 3}, 2},  {1, {2, 2, 2}, 1},
    {1, {7, 7, 7}, NO_ROW, {7, 8, 7}},      {1, {2, 2, 5}, NO_ROW},

    {2, {8, 3, 4}, 7},  {2, {9, 9, 8}, 7},  {2, {7, 7, 7}, 6},  {2, {6, 6, 6}, 5},  {2, {5, 5, 5}, 4},
    {2, {4, 4, 4}, 3},  {2, {3, 3, 3}, 2},  {2, {1, 1, 1}, 1, {}, true},            {2, {2, 2, 2}, 0},
    {2, {9, 9, 9}, NO_ROW, {9, 10, 9}},     {2, {1, 5, 9}, NO_ROW, {}, true},       {2, {2, 5, 9}, NO_ROW},

    {3, {8, 1, 2}, 9},  {3, {8, 8, 1}, 8},  {3, {8, 8, 8}, 7},  {3, {7, 7, 7}, 6},  {3, {6, 6, 6}, 5},
    {3, {5, 5, 5}, 4},  {3, {4, 4, 4}, 3},  {3, {3, 3, 3}, 2},  {3, {2, 2, 2}, 1},  {3, {1, 1, 1}, 0},
    {3, {9, 9, 9}, NO_ROW, {9, 10, 9}},     {3, {1, 2, 3}, NO_ROW},
};

// Each line runs as a test of its own with a new casino, so no jackpot or balance carries over
// from another line.
class SlotLine : public testing::TestWithParam<LineCase> {};

TEST_P(SlotLine, PaysTheRowAtOneAndThreeCoins)
{
    const LineCase& line = GetParam();
    PipeCasino casino(SEED);
    SlotTestMachine machine(casino);
    ASSERT_FALSE(machine.start(line.variation).refused());
    const std::vector<std::int32_t>& rows = ROWS[line.variation];
    // On variations 1 and 3 the top row at three coins also pays the jackpot, so the plain row
    // formula below would not hold.
    const bool jackpotRow = line.row == 0 && (line.variation == 1 || line.variation == 3);
    for (const std::int16_t coins : {1, 3}) {
        if (jackpotRow && coins == 3)
            continue;  // the progressive pays there
        SCOPED_TRACE(std::to_string(coins) + " coins");
        const std::int32_t before = machine.balance();
        const SlotOutcome spin = machine.spinOn(line.stops, coins, DENOMINATION);
        ASSERT_TRUE(spin.spun());
        // Row 7 of variation 0 pays 10 per coin, so 3 coins of 25 win 10 * 3 * 25 = 750. NO_ROW
        // must be caught first, as -1 cast to an unsigned index would read far outside the table.
        const std::int32_t win = line.row == NO_ROW ? 0 : rows[static_cast<std::size_t>(line.row)] * coins * DENOMINATION;
        EXPECT_EQ(spin.row, line.row);
        const std::vector<std::int8_t>& shown = line.shown.empty() ? line.stops : line.shown;
        EXPECT_EQ(std::vector<std::int8_t>(spin.stops.begin(), spin.stops.begin() + 3), shown);
        EXPECT_EQ(spin.stops[3], 0);
        std::int32_t bonus = 0;
        if (line.variation == 2) {
            // A drawn bonus starts at level 2, and level 0 means none was drawn. Both bounds are
            // fatal checks because the level indexes BONUS_AMOUNTS next; level 2 with 3 coins of
            // 25 adds 20 * 75 = 1500.
            ASSERT_GE(spin.bonusLevel, line.bonus ? 2 : 0);
            ASSERT_LE(spin.bonusLevel, line.bonus ? 11 : 0);
            if (line.bonus)
                bonus = BONUS_AMOUNTS[spin.bonusLevel - 1] * coins * DENOMINATION;
        } else {
            EXPECT_EQ(spin.bonusLevel, -1) << "only the bonus machine sends a bonus part";
        }
        EXPECT_EQ(spin.paid, win + bonus);
        // The stake leaves the balance and row win and bonus come in together, so paid must cover
        // both and the stake must not be in it.
        EXPECT_EQ(machine.balance(), before - coins * DENOMINATION + win + bonus);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, SlotLine, testing::ValuesIn(LINES));

class SlotMachine : public testing::Test {
protected:
    // A failed fatal check in a helper leaves only the helper, so the calling test goes on after a
    // refused start.
    void start(std::int16_t variation) { ASSERT_FALSE(machine.start(variation).refused()); }

    // Members are built in declaration order, and the machine needs the casino, so the casino must
    // stay first.
    PipeCasino casino{SEED};
    SlotTestMachine machine{casino};
};

TEST_F(SlotMachine, ThreeCoinsOnTheTopRowWinTheProgressive)
{
    for (const std::int16_t variation : {1, 3}) {
        SCOPED_TRACE("variation " + std::to_string(variation));
        start(variation);
        const std::int32_t top = ROWS[variation][0];
        // An untouched jackpot is 10000 times the denomination, here 250000.
        EXPECT_EQ(machine.jackpot(DENOMINATION), 10000 * DENOMINATION);
        // A losing spin of 3 coins at 25 cents adds 75 / 20 = 3 cents.
        ASSERT_TRUE(machine.spinOn({variation == 1 ? std::int8_t{7} : std::int8_t{9}, 3, 4}, 3, DENOMINATION).spun());
        EXPECT_EQ(machine.jackpot(DENOMINATION), 250003);
        // Two coins on the top row: the row only, the jackpot keeps growing.
        const SlotOutcome twoCoins = machine.spinOn({1, 1, 1}, 2, DENOMINATION);
        // The stake of 50 adds 50 / 20 = 2 to the jackpot, which makes 250005.
        EXPECT_EQ(twoCoins.paid, top * 2 * DENOMINATION);
        EXPECT_EQ(machine.jackpot(DENOMINATION), 250005);

        const std::int32_t before = machine.balance();
        const SlotOutcome jackpot = machine.spinOn({1, 1, 1}, 3, DENOMINATION);
        EXPECT_EQ(jackpot.row, 0);
        // The winning spin's own 3 cents are added before the payout, hence 250005 + 3 = 250008.
        // The row is paid on top: 3 * 2000 * 25 = 150000 on variation 1, so 400008 in all.
        EXPECT_EQ(jackpot.paid, 250008 + 3 * top * DENOMINATION);
        EXPECT_EQ(machine.balance(), before - 75 + jackpot.paid);
        // The next variation's pass begins by expecting this same starting value.
        EXPECT_EQ(machine.jackpot(DENOMINATION), 250000) << "the jackpot starts again";
    }
}

TEST_F(SlotMachine, SmallStakesAddOneCoinToTheJackpot)
{
    start(3);
    EXPECT_EQ(machine.jackpot(5), 50000);
    // 5 / 20 is 0 in whole cents, yet the jackpot grows by 1; three coins, where 15 / 20 is 0 too,
    // add 3.
    ASSERT_TRUE(machine.spinOn({9, 3, 4}, 1, 5).spun());
    EXPECT_EQ(machine.jackpot(5), 50001);
    ASSERT_TRUE(machine.spinOn({9, 3, 4}, 3, 5).spun());
    EXPECT_EQ(machine.jackpot(5), 50004);
    EXPECT_EQ(machine.jackpot(25), 250000) << "each denomination has its own jackpot";
    // The helper gives -1 for a refusal, which is how a zero or negative denomination shows here.
    EXPECT_EQ(machine.jackpot(0), -1);
    EXPECT_EQ(machine.jackpot(-25), -1);
}

TEST_F(SlotMachine, OnlyProgressiveMachinesAnswerTheJackpot)
{
    for (const std::int16_t variation : {0, 2}) {
        start(variation);
        // The raw request is used because jackpot() would fold the refusal into -1 and hide the
        // reply code.
        const SlotOutcome refused = machine.jackpotRequest(DENOMINATION);
        EXPECT_TRUE(refused.refused());
        EXPECT_EQ(refused.replyCodes, std::vector<std::int32_t>{1004});
    }
}

TEST_F(SlotMachine, RefusedSpinsTakeNothingAndKeepTheRoundOpen)
{
    start(0);
    const std::int32_t before = machine.balance();
    // Pairs are coins, then denomination: two bad denominations with a good coin count, then three
    // coin counts outside 1 to 3.
    const std::vector<std::pair<std::int16_t, std::int16_t>> badSpins = {{1, 0}, {1, -25}, {0, 25}, {4, 25}, {-1, 25}};
    for (const auto& [coins, denomination] : badSpins) {
        SCOPED_TRACE(std::to_string(coins) + " coins of " + std::to_string(denomination));
        const SlotOutcome refused = machine.spin(coins, denomination);
        EXPECT_TRUE(refused.refused());
        EXPECT_EQ(refused.replyCodes, std::vector<std::int32_t>{1001});
        // A refusal must not even send a balance message; the balance itself is compared after the
        // loop.
        EXPECT_TRUE(refused.balances.empty());
    }
    EXPECT_EQ(machine.balance(), before);
    // That this spin is accepted proves the refused ones did not use up the round.
    const SlotOutcome first = machine.spin(1, DENOMINATION);
    ASSERT_TRUE(first.spun());
    EXPECT_TRUE(machine.spin(1, DENOMINATION).refused()) << "a spin needs an end of round first";
    ASSERT_FALSE(machine.endRound().refused());
    EXPECT_GT(machine.spin(1, DENOMINATION).roundId, first.roundId);
}

TEST_F(SlotMachine, StackedStopsMustBeSymbolsOfTheMachine)
{
    start(0);
    // Variation 0 takes symbols up to 8, and exactly three stops are needed.
    EXPECT_TRUE(machine.stackStops({9, 1, 1}).refused());
    EXPECT_TRUE(machine.stackStops({1, 1}).refused());
    EXPECT_TRUE(machine.stackStops({1, 100, 1}).refused());
    // A negative stop is symbol 0, which never pays.
    const SlotOutcome zero = machine.spinOn({-3, 1, 1}, 1, DENOMINATION);
    ASSERT_TRUE(zero.spun());
    EXPECT_EQ(zero.stops[0], 0);
    EXPECT_EQ(zero.row, NO_ROW);
    start(3);
    EXPECT_TRUE(machine.stackStops({10, 1, 1}).refused());
    // Accepted stops get no reply, so an empty code list is the sign of success; 9 is a valid
    // symbol here though variation 0 refuses it.
    EXPECT_TRUE(machine.stackStops({9, 9, 9}).replyCodes.empty());
}

TEST_F(SlotMachine, TablesListTheRowsAndBonusLevels)
{
    for (std::int16_t variation = 0; variation <= 3; ++variation) {
        start(variation);
        const SlotOutcome table = machine.payTable();
        ASSERT_EQ(table.replyCodes, std::vector<std::int32_t>{1003});
        // The table comes as one number per part, which exchange gathers into the single entry
        // checked here.
        EXPECT_EQ(table.replyValues[0], ROWS[variation]);
    }
    // Variation 3 is still running after the loop, so the bonus table is answered on a machine
    // without a bonus draw.
    const SlotOutcome bonus = machine.bonusTable();
    ASSERT_EQ(bonus.replyCodes, std::vector<std::int32_t>{1006});
    EXPECT_EQ(bonus.replyValues[0], std::vector<std::int32_t>(std::begin(BONUS_AMOUNTS), std::end(BONUS_AMOUNTS)));

    EXPECT_TRUE(machine.start(4).refused()) << "there is no machine 4";
    EXPECT_FALSE(machine.start(0).refused());
    EXPECT_FALSE(machine.endGame().refused());
    // Both tables were answered while a game was running; after the end of the game they are
    // refused.
    EXPECT_TRUE(machine.payTable().refused());
    EXPECT_TRUE(machine.bonusTable().refused());
    EXPECT_TRUE(machine.send(1050).refused());
}

}  // namespace
}  // namespace kelvary_testing

// The roulette round against the real server, the next pocket set through the game's test
// request: what the round sends is what the server's roulette accepts, and the money is right.
#include "KelvaryLayoutSupport.h"
#include "RouletteGame.h"

#include <gtest/gtest.h>

namespace {

using tabrina::LayoutClick;
using table_test::KelvaryLayoutTable;

constexpr std::int32_t kNextNumber = 598;
constexpr std::int32_t kRed = 49;
constexpr std::int32_t kSplitOneTwo = 51;

class KelvaryRouletteTest : public testing::Test {
protected:
    // Goes directly through the client, past the round, so the round knows nothing of the set
    // pocket. It may come before or after the bets but has to be sent before the round is played.
    void nextNumber(std::int32_t number)
    {
        mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        message.writeInt(kNextNumber).endPart().writeInt(number);
        table_.client().send(message);
    }
    void bet(std::int32_t spot, std::int32_t chip, std::int32_t times = 1)
    {
        table_.round().chooseChip(chip);
        for (std::int32_t i = 0; i < times; ++i)
            table_.round().placeChip(spot, LayoutClick::Add);
    }

    // Must stay above the table, whose initialiser takes it.
    roulette::RouletteGame game_;
    KelvaryLayoutTable table_{game_};
};

// The stakes are 500 + 100 + 100 = 700 and 2800 comes back, so the balance rises by 2100. The win
// is 2200, because it counts the gain of the winning bets and leaves out the 100 lost on 17.
TEST_F(KelvaryRouletteTest, RedAStraightNumberAndASplitArePaidOnTheSetPocket)
{
    ASSERT_TRUE(table_.open());
    EXPECT_GT(table_.round().limits().maximum, table_.round().limits().minimum);
    nextNumber(1);
    bet(kRed, 500);
    bet(17, 100);
    bet(kSplitOneTwo, 100);
    ASSERT_TRUE(table_.playRound());
    EXPECT_EQ(table_.view().outcome, (std::vector<std::int32_t>{1}));
    // Red returns 1000 on 500, the split 1800 on 100; the straight 17 loses.
    EXPECT_EQ(table_.round().win(), 500 + 1700);
    EXPECT_EQ(table_.view().winningSpots, (std::vector<std::int32_t>{kRed, kSplitOneTwo}));
    EXPECT_EQ(table_.balance(), KelvaryLayoutTable::kStartBalance - 700 + 2800);
    EXPECT_TRUE(table_.hud().errors.empty());
}

// Two 500 chips on red gain 1000 on pocket 3. Repeating the bet stakes the same 1000 again, and
// losing it on 38 brings the balance back to where it began.
TEST_F(KelvaryRouletteTest, TheLastBetSpinsAgainAndTheDoubleZeroTakesIt)
{
    ASSERT_TRUE(table_.open());
    bet(kRed, 500, 2);
    nextNumber(3);
    ASSERT_TRUE(table_.playRound());
    EXPECT_EQ(table_.balance(), KelvaryLayoutTable::kStartBalance + 1000);
    table_.round().repeatLastBet();
    EXPECT_EQ(table_.round().bets().stake(kRed), 1000);
    nextNumber(38);
    ASSERT_TRUE(table_.playRound());
    EXPECT_EQ(table_.view().outcome, (std::vector<std::int32_t>{38}));
    EXPECT_EQ(table_.round().win(), 0);
    EXPECT_EQ(table_.balance(), KelvaryLayoutTable::kStartBalance);
    EXPECT_TRUE(table_.hud().errors.empty());
}

}  // namespace

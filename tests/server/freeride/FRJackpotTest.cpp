// The Free Ride jackpot: its thread lives exactly as long as its game, and the pot pays the top
// hands of the side bet without ever being reduced.
#include "FRTestTable.h"
#include "InProcessCasino.h"
#include "PotGrowth.h"
#include "ThreadCount.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

// Plays whole rounds with the side bet on decks stacked in advance and compares pot, payment and
// balance before and after. Because the pot goes on growing while a round is played, payments
// taken from it are held between two bounds instead of to one figure. The thread test counts the
// process's threads around the start and end of a game.
constexpr std::int32_t UNIT = 500;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::int32_t GROWTH = 50;
constexpr std::int32_t START = 1000000;
constexpr std::int32_t MOST_GROWTH = 4 * GROWTH;

constexpr PotGrowth POT_GROWTH{.step = GROWTH, .most = MOST_GROWTH};

class FRJackpot : public testing::Test {
protected:
    struct Round {
        std::int32_t potBefore;
        std::int32_t payment;
        std::int32_t potAfter;
        std::int32_t balanceChange;
    };

    // The round must be opened before the deal, and both decisions made before the result is asked
    // for. Both are passes, so a single unit stays staked; the side bet's payment is the third int
    // of the result.
    Round playSideBet(const std::vector<std::uint8_t>& cards)
    {
        Round round{};
        EXPECT_TRUE(table.stackDeck(cards).replies.empty());
        EXPECT_FALSE(table.round().refused());
        const std::int32_t before = table.balance();
        round.potBefore = table.number(FRTestTable::JACKPOT);
        EXPECT_FALSE(table.deal(UNIT, FRTestTable::SIDE_BET_ON).refused());
        EXPECT_FALSE(table.pass().refused());
        EXPECT_FALSE(table.pass().refused());
        round.payment = table.result().last(FRTestTable::RESULT).ints[2];
        round.potAfter = table.number(FRTestTable::JACKPOT);
        round.balanceChange = table.balance() - before;
        return round;
    }

    InProcessCasino casino;
    FRTestTable table{casino};
};

TEST_F(FRJackpot, TheThreadEndsWhenTheGameEndsAndThePotThenReadsZero)
{
    // Counted once the casino and the table exist but before the game starts, so that one more
    // thread is the game's own.
    const int base = threadCount();
    ASSERT_FALSE(table.start().refused());
    EXPECT_EQ(threadsSettleAt(base + 1), base + 1);
    POT_GROWTH.expectOnly(table.number(FRTestTable::JACKPOT) - START);
    ASSERT_FALSE(table.endGame().refused());
    EXPECT_EQ(threadsSettleAt(base), base);
    EXPECT_EQ(table.number(FRTestTable::JACKPOT), 0);
    ASSERT_FALSE(table.start().refused());
    EXPECT_EQ(threadsSettleAt(base + 1), base + 1);
    POT_GROWTH.expectOnly(table.number(FRTestTable::JACKPOT) - START);
}

TEST_F(FRJackpot, SideBetsAndFixedPaymentsLeaveThePotAlone)
{
    ASSERT_FALSE(table.start().refused());
    const Round fullHouse = playSideBet({H(7), S(7), D(7), H(4), S(4)});
    EXPECT_EQ(fullHouse.payment, 15000);
    POT_GROWTH.expectOnly(fullHouse.potAfter - fullHouse.potBefore);
    // The stake comes back with a win, so only the side bet is a cost: 5500 + 15000 - 100 = 20400.
    EXPECT_EQ(fullHouse.balanceChange, 11 * UNIT + 15000 - SIDE_BET);
}

TEST_F(FRJackpot, AStraightFlushIsPaidATenthOfThePotAndARoyalFlushAllOfItWhichStays)
{
    ASSERT_FALSE(table.start().refused());
    const Round straightFlush = playSideBet({S(5), S(6), S(7), S(8), S(9)});
    EXPECT_GE(straightFlush.payment, straightFlush.potBefore / 10);
    // With the pot at 1000000 the tenth may lie between 100000 and 100020, as the pot may grow by
    // up to 200 before it is paid.
    EXPECT_LE(straightFlush.payment, (straightFlush.potBefore + MOST_GROWTH) / 10);
    POT_GROWTH.expectOnly(straightFlush.potAfter - straightFlush.potBefore);
    EXPECT_EQ(straightFlush.balanceChange, 200 * UNIT + straightFlush.payment - SIDE_BET);

    const Round royal = playSideBet({D(10), D(11), D(12), D(13), D(1)});
    EXPECT_GE(royal.payment, royal.potBefore);
    EXPECT_LE(royal.payment, royal.potBefore + MOST_GROWTH);
    // Had the royal flush emptied the pot, this difference would be about a million below zero.
    POT_GROWTH.expectOnly(royal.potAfter - royal.potBefore);
    EXPECT_EQ(royal.balanceChange, 1000 * UNIT + royal.payment - SIDE_BET);
}

}  // namespace
}  // namespace kelvary_testing

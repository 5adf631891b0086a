/*
 * Feeds a BalanceModel bank answers, bets and saved-game answers and checks which amount it would
 * put on screen. An answer carries two amounts in cents whose sum is the total, and the shown
 * amount is a display base less the bet and the committed amount. While a bet is tracked, an
 * answer updates the total but leaves the base alone, unless a refresh was armed. Each test builds
 * its own model and gives it a first answer, so its figures follow from its own calls.
 */
#include "hud/BalanceModel.h"

#include <gtest/gtest.h>

namespace {

using zvt::BalanceModel;
using zvt::Redisplay;

TEST(BalanceModelTest, WithoutABetTheShownBalanceIsTheServersTotal)
{
    BalanceModel model;
    EXPECT_EQ(model.onBank(100000, 400000), Redisplay::Yes);
    EXPECT_EQ(model.shown(), 500000);
    EXPECT_EQ(model.shownText(), "5000.00");
    EXPECT_EQ(model.onBank(12345, 0), Redisplay::Yes);
    EXPECT_EQ(model.shownText(), "123.45");
}

TEST(BalanceModelTest, ABetIsShownAsTakenAndTheWithdrawalThatFollowsChangesNothingOnScreen)
{
    BalanceModel model;
    model.onBank(0, 500000);
    ASSERT_TRUE(model.setTotalBet(2500, 0));
    EXPECT_TRUE(model.tracking());
    // 500000 - 2500. Had the base followed the next answer down to 497500, the bet would come off
    // twice and 495000 would show.
    EXPECT_EQ(model.shown(), 497500);
    // The server withdraws the bet: the total falls, the display base stays.
    EXPECT_EQ(model.onBank(0, 497500), Redisplay::No);
    EXPECT_EQ(model.shown(), 497500);
    // The round settles and the bet returns to 0: the total shows again.
    ASSERT_TRUE(model.setTotalBet(0, 0));
    model.onBank(5000, 497500);
    EXPECT_EQ(model.shown(), 502500);
}

TEST(BalanceModelTest, AnAnswerWhileABetIsOutButNotTrackedMovesTheBaseByTheChange)
{
    BalanceModel model;
    model.onBank(0, 10000);
    ASSERT_TRUE(model.setTotalBet(1000, 0));
    model.setTracking(false);
    EXPECT_EQ(model.onBank(0, 30000), Redisplay::Yes);
    // The total rose by 20000, which lifts the base from 10000 to 30000; less the bet of 1000 that
    // shows 29000. The same answer switches tracking back on.
    EXPECT_EQ(model.shown(), 29000);
    EXPECT_TRUE(model.tracking());
}

TEST(BalanceModelTest, AHeldAnswerIsStoredButNotShownAndRefreshOnceLetsOneThroughWhileTracking)
{
    BalanceModel model;
    model.onBank(0, 10000);
    model.onSavedGameAnswer(false);
    EXPECT_EQ(model.onBank(0, 20000), Redisplay::No);
    EXPECT_EQ(model.total(), 20000);
    EXPECT_EQ(model.shown(), 10000);
    // The next bet releases the hold from the stored total.
    ASSERT_TRUE(model.setTotalBet(1000, 0));
    EXPECT_EQ(model.shown(), 19000);

    BalanceModel refreshing;
    refreshing.onBank(0, 10000);
    ASSERT_TRUE(refreshing.setTotalBet(1000, 0));
    refreshing.onSavedGameAnswer(false);
    refreshing.onSavedGameAnswer(true);  // refusal: no hold, but the refresh stays armed
    EXPECT_EQ(refreshing.onBank(0, 50000), Redisplay::Yes);
    EXPECT_EQ(refreshing.shown(), 49000);
    EXPECT_EQ(refreshing.onBank(0, 60000), Redisplay::No);
}

TEST(BalanceModelTest, ABetBeyondTheMoneyIsRefusedAndTheForFunTopUpFillsTo5000Dollars)
{
    BalanceModel model;
    model.onBank(20000, 100000);
    EXPECT_FALSE(model.setTotalBet(200000, 0));
    EXPECT_EQ(model.currentBet(), 0);
    // The total is 120000, so 380000 is missing to 500000.
    EXPECT_EQ(model.topUpAmount(BalanceModel::kForFunTopUp), 380000);
    model.onBank(20000, 480000);
    EXPECT_EQ(model.topUpAmount(BalanceModel::kForFunTopUp), 0);
}

TEST(BalanceModelTest, TheCommittedAmountIsHeldBackWithTheFirstBetAndReleasedWithTheLast)
{
    BalanceModel model;
    model.onBank(0, 10000);
    ASSERT_TRUE(model.setTotalBet(1000, 3000));
    EXPECT_EQ(model.shown(), 6000);
    // Only the committed 3000 is taken off here, not the bet: setTotalBet replaces the whole bet,
    // so its 1000 can be staked again.
    EXPECT_EQ(model.available(), 7000);
    EXPECT_FALSE(model.enoughMoney(7001));
    ASSERT_TRUE(model.setTotalBet(2000, 9999));  // the first committed amount stays
    EXPECT_EQ(model.shown(), 5000);
    ASSERT_TRUE(model.setTotalBet(0, 0));
    EXPECT_EQ(model.shown(), 10000);
}

TEST(BalanceModelTest, AmountsSaturateInsteadOfOverflowing)
{
    BalanceModel model;
    model.onBank(INT32_MAX, INT32_MAX);
    EXPECT_EQ(model.total(), INT32_MAX);
    model.onBank(INT32_MIN, -1);
    EXPECT_EQ(model.total(), INT32_MIN);
    // 500000 less INT32_MIN would be 2147983648, past the 32-bit range, so the amount is clamped.
    EXPECT_EQ(model.topUpAmount(BalanceModel::kForFunTopUp), INT32_MAX);
}

}  // namespace

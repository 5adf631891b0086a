/*
 * Checks how a CoinBar lays out its coins, which are Animation objects, and keeps one of them
 * selected. The fixture loads three coins with the third marked as selected, builds the bar and
 * listens to its selection events. Tests then click a coin or select one by value and compare the
 * selected value, the toggled coins, their frames and the recorded events. No real timer runs, so
 * a coin that is winding back stays running until playOut() feeds it ticks. The layout test uses
 * its own configuration with fixed coin sizes and a shared hit area.
 */
#include "GuiTestSupport.h"
#include "base/TimerIds.h"
#include "cards/CoinBar.h"
#include "gui/Animation.h"

#include <gtest/gtest.h>


namespace {

using zvt::Animation;
using zvt::CoinBar;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
using zvt_test::WorkingDirectory;

// Plays a started animation to its end as its frame timer would.
void playOut(Animation& animation)
{
    // Ticks run from -1 to numFrames - 1, so a coin of three frames gets at most -1, 0, 1 and 2.
    // The upper bound also ends the loop if the animation fails to stop, and the test's own check
    // then reports it.
    const int lastTick = animation.numFrames() - 1;
    for (int tick = -1; tick <= lastTick && animation.isRunning(); ++tick) {
        animation.onTimer(zvt::TimerIds::kAnimationFrame, tick, lastTick, 0, 0);
    }
}

// Member order matters: the configuration is written into the directory, and the bar reads it
// while being constructed, so both must come before the bar.
struct CoinBarTest : testing::Test {
    WorkingDirectory directory;
    // Coin 1 deliberately has no centValue, which exercises the default value. Coin 2 carries the
    // selected mark that the tests start from.
    Configuration configuration{directory,
                                {"bar.CoinBar.Coins(0).Coin.Animation.numFrames=3", "bar.CoinBar.Coins(0).Coin.centValue=100",
                                 "bar.CoinBar.Coins(1).Coin.Animation.numFrames=3",
                                 "bar.CoinBar.Coins(2).Coin.Animation.numFrames=3", "bar.CoinBar.Coins(2).Coin.centValue=500",
                                 "bar.CoinBar.Coins(2).Coin.selected=true", "bar.CoinBar.CommonForCoins.distanceBetweenCoins=4"},
                                {"bar"}};
    CoinBar bar{"bar", zvt::Orientation::Horizontal};
    EventRecorder events;

    // The listener is added once the bar is complete, so the recorder holds nothing from the setup
    // and the tests can count events from zero.
    CoinBarTest() { bar.selectionEvents().addListener(events); }
};

// The coins stand side by side as the bar lays them out, and each one's hit area (the common
// diamond) is where that coin stands, not where it was added.
TEST(CoinBarLayout, EachCoinsHitAreaFollowsItsPlaceInTheBar)
{
    WorkingDirectory directory;
    // Three 40-pixel coins 6 apart, sharing a diamond-shaped hit area.
    Configuration configuration{directory,
                                {"row.CoinBar.Coins.elements=3",
                                 "row.CoinBar.CommonForCoins.distanceBetweenCoins=6",
                                 "row.CoinBar.CommonForCoins.polygonRegion.elements=4",
                                 "row.CoinBar.CommonForCoins.polygonRegion(0).point.x=20",
                                 "row.CoinBar.CommonForCoins.polygonRegion(0).point.y=0",
                                 "row.CoinBar.CommonForCoins.polygonRegion(1).point.x=40",
                                 "row.CoinBar.CommonForCoins.polygonRegion(1).point.y=20",
                                 "row.CoinBar.CommonForCoins.polygonRegion(2).point.x=20",
                                 "row.CoinBar.CommonForCoins.polygonRegion(2).point.y=40",
                                 "row.CoinBar.CommonForCoins.polygonRegion(3).point.x=0",
                                 "row.CoinBar.CommonForCoins.polygonRegion(3).point.y=20",
                                 "row.CoinBar.Coins(0).Coin.Animation.numFrames=3",
                                 "row.CoinBar.Coins(0).Coin.Component.width=40",
                                 "row.CoinBar.Coins(0).Coin.Component.height=40",
                                 "row.CoinBar.Coins(1).Coin.Animation.numFrames=3",
                                 "row.CoinBar.Coins(1).Coin.Component.width=40",
                                 "row.CoinBar.Coins(1).Coin.Component.height=40",
                                 "row.CoinBar.Coins(2).Coin.Animation.numFrames=3",
                                 "row.CoinBar.Coins(2).Coin.Component.width=40",
                                 "row.CoinBar.Coins(2).Coin.Component.height=40"},
                                {"row"}};
    CoinBar bar{"row", zvt::Orientation::Horizontal};
    ASSERT_EQ(bar.getCoinCount(), 3);
    // Neighbours are one coin width plus the gap apart, 40 + 6 = 46 pixels, so coin 2 starts 92
    // pixels right of coin 0.
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(bar.coin(i).getX(), bar.coin(i - 1).getX() + 40 + 6) << i;
    const Animation& last = bar.coin(2);
    // contains() takes coordinates in the same system as getX() and getY(), so the coin's own
    // position is added to a point inside it. (20, 20) is the middle of the diamond.
    EXPECT_TRUE(last.contains(last.getX() + 20, last.getY() + 20));
    // (2, 2) lies within the 40 by 40 square but in the corner that the diamond's edge from (0,
    // 20) to (20, 0) cuts off.
    EXPECT_FALSE(last.contains(last.getX() + 2, last.getY() + 2)) << "outside the diamond";
    // The shape is shared but its place is not: coin 0 must not answer for the middle of coin 2.
    EXPECT_FALSE(bar.coin(0).contains(last.getX() + 20, last.getY() + 20));
}

TEST_F(CoinBarTest, ReadsTheCoinsAndStartsWithTheMarkedSelection)
{
    ASSERT_EQ(bar.getCoinCount(), 3);
    EXPECT_EQ(bar.getCoinValue(0), 100);
    EXPECT_EQ(bar.getCoinValue(1), 200);  // no value configured: (index + 1) × 100
    EXPECT_EQ(bar.getCoinValue(2), 500);
    // An index outside the bar, on either side, gives -1 rather than an error.
    EXPECT_EQ(bar.getCoinValue(3), -1);
    EXPECT_EQ(bar.getCoinValue(-1), -1);
    EXPECT_EQ(bar.getSelectedValue(), 500);
    EXPECT_TRUE(bar.coin(2).isToggled());
    // A toggled coin rests on its last frame, numFrames - 1 = 2, and an untoggled one on frame 0.
    EXPECT_EQ(bar.coin(2).currentFrame(), 2);
    EXPECT_FALSE(bar.coin(0).isToggled());
    EXPECT_TRUE(bar.coin(0).isEnabled());
}

TEST_F(CoinBarTest, AClickedCoinBecomesTheSelectionAndTheOldOneWindsBack)
{
    bar.coin(0).click(zvt::ClickSide::Left);
    const auto selections = events.ofType(zvt::COINBAR_SELECTION);
    ASSERT_EQ(selections.size(), 1U);
    // The event carries the coin's value, not its index.
    EXPECT_EQ(selections[0].a, 100);
    EXPECT_EQ(selections[0].source, &bar);
    EXPECT_EQ(bar.getSelectedValue(), 100);
    EXPECT_TRUE(bar.coin(0).isToggled());
    // The clicked coin is on its last frame at once, with no ticks played, whereas the old
    // selection has to run back.
    EXPECT_EQ(bar.coin(0).currentFrame(), 2);
    EXPECT_FALSE(bar.coin(2).isToggled());
    // playOut() does nothing for a stopped animation, so the test first makes sure that the coin
    // is really winding back.
    ASSERT_TRUE(bar.coin(2).isRunning());
    playOut(bar.coin(2));
    EXPECT_FALSE(bar.coin(2).isRunning());
    EXPECT_EQ(bar.coin(2).currentFrame(), 0);
}

TEST_F(CoinBarTest, ClickingTheSelectedCoinAgainUntogglesItWithoutAnEvent)
{
    bar.coin(2).click(zvt::ClickSide::Left);
    EXPECT_TRUE(events.ofType(zvt::COINBAR_SELECTION).empty());
    EXPECT_FALSE(bar.coin(2).isToggled());
    // Toggle state and selected value are kept separately: the coin is no longer toggled, yet the
    // bar still reports 500.
    EXPECT_EQ(bar.getSelectedValue(), 500);
}

TEST_F(CoinBarTest, SelectingByValueTogglesThatCoinQuietly)
{
    // The argument is a value, matched here by coin 1 through its default of (1 + 1) * 100.
    bar.select(200);
    EXPECT_TRUE(events.ofType(zvt::COINBAR_SELECTION).empty());
    EXPECT_EQ(bar.getSelectedValue(), 200);
    EXPECT_TRUE(bar.coin(1).isToggled());
    EXPECT_FALSE(bar.coin(2).isToggled());
    EXPECT_EQ(bar.coin(1).currentFrame(), 2);
    EXPECT_TRUE(bar.coin(2).isRunning());
    bar.disableCoins();
    // The "or" inside EXPECT_FALSE demands that all three coins are disabled; the "and" further
    // down demands that all three are enabled again.
    EXPECT_FALSE(bar.coin(0).isEnabled() || bar.coin(1).isEnabled() || bar.coin(2).isEnabled());
    bar.enableCoins();
    EXPECT_TRUE(bar.coin(0).isEnabled() && bar.coin(1).isEnabled() && bar.coin(2).isEnabled());
}

}  // namespace

/*
 * Checks the bar of chips and buttons under a betting table, the caption of its limits and the
 * bars that come and go with the round. The fixture writes a set of configuration keys under the
 * prefix T, and the bars built with that prefix take their ids, layers, places and denominations
 * from them. Expected values therefore follow from the keys: changing one there means working out
 * the checks again. Clicks are tested in two steps, as an id is first turned into a chip index and
 * that index is then selected.
 */
#include "Gamebar.h"
#include "GuiTestSupport.h"
#include "LimitCaption.h"
#include "TableBars.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tabrina::Gamebar;
using zvt_test::Configuration;

// Layer and id of the main button are handed to the constructor, unlike those of the chips, which
// come from the keys; 1234 lies outside the chip ids so that the two cannot be confused.
constexpr std::int32_t kSpinLayer = 40;
constexpr std::int32_t kSpinId = 1234;

// Denominations 100, 500, 2500 offered and 10000 not, with the clickable ids 301 to 305.
struct GamebarTest : testing::Test {
    // Declared before the keys, which are built with it; members are destroyed in reverse, so the
    // directory outlives them.
    zvt_test::WorkingDirectory directory;
    // In each denoms entry VAL1 is the chip's value in cents and VAL2 tells whether it is offered.
    // The index in denoms starts at 0 but the ids start at ID1, so chip 1 is worth 500 and has id
    // 302.
    Configuration keys{directory,
                       {"T.GamebarStuff.GAMEBARSEQ=12", "T.GamebarStuff.GAMEBARID=77", "T.GamebarStuff.GAMEBARYLOC.Y1=400",
                        "T.GamebarStuff.GAMEBARYLOC.Y4=430", "T.GamebarStuff.CLICKABLECHIPSEQ=20",
                        "T.GamebarStuff.CLICKABLECHIPID.ID1=301", "T.GamebarStuff.CLICKABLECHIPID.ID2=302",
                        "T.GamebarStuff.CLICKABLECHIPID.ID3=303", "T.GamebarStuff.CLICKABLECHIPID.ID4=304",
                        "T.GamebarStuff.CLICKABLECHIPID.ID5=305", "T.GamebarStuff.CLICKABLECHIPSTARTINGX=10",
                        "T.GamebarStuff.CLICKABLECHIPXOFFSET=50", "T.GamebarStuff.CLICKABLECHIPYOFFSET=6",
                        "T.GamebarStuff.GAMEBARMIDXOFFSET=300", "T.GamebarStuff.LASTBETBUTTONSEQ.VAL=41",
                        "T.GamebarStuff.LASTBETBUTTONID.VAL=999", "T.Gamebarlastbetbutton.Component.x=500",
                        "T.GamebarStuff.denoms(0).denom.VAL1=100", "T.GamebarStuff.denoms(0).denom.VAL2=1",
                        "T.GamebarStuff.denoms(1).denom.VAL1=500", "T.GamebarStuff.denoms(1).denom.VAL2=1",
                        "T.GamebarStuff.denoms(2).denom.VAL1=2500", "T.GamebarStuff.denoms(2).denom.VAL2=1",
                        "T.GamebarStuff.denoms(3).denom.VAL1=10000", "T.GamebarStuff.denoms(3).denom.VAL2=0",
                        "T.Gamebarskinbtnmidoff.Component.width=40", "T.Gamebarskinbtnmidoff.Component.height=20",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.numpoint=3",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.x1=0",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.y1=0",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.x2=40",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.y2=0",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.x3=0",
                        "T.Gamebarskinbtnmidoff.Component.polygonRegionpoint.y3=20",
                        "T.Strings.TEXT_MINTEXTBUTTON.TEXT=Min $", "T.Strings.TEXT_MAXTEXTBUTTON.TEXT=Max $"},
                       {"T"}};
};

TEST_F(GamebarTest, TheDefaultChipIsTheLastOfferedAndTheTableMinimumCanRaiseIt)
{
    const Gamebar bar(kSpinLayer, kSpinId, "T");
    ASSERT_EQ(bar.denominations().size(), 4U);
    // Index 2, the 2500 chip: the 10000 chip comes later but is not offered.
    EXPECT_EQ(bar.defaultChip(), std::optional<std::size_t>(2));
    EXPECT_EQ(bar.chipValue(*bar.defaultChip()), 2500);
    EXPECT_FALSE(bar.isOffered(3));
    // The answer is an offered chip worth at least the minimum. A minimum of 101 passes over the
    // 100 chip and gives 500, not the larger 2500.
    EXPECT_EQ(bar.chipForMinimum(500), std::optional<std::size_t>(1));
    EXPECT_EQ(bar.chipValue(*bar.chipForMinimum(500)), 500);
    EXPECT_EQ(bar.chipForMinimum(101), std::optional<std::size_t>(1));
    EXPECT_EQ(bar.chipForMinimum(5000), std::nullopt);  // 10000 is not offered: the chip stays
}

TEST_F(GamebarTest, AClickChoosesTheOfferedChipWithItsIdUpToTheDefaultChip)
{
    Gamebar bar(kSpinLayer, kSpinId, "T");
    // 304 belongs to the chip that is not offered, 300 lies just below the first id, and the main
    // button's id is no chip at all.
    const struct {
        std::int32_t id;
        std::optional<std::size_t> chip;
    } cases[] = {{301, 0}, {302, 1}, {303, 2}, {304, std::nullopt}, {300, std::nullopt}, {kSpinId, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(bar.chipForClick(c.id), c.chip) << c.id;
    }
    EXPECT_FALSE(bar.mainButton().isShowing());
    // An index past the last possible chip is ignored, so the main button stays hidden; it first
    // shows once a real chip is selected.
    bar.selectChip(Gamebar::kMaxChips);
    EXPECT_FALSE(bar.mainButton().isShowing());
    bar.selectChip(*bar.chipForClick(302));
    EXPECT_TRUE(bar.mainButton().isShowing());
    EXPECT_EQ(bar.selectedChip(), std::optional<std::size_t>(1));
}

TEST_F(GamebarTest, BuildsItsChipsAndButtonsWithTheirIdsLayersAndPlaces)
{
    Gamebar bar(kSpinLayer, kSpinId, "T");
    EXPECT_EQ(bar.layer(), 12);
    EXPECT_EQ(bar.getUserDefinedId(), 77);
    EXPECT_EQ(bar.getY(), 400);
    ASSERT_NE(bar.chipButton(1), nullptr);
    // A chip that is not offered gets no button, so callers have to expect a null pointer here.
    EXPECT_EQ(bar.chipButton(3), nullptr);
    EXPECT_EQ(bar.chipButton(1)->getUserDefinedId(), 302);
    // Chip 1 stands one step from the start: 10 + 1 * 50 = 60 across, and 6 down.
    EXPECT_EQ(bar.chipButton(1)->getLocation(), (zvt::Point{60, 6}));
    EXPECT_EQ(bar.chipButton(1)->getZ(), 20);
    EXPECT_EQ(bar.mainButton().getUserDefinedId(), kSpinId);
    EXPECT_EQ(bar.mainButton().getZ(), kSpinLayer);
    // The height is relative to the bar: Y4 less Y1, 430 - 400 = 30.
    EXPECT_EQ(bar.mainButton().getLocation(), (zvt::Point{300, 30}));
    // The polygon is relative to the button at 300, 30, with corners 0,0 and 40,0 and 0,20. The
    // first point is 5,2 within it; the second, 35,18, is still inside the 40 by 20 box but beyond
    // the slanted edge.
    EXPECT_TRUE(bar.mainButton().contains(305, 32));   // inside the triangle
    EXPECT_FALSE(bar.mainButton().contains(335, 48));  // in the box, outside the triangle
    EXPECT_EQ(bar.lastBetButton().getUserDefinedId(), 999);
    EXPECT_EQ(bar.lastBetButton().getZ(), 41);
    EXPECT_EQ(bar.lastBetButton().getLocation(), (zvt::Point{500, 30}));
    EXPECT_TRUE(bar.acceptsClicks());
    // One closed gate is enough to make the bar refuse clicks.
    bar.setGate(1, false);
    EXPECT_FALSE(bar.acceptsClicks());
}

TEST_F(GamebarTest, TheLimitCaptionShowsWholeDollars)
{
    // Amounts are in cents and are cut, not rounded: 550 shows as $5 and 100099 as $1000. The
    // prefix Elsewhere has no texts configured, so the second caption comes from the built-in
    // ones.
    EXPECT_EQ(tabrina::limitCaption("T", 550, 100099), "Min $5  Max $1000");
    EXPECT_EQ(tabrina::limitCaption("Elsewhere", 100, 20000), "Min $1  Max $200");
}

TEST_F(GamebarTest, TheBarsFollowTheRound)
{
    // These keys add to the fixture's. Hide times are zero because the checks read isShown
    // straight after each call, without waiting.
    const Configuration bars(directory,
                             {"T.theChipBar.ButtonBar.hideTime=0", "T.theShakeBar.ButtonBar.hideTime=0",
                              "T.theLastBetBar.ButtonBar.hideTime=0", "T.theClicktoContinueBar.ButtonBar.hideTime=0",
                              "T.Clicktocontinuebutton.Component.width=30"},
                             {});
    tabrina::TableBars tableBars("T", tabrina::ActionBarName::Shake);
    EXPECT_TRUE(tableBars.continueBar().buttons().hasChild(tableBars.continueButton()));
    // Betting opens with the action not yet allowed and the last bet on offer, so the action bar
    // has to wait for showAction.
    tableBars.openBetting(false, true);
    EXPECT_TRUE(tableBars.chipBar().isShown());
    EXPECT_FALSE(tableBars.actionBar().isShown());
    EXPECT_TRUE(tableBars.lastBetBar().isShown());
    tableBars.showAction(true);
    EXPECT_TRUE(tableBars.actionBar().isShown());
    // Closing the betting takes away the chips and the last-bet offer together; the continue bar
    // then appears with the result and leaves once the player goes on.
    tableBars.closeBetting();
    EXPECT_FALSE(tableBars.chipBar().isShown());
    EXPECT_FALSE(tableBars.lastBetBar().isShown());
    tableBars.showResult();
    EXPECT_TRUE(tableBars.continueBar().isShown());
    tableBars.continued();
    EXPECT_FALSE(tableBars.continueBar().isShown());
}

}  // namespace

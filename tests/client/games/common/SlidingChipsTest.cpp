/*
 * Sends groups of placed chips off a table and checks where they stop, when they leave the
 * container and which event tells the end. The fixture puts two chip stacks and the sliding object
 * on one container, with its settings coming from written keys. A test takes the chips out of a
 * stack, hands them to the sliding object and replays the motion and fade timers itself. The
 * longer of the two movements ends the group, so one test covers the longer fade and another the
 * longer slide.
 */
#include "CardTestSupport.h"
#include "GuiTestSupport.h"
#include "cards/PlacedChipStack.h"
#include "SlideSettings.h"
#include "SlidingChips.h"
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/ZContainer.h"

#include <gtest/gtest.h>

namespace {

using tabrina::SlideSettings;
using tabrina::SlidingChips;
using zvt::PlacedChipStack;
using zvt::Point;
using zvt::TimerIds::kFade;
using zvt::TimerIds::kFirstMotion;
using zvt_test::Configuration;
using zvt_test::TimerReplay;

// Steps of 40 ms in the roulette's 750 ms slide and 800 ms fade.
constexpr std::int32_t kSlideSteps = 18;
// 800 / 40 is exactly 20 steps; the slide's 750 / 40 is 18.75, of which the replay counts 18.
constexpr std::int32_t kFadeSteps = 20;

struct SlidingChipsTest : testing::Test {
    // A constructor's body runs after its members are built, so the picture is written after the
    // keys are read and the stacks made, but before a test adds a chip.
    SlidingChipsTest() { zvt_test::Pictures(directory).solid("chip.png", 10, 10, 0x00FF00); }

    // The chip's whole motion or fade, as the timer service would call it back: one 40 ms step
    // per tick.
    static void slide(zvt::Component& chip, std::int32_t steps) { TimerReplay(chip, kFirstMotion, steps, 0).toEnd(); }
    static void fade(zvt::Component& chip, std::int32_t steps) { TimerReplay(chip, kFade, steps, 0).toEnd(); }

    zvt_test::WorkingDirectory directory;
    // Must stay below the directory it is written to and above the stacks, whose initialisers read
    // the R keys.
    Configuration keys{directory,
                       {"R.InitialPlacedChipsLocation.T1.VAL1=100", "R.InitialPlacedChipsLocation.T1.VAL2=200",
                        "R.InitialPlacedChipsLocation.T2.VAL1=400", "R.InitialPlacedChipsLocation.T2.VAL2=250",
                        "R.chip.file=chip.png"},
                       {"R"}};
    zvt::ZContainer table;
    PlacedChipStack won{table, PlacedChipStack::read("R", 1)};
    PlacedChipStack lost{table, PlacedChipStack::read("R", 2)};
    SlidingChips sliding{table};
    zvt_test::EventRecorder finished;
};

TEST_F(SlidingChipsTest, TheTablesDefaultsAndTheirKeys)
{
    const SlideSettings roulette = SlideSettings::read("R", tabrina::kRouletteChipSlide);
    EXPECT_EQ(roulette.slideOutTime, 750);
    EXPECT_EQ(roulette.fadeOutTime, 800);
    EXPECT_EQ(roulette.playerHidePoint, (Point{300, 400}));
    EXPECT_EQ(roulette.dealerHidePoint, (Point{300, 40}));
    EXPECT_EQ(SlideSettings::read("R", tabrina::kSicBoChipSlide).dealerHidePoint, (Point{300, 400}));
    // One of the two keys is half of a point: the dealer's point becomes 300, 7 with its default
    // x, and the fade time keeps its default 800.
    const Configuration own(directory,
                            {"R.GamebarStuff.SLIDINGWINNINGCHIPS.slideOutTime=120",
                             "R.GamebarStuff.SLIDINGWINNINGCHIPS.dealerHidePointY=7"},
                            {});
    const SlideSettings configured = SlideSettings::read("R", tabrina::kRouletteChipSlide);
    EXPECT_EQ(configured.slideOutTime, 120);
    EXPECT_EQ(configured.fadeOutTime, 800);
    EXPECT_EQ(configured.dealerHidePoint, (Point{300, 7}));
}

TEST_F(SlidingChipsTest, WonChipsGoToThePlayerLostOnesToTheDealerAndTheEndClearsTheTable)
{
    won.add("R.chip");
    won.add("R.chip");
    // Only the won stack gets a value; its two chips end at the player's point, the chip of the
    // other stack at the dealer's.
    won.setValue(3600);
    lost.add("R.chip");
    std::vector<PlacedChipStack::Chip> chips = won.takeChips();
    for (PlacedChipStack::Chip& chip : lost.takeChips()) {
        chips.push_back(std::move(chip));
    }
    // Picked out before the chips are moved into start. The pictures are read again once they are
    // off the table, so they have to outlive their removal from it.
    std::vector<zvt::Picture*> pictures;
    for (const PlacedChipStack::Chip& chip : chips) {
        pictures.push_back(chip.picture.get());
    }
    sliding.finishEvents().addListener(finished);
    sliding.start(std::move(chips), tabrina::kRouletteChipSlide);
    EXPECT_TRUE(sliding.isSliding());
    for (zvt::Picture* chip : pictures) {
        slide(*chip, kSlideSteps);
    }
    EXPECT_EQ(pictures[0]->getLocation(), (Point{300, 400}));
    EXPECT_EQ(pictures[1]->getLocation(), (Point{300, 400}));
    EXPECT_EQ(pictures[2]->getLocation(), (Point{300, 40}));
    EXPECT_EQ(table.children().size(), 3U);  // the fade is the longer and tells the end
    EXPECT_TRUE(finished.events.empty());
    for (zvt::Picture* chip : pictures) {
        fade(*chip, kFadeSteps);
    }
    EXPECT_FALSE(sliding.isSliding());
    EXPECT_EQ(pictures[2]->getConstantAlpha(), 0.0F);
    EXPECT_TRUE(table.children().empty());
    ASSERT_EQ(finished.ofType(zvt::MOTION_FINISHED).size(), 1U);  // the first end; the others are ignored
    EXPECT_EQ(finished.events[0].a, SlidingChips::kCompletionId);
}

TEST_F(SlidingChipsTest, WhenTheSlideIsLongerItsEndClearsTheTable)
{
    lost.add("R.chip");
    std::vector<PlacedChipStack::Chip> chips = lost.takeChips();
    zvt::Picture& chip = *chips[0].picture;
    sliding.finishEvents().addListener(finished);
    // 400 ms of slide against 200 ms of fade, that is 10 steps against 5, so the fade runs out
    // first and must not end the group.
    sliding.start(std::move(chips), SlideSettings{400, 200, {0, 0}, {320, 0}});
    fade(chip, 5);
    EXPECT_EQ(table.children().size(), 1U);  // faded out, still on its way
    slide(chip, 10);
    EXPECT_EQ(chip.getLocation(), (Point{320, 0}));
    EXPECT_TRUE(table.children().empty());
    EXPECT_EQ(finished.events.size(), 1U);
}

// Starting a group replaces the running one, so one chip is left and not two. An empty group does
// the same and leaves nothing sliding.
TEST_F(SlidingChipsTest, ANewGroupTakesAnUnfinishedOneOffTheTable)
{
    won.add("R.chip");
    sliding.start(won.takeChips(), tabrina::kRouletteChipSlide);
    lost.add("R.chip");
    sliding.start(lost.takeChips(), tabrina::kRouletteChipSlide);
    EXPECT_EQ(table.children().size(), 1U);
    sliding.start({}, tabrina::kRouletteChipSlide);
    EXPECT_FALSE(sliding.isSliding());
    EXPECT_TRUE(table.children().empty());
}

}  // namespace

/*
 * Checks how ChipStack breaks amounts into chips, places them on the table and paints them. A test
 * builds its stack with make(), which writes a configuration file, loads it through the static
 * ConfigManager and then constructs the component, since the constructor reads its denominations
 * and positions from there. Two tests call configure() directly to leave parts of the setup out.
 * Amounts then go in through setAmount() for one position or setTotal() for the whole row, and the
 * results are read back as counts, chip places, log text or pixels.
 */
#include "CardTestSupport.h"
#include "GuiTestSupport.h"
#include "ThrowingExit.h"
#include "base/Log.h"
#include "cards/ChipStack.h"
#include "gui/Bitmap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvt::ChipStack;
using zvt_test::Configuration;
using zvt_test::LogCapture;
using zvt_test::Pictures;
using zvt_test::WorkingDirectory;

// One pure colour per denomination, so a single painted pixel tells which chip lies on top there:
// red is 500, green 100 and blue 25.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

// The constructor body runs after the members are built, so the directory already exists when the
// three pictures are written into it.
struct ChipStackTest : testing::Test {
    ChipStackTest()
    {
        pictures.solid("c500.png", 10, 6, kRed);
        pictures.solid("c100.png", 10, 6, kGreen);
        pictures.solid("c25.png", 10, 6, kBlue);
    }

    // Denominations 25, 500 and 100 (configured out of order), thickness 4, and `positions`
    // table positions 20 pixels apart on y = 100.
    std::unique_ptr<ChipStack> make(int positions, std::initializer_list<std::string_view> extra = {})
    {
        std::vector<std::string> lines{"t.ChipStack.denominators(0).denominator.file=c25.png",
                                       "t.ChipStack.denominators(0).denominator.centValue=25",
                                       "t.ChipStack.denominators(1).denominator.file=c500.png",
                                       "t.ChipStack.denominators(1).denominator.centValue=500",
                                       "t.ChipStack.denominators(2).denominator.file=c100.png",
                                       "t.ChipStack.denominators(2).denominator.centValue=100"};
        // Position j stands at x = 10 + 20 * j, so two positions give x 10 and x 30.
        for (int j = 0; j < positions; ++j) {
            const std::string t = "t.ChipStack.tablePositions(" + std::to_string(j) + ").tablePosition.";
            lines.push_back(t + "x=" + std::to_string(10 + 20 * j));
            lines.push_back(t + "y=100");
        }
        lines.insert(lines.end(), extra.begin(), extra.end());
        configure(lines);
        return std::make_unique<ChipStack>("t");
    }

    // Must run before a ChipStack is constructed. The keys stay in the static ConfigManager after
    // this returns, so a test that wants a second setup unloads "t" in between.
    void configure(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        directory.write("Conf.chips.txt", text);
        zvt::ConfigManager::loadFile((directory.path() / "Conf.chips.txt").string());
    }

    // The configuration does not belong to the fixture object, so it is dropped here to keep one
    // test's keys out of the next.
    ~ChipStackTest() override { zvt::ConfigManager::unload("t"); }

    // Declared first because log and pictures are both constructed from it; members are built in
    // declaration order and destroyed in reverse, so the directory also outlives them.
    WorkingDirectory directory;
    LogCapture log{directory};
    Pictures pictures{directory};
};

TEST_F(ChipStackTest, SortsDenominationsFromTheHighestValue)
{
    const auto stack = make(1);
    ASSERT_EQ(stack->getDenominationCount(), 3);
    EXPECT_EQ((std::vector{stack->getDenominationValue(0), stack->getDenominationValue(1), stack->getDenominationValue(2)}),
              (std::vector{500, 100, 25}));
}

TEST_F(ChipStackTest, SplitsAnAmountLargestFirstAndRoundsTheRemainderUpToOneSmallChip)
{
    const auto stack = make(2);
    struct Case {
        std::int32_t amount;
        std::vector<std::int32_t> counts;
    };
    // 730 takes one 500, leaving 230, then two 100s, leaving 30. One 25 fits, and the last 5 is
    // rounded up to another 25, giving {1, 2, 2}. An amount of 1 likewise becomes one 25, while
    // 125 divides exactly and gets no extra chip. Zero and negative amounts give no chips.
    for (const Case& c : {Case{730, {1, 2, 2}}, Case{500, {1, 0, 0}}, Case{1, {0, 0, 1}}, Case{125, {0, 1, 1}},
                          Case{0, {0, 0, 0}}, Case{-300, {0, 0, 0}}}) {
        stack->setAmount(1, c.amount);
        EXPECT_EQ(stack->getChipCounts(1), c.counts) << c.amount;
        // The stored amount is not rounded: 730 stays 730 although its chips are worth 750. A
        // negative amount is stored as 0.
        EXPECT_EQ(stack->getAmount(1), std::max(c.amount, 0)) << c.amount;
    }
}

TEST_F(ChipStackTest, StacksBiggestChipsAtTheBottomWithTheirThickness)
{
    // With a deviation of 0.5, a chip moves right by half its thickness for each chip below it:
    // 0.5 * 4 = 2 pixels in x while y falls by 4.
    const auto stack = make(1, {"t.ChipStack.verticalDeviation=0.5"});
    stack->setAmount(0, 730);
    const auto& chips = stack->getShownChips(0);
    // Stops the test on a wrong count, because the loop below indexes the five expected places by
    // chip number.
    ASSERT_EQ(chips.size(), 5U);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{{10, 100}, {12, 96}, {14, 92}, {16, 88}, {18, 84}};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ((std::pair{chips[i].x, chips[i].y}), expected[i]) << i;
    }
    EXPECT_EQ(stack->getTotal(), 730);
    // The component grew to hold the top chip's picture: x + 10 / 2 + 1, y + 6 / 2 + 1.
    EXPECT_GE(stack->getWidth(), 18 + 6);
    EXPECT_GE(stack->getHeight(), 100 + 4);
}

TEST_F(ChipStackTest, ShowsNoChipsAboveTheMaximumHeightButKeepsTheAmount)
{
    const auto stack = make(1, {"t.ChipStack.maxStackHeightShown=10"});
    stack->setAmount(0, 2500);
    // All five 500s are counted, including the two at heights 12 and 16 that are not shown.
    EXPECT_EQ(stack->getChipCounts(0)[0], 5);
    EXPECT_EQ(stack->getShownChips(0).size(), 3U);  // heights 0, 4 and 8 are below 10
    EXPECT_EQ(stack->getAmount(0), 2500);
}

TEST_F(ChipStackTest, OutOfRangePositionsReadAsEmpty)
{
    const auto stack = make(2);
    // Position 5 does not exist in a row of two, so the call changes nothing and the total below
    // stays 0.
    stack->setAmount(5, 100);
    EXPECT_EQ(stack->getAmount(5), 0);
    EXPECT_EQ(stack->getAmount(-1), 0);
    EXPECT_EQ(stack->getTotal(), 0);
    EXPECT_EQ(stack->getPositionLocation(1), (zvt::Point{30, 100}));
    // Index 2 is one past the last position and reads as the origin instead of failing.
    EXPECT_EQ(stack->getPositionLocation(2), (zvt::Point{0, 0}));
    stack->setAmount(0, 100);
    stack->clearAll();
    EXPECT_TRUE(stack->getShownChips(0).empty());
    EXPECT_EQ(stack->getTotal(), 0);
}

TEST_F(ChipStackTest, SpreadTotalsKeepEachDenominationWhereItStood)
{
    const auto stack = make(5);
    // No centre is configured here, so the middle of the five positions is used.
    EXPECT_EQ(stack->getCenterIndex(), 2);
    const auto amounts = [&] {
        std::vector<std::int32_t> result;
        for (int p = 0; p < 5; ++p) {
            result.push_back(stack->getAmount(p));
        }
        return result;
    };
    // The calls build on each other, so their order matters. 600 needs two stacks, which take
    // positions 1 and 2 around the centre. 700 only raises the 100s stack, and 625 needs a third
    // stack, which goes to position 3.
    stack->setTotal(600);
    EXPECT_EQ(amounts(), (std::vector{0, 500, 100, 0, 0}));
    stack->setTotal(700);
    EXPECT_EQ(amounts(), (std::vector{0, 500, 200, 0, 0}));
    stack->setTotal(625);
    EXPECT_EQ(amounts(), (std::vector{0, 500, 100, 25, 0}));
    // Counts are indexed by sorted denomination, so the last entry is the 25.
    EXPECT_EQ(stack->getChipCounts(3), (std::vector{0, 0, 1}));
    // Two stacks use positions 1 and 2: the 100 stays, the 25 takes the place the 500 left.
    stack->setTotal(125);
    EXPECT_EQ(amounts(), (std::vector{0, 25, 100, 0, 0}));
    // A negative total is ignored, unlike a negative amount in setAmount(), which empties its
    // position.
    stack->setTotal(-5);
    EXPECT_EQ(stack->getTotal(), 125);
}

TEST_F(ChipStackTest, SpreadTotalUsesTheConfiguredCentreAndStaysInsideTheRow)
{
    const auto stack = make(3, {"t.ChipStack.initPositionIndex=0"});
    EXPECT_EQ(stack->getCenterIndex(), 0);
    // Three stacks centred on position 0 would begin at -1, so the group is shifted to begin at 0.
    stack->setTotal(625);
    EXPECT_EQ((std::vector{stack->getAmount(0), stack->getAmount(1), stack->getAmount(2)}), (std::vector{500, 100, 25}));
}

TEST_F(ChipStackTest, TooFewPositionsPutTheWholeTotalInOneStack)
{
    const auto stack = make(2);
    // 625 needs three stacks, for 500, 100 and 25, but the row has two positions. The error is
    // nonfatal, so the total is still placed, as a mixed stack at position 0.
    stack->setTotal(625);
    EXPECT_EQ(stack->getAmount(0), 625);
    EXPECT_EQ(stack->getChipCounts(0), (std::vector{1, 1, 1}));
    EXPECT_TRUE(log.contains("Nonfatal Error: zvt/src/ChipStack("));
    EXPECT_TRUE(log.contains("Number of table positions not enough to place all chip stacks -> placing all chips in one stack"));
}

TEST_F(ChipStackTest, AMissingDenominationBecomesAnInvisibleHundred)
{
    // The explicit element count of 2 makes entry 0 expected although none of its keys are given.
    configure({"t.ChipStack.denominators.elements=2", "t.ChipStack.denominators(1).denominator.file=c500.png", "t.ChipStack.denominators(1).denominator.centValue=500",
               "t.ChipStack.tablePositions(0).tablePosition.x=5"});
    const ChipStack stack("t");
    EXPECT_TRUE(log.contains("No chip stack denominator # 0."));
    ASSERT_EQ(stack.getDenominationCount(), 2);
    // The substitute stands in for configured entry 0 but is found at index 1, because sorting by
    // value puts the 500 before it.
    EXPECT_EQ(stack.getDenominationValue(1), 100);
}

TEST_F(ChipStackTest, RefusesAStackWithoutDenominationsOrPositions)
{
    zvt_test::ThrowingExit throwing;
    // Makes a fatal error throw, so that the test can observe it and carry on.
    zvt::Log::setExitHandler(&throwing);
    configure({"t.ChipStack.tablePositions(0).tablePosition.x=5"});
    EXPECT_THROW(ChipStack("t"), zvt_test::FatalReported);
    EXPECT_TRUE(log.contains("Fatal Error: zvt/src/ChipStack(") && log.contains(") : Zero chip stack denominator count."));
    // Without this the table position from the first setup could satisfy the second, which is
    // meant to have none.
    zvt::ConfigManager::unload("t");
    configure({"t.ChipStack.denominators(0).denominator.centValue=5"});
    EXPECT_THROW(ChipStack("t"), zvt_test::FatalReported);
    EXPECT_TRUE(log.contains(") : Zero table positions."));
    // The handler is a local object, so Log must let go of its address before the test returns.
    zvt::Log::setExitHandler(nullptr);
}

TEST_F(ChipStackTest, PaintsEachChipCentredOnItsPlaceBottomFirst)
{
    const auto stack = make(1);
    stack->setAmount(0, 600);  // a red 500 at y 100, a green 100 above it at y 96
    zvt::Bitmap target(40, 120, zvt::ImageKind::Opaque);
    stack->paint(target);
    const auto at = [&](std::int32_t x, std::int32_t y) { return zvt_test::rgbOf(target.surface().pixel(x, y)); };
    // Red covers y 97..102 (centre 100, height 6), green 93..98 and lies on top.
    EXPECT_EQ(at(10, 101), kRed);
    // Row 98 is covered by both chips, so green here proves that the upper chip is painted last.
    EXPECT_EQ(at(10, 98), kGreen);
    EXPECT_EQ(at(10, 93), kGreen);
    EXPECT_EQ(at(10, 92), 0U);
    EXPECT_EQ(at(5, 101), kRed);   // x from 10 - 5
    EXPECT_EQ(at(4, 101), 0U);
    EXPECT_EQ(at(15, 101), 0U);
}

}  // namespace

/*
 * Checks how a PlacedChipStack piles chip pictures on a betting spot inside a ZContainer.
 * PlacedChipStack::read() turns the keys of a numbered spot into a Placement, and a stack built
 * from it adds its pictures to the container as children. The tests compare places, layers and
 * values after adding chips, and see which chips remain on the table once they are taken, cleared
 * or left to the stack's destructor.
 */
#include "CardTestSupport.h"
#include "GuiTestSupport.h"
#include "cards/PlacedChipStack.h"
#include "gui/ZContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zvt::PlacedChipStack;
using zvt::Point;
using zvt_test::Configuration;

struct PlacedChipStackTest : testing::Test {
    // The picture must exist before add() loads "t.chip", so it is written while the fixture is
    // set up.
    PlacedChipStackTest() { zvt_test::Pictures(directory).solid("chip.png", 12, 8, 0xFF0000); }

    // Lists the locations from the bottom chip to the top one, so a whole stack can be compared at
    // once.
    std::vector<Point> places(const PlacedChipStack& stack) const
    {
        std::vector<Point> out;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            out.push_back(stack.chip(i).picture->getLocation());
        }
        return out;
    }
    std::vector<std::int32_t> layers(const PlacedChipStack& stack) const
    {
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            out.push_back(stack.chip(i).picture->getZ());
        }
        return out;
    }

    zvt_test::WorkingDirectory directory;
    // These keys describe spot 7: first chip at (100, 200), layers 50 to 52 and a step of (1, 3).
    Configuration keys{directory,
                       {"t.InitialPlacedChipsLocation.T7.VAL1=100", "t.InitialPlacedChipsLocation.T7.VAL2=200",
                        "t.TableAllocatedSequence.T7.VAL1=50", "t.TableAllocatedSequence.T7.VAL2=52",
                        "t.PlacedChipStack.CHIPXPXL2SKIP=1", "t.PlacedChipStack.CHIPYPXL2SKIP=3", "t.chip.file=chip.png"},
                       {"t"}};
    // Belongs to the fixture, so it outlives the stacks created in the tests, which take their
    // chips off it when they go.
    zvt::ZContainer table;
};

TEST_F(PlacedChipStackTest, ReadsTheSpotsPlaceLayersAndStep)
{
    const PlacedChipStack::Placement placement = PlacedChipStack::read("t", 7);
    EXPECT_EQ(placement.first, (Point{100, 200}));
    EXPECT_EQ(placement.step, (Point{1, 3}));
    EXPECT_EQ(placement.firstLayer, 50);
    EXPECT_EQ(placement.lastLayer, 52);
    // Spot 8 has no keys, and its place and last layer read as zero instead of failing.
    const PlacedChipStack::Placement absent = PlacedChipStack::read("t", 8);
    EXPECT_EQ(absent.first, (Point{0, 0}));
    EXPECT_EQ(absent.lastLayer, 0);
}

TEST_F(PlacedChipStackTest, StacksEachChipAStepUpAndALayerHigherUntilTheLastLayer)
{
    PlacedChipStack stack(table, PlacedChipStack::read("t", 7));
    for (int i = 0; i < 4; ++i) {
        stack.add("t.chip");
    }
    // The step is subtracted, so the second chip lies at (100 - 1, 200 - 3). The third reaches the
    // last layer, 52, and the fourth repeats its place and layer instead of going higher.
    EXPECT_EQ(places(stack), (std::vector<Point>{{100, 200}, {99, 197}, {98, 194}, {98, 194}}));
    EXPECT_EQ(layers(stack), (std::vector<std::int32_t>{50, 51, 52, 52}));
    EXPECT_EQ(stack.chip(0).picture->getSize(), (zvt::Size{12, 8}));
    EXPECT_TRUE(table.hasChild(*stack.chip(3).picture));
    EXPECT_EQ(stack.chip(3).value, 0);
}

TEST_F(PlacedChipStackTest, AWinIsCarriedByEveryChipAndTakingThemStartsAgainAtTheBottom)
{
    PlacedChipStack stack(table, PlacedChipStack::read("t", 7));
    stack.add("t.chip");
    stack.add("t.chip");
    // Sets the value on the chips already in the stack; a chip added afterwards starts at 0 again,
    // as the end of this test shows.
    stack.setValue(3500);
    // The caller now holds the chips, while the stack is empty and counts from its first layer
    // again.
    std::vector<PlacedChipStack::Chip> taken = stack.takeChips();
    ASSERT_EQ(taken.size(), 2U);
    EXPECT_EQ(taken[1].value, 3500);
    EXPECT_TRUE(table.hasChild(*taken[1].picture));  // still on the table, for sliding away
    EXPECT_EQ(stack.size(), 0U);
    EXPECT_EQ(stack.nextLayer(), 50);
    stack.add("t.chip");
    EXPECT_EQ(places(stack), (std::vector<Point>{{100, 200}}));
    EXPECT_EQ(stack.chip(0).value, 0);
}

TEST_F(PlacedChipStackTest, ClearingAndGoingTakeTheChipsOffTheTable)
{
    {
        PlacedChipStack stack(table, PlacedChipStack::read("t", 7));
        stack.add("t.chip");
        stack.add("t.chip");
        stack.clear();
        EXPECT_EQ(stack.size(), 0U);
        EXPECT_EQ(stack.nextLayer(), 50);
        EXPECT_TRUE(table.children().empty());
        // Puts a chip back on the table so that the check after this block really tests the
        // destructor and not the earlier clear().
        stack.add("t.chip");
        EXPECT_TRUE(table.hasChild(*stack.chip(0).picture));
    }
    EXPECT_TRUE(table.children().empty());
}

}  // namespace

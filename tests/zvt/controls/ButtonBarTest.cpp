/*
 * Checks where a BoxContainer puts its children and how a ButtonBar slides in and out. The box
 * tests set size and spacing, add children and call layout(), after which the locations are read.
 * The bar test clicks the slider to begin a movement and then replays the timer to carry it out,
 * so each replay must finish before the next click.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/BoxContainer.h"
#include "gui/ButtonBar.h"

#include <gtest/gtest.h>

namespace {

using zvt::BoxAlignment;
using zvt::BoxContainer;
using zvt::BoxPlacement;
using zvt::ButtonBar;
using zvt::Orientation;
using zvt::Point;
using zvt_test::Block;
using zvt_test::Configuration;
using zvt_test::TimerReplay;

TEST(BoxContainerTest, LinesUpARowByAlignment)
{
    BoxContainer box(Orientation::Horizontal);
    box.setSize(200, 40);
    box.setSpacing(5, 0);
    Block a{{0, 0, 20, 10}};
    Block b{{0, 0, 30, 10}};
    Block c{{0, 0, 10, 10}};
    Block d{{0, 0, 40, 10}};
    box.addChild(a);
    box.addChild(b, {BoxAlignment::Start, zvt::Relayout::Keep, 0, 3});
    box.addChild(c, {BoxAlignment::End, zvt::Relayout::Keep, 0, 0});
    box.addChild(d, {BoxAlignment::Centre, zvt::Relayout::Keep, 0, 0});
    // The alignments fill the row separately: b follows a at 20 + 5 = 25 and is set 3 lower, c
    // ends at the right edge at 200 - 10 = 190, and d is centred at (200 - 40) / 2 = 80.
    box.layout(0);
    EXPECT_EQ(a.getLocation(), (Point{0, 0}));
    EXPECT_EQ(b.getLocation(), (Point{25, 3}));
    EXPECT_EQ(c.getLocation(), (Point{190, 0}));
    EXPECT_EQ(d.getLocation(), (Point{80, 0}));
}

TEST(BoxContainerTest, StacksAColumnAndCentresOnTheScreen)
{
    BoxContainer box(Orientation::Vertical);
    box.setSize(100, 100);
    box.setSpacing(0, 4);
    box.setCentreOnScreen(true);
    Block a{{0, 0, 20, 10}};
    Block b{{0, 0, 30, 10}};
    box.addChild(a, {BoxAlignment::End, zvt::Relayout::Keep, 0, 0});
    box.addSpacer(0, 6);
    box.addChild(b, {BoxAlignment::Centre, zvt::Relayout::Keep, 0, 0});
    // The spacer counts as a child with spacing on both sides: b starts at 10 + 4 + 6 + 4 = 24.
    // Alignment still acts on x, and the box itself lands at ((640 - 100) / 2, (480 - 100) / 2).
    box.layout(0);
    EXPECT_EQ(a.getLocation(), (Point{80, 0}));
    EXPECT_EQ(b.getLocation(), (Point{35, 24}));
    EXPECT_EQ(box.getLocation(), (Point{270, 190}));
}

TEST(ButtonBarTest, SlidesInOnASliderClickAndOutOnTheNext)
{
    zvt_test::WorkingDirectory directory;
    const Configuration configuration(directory,
                                      {"t.bar.Component.x=0", "t.bar.Component.y=400", "t.bar.Component.width=640",
                                       "t.bar.Component.height=80", "t.bar.ButtonBar.hideTime=200",
                                       "t.bar.ButtonBar.method=slidebysize", "t.bar.ButtonBar.Slider.Component.width=40",
                                       "t.bar.ButtonBar.Slider.Component.height=10"},
                                      {"t"});
    ButtonBar bar("t.bar", Orientation::Horizontal);
    // The bar starts hidden, moved down by its own height: 400 + 80 = 480.
    EXPECT_EQ(bar.getLocation(), (Point{0, 480}));
    zvt_test::EventRecorder finished;
    bar.transitions().finishEvents().addListener(finished);
    bar.slider().click(zvt::ClickSide::Left);
    TimerReplay(bar, zvt::TimerIds::kFirstMotion, 5, 0).toEnd();
    EXPECT_EQ(bar.getLocation(), (Point{0, 400}));
    EXPECT_TRUE(bar.isShown());
    bar.slider().click(zvt::ClickSide::Left);
    TimerReplay(bar, zvt::TimerIds::kFirstMotion, 5, 0).toEnd();
    EXPECT_EQ(bar.getLocation(), (Point{0, 480}));
    const auto events = finished.ofType(zvt::TRANSITION_FINISHED);
    ASSERT_EQ(events.size(), 2U);
    // The finish event carries 1 in b after sliding in and 0 after sliding out.
    EXPECT_EQ((std::array{events[0].b, events[1].b}), (std::array{1, 0}));
}

}  // namespace

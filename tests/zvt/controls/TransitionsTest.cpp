/*
 * Checks how components are shown and hidden by sliding and fading, from the hidden place they are
 * put in to the event that reports the end. A component is first added with its method, then shown
 * or hidden; that starts motions or fades on the component, and a replay of its timers brings them
 * to their end. The transitions learn of that end from the component, update its state and send
 * one event to their listeners.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/Transitions.h"

#include <gtest/gtest.h>

namespace {

using zvt::Point;
using zvt::SlideAxis;
using zvt::StartState;
using zvt::TransitionMode;
using zvt::Transitions;
using zvt::TimerIds::kFade;
using zvt::TimerIds::kFirstMotion;
using zvt::TimerIds::kSecondMotion;
using zvt_test::Block;
using zvt_test::EventRecorder;
using zvt_test::TimerReplay;

struct TransitionsTest : testing::Test {
    TransitionsTest()
    {
        // The home is the place of the shown component; hidden places are worked out from it.
        bar.setHome({100, 400});
        // The id comes back in field `a` of the finished event.
        bar.setUserDefinedId(42);
        transitions.finishEvents().addListener(finished);
    }
    Block bar{{100, 400, 200, 440}};
    Transitions transitions;
    EventRecorder finished;
};

TEST_F(TransitionsTest, SlidesInFromItsHiddenPlaceAndReportsTheShowWithItsId)
{
    transitions.add(bar, 200, StartState::Hidden, TransitionMode::SlideBySize, SlideAxis::Vertical, 0, 0);
    // Adding a component as hidden moves it at once: down by its own height of 40, from 400 to
    // 440.
    EXPECT_EQ(bar.getLocation(), (Point{100, 440}));
    EXPECT_FALSE(transitions.isShown(bar));
    transitions.show(bar, true);
    EXPECT_EQ(transitions.stateOf(bar), Transitions::State::Showing);
    TimerReplay(bar, kFirstMotion, 5, 0).toEnd();
    EXPECT_EQ(bar.getLocation(), (Point{100, 400}));
    EXPECT_TRUE(transitions.isShown(bar));
    const auto events = finished.ofType(zvt::TRANSITION_FINISHED);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].a, 42);
    // Field `b` is 1 after showing and 0 after hiding.
    EXPECT_EQ(events[0].b, 1);
    EXPECT_EQ(events[0].source, &bar);
}

TEST_F(TransitionsTest, TheHiddenPlaceFollowsTheMode)
{
    struct Case {
        TransitionMode mode;
        SlideAxis axis;
        Point hidden;
    };
    // By size, the block goes left by its width of 100. By value, 30 is added downwards on the
    // vertical axis but taken off x on the horizontal one: 430 and 70. The diagonal adds both
    // values, giving 130 and 407. A fade leaves the place alone.
    const Case cases[] = {
        {TransitionMode::SlideBySize, SlideAxis::Horizontal, {0, 400}},
        {TransitionMode::SlideByValue, SlideAxis::Vertical, {100, 430}},
        {TransitionMode::SlideByValue, SlideAxis::Horizontal, {70, 400}},
        {TransitionMode::SlideDiagonally, SlideAxis::Horizontal, {130, 407}},
        {TransitionMode::Fade, SlideAxis::Horizontal, {100, 400}},
    };
    for (const Case& c : cases) {
        // A new block and new transitions for each case keep the place and methods of one mode out
        // of the next.
        Block block{{100, 400, 200, 440}};
        block.setHome({100, 400});
        Transitions own;
        own.add(block, 0, StartState::Hidden, c.mode, c.axis, 30, 7);
        EXPECT_EQ(block.getLocation(), c.hidden) << static_cast<int>(c.mode);
    }
}

TEST_F(TransitionsTest, ShowingWhileShowingDoesNothingAndHidingMidShowSlidesBack)
{
    transitions.add(bar, 200, StartState::Hidden, TransitionMode::SlideBySize, SlideAxis::Vertical, 0, 0);
    transitions.show(bar, true);
    TimerReplay showing(bar, kFirstMotion, 5, 0);
    // The start call and two of five steps, which leaves the block between its two places.
    showing.steps(3);
    const Point midway = bar.getLocation();
    EXPECT_LT(midway.y, 440);
    EXPECT_GT(midway.y, 400);
    transitions.show(bar, true);  // ignored: the running slide goes on
    EXPECT_TRUE(bar.hasMotion());
    transitions.show(bar, false);
    // Turning back starts from where the block is, without a jump to its home first.
    EXPECT_EQ(bar.getLocation(), midway);
    EXPECT_EQ(transitions.stateOf(bar), Transitions::State::Hiding);
    TimerReplay(bar, kFirstMotion, 5, 0).toEnd();
    EXPECT_EQ(bar.getLocation(), (Point{100, 440}));
    const auto events = finished.ofType(zvt::TRANSITION_FINISHED);
    // Only the hide is reported; the show that was cut short sends no event.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].b, 0);
}

TEST_F(TransitionsTest, FadesInAndOutAndHidesAfterTheFadeOut)
{
    transitions.add(bar, 80, StartState::Hidden, TransitionMode::Fade, SlideAxis::Horizontal, 0, 0);
    EXPECT_FALSE(bar.isShowing());
    // A component hidden by fading is both invisible and at alpha 0, so showing it has to undo
    // both.
    EXPECT_FLOAT_EQ(bar.getConstantAlpha(), 0.0F);
    transitions.show(bar, true);
    // Made visible before the first fade step, since the steps could not be seen otherwise.
    EXPECT_TRUE(bar.isShowing());
    TimerReplay(bar, kFade, 2, 0).toEnd();
    EXPECT_FLOAT_EQ(bar.getConstantAlpha(), 1.0F);
    EXPECT_TRUE(transitions.isShown(bar));
    transitions.show(bar, false);
    TimerReplay(bar, kFade, 2, 0).toEnd();
    // Hidden only when the fade has run out, which keeps it on screen while it fades.
    EXPECT_FALSE(bar.isShowing());
    const auto events = finished.ofType(zvt::TRANSITION_FINISHED);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ((std::array{events[0].b, events[1].b}), (std::array{1, 0}));
}

TEST_F(TransitionsTest, TheLongerOfTwoMethodsReportsTheEnd)
{
    transitions.add(bar, 80, StartState::Hidden, TransitionMode::Fade, SlideAxis::Horizontal, 0, 0);
    // A second method for the same component is added to the first and does not replace it; both
    // start with the one show call.
    transitions.add(bar, 200, StartState::Hidden, TransitionMode::SlideByValue, SlideAxis::Horizontal, 50, 0);
    transitions.show(bar, true);
    TimerReplay(bar, kFade, 2, 0).toEnd();
    // The fade ends after 80 ms, but the slide still needs until 200 ms, so the show is not
    // finished yet.
    EXPECT_TRUE(finished.events.empty());
    TimerReplay(bar, kFirstMotion, 5, 0).toEnd();
    EXPECT_EQ(finished.ofType(zvt::TRANSITION_FINISHED).size(), 1U);
    EXPECT_EQ(bar.getLocation(), (Point{100, 400}));
    EXPECT_FLOAT_EQ(bar.getConstantAlpha(), 1.0F);
}

TEST_F(TransitionsTest, ADurationOfZeroShowsAtOnce)
{
    transitions.add(bar, 200, StartState::Hidden, TransitionMode::SlideBySize, SlideAxis::Vertical, 0, 0);
    // The third argument replaces the 200 ms given on adding. With 0 the end state is reached
    // inside the call, with no timer involved.
    transitions.show(bar, true, 0);
    EXPECT_EQ(bar.getLocation(), (Point{100, 400}));
    EXPECT_TRUE(transitions.isShown(bar));
    EXPECT_FALSE(bar.hasMotion());
}

}  // namespace

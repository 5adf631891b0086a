/*
 * Checks how components move and fade over time, from the easing curves and the step count up to
 * the finished event. Most motion tests do not wait for a clock: they start a motion on a block
 * and feed it timer callbacks through a replay, checking position and events between calls. The
 * replay has to name the same timer id, step count and repetitions that the motion was started
 * with. The last test runs the same path on the real timer service.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/AnimationSpeed.h"
#include "gui/EasingCurve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using zvt::AnimationSpeed;
using zvt::Point;
using zvt::TimerIds::kFade;
using zvt::TimerIds::kFirstMotion;
using zvt::TimerIds::kSecondMotion;
using zvt_test::Block;
using zvt_test::EventRecorder;
using zvt_test::TimerReplay;
namespace Curves = zvt::Curves;

// Restores the process-wide speed after a test changed it.
struct SpeedGuard {
    ~SpeedGuard() { AnimationSpeed::setModifier(1.0F); }
};

TEST(EasingCurves, HaveTheirValuesAtTheEndsAndTheMiddle)
{
    struct Case {
        zvt::EasingCurve curve;
        double atZero;
        double atHalf;
        double atOne;
    };
    // About 0.7071, so easeIn is expected at 0.2929 halfway and easeOut at 0.7071.
    const double root = std::sqrt(0.5);
    // The bumps and the sine are back at 0 at the end, so a motion along them finishes where it
    // began. The cosine already starts at 1.
    const Case cases[] = {
        {Curves::linear, 0, 0.5, 1},     {Curves::square, 0, 0.25, 1},  {Curves::easeIn, 0, 1 - root, 1},
        {Curves::easeOut, 0, root, 1},   {Curves::smooth, 0, 0.5, 1},   {Curves::bump, 0, 1, 0},
        {Curves::smoothBump, 0, 1, 0},   {Curves::rise, 0, 1, 1},       {Curves::sine, 0, 0, 0},
        {Curves::cosine, 1, -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0.0), c.atZero, 1e-9);
        EXPECT_NEAR(c.curve(0.5), c.atHalf, 1e-9);
        EXPECT_NEAR(c.curve(1.0), c.atOne, 1e-9);
    }
    // The three points above say nothing about the way rise climbs to 1; the quarter point pins
    // it.
    EXPECT_NEAR(Curves::rise(0.25), root, 1e-9);
}

TEST(AnimationSpeedModifier, ScalesTheStepsOfMotions)
{
    // Set up before the modifier changes, since the speed is shared by the whole process and later
    // tests count on 1.0.
    const SpeedGuard guard;
    // A step lasts 40 ms: 200 / 40 = 5. A duration of 39 or 0 would come to no step at all and is
    // raised to 1, so that a motion still reaches its end.
    EXPECT_EQ(AnimationSpeed::steps(200), 5);
    EXPECT_EQ(AnimationSpeed::steps(39), 1);
    EXPECT_EQ(AnimationSpeed::steps(0), 1);
    AnimationSpeed::setModifier(2.0F);
    EXPECT_EQ(AnimationSpeed::steps(200), 10);
}

struct MotionTest : testing::Test {
    MotionTest() { block.completionEvents().addListener(events); }
    Block block{{10, 20, 30, 40}};
    EventRecorder events;
};

TEST_F(MotionTest, ReachesItsEndPointOnItsLastStepAndReportsItsId)
{
    block.moveTo(77, 200, 110, 70, Curves::linear, Curves::linear, Curves::linear);
    EXPECT_TRUE(block.hasMotion());
    // The 5 is the step count for 200 ms and the 0 stands for no repetitions.
    TimerReplay timer(block, kFirstMotion, 5, 0);
    timer.step();  // start call: no step yet
    EXPECT_EQ(block.getLocation(), (Point{10, 20}));
    timer.step();
    // One of five steps over a distance of (100, 50) adds (20, 10).
    EXPECT_EQ(block.getLocation(), (Point{30, 30}));
    // Four of five steps are done after this: 10 + 80 = 90 and 20 + 40 = 60.
    timer.steps(3);
    EXPECT_EQ(block.getLocation(), (Point{90, 60}));
    EXPECT_TRUE(events.ofType(zvt::MOTION_FINISHED).empty());
    // The last step both places the block and reports the end; no further callback is needed.
    timer.step();
    EXPECT_EQ(block.getLocation(), (Point{110, 70}));
    EXPECT_FALSE(block.hasMotion());
    const auto finished = events.ofType(zvt::MOTION_FINISHED);
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].a, 77);
    EXPECT_EQ((Point{finished[0].x, finished[0].y}), (Point{110, 70}));
    EXPECT_EQ(finished[0].source, &block);
}

TEST_F(MotionTest, TwoMotionsAddUpAndAThirdIsIgnored)
{
    block.moveBy(1, 80, 100, 0, Curves::linear, Curves::linear, Curves::linear, 0);
    block.moveBy(2, 80, 0, -10, Curves::linear, Curves::linear, Curves::linear, 0);
    // There are two motion timers, so the third request finds none free and is dropped without an
    // event.
    block.moveBy(3, 80, 1000, 1000, Curves::linear, Curves::linear, Curves::linear, 0);
    TimerReplay first(block, kFirstMotion, 2, 0);
    TimerReplay second(block, kSecondMotion, 2, 0);
    first.toEnd();
    EXPECT_EQ(block.getLocation(), (Point{110, 20}));
    // The start call plus one of two steps: half of -10 on top of what the first motion left, so
    // 20 - 5 = 15. Each motion adds its own offset and leaves the other's in place.
    second.steps(2);
    EXPECT_EQ(block.getLocation(), (Point{110, 15}));
    second.toEnd();
    EXPECT_EQ(block.getLocation(), (Point{110, 10}));
    const auto finished = events.ofType(zvt::MOTION_FINISHED);
    ASSERT_EQ(finished.size(), 2U);
    EXPECT_EQ(finished[0].a, 1);
    EXPECT_EQ(finished[1].a, 2);
}

TEST_F(MotionTest, RepeatsFromTheStartAndFinishesOnceAfterTheLastRepetition)
{
    // The final 1 asks for one repetition after the first pass, so two passes in all.
    block.moveBy(5, 80, 40, 0, Curves::bump, Curves::linear, Curves::linear, 1);
    TimerReplay timer(block, kFirstMotion, 2, 1);
    timer.steps(2);
    EXPECT_EQ(block.getX(), 50);  // bump(0.5) = 1
    timer.steps(2);
    // The first pass has ended at bump(1) = 0, back at the start, and the end of a pass is not
    // reported while another is due.
    EXPECT_EQ(block.getX(), 10);
    EXPECT_TRUE(events.ofType(zvt::MOTION_FINISHED).empty());
    timer.toEnd();
    EXPECT_EQ(block.getX(), 10);
    EXPECT_EQ(events.ofType(zvt::MOTION_FINISHED).size(), 1U);
}

TEST_F(MotionTest, StoppingLeavesTheComponentWhereItIs)
{
    block.moveBy(1, 200, 100, 0, Curves::linear, Curves::linear, Curves::linear, 0);
    TimerReplay timer(block, kFirstMotion, 5, 0);
    // The start call and two of five steps: 10 + 2 * 20 = 50.
    timer.steps(3);
    block.stopMotions();
    EXPECT_FALSE(block.hasMotion());
    EXPECT_EQ(block.getX(), 50);
    timer.toEnd();  // a late callback of the cancelled timer changes nothing
    EXPECT_EQ(block.getX(), 50);
    EXPECT_TRUE(events.ofType(zvt::MOTION_FINISHED).empty());
}

TEST_F(MotionTest, FadesTheConstantAlphaAndIgnoresASecondFade)
{
    block.fadeTo(9, 160, 0.0F, Curves::linear);
    // Unlike motions, fades have a single slot, so this one is dropped while the first runs. Its
    // target of 0.5 is also the halfway value of the first fade; the final alpha and the id 9 tell
    // them apart.
    block.fadeTo(10, 40, 0.5F, Curves::linear);
    TimerReplay timer(block, kFade, 4, 0);
    timer.steps(3);
    EXPECT_FLOAT_EQ(block.getConstantAlpha(), 0.5F);
    timer.toEnd();
    EXPECT_FLOAT_EQ(block.getConstantAlpha(), 0.0F);
    EXPECT_FALSE(block.hasFade());
    const auto finished = events.ofType(zvt::MOTION_FINISHED);
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].a, 9);
}

TEST_F(MotionTest, RunsOnTheTimerServiceInFortyMillisecondSteps)
{
    // The process-wide service follows real time; it is given the time a 120 ms motion needs.
    zvt::TimerService& timers = zvt::TimerService::instance();
    block.moveTo(4, 120, 70, 20, Curves::linear, Curves::linear, Curves::linear);
    const auto start = std::chrono::steady_clock::now();
    // The time limit of 3 seconds ends the loop if the event never comes; the position check after
    // it then fails instead of the test hanging.
    while (events.ofType(zvt::MOTION_FINISHED).empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        // The service moves on only when ticked, so the loop has to drive it between the short
        // sleeps.
        timers.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The clock is read after moveTo has started the motion, so slightly less than the full 120 ms
    // may be measured.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(115));
    EXPECT_EQ(block.getLocation(), (Point{70, 20}));
}

}  // namespace

/*
 * Checks how an animation plays its frames, tells its listeners about them and paints them. The
 * fixture sets up t.a with three frames; a TimerReplay stands in for the timer service and
 * delivers the ticks, so start() must come before the replay and nothing moves between its calls.
 * Tests that need other settings lay a further Configuration over the fixture's before they build
 * their animation. The last test drives two animations through one AnimationGroup.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/Animation.h"
#include "gui/AnimationGroup.h"
#include "gui/AnimationSpeed.h"

#include <gtest/gtest.h>

namespace {

using zvt::Animation;
using zvt::AnimationSpeed;
using zvt::TimerIds::kAnimationFrame;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
using zvt_test::TimerReplay;

struct AnimationTest : testing::Test, zvt_test::ControlsFixture {
    AnimationTest()
    {
        // Colours are 0xAABBGGRR, so these are red, green and blue. The third picture is larger
        // than the others, which makes the frame size differ from that of frames 0 and 1.
        picture("f0.png", 20, 10, 0xFF0000FFU);
        picture("f1.png", 20, 10, 0xFF00FF00U);
        picture("f2.png", 30, 12, 0xFFFF0000U);
    }
    // The types and frames of what the animation told, as "type:frame".
    static std::vector<std::string> told(const EventRecorder& events)
    {
        std::vector<std::string> out;
        for (const zvt::Event& event : events.events) {
            out.push_back(std::to_string(event.type) + ":" + std::to_string(event.a));
        }
        return out;
    }
    // Initialised after the ControlsFixture base that owns the directory. The pictures are written
    // later, in the constructor body, but before a test builds an animation.
    Configuration frames{directory,
                         {"t.a.Component.x=5", "t.a.Animation.FrameBitmaps.Elements=3", "t.a.Animation.FrameBitmaps(0).file=f0.png",
                          "t.a.Animation.FrameBitmaps(1).file=f1.png", "t.a.Animation.FrameBitmaps(2).file=f2.png",
                          "t.a.Animation.delayBetweenFrames=55", "t.a.Animation.numberOfRepetitions=2"},
                         {"t"}};
};

TEST_F(AnimationTest, PlaysItsFramesAndRepetitionsWithTheirEvents)
{
    Animation animation("t.a");
    EXPECT_FALSE(animation.isShowing());
    // The size is that of the largest frame, 30 x 12, and the delay of 55 is rounded down to 40.
    EXPECT_EQ(animation.getSize(), (zvt::Size{30, 12}));
    EXPECT_EQ(animation.frameInterval(), 40);
    EventRecorder events;
    animation.animationEvents().addListener(events);
    animation.start();
    // Two repetitions come on top of the first pass, so the frames run three times in all. Each
    // pass takes four ticks: one that shows frame 0 and three that follow.
    TimerReplay timer(animation, kAnimationFrame, 3, 2);
    timer.steps(4);  // the first repetition
    EXPECT_TRUE(animation.isShowing());
    // 8 is told once at the start; 9 opens a pass and 10 closes it; 14 tells a frame. The fourth
    // tick tells frame 2 again before the pass is closed.
    EXPECT_EQ(told(events), (std::vector<std::string>{"8:0", "9:0", "14:0", "14:1", "14:2", "14:2", "10:2"}));
    EXPECT_EQ(animation.completedRepetitions(), 1);
    events.events.clear();
    timer.toEnd();
    // The last pass ends differently: its closing tick goes back to frame 0 instead of staying on
    // 2, and 11 follows as the final event.
    EXPECT_EQ(told(events), (std::vector<std::string>{"9:0", "14:0", "14:1", "14:2", "14:2", "10:2", "9:0", "14:0", "14:1",
                                                      "14:2", "14:0", "10:0", "11:0"}));
    EXPECT_FALSE(animation.isRunning());
    EXPECT_FALSE(animation.isShowing());
    EXPECT_EQ(events.events[0].b, 3);
}

TEST_F(AnimationTest, StopsAtItsEndFrameInTheLastRepetition)
{
    // Zero repetitions leave a single pass, so the first one is already the last, where the end
    // frame counts.
    const Configuration once(directory, {"t.a.Animation.numberOfRepetitions=0"}, {});
    Animation animation("t.a");
    EventRecorder events;
    animation.animationEvents().addListener(events);
    // The argument is the frame to end on, not the one to begin with: the frames told are 0 and
    // then 1, and the animation rests on 1.
    animation.start(1);
    TimerReplay timer(animation, kAnimationFrame, 3, 0);
    timer.steps(2);
    EXPECT_FALSE(animation.isRunning());
    EXPECT_EQ(told(events), (std::vector<std::string>{"8:0", "9:0", "14:0", "14:1", "10:1", "11:1"}));
}

TEST_F(AnimationTest, PausesResumesAndStops)
{
    // With -1 the animation repeats without end, so the 20 ticks after resume(), far more than one
    // pass, must leave it running.
    const Configuration forever(directory, {"t.a.Animation.numberOfRepetitions=-1"}, {});
    Animation animation("t.a");
    EventRecorder events;
    animation.animationEvents().addListener(events);
    animation.start();
    TimerReplay timer(animation, kAnimationFrame, 3, -1);
    // The first tick shows frame 0 and the second frame 1; that is where the pause has to hold it.
    timer.steps(2);
    animation.pause();
    timer.steps(5);  // ticks while paused are ignored
    EXPECT_EQ(animation.currentFrame(), 1);
    animation.resume();
    timer.steps(20);
    EXPECT_TRUE(animation.isRunning());
    animation.stop();
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_FALSE(animation.isShowing());
    const auto types = told(events);
    EXPECT_EQ(events.ofType(zvt::ANIMATION_PAUSED).size(), 1U);
    EXPECT_EQ(events.ofType(zvt::ANIMATION_RESUMED).size(), 1U);
    EXPECT_EQ(events.ofType(zvt::ANIMATION_STOPPED).size(), 1U);
    EXPECT_EQ(events.events.back().type, zvt::ANIMATION_STOPPED);
}

TEST_F(AnimationTest, RoundsTheFrameDelayDownToTwentyMillisecondsAndKeepsFive)
{
    struct Case {
        const char* delay;
        float speed;
        std::int32_t interval;
    };
    // A delay of 19 rounds down to 0 and is raised to the minimum of 5. At speed 0.05 a delay of
    // 60 is only 3, which ends at 5 as well; at speed 2 it is 120.
    for (const Case& c : {Case{"55", 1.0F, 40}, Case{"19", 1.0F, 5}, Case{"60", 2.0F, 120}, Case{"60", 0.05F, 5}}) {
        const Configuration delay(directory, {std::string("t.d.Animation.delayBetweenFrames=") + c.delay}, {});
        // Set before the animation is built, which is const here and takes its interval from the
        // modifier in force.
        AnimationSpeed::setModifier(c.speed);
        const Animation animation("t.d");
        EXPECT_EQ(animation.frameInterval(), c.interval) << c.delay << " at " << c.speed;
    }
    // The modifier is static and would slow or speed up later tests. The loop uses EXPECT, so a
    // failed case still gets here.
    AnimationSpeed::setModifier(1.0F);
}

TEST_F(AnimationTest, SetsFramesByProgressAndDirection)
{
    const Configuration counted(directory, {"t.n.Animation.numFrames=5"}, {});
    Animation animation("t.n");
    EXPECT_EQ(animation.numFrames(), 5);
    // Progress agrees with a scale that ends at the last index: 0.6 x 4 = 2.4 is cut to 2, and 1.0
    // x 4 = 4 is the last of five frames.
    animation.setProgress(0.6);
    EXPECT_EQ(animation.currentFrame(), 2);
    animation.setProgress(1.0);
    EXPECT_EQ(animation.currentFrame(), 4);
    animation.setReverse(zvt::Direction::Reverse);
    EXPECT_EQ(animation.currentFrame(), 4);
    animation.start();
    TimerReplay timer(animation, kAnimationFrame, 5, 0);
    // Changing direction did not move the frame. The first tick shows 4, the next two step down to
    // 3 and 2.
    timer.steps(3);
    EXPECT_EQ(animation.currentFrame(), 2) << "frame delta";
}

TEST_F(AnimationTest, TakesACountOfNoFramesAsOne)
{
    const Configuration none(directory, {"t.z.Animation.numFrames=0"}, {});
    Animation animation("t.z");
    EXPECT_EQ(animation.numFrames(), 1);
    animation.start();
    // One frame and no repetition must still come to an end; a count of zero taken literally would
    // leave no frame to show.
    TimerReplay(animation, kAnimationFrame, 1, 0).toEnd();
    EXPECT_FALSE(animation.isRunning());
}

TEST_F(AnimationTest, PaintsTheCurrentFrameScaledToTheLargestFrame)
{
    const Configuration visible(directory, {"t.a.Animation.setInvisibleWhileStopped=false", "t.a.Component.width=60",
                                            "t.a.Component.height=24"},
                                {});
    Animation animation("t.a");
    screen.addChild(animation, 1);
    animation.setFrame(1);
    // Frame 1 is 20 x 10 of a 30 x 12 frame size, scaled by 2: it covers (5..44, 0..19).
    EXPECT_EQ(pixel(44, 19), 0x00FF00U);
    // Inside the 60 x 24 component but beyond the scaled frame, so the smaller frame must not be
    // stretched to fill it.
    EXPECT_NE(pixel(46, 21), 0x00FF00U);
}

TEST_F(AnimationTest, ACumulativeAnimationKeepsEveryFrameItShowed)
{
    // Two frames of 20 x 10, each opaque in one half only.
    for (const bool left : {true, false}) {
        std::vector<std::uint8_t> samples;
        for (std::int32_t y = 0; y < 10; ++y) {
            for (std::int32_t x = 0; x < 20; ++x) {
                // The first picture is red and opaque for x 0 to 9, the second green and opaque
                // for x 10 to 19. The other half has alpha 0, so it must not wipe out what was
                // shown there before.
                const bool opaque = (x < 10) == left;
                samples.insert(samples.end(), {static_cast<std::uint8_t>(left ? 255 : 0), static_cast<std::uint8_t>(left ? 0 : 255), 0,
                                               static_cast<std::uint8_t>(opaque ? 255 : 0)});
            }
        }
        zvt_test::ImageFixtures::write(
            (directory.path() / (left ? "left.png" : "right.png")).string(),
            zvt_test::ImageFixtures::encode(zvt_test::ImageFixtures::png(zvt::platform::PngImage::Layout::Rgba, 20, 10, samples)));
    }
    const Configuration cumulative(directory,
                                   {"t.c.Animation.FrameBitmaps.Elements=2", "t.c.Animation.FrameBitmaps(0).file=left.png",
                                    "t.c.Animation.FrameBitmaps(1).file=right.png", "t.c.Animation.isCumulative=true",
                                    "t.c.Animation.setInvisibleWhileStopped=false"},
                                   {});
    Animation animation("t.c");
    screen.addChild(animation, 1);
    animation.start();
    TimerReplay timer(animation, kAnimationFrame, 2, 0);
    timer.steps(2);  // both frames shown, the second now current
    EXPECT_EQ(animation.currentFrame(), 1);
    // Alpha frames are blended twice (onto the canvas, then the canvas onto the screen), which
    // may cost the lowest bit.
    const std::uint32_t left = pixel(3, 5);
    const std::uint32_t right = pixel(15, 5);
    EXPECT_GE(left & 0xFFU, 0xFEU);
    EXPECT_EQ(left & 0xFFFF00U, 0U);
    EXPECT_GE((right >> 8) & 0xFFU, 0xFEU);
    EXPECT_EQ(right & 0xFF00FFU, 0U);
}

TEST_F(AnimationTest, AGroupDrivesItsMembersInLockstepOnTheFirstMembersTiming)
{
    const Configuration counted(directory, {"t.g.Animation.numFrames=5", "t.g.Animation.numberOfRepetitions=0"}, {});
    Animation first("t.a");
    Animation second("t.g");
    // Puts the second member out of step on purpose: start(1) has to bring it to frame 1. For a
    // group the argument is the frame to begin with.
    second.setFrame(3);
    zvt::AnimationGroup group;
    group.add(first);
    group.add(second);
    group.start(1);
    EXPECT_EQ(second.currentFrame(), 1);
    // The first member's timing: 3 frames a repetition, three repetitions.
    TimerReplay timer(group, kAnimationFrame, 3, 2);
    // The second member goes 1, 2, 3 without wrapping, as it has five frames, although the timer
    // counts only three a pass.
    timer.steps(3);
    EXPECT_EQ(first.currentFrame(), 0);  // 1, 2, then round to 0
    EXPECT_EQ(second.currentFrame(), 3);
    timer.toEnd();
    EXPECT_FALSE(first.isRunning());
    group.stop();
    EXPECT_FALSE(second.isRunning());
}

}  // namespace

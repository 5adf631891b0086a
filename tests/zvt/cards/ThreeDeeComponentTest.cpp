/*
 * Checks that a 3D card moves, turns, paints and takes hits as its settings and tweens ask.
 * ThreeDeeTest writes the pictures and settings into a working directory, and its tests drive a
 * lone card by hand through step() and steps(), so no real time passes. WorldTest adds a 640 x 480
 * bitmap: its tests put cards into a ThreeDeeWorld, and most of them paint it and read single
 * pixels back with at(). A world is declared before its cards, so the cards are destroyed first
 * and can still leave it.
 */
#include "CardTestSupport.h"
#include "GuiTestSupport.h"
#include "base/FixedArithmetic.h"
#include "base/TimerIds.h"
#include "cards/ThreeDeeImage.h"
#include "cards/ThreeDeeShadedAlphaImage.h"
#include "cards/ThreeDeeWorld.h"
#include "gui/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zvt::Face;
using zvt::Fixed;
using zvt::ThreeDeeImage;
using zvt::TweenTarget;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
using zvt_test::Pictures;
using zvt_test::WorkingDirectory;

// Lengths are 16.16 fixed point, so 20 * kOne is 20 pixels. Angles are not scaled by it: 65536
// units make a full turn.
constexpr Fixed kOne = zvt::kFixedOne;
// Colours as 0xRRGGBB. Each half of each face has its own, so one pixel tells which face is
// painted and whether it is mirrored.
constexpr std::uint32_t kFrontLeft = 0xFF0000;
constexpr std::uint32_t kFrontRight = 0x00FF00;
constexpr std::uint32_t kBackLeft = 0x0000FF;
constexpr std::uint32_t kBackRight = 0xFFFF00;

// One 40 ms step of the tween timer, as the timer service delivers it.
void step(zvt::ThreeDeeComponent& component, std::int32_t tick = 0)
{
    component.onTimer(zvt::TimerIds::kTween, tick, 2147483646, 0, 0);
}

// Ticks start again at 0 in each call, yet a test may split one tween over several calls. Progress
// therefore has to be counted by the card and must not be taken from the tick.
void steps(zvt::ThreeDeeComponent& component, int count)
{
    for (int i = 0; i < count; ++i) {
        step(component, i);
    }
}

struct ThreeDeeTest : testing::Test {
    ThreeDeeTest()
    {
        pictures.halves("front.png", 20, 30, kFrontLeft, kFrontRight);
        pictures.halves("back.png", 20, 30, kBackLeft, kBackRight);
        pictures.solid("felt.png", 640, 480, 0x204020);
    }

    // Must stay the first member: pictures and configuration are initialised from it, in the order
    // of declaration.
    WorkingDirectory directory;
    Pictures pictures{directory};
    // The eye stands 120 before the origin and zscale is 120, so a card at the origin lies at
    // depth 120 / 120 = 1 and is painted at its own size around the offset (320, 240).
    Configuration configuration{directory,
                                {"card.ThreeDeeImage.frontTexture.file=front.png", "card.ThreeDeeImage.backTexture.file=back.png",
                                 "lit.ThreeDeeImage.frontTexture.file=front.png", "lit.ThreeDeeShadedAlphaImage.brightnesses=0.5,0.5,1.0",
                                 "world.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.postRotationTranslation=0,0,-120",
                                 "world.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.offset=320,240",
                                 "world.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.zscale=120",
                                 "world.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.background.file=felt.png"},
                                {"card", "lit", "world"}};
};

TEST_F(ThreeDeeTest, AnImageTakesItsSizeFromItsPicturesAndStartsDisabled)
{
    const ThreeDeeImage card("card");
    EXPECT_EQ(card.getWidth3D(), 20 * kOne);
    EXPECT_EQ(card.getHeight3D(), 30 * kOne);
    EXPECT_FALSE(card.isEnabled());
}

TEST_F(ThreeDeeTest, AnAbsoluteTweenStepsAlongItsCurveAndAnnouncesItsEnd)
{
    ThreeDeeImage card("card");
    EventRecorder events;
    card.completionEvents().addListener(events);
    card.tweenTo(TweenTarget::PostX, 10 * kOne, 400, zvt::Curves::linear);  // 11 steps
    step(card, -1);  // the start of the repetition moves nothing
    EXPECT_EQ(card.getPostRotationX(), 0);
    step(card);
    // One eleventh is held as 65536 / 11 cut to 5957, so the first step gives 59570 and not 59578.
    // The last step must still land on exactly 10 * kOne.
    EXPECT_EQ(card.getPostRotationX(), zvt::fixedProduct(10 * kOne, static_cast<Fixed>(65536.0 / 11)));
    // Ten of eleven steps are now done: the tween must still be running and its end not yet
    // announced.
    steps(card, 9);
    EXPECT_TRUE(card.hasTweens());
    EXPECT_TRUE(events.ofType(zvt::TWEEN_ENDED).empty());
    step(card);
    EXPECT_EQ(card.getPostRotationX(), 10 * kOne);
    EXPECT_FALSE(card.hasTweens());
    ASSERT_EQ(events.ofType(zvt::TWEEN_ENDED).size(), 1U);
    EXPECT_EQ(events.ofType(zvt::TWEEN_ENDED)[0].source, &card);
}

TEST_F(ThreeDeeTest, CardSpeedScalesTheNumberOfSteps)
{
    ThreeDeeImage card("card");
    // The speed is static and counts when the tween is made: setting it back at once leaves this
    // tween its 6 steps and keeps later tests at normal speed.
    zvt::ThreeDeeComponent::setCardSpeed(2.0F);
    card.tweenTo(TweenTarget::Spin, kOne, 100, zvt::Curves::linear);  // trunc(100 × 2 × 0.025 + 1) = 6
    zvt::ThreeDeeComponent::setCardSpeed(1.0F);
    steps(card, 5);
    EXPECT_TRUE(card.hasTweens());
    step(card);
    EXPECT_EQ(card.getSpin(), kOne);
    EXPECT_FALSE(card.hasTweens());
}

TEST_F(ThreeDeeTest, ASecondTweenOnTheSameFieldReplacesTheFirst)
{
    ThreeDeeImage card("card");
    card.tweenTo(TweenTarget::Radius, 100 * kOne, 400, zvt::Curves::linear);
    steps(card, 3);
    // The first tween still had 8 of its 11 steps to go. If it ran on, hasTweens() would stay true
    // after the two steps below.
    card.tweenTo(TweenTarget::Radius, -5 * kOne, 40, zvt::Curves::linear);  // 2 steps
    card.tweenTo(TweenTarget::PostZ, 3 * kOne, 40, zvt::Curves::linear);
    steps(card, 2);
    EXPECT_EQ(card.getRadius(), -5 * kOne);
    EXPECT_EQ(card.getPostRotationZ(), 3 * kOne);
    EXPECT_FALSE(card.hasTweens());
}

TEST_F(ThreeDeeTest, ARelativeTweenKeepsChangesMadeMeanwhile)
{
    ThreeDeeImage card("card");
    card.setPostRotationTranslation({7 * kOne, 0, 0});
    card.tweenBy(TweenTarget::PostX, 30 * kOne, 200, zvt::Curves::smooth);  // 6 steps
    steps(card, 2);
    // Two of six steps are done when the card is moved by another 100. The tween adds its
    // remaining share to the value it finds, so the end is 7 + 30 + 100 = 137.
    card.setPostRotationTranslation({card.getPostRotationX() + 100 * kOne, 0, 0});
    steps(card, 4);
    EXPECT_EQ(card.getPostRotationX(), 137 * kOne);
}

TEST_F(ThreeDeeTest, TurningOverFlipsWithABumpAndEndsFlat)
{
    ThreeDeeImage card("card");
    card.setRotation({0, ThreeDeeImage::kHalfTurn, 0});
    EXPECT_FALSE(card.isFaceUp());
    ASSERT_TRUE(card.turnOver(Face::Up));
    // The turn takes 11 steps, split 5 and 6 to catch the bump near its middle. Depth and radius
    // must both be back at exactly 0 afterwards.
    steps(card, 5);
    EXPECT_LT(card.getPostRotationZ(), -10 * kOne);  // lifted towards the eye on its way
    EXPECT_GT(card.getRadius(), 5 * kOne);
    steps(card, 6);
    EXPECT_FALSE(card.hasTweens());
    EXPECT_EQ(card.getPosition().rotation.y, 0);
    EXPECT_EQ(card.getPostRotationZ(), 0);
    EXPECT_EQ(card.getRadius(), 0);
    EXPECT_TRUE(card.isFaceUp());
    EXPECT_FALSE(card.turnOver(Face::Up));
    EXPECT_FALSE(card.hasTweens());
}

TEST_F(ThreeDeeTest, FaceUpMeansRotationUpTo1310)
{
    ThreeDeeImage card("card");
    // The limit is inclusive: 1310 is still face up, 1311 is face down. turnOver() returns false
    // when the card already shows the wanted face by this rule, even if it does not lie flat.
    card.setRotation({0, 1310, 0});
    EXPECT_TRUE(card.isFaceUp());
    EXPECT_FALSE(card.turnOver(Face::Up));
    card.setRotation({0, 1311, 0});
    EXPECT_FALSE(card.isFaceUp());
    EXPECT_FALSE(card.turnOver(Face::Down));
}

TEST_F(ThreeDeeTest, TurningDuringARelativeTweenAimsAtTheFlatFaceDirectly)
{
    ThreeDeeImage card("card");
    card.tweenBy(TweenTarget::PostX, 30 * kOne, 400, zvt::Curves::linear);
    steps(card, 2);
    card.setPostRotationTranslation({card.getPostRotationX(), 0, 9 * kOne});
    ASSERT_TRUE(card.turnOver(Face::Down));
    // Enough for both movements: the turn needs 11 steps, while the relative tween has 9 of its 11
    // left and must still add up to 30.
    steps(card, 11);
    EXPECT_EQ(card.getPosition().rotation.y, ThreeDeeImage::kHalfTurn);
    // easeIn ends at 1 − cos(π/2), a hair below 1: the field stops a few 65536ths short.
    EXPECT_NEAR(card.getPostRotationZ(), 0, 16);
    EXPECT_EQ(card.getPostRotationX(), 30 * kOne);
}

struct WorldTest : ThreeDeeTest {
    zvt::Bitmap target{640, 480, zvt::ImageKind::Opaque};
    std::uint32_t at(std::int32_t x, std::int32_t y) const { return zvt_test::rgbOf(target.surface().pixel(x, y)); }
};

TEST_F(WorldTest, PlacesAMemberThroughTheViewAroundTheCentre)
{
    zvt::ThreeDeeWorld world("world");
    EXPECT_EQ(world.getSize(), (zvt::Size{640, 480}));
    ThreeDeeImage card("card");
    // Radius 100 at angle 0 moves the card straight down the screen: its centre is (320, 340), its
    // top left corner (320 - 10, 340 - 15) = (310, 325).
    card.setPolar(0, 1, 100 * kOne);
    world.add3D(card);
    // 20 x 30 at depth 1 around (320, 240 + 100), give or take the tables' lean.
    EXPECT_NEAR(card.getX(), 310, 1);
    EXPECT_NEAR(card.getY(), 325, 1);
    EXPECT_NEAR(card.getWidth(), 20, 2);
    EXPECT_NEAR(card.getHeight(), 30, 2);
    EXPECT_EQ(card.shownFace(), Face::Up);
    world.paint(target);
    EXPECT_EQ(at(314, 340), kFrontLeft);
    EXPECT_EQ(at(326, 340), kFrontRight);
    EXPECT_EQ(at(320, 300), 0x204020U);
    EXPECT_EQ(at(305, 340), 0x204020U);
}

TEST_F(WorldTest, ShowsTheBackUnmirroredAndAnEdgeOnCardAsAThinLine)
{
    zvt::ThreeDeeWorld world("world");
    ThreeDeeImage card("card");
    world.add3D(card);
    card.setRotation({0, ThreeDeeImage::kHalfTurn, 0});
    card.update();
    EXPECT_EQ(card.shownFace(), Face::Down);
    world.paint(target);
    EXPECT_EQ(at(314, 240), kBackLeft);
    EXPECT_EQ(at(326, 240), kBackRight);
    card.setRotation({0, ThreeDeeImage::kHalfTurn / 2, 0});
    card.update();
    EXPECT_LE(card.getWidth(), 2);
}

TEST_F(WorldTest, AShadedImageScalesItsTexelsByTheCornerBrightness)
{
    zvt::ThreeDeeWorld world("world");
    zvt::ThreeDeeShadedAlphaImage card("lit");
    EXPECT_EQ(card.brightnesses()[3], 1.0F);  // the fourth corner repeats the third
    // Without a radius the card is centred on (320, 240) and covers about rows 225 to 254. Row 240
    // is halfway down, so red is about 255 x 0.75 = 191, close to 0xC0.
    world.add3D(card);
    world.paint(target);
    // Top edge at half brightness, bottom edge at full.
    EXPECT_NEAR(static_cast<int>(at(314, 226) >> 16), 0x80, 6);
    EXPECT_GT(static_cast<int>(at(314, 253) >> 16), 0xF0);
    EXPECT_NEAR(static_cast<int>(at(314, 240) >> 16), 0xC0, 6);
    EXPECT_NEAR(static_cast<int>(at(326, 226) >> 8 & 0xFF), 0x80, 6);
}

TEST_F(WorldTest, HitsOnlyInsideTheTurnedCardNotInItsBoxCorners)
{
    zvt::ThreeDeeWorld world("world");
    ThreeDeeImage card("card");
    world.add3D(card);
    card.setRotation({0, 0, 8192});  // an eighth of a turn: a diamond in its box
    card.update();
    // Turned by 45 degrees, a 20 x 30 card needs a box of about (20 + 30) x 0.707 = 35 each way,
    // whose corners are empty.
    const zvt::Rect box = card.getBounds();
    EXPECT_TRUE(card.contains(320, 240));
    EXPECT_TRUE(box.contains(box.left + 1, box.top + 1));
    EXPECT_FALSE(card.contains(box.left + 1, box.top + 1));
    EXPECT_FALSE(card.contains(static_cast<std::int32_t>(box.right) - 2, static_cast<std::int32_t>(box.bottom) - 2));
}

TEST_F(WorldTest, PaintsAndHitsMembersByDepthKey)
{
    zvt::ThreeDeeWorld world("world");
    ThreeDeeImage low("card");
    ThreeDeeImage high("card");
    high.setRotation({0, ThreeDeeImage::kHalfTurn, 0});
    high.setPolar(0, 5, 0);
    low.setPolar(0, 9, 0);
    // Adding high first does not decide the order, the keys 5 and 9 do. high lies face down, so
    // the colour at one shared pixel tells which card is on top.
    world.add3D(high);
    world.add3D(low);
    zvt_test::Block flat({300, 230, 310, 240}, 0xFF808080);
    world.add2D(flat, 7);
    world.paint(target);
    EXPECT_EQ(at(314, 250), kFrontLeft);  // low has the larger key
    EXPECT_EQ(at(305, 235), 0x808080U);
    high.setDepthKey(10);
    world.paint(target);
    EXPECT_EQ(at(314, 250), kBackLeft);
    // handleEvent() rewrites the event into the coordinates of the member it hit, so click.x is
    // afterwards counted from the left edge of high.
    zvt::Event click{.type = zvt::MOUSE_BUTTON, .x = 318, .y = 250, .a = 1};
    EXPECT_EQ(world.handleEvent(click), &high);
    EXPECT_EQ(click.x, 318 - high.getX());
}

TEST_F(WorldTest, TakesAtMost64MembersAndResetsThoseItLetsGo)
{
    zvt::ThreeDeeWorld world("world");
    std::vector<std::unique_ptr<ThreeDeeImage>> cards;
    // The 65th card is refused quietly: the count stays at 64 and the world does not list it as a
    // child.
    for (int i = 0; i < 65; ++i) {
        cards.push_back(std::make_unique<ThreeDeeImage>("card"));
        world.add3D(*cards.back());
    }
    EXPECT_EQ(world.memberCount(), 64U);
    EXPECT_FALSE(world.hasChild(*cards.back()));
    world.remove(*cards.front());
    EXPECT_EQ(world.memberCount(), 63U);
    EXPECT_FALSE(cards.front()->isAutoPlaced());
    EXPECT_EQ(cards.front()->getScreenOffset(), (zvt::Point{0, 0}));
    EXPECT_EQ(cards.front()->getViewMatrix(), zvt::ThreeDeeTransform::defaultView());
    // The last card was the refused one, so destroying it leaves the count at 63; only the next
    // line brings it to 62.
    cards.pop_back();
    cards.erase(cards.begin() + 1);  // a member destroyed leaves the world too
    EXPECT_EQ(world.memberCount(), 62U);
}

}  // namespace

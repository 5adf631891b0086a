/*
 * Follows cards through a Dealer: turning towards a direction, dealing, flying, landing and being
 * collected. configure() writes and loads the settings that the Dealer and the cards read when
 * constructed, so it comes first in each test. VirtualClock replaces real timers and pushes both
 * the dealer's animations and the watched cards forward, which lets a test stop at an exact frame.
 * An EventRecorder collects landing and collection events, while the end state is read from the
 * cards' spin, radius, rotation and face. One test also paints the scene and checks pixels.
 */
#include "CardTestSupport.h"
#include "GuiTestSupport.h"
#include "ThrowingExit.h"
#include "base/FixedArithmetic.h"
#include "base/Log.h"
#include "base/TimerIds.h"
#include "cards/Dealer.h"
#include "cards/ThreeDeeImage.h"
#include "gui/Animation.h"
#include "gui/Bitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zvt::Animation;
using zvt::Dealer;
using zvt::Face;
using zvt::Fixed;
using zvt::ThreeDeeImage;
using zvt_test::EventRecorder;
using zvt_test::Pictures;
using zvt_test::WorkingDirectory;

// Angles and lengths are fixed-point numbers in which kOne is one unit, or one whole turn for an
// angle.
constexpr Fixed kOne = zvt::kFixedOne;
constexpr std::uint32_t kFrontLeft = 0xFF0000;
constexpr std::uint32_t kFrontRight = 0x00FF00;
constexpr std::uint32_t kFelt = 0x204020;
// One turn is 65536, so an eighth is 65536 / 8 = 8192.
constexpr Fixed kEighthTurn = 8192;

// Virtual time for a dealer: every 20 ms each running animation gets its next frame tick, and
// every 40 ms each card with tweens its tween tick, as the timer service would deliver them.
class VirtualClock {
public:
    explicit VirtualClock(Dealer& dealer) : dealer_(dealer) {}

    // Keeps a bare pointer, so a watched card must stay alive for as long as run() is called.
    void watch(ThreeDeeImage& card) { cards_.push_back(&card); }

    // Time moves in whole steps of 20 ms, so an uneven duration is rounded up: 50 gives three
    // steps.
    void run(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            for (int i = 0; i < dealer_.getDirectionCount(); ++i) {
                frameTick(dealer_.dealingAnimation(i));
            }
            // There is one transition fewer than directions, because a transition joins two
            // neighbours.
            for (int i = 0; i + 1 < dealer_.getDirectionCount(); ++i) {
                frameTick(dealer_.transitionAnimation(i));
            }
            // elapsed_ carries over between calls, so run(20) twice gives one tween tick, just as
            // run(40) does. Frames are ticked before cards, so a card released by a frame on a 40
            // ms boundary gets its first tween tick in that same step.
            if ((elapsed_ += 20) % 40 == 0) {
                for (ThreeDeeImage* card : cards_) {
                    if (card->hasTweens()) {
                        card->onTimer(zvt::TimerIds::kTween, 0, 2147483646, 0, 0);
                    }
                }
            }
        }
    }

private:
    void frameTick(Animation& animation)
    {
        // A stopped animation keeps its stored tick and is not touched.
        if (!animation.isRunning()) {
            return;
        }
        // try_emplace stores -1 only for an animation not seen before and otherwise returns the
        // existing entry, so the reference continues the earlier count.
        int& next = nextTick_.try_emplace(&animation, -1).first->second;
        const int lastTick = animation.numFrames() - 1;
        const int tick = next;
        // After the last tick the count returns to -1, ready for the next start. An animation of
        // four frames gets -1, 0, 1, 2, 3 and then -1 again. The count is moved on before
        // onTimer(), so it is already right if that call starts the animation anew.
        next = tick == lastTick ? -1 : tick + 1;
        animation.onTimer(zvt::TimerIds::kAnimationFrame, tick, lastTick, 0, 0);
    }

    Dealer& dealer_;
    std::vector<ThreeDeeImage*> cards_;
    std::map<Animation*, int> nextTick_;
    int elapsed_ = 0;
};

// Records a card's placement at the moment its tweens end, before the dealer lands it.
class FlightEnd : public zvt::EventListener {
public:
    // The card pointer must be set before the first event arrives. A later event overwrites the
    // stored place, so it shows the latest flight.
    void onEvent(const zvt::Event&) override { post = card->getPosition().postRotationTranslation; }
    ThreeDeeImage* card = nullptr;
    zvt::FixedTriple post;
};

// The cards read the "card" settings and the dealer the "d" settings. Both come from one file but
// are unloaded separately.
struct DealerTest : testing::Test {
    DealerTest()
    {
        // Two colours on the front show whether it is mirrored, and the blue back cannot be
        // mistaken for either.
        pictures.halves("front.png", 20, 30, kFrontLeft, kFrontRight);
        pictures.solid("back.png", 20, 30, 0x0000FF);
        pictures.solid("felt.png", 640, 480, kFelt);
    }

    ~DealerTest() override
    {
        zvt::ConfigManager::unload("d");
        zvt::ConfigManager::unload("card");
    }

    // Three directions with four frames each (the card leaves at frame 2), two turns of three
    // frames; the top hand card is held face down at (0, -50, 0) in every frame.
    void configure(int dealing = 3, int transitions = 2)
    {
        // The viewpoint offset of (320, 240) is the middle of the 640 by 480 background, so table
        // coordinates are painted relative to the centre of the screen.
        std::string text = "card.ThreeDeeImage.frontTexture.file=front.png\ncard.ThreeDeeImage.backTexture.file=back.png\n"
                           "d.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.postRotationTranslation=0,0,-120\n"
                           "d.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.offset=320,240\n"
                           "d.ThreeDeeWorld.defaultViewpoints(0).ThreeDeeViewpoint.background.file=felt.png\n"
                           "d.Dealer.tableRadius=100\n";
        for (int i = 0; i < dealing; ++i) {
            const std::string a = "d.Dealer.dealingAnimations(" + std::to_string(i) + ").Animation.";
            // A dealing animation must stay visible while stopped, because the idle dealer is
            // shown by one that is not running.
            text += a + "numFrames=4\n" + a + "delayBetweenFrames=20\n" + a + "setInvisibleWhileStopped=false\n";
            text += "d.Dealer.frameNumberWhereFlightBegins(" + std::to_string(i) + ").frame.number=2\n";
            for (int f = 0; f < 4; ++f) {
                text += "d.Dealer.topCardDealingPositions(" + std::to_string(i) + ").position(" + std::to_string(f) +
                        ").ThreeDeePosition.postRotationTranslation=0,-50,0\n";
                // Half a turn about y shows the back, matching the half turn that newCard() gives
                // a card.
                text += "d.Dealer.topCardDealingPositions(" + std::to_string(i) + ").position(" + std::to_string(f) +
                        ").ThreeDeePosition.rotation=0,0.5,0\n";
            }
        }
        // The two counts are independent so that a test can ask for a combination the Dealer
        // rejects.
        for (int i = 0; i < transitions; ++i) {
            const std::string a = "d.Dealer.transitionAnimations(" + std::to_string(i) + ").Animation.";
            text += a + "numFrames=3\n" + a + "delayBetweenFrames=20\n";
        }
        directory.write("Conf.dealer.txt", text);
        zvt::ConfigManager::loadFile((directory.path() / "Conf.dealer.txt").string());
    }

    // The caller owns the card, and the dealer and clock work on that same object, so it has to
    // outlive its flight.
    std::unique_ptr<ThreeDeeImage> newCard()
    {
        auto card = std::make_unique<ThreeDeeImage>("card");
        card->setRotation({0, ThreeDeeImage::kHalfTurn, 0});  // cards come face down from the shoe
        return card;
    }

    WorkingDirectory directory;
    zvt_test::LogCapture log{directory};
    Pictures pictures{directory};
};

TEST_F(DealerTest, StartsIdleFacingTheSecondDirection)
{
    configure();
    Dealer dealer("d");
    EXPECT_TRUE(dealer.isIdle());
    EXPECT_EQ(dealer.getDirection(), 1);
    // Of the dealing animations checked here, the one for the current direction is on show and its
    // neighbour is hidden.
    EXPECT_TRUE(dealer.dealingAnimation(1).isShowing());
    EXPECT_FALSE(dealer.dealingAnimation(0).isShowing());
    EXPECT_EQ(dealer.topCard().getDepthKey(), Dealer::kTopCardKey);
    EXPECT_EQ(dealer.topCard().getPostRotationY(), -50 * kOne);
}

TEST_F(DealerTest, RefusesAnimationCountsThatDoNotFit)
{
    zvt_test::ThrowingExit throwing;
    zvt::Log::setExitHandler(&throwing);
    // Three directions need two transitions, hence "1!=2" in the message. The next setups have no
    // transitions at all and then no dealing animations either.
    configure(3, 1);
    EXPECT_THROW(Dealer("d"), zvt_test::FatalReported);
    EXPECT_TRUE(log.contains(") : woops.. Incorrect number of TransitionAnimations. config manager is returning too many for "
                             "#elements 1!=2"));
    // Clears the first setup so that its third dealing animation is not counted in the next.
    zvt::ConfigManager::unload("d");
    configure(2, 0);
    EXPECT_THROW(Dealer("d"), zvt_test::FatalReported);
    EXPECT_TRUE(log.contains("Fatal Error: zvt/src/Dealer(") && log.contains(") : woops.. no transition animations found."));
    zvt::ConfigManager::unload("d");
    configure(0, 0);
    EXPECT_THROW(Dealer("d"), zvt_test::FatalReported);
    EXPECT_TRUE(log.contains(") : woops.. no dealing animations found."));
    // The throwing handler is local to this test, so it is taken out before it goes out of scope.
    zvt::Log::setExitHandler(nullptr);
}

TEST_F(DealerTest, DealsACardStraightAheadFaceUpAndLandsItOnTheTable)
{
    configure();
    Dealer dealer("d");
    EventRecorder events;
    dealer.dealerEvents().addListener(events);
    VirtualClock clock(dealer);
    const auto card = newCard();
    clock.watch(*card);
    FlightEnd flightEnd;
    flightEnd.card = card.get();
    card->completionEvents().addListener(flightEnd);

    // The 0.5 is the middle of the range, which direction 1 already faces, so dealing starts
    // without a turn. The 1.0 is the share of the table radius, and the final 0 means the card
    // lies straight.
    dealer.deal(*card, 0.5, 1.0, Face::Up, 0);
    EXPECT_EQ(dealer.getState(), Dealer::State::Dealing);
    EXPECT_FALSE(card->isShowing());
    EXPECT_EQ(card->getDepthKey(), Dealer::kFirstDealtCardKey);
    clock.run(40);  // frames 0 and 1: still in the hand
    EXPECT_FALSE(card->isShowing());
    clock.run(20);  // frame 2: it leaves from the top card's place
    EXPECT_TRUE(card->isShowing());
    // The card starts at the y of the top hand card, so it seems to leave the hand without a jump.
    EXPECT_EQ(card->getPostRotationY(), -50 * kOne);
    clock.run(400);

    // It flew to (0, R, 0) with R = 100, then took its polar place. The flight angle uses
    // 6.283192 for a turn, so the target misses by a few 65536ths.
    EXPECT_NEAR(flightEnd.post.x, 0, 16);
    EXPECT_NEAR(flightEnd.post.y, 100 * kOne, 16);
    ASSERT_EQ(events.ofType(zvt::CARD_LANDED).size(), 1U);
    EXPECT_EQ(events.ofType(zvt::CARD_LANDED)[0].source, card.get());
    EXPECT_EQ(events.ofType(zvt::ALL_CARDS_LANDED).size(), 1U);
    // Once landed, the translation is cleared and the place is held by spin and radius instead:
    // spin 0 and radius 100 describe the same point that the flight ended on.
    EXPECT_EQ(card->getPosition().postRotationTranslation, (zvt::FixedTriple{0, 0, 0}));
    EXPECT_EQ(card->getSpin(), 0);
    EXPECT_EQ(card->getRadius(), 100 * kOne);
    EXPECT_EQ(card->getDepthKey(), 0x400);
    EXPECT_TRUE(card->isFaceUp());
    EXPECT_EQ(card->getPosition().rotation.z % kOne, 0);  // whole turns: it lies straight
    EXPECT_TRUE(dealer.isIdle());

    // On the screen: 100 below the centre, front up and not mirrored.
    zvt::Bitmap target(640, 480, zvt::ImageKind::Opaque);
    dealer.paint(target);
    const auto at = [&](std::int32_t x, std::int32_t y) { return zvt_test::rgbOf(target.surface().pixel(x, y)); };
    // The card is 20 by 30 around (320, 340), so x 313 falls in its left half and 327 in its
    // right. The points at y 320 and 360 lie just above and below it and show the felt.
    EXPECT_EQ(at(313, 340), kFrontLeft);
    EXPECT_EQ(at(327, 340), kFrontRight);
    EXPECT_EQ(at(320, 320), kFelt);
    EXPECT_EQ(at(320, 360), kFelt);
}

TEST_F(DealerTest, TurnsStepByStepBeforeDealingToTheEdgesOfTheRange)
{
    configure();
    Dealer dealer("d");
    EventRecorder events;
    dealer.dealerEvents().addListener(events);
    VirtualClock clock(dealer);
    const auto left = newCard();
    const auto right = newCard();
    clock.watch(*left);
    clock.watch(*right);

    dealer.deal(*left, 0.0, 0.5, Face::Down, 0);
    EXPECT_EQ(dealer.getState(), Dealer::State::Turning);
    EXPECT_TRUE(dealer.transitionAnimation(0).isRunning());  // direction 1 to 0: the turn below, backwards
    // Dealt while the dealer is still turning for the first card, so this one has to wait its
    // turn.
    dealer.deal(*right, 1.0, 0.5, Face::Down, 1);
    // A transition of three frames takes the ticks -1, 0, 1 and 2, four steps of 20 ms, so the
    // turn is over after exactly 80 ms.
    clock.run(80);
    EXPECT_EQ(dealer.getDirection(), 0);
    // Reaching direction 2 from 0 takes both transitions, after the first card has been dealt.
    clock.run(1000);
    EXPECT_EQ(dealer.getDirection(), 2);
    const auto landed = events.ofType(zvt::CARD_LANDED);
    ASSERT_EQ(landed.size(), 2U);
    EXPECT_EQ(landed[0].source, left.get());
    EXPECT_EQ(landed[1].source, right.get());
    // The event comes once for the pair, not after each landing.
    EXPECT_EQ(events.ofType(zvt::ALL_CARDS_LANDED).size(), 1U);
    // The range from 0.0 to 1.0 spans an eighth of a turn to either side of straight ahead, so its
    // ends give -8192 and 8192.
    EXPECT_EQ(left->getSpin(), -kEighthTurn);
    EXPECT_EQ(right->getSpin(), kEighthTurn);
    EXPECT_EQ(left->getRadius(), 50 * kOne);
    EXPECT_FALSE(left->isFaceUp());
    // The card dealt later gets the higher depth key.
    EXPECT_GT(right->getDepthKey(), left->getDepthKey());
    // The sideways card lies a quarter turn off the straight one.
    EXPECT_EQ(((right->getPosition().rotation.z % kOne) + kOne) % kOne, 3 * kOne / 4);
    EXPECT_EQ(left->getPosition().rotation.z % kOne, 0);
}

TEST_F(DealerTest, CollectsEveryCardBackFaceDownAndSaysSoOnce)
{
    configure();
    Dealer dealer("d");
    EventRecorder events;
    dealer.dealerEvents().addListener(events);
    VirtualClock clock(dealer);
    // Holding the cards by pointer keeps their addresses fixed while the vector grows; the clock
    // has already stored those addresses.
    std::vector<std::unique_ptr<ThreeDeeImage>> cards;
    for (const double alpha : {0.5, 0.4, 0.6}) {
        cards.push_back(newCard());
        clock.watch(*cards.back());
        dealer.deal(*cards.back(), alpha, 1.0, Face::Up, 0);
    }
    clock.run(1500);
    ASSERT_EQ(events.ofType(zvt::CARD_LANDED).size(), 3U);
    // Confirms that a card lies face up first, so that finding it face down at the end proves
    // collecting turned it over.
    ASSERT_TRUE(cards[1]->isFaceUp());

    dealer.collectAll();
    clock.run(600);
    // After 600 ms the collection is still under way, and no event may announce it early.
    EXPECT_TRUE(events.ofType(zvt::CARDS_COLLECTED).empty());
    clock.run(1000);
    EXPECT_EQ(events.ofType(zvt::CARDS_COLLECTED).size(), 1U);
    for (const auto& card : cards) {
        // The cards were dealt at different angles but all end at the same spin, with a radius of
        // almost nothing. The tolerance of 128 is about 0.002 of a unit.
        EXPECT_EQ(card->getSpin(), kEighthTurn);
        EXPECT_NEAR(card->getRadius(), 0, 128);  // easeIn ends a hair below 1
        EXPECT_FALSE(card->isFaceUp());
    }
}

}  // namespace

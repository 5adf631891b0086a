/*
 * Checks the mouse, keyboard and painting behaviour of InvisibleButton and of Button, which adds
 * pictures and text. Events are built by mouse() and handed straight to the button through send(),
 * press(), release() and clickAt(), in the button's own coordinates, while an EventRecorder
 * collects what the button tells its listeners. Picture tests add the button to the fixture's
 * screen and read pixels back, comparing without the alpha byte. A click toggles a button, so
 * several tests depend on how many clicks came before.
 */
#include "ControlsTestSupport.h"
#include "gui/Button.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using zvt::Button;
using zvt::ClickSide;
using zvt::Event;
using zvt::InvisibleButton;
using zvt_test::Configuration;
using zvt_test::EventRecorder;

// Colours are 0xAABBGGRR. Tests mask them with 0xFFFFFF because pixel() gives no alpha.
constexpr std::uint32_t kUp = 0xFF0000FFU;       // red
constexpr std::uint32_t kDown = 0xFF00FF00U;     // green
constexpr std::uint32_t kToggled = 0xFFFF0000U;  // blue

// For a button event, a is 1 for down and 0 for up, and b is the side: 1 for left, 0 for right.
Event mouse(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t pressed = 0, std::int32_t button = 1)
{
    Event event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.a = pressed;
    event.b = button;
    return event;
}

struct ButtonTest : testing::Test, zvt_test::ControlsFixture {
    ButtonTest()
    {
        picture("up.png", 60, 20, kUp);
        picture("down.png", 60, 20, kDown);
        picture("toggled.png", 60, 20, kToggled);
    }

    // Delivered as the router does: in the button's own coordinates.
    static void send(zvt::Component& target, Event event) { target.handleEvent(event); }

    void press(InvisibleButton& button, std::int32_t x, std::int32_t y, std::int32_t side = 1)
    {
        send(button, mouse(zvt::MOUSE_BUTTON, x, y, 1, side));
    }
    void release(InvisibleButton& button, std::int32_t x, std::int32_t y, std::int32_t side = 1)
    {
        send(button, mouse(zvt::MOUSE_BUTTON, x, y, 0, side));
    }
    // The point (5, 5) must lie inside the button, so a test has to set its size or area first.
    void clickAt(InvisibleButton& button)
    {
        press(button, 5, 5);
        release(button, 5, 5);
    }
};

TEST_F(ButtonTest, ClicksOnceWhenReleasedInsideAfterDraggingOutAndBack)
{
    InvisibleButton button;
    // The location plays no part in the events below: x 80 and 90 are outside because the button
    // is 50 wide.
    button.setLocation(100, 100);
    button.setSize(50, 20);
    EventRecorder events;
    button.actionEvents().addListener(events);
    // The press takes the mouse capture, which lets the button hear of moves and a release outside
    // its area. The release must give it back.
    press(button, 10, 10);
    EXPECT_EQ(frame->input().getCapture(), &button);
    send(button, mouse(zvt::MOUSE_MOVED, 80, 10));  // out
    send(button, mouse(zvt::MOUSE_MOVED, 90, 10));  // still out: no second look change
    send(button, mouse(zvt::MOUSE_MOVED, 10, 10));  // back in
    release(button, 12, 12);
    EXPECT_EQ(frame->input().getCapture(), nullptr);
    std::vector<std::int32_t> types;
    for (const Event& event : events.events) {
        types.push_back(event.type);
    }
    // 6 is the pressed look and 7 its end: press, drag out, drag back in, release. The click, 5,
    // comes last, and the second move outside adds nothing.
    EXPECT_EQ(types, (std::vector<std::int32_t>{6, 7, 6, 7, 5}));
    ASSERT_EQ(events.ofType(zvt::CLICKED).size(), 1U);
    EXPECT_EQ(events.ofType(zvt::CLICKED)[0].a, 1);
    EXPECT_EQ(events.ofType(zvt::CLICKED)[0].b, 1);  // a plain button toggles on its first click
    EXPECT_EQ(events.events[0].b, 1);                 // pressed look while untoggled
}

TEST_F(ButtonTest, APolygonAreaClicksOnlyInsideItsPolygon)
{
    const Configuration configuration(directory,
                                      {"t.poly.Component.polygonRegion.elements=3", "t.poly.Component.polygonRegion(0).point.x=100",
                                       "t.poly.Component.polygonRegion(0).point.y=100", "t.poly.Component.polygonRegion(1).point.x=140",
                                       "t.poly.Component.polygonRegion(1).point.y=100", "t.poly.Component.polygonRegion(2).point.x=100",
                                       "t.poly.Component.polygonRegion(2).point.y=140"},
                                      {"t"});
    InvisibleButton triangle("t.poly");
    EventRecorder events;
    triangle.actionEvents().addListener(events);
    // The corners are (100, 100), (140, 100) and (100, 140), so a local point is inside while x +
    // y stays below 40: 30 + 30 = 60 is outside, 5 + 5 = 10 inside.
    press(triangle, 30, 30);  // inside the box, outside the triangle
    release(triangle, 30, 30);
    EXPECT_TRUE(events.ofType(zvt::CLICKED).empty());
    clickAt(triangle);
    EXPECT_EQ(events.ofType(zvt::CLICKED).size(), 1U);
}

TEST_F(ButtonTest, ReleasingOutsideDoesNotClick)
{
    InvisibleButton button;
    button.setSize(50, 20);
    EventRecorder events;
    button.actionEvents().addListener(events);
    press(button, 10, 10);
    // x 60 is beyond the width of 50. The pressed look has to end even though no click follows.
    release(button, 60, 10);
    EXPECT_TRUE(events.ofType(zvt::CLICKED).empty());
    EXPECT_FALSE(button.isShownPressed());
}

TEST_F(ButtonTest, RightClicksUnlessDisabledForTheRightButton)
{
    const Configuration configuration(directory, {"t.r.InvisibleButton.disableRightClick=true"}, {"t"});
    InvisibleButton plain;
    InvisibleButton leftOnly("t.r");
    for (InvisibleButton* button : {&plain, &leftOnly}) {
        button->setSize(50, 20);
    }
    EventRecorder plainEvents;
    EventRecorder leftOnlyEvents;
    plain.actionEvents().addListener(plainEvents);
    leftOnly.actionEvents().addListener(leftOnlyEvents);
    press(plain, 5, 5, 0);
    release(plain, 5, 5, 0);
    // The refused side must not even change the look, which is why the recorder below has to stay
    // completely empty, not just free of clicks.
    press(leftOnly, 5, 5, 0);
    EXPECT_FALSE(leftOnly.isShownPressed());
    release(leftOnly, 5, 5, 0);
    ASSERT_EQ(plainEvents.ofType(zvt::CLICKED).size(), 1U);
    EXPECT_EQ(plainEvents.ofType(zvt::CLICKED)[0].a, 0);
    EXPECT_TRUE(leftOnlyEvents.events.empty());
}

TEST_F(ButtonTest, DisabledButtonsIgnoreMouseAndKeys)
{
    InvisibleButton button;
    button.setSize(50, 20);
    button.setEnabled(false);
    EventRecorder events;
    button.actionEvents().addListener(events);
    clickAt(button);
    Event enter;
    enter.type = zvt::KEY_PRESSED;
    enter.a = 13;
    send(button, enter);
    EXPECT_TRUE(events.events.empty());
    // A disabled button must not take the capture either, or it would keep the mouse from other
    // components.
    EXPECT_EQ(frame->input().getCapture(), nullptr);
    button.setEnabled(true);
    // The same key event clicks once the button is enabled, which shows that it was the disabled
    // state that held it back before.
    send(button, enter);
    EXPECT_EQ(events.ofType(zvt::CLICKED).size(), 1U);
}

TEST_F(ButtonTest, TellsADoubleClickOnlyWithinHalfASecond)
{
    struct Case {
        std::uint64_t gap;
        std::size_t doubleClicks;
    };
    // The limit is exclusive: a gap of 499 ms is a double click, 500 ms is not. Either way both
    // clicks are told as ordinary clicks too.
    for (const Case& c : {Case{400, 1}, Case{600, 0}, Case{499, 1}, Case{500, 0}}) {
        // A new button for each case, so the toggled state and the time of the last click start
        // fresh.
        InvisibleButton button;
        button.setSize(50, 20);
        EventRecorder events;
        button.actionEvents().addListener(events);
        clickAt(button);
        backEnd.clock().advance(c.gap);
        clickAt(button);
        EXPECT_EQ(events.ofType(zvt::CLICKED).size(), 2U) << c.gap;
        const auto doubles = events.ofType(zvt::DOUBLE_CLICK);
        ASSERT_EQ(doubles.size(), c.doubleClicks) << c.gap;
        if (!doubles.empty()) {
            EXPECT_EQ(doubles[0].b, 1);  // toggled before the second click
        }
        backEnd.clock().advance(1000);
    }
}

TEST_F(ButtonTest, SwapsTheTooltipWithTheToggledState)
{
    const Configuration configuration(directory,
                                      {"t.tip.Component.tooltip.text=Sound on", "t.tip.InvisibleButton.tooltipWhenToggledOn.text=Sound off"},
                                      {"t"});
    InvisibleButton button("t.tip");
    // Setting the state by hand swaps the text at once. The click below toggles back to off and
    // must bring the first text back.
    button.setToggled(true);
    EXPECT_EQ(button.getTooltip(), "Sound off");
    button.click(ClickSide::Left);
    EXPECT_EQ(button.getTooltip(), "Sound on");
}

TEST_F(ButtonTest, ShowsTheUpPictureInEveryStateWhenItIsTheOnlyOne)
{
    const Configuration configuration(directory, {"t.only.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png"}, {"t"});
    Button button("t.only");
    // No size is configured, so it comes from the 60 x 20 picture.
    EXPECT_EQ(button.getSize(), (zvt::Size{60, 20}));
    screen.addChild(button, 1);
    for (const bool enabled : {true, false}) {
        for (const bool toggled : {false, true}) {
            button.setEnabled(enabled);
            button.setToggled(toggled);
            EXPECT_EQ(pixel(30, 10), kUp & 0xFFFFFFU) << enabled << toggled;
        }
    }
}

TEST_F(ButtonTest, FollowsTheFallbackChainOfTheStatePictures)
{
    const Configuration configuration(directory,
                                      {"t.b.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
                                       "t.b.Button.downAndUntoggledAndEnabled.CompoundBitmap.center.file=down.png",
                                       "t.b.Button.upAndToggledAndEnabled.CompoundBitmap.center.file=toggled.png"},
                                      {"t"});
    Button button("t.b");
    screen.addChild(button, 1);
    EXPECT_EQ(pixel(30, 10), kUp & 0xFFFFFFU);
    press(button, 5, 5);
    EXPECT_EQ(pixel(30, 10), kDown & 0xFFFFFFU);
    release(button, 5, 5);
    // The first click turned the button on, so it now shows its own toggled picture instead of
    // returning to the up one.
    EXPECT_TRUE(button.isToggled());
    EXPECT_EQ(pixel(30, 10), kToggled & 0xFFFFFFU);
    press(button, 5, 5);  // down and toggled falls back to down
    EXPECT_EQ(pixel(30, 10), kDown & 0xFFFFFFU);
    release(button, 5, 5);
    // The second click had turned it off again, so the state is set by hand. The toggled picture
    // exists but is not used: when disabled, the chain drops the toggled state first.
    button.setToggled(true);
    button.setEnabled(false);  // up, toggled and disabled falls back to up, untoggled and disabled, then up
    EXPECT_EQ(pixel(30, 10), kUp & 0xFFFFFFU);
}

TEST_F(ButtonTest, IsHitWhereItsPictureIsOpaqueOrEverywhereWithoutOne)
{
    picture("holed.png", 20, 10, 0x00000000U);
    const Configuration configuration(directory,
                                      {"t.h.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=holed.png",
                                       "t.h.Component.x=100", "t.text.Component.x=100", "t.text.Component.width=40",
                                       "t.text.Component.height=20"},
                                      {"t"});
    const Button holed("t.h");
    const Button textOnly("t.text");
    // contains() takes coordinates outside the button, unlike the events above: x 105 is 5 pixels
    // into a button at 100. Every pixel of the picture has alpha 0, so nothing of it can be hit.
    EXPECT_FALSE(holed.contains(105, 5));
    // Without a picture the whole 40 x 20 area counts, from x 100 on, so 99 just misses.
    EXPECT_TRUE(textOnly.contains(105, 5));
    EXPECT_FALSE(textOnly.contains(99, 5));
}

TEST_F(ButtonTest, OutlinesTheButtonWithTheFocusInWhite)
{
    const Configuration configuration(directory, {"t.f.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png"}, {"t"});
    Button button("t.f");
    screen.addChild(button, 1);
    frame->input().setFocus(&button);
    // Two opposite corners stand for the outline, and the middle shows that the picture is not
    // covered. Taking the focus away must restore the corner.
    EXPECT_EQ(pixel(0, 0), 0xFFFFFFU);
    EXPECT_EQ(pixel(59, 19), 0xFFFFFFU);
    EXPECT_EQ(pixel(30, 10), kUp & 0xFFFFFFU);
    frame->input().setFocus(nullptr);
    EXPECT_EQ(pixel(0, 0), kUp & 0xFFFFFFU);
}

TEST_F(ButtonTest, GrowsToItsTextButNeverShrinks)
{
    // Real fonts are needed here because the button's width follows from the measured text.
    const zvt_test::DejaVuFonts fonts(directory);
    const Configuration configuration(directory,
                                      {"t.grow.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
                                       "t.grow.Component.maximumWidth=200"},
                                      {"t"});
    Button button("t.grow");
    button.setText("A rather long caption for a button");
    EXPECT_GT(button.getWidth(), 60);
    EXPECT_LE(button.getWidth(), 200);
    const std::int32_t grown = button.getWidth();
    // The short caption would fit in far less space, but the width reached for the long one has to
    // stay.
    button.setText("OK");
    EXPECT_EQ(button.getWidth(), grown);
}

TEST_F(ButtonTest, AWrappingButtonGrowsDownAndStaysWithinItsMaximumWidth)
{
    const zvt_test::DejaVuFonts fonts(directory);
    // A maximum of 61 leaves one pixel beyond the 60 of the picture, so a caption that needs more
    // room can only get it by wrapping onto more lines.
    const Configuration configuration(directory,
                                      {"t.wrap.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
                                       "t.wrap.Button.textShouldWrap=true", "t.wrap.Component.maximumWidth=61"},
                                      {"t"});
    Button button("t.wrap");
    // Captions alternate over five rounds, so a width that crept up a little with each change
    // would pass 61 and be noticed.
    for (int i = 0; i < 5; ++i) {
        button.setText(i % 2 == 0 ? "Three words here" : "Four words are here");
        EXPECT_LE(button.getWidth(), 61);
    }
    EXPECT_GT(button.getHeight(), 20);
}

TEST_F(ButtonTest, AKeyOfEnterOrSpaceClicks)
{
    InvisibleButton button;
    EventRecorder events;
    button.actionEvents().addListener(events);
    // 13 is Enter and 32 is Space; 65, the letter A, must do nothing, which leaves two clicks. The
    // keys work without a size, as no position is involved.
    for (const std::int32_t key : {13, 32, 65}) {
        Event event;
        event.type = zvt::KEY_PRESSED;
        event.a = key;
        button.handleEvent(event);
    }
    EXPECT_EQ(events.ofType(zvt::CLICKED).size(), 2U);
}

TEST_F(ButtonTest, ShowsTheHandOverAnEnabledButton)
{
    InvisibleButton button;
    button.setSize(50, 20);
    Event entered;
    entered.type = zvt::MOUSE_CROSSED;
    // a is 1 when the mouse enters and 0 when it leaves, and subject names the component that was
    // crossed. Leaving must put the arrow back, or the hand would stay on screen.
    entered.a = 1;
    entered.subject = &button;
    button.handleEvent(entered);
    EXPECT_EQ(backEnd.cursors().shown(), zvt::platform::CursorShape::Hotspot);
    Event left = entered;
    left.a = 0;
    button.handleEvent(left);
    EXPECT_EQ(backEnd.cursors().shown(), zvt::platform::CursorShape::Arrow);
}

}  // namespace

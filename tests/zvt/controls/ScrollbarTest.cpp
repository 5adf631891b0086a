/*
 * Drives a horizontal scrollbar with hand-made mouse events and timer callbacks and checks its
 * value, thumb geometry, mouse capture and change events. Every test gets its bar from the
 * fixture, which writes pictures and keys, loads them and only then constructs the bar. Events go
 * either to the bar itself, for its track and thumb, or to one of its end buttons, while the
 * repeat timer is called directly.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/Scrollbar.h"

#include <gtest/gtest.h>

namespace {

using zvt::Event;
using zvt::Orientation;
using zvt::Scrollbar;
using zvt_test::Configuration;
using zvt_test::EventRecorder;

// The field `a` tells a press (1) from a release (0); moves are sent with 0.
Event mouse(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t pressed)
{
    Event event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.a = pressed;
    event.b = 1;
    return event;
}

// Takes the event by value, so tests can pass a temporary and the component still gets a named
// object.
void send(zvt::Component& target, Event event) { target.handleEvent(event); }

// A horizontal bar of 120 x 10: buttons of 10 at both ends, a track of 100 and a thumb of 10.
struct ScrollbarTest : testing::Test, zvt_test::ControlsFixture {
    static std::vector<std::string> lines(const std::string& extra)
    {
        std::vector<std::string> all{"s.Component.width=120", "s.Component.height=10"};
        for (const char* name : {"buttonValueUp", "buttonValueDown"}) {
            all.push_back(std::string("s.Scrollbar.") + name + ".Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=b.png");
        }
        all.push_back("s.Scrollbar.thumbBeg.file=end.png");
        all.push_back("s.Scrollbar.thumbCenter.file=mid.png");
        all.push_back("s.Scrollbar.thumbEnd.file=end.png");
        all.push_back("s.Scrollbar.freeSpace.file=mid.png");
        if (!extra.empty()) {
            all.push_back(extra);
        }
        return all;
    }
    // The bar reads its layout from the pictures and keys, so these come first. The buttons take
    // 10 pixels each of the 120, which leaves the track of 100.
    std::unique_ptr<Scrollbar> make(const std::string& extra = "")
    {
        picture("b.png", 10, 10, 0xFF808080U);
        picture("end.png", 2, 10, 0xFFFFFFFFU);
        picture("mid.png", 6, 10, 0xFFC0C0C0U);
        std::string text;
        for (const std::string& line : lines(extra)) {
            text += line + "\n";
        }
        // The counter gives each call its own file name, so a second bar in one test does not
        // write over the first one's file.
        directory.write("Conf.bar" + std::to_string(++files) + ".txt", text);
        zvt::ConfigManager::loadFile((directory.path() / ("Conf.bar" + std::to_string(files) + ".txt")).string());
        auto bar = std::make_unique<Scrollbar>("s", Orientation::Horizontal);
        // The recorder joins after construction, so a value that comes from the configuration is
        // not among the recorded events.
        bar->valueEvents().addListener(events);
        return bar;
    }
    // The configuration outlives the fixture; without this, an extra key such as a start value
    // would still be there for the next test.
    ~ScrollbarTest() { zvt::ConfigManager::unload("s"); }

    int files = 0;
    EventRecorder events;
};

TEST_F(ScrollbarTest, ASetValueBeyondTheRangeWidensIt)
{
    const auto bar = make();
    // The range is 0 to 100 by default. The maximum follows the value up to 150 instead of the
    // value being cut.
    bar->setValue(150);
    EXPECT_EQ(bar->getValue(), 150);
    EXPECT_EQ(bar->getMaximum(), 150);
    EXPECT_EQ(bar->getMinimum(), 0);
    ASSERT_EQ(events.ofType(zvt::SCROLLBAR_CHANGED).size(), 1U);
    EXPECT_EQ(events.events[0].a, 150);
    EXPECT_EQ(events.events[0].flags, 0U);
    EXPECT_EQ(events.events[0].b, 1);
}

TEST_F(ScrollbarTest, PagesOnAReleaseOnTheTrackButNotOnAPress)
{
    const auto bar = make("s.Scrollbar.value=90");
    EXPECT_EQ(bar->thumbLength(), 10);
    // The thumb can travel 100 - 10 = 90 pixels, so 90 of 100 puts it at 10 + 81 = 91.
    EXPECT_EQ(bar->thumbStart(), 91);
    send(*bar, mouse(zvt::MOUSE_BUTTON, 105, 5, 1));
    EXPECT_EQ(bar->getValue(), 90);
    // The page is 20, as the step from 100 to 80 below shows, but paging stops at the maximum of
    // 100. Unlike setValue it does not widen the range.
    send(*bar, mouse(zvt::MOUSE_BUTTON, 105, 5, 0));
    EXPECT_EQ(bar->getValue(), 100);
    send(*bar, mouse(zvt::MOUSE_BUTTON, 20, 5, 0));
    EXPECT_EQ(bar->getValue(), 80);
}

TEST_F(ScrollbarTest, PagesAtLeastByTheUnitIncrement)
{
    const auto bar = make("s.Scrollbar.blockIncrement=2");
    // A block increment of 2 is below the unit increment of 5 and is raised to it.
    EXPECT_EQ(bar->blockIncrement(), 5);
    send(*bar, mouse(zvt::MOUSE_BUTTON, 100, 5, 0));
    EXPECT_EQ(bar->getValue(), 5);
}

TEST_F(ScrollbarTest, ButtonsStepAtOnceAndRepeatWhileHeld)
{
    const auto bar = make("s.Scrollbar.value=50");
    zvt::Button& down = *bar->valueDownButton();
    Event press = mouse(zvt::MOUSE_BUTTON, 5, 5, 1);
    down.handleEvent(press);
    EXPECT_EQ(bar->getValue(), 45);
    // The second argument counts the steps from -1, the start call. The press has already stepped
    // once, so stepping here too would count it twice.
    bar->onTimer(zvt::TimerIds::kScrollBarRepeat, -1, 10, 0, 0);  // the start call does not step
    EXPECT_EQ(bar->getValue(), 45);
    bar->onTimer(zvt::TimerIds::kScrollBarRepeat, 0, 10, 0, 0);
    bar->onTimer(zvt::TimerIds::kScrollBarRepeat, 1, 10, 0, 0);
    // Two repeats of 5 take 45 to 35.
    EXPECT_EQ(bar->getValue(), 35);
    Event release = mouse(zvt::MOUSE_BUTTON, 5, 5, 0);
    down.handleEvent(release);
    bar->onTimer(zvt::TimerIds::kScrollBarRepeat, 2, 10, 0, 0);  // nothing is shown pressed any more
    EXPECT_EQ(bar->getValue(), 35);
}

TEST_F(ScrollbarTest, TheValueUpButtonAtTheMaximumChangesNothing)
{
    const auto bar = make("s.Scrollbar.value=100");
    Event press = mouse(zvt::MOUSE_BUTTON, 5, 5, 1);
    bar->valueUpButton()->handleEvent(press);
    EXPECT_EQ(bar->getValue(), 100);
    // A press that cannot change the value is not reported either.
    EXPECT_TRUE(events.events.empty());
}

TEST_F(ScrollbarTest, DragsTheThumbOnlyWithMoreThanThreePixelsOfRoom)
{
    const auto bar = make();
    send(*bar, mouse(zvt::MOUSE_BUTTON, 12, 5, 1));  // grabs the thumb at 2
    EXPECT_EQ(frame->input().getCapture(), bar.get());
    // With the grab point 2 pixels into the thumb, the thumb starts at 55, which is 45 of its 90
    // pixels of travel: 50.
    send(*bar, mouse(zvt::MOUSE_MOVED, 57, 5, 0));
    EXPECT_EQ(bar->getValue(), 50);
    // The release ends the drag and must give up the capture, or later mouse events would still go
    // to the bar.
    send(*bar, mouse(zvt::MOUSE_BUTTON, 57, 5, 0));
    EXPECT_EQ(frame->input().getCapture(), nullptr);

    bar->setThumbFraction(0.97);  // 97 of 100: three pixels of room
    EXPECT_EQ(bar->thumbLength(), 97);
    // Puts the thumb back at the left end, so that the press at 12 hits it as before.
    bar->setValue(0);
    send(*bar, mouse(zvt::MOUSE_BUTTON, 12, 5, 1));
    send(*bar, mouse(zvt::MOUSE_MOVED, 14, 5, 0));
    EXPECT_EQ(bar->getValue(), 0);
}

}  // namespace

/*
 * Drives a Frame on a headless back end and checks what gets painted, which component receives an
 * input message, and how message boxes, quitting, tooltips and start-up behave. The fixture
 * creates the frame, hangs three coloured blocks on a screen and presents once, so tests count
 * presentations and paints from that state. Messages go either straight into handleMessage or into
 * the back end's queue, which pumpMessages and the modal loop read. Results are read back from the
 * captured window, from the events the blocks recorded, and from counters in the listener and the
 * exit handler.
 */
#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "ThrowingExit.h"
#include "base/TimerService.h"
#include "gui/Frame.h"
#include "gui/FrameListener.h"
#include "gui/ImageCache.h"
#include "gui/MessageBoxComponent.h"
#include "gui/PixelConverter.h"
#include "gui/ZContainer.h"
#include "platform/HeadlessBackEnd.h"
#include "platform/PngReader.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace {

using zvt::Event;
using zvt::Frame;
using zvt::Rect;
using zvt::ZContainer;
using zvt::platform::DisplayFormat;
using zvt::platform::DisplayMode;
using zvt::platform::HeadlessBackEnd;
using zvt::platform::MessageKind;
using zvt::platform::MouseButton;
using zvt::platform::WindowMessage;
using zvt_test::Block;
using zvt_test::RecordingExit;
using zvt_test::WorkingDirectory;
namespace VirtualKey = zvt::platform::VirtualKey;
namespace KeyModifier = zvt::platform::KeyModifier;

// The modal box of the tests: it answers when told to.
class AnsweringBox : public zvt::MessageBoxComponent {
public:
    AnsweringBox() { setSize(200, 100); }
    void setKind(std::int32_t value) override { kind = value; }
    // Keeps the 200 by 100 size set in the constructor, on which the expected centred position in
    // the modal test depends.
    void layout(std::int32_t) override {}
    // Plays a click on one of the box's buttons: the CLICKED event carries the result code in b,
    // and runMessageBox returns that code. Tests call it from the keep-alive callback, since
    // runMessageBox does not return until the box is answered or cancelled.
    void answer(std::int32_t code)
    {
        Event clicked;
        clicked.type = zvt::CLICKED;
        clicked.b = code;
        clicked.source = this;
        resultEvents().broadcast(clicked);
    }
    // Starts at -1 so that a kind set by the frame, 0 included, can be told from none at all.
    std::int32_t kind = -1;
};

class RecordingListener : public zvt::FrameListener {
public:
    void modalLoopStarted() override { ++modalStarts; }
    void modalLoopEnded() override { ++modalEnds; }
    // Runs inside the modal loop, while runMessageBox is still on the stack, which makes the
    // callback the test's way to act on an open box. An unset callback is skipped, because calling
    // an empty std::function throws.
    void modalKeepAlive() override
    {
        ++keepAlives;
        if (onKeepAlive) {
            onKeepAlive();
        }
    }
    void displayModeChanged(DisplayMode mode) override { modes.push_back(mode); }
    void audioStateChanged(zvt::AudioState state) override { audio.push_back(state); }
    bool mayQuit() override { return quitAllowed; }

    int modalStarts = 0;
    int modalEnds = 0;
    int keepAlives = 0;
    std::function<void()> onKeepAlive;
    std::vector<DisplayMode> modes;
    std::vector<zvt::AudioState> audio;
    // Set to false, it makes a quit request raise the message box; a Close message exits
    // regardless.
    bool quitAllowed = true;
};

WindowMessage mouse(MessageKind kind, std::int32_t x, std::int32_t y, MouseButton button = MouseButton::Left)
{
    WindowMessage message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    message.button = button;
    return message;
}

// The modifiers travel with the message, so a test need not send Shift or Control as a key of its
// own first.
WindowMessage keyDown(std::uint32_t key, std::uint32_t modifiers = 0)
{
    WindowMessage message;
    message.kind = MessageKind::KeyDown;
    message.virtualKey = key;
    message.modifiers = modifiers;
    return message;
}

WindowMessage typed(std::uint32_t character)
{
    WindowMessage message;
    message.kind = MessageKind::Character;
    message.character = character;
    return message;
}

WindowMessage plain(MessageKind kind)
{
    WindowMessage message;
    message.kind = kind;
    return message;
}

struct FrameTest : testing::Test {
    // The body runs once all members exist, so the blocks can be added although they are declared
    // after the frame. The closing present uses up the damage done by building the tree and is
    // presentation number one; the dirty-rectangle tests rely on starting with nothing flagged.
    explicit FrameTest(DisplayFormat format = {}) : backEnd(format), frame(Frame::create(backEnd, exits))
    {
        frame->setListener(&listener);
        frame->root().pushScreen(screen);
        screen.addChild(backdrop, 0);
        screen.addChild(left, 1);
        screen.addChild(right, 1);
        frame->present();
    }

    void send(const WindowMessage& message) { frame->handleMessage(message); }
    // Reads the window and not the component tree, so a change is seen here only after it has been
    // presented.
    std::uint32_t shown(std::int32_t x, std::int32_t y) { return backEnd.window().capture().pixel(x, y); }

    WorkingDirectory directory;
    // The order of these members matters. Frame::create takes the back end and the exit handler,
    // so both stand before the frame. Destruction runs backwards: the blocks and the screen go
    // while the frame still exists, and the frame goes before the listener, exit handler and back
    // end it was given.
    HeadlessBackEnd backEnd;
    RecordingExit exits;
    RecordingListener listener;
    std::unique_ptr<Frame> frame;
    ZContainer screen;
    Block backdrop{{0, 0, 640, 480}, 0xFF000000};
    // Between left and right lies a gap from x 200 to 299 where the backdrop shows; the tests
    // probe it at x 250.
    Block left{{100, 100, 200, 200}, 0xFF0000FF};
    Block right{{300, 100, 400, 200}, 0xFF00FF00};
};

TEST_F(FrameTest, PresentsTheComponentTree)
{
    EXPECT_EQ(backEnd.window().presentCount(), 1);
    EXPECT_EQ(shown(150, 150), 0xFF0000FFU);
    EXPECT_EQ(shown(350, 150), 0xFF00FF00U);
    EXPECT_EQ(shown(250, 150), 0xFF000000U);
}

TEST_F(FrameTest, UnitesInvalidationsIntoOneClampedRectangle)
{
    frame->addDirtyRect({10, 10, 20, 20});
    frame->addDirtyRect({600, 450, 700, 500});
    // The union reaches to 700, 500 and is cut to the 640 by 480 screen. The rectangle that begins
    // at -5 then pulls the left and top edges to 0 and no further.
    EXPECT_EQ(frame->dirtyRectangle().rect(), (Rect{10, 10, 640, 480}));
    frame->addDirtyRect({-5, -5, 0, 0});
    EXPECT_EQ(frame->dirtyRectangle().rect(), (Rect{0, 0, 640, 480}));
}

TEST_F(FrameTest, RepaintsOnlyWhatIsDirty)
{
    const int rightPaints = right.paints;
    // setColour asks for the repaint itself, so exactly the bounds of the block become dirty. The
    // right block begins at x 300, outside them, and its paint count must not move.
    left.setColour(0xFFFF0000);
    EXPECT_EQ(frame->dirtyRectangle().rect(), (Rect{100, 100, 200, 200}));
    frame->present();
    EXPECT_EQ(shown(150, 150), 0xFFFF0000U);
    EXPECT_EQ(right.paints, rightPaints);
    EXPECT_FALSE(frame->dirtyRectangle().isFlagged());
    // With nothing flagged this call presents nothing: the count stays at 2, one from the fixture
    // and one from the repaint above.
    frame->present();
    EXPECT_EQ(backEnd.window().presentCount(), 2);
}

TEST_F(FrameTest, ADirtyRectangleOfNoWidthPresentsNothing)
{
    // Left and right are both 50, so there is no area to show. The count stays at the fixture's 1,
    // and the rectangle remains recorded after present instead of being cleared.
    frame->addDirtyRect({50, 50, 50, 60});
    frame->present();
    EXPECT_EQ(backEnd.window().presentCount(), 1);
    EXPECT_EQ(frame->dirtyRectangle().rect(), (Rect{50, 50, 50, 60}));
}

TEST_F(FrameTest, HidingAndShowingInvalidatesOnlyOnChange)
{
    right.setShowing(false);
    EXPECT_EQ(frame->dirtyRectangle().rect(), (Rect{300, 100, 400, 200}));
    frame->present();
    EXPECT_EQ(shown(350, 150), 0xFF000000U);
    // The block is already hidden, so this call must not invalidate its bounds a second time.
    right.setShowing(false);
    EXPECT_FALSE(frame->dirtyRectangle().isFlagged());
    right.setShowing(true);
    EXPECT_TRUE(frame->dirtyRectangle().isFlagged());
}

TEST_F(FrameTest, SendsEnterAndLeaveAsTheMouseMoves)
{
    // Event coordinates are relative to the component: 150 - 100 = 50 and 160 - 100 = 60. The
    // field a is 1 on entering and 0 on leaving.
    send(mouse(MessageKind::MouseMove, 150, 160));
    ASSERT_EQ(left.receivedOfType(zvt::MOUSE_CROSSED).size(), 1U);
    const Event entered = left.receivedOfType(zvt::MOUSE_CROSSED)[0];
    EXPECT_EQ((std::array{entered.a, entered.x, entered.y}), (std::array{1, 50, 60}));
    EXPECT_EQ(entered.subject, &left);
    EXPECT_EQ(frame->input().getHover(), &left);

    send(mouse(MessageKind::MouseMove, 350, 150));
    ASSERT_EQ(left.receivedOfType(zvt::MOUSE_CROSSED).size(), 2U);
    EXPECT_EQ(left.receivedOfType(zvt::MOUSE_CROSSED)[1].a, 0);
    EXPECT_EQ(right.receivedOfType(zvt::MOUSE_CROSSED).at(0).a, 1);
    EXPECT_EQ(frame->input().getHover(), &right);
    EXPECT_EQ(frame->input().lastMouse(), (zvt::Point{350, 150}));
}

TEST_F(FrameTest, DeliversButtonsAndWheelToTheComponentUnderTheMouse)
{
    // Three button messages give two events, because the middle button is dropped. In the events a
    // is 1 for down and 0 for up, while b is 1 for the left button and 0 for the right.
    send(mouse(MessageKind::ButtonDown, 120, 130));
    send(mouse(MessageKind::ButtonUp, 120, 130, MouseButton::Right));
    send(mouse(MessageKind::ButtonDown, 120, 130, MouseButton::Middle));
    WindowMessage wheel = mouse(MessageKind::Wheel, 120, 130);
    // The delta of -240 arrives as -2, that is, in steps of 120, and b carries the held keys, 8
    // for Control.
    wheel.wheelDelta = -240;
    wheel.keyState = zvt::platform::MouseKeyState::kControl;
    send(wheel);
    const std::vector<Event> buttons = left.receivedOfType(zvt::MOUSE_BUTTON);
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ((std::array{buttons[0].a, buttons[0].b, buttons[0].x, buttons[0].y}), (std::array{1, 1, 20, 30}));
    EXPECT_EQ((std::array{buttons[1].a, buttons[1].b}), (std::array{0, 0}));
    const std::vector<Event> wheels = left.receivedOfType(zvt::MOUSE_WHEEL);
    ASSERT_EQ(wheels.size(), 1U);
    EXPECT_EQ((std::array{wheels[0].a, wheels[0].b}), (std::array{-2, 8}));
    EXPECT_TRUE(right.received.empty());
}

TEST_F(FrameTest, TheCaptureGetsEveryMouseEventInItsOwnCoordinates)
{
    frame->input().setCapture(&left);
    // The point lies over the right block, yet left gets the event, with x = 350 - 100 = 250, well
    // beyond its own width of 100.
    send(mouse(MessageKind::MouseMove, 350, 150));
    send(mouse(MessageKind::ButtonUp, 350, 150));
    EXPECT_TRUE(right.received.empty());
    ASSERT_EQ(left.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
    EXPECT_EQ(left.receivedOfType(zvt::MOUSE_MOVED).at(0).x, 250);
    // Only the holder can give up the capture: releasing it in the name of right changes nothing,
    // and left keeps it until it is named itself.
    frame->input().releaseCapture(right);
    EXPECT_EQ(frame->input().getCapture(), &left);
    frame->input().releaseCapture(left);
    send(mouse(MessageKind::ButtonUp, 350, 150));
    EXPECT_EQ(right.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
}

TEST_F(FrameTest, TabWalksTheShowingMembersOfTheTabGroup)
{
    // Joins the group between left and right, so the step from one to the other shows that a
    // hidden member is passed over and hears nothing.
    Block hidden({0, 0, 1, 1});
    hidden.setShowing(false);
    frame->input().addToTabGroup(left, 0);
    frame->input().addToTabGroup(hidden, 0);
    frame->input().addToTabGroup(right, 0);
    send(keyDown(VirtualKey::kTab));
    EXPECT_EQ(frame->input().getFocus(), &left);
    send(keyDown(VirtualKey::kTab));
    EXPECT_EQ(frame->input().getFocus(), &right);
    // Going forward from the last member wraps to the first, and Shift+Tab from the first wraps to
    // the last. Over the four steps left gains the focus at the first and third and loses it at
    // the second and fourth, hence the two counts of 2.
    send(keyDown(VirtualKey::kTab));
    EXPECT_EQ(frame->input().getFocus(), &left);
    send(keyDown(VirtualKey::kTab, KeyModifier::kShift));
    EXPECT_EQ(frame->input().getFocus(), &right);
    EXPECT_EQ(left.receivedOfType(zvt::FOCUS_GAINED).size(), 2U);
    EXPECT_EQ(left.receivedOfType(zvt::FOCUS_LOST).size(), 2U);
    EXPECT_TRUE(hidden.received.empty());
}

TEST_F(FrameTest, RoutesKeysAndCharactersToTheFocus)
{
    frame->input().setFocus(&left);
    // setFocus sends left a FOCUS_GAINED event, which would otherwise head the list compared
    // below.
    left.received.clear();
    // Eleven messages make seven events. The plain A key, the V key with Control, Shift on its own
    // and character 200 produce none. The control characters 22 and 3 turn into the paste and copy
    // commands without a modifier flag, while Shift+Insert and Shift+Delete keep their Shift flag.
    send(keyDown('A'));                                   // left to the character
    send(typed('a'));
    send(keyDown('V', KeyModifier::kControl));
    send(typed(22));                                      // Ctrl+V
    send(keyDown(VirtualKey::kInsert, KeyModifier::kShift));
    send(keyDown(VirtualKey::kDelete, KeyModifier::kShift));
    send(keyDown(VirtualKey::kF1 + 4));
    send(keyDown('A', KeyModifier::kAlt));
    send(keyDown(VirtualKey::kShift, KeyModifier::kShift));
    send(typed(200));
    send(typed(3));
    std::vector<std::array<std::int64_t, 3>> seen;
    for (const Event& event : left.received) {
        seen.push_back({event.type, event.a, event.flags});
    }
    const std::vector<std::array<std::int64_t, 3>> expected{
        {zvt::CHARACTER_TYPED, 'a', 0},
        {zvt::KEY_PRESSED, zvt::EditingCommand::kPaste, 0},
        {zvt::KEY_PRESSED, zvt::EditingCommand::kPaste, zvt::ModifierMask::kShift},
        {zvt::KEY_PRESSED, zvt::EditingCommand::kCut, zvt::ModifierMask::kShift},
        {zvt::KEY_PRESSED, 0x74, 0},
        {zvt::KEY_PRESSED, 'A', zvt::ModifierMask::kAlt},
        {zvt::KEY_PRESSED, zvt::EditingCommand::kCopy, 0},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(FrameTest, EscapeMinimisesAndMutes)
{
    send(keyDown(VirtualKey::kEscape));
    EXPECT_TRUE(backEnd.window().isMinimized());
    EXPECT_EQ(listener.audio, std::vector<zvt::AudioState>{zvt::AudioState::Muted});
}

TEST_F(FrameTest, SwitchesDisplayModesAndReportsRefusals)
{
    send(plain(MessageKind::Maximized));
    EXPECT_TRUE(frame->isFullScreen());
    EXPECT_EQ(backEnd.window().displayMode(), DisplayMode::FullScreen);
    send(plain(MessageKind::Restored));
    EXPECT_FALSE(frame->isFullScreen());
    EXPECT_EQ(listener.modes, (std::vector<DisplayMode>{DisplayMode::FullScreen, DisplayMode::Windowed}));

    zvt_test::LogCapture log(directory);
    // From here on the window refuses to switch. The frame stays windowed and logs a nonfatal
    // error, and the last mode the listener has heard of is Windowed. The log line is checked in
    // two pieces because a line number stands between the parentheses.
    backEnd.window().refuseModeChanges();
    send(plain(MessageKind::Maximized));
    EXPECT_FALSE(frame->isFullScreen());
    EXPECT_TRUE(log.contains("Nonfatal Error: zvt/src/Frame("));
    EXPECT_TRUE(log.contains(") : tried to go fullscreen but couldn't."));
    EXPECT_EQ(listener.modes.back(), DisplayMode::Windowed);
}

TEST_F(FrameTest, OverlayLayersLieAboveTheScreenAndTheUpperOneAboveTheModal)
{
    // The two blocks overlap from 130 to 170. A click at 125 hits lower alone, one at 150 hits
    // both and goes to the upper layer.
    Block lower({120, 120, 180, 180});
    Block upper({130, 130, 170, 170});
    Block modalPanel({0, 0, 640, 480});
    frame->root().addToLowerLayer(lower);
    frame->root().addToUpperLayer(upper);
    send(mouse(MessageKind::ButtonDown, 125, 125));
    send(mouse(MessageKind::ButtonDown, 150, 150));
    EXPECT_EQ(lower.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
    EXPECT_EQ(upper.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
    EXPECT_TRUE(left.receivedOfType(zvt::MOUSE_BUTTON).empty());

    // The options panel covers the whole screen as the modal. The click at 125 now reaches the
    // panel instead of lower, while the one at 150 still goes to the upper layer, so lower stays
    // at 1 and upper rises to 2.
    frame->root().installOptions(modalPanel);
    frame->root().showOptions(true);
    send(mouse(MessageKind::ButtonDown, 125, 125));
    send(mouse(MessageKind::ButtonDown, 150, 150));
    EXPECT_EQ(lower.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
    EXPECT_EQ(upper.receivedOfType(zvt::MOUSE_BUTTON).size(), 2U);
    EXPECT_EQ(modalPanel.receivedOfType(zvt::MOUSE_BUTTON).size(), 1U);
    frame->root().showOptions(false);
    // With the panel hidden and upper taken out, the click at 150 falls through to lower and
    // becomes its second.
    frame->root().removeFromUpperLayer(upper);
    send(mouse(MessageKind::ButtonDown, 150, 150));
    EXPECT_EQ(lower.receivedOfType(zvt::MOUSE_BUTTON).size(), 2U);
}

struct ModalTest : FrameTest {
    ModalTest() { frame->root().installMessageBox(box); }
    // As a member of the derived fixture the box is destroyed before the frame, which belongs to
    // the base.
    AnsweringBox box;
};

TEST_F(ModalTest, TheMessageBoxTakesAllInputUntilAnswered)
{
    // Queued before the box opens, so the click is handled inside the modal loop. It lies over
    // left, which must still receive nothing.
    backEnd.input().inject(mouse(MessageKind::ButtonDown, 150, 150));
    listener.onKeepAlive = [this] { box.answer(6); };
    const std::uint64_t start = backEnd.clock().milliseconds();
    EXPECT_EQ(frame->runMessageBox(Frame::kYesNoBox, "Really?"), 6);
    EXPECT_TRUE(left.receivedOfType(zvt::MOUSE_BUTTON).empty());
    EXPECT_EQ(box.kind, Frame::kYesNoBox);
    EXPECT_EQ(box.getText(), "Really?");
    // The box is centred: (640 - 200) / 2 = 220 and (480 - 100) / 2 = 190.
    EXPECT_EQ(box.getLocation(), (zvt::Point{220, 190}));
    EXPECT_EQ(listener.keepAlives, 1);
    // The single keep-alive gives the answer, so at least one whole interval has to pass before
    // the call returns.
    EXPECT_GE(backEnd.clock().milliseconds() - start, Frame::kKeepAliveInterval);
    EXPECT_EQ((std::array{listener.modalStarts, listener.modalEnds}), (std::array{1, 1}));
    // Leaving the loop undoes its set-up: no component is modal any more and a single tab group
    // remains.
    EXPECT_EQ(frame->root().getModal(), nullptr);
    EXPECT_EQ(frame->input().tabGroupCount(), 1U);
    // The box was painted while it was up, though the timer service did not run.
    EXPECT_GE(backEnd.window().presentCount(), 2);
}

TEST_F(ModalTest, EscapeCancelsTheMessageBox)
{
    // While the box is up, Escape counts as its answer, with code 2, and does not reach the
    // handling that minimises the window otherwise.
    backEnd.input().inject(keyDown(VirtualKey::kEscape));
    EXPECT_EQ(frame->runMessageBox(0, "Note"), 2);
    EXPECT_FALSE(backEnd.window().isMinimized());
}

TEST_F(ModalTest, OnlyOneMessageBoxAtATime)
{
    // Starts at -1 so that the 0 checked at the end must come from the nested call. That call is
    // refused at once and waits for no answer; only afterwards is the first box answered with 1.
    std::int32_t nested = -1;
    listener.onKeepAlive = [&] {
        nested = frame->runMessageBox(0, "Second");
        box.answer(1);
    };
    EXPECT_EQ(frame->runMessageBox(0, "First"), 1);
    EXPECT_EQ(nested, 0);
}

TEST_F(ModalTest, AQuitRequestAsksWhenAGameObjects)
{
    // A listener that objects makes the frame ask first. Answer 7 keeps the program running,
    // answer 6 exits. Each callback is set before the request, because the box holds up the calls
    // that follow until it is answered.
    listener.quitAllowed = false;
    listener.onKeepAlive = [this] { box.answer(7); };
    frame->requestQuit();
    frame->pumpMessages();
    EXPECT_EQ(exits.exits, 0);
    listener.onKeepAlive = [this] { box.answer(6); };
    frame->requestQuit();
    frame->pumpMessages();
    EXPECT_EQ(exits.exits, 1);
    EXPECT_EQ(box.getText(), "Are you sure you want to quit?");
}

TEST_F(FrameTest, ClosingExitsOnceWithoutAsking)
{
    listener.quitAllowed = false;
    backEnd.input().inject(plain(MessageKind::Close));
    // RecordingExit returns to its caller, so the pump goes on to this second Close, and the count
    // must still be 1. The objection from mayQuit has no effect on a Close message.
    backEnd.input().inject(plain(MessageKind::Close));
    frame->pumpMessages();
    EXPECT_EQ(exits.exits, 1);
}

TEST_F(FrameTest, ForgetsADestroyedComponent)
{
    auto doomed = std::make_unique<Block>(Rect{450, 100, 500, 150});
    screen.addChild(*doomed, 2);
    send(mouse(MessageKind::MouseMove, 460, 110));
    frame->input().setFocus(doomed.get());
    frame->input().setCapture(doomed.get());
    // At this point the hover, the focus and the capture all refer to the block. The frame has to
    // drop all three, or later input would go to a dead object.
    doomed.reset();
    EXPECT_EQ(frame->input().getHover(), nullptr);
    EXPECT_EQ(frame->input().getFocus(), nullptr);
    EXPECT_EQ(frame->input().getCapture(), nullptr);
}

TEST_F(FrameTest, PlacesTheTooltipInsideTheScreenAndHidesItAfter75Messages)
{
    Block tip({0, 0, 100, 20});
    frame->root().installTooltip(tip);
    frame->root().showTooltip({630, 100}, "Bet here");
    // The tip is 100 wide, so starting at 539 it ends at 639, inside the 640 pixel screen, where
    // starting at 630 would run off it. Its bottom edge, 74 + 20 = 94, lies 6 above the requested
    // y.
    EXPECT_EQ(tip.getLocation(), (zvt::Point{539, 74}));
    EXPECT_EQ(tip.getText(), "Bet here");
    EXPECT_TRUE(tip.isShowing());
    // Pins the exact limit: after kTooltipMessages messages the tip is still up, and the next one
    // hides it.
    for (int i = 0; i < Frame::kTooltipMessages; ++i) {
        send(mouse(MessageKind::MouseMove, 10, 10));
    }
    EXPECT_TRUE(tip.isShowing());
    send(mouse(MessageKind::MouseMove, 10, 10));
    EXPECT_FALSE(tip.isShowing());
}

TEST_F(FrameTest, ShowsATooltipASecondAfterTheMouseEntered)
{
    Block tip({0, 0, 80, 16});
    frame->root().installTooltip(tip);
    left.setTooltip("Blue");
    send(mouse(MessageKind::MouseMove, 150, 150));
    zvt::TimerService& timers = zvt::TimerService::instance();
    // The timers follow real time but act only when tick is called, hence the loop, which gives up
    // after 3 seconds. Installing the tip must have hidden it; otherwise the loop would end at
    // once and the check for 950 ms would fail.
    const auto start = std::chrono::steady_clock::now();
    while (!tip.isShowing() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        timers.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(tip.isShowing());
    // The bound is a little under a second because the clock is started only after the mouse
    // message has been handled.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
    EXPECT_EQ(tip.getText(), "Blue");
    send(mouse(MessageKind::MouseMove, 350, 150));
    EXPECT_FALSE(tip.isShowing());
}

TEST_F(FrameTest, ShowsFatalReportsInThePlatformMessageBox)
{
    zvt_test::ThrowingExit throwing;
    // The handler turns the exit into an exception that the test can catch. It is a local object,
    // so the pointer has to be withdrawn below before the object goes out of scope.
    zvt::Log::setExitHandler(&throwing);
    // Must give the line of the reportFatal call, since the report names the place where
    // ReportSource is built. Nothing, not even a comment, may be put between this line and the
    // next.
    const auto line = __LINE__ + 1;
    EXPECT_THROW(zvt::Log::reportFatal(zvt::ReportSource("zvt/src/Test"), "boom"), zvt_test::FatalReported);
    zvt::Log::setExitHandler(nullptr);
    ASSERT_EQ(backEnd.messageBox().shown().size(), 1U);
    EXPECT_EQ(backEnd.messageBox().shown()[0].title, "Error");
    EXPECT_EQ(backEnd.messageBox().shown()[0].text, "zvt/src/Test(" + std::to_string(line) + ") : boom");
}

TEST_F(FrameTest, SavesTheBackBufferAsAPng)
{
    ASSERT_TRUE(frame->saveScreenshot((directory.path() / "shot.png").string()));
    const std::string bytes = directory.read("shot.png");
    const auto image = zvt::platform::PngReader::read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(image);
    EXPECT_EQ((std::array{image->width, image->height}), (std::array{640, 480}));
    // The image holds red, green and blue in this order, so the 0xFF0000FF of the left block reads
    // as 0, 0, 255.
    const std::uint8_t* pixel = image->pixelAt(150, 150);
    EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2]}), (std::array<std::uint8_t, 3>{0, 0, 255}));
}

TEST_F(FrameTest, APaintMessageRepaintsEverything)
{
    const int leftPaints = left.paints;
    const int rightPaints = right.paints;
    // Paint leads to a presentation without any call to present, and both blocks are painted
    // exactly once although nothing was flagged as dirty.
    send(plain(MessageKind::Paint));
    EXPECT_EQ(backEnd.window().presentCount(), 2);
    EXPECT_EQ((std::array{left.paints, right.paints}), (std::array{leftPaints + 1, rightPaints + 1}));
}

struct SixteenBitFrameTest : FrameTest {
    // The masks give five bits to red, six to green and five to blue, so pixels need converting on
    // their way to the display.
    SixteenBitFrameTest() : FrameTest(DisplayFormat{16, 0xF800, 0x07E0, 0x001F}) {}
};

TEST_F(SixteenBitFrameTest, ConvertsTheBackBufferToTheDisplayFormat)
{
    // Pure green and pure blue have all bits of their channel set and therefore survive the
    // narrower format unchanged.
    EXPECT_EQ(shown(350, 150), 0xFF00FF00U);
    EXPECT_EQ(shown(150, 150), 0xFF0000FFU);
    EXPECT_EQ(zvt::ImageCache::ditherByDefault(), zvt::DitherRequest::On);
}

TEST(PixelConversion, WritesEachDisplayFormat)
{
    // Green 0xFF keeps its top six bits, 0x3F, shifted by 5 to 0x07E0. With five bits it is 0x1F
    // shifted by 5, or 0x03E0.
    EXPECT_EQ(zvt::PixelConverter::toRgb565(0x0000FF00), 0x07E0);
    EXPECT_EQ(zvt::PixelConverter::toRgb555(0x0000FF00), 0x03E0);
    EXPECT_EQ(zvt::PixelConverter::toRgb565(0x00FF00FF), 0xF81F);
    zvt::platform::Surface source(2, 1);
    source.setPixel(0, 0, 0x00112233);
    source.setPixel(1, 0, 0x00445566);
    std::array<std::uint8_t, 6> bytes{};
    // Two pixels of three bytes fill the 6 bytes. Each is written lowest byte first, so 0x112233
    // becomes 33, 22, 11.
    const zvt::platform::DisplayLock lock{bytes.data(), 6};
    EXPECT_EQ(zvt::PixelConverter::convert(source, {0, 0, 2, 1}, lock, DisplayFormat{24, 0xFF0000, 0xFF00, 0xFF}),
              zvt::ConversionResult::Converted);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0x33, 0x22, 0x11, 0x66, 0x55, 0x44}));
    // Here the red and green masks share the bit 0x0400, so the format is neither 565 nor 555. The
    // converter answers with a result code and leaves the reaction to its caller.
    EXPECT_EQ(zvt::PixelConverter::convert(source, {0, 0, 2, 1}, lock, DisplayFormat{16, 0x7C00, 0x07E0, 0x001F}),
              zvt::ConversionResult::UnsupportedFormat);
}

TEST(FrameCreation, TakesTitleIconAndPointersFromConfiguration)
{
    WorkingDirectory directory;
    const zvt_test::Bytes picture =
        zvt_test::ImageFixtures::encode(zvt_test::ImageFixtures::png(zvt::platform::PngImage::Layout::Rgba, 4, 4,
                                                                     std::vector<std::uint8_t>(64, 200)));
    zvt_test::ImageFixtures::write((directory.path() / "hand.png").string(), picture);
    zvt_test::ImageFixtures::write((directory.path() / "Icon.png").string(), picture);
    // Has to be loaded before Frame::create, which takes the title, icon and pointers from it. The
    // icon is configured as icon.png but stored as Icon.png, so the lookup must ignore case.
    const zvt_test::Configuration configuration(
        directory, {"CASINO.NAME=Tabrina", "zvt.icon.file=icon.png", "zvt.cursors.hotspot.file=hand.png", "zvt.cursors.hotspot.hotspot=1,1"},
        {"CASINO", "zvt"});
    HeadlessBackEnd backEnd;
    RecordingExit exits;
    const std::unique_ptr<Frame> frame = Frame::create(backEnd, exits);
    EXPECT_EQ(backEnd.window().title(), "Tabrina");
    EXPECT_EQ(backEnd.window().iconSize(), (zvt::Size{4, 4}));
    EXPECT_TRUE(backEnd.cursors().hasImage(zvt::platform::CursorShape::Hotspot));
    EXPECT_FALSE(backEnd.cursors().hasImage(zvt::platform::CursorShape::Arrow));
}

TEST(FrameCreation, APaletteDisplayCannotRunTheGame)
{
    HeadlessBackEnd backEnd(DisplayFormat{8, 0, 0, 0});
    RecordingExit exits;
    // Creation yields null and leaves no current frame behind; the player learns the reason from
    // the one message box.
    EXPECT_FALSE(Frame::create(backEnd, exits));
    EXPECT_EQ(Frame::current(), nullptr);
    ASSERT_EQ(backEnd.messageBox().shown().size(), 1U);
    EXPECT_EQ(backEnd.messageBox().shown()[0].text, "This game will not run in 256 color mode.");
}

TEST(FrameCreation, AnOddSixteenBitDisplayIsAFatalError)
{
    // Red and blue have changed places compared with the 565 masks. Creation still succeeds, and
    // the fatal error comes with the first present.
    HeadlessBackEnd backEnd(DisplayFormat{16, 0x001F, 0x07E0, 0xF800});
    RecordingExit exits;
    zvt_test::ThrowingExit throwing;
    zvt::Log::setExitHandler(&throwing);
    const std::unique_ptr<Frame> frame = Frame::create(backEnd, exits);
    EXPECT_THROW(frame->present(), zvt_test::FatalReported);
    zvt::Log::setExitHandler(nullptr);
    EXPECT_NE(backEnd.messageBox().shown().at(0).text.find("): Unsupported 16 bit format"), std::string::npos);
}

TEST(FrameCreation, WithoutAScreenTheRootWritesItsError)
{
    WorkingDirectory directory;
    // The fonts are set up before the frame presents, because the root needs one to write its
    // message.
    zvt_test::DejaVuFonts fonts(directory);
    HeadlessBackEnd backEnd;
    RecordingExit exits;
    const std::unique_ptr<Frame> frame = Frame::create(backEnd, exits);
    frame->present();
    const zvt::platform::Surface shown = backEnd.window().capture();
    int white = 0;
    // Counts fully white pixels along row 8. More than 5 shows that text was drawn, without tying
    // the test to exact glyph shapes.
    for (std::int32_t x = 0; x < 300; ++x) {
        white += shown.pixel(x, 8) == 0xFFFFFFFF ? 1 : 0;
    }
    EXPECT_GT(white, 5);
}

}  // namespace

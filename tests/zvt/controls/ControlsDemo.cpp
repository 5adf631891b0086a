// The controls on a real window: a scene of a button bar that slides up from the bottom, a
// panel that fades out, a looping animation, a progress bar, a text field and the message box,
// driven with xdotool under X (the test command provides DISPLAY, e.g. from an Xvfb).
#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "base/TimerService.h"
#include "gui/Animation.h"
#include "gui/Button.h"
#include "gui/ButtonBar.h"
#include "gui/Frame.h"
#include "gui/InputText.h"
#include "gui/Label.h"
#include "gui/MessageBox.h"
#include "gui/ProgressBar.h"
#include "gui/Scrollbar.h"
#include "gui/Transitions.h"
#include "gui/ZContainer.h"
#include "platform/PngWriter.h"
#include "platform/SdlBackEnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to the spawned commands so that
// xdotool inherits DISPLAY and reaches the same X server as the window.
extern char** environ;

namespace {

using zvt::Event;
using zvt::Frame;
using zvt::platform::PngImage;
using zvt_test::Block;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
using zvt_test::ImageFixtures;

// An upper limit, not a delay: pumpUntil returns as soon as its condition holds, so a generous
// value costs time only when a step fails.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr std::uint32_t kFelt = 0xFF205020U;       // 0xAABBGGRR
constexpr std::uint32_t kWood = 0xFF2050A0U;
constexpr std::uint32_t kPanel = 0xFF802020U;
constexpr std::int32_t kFadeButtonId = 7;

// Runs a command found through PATH and blocks until it ends. The result is its exit code, or -1
// when it could not be started or waited for, or was ended by a signal. The list must not be
// empty, because its first entry names the program.
int run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers refer into the caller's strings, which outlive the call. The cast is needed
        // only because the spawn interface takes char* entries; it does not write through them.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument array has no length of its own, so the spawn call finds its end by this null.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Unlike most POSIX calls, this one returns the error number itself, so anything but 0 is a
    // failure.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes a PNG filled with one colour. The lowest byte of the colour goes out first, which gives
// the R, G, B, A order of the Rgba layout: kWood, 0xFF2050A0, becomes A0 50 20 FF for each pixel.
void writePicture(const zvt_test::WorkingDirectory& directory, const std::string& name, std::int32_t width, std::int32_t height,
                  std::uint32_t colour)
{
    std::vector<std::uint8_t> samples;
    for (std::int32_t i = 0; i < width * height; ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            samples.push_back(static_cast<std::uint8_t>(colour >> shift));
        }
    }
    ImageFixtures::write((directory.path() / name).string(),
                         ImageFixtures::encode(ImageFixtures::png(PngImage::Layout::Rgba, width, height, samples)));
}

// The pictures of the scene, written before anything is built from them.
struct Pictures {
    // The file names must match those in kSceneKeys, and the directory must be the one the
    // configuration is built on.
    explicit Pictures(const zvt_test::WorkingDirectory& directory)
    {
        writePicture(directory, "wood.png", 640, 60, kWood);
        writePicture(directory, "up.png", 90, 36, 0xFF30A0E0U);
        writePicture(directory, "down.png", 90, 36, 0xFF1060A0U);
        writePicture(directory, "field.png", 200, 28, 0xFFFFFFFFU);
        writePicture(directory, "spot.png", 1, 1, 0xFFE0A040U);
        writePicture(directory, "box.png", 360, 160, 0xFF404040U);
        writePicture(directory, "free.png", 1, 1, 0xFF606060U);
        writePicture(directory, "filled.png", 1, 1, 0xFF00C000U);
        writePicture(directory, "arrow.png", 12, 12, 0xFFD0D0D0U);
        writePicture(directory, "track.png", 12, 8, 0xFF303030U);
        writePicture(directory, "thumb-end.png", 12, 3, 0xFFFFFFFFU);
        writePicture(directory, "thumb.png", 12, 6, 0xFFB0B0B0U);
        // Red, yellow, green and blue, so that the screenshots show which frame of the animation
        // was up.
        const std::uint32_t frames[] = {0xFF0000FFU, 0xFF00FFFFU, 0xFF00FF00U, 0xFFFF0000U};
        for (int i = 0; i < 4; ++i) {
            writePicture(directory, "frame" + std::to_string(i) + ".png", 60, 60, frames[i]);
        }
    }
};

// The numbers here are tied to the click points and pixel checks in the test, so change them
// together. The bar is 60 high at y 420 and ends at the scene's lower edge, 480; sliding it by 48
// leaves 12, exactly the height of its slider. Text colours and backgrounds are written as RRGGBB,
// the reverse of the picture constants above.
const std::initializer_list<std::string_view> kSceneKeys = {
    "demo.bar.Component.x=0", "demo.bar.Component.y=420", "demo.bar.Component.width=640", "demo.bar.Component.height=60",
    "demo.bar.ButtonBar.hideTime=400", "demo.bar.ButtonBar.method=SlideByValue", "demo.bar.ButtonBar.slideValue=48",
    "demo.bar.ButtonBar.Background.Images.elements=1", "demo.bar.ButtonBar.Background.Images(0).Image.Bitmap.file=wood.png",
    "demo.bar.ButtonBar.Slider.Component.width=640", "demo.bar.ButtonBar.Slider.Component.height=12",
    "demo.bar.ButtonBar.ButtonContainer.Component.x=0", "demo.bar.ButtonBar.ButtonContainer.Component.y=16",
    "demo.bar.ButtonBar.ButtonContainer.Component.width=640", "demo.bar.ButtonBar.ButtonContainer.Component.height=40",
    "demo.button.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
    "demo.button.Button.downAndUntoggledAndEnabled.CompoundBitmap.center.file=down.png",
    "demo.button.Component.textalignment=CENTERMIDDLE", "demo.button.Component.text=Fade",
    "demo.field.Component.x=220", "demo.field.Component.y=60", "demo.field.InputText.CompoundBitmap.center.file=field.png",
    "demo.field.Component.textcolor=000000", "demo.field.InputText.SelForeground=FFFFFF",
    "ZVT.CONTROLS.WHITESPOT.Bitmap.file=spot.png",
    "demo.panel.Component.x=40", "demo.panel.Component.y=140", "demo.panel.Component.width=240",
    "demo.panel.Component.height=120", "demo.panel.Component.bgcolor=202080", "demo.panel.Component.text=This panel fades out",
    "demo.panel.Label.paddingX=10", "demo.panel.Label.paddingY=10", "demo.panel.Label.outlineThickness=2",
    "demo.spin.Component.x=420", "demo.spin.Component.y=160", "demo.spin.Animation.delayBetweenFrames=100",
    "demo.spin.Animation.numberOfRepetitions=-1", "demo.spin.Animation.FrameBitmaps.Elements=4",
    "demo.spin.Animation.FrameBitmaps(0).file=frame0.png", "demo.spin.Animation.FrameBitmaps(1).file=frame1.png",
    "demo.spin.Animation.FrameBitmaps(2).file=frame2.png", "demo.spin.Animation.FrameBitmaps(3).file=frame3.png",
    "demo.progress.Component.x=380", "demo.progress.Component.y=300", "demo.progress.Component.width=200",
    "demo.progress.Component.height=24", "demo.progress.ProgressBar.showPercent=true",
    "demo.progress.ProgressBar.freeSpace.file=free.png", "demo.progress.ProgressBar.filledSpace.file=filled.png",
    "demo.notes.Component.x=40", "demo.notes.Component.y=300", "demo.notes.Component.width=280",
    "demo.notes.Component.height=56", "demo.notes.Component.bgcolor=204020", "demo.notes.Label.paddingX=6",
    "demo.notes.Label.paddingY=4", "demo.notes.Label.showScrollbarIfNecessary=true",
    "demo.notes.Label.VerticalScrollbar.Component.width=12",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.buttonValueDown.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=arrow.png",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.buttonValueUp.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=arrow.png",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.freeSpace.file=track.png",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.thumbBeg.file=thumb-end.png",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.thumbCenter.file=thumb.png",
    "demo.notes.Label.VerticalScrollbar.Scrollbar.thumbEnd.file=thumb-end.png",
    "demo.box.Container.border.CompoundBitmap.center.file=box.png", "demo.box.Component.width=360",
    "demo.box.Component.height=160", "demo.box.MessageBox.ButtonSpacingX=12",
    "demo.box.MessageBox.Message.Component.x=20", "demo.box.MessageBox.Message.Component.y=20",
    "demo.box.MessageBox.Message.Component.width=320", "demo.box.MessageBox.Message.Component.height=70",
    "demo.box.MessageBox.Message.Component.textalignment=CENTERMIDDLE",
    "demo.box.MessageBox.Buttons.ok.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
    "demo.box.MessageBox.Buttons.ok.Component.y=112", "demo.box.MessageBox.Buttons.cancel.Component.y=112",
    "demo.box.MessageBox.Buttons.ok.Component.text=OK", "demo.box.MessageBox.Buttons.ok.Component.textalignment=CENTERMIDDLE",
    "demo.box.MessageBox.Buttons.cancel.Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=up.png",
    "demo.box.MessageBox.Buttons.cancel.Component.text=Cancel",
    "demo.box.MessageBox.Buttons.cancel.Component.textalignment=CENTERMIDDLE",
};

// Shows the message box when the field is committed with Enter.
class Greeter : public zvt::EventListener {
public:
    // Keeps only a reference, so the frame must outlive the listener; in the test the frame
    // belongs to the fixture and the listener is a local.
    explicit Greeter(Frame& frame) : frame_(frame) {}
    void onEvent(const Event& event) override
    {
        // The greeting is read from the event's source, so the listener works for whichever field
        // it is added to, and an event without a source is passed over.
        if (event.type == zvt::TEXT_COMMITTED && event.source != nullptr) {
            frame_.root().showMessageBox(1, "Welcome to the table, " + event.source->getText() + "!");
        }
    }

private:
    Frame& frame_;
};

// Fades the panel out on a click of the bar's button.
class Fader : public zvt::EventListener {
public:
    // Both references must stay valid while the listener can be called. The test declares the
    // transitions and the panel before it, so they are destroyed after it.
    Fader(zvt::Transitions& transitions, zvt::Component& panel) : transitions_(transitions), panel_(panel) {}
    void onEvent(const Event& event) override
    {
        // Neither the source nor the button's id is looked at: any click that arrives hides the
        // panel, so this listener belongs on the Fade button alone.
        if (event.type == zvt::CLICKED) {
            transitions_.show(panel_, false);
        }
    }

private:
    zvt::Transitions& transitions_;
    zvt::Component& panel_;
};

// Member order carries the set-up. The directory comes first because the fonts, pictures and
// configuration are built on it, and the pictures are on disk before the keys that name them are
// loaded. The frame comes last, so it is destroyed before the screen, exit recorder and back end
// it was given.
struct ControlsDemo : testing::Test {
    // Without a display no back end is created, and the frame stays null. The failure is added
    // rather than asserted because a fatal assertion returns a value, which a constructor cannot
    // do; the test itself then stops at its check of the frame.
    ControlsDemo()
    {
        std::string error;
        backEnd = zvt::platform::SdlBackEnd::create(error);
        if (!backEnd) {
            ADD_FAILURE() << "no window: " << error;
            return;
        }
        frame = Frame::create(*backEnd, exits);
        frame->root().pushScreen(screen);
        // The tab group is in place before the test body builds any control, as the text field is
        // to take the keyboard focus later.
        frame->input().pushTabGroup(screen);
        backEnd->window().show();
    }

    template <typename Done>
    bool pumpUntil(const Done& done, std::chrono::milliseconds patience = kPatience)
    {
        // The qualification is needed: inside the struct the plain name would find this member and
        // not the support function.
        return zvt_test::pumpUntil(*frame, done, patience);
    }
    void pumpFor(std::chrono::milliseconds time)
    {
        // The condition never holds, so the frame is pumped for the whole time. A plain sleep
        // would leave messages, timers and painting standing still.
        pumpUntil([] { return false; }, time);
    }
    // A click of X at a point of the scene.
    void click(std::int32_t x, std::int32_t y)
    {
        // xdotool moves the pointer in screen coordinates, and the window may be placed anywhere,
        // so its corner is added to the scene's point.
        const zvt::Point corner = backEnd->window().screenPosition();
        // With --sync the button is pressed only after the pointer has arrived. A failed assertion
        // here returns from this helper alone; the test goes on to its next check.
        ASSERT_EQ(run({"xdotool", "mousemove", "--sync", std::to_string(corner.x + x), std::to_string(corner.y + y), "click", "1"}), 0);
    }
    // The back buffer's colour at a point, as 0x00BBGGRR.
    std::uint32_t pixel(std::int32_t x, std::int32_t y)
    {
        const std::uint32_t shown = frame->backBuffer().surface().pixel(x, y);
        // Swaps the lowest and third bytes and drops the top one, so results compare with the
        // picture constants masked by 0xFFFFFF. A stored 0xFFA05020 comes back as 0x2050A0, the
        // wood colour.
        return ((shown & 0xFFU) << 16) | (shown & 0xFF00U) | ((shown >> 16) & 0xFFU);
    }
    void screenshot(const std::string& name)
    {
        // The capture is taken from the window, so the current scene has to be presented first.
        frame->present();
        zvt::platform::PngWriter::saveSurface(backEnd->window().capture(), std::string(DEMO_OUTPUT) + "/" + name);
    }

    zvt_test::WorkingDirectory directory;
    zvt_test::DejaVuFonts fonts{directory};
    Pictures pictures{directory};
    Configuration keys{directory, kSceneKeys, {"demo", "ZVT"}};
    Configuration title{directory, {"CASINO.NAME=Tabrina controls demo"}, {"CASINO"}};
    zvt::ZContainer screen;
    std::unique_ptr<zvt::platform::BackEnd> backEnd;
    zvt_test::RecordingExit exits;
    std::unique_ptr<Frame> frame;
};

// One long session whose steps build on each other: scroll the notes, slide the bar up, fade the
// panel, type a name, answer the box. Input travels through the X server and arrives some time
// later, so each action is followed by a pump until its effect shows, never by an immediate check.
TEST_F(ControlsDemo, ClicksAndTypingDriveTheControls)
{
    ASSERT_TRUE(frame);
    // Covers the whole scene behind the other controls, and is what must be seen where the panel
    // was once it has faded.
    Block felt({0, 0, 640, 480}, kFelt);
    screen.addChild(felt, 0);
    zvt::Label panel("demo.panel");
    panel.setHome(panel.getLocation());
    screen.addChild(panel, 1);
    zvt::Animation spinner("demo.spin");
    screen.addChild(spinner, 1);
    zvt::ProgressBar progress("demo.progress");
    progress.setLabel("Loading");
    progress.setValue(60);
    screen.addChild(progress, 1);
    zvt::Label notes("demo.notes");
    // Long enough to overflow a label only 56 high, which is what brings up the scrollbar the
    // first clicks need.
    notes.setText("House rules: the dealer stands on all 17s. Blackjack pays 3 to 2. Insurance pays 2 to 1. "
                  "Double down on any two cards. Split up to three times. Surrender is not offered. "
                  "The shoe holds six decks and is shuffled after every round.");
    screen.addChild(notes, 1);
    zvt::InputText field("demo.field", 0);
    screen.addChild(field, 1);
    zvt::ButtonBar bar("demo.bar", zvt::Orientation::Horizontal);
    screen.addChild(bar, 2);
    zvt::Button fadeButton("demo.button");
    fadeButton.setUserDefinedId(kFadeButtonId);
    bar.buttons().addChild(fadeButton, {zvt::BoxAlignment::Centre, zvt::Relayout::Keep, 0, 0});
    bar.buttons().layout(0);
    zvt::MessageBox box("demo.box");
    frame->root().installMessageBox(box);

    zvt::Transitions panelTransitions;
    panelTransitions.add(panel, 600, zvt::StartState::Shown, zvt::TransitionMode::Fade, zvt::SlideAxis::Horizontal, 0, 0);
    Fader fader(panelTransitions, panel);
    fadeButton.actionEvents().addListener(fader);
    Greeter greeter(*frame);
    field.editorEvents().addListener(greeter);
    EventRecorder barEvents;
    bar.transitions().finishEvents().addListener(barEvents);
    EventRecorder panelEvents;
    panelTransitions.finishEvents().addListener(panelEvents);
    EventRecorder fieldEvents;
    field.editorEvents().addListener(fieldEvents);
    EventRecorder frames;
    spinner.animationEvents().addListener(frames);
    EventRecorder answers;
    box.resultEvents().addListener(answers);
    // Started after the recorder is attached, so the frames counted at the end include the first
    // ones.
    spinner.start();

    pumpFor(std::chrono::milliseconds(600));
    screenshot("controls-demo-1-start.png");
    ASSERT_TRUE(notes.isScrollbarShown());
    // This is (314, 350). The scrollbar is 12 wide and its arrow picture 12 by 12, so 6 in from
    // the label's right and lower edges is the arrow's middle.
    click(40 + 280 - 6, 300 + 56 - 6);  // the value-up arrow at the bottom of the notes' bar
    ASSERT_TRUE(pumpUntil([&] { return notes.scrollOffset() > 0; }));
    // The wheel and the keys scroll the notes too, once a click has given them the focus.
    const std::int32_t byArrow = notes.scrollOffset();
    // A point in the text, left of the scrollbar, so that the click gives the focus without
    // scrolling.
    click(100, 320);
    ASSERT_TRUE(pumpUntil([&] { return frame->input().getFocus() == &notes; }));
    ASSERT_EQ(run({"xdotool", "click", "5"}), 0);  // one notch down
    ASSERT_TRUE(pumpUntil([&] { return notes.scrollOffset() > byArrow; }));
    ASSERT_EQ(run({"xdotool", "key", "End"}), 0);
    // End must reach the scrollbar's own maximum, so the test does not depend on how the font
    // wraps the text.
    ASSERT_TRUE(pumpUntil([&] { return notes.scrollOffset() == notes.scrollbar()->getMaximum(); }));
    screenshot("controls-demo-1b-notes-end.png");
    ASSERT_EQ(run({"xdotool", "key", "Home"}), 0);
    ASSERT_TRUE(pumpUntil([&] { return notes.scrollOffset() == 0; }));
    // Home position 420 plus the slide value 48.
    EXPECT_EQ(bar.getY(), 468);  // hidden but for the slider strip
    // The configured background 202080 is RRGGBB, so it reads as 802020 in the order pixel
    // returns. The point lies inside the panel, below its line of text.
    EXPECT_EQ(pixel(100, 200), 0x802020U);

    // The strip still visible runs from 468 to 480, and 474 is its middle.
    click(320, 474);  // the slider
    ASSERT_TRUE(pumpUntil([&] { return !barEvents.ofType(zvt::TRANSITION_FINISHED).empty(); }));
    // In a finish event b tells which way the transition went: 1 after this show, 0 after the
    // panel's hide below.
    EXPECT_EQ(barEvents.events[0].b, 1);
    EXPECT_EQ(bar.getY(), 420);
    // The event can come before the final state is painted, and pixel reads the back buffer
    // without presenting, so the frame gets a little longer.
    pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(pixel(10, 440), kWood & 0xFFFFFFU);

    // y is 454: the bar's top at 420, 16 down to its button container, and half of the button's
    // 36.
    click(320, 420 + 16 + 18);  // the Fade button in the middle of the bar
    ASSERT_TRUE(pumpUntil([&] { return !panelEvents.ofType(zvt::TRANSITION_FINISHED).empty(); }));
    EXPECT_EQ(panelEvents.events[0].b, 0);
    EXPECT_FALSE(panel.isShowing());
    pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(pixel(100, 200), kFelt & 0xFFFFFFU);

    click(230, 74);  // the text field
    ASSERT_TRUE(pumpUntil([&] { return frame->input().getFocus() == &field; }));
    // The pause of 60 ms between keys spreads the typing out; the wait below is still needed,
    // since xdotool can end before the last letter has been handled.
    ASSERT_EQ(run({"xdotool", "type", "--delay", "60", "Alice"}), 0);
    ASSERT_TRUE(pumpUntil([&] { return field.getText() == "Alice"; }));
    screenshot("controls-demo-2-typed.png");
    ASSERT_EQ(run({"xdotool", "key", "Return"}), 0);
    // Return makes the field commit its text, and the Greeter answers that event by raising the
    // box.
    ASSERT_TRUE(pumpUntil([&] { return frame->root().isMessageBoxUp(); }));
    ASSERT_EQ(fieldEvents.ofType(zvt::TEXT_COMMITTED).size(), 1U);
    pumpFor(std::chrono::milliseconds(200));
    screenshot("controls-demo-3-message-box.png");
    EXPECT_EQ(box.getText(), "Welcome to the table, Alice!");
    EXPECT_EQ(frame->input().getFocus(), &box.button(1));

    // The box places its buttons itself, so the middle of the button is taken from its actual size
    // and position. The point counts from the scene's corner, as click adds the window's position.
    const zvt::Point ok = box.button(1).toScreen({box.button(1).getWidth() / 2, box.button(1).getHeight() / 2});
    click(ok.x, ok.y);
    ASSERT_TRUE(pumpUntil([&] { return !answers.ofType(zvt::CLICKED).empty(); }));
    EXPECT_EQ(answers.ofType(zvt::CLICKED)[0].b, 1);
    // The answer and the closing of the box are awaited separately, so the test does not rely on
    // their order.
    ASSERT_TRUE(pumpUntil([&] { return !frame->root().isMessageBoxUp(); }));
    pumpFor(std::chrono::milliseconds(200));
    screenshot("controls-demo-4-answered.png");
    // The fixed pumps alone add up to 1200 ms, about 12 frames at 100 ms each, so more than 10 is
    // expected even if every other wait ends at once.
    EXPECT_GT(frames.ofType(zvt::ANIMATION_FRAME_SHOWN).size(), 10U);
    EXPECT_TRUE(spinner.isRunning());
    EXPECT_EQ(progress.getText(), "Loading  60 %");
}

}  // namespace

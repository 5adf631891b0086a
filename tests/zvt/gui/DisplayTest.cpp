// Tests on the real window: an X display from DISPLAY (the test command is expected to start
// one, e.g. Xvfb :99 -screen 0 1024x768x24 with DISPLAY=:99), or else an Xvfb of their own.
#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "base/TimerService.h"
#include "gui/Frame.h"
#include "gui/ZContainer.h"
#include "platform/PngWriter.h"
#include "platform/SdlBackEnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives child processes the current
// environment, including a DISPLAY set below.
extern char** environ;

namespace {

using zvt::Bitmap;
using zvt::Event;
using zvt::Frame;
using zvt::ImageKind;
using zvt::ZContainer;
using zvt::platform::PngImage;
using zvt_test::Block;
using zvt_test::Configuration;
using zvt_test::DejaVuFonts;
using zvt_test::ImageFixtures;
using zvt_test::RecordingExit;
using zvt_test::WorkingDirectory;

// Upper limit both for the start of the X server and for pumpUntil when no other patience is
// given.
constexpr auto kPatience = std::chrono::seconds(10);

// Starts a program found through PATH without waiting for it and returns its process id, or -1 if
// it could not be started. The list must not be empty, since its first entry names the program.
// The caller has to collect the process with waitpid.
pid_t spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow the strings in `arguments`, which outlive the call. The cast only
        // satisfies the C signature.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

// Runs a program to its end and returns its exit code. A failed start, a failed wait and death by
// a signal all give -1, so a check for 0 covers them too.
int run(const std::vector<std::string>& arguments)
{
    const pid_t pid = spawn(arguments);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An Xvfb of the tests' own when no display was given.
class DisplayEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // An empty DISPLAY counts as none. When one is given, server_ stays -1 and TearDown has
        // nothing to stop.
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0') {
            return;
        }
        for (int number = 99; number < 200; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            // Either file marks the display number as taken, so the search moves on to the next
            // one.
            if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) {
                continue;
            }
            server_ = spawn({"Xvfb", ":" + std::to_string(number), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            const auto start = std::chrono::steady_clock::now();
            // The socket appears once the server can be reached. If the start failed, server_ is
            // -1 and the loop ends at once instead of using up the ten seconds.
            while (server_ > 0 && !std::filesystem::exists(socket) && std::chrono::steady_clock::now() - start < kPatience) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            // Has to happen before the first back end is created. Google Test sets up its
            // environments before it constructs any fixture, and xdotool later inherits the value.
            setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
            return;
        }
    }

    void TearDown() override
    {
        // The guard matters: kill with -1 would signal every process the user may signal. The
        // waitpid afterwards keeps the ended server from staying behind as a zombie.
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

private:
    pid_t server_ = -1;
};

// Draws one bitmap at its location, the way a picture control does.
class Picture : public zvt::Component {
public:
    // The bitmap is loaded in the initializer list, so its size is known when the component takes
    // it over.
    explicit Picture(const std::string& file, zvt::Point at) : bitmap_(file)
    {
        setLocation(at);
        setSize(bitmap_.getWidth(), bitmap_.getHeight());
    }
    // Painting uses the component's own coordinates, so (0, 0) is its top left corner wherever it
    // is placed.
    void paint(Bitmap& bitmap) override { bitmap.draw(bitmap_, 0, 0); }

private:
    Bitmap bitmap_;
};

// One line of text in the component's font and colours.
class Caption : public zvt::Component {
public:
    // Takes the font as a plain pointer. The test that acquired it also releases it.
    Caption(std::string_view text, zvt::Rect bounds, zvt::Font* font)
    {
        setText(text);
        setFont(font);
        setLocation(bounds.left, bounds.top);
        setSize(static_cast<std::int32_t>(bounds.width()), static_cast<std::int32_t>(bounds.height()));
        setTextColor(0x0000D7FF);  // gold, 0xBBGGRR
    }
    void paint(Bitmap& bitmap) override
    {
        // A local copy, so the shadow and the centring apply to this painting and not to the
        // component's stored style.
        zvt::TextStyle style = textStyle();
        style.hasShadow = true;
        style.alignment = zvt::TextAlignment(zvt::TextAlignment::CENTER | zvt::TextAlignment::MIDDLE);
        bitmap.drawTextInRect(getFont(), {0, 0, getWidth(), getHeight()}, text(), style, zvt::TextWrap::SingleLine);
    }
};

// Opens a real window with an empty screen for each test. If there is no back end the frame stays
// null, which is why each test first asserts it.
struct WindowTest : testing::Test {
    WindowTest()
    {
        std::string error;
        backEnd = zvt::platform::SdlBackEnd::create(error);
        if (!backEnd) {
            // A fatal assertion cannot be used in a constructor, so the failure is recorded and
            // the constructor returns.
            ADD_FAILURE() << "no window: " << error;
            return;
        }
        frame = Frame::create(*backEnd, exits);
        frame->root().pushScreen(*screen);
        backEnd->window().show();
    }

    // Handles the window's messages and runs the timers for a while, or until `done`.
    template <typename Done>
    bool pumpUntil(const Done& done, std::chrono::milliseconds patience = kPatience)
    {
        return zvt_test::pumpUntil(*frame, done, patience);
    }

    static void save(const zvt::platform::Surface& surface, const std::string& name)
    {
        zvt::platform::PngWriter::saveSurface(surface, std::string(DISPLAY_TEST_OUTPUT) + "/" + name);
    }

    // The order counts. Fonts and title are in place before the constructor body creates the
    // frame, and the frame, declared last, is destroyed before the screen, back end and exit
    // recorder it was given.
    WorkingDirectory directory;
    DejaVuFonts fonts{directory};
    Configuration title{directory, {"CASINO.NAME=Tabrina display test"}, {"CASINO"}};
    std::unique_ptr<ZContainer> screen = std::make_unique<ZContainer>();
    std::unique_ptr<zvt::platform::BackEnd> backEnd;
    RecordingExit exits;
    std::unique_ptr<Frame> frame;
};

TEST_F(WindowTest, ShowsTheSceneAsTheBackBufferHasIt)
{
    ASSERT_TRUE(frame);
    // A green felt from a JPEG, a red opaque square, a white disc at half alpha from a PNG,
    // and gold text with a shadow.
    zvt::platform::Surface felt(640, 480);
    for (std::int32_t y = 0; y < 480; ++y) {
        // Green grows by one every eight rows, from 60 at the top to 60 + 479 / 8 = 119 at the
        // bottom.
        felt.fill({0, y, 640, y + 1}, 0xFF000000U | static_cast<std::uint32_t>(60 + y / 8) << 8 | 0x10);
    }
    ImageFixtures::write((directory.path() / "felt.jpg").string(), ImageFixtures::jpeg(felt));
    std::vector<std::uint8_t> disc;
    for (std::int32_t y = 0; y < 120; ++y) {
        for (std::int32_t x = 0; x < 120; ++x) {
            // A disc of radius 55 in a 120 by 120 picture. Placed at (140, 120), its centre falls
            // on (200, 180), across the right edge of the red square.
            const bool inside = (x - 60) * (x - 60) + (y - 60) * (y - 60) < 55 * 55;
            disc.insert(disc.end(), {255, 255, 255, static_cast<std::uint8_t>(inside ? 128 : 0)});
        }
    }
    ImageFixtures::write((directory.path() / "disc.png").string(),
                         ImageFixtures::encode(ImageFixtures::png(PngImage::Layout::Rgba, 120, 120, disc)));
    Picture background("felt.jpg", {0, 0});
    Block square({80, 80, 200, 200}, 0xFFFF0000);
    Picture glass("disc.png", {140, 120});
    zvt::Font* big = zvt::FontManager::acquireFont(zvt::FontManager::SERIF, 48, {zvt::FontWeight::Bold});
    Caption caption("Tabrina", {260, 300, 620, 380}, big);
    // Rising depths put each picture above the one before, so the disc blends over both the felt
    // and the square.
    screen->addChild(background, 0);
    screen->addChild(square, 1);
    screen->addChild(glass, 2);
    screen->addChild(caption, 3);

    // Waits until no area is left to be repainted; before that, buffer and window could still
    // differ.
    ASSERT_TRUE(pumpUntil([&] { return !frame->dirtyRectangle().isFlagged(); }));
    const zvt::platform::Surface& buffer = frame->backBuffer().surface();
    const zvt::platform::Surface shown = backEnd->window().capture();
    // Saved ahead of the checks, so both pictures exist even when a comparison fails.
    save(buffer, "display-back-buffer.png");
    save(shown, "display-window.png");

    ASSERT_EQ((std::array{shown.width(), shown.height()}), (std::array{640, 480}));
    // The window shows the back buffer pixel for pixel.
    std::int64_t different = 0;
    for (std::int32_t y = 0; y < 480; ++y) {
        for (std::int32_t x = 0; x < 640; ++x) {
            // The mask drops the alpha byte, so only the colours are compared.
            different += (shown.pixel(x, y) & 0xFFFFFF) != (buffer.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
    // The opaque square is copied; the disc blends half of white over it.
    EXPECT_EQ(buffer.pixel(100, 100) & 0xFFFFFF, 0xFF0000U);
    // Ten pixels left of and above the centre, inside both disc and square. Red stays 255, while
    // green and blue rise from 0 to 128, which is 0x80.
    EXPECT_EQ(buffer.pixel(190, 170) & 0xFFFFFF, 0xFF8080U);  // half white over red
    // Both points share a row and so the same felt shade; only the first lies under the disc, to
    // the right of the square.
    EXPECT_NE(buffer.pixel(220, 170) & 0xFFFFFF, buffer.pixel(300, 170) & 0xFFFFFF);  // disc over felt
    int gold = 0;
    for (std::int32_t x = 260; x < 620; ++x) {
        // Row 340 is the middle of the caption. Only pixels fully covered by a letter have the
        // exact colour; blended edges do not count.
        gold += (buffer.pixel(x, 340) & 0xFFFFFF) == 0xFFD700 ? 1 : 0;
    }
    EXPECT_GT(gold, 10);
    zvt::FontManager::releaseFont(big);
}

TEST_F(WindowTest, AnXClickReachesTheComponentUnderTheMouse)
{
    ASSERT_TRUE(frame);
    Block target({200, 150, 300, 250}, 0xFF2040A0);
    Block other({400, 150, 500, 250}, 0xFF40A020);
    screen->addChild(target, 1);
    screen->addChild(other, 1);
    // Lets the window appear before the pointer is moved onto it.
    pumpUntil([] { return false; }, std::chrono::milliseconds(500));
    // xdotool works in screen coordinates, so the window's position is added. Point (230, 170) in
    // the window is (30, 20) in the target, whose corner is at (200, 150).
    const zvt::Point corner = backEnd->window().screenPosition();
    ASSERT_EQ(run({"xdotool", "mousemove", "--sync", std::to_string(corner.x + 230), std::to_string(corner.y + 170), "click", "1"}),
              0);
    // One click gives two events, the press with a = 1 and the release with a = 0. Both have b = 1
    // for the button.
    ASSERT_TRUE(pumpUntil([&] { return target.receivedOfType(zvt::MOUSE_BUTTON).size() >= 2; }));
    const std::vector<Event> buttons = target.receivedOfType(zvt::MOUSE_BUTTON);
    EXPECT_EQ((std::array{buttons[0].a, buttons[0].b, buttons[0].x, buttons[0].y}), (std::array{1, 1, 30, 20}));
    EXPECT_EQ((std::array{buttons[1].a, buttons[1].b}), (std::array{0, 1}));
    EXPECT_TRUE(other.receivedOfType(zvt::MOUSE_BUTTON).empty());
    EXPECT_EQ(frame->input().getHover(), &target);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Google Test takes ownership of the environment and deletes it, so it must come from new and
    // be registered before the tests run.
    testing::AddGlobalTestEnvironment(new DisplayEnvironment);
    return RUN_ALL_TESTS();
}

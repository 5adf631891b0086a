/*
 * Runs the main window: it turns platform messages into calls on the event router, brings the
 * dirty part of the back buffer to the display, and hosts modal message boxes. pumpMessages and
 * the loop in runMessageBox both take posted codes before window input and share handlePosted and
 * handleMessage. Painting starts with a dirty mark; the timer or a paint message then calls
 * present, which has the root pane draw into the back buffer and converts the result for the
 * window. initialize must succeed before anything is painted, since it creates the back buffer.
 */
#include "gui/Frame.h"

#include "base/ConfigManager.h"
#include "base/DataFile.h"
#include "base/ExitHandler.h"
#include "base/Log.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/FrameListener.h"
#include "gui/ImageCache.h"
#include "gui/PixelConverter.h"
#include "platform/PngWriter.h"

#include <array>
#include <cstdio>

namespace zvt {

namespace {

using platform::CursorShape;
using platform::DisplayMode;
using platform::MessageKind;

constexpr const char* kSourceName = "zvt/src/Frame";
constexpr const char* kErrorTitle = "Error";
constexpr const char* kPaletteDisplayText = "This game will not run in 256 color mode.";
constexpr const char* kDefaultIcon = "casino.ico";
constexpr const char* kDefaultVerifyQuit = "Are you sure you want to quit?";
constexpr std::int32_t kPaletteDepth = 8;
constexpr std::int32_t kDitheredDepth = 16;
constexpr std::int32_t kEndlessTicks = 2147483647;
// SDL's refusal, as the error code of a failed presentation.
constexpr std::uint32_t kPresentRefused = 0xFFFFFFFFU;
// Posted codes in this range carry a message box result of 1 to 7 on top of the base.
constexpr std::int32_t kFirstResult = Frame::kMessageBoxResultBase + 1;
constexpr std::int32_t kLastResult = Frame::kMessageBoxResultBase + 7;

struct CursorKeys {
    CursorShape shape;
    const char* file;
    const char* hotspot;
};

// A pointer file's hot spot is "x,y" beside it; the image formats carry none.
constexpr std::array kCursorKeys{
    CursorKeys{CursorShape::Arrow, "cursors.arrow.file", "cursors.arrow.hotspot"},
    CursorKeys{CursorShape::Wait, "cursors.wait.file", "cursors.wait.hotspot"},
    CursorKeys{CursorShape::Hotspot, "cursors.hotspot.file", "cursors.hotspot.hotspot"},
};

// Set by the constructor and cleared by the destructor, so the lifetimes of two Frames must not
// overlap.
Frame* currentFrame = nullptr;

}  // namespace

std::unique_ptr<Frame> Frame::create(platform::BackEnd& backEnd, ExitHandler& exitHandler)
{
    auto frame = std::make_unique<Frame>(Key{}, backEnd, exitHandler);
    // A refused start destroys the frame through the normal destructor, which therefore has to
    // cope with a missing back buffer and timer.
    if (!frame->initialize()) {
        return nullptr;
    }
    return frame;
}

Frame::Frame(Key, platform::BackEnd& backEnd, ExitHandler& exitHandler)
    : backEnd_(backEnd), exitHandler_(exitHandler), root_(std::make_unique<RootPane>(*this)), router_(*root_, input_)
{
    currentFrame = this;
    install(this);
    input_.setCapture(nullptr);
    // The root's tab group is the bottom of the stack; the destructor takes a count above 1 as a
    // sign that some other group was not popped.
    input_.pushTabGroup(*root_);
}

Frame::~Frame()
{
    // Stopped first, so that no tick can call present while the pane and the buffer are being torn
    // down.
    TimerService::instance().killTimer(*this, TimerIds::kFramePresentation);
    setFullScreen(DisplayMode::Windowed);
    if (input_.tabGroupCount() > 1) {
        Log::reportNonfatal(ReportSource(kSourceName, ReportSource::Gap::Tight), "some kind of tabstack nuttery.");
    }
    root_.reset();
    backBuffer_.reset();
    // Only a frame that installed itself as presenter removes it again; initialize can return
    // before that point.
    if (presenting_) {
        Log::setMessageBoxPresenter(nullptr);
    }
    install(nullptr);
    currentFrame = nullptr;
}

Frame* Frame::current() { return currentFrame; }

void Frame::addToTabGroup(Component& component, std::size_t position) { input_.addToTabGroup(component, position); }

void Frame::showTooltip(std::string_view text) { root_->showTooltip(input_.lastMouse(), text); }

void Frame::hideTooltip()
{
    // root_.reset() in the destructor clears the pointer before it destroys the pane, so a call
    // made during the pane's own teardown finds null here.
    if (root_ != nullptr) {
        root_->hideTooltip();
    }
}

std::optional<std::string> Frame::clipboardText() { return backEnd_.clipboard().text(); }

void Frame::setClipboardText(std::string_view utf8) { backEnd_.clipboard().setText(utf8); }

std::uint64_t Frame::milliseconds() { return backEnd_.clock().milliseconds(); }

void Frame::setListener(FrameListener* listener) { listener_ = listener; }

bool Frame::initialize()
{
    platform::Window& window = backEnd_.window();
    loadIcon();
    const char* title = nullptr;
    if (ConfigManager::lookup("CASINO", "NAME", &title)) {
        window.setTitle(title);
    }
    loadCursors();
    const platform::DisplayFormat format = window.displayFormat();
    if (format.bitsPerPixel == kPaletteDepth) {
        backEnd_.messageBox().showError(kErrorTitle, kPaletteDisplayText);
        return false;
    }
    backBuffer_ = std::make_unique<Bitmap>(kWidth, kHeight, ImageKind::Opaque, BitmapRole::BackBuffer);
    // Displays of 16 bits per pixel or fewer get dithering by default; a 24 or 32 bit display does
    // not.
    ImageCache::setDitherByDefault(format.bitsPerPixel <= kDitheredDepth ? DitherRequest::On : DitherRequest::Off);
    alwaysFullScreen_ = window.isAlwaysFullScreen();
    Log::setMessageBoxPresenter(this);
    presenting_ = true;
    // Marks everything, so that the first timer tick paints the full window.
    dirty_.addWholeScreen();
    TimerService::instance().setTimer(*this, TimerIds::kFramePresentation, kPresentInterval, kEndlessTicks, 0, 0, 0);
    return true;
}

void Frame::loadIcon()
{
    const char* configured = nullptr;
    const std::string name = ConfigManager::lookup("zvt", "icon.file", &configured) ? configured : kDefaultIcon;
    if (!DataFile::resolve(name, DataFile::Mode::Read)) {
        return;
    }
    const Bitmap icon(name);
    backEnd_.window().setIcon(icon.surface());
}

void Frame::loadCursors()
{
    for (const CursorKeys& keys : kCursorKeys) {
        const char* file = nullptr;
        if (!ConfigManager::lookup("zvt", keys.file, &file)) {
            continue;
        }
        const Bitmap image(file);
        Point hotspot;
        const char* hotspotText = nullptr;
        if (ConfigManager::lookup("zvt", keys.hotspot, &hotspotText)) {
            // "12,4" sets x to 12 and y to 4. Text that stops matching leaves the remaining
            // coordinates at their defaults.
            std::sscanf(hotspotText, "%d,%d", &hotspot.x, &hotspot.y);
        }
        if (image.hasImage()) {
            backEnd_.cursors().load(keys.shape, image.surface(), hotspot);
        }
    }
}

void Frame::onTimer(std::int32_t id, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    if (id == TimerIds::kFramePresentation) {
        present();
    }
}

void Frame::present()
{
    if (!dirty_.isFlagged()) {
        return;
    }
    // Only the flag goes down here; the rectangle is still needed below and is reset once the
    // window has accepted the picture.
    dirty_.clearFlag();
    const Rect area = dirty_.rect();
    // Keeps the pane's drawing inside the area that is converted afterwards; the pop must follow
    // on the same path to leave the clip stack balanced.
    backBuffer_->pushClipRectangle(area);
    root_->paint(*backBuffer_);
    backBuffer_->popClipRectangle();
    if (!convertToDisplay(area)) {
        return;
    }
    if (!backEnd_.window().presentDisplay()) {
        Log::reportNonfatal(ReportSource(kSourceName, ReportSource::Gap::Tight), "Primary surface lost. retval=%X",
                            kPresentRefused);
        // Marks the screen again, so that a later timer tick retries with a full repaint.
        dirty_.addWholeScreen();
        return;
    }
    dirty_.reset();
}

// Returns false when nothing was converted, either because the area is empty or because the window
// gave no lock; present then stops without showing anything.
bool Frame::convertToDisplay(const Rect& area)
{
    if (area.isEmpty()) {
        return false;
    }
    platform::Window& window = backEnd_.window();
    const std::optional<platform::DisplayLock> lock = window.lockDisplay(area);
    if (!lock) {
        return false;
    }
    const ConversionResult result = PixelConverter::convert(backBuffer_->surface(), area, *lock, window.displayFormat());
    // Comes before the result is examined, so that the fatal report does not run with the display
    // locked.
    window.unlockDisplay();
    if (result == ConversionResult::UnsupportedFormat) {
        Log::reportFatal(ReportSource(kSourceName, ReportSource::Gap::Tight), "Unsupported 16 bit format");
    }
    return true;
}

void Frame::paintAll()
{
    dirty_.addWholeScreen();
    present();
}

// Requests made before the posted message is handled collapse into a single repaint.
void Frame::requestRepaint()
{
    if (!repaintRequested_) {
        repaintRequested_ = true;
        postMessage(kPaintMessage);
    }
}

void Frame::tellDisplayMode(DisplayMode mode)
{
    if (listener_ != nullptr) {
        listener_->displayModeChanged(mode);
    }
}

void Frame::tellAudio(AudioState state)
{
    if (listener_ != nullptr) {
        listener_->audioStateChanged(state);
    }
}

// A refused switch to full screen is told to the listener as Windowed. Asking for the mode already
// in force changes nothing and tells no one, which makes the destructor's call harmless for a
// windowed frame.
void Frame::setFullScreen(DisplayMode mode)
{
    // The mode of such a window is not switched here; the listener is told Windowed whatever was
    // asked.
    if (alwaysFullScreen_) {
        tellDisplayMode(DisplayMode::Windowed);
        return;
    }
    if ((mode == DisplayMode::FullScreen) == fullScreen_) {
        return;
    }
    if (mode == DisplayMode::FullScreen) {
        if (!backEnd_.window().setDisplayMode(DisplayMode::FullScreen)) {
            Log::reportNonfatal(ReportSource(kSourceName), "tried to go fullscreen but couldn't.");
            tellDisplayMode(DisplayMode::Windowed);
            return;
        }
        fullScreen_ = true;
        dirty_.addWholeScreen();
        tellDisplayMode(DisplayMode::FullScreen);
        return;
    }
    if (!backEnd_.window().setDisplayMode(DisplayMode::Windowed)) {
        // A failed restore is only reported: the frame counts as windowed from here on, so a later
        // request for full screen is tried again.
        Log::reportNonfatal(ReportSource(kSourceName), "tried to restore DDSCL_NORMAL mode but failed.");
    }
    fullScreen_ = false;
    dirty_.addWholeScreen();
    tellDisplayMode(DisplayMode::Windowed);
}

// The sound comes back with the Restored or Maximized message, both of which tell the listener
// Audible.
void Frame::minimizeByEscape()
{
    setFullScreen(DisplayMode::Windowed);
    tellAudio(AudioState::Muted);
    backEnd_.window().minimize();
}

void Frame::handleMessage(const platform::WindowMessage& message)
{
    // The tooltip's life is counted in window messages, not in time: with a countdown of 3, three
    // messages bring it to 0 and the fourth hides the tooltip.
    if (tooltipCountdown_ == 0) {
        root_->hideTooltip();
    } else {
        --tooltipCountdown_;
    }
    const Point position{message.x, message.y};
    switch (message.kind) {
    case MessageKind::MouseMove:
        router_.mouseMoved(position, message.keyState);
        break;
    case MessageKind::ButtonDown:
    case MessageKind::ButtonUp:
        router_.mouseButton(position, message.button, message.kind == MessageKind::ButtonDown, message.keyState);
        break;
    case MessageKind::Wheel:
        router_.wheel(position, message.wheelDelta, message.keyState);
        break;
    case MessageKind::KeyDown:
        if (router_.keyDown(message.virtualKey, message.modifiers) == KeyOutcome::MinimizeRequested) {
            minimizeByEscape();
        }
        break;
    case MessageKind::Character:
        router_.character(message.character);
        break;
    case MessageKind::Paint:
        paintAll();
        break;
    case MessageKind::Close:
        exitProgram();
        break;
    case MessageKind::FocusGained:
        if (listener_ != nullptr) {
            listener_->windowFocused();
        }
        break;
    case MessageKind::Minimized:
        setFullScreen(DisplayMode::Windowed);
        tellAudio(AudioState::Muted);
        break;
    case MessageKind::Maximized:
        setFullScreen(DisplayMode::FullScreen);
        tellAudio(AudioState::Audible);
        break;
    case MessageKind::Restored:
        setFullScreen(DisplayMode::Windowed);
        tellAudio(AudioState::Audible);
        break;
    }
}

void Frame::handlePosted(std::int32_t message)
{
    if (message == kPaintMessage) {
        // Lowered before painting, so that a request made while painting posts a new message.
        repaintRequested_ = false;
        paintAll();
    } else if (message == kQuitRequest) {
        confirmQuit();
    }
}

// Returns as soon as no input is waiting. The posted queue is looked at again before each poll, so
// codes posted by a handler run ahead of the next window message.
void Frame::pumpMessages()
{
    for (;;) {
        if (!posted_.empty()) {
            const std::int32_t message = posted_.front();
            // Removed before it is handled, because a quit request can open a message box whose
            // loop reads the same queue.
            posted_.pop_front();
            handlePosted(message);
            continue;
        }
        const std::optional<platform::WindowMessage> message = backEnd_.input().poll();
        if (!message) {
            return;
        }
        handleMessage(*message);
    }
}

void Frame::confirmQuit()
{
    // A listener that answers false does not forbid the exit; it only brings up the question to
    // the user.
    if (listener_ == nullptr || listener_->mayQuit()) {
        exitProgram();
        return;
    }
    const char* text = ConfigManager::getString("zvt", "globals.strings.verifyQuit.text");
    if (runMessageBox(kYesNoBox, text != nullptr ? text : kDefaultVerifyQuit) == kYes) {
        exitProgram();
    }
}

// Runs a nested loop until a result is posted and returns it without the base. It returns 0 when
// another modal is already open, the box cannot be shown or the window is closed.
std::int32_t Frame::runMessageBox(std::int32_t kind, std::string_view text)
{
    if (root_->getModal() != nullptr) {
        return 0;
    }
    if (listener_ != nullptr) {
        listener_->modalLoopStarted();
    }
    // Every return after modalLoopStarted goes through finish, so the listener gets a matching
    // modalLoopEnded. The early return above comes before the start and needs none.
    const auto finish = [this](std::int32_t result) {
        if (listener_ != nullptr) {
            listener_->modalLoopEnded();
        }
        return result;
    };
    if (!root_->showMessageBox(kind, text.substr(0, kMaxMessageBytes))) {
        return finish(0);
    }
    platform::Clock& clock = backEnd_.clock();
    std::uint64_t nextKeepAlive = clock.milliseconds() + kKeepAliveInterval;
    for (;;) {
        if (!posted_.empty()) {
            const std::int32_t message = posted_.front();
            posted_.pop_front();
            // A code of base + 6 returns 6. Other codes are handled as in pumpMessages, so
            // repaints go on while the box is open.
            if (message >= kFirstResult && message <= kLastResult) {
                return finish(message - kMessageBoxResultBase);
            }
            handlePosted(message);
            continue;
        }
        const std::uint64_t now = clock.milliseconds();
        if (now >= nextKeepAlive) {
            if (listener_ != nullptr) {
                listener_->modalKeepAlive();
            }
            nextKeepAlive = now + kKeepAliveInterval;
            continue;
        }
        // now is below nextKeepAlive here, so the unsigned difference cannot wrap and is at least
        // 1. A wait that ends without a message leads back to the keep-alive test.
        const std::optional<platform::WindowMessage> message = backEnd_.input().wait(static_cast<std::uint32_t>(nextKeepAlive - now));
        if (!message) {
            continue;
        }
        if (message->kind == MessageKind::Close) {
            // The listener hears that the modal loop has ended before the exit begins; the result
            // itself is not needed.
            finish(0);
            exitProgram();
            return 0;
        }
        handleMessage(*message);
    }
}

void Frame::exitProgram()
{
    if (exiting_) {
        return;
    }
    // Set before the handler runs, so that another exit request made during the shutdown returns
    // at once.
    exiting_ = true;
    exitHandler_.exitOrderly();
}

bool Frame::saveScreenshot(const std::string& path) const
{
    // Saves the back buffer and not the display, so the picture shows the state of the last paint.
    // The buffer exists only after a successful initialize.
    return platform::PngWriter::saveSurface(backBuffer_->surface(), path);
}

bool Frame::showError(std::string_view title, std::string_view text, MessageBoxModality)
{
    return backEnd_.messageBox().showError(std::string(title), std::string(text));
}

}  // namespace zvt

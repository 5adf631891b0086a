#pragma once

#include "base/MessageBoxPresenter.h"
#include "base/TimerClient.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"
#include "gui/DirtyRectangle.h"
#include "gui/FrameListener.h"
#include "gui/InputRouter.h"
#include "gui/InputState.h"
#include "gui/RootPane.h"
#include "platform/BackEnd.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace zvt {

class ExitHandler;

// The client's one window: a 640 x 480 drawing area, windowed or full screen, shown from a
// 32-bit back buffer into which the component tree paints. Every 40 ms of timer time it
// repaints what is dirty and presents it; it turns window messages into toolkit events, runs
// the modal message-box loop and shows fatal reports in the platform's message box.
class Frame : public TimerClient, public MessageBoxPresenter, public ComponentHost {
public:
    static constexpr std::int32_t kWidth = 640;
    static constexpr std::int32_t kHeight = 480;
    static constexpr std::int32_t kPresentInterval = 40;
    static constexpr std::int32_t kMessageBoxResultBase = 1690;
    static constexpr std::int32_t kQuitRequest = 0x400;
    static constexpr std::int32_t kYes = 6;
    static constexpr std::int32_t kYesNoBox = 4;
    static constexpr std::uint32_t kKeepAliveInterval = 11000;
    static constexpr std::int32_t kTooltipMessages = 75;
    static constexpr std::size_t kMaxMessageBytes = 4096;

    // Only create() makes frames.
    class Key {
        friend class Frame;
        Key() = default;
    };

    // Creates the window's content and starts presenting; nothing when the display cannot
    // serve (a palette display is told so in a message box). Only one frame exists at a time.
    static std::unique_ptr<Frame> create(platform::BackEnd& backEnd, ExitHandler& exitHandler);
    Frame(Key key, platform::BackEnd& backEnd, ExitHandler& exitHandler);
    ~Frame() override;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // The frame of the process, or nothing before it is created and after it is gone.
    static Frame* current();

    RootPane& root() { return *root_; }
    InputState& input() { return input_; }
    Bitmap& backBuffer() { return *backBuffer_; }
    platform::BackEnd& backEnd() { return backEnd_; }
    const DirtyRectangle& dirtyRectangle() const { return dirty_; }
    // Not owned; nothing to clear it.
    void setListener(FrameListener* listener);

    void addDirtyRect(const Rect& rect) { dirty_.add(rect); }
    // Paints the dirty rectangle into the back buffer and shows it.
    void present();
    void setFullScreen(platform::DisplayMode mode);
    bool isFullScreen() const { return fullScreen_; }
    void showCursor(platform::CursorShape shape) override { backEnd_.cursors().show(shape); }

    // Shows the message box of `kind` (0 OK ... 5 Retry/Cancel) over everything and handles
    // the frame's messages until it is answered; the answer (1 OK ... 7 No), or 0 when no box
    // could be shown or the window closed. The timer service does not run meanwhile.
    std::int32_t runMessageBox(std::int32_t kind, std::string_view text);
    // The orderly exit, once.
    void exitProgram();
    // Asks to quit: at once when every game agrees, else after a yes in a message box.
    void requestQuit() { postMessage(kQuitRequest); }
    // A message for the frame window, handled after the ones already waiting.
    void postMessage(std::int32_t message) { posted_.push_back(message); }
    // The window is to be painted in full as soon as messages are handled.
    void requestRepaint();
    void startTooltipCountdown() { tooltipCountdown_ = kTooltipMessages; }

    // The frame window's message handling.
    void handleMessage(const platform::WindowMessage& message);
    // Handles every waiting message, posted ones first.
    void pumpMessages();
    // The back buffer as a PNG file.
    bool saveScreenshot(const std::string& path) const;

    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;
    bool showError(std::string_view title, std::string_view text, MessageBoxModality modality) override;

    Component* focus() const override { return input_.getFocus(); }
    void setFocus(Component* component) override { input_.setFocus(component); }
    void focusNext() override { input_.focusNext(); }
    void addToTabGroup(Component& component, std::size_t position) override;
    void setCapture(Component* component) override { input_.setCapture(component); }
    void releaseCapture(const Component& component) override { input_.releaseCapture(component); }
    void forget(const Component& component) override { input_.forget(component); }
    void showTooltip(std::string_view text) override;
    void hideTooltip() override;
    std::optional<std::string> clipboardText() override;
    void setClipboardText(std::string_view utf8) override;
    std::uint64_t milliseconds() override;

private:
    static constexpr std::int32_t kPaintMessage = 0x000F;

    bool initialize();
    void loadIcon();
    void loadCursors();
    bool convertToDisplay(const Rect& area);
    void handlePosted(std::int32_t message);
    void paintAll();
    void minimizeByEscape();
    void confirmQuit();
    void tellDisplayMode(platform::DisplayMode mode);
    void tellAudio(AudioState state);

    platform::BackEnd& backEnd_;
    ExitHandler& exitHandler_;
    FrameListener* listener_ = nullptr;
    // Declared before the root, which invalidates and forgets into them while it is built
    // and destroyed.
    DirtyRectangle dirty_;
    std::deque<std::int32_t> posted_;
    bool fullScreen_ = false;
    bool alwaysFullScreen_ = false;
    bool exiting_ = false;
    bool repaintRequested_ = false;
    bool presenting_ = false;  // registered as the log's message box
    std::int32_t tooltipCountdown_ = 0;
    InputState input_;
    std::unique_ptr<RootPane> root_;
    InputRouter router_;
    std::unique_ptr<Bitmap> backBuffer_;
};

}  // namespace zvt

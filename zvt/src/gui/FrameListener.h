#pragma once

#include "platform/Window.h"

namespace zvt {

enum class AudioState { Muted, Audible };

// What the frame tells the client's other services, and asks of them. The services come
// later in start-up than the frame (the mixer, the connection, the HUDs, the loaded games);
// each hook does nothing until a listener is set.
class FrameListener {
public:
    virtual ~FrameListener() = default;

    // A modal message box starts and ends: sounds pause and resume.
    virtual void modalLoopStarted() {}
    virtual void modalLoopEnded() {}
    // Every 11 seconds of a modal message box: the server is pinged, since network messages
    // wait for the main loop meanwhile.
    virtual void modalKeepAlive() {}
    // The heads-up displays follow the display mode.
    virtual void displayModeChanged(platform::DisplayMode) {}
    virtual void audioStateChanged(AudioState) {}
    // The window got the keyboard focus.
    virtual void windowFocused() {}
    // Whether every loaded game agrees to quit without asking.
    virtual bool mayQuit() { return true; }
};

}  // namespace zvt

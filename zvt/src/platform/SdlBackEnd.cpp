/*
 * Builds the SDL back end and ties the lifetimes of its parts together. Creation sets the hints,
 * starts the video system and makes the window, in that order, and a failure at either of the last
 * two steps returns nothing with the error filled in. The finished object owns all the parts and
 * hands out references to them, which stay valid only as long as it lives.
 */
#include "platform/SdlBackEnd.h"

#include "platform/SdlClipboard.h"
#include "platform/SdlCursors.h"
#include "platform/SdlInput.h"
#include "platform/SdlMessageBox.h"
#include "platform/SdlWindow.h"
#include "platform/SystemClock.h"

#include <SDL.h>

namespace zvt::platform {

namespace {

// SDL's video system for as long as the back end lives.
class VideoSession {
public:
    VideoSession() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    ~VideoSession()
    {
        // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
        // quit.
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool isStarted() const { return started_; }

private:
    bool started_;
};

class SdlBackEndImpl : public BackEnd {
public:
    SdlBackEndImpl(std::unique_ptr<VideoSession> video, std::unique_ptr<SdlWindow> window)
        : video_(std::move(video)), window_(std::move(window)), input_(*window_)
    {
    }

    Window& window() override { return *window_; }
    InputSource& input() override { return input_; }
    Clipboard& clipboard() override { return clipboard_; }
    Cursors& cursors() override { return cursors_; }
    SystemMessageBox& messageBox() override { return messageBox_; }
    Clock& clock() override { return clock_; }

private:
    // Destroyed last: everything below needs the video system.
    std::unique_ptr<VideoSession> video_;
    // Declared before the input, which keeps a reference to the window: it is built earlier and
    // destroyed later.
    std::unique_ptr<SdlWindow> window_;
    SdlInput input_;
    SdlClipboard clipboard_;
    SdlCursors cursors_;
    SdlMessageBox messageBox_;
    SystemClock clock_;
};

}  // namespace

std::unique_ptr<BackEnd> SdlBackEnd::create(std::string& error)
{
    // The first click into a window that has no focus yet is a click like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL reads this when a texture is created, so it has to be set before the window makes its
    // display texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    auto video = std::make_unique<VideoSession>();
    if (!video->isStarted()) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window = SdlWindow::create(error);
    if (!window) {
        // Leaving here destroys the video session too, which shuts the video system down again.
        return nullptr;
    }
    return std::make_unique<SdlBackEndImpl>(std::move(video), std::move(window));
}

}  // namespace zvt::platform

#pragma once

#include "platform/Window.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace zvt::platform {

// The frame window on SDL: a window with a renderer scaled to a 640 x 480 logical size and a
// streaming texture, in the window's own pixel format, as the display surface.
class SdlWindow : public Window {
public:
    // Only create() makes windows.
    class Key {
        friend class SdlWindow;
        Key() = default;
    };

    // Nothing when the window, renderer or texture cannot be made; `error` then says why.
    static std::unique_ptr<SdlWindow> create(std::string& error);
    SdlWindow(Key key, SDL_Window* window, bool alwaysFullScreen);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    DisplayFormat displayFormat() const override { return format_; }
    void setTitle(const std::string& utf8) override;
    void setIcon(const Surface& icon) override;
    void show() override;
    void minimize() override;
    bool setDisplayMode(DisplayMode mode) override;
    bool isAlwaysFullScreen() const override { return alwaysFullScreen_; }
    std::optional<DisplayLock> lockDisplay(const Rect& area) override;
    void unlockDisplay() override;
    bool presentDisplay() override;
    Surface capture() override;
    Point screenPosition() const override;

    // After the renderer lost its textures: a new display surface, to be drawn in full.
    bool recreateDisplay();

private:
    bool createRenderer(std::string& error);
    bool render();

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Uint32 textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    DisplayFormat format_;
    bool alwaysFullScreen_;
    Point windowedPosition_;
};

}  // namespace zvt::platform

#pragma once

#include "platform/DisplayFormat.h"
#include "platform/Rect.h"
#include "platform/Surface.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zvt::platform {

enum class DisplayMode { Windowed, FullScreen };

// Write access to a part of the display surface: the first byte of the locked area's top
// row and the distance in bytes from one row to the next.
struct DisplayLock {
    std::uint8_t* pixels = nullptr;
    std::int32_t pitch = 0;
};

// The frame window: a 640 x 480 drawing area shown from a display surface of the display's
// own pixel format. The frame converts its back buffer into the display surface and then
// presents it.
class Window {
public:
    static constexpr std::int32_t kWidth = 640;
    static constexpr std::int32_t kHeight = 480;

    virtual ~Window() = default;

    virtual DisplayFormat displayFormat() const = 0;
    virtual void setTitle(const std::string& utf8) = 0;
    // Pixels with alpha; an empty surface leaves the icon unchanged.
    virtual void setIcon(const Surface& icon) = 0;
    virtual void show() = 0;
    virtual void minimize() = 0;
    // Full screen is the whole desktop showing the 640 x 480 area scaled up. False when the
    // mode could not be changed.
    virtual bool setDisplayMode(DisplayMode mode) = 0;
    // The desktop itself is 640 pixels wide: the window covers it without a border and modes
    // do not change.
    virtual bool isAlwaysFullScreen() const = 0;

    // Nothing when the area is empty, outside the display or the surface is refused.
    virtual std::optional<DisplayLock> lockDisplay(const Rect& area) = 0;
    virtual void unlockDisplay() = 0;
    // Shows the display surface in the window; false when the screen refused it.
    virtual bool presentDisplay() = 0;

    // What the window shows now, as 32-bit pixels.
    virtual Surface capture() = 0;
    // Where the drawing area's top-left corner is on the desktop.
    virtual Point screenPosition() const = 0;
};

}  // namespace zvt::platform

#pragma once

#include "platform/Window.h"

#include <string>
#include <vector>

namespace zvt::platform {

// A window that is only memory: its display surface is a byte array of the chosen format, and
// what was presented can be read back or saved as a PNG file.
class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(DisplayFormat format = {});

    DisplayFormat displayFormat() const override { return format_; }
    void setTitle(const std::string& utf8) override { title_ = utf8; }
    void setIcon(const Surface& icon) override { iconSize_ = {icon.width(), icon.height()}; }
    void show() override { shown_ = true; }
    void minimize() override { minimized_ = true; }
    bool setDisplayMode(DisplayMode mode) override;
    bool isAlwaysFullScreen() const override { return false; }
    std::optional<DisplayLock> lockDisplay(const Rect& area) override;
    void unlockDisplay() override { locked_ = false; }
    bool presentDisplay() override;
    // The display surface as it was last presented.
    Surface capture() override { return presented_; }
    Point screenPosition() const override { return {}; }

    // False when the file cannot be written.
    bool savePresented(const std::string& path) const;

    const std::string& title() const { return title_; }
    Size iconSize() const { return iconSize_; }
    bool isShown() const { return shown_; }
    bool isMinimized() const { return minimized_; }
    DisplayMode displayMode() const { return mode_; }
    int presentCount() const { return presents_; }
    // Makes the next mode changes fail, as a display that refuses them.
    void refuseModeChanges() { modeChangesRefused_ = true; }

private:
    std::uint32_t displayPixel(std::int32_t x, std::int32_t y) const;

    DisplayFormat format_;
    std::vector<std::uint8_t> display_;
    std::int32_t pitch_;
    Surface presented_;
    std::string title_;
    Size iconSize_;
    bool shown_ = false;
    bool minimized_ = false;
    bool locked_ = false;
    bool modeChangesRefused_ = false;
    DisplayMode mode_ = DisplayMode::Windowed;
    int presents_ = 0;
};

}  // namespace zvt::platform

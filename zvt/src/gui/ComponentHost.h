#pragma once

#include "platform/Cursors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zvt {

class Component;

// What a widget asks of the window it is shown in: the keyboard focus and tab order, the
// mouse capture, the tooltip, the clipboard, the clock and the cursor. The frame is the one
// host; widgets see only this. A component reaches it without its parent because it must
// still be forgotten by the input when it is destroyed after leaving the tree.
class ComponentHost {
public:
    // The host of the process, or nothing while no window exists.
    static ComponentHost* current();

    virtual Component* focus() const = 0;
    virtual void setFocus(Component* component) = 0;
    virtual void focusNext() = 0;
    virtual void addToTabGroup(Component& component, std::size_t position) = 0;
    virtual void setCapture(Component* component) = 0;
    virtual void releaseCapture(const Component& component) = 0;
    // Drops every reference the input keeps to a component that goes.
    virtual void forget(const Component& component) = 0;

    // At the mouse's last position.
    virtual void showTooltip(std::string_view text) = 0;
    virtual void hideTooltip() = 0;
    virtual std::optional<std::string> clipboardText() = 0;
    virtual void setClipboardText(std::string_view utf8) = 0;
    virtual std::uint64_t milliseconds() = 0;
    virtual void showCursor(platform::CursorShape shape) = 0;

protected:
    ~ComponentHost() = default;
    // The host announces itself while it lives; one at a time.
    static void install(ComponentHost* host);
};

}  // namespace zvt

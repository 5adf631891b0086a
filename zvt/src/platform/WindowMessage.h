#pragma once

#include <cstdint>

namespace zvt::platform {

enum class MessageKind {
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    KeyDown,
    Character,
    Paint,        // the window's content was lost and has to be drawn again in full
    Close,        // the player closed the window or the session ends the program
    FocusGained,
    Minimized,
    Maximized,
    Restored,
};

enum class MouseButton { Left, Right, Middle };

// One input message of the frame window, in Windows terms: positions in the 640 x 480
// drawing area, the MK_ key state, wheel deltas in units of 120 a notch, virtual-key codes,
// and typed characters (control characters included, as Windows produces them for
// Backspace, Tab, Enter, Escape and Ctrl+letter).
struct WindowMessage {
    MessageKind kind = MessageKind::Paint;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t keyState = 0;     // MouseKeyState bits
    MouseButton button = MouseButton::Left;
    std::int32_t wheelDelta = 0;
    std::uint32_t virtualKey = 0;   // VirtualKey
    std::uint32_t modifiers = 0;    // KeyModifier bits
    std::uint32_t character = 0;    // a Unicode code point

    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

}  // namespace zvt::platform

#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace zvt::platform {

// The one table from SDL keys to the virtual-key codes of the client's input rules, and the
// control characters Windows types for some keys.
class SdlKeyMap {
public:
    // Nothing for keys the client has no code for. Keypad keys follow the Num Lock state as
    // they do on Windows: digits with it on, cursor keys with it off.
    static std::optional<std::uint32_t> virtualKey(SDL_Keycode key, std::uint16_t modifiers);

    // The KeyModifier bits of SDL's modifier state.
    static std::uint32_t keyModifiers(std::uint16_t modifiers);

    // The character message Windows sends after this key press when SDL types no text:
    // Backspace 8 (127 with Ctrl), Tab 9, Enter 13 (10 with Ctrl), Escape 27, Ctrl+A ... Ctrl+Z
    // 1 ... 26, Ctrl+[ \ ] 27 28 29. Nothing for other keys and whenever Alt is held.
    static std::optional<std::uint32_t> controlCharacter(std::uint32_t virtualKey, std::uint32_t keyModifiers);
};

}  // namespace zvt::platform

#pragma once

#include "platform/WindowMessage.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace zvt::platform {

// Turns SDL events into the frame window's messages, in the order Windows would send them:
// a key press first, then the character it types. Mouse positions are in the 640 x 480 area
// (SDL maps them there through the renderer's logical size).
class SdlEventTranslator {
public:
    static constexpr std::int32_t kWheelDelta = 120;

    std::vector<WindowMessage> translate(const SDL_Event& event);

private:
    std::vector<WindowMessage> translateButton(const SDL_MouseButtonEvent& event);
    std::vector<WindowMessage> translateWheel(const SDL_MouseWheelEvent& event) const;
    static std::vector<WindowMessage> translateKey(const SDL_KeyboardEvent& event);
    static std::vector<WindowMessage> translateText(const SDL_TextInputEvent& event);
    static std::vector<WindowMessage> translateWindow(const SDL_WindowEvent& event);
    std::uint32_t keyState(std::uint32_t buttons) const;

    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
    std::uint32_t heldButtons_ = 0;  // MouseKeyState button bits
};

}  // namespace zvt::platform

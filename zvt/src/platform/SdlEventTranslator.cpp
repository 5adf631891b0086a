/*
 * Translates one SDL event at a time into no, one or several window messages. The public method
 * picks a helper by event type. Mouse motion and button events also update the remembered position
 * and held buttons, which later wheel messages rely on, so events must be passed in the order SDL
 * delivers them. Typed characters come from two sources: text events for ordinary text, and key
 * presses for the control characters that SDL reports no text for.
 */
#include "platform/SdlEventTranslator.h"

#include "platform/SdlKeyMap.h"
#include "platform/VirtualKey.h"

#include <optional>
#include <string_view>

namespace zvt::platform {

namespace {

// Buttons beyond these three give nothing, and translateButton then drops the event without
// touching the held buttons.
std::optional<MouseButton> buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

std::uint32_t buttonBit(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return MouseKeyState::kLeftButton;
    case MouseButton::Right:
        return MouseKeyState::kRightButton;
    case MouseButton::Middle:
        return MouseKeyState::kMiddleButton;
    }
    // Reached only by a value outside the enum; no bit is then set or cleared.
    return 0;
}

std::uint32_t buttonBits(Uint32 sdlState)
{
    std::uint32_t bits = 0;
    if ((sdlState & SDL_BUTTON_LMASK) != 0) {
        bits |= MouseKeyState::kLeftButton;
    }
    if ((sdlState & SDL_BUTTON_RMASK) != 0) {
        bits |= MouseKeyState::kRightButton;
    }
    if ((sdlState & SDL_BUTTON_MMASK) != 0) {
        bits |= MouseKeyState::kMiddleButton;
    }
    return bits;
}

// Decodes UTF-8; a malformed sequence ends the text.
std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: below 0x80 one byte, from 0xC0 two, from 0xE0 three,
        // from 0xF0 four. A byte from 0x80 to 0xBF cannot start a character and gives 0, which
        // ends the decoding.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // The length is checked before the following bytes are read, so a sequence cut off at the
        // end is never read past the text.
        if (length == 0 || i + length > text.size()) {
            break;
        }
        // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two,
        // three or four bytes. For E2 82 AC the code starts as 2, becomes 0x82 with the second
        // byte and 0x20AC with the third.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t j = 1; j < length; ++j) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        }
        result.push_back(code);
        i += length;
    }
    return result;
}

WindowMessage message(MessageKind kind)
{
    WindowMessage result;
    result.kind = kind;
    return result;
}

}  // namespace

// SDL's mouse events carry no modifier keys, so Shift and Ctrl are read from the keyboard state at
// the time of translation and added to the given button bits.
std::uint32_t SdlEventTranslator::keyState(std::uint32_t buttons) const
{
    const SDL_Keymod modifiers = SDL_GetModState();
    std::uint32_t state = buttons;
    if ((modifiers & KMOD_SHIFT) != 0) {
        state |= MouseKeyState::kShift;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        state |= MouseKeyState::kControl;
    }
    return state;
}

std::vector<WindowMessage> SdlEventTranslator::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        lastX_ = event.motion.x;
        lastY_ = event.motion.y;
        // A motion event holds the state of all the buttons, so it replaces the remembered bits
        // and corrects them if a press or release was missed.
        heldButtons_ = buttonBits(event.motion.state);
        WindowMessage moved = message(MessageKind::MouseMove);
        moved.x = lastX_;
        moved.y = lastY_;
        moved.keyState = keyState(heldButtons_);
        return {moved};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return translateButton(event.button);
    case SDL_MOUSEWHEEL:
        return translateWheel(event.wheel);
    case SDL_KEYDOWN:
        return translateKey(event.key);
    case SDL_TEXTINPUT:
        return translateText(event.text);
    case SDL_WINDOWEVENT:
        return translateWindow(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The renderer's contents may be lost after a reset, so the picture has to be drawn anew.
        return {message(MessageKind::Paint)};
    case SDL_QUIT:
        return {message(MessageKind::Close)};
    default:
        return {};
    }
}

std::vector<WindowMessage> SdlEventTranslator::translateButton(const SDL_MouseButtonEvent& event)
{
    const std::optional<MouseButton> button = buttonOf(event.button);
    if (!button) {
        return {};
    }
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // Updated before the key state is built: a press message includes its own button, a release
    // message no longer does.
    if (pressed) {
        heldButtons_ |= buttonBit(*button);
    } else {
        heldButtons_ &= ~buttonBit(*button);
    }
    lastX_ = event.x;
    lastY_ = event.y;
    // A second click in quick succession arrives as a plain press: the controls time double
    // clicks themselves.
    WindowMessage result = message(pressed ? MessageKind::ButtonDown : MessageKind::ButtonUp);
    result.x = event.x;
    result.y = event.y;
    result.button = *button;
    result.keyState = keyState(heldButtons_);
    return {result};
}

std::vector<WindowMessage> SdlEventTranslator::translateWheel(const SDL_MouseWheelEvent& event) const
{
    // A flipped wheel reports the opposite sign. A flipped y of -2 becomes 2 notches and a delta
    // of 240.
    const Sint32 notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    // A purely horizontal scroll has y = 0 and gives no message.
    if (notches == 0) {
        return {};
    }
    WindowMessage result = message(MessageKind::Wheel);
    // The position is the one from the last motion or button event.
    result.x = lastX_;
    result.y = lastY_;
    result.wheelDelta = notches * kWheelDelta;
    result.keyState = keyState(heldButtons_);
    return {result};
}

// Repeats of a held key are not told apart from the first press, so each gives its messages again.
// Ctrl+C gives a key press with the code of C, then the character 3.
std::vector<WindowMessage> SdlEventTranslator::translateKey(const SDL_KeyboardEvent& event)
{
    const std::optional<std::uint32_t> key = SdlKeyMap::virtualKey(event.keysym.sym, event.keysym.mod);
    if (!key) {
        return {};
    }
    WindowMessage pressed = message(MessageKind::KeyDown);
    pressed.virtualKey = *key;
    pressed.modifiers = SdlKeyMap::keyModifiers(event.keysym.mod);
    std::vector<WindowMessage> result{pressed};
    const std::optional<std::uint32_t> control = SdlKeyMap::controlCharacter(*key, pressed.modifiers);
    if (control) {
        WindowMessage typed = message(MessageKind::Character);
        typed.character = *control;
        typed.modifiers = pressed.modifiers;
        result.push_back(typed);
    }
    return result;
}

std::vector<WindowMessage> SdlEventTranslator::translateText(const SDL_TextInputEvent& event)
{
    std::vector<WindowMessage> result;
    // One text event can carry several characters, for example from an input method; each becomes
    // its own message, without modifiers.
    for (const char32_t code : codePoints(event.text)) {
        WindowMessage typed = message(MessageKind::Character);
        typed.character = code;
        result.push_back(typed);
    }
    return result;
}

std::vector<WindowMessage> SdlEventTranslator::translateWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        return {message(MessageKind::Paint)};
    // SDL also sends SDL_QUIT when its last window is closed, so closing the window can lead to
    // two Close messages.
    case SDL_WINDOWEVENT_CLOSE:
        return {message(MessageKind::Close)};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return {message(MessageKind::FocusGained)};
    case SDL_WINDOWEVENT_MINIMIZED:
        return {message(MessageKind::Minimized)};
    case SDL_WINDOWEVENT_MAXIMIZED:
        return {message(MessageKind::Maximized)};
    case SDL_WINDOWEVENT_RESTORED:
        return {message(MessageKind::Restored)};
    default:
        return {};
    }
}

}  // namespace zvt::platform

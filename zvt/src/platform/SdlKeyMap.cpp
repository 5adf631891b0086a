/*
 * Maps SDL key codes and modifier bits to the client's virtual keys, modifier bits and control
 * characters. Letters, digits and function keys are computed from their distance to the first of
 * their range; the remaining keys are looked up in two constant tables. The functions share no
 * changing state, but they are chained: the control character is found from the virtual key and
 * modifiers that the other two return.
 */
#include "platform/SdlKeyMap.h"

#include "platform/VirtualKey.h"

#include <algorithm>
#include <array>

namespace zvt::platform {

namespace {

// One fixed pair that does not depend on the modifiers.
struct KeyRow {
    SDL_Keycode key;
    std::uint32_t virtualKey;
};

// Several SDL keys may share a virtual key, as the left and right Shift do, so the table cannot be
// read backwards without losing the side. Each SDL key should stand here once, since the search
// stops at the first match.
constexpr std::array kKeys{
    KeyRow{SDLK_BACKSPACE, VirtualKey::kBack},
    KeyRow{SDLK_TAB, VirtualKey::kTab},
    KeyRow{SDLK_CLEAR, VirtualKey::kClear},
    KeyRow{SDLK_RETURN, VirtualKey::kReturn},
    KeyRow{SDLK_KP_ENTER, VirtualKey::kReturn},
    KeyRow{SDLK_LSHIFT, VirtualKey::kShift},
    KeyRow{SDLK_RSHIFT, VirtualKey::kShift},
    KeyRow{SDLK_LCTRL, VirtualKey::kControl},
    KeyRow{SDLK_RCTRL, VirtualKey::kControl},
    KeyRow{SDLK_LALT, VirtualKey::kMenu},
    KeyRow{SDLK_RALT, VirtualKey::kMenu},
    KeyRow{SDLK_PAUSE, VirtualKey::kPause},
    KeyRow{SDLK_CAPSLOCK, VirtualKey::kCapital},
    KeyRow{SDLK_ESCAPE, VirtualKey::kEscape},
    KeyRow{SDLK_SPACE, VirtualKey::kSpace},
    KeyRow{SDLK_PAGEUP, VirtualKey::kPrior},
    KeyRow{SDLK_PAGEDOWN, VirtualKey::kNext},
    KeyRow{SDLK_END, VirtualKey::kEnd},
    KeyRow{SDLK_HOME, VirtualKey::kHome},
    KeyRow{SDLK_LEFT, VirtualKey::kLeft},
    KeyRow{SDLK_UP, VirtualKey::kUp},
    KeyRow{SDLK_RIGHT, VirtualKey::kRight},
    KeyRow{SDLK_DOWN, VirtualKey::kDown},
    KeyRow{SDLK_PRINTSCREEN, VirtualKey::kSnapshot},
    KeyRow{SDLK_INSERT, VirtualKey::kInsert},
    KeyRow{SDLK_DELETE, VirtualKey::kDelete},
    KeyRow{SDLK_LGUI, VirtualKey::kLeftWindows},
    KeyRow{SDLK_RGUI, VirtualKey::kRightWindows},
    KeyRow{SDLK_APPLICATION, VirtualKey::kApplications},
    KeyRow{SDLK_KP_MULTIPLY, VirtualKey::kMultiply},
    KeyRow{SDLK_KP_PLUS, VirtualKey::kAdd},
    KeyRow{SDLK_KP_MINUS, VirtualKey::kSubtract},
    KeyRow{SDLK_KP_DIVIDE, VirtualKey::kDivide},
    KeyRow{SDLK_NUMLOCKCLEAR, VirtualKey::kNumLock},
    KeyRow{SDLK_SCROLLLOCK, VirtualKey::kScrollLock},
    KeyRow{SDLK_SEMICOLON, VirtualKey::kOemSemicolon},
    KeyRow{SDLK_EQUALS, VirtualKey::kOemPlus},
    KeyRow{SDLK_COMMA, VirtualKey::kOemComma},
    KeyRow{SDLK_MINUS, VirtualKey::kOemMinus},
    KeyRow{SDLK_PERIOD, VirtualKey::kOemPeriod},
    KeyRow{SDLK_SLASH, VirtualKey::kOemSlash},
    KeyRow{SDLK_BACKQUOTE, VirtualKey::kOemTilde},
    KeyRow{SDLK_LEFTBRACKET, VirtualKey::kOemOpenBracket},
    KeyRow{SDLK_BACKSLASH, VirtualKey::kOemBackslash},
    KeyRow{SDLK_RIGHTBRACKET, VirtualKey::kOemCloseBracket},
    KeyRow{SDLK_QUOTE, VirtualKey::kOemQuote},
    KeyRow{SDLK_LESS, VirtualKey::kOem102},
};

// Keypad keys: with Num Lock on, then off.
struct KeypadRow {
    SDL_Keycode key;
    std::uint32_t withNumLock;
    std::uint32_t withoutNumLock;
};

// These keys must stay out of the plain table's job: only here does Num Lock choose the code.
// Keypad 7 is kNumpad0 + 7 with Num Lock on and Home with it off. The keypad's operators and Enter
// do not change with it and are in kKeys.
constexpr std::array kKeypad{
    KeypadRow{SDLK_KP_0, VirtualKey::kNumpad0, VirtualKey::kInsert},
    KeypadRow{SDLK_KP_1, VirtualKey::kNumpad0 + 1, VirtualKey::kEnd},
    KeypadRow{SDLK_KP_2, VirtualKey::kNumpad0 + 2, VirtualKey::kDown},
    KeypadRow{SDLK_KP_3, VirtualKey::kNumpad0 + 3, VirtualKey::kNext},
    KeypadRow{SDLK_KP_4, VirtualKey::kNumpad0 + 4, VirtualKey::kLeft},
    KeypadRow{SDLK_KP_5, VirtualKey::kNumpad0 + 5, VirtualKey::kClear},
    KeypadRow{SDLK_KP_6, VirtualKey::kNumpad0 + 6, VirtualKey::kRight},
    KeypadRow{SDLK_KP_7, VirtualKey::kNumpad0 + 7, VirtualKey::kHome},
    KeypadRow{SDLK_KP_8, VirtualKey::kNumpad0 + 8, VirtualKey::kUp},
    KeypadRow{SDLK_KP_9, VirtualKey::kNumpad0 + 9, VirtualKey::kPrior},
    KeypadRow{SDLK_KP_PERIOD, VirtualKey::kDecimal, VirtualKey::kDelete},
};

constexpr std::uint32_t kBackspace = 8;
constexpr std::uint32_t kCtrlBackspace = 127;
constexpr std::uint32_t kTabCharacter = 9;
constexpr std::uint32_t kCarriageReturn = 13;
constexpr std::uint32_t kLineFeed = 10;
constexpr std::uint32_t kEscapeCharacter = 27;
constexpr std::uint32_t kFileSeparator = 28;
constexpr std::uint32_t kGroupSeparator = 29;

}  // namespace

std::optional<std::uint32_t> SdlKeyMap::virtualKey(SDL_Keycode key, std::uint16_t modifiers)
{
    // SDL names a letter key by its lower-case character even while Shift is held, so one range
    // covers both cases. For C the distance from A is 2, which gives kLetterA + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return VirtualKey::kLetterA + static_cast<std::uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return VirtualKey::kDigit0 + static_cast<std::uint32_t>(key - SDLK_0);
    }
    // SDL numbers F1 to F12 without a gap. F13 and above lie outside this range and in neither
    // table, so they give nothing.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return VirtualKey::kF1 + static_cast<std::uint32_t>(key - SDLK_F1);
    }
    const auto keypad = std::ranges::find(kKeypad, key, &KeypadRow::key);
    if (keypad != kKeypad.end()) {
        // The Num Lock state comes from the event's own modifiers, not from the current keyboard
        // state.
        return (modifiers & KMOD_NUM) != 0 ? keypad->withNumLock : keypad->withoutNumLock;
    }
    const auto row = std::ranges::find(kKeys, key, &KeyRow::key);
    if (row != kKeys.end()) {
        return row->virtualKey;
    }
    // The translator then drops the key press altogether.
    return std::nullopt;
}

std::uint32_t SdlKeyMap::keyModifiers(std::uint16_t modifiers)
{
    std::uint32_t result = 0;
    // SDL's mask covers the left and the right key, so either one sets the bit; the same holds for
    // Ctrl and Alt below.
    if ((modifiers & KMOD_SHIFT) != 0) {
        result |= KeyModifier::kShift;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        result |= KeyModifier::kControl;
    }
    if ((modifiers & KMOD_ALT) != 0) {
        result |= KeyModifier::kAlt;
    }
    return result;
}

// Takes the results of virtualKey and keyModifiers, not SDL's own values. Shift plays no part
// here: Ctrl+Shift+A gives 1 just as Ctrl+A does.
std::optional<std::uint32_t> SdlKeyMap::controlCharacter(std::uint32_t key, std::uint32_t keyModifiers)
{
    // Tested before everything else, so Ctrl+Alt with a letter gives no control character either.
    if ((keyModifiers & KeyModifier::kAlt) != 0) {
        return std::nullopt;
    }
    const bool control = (keyModifiers & KeyModifier::kControl) != 0;
    switch (key) {
    case VirtualKey::kBack:
        return control ? kCtrlBackspace : kBackspace;
    case VirtualKey::kTab:
        // With Ctrl held, Tab gives a key press but no character.
        return control ? std::nullopt : std::optional<std::uint32_t>(kTabCharacter);
    case VirtualKey::kReturn:
        return control ? kLineFeed : kCarriageReturn;
    case VirtualKey::kEscape:
        // The same with and without Ctrl.
        return kEscapeCharacter;
    case VirtualKey::kOemOpenBracket:
        // Without Ctrl the key types ordinary text, which arrives as a text event; a character
        // from here would double it. The next two keys follow the same rule.
        return control ? std::optional<std::uint32_t>(kEscapeCharacter) : std::nullopt;
    case VirtualKey::kOemBackslash:
        return control ? std::optional<std::uint32_t>(kFileSeparator) : std::nullopt;
    case VirtualKey::kOemCloseBracket:
        return control ? std::optional<std::uint32_t>(kGroupSeparator) : std::nullopt;
    default:
        break;
    }
    if (control && VirtualKey::isLetter(key)) {
        // A gives 1 and Z gives 26. Some results match those of other keys: Ctrl+H gives 8 like
        // Backspace and Ctrl+M gives 13 like Enter, so only the key press before the character
        // tells them apart.
        return key - VirtualKey::kLetterA + 1;
    }
    return std::nullopt;
}

}  // namespace zvt::platform

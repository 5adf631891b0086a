/*
 * Checks three functions of SdlKeyMap: virtualKey() turns an SDL key and its modifier state into a
 * Windows virtual-key code, keyModifiers() reduces SDL modifier bits to KeyModifier flags, and
 * controlCharacter() gives the character that a virtual key types with such flags. The first two
 * thus produce what the third takes as input. They are called directly, without a translator or an
 * event, and the longer checks run over tables of rows.
 */
#include "platform/SdlKeyMap.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

namespace {

using zvt::platform::SdlKeyMap;
namespace VirtualKey = zvt::platform::VirtualKey;
namespace KeyModifier = zvt::platform::KeyModifier;

// One row for virtualKey(): an SDL key with raw KMOD_ bits, and the code expected. The modifiers
// matter for the keypad, where SDLK_KP_5 gives kNumpad0 + 5 with KMOD_NUM and kClear without it.
struct KeyCase {
    SDL_Keycode key;
    std::uint16_t modifiers;
    std::uint32_t expected;
};

// Every key that has a row of its own in the table.
const KeyCase kKeyCases[] = {
    {SDLK_BACKSPACE, 0, VirtualKey::kBack},
    {SDLK_TAB, 0, VirtualKey::kTab},
    {SDLK_CLEAR, 0, VirtualKey::kClear},
    {SDLK_RETURN, 0, VirtualKey::kReturn},
    {SDLK_KP_ENTER, 0, VirtualKey::kReturn},
    {SDLK_LSHIFT, 0, VirtualKey::kShift},
    {SDLK_RSHIFT, 0, VirtualKey::kShift},
    {SDLK_LCTRL, 0, VirtualKey::kControl},
    {SDLK_RCTRL, 0, VirtualKey::kControl},
    {SDLK_LALT, 0, VirtualKey::kMenu},
    {SDLK_RALT, 0, VirtualKey::kMenu},
    {SDLK_PAUSE, 0, VirtualKey::kPause},
    {SDLK_CAPSLOCK, 0, VirtualKey::kCapital},
    {SDLK_ESCAPE, 0, VirtualKey::kEscape},
    {SDLK_SPACE, 0, VirtualKey::kSpace},
    {SDLK_PAGEUP, 0, VirtualKey::kPrior},
    {SDLK_PAGEDOWN, 0, VirtualKey::kNext},
    {SDLK_END, 0, VirtualKey::kEnd},
    {SDLK_HOME, 0, VirtualKey::kHome},
    {SDLK_LEFT, 0, VirtualKey::kLeft},
    {SDLK_UP, 0, VirtualKey::kUp},
    {SDLK_RIGHT, 0, VirtualKey::kRight},
    {SDLK_DOWN, 0, VirtualKey::kDown},
    {SDLK_PRINTSCREEN, 0, VirtualKey::kSnapshot},
    {SDLK_INSERT, 0, VirtualKey::kInsert},
    {SDLK_DELETE, 0, VirtualKey::kDelete},
    {SDLK_LGUI, 0, VirtualKey::kLeftWindows},
    {SDLK_RGUI, 0, VirtualKey::kRightWindows},
    {SDLK_APPLICATION, 0, VirtualKey::kApplications},
    {SDLK_KP_MULTIPLY, 0, VirtualKey::kMultiply},
    {SDLK_KP_PLUS, 0, VirtualKey::kAdd},
    {SDLK_KP_MINUS, 0, VirtualKey::kSubtract},
    {SDLK_KP_DIVIDE, 0, VirtualKey::kDivide},
    {SDLK_NUMLOCKCLEAR, 0, VirtualKey::kNumLock},
    {SDLK_SCROLLLOCK, 0, VirtualKey::kScrollLock},
    {SDLK_SEMICOLON, 0, VirtualKey::kOemSemicolon},
    {SDLK_EQUALS, 0, VirtualKey::kOemPlus},
    {SDLK_COMMA, 0, VirtualKey::kOemComma},
    {SDLK_MINUS, 0, VirtualKey::kOemMinus},
    {SDLK_PERIOD, 0, VirtualKey::kOemPeriod},
    {SDLK_SLASH, 0, VirtualKey::kOemSlash},
    {SDLK_BACKQUOTE, 0, VirtualKey::kOemTilde},
    {SDLK_LEFTBRACKET, 0, VirtualKey::kOemOpenBracket},
    {SDLK_BACKSLASH, 0, VirtualKey::kOemBackslash},
    {SDLK_RIGHTBRACKET, 0, VirtualKey::kOemCloseBracket},
    {SDLK_QUOTE, 0, VirtualKey::kOemQuote},
    {SDLK_LESS, 0, VirtualKey::kOem102},
    // Keypad: digits with Num Lock, cursor keys without.
    {SDLK_KP_0, KMOD_NUM, VirtualKey::kNumpad0},
    {SDLK_KP_5, KMOD_NUM, VirtualKey::kNumpad0 + 5},
    {SDLK_KP_9, KMOD_NUM, VirtualKey::kNumpad0 + 9},
    {SDLK_KP_PERIOD, KMOD_NUM, VirtualKey::kDecimal},
    {SDLK_KP_0, 0, VirtualKey::kInsert},
    {SDLK_KP_1, 0, VirtualKey::kEnd},
    {SDLK_KP_2, 0, VirtualKey::kDown},
    {SDLK_KP_3, 0, VirtualKey::kNext},
    {SDLK_KP_4, 0, VirtualKey::kLeft},
    {SDLK_KP_5, 0, VirtualKey::kClear},
    {SDLK_KP_6, 0, VirtualKey::kRight},
    {SDLK_KP_7, 0, VirtualKey::kHome},
    {SDLK_KP_8, 0, VirtualKey::kUp},
    {SDLK_KP_9, 0, VirtualKey::kPrior},
    {SDLK_KP_PERIOD, 0, VirtualKey::kDelete},
    // Modifiers do not change a letter's code.
    {SDLK_c, KMOD_LCTRL, 'C'},
    {SDLK_v, KMOD_RSHIFT, 'V'},
};

TEST(SdlKeyMap, MapsEveryTableKey)
{
    for (const KeyCase& row : kKeyCases) {
        // The rows share this one check, so the key name is added to tell which of them failed.
        EXPECT_EQ(SdlKeyMap::virtualKey(row.key, row.modifiers), row.expected) << SDL_GetKeyName(row.key);
    }
}

TEST(SdlKeyMap, MapsLettersDigitsAndFunctionKeys)
{
    // SDL's letter key codes are the lower-case ASCII values, while the expected codes are the
    // upper-case ones: SDLK_c is 2 after SDLK_a, so it gives 'A' + 2 = 'C'.
    for (SDL_Keycode key = SDLK_a; key <= SDLK_z; ++key) {
        EXPECT_EQ(SdlKeyMap::virtualKey(key, 0), static_cast<std::uint32_t>('A' + (key - SDLK_a)));
    }
    for (SDL_Keycode key = SDLK_0; key <= SDLK_9; ++key) {
        EXPECT_EQ(SdlKeyMap::virtualKey(key, 0), static_cast<std::uint32_t>('0' + (key - SDLK_0)));
    }
    // F1 to F12 have consecutive key codes in SDL. F13 does not follow F12 directly, so the loop
    // cannot simply be extended past it.
    for (SDL_Keycode key = SDLK_F1; key <= SDLK_F12; ++key) {
        EXPECT_EQ(SdlKeyMap::virtualKey(key, 0), VirtualKey::kF1 + static_cast<std::uint32_t>(key - SDLK_F1));
    }
}

// A key without a mapping gives a result that tests false, so a caller can tell it from a key
// code.
TEST(SdlKeyMap, LeavesUnknownKeysOut)
{
    EXPECT_FALSE(SdlKeyMap::virtualKey(SDLK_F13, 0));
    EXPECT_FALSE(SdlKeyMap::virtualKey(SDLK_AUDIOPLAY, 0));
}

// Left and right keys fold into one flag, while Num Lock and Caps Lock give none. Num Lock still
// matters to virtualKey(), which takes the raw SDL bits.
TEST(SdlKeyMap, ReadsModifiers)
{
    EXPECT_EQ(SdlKeyMap::keyModifiers(KMOD_LSHIFT | KMOD_RCTRL), KeyModifier::kShift | KeyModifier::kControl);
    EXPECT_EQ(SdlKeyMap::keyModifiers(KMOD_RALT | KMOD_NUM), KeyModifier::kAlt);
    EXPECT_EQ(SdlKeyMap::keyModifiers(KMOD_CAPS), 0U);
}

// One row for controlCharacter(). Unlike in KeyCase, key is a Windows virtual-key code and
// modifiers holds KeyModifier flags; nullopt means that the press types no control character.
struct CharacterCase {
    std::uint32_t key;
    std::uint32_t modifiers;
    std::optional<std::uint32_t> expected;
};

// With Ctrl a letter gives its place in the alphabet, its code minus 64: 'A' (65) gives 1 and 'Z'
// (90) gives 26. The bracket and backslash keys carry on with 27 to 29. Adding Shift leaves 'F' at
// 6, while adding Alt to Ctrl+C suppresses the character.
TEST(SdlKeyMap, TypesTheControlCharactersOfWindows)
{
    const CharacterCase cases[] = {
        {VirtualKey::kBack, 0, 8},
        {VirtualKey::kBack, KeyModifier::kControl, 127},
        {VirtualKey::kTab, 0, 9},
        {VirtualKey::kTab, KeyModifier::kControl, std::nullopt},
        {VirtualKey::kReturn, 0, 13},
        {VirtualKey::kReturn, KeyModifier::kControl, 10},
        {VirtualKey::kEscape, 0, 27},
        {'A', KeyModifier::kControl, 1},
        {'C', KeyModifier::kControl, 3},
        {'F', KeyModifier::kControl | KeyModifier::kShift, 6},
        {'V', KeyModifier::kControl, 22},
        {'X', KeyModifier::kControl, 24},
        {'Y', KeyModifier::kControl, 25},
        {'Z', KeyModifier::kControl, 26},
        {VirtualKey::kOemOpenBracket, KeyModifier::kControl, 27},
        {VirtualKey::kOemBackslash, KeyModifier::kControl, 28},
        {VirtualKey::kOemCloseBracket, KeyModifier::kControl, 29},
        {'C', 0, std::nullopt},                                            // SDL types the letter itself
        {'C', KeyModifier::kControl | KeyModifier::kAlt, std::nullopt},    // AltGr
        {VirtualKey::kEscape, KeyModifier::kAlt, std::nullopt},
        {VirtualKey::kF1, 0, std::nullopt},
    };
    for (const CharacterCase& row : cases) {
        EXPECT_EQ(SdlKeyMap::controlCharacter(row.key, row.modifiers), row.expected)
            << "key " << row.key << " modifiers " << row.modifiers;
    }
}

}  // namespace

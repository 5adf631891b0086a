/*
 * Feeds hand-built SDL events to SdlEventTranslator::translate() and checks the Windows-style
 * messages that come back: how many, of which kind and with what content. The small builders fill
 * in the event fields that the tests care about. A translator remembers the held mouse buttons and
 * the last pointer position from one event to the next, so the order of calls inside a test
 * matters, and each test starts with a translator of its own.
 */
#include "platform/SdlEventTranslator.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using zvt::platform::MessageKind;
using zvt::platform::MouseButton;
using zvt::platform::SdlEventTranslator;
using zvt::platform::WindowMessage;
namespace MouseKeyState = zvt::platform::MouseKeyState;
namespace KeyModifier = zvt::platform::KeyModifier;

SDL_Event motion(Sint32 x, Sint32 y, Uint32 buttons = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    return event;
}

// Serves for presses and releases, told apart by type; clicks is SDL's count of quick clicks in a
// row, 2 for a double click.
SDL_Event button(Uint32 type, Uint8 which, Sint32 x, Sint32 y, Uint8 clicks = 1)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    event.button.clicks = clicks;
    return event;
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event windowEvent(Uint8 which)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    return event;
}

TEST(SdlEventTranslator, TurnsMouseEventsIntoWindowsMessages)
{
    SdlEventTranslator translator;
    // The button mask of a motion is enough for the translator to count the right button as held,
    // without a press event.
    const std::vector<WindowMessage> moved = translator.translate(motion(10, 20, SDL_BUTTON_RMASK));
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].kind, MessageKind::MouseMove);
    EXPECT_EQ(moved[0].x, 10);
    EXPECT_EQ(moved[0].y, 20);
    EXPECT_EQ(moved[0].keyState, MouseKeyState::kRightButton);

    const std::vector<WindowMessage> pressed = translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
    ASSERT_EQ(pressed.size(), 1U);
    EXPECT_EQ(pressed[0].kind, MessageKind::ButtonDown);
    EXPECT_EQ(pressed[0].button, MouseButton::Left);
    EXPECT_EQ(pressed[0].x, 30);
    // The right button is still held from the motion.
    EXPECT_EQ(pressed[0].keyState, MouseKeyState::kLeftButton | MouseKeyState::kRightButton);

    const std::vector<WindowMessage> released = translator.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 41));
    ASSERT_EQ(released.size(), 1U);
    EXPECT_EQ(released[0].kind, MessageKind::ButtonUp);
    EXPECT_EQ(released[0].keyState, MouseKeyState::kRightButton);
}

// Windows can report a double click as a message of its own; here a click count of 2 must still
// give ButtonDown.
TEST(SdlEventTranslator, DeliversASecondQuickClickAsAPlainPress)
{
    SdlEventTranslator translator;
    const std::vector<WindowMessage> second = translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6, 2));
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0].kind, MessageKind::ButtonDown);
    EXPECT_EQ(second[0].button, MouseButton::Right);
    EXPECT_TRUE(translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 6)).empty());
}

TEST(SdlEventTranslator, GivesTheWheelInNotchesOf120AtTheLastMousePosition)
{
    SdlEventTranslator translator;
    translator.translate(motion(100, 200));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // The wheel event is given no position, so 100, 200 must come from the earlier motion. Two
    // notches down give -2 * 120 = -240.
    std::vector<WindowMessage> turned = translator.translate(wheel);
    ASSERT_EQ(turned.size(), 1U);
    EXPECT_EQ(turned[0].kind, MessageKind::Wheel);
    EXPECT_EQ(turned[0].wheelDelta, -240);
    EXPECT_EQ(turned[0].x, 100);
    EXPECT_EQ(turned[0].y, 200);

    // A flipped wheel reports the opposite sign, so the same -2 now counts as +2 and gives 240.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    turned = translator.translate(wheel);
    ASSERT_EQ(turned.size(), 1U);
    EXPECT_EQ(turned[0].wheelDelta, 240);
}

TEST(SdlEventTranslator, FollowsAKeyPressWithTheCharacterWindowsWouldType)
{
    SdlEventTranslator translator;
    // Ctrl+C gives two messages in a fixed order, the key first and then control character 3,
    // which is 'C' (67) minus 64.
    const std::vector<WindowMessage> copy = translator.translate(key(SDLK_c, KMOD_LCTRL));
    ASSERT_EQ(copy.size(), 2U);
    EXPECT_EQ(copy[0].kind, MessageKind::KeyDown);
    EXPECT_EQ(copy[0].virtualKey, static_cast<std::uint32_t>('C'));
    EXPECT_EQ(copy[0].modifiers, KeyModifier::kControl);
    EXPECT_EQ(copy[1].kind, MessageKind::Character);
    EXPECT_EQ(copy[1].character, 3U);

    // Without Ctrl no Character message follows, because SDL delivers the letter separately as
    // SDL_TEXTINPUT; sending one here would type it twice.
    const std::vector<WindowMessage> letter = translator.translate(key(SDLK_c, 0));
    ASSERT_EQ(letter.size(), 1U);
    EXPECT_EQ(letter[0].kind, MessageKind::KeyDown);

    EXPECT_TRUE(translator.translate(key(SDLK_F13, 0)).empty());
}

TEST(SdlEventTranslator, SplitsTypedTextIntoCodePoints)
{
    SdlEventTranslator translator;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The UTF-8 sequences are 1, 2, 3 and 4 bytes long; with the closing zero they take 11 of the
    // 32 bytes in SDL's text buffer.
    std::strcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // a, e acute, euro, a smiley
    const std::vector<WindowMessage> typed = translator.translate(text);
    ASSERT_EQ(typed.size(), 4U);
    EXPECT_EQ(typed[0].character, U'a');
    EXPECT_EQ(typed[1].character, 0xE9U);
    EXPECT_EQ(typed[2].character, 0x20ACU);
    // Above 0xFFFF, so this checks that a code point stays one message and is not split into two
    // UTF-16 halves.
    EXPECT_EQ(typed[3].character, 0x1F600U);
    for (const WindowMessage& message : typed) {
        EXPECT_EQ(message.kind, MessageKind::Character);
    }
}

TEST(SdlEventTranslator, TurnsWindowEventsIntoFrameMessages)
{
    const std::pair<Uint8, MessageKind> cases[] = {
        {SDL_WINDOWEVENT_EXPOSED, MessageKind::Paint},         {SDL_WINDOWEVENT_CLOSE, MessageKind::Close},
        {SDL_WINDOWEVENT_FOCUS_GAINED, MessageKind::FocusGained}, {SDL_WINDOWEVENT_MINIMIZED, MessageKind::Minimized},
        {SDL_WINDOWEVENT_MAXIMIZED, MessageKind::Maximized},   {SDL_WINDOWEVENT_RESTORED, MessageKind::Restored},
    };
    SdlEventTranslator translator;
    for (const auto& [which, expected] : cases) {
        const std::vector<WindowMessage> messages = translator.translate(windowEvent(which));
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].kind, expected);
    }
    EXPECT_TRUE(translator.translate(windowEvent(SDL_WINDOWEVENT_MOVED)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting gives the same Close as closing the window. On an empty list at() throws, which
    // fails the test instead of reading past the end.
    EXPECT_EQ(translator.translate(quit).at(0).kind, MessageKind::Close);
}

}  // namespace

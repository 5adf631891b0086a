/*
 * Builds toolkit events from raw mouse and keyboard input and hands them straight to a component's
 * handler. Mouse input goes through the root unless a component holds the capture, and a move
 * without capture also updates which component is hovered. Keyboard input comes in two streams,
 * key codes and typed characters, divided so that a plain letter reaches the focus once, as a
 * character. Focus, capture, hover and last mouse position live in the shared input state, which
 * handlers may change while an event is being delivered.
 */
#include "gui/InputRouter.h"

#include "gui/Component.h"
#include "gui/Container.h"
#include "gui/InputState.h"
#include "gui/RootPane.h"
#include "platform/VirtualKey.h"

#include <array>

namespace zvt {

namespace {

namespace KeyModifier = platform::KeyModifier;
using platform::VirtualKey::kControl;
using platform::VirtualKey::kDelete;
using platform::VirtualKey::kEscape;
using platform::VirtualKey::kInsert;
using platform::VirtualKey::kMenu;
using platform::VirtualKey::kShift;
using platform::VirtualKey::kTab;

constexpr std::int32_t kWheelDelta = 120;
constexpr std::uint32_t kKeyStateWord = 0xFFFF;
constexpr std::uint32_t kFirstPrintable = 32;
constexpr std::uint32_t kLastPrintable = 126;

struct CommandCharacter {
    std::uint32_t character;
    std::int32_t command;
};

// The control characters Windows types for Ctrl+C, F, V, X, Y and Z.
constexpr std::array kCommandCharacters{
    CommandCharacter{3, EditingCommand::kCopy},  CommandCharacter{6, EditingCommand::kFind},
    CommandCharacter{22, EditingCommand::kPaste}, CommandCharacter{24, EditingCommand::kCut},
    CommandCharacter{25, EditingCommand::kRedo},  CommandCharacter{26, EditingCommand::kUndo},
};

// The flags hold the raw key state of the mouse message, unlike key events, whose flags hold the
// toolkit's modifier mask.
Event mouseEvent(std::int32_t type, Point position, std::uint32_t keyState)
{
    Event event;
    event.type = type;
    event.x = position.x;
    event.y = position.y;
    event.flags = keyState;
    return event;
}

// A position on the screen in the coordinates of the component's parent.
Point inParentOf(const Component& component, Point position)
{
    const Container* parent = component.getParent();
    const Point origin = parent != nullptr ? parent->toScreen({0, 0}) : Point{};
    return {position.x - origin.x, position.y - origin.y};
}

std::uint32_t modifierMask(std::uint32_t modifiers)
{
    std::uint32_t mask = 0;
    if ((modifiers & KeyModifier::kShift) != 0) {
        mask |= ModifierMask::kShift;
    }
    if ((modifiers & KeyModifier::kControl) != 0) {
        mask |= ModifierMask::kCtrl;
    }
    if ((modifiers & KeyModifier::kAlt) != 0) {
        mask |= ModifierMask::kAlt;
    }
    return mask;
}

void sendKey(Component& focus, std::int32_t code, std::uint32_t mask)
{
    Event event;
    event.type = KEY_PRESSED;
    event.a = code;
    event.flags = mask;
    focus.handleEvent(event);
}

}  // namespace

// With a capture at screen position (100, 50), a mouse at (130, 45) arrives as (30, -5):
// coordinates may be negative or beyond the component's size. The result is the component the root
// reports as hit, or null while captured.
Component* InputRouter::deliverMouse(Event& event, Point position)
{
    if (Component* capture = state_.getCapture()) {
        const Point origin = capture->toScreen({0, 0});
        event.x = position.x - origin.x;
        event.y = position.y - origin.y;
        capture->handleEvent(event);
        return nullptr;
    }
    return root_.handleEvent(event);
}

void InputRouter::mouseMoved(Point position, std::uint32_t keyState)
{
    // Stored before delivery, so handlers that ask for the last mouse position get this one.
    state_.setLastMouse(position);
    Event event = mouseEvent(MOUSE_MOVED, position, keyState);
    // Hover is left unchanged during a capture; the first move after it ends brings it up to date.
    if (state_.getCapture() != nullptr) {
        deliverMouse(event, position);
        return;
    }
    Component* hit = root_.handleEvent(event);
    updateHover(hit, event, position);
}

// Sends the crossing events when the hovered component changes: first a = 0 to the old one, while
// it is still recorded as hovered, then a = 1 to the new one, after it has been recorded.
void InputRouter::updateHover(Component* hit, const Event& hitEvent, Point position)
{
    Component* const old = state_.getHover();
    if (hit == old) {
        return;
    }
    if (old != nullptr) {
        Event left;
        left.type = MOUSE_CROSSED;
        left.a = 0;
        left.subject = old;
        old->handleEvent(left);
    }
    const Point inParent = hit != nullptr ? inParentOf(*hit, position) : Point{};
    // The root's answer is checked against the component's own area, in its parent's coordinates.
    // If the mouse is outside it, nothing is hovered and no enter event is sent.
    if (hit == nullptr || !hit->contains(inParent.x, inParent.y)) {
        state_.setHover(nullptr);
        return;
    }
    Event entered = mouseEvent(MOUSE_CROSSED, {hitEvent.x, hitEvent.y}, hitEvent.flags);
    entered.a = 1;
    entered.subject = hit;
    state_.setHover(hit);
    hit->handleEvent(entered);
}

// A middle button is dropped before the last mouse position is stored. In the event, a is 1 for a
// press and 0 for a release, and b is 1 for the left button and 0 for the right.
void InputRouter::mouseButton(Point position, platform::MouseButton button, bool pressed, std::uint32_t keyState)
{
    if (button == platform::MouseButton::Middle) {
        return;
    }
    state_.setLastMouse(position);
    Event event = mouseEvent(MOUSE_BUTTON, position, keyState);
    event.a = pressed ? 1 : 0;
    event.b = button == platform::MouseButton::Left ? 1 : 0;
    deliverMouse(event, position);
}

void InputRouter::wheel(Point position, std::int32_t delta, std::uint32_t keyState)
{
    Event event = mouseEvent(MOUSE_WHEEL, position, keyState);
    // Whole wheel steps, with the remainder dropped: 240 gives 2, -120 gives -1, and 60 gives 0,
    // which is still delivered.
    event.a = delta / kWheelDelta;
    event.b = static_cast<std::int32_t>(keyState & kKeyStateWord);
    deliverMouse(event, position);
}

// The order of the tests matters: Escape and Tab are handled before the focus is looked up, so
// they work without one and do not reach it as key presses.
KeyOutcome InputRouter::keyDown(std::uint32_t virtualKey, std::uint32_t modifiers)
{
    if (virtualKey == kShift || virtualKey == kControl || virtualKey == kMenu) {
        return KeyOutcome::Routed;
    }
    if (virtualKey == kEscape) {
        if (!root_.isMessageBoxUp()) {
            return KeyOutcome::MinimizeRequested;
        }
        Event event;
        event.type = KEY_PRESSED;
        event.a = RootPane::kEscape;
        root_.handleEvent(event);
        return KeyOutcome::Routed;
    }
    if (virtualKey == kTab) {
        if ((modifiers & KeyModifier::kShift) != 0) {
            state_.focusPrevious();
        } else {
            state_.focusNext();
        }
        return KeyOutcome::Routed;
    }
    // Letters without Alt are left to character(), which gets them as text or, with Ctrl, as
    // control characters. Sending them here too would deliver them twice.
    if (platform::VirtualKey::isLetter(virtualKey) && (modifiers & KeyModifier::kAlt) == 0) {
        return KeyOutcome::Routed;
    }
    Component* focus = state_.getFocus();
    if (focus == nullptr) {
        return KeyOutcome::Routed;
    }
    const bool shifted = (modifiers & KeyModifier::kShift) != 0;
    std::int32_t code = static_cast<std::int32_t>(virtualKey);
    // Shift+Insert and Shift+Delete become paste and cut, the same commands that Ctrl+V and Ctrl+X
    // give; the mask still carries Shift.
    if (shifted && virtualKey == kInsert) {
        code = EditingCommand::kPaste;
    } else if (shifted && virtualKey == kDelete) {
        code = EditingCommand::kCut;
    }
    sendKey(*focus, code, modifierMask(modifiers));
    return KeyOutcome::Routed;
}

void InputRouter::character(std::uint32_t code)
{
    Component* focus = state_.getFocus();
    if (focus == nullptr) {
        return;
    }
    // Codes 32 to 126 are typed text. Of the rest, those in the command table become key presses
    // with an empty mask, so 3 arrives as copy without Ctrl; others, such as 13, are dropped.
    if (code >= kFirstPrintable && code <= kLastPrintable) {
        Event event;
        event.type = CHARACTER_TYPED;
        event.a = static_cast<std::int32_t>(code);
        focus->handleEvent(event);
        return;
    }
    for (const CommandCharacter& command : kCommandCharacters) {
        if (command.character == code) {
            sendKey(*focus, command.command, 0);
            return;
        }
    }
}

}  // namespace zvt

#pragma once

#include "gui/Event.h"
#include "platform/Point.h"
#include "platform/WindowMessage.h"

#include <cstdint>

namespace zvt {

class Component;
class InputState;
class RootPane;

enum class KeyOutcome { Routed, MinimizeRequested };

// Turns the frame window's input into toolkit events for the component that should have
// them: the capture, else the one under the mouse for mouse input; the focus for keys.
class InputRouter {
public:
    InputRouter(RootPane& root, InputState& state) : root_(root), state_(state) {}

    void mouseMoved(Point position, std::uint32_t keyState);
    void mouseButton(Point position, platform::MouseButton button, bool pressed, std::uint32_t keyState);
    void wheel(Point position, std::int32_t delta, std::uint32_t keyState);
    // Escape minimises, except that it cancels a message box that is up.
    KeyOutcome keyDown(std::uint32_t virtualKey, std::uint32_t modifiers);
    void character(std::uint32_t code);

private:
    // To the capture in its own coordinates, else to the root.
    Component* deliverMouse(Event& event, Point position);
    void updateHover(Component* hit, const Event& hitEvent, Point position);

    RootPane& root_;
    InputState& state_;
};

}  // namespace zvt

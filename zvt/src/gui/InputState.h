#pragma once

#include "gui/TabGroup.h"
#include "platform/Point.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zvt {

class Component;

// Who gets the input: the capture (every mouse event), the focus (every key), the component
// under the mouse, and the stack of tab groups (the newest is current).
class InputState {
public:
    InputState() = default;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;
    ~InputState();

    Component* getFocus() const { return focus_; }
    // The old focus hears FOCUS_LOST, the new one FOCUS_GAINED; the current group's cursor
    // moves to the new focus when it is a member.
    void setFocus(Component* component);
    Component* getCapture() const { return capture_; }
    void setCapture(Component* component) { capture_ = component; }
    // Only when that component has the capture.
    void releaseCapture(const Component& component);
    Component* getHover() const { return hover_; }
    void setHover(Component* component) { hover_ = component; }
    Point lastMouse() const { return lastMouse_; }
    void setLastMouse(Point position) { lastMouse_ = position; }

    // A new empty group becomes current; the focus is lost.
    void pushTabGroup(const Component& owner);
    // Removes the owner's newest group; the focus goes to the new current group's cursor, its
    // first member or nowhere.
    void popTabGroup(const Component& owner);
    void addToTabGroup(Component& component, std::size_t position);
    // The next (previous) showing member after the cursor, wrapping round once.
    void focusNext();
    void focusPrevious();
    // Drops every reference to a component that is going away.
    void forget(const Component& component);
    std::size_t tabGroupCount() const { return groups_.size(); }

private:
    TabGroup* currentGroup() const { return groups_.empty() ? nullptr : groups_.back().get(); }
    template <typename Step, typename Restart>
    void walkFocus(const Step& step, const Restart& restart);

    Component* capture_ = nullptr;
    Component* focus_ = nullptr;
    Component* hover_ = nullptr;
    Point lastMouse_;
    std::vector<std::unique_ptr<TabGroup>> groups_;
};

}  // namespace zvt

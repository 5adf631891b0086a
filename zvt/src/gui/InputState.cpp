/*
 * Tracks which component has the focus, the capture and the hover, and keeps a stack of tab groups
 * that decides where Tab can go. Opening a group takes the focus away; closing it gives the focus
 * back to the member at the cursor of the group that is then current. The pointers are not owned,
 * so a component must be forgotten here before it goes away.
 */
#include "gui/InputState.h"

#include "gui/Component.h"

#include <algorithm>

namespace zvt {

namespace {

void send(Component& component, EventType type)
{
    Event event;
    event.type = type;
    component.handleEvent(event);
}

}  // namespace

InputState::~InputState() = default;

// The old component hears of the loss while it is still recorded as focused; the new one hears of
// the gain after the focus and the group's cursor have moved to it. Setting the same component
// again sends nothing.
void InputState::setFocus(Component* component)
{
    if (component == focus_) {
        return;
    }
    if (focus_ != nullptr) {
        send(*focus_, FOCUS_LOST);
    }
    focus_ = component;
    if (component != nullptr) {
        if (TabGroup* group = currentGroup()) {
            group->moveCursorTo(*component);
        }
        send(*component, FOCUS_GAINED);
    }
}

void InputState::releaseCapture(const Component& component)
{
    // A component that no longer holds the capture cannot end another's.
    if (capture_ == &component) {
        capture_ = nullptr;
    }
}

void InputState::pushTabGroup(const Component& owner)
{
    groups_.push_back(std::make_unique<TabGroup>(&owner));
    if (focus_ != nullptr) {
        Component* const lost = focus_;
        // Cleared first, so a handler of the loss event already sees no focus.
        focus_ = nullptr;
        send(*lost, FOCUS_LOST);
    }
}

void InputState::popTabGroup(const Component& owner)
{
    // Searches from the back, so an owner with several groups loses its newest, even if other
    // groups lie above it.
    const auto newest = std::ranges::find_if(groups_.rbegin(), groups_.rend(),
                                             [&](const std::unique_ptr<TabGroup>& group) { return group->owner() == &owner; });
    if (newest == groups_.rend()) {
        return;
    }
    // A reverse iterator's base lies one element further on, hence the step: for the group at
    // index 1, base() alone would erase index 2.
    groups_.erase(std::next(newest).base());
    TabGroup* group = currentGroup();
    if (group == nullptr) {
        setFocus(nullptr);
        return;
    }
    Component* next = group->members().current();
    if (next == nullptr) {
        next = group->members().first();
    }
    setFocus(next);
}

void InputState::addToTabGroup(Component& component, std::size_t position)
{
    if (TabGroup* group = currentGroup()) {
        group->insert(component, position);
    }
}

// Goes from the cursor to the end of the list, then once more from the other end, skipping hidden
// members. With A, B and C and the focus on C, next finds nothing and the restart gives A. If no
// other member is showing, the focus stays.
template <typename Step, typename Restart>
void InputState::walkFocus(const Step& step, const Restart& restart)
{
    TabGroup* group = currentGroup();
    if (group == nullptr || group->members().isEmpty()) {
        return;
    }
    CursorList<Component>& members = group->members();
    for (Component* candidate = step(members); candidate != nullptr; candidate = step(members)) {
        if (candidate->isShowing()) {
            setFocus(candidate);
            return;
        }
    }
    for (Component* candidate = restart(members); candidate != nullptr; candidate = step(members)) {
        if (candidate->isShowing() && candidate != focus_) {
            setFocus(candidate);
            return;
        }
    }
}

void InputState::focusNext()
{
    walkFocus([](CursorList<Component>& members) { return members.next(); },
              [](CursorList<Component>& members) { return members.first(); });
}

void InputState::focusPrevious()
{
    walkFocus([](CursorList<Component>& members) { return members.previous(); },
              [](CursorList<Component>& members) { return members.last(); });
}

// Sends no events, since the component may be in the middle of its destruction. Groups it owns go
// first; it is then taken out of those that remain.
void InputState::forget(const Component& component)
{
    if (capture_ == &component) {
        capture_ = nullptr;
    }
    if (hover_ == &component) {
        hover_ = nullptr;
    }
    if (focus_ == &component) {
        focus_ = nullptr;
    }
    std::erase_if(groups_, [&](const std::unique_ptr<TabGroup>& group) { return group->owner() == &component; });
    for (const std::unique_ptr<TabGroup>& group : groups_) {
        group->members().remove(&component);
    }
}

}  // namespace zvt

/*
 * Keeps one entry per registered component and drives its hiding and showing through the
 * component's own fades and motions. A component is added first; show then picks the one method
 * whose motion carries the end id, starts the methods and moves the entry to a running state. The
 * component's completion event comes back through onEvent, which lets finish settle the state and
 * broadcast the result. When nothing has to run, show settles the state by itself and no event is
 * broadcast.
 */
#include "gui/Transitions.h"

#include "gui/Component.h"
#include "gui/EasingCurve.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::size_t kMethodSlots = 2;
constexpr float kOpaque = 1.0F;
constexpr float kTransparent = 0.0F;

}  // namespace

// The pointer leads into the entries_ vector, so it holds only until add appends another entry.
Transitions::Entry* Transitions::find(const Component& component)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.component == &component; });
    return found == entries_.end() ? nullptr : &*found;
}

const Transitions::Entry* Transitions::find(const Component& component) const
{
    return const_cast<Transitions*>(this)->find(component);
}

void Transitions::add(Component& component, std::int32_t duration, StartState start, TransitionMode mode, SlideAxis axis,
                      std::int32_t value, std::int32_t secondValue, const ControlSound* hideSound,
                      const ControlSound* showSound)
{
    Entry* entry = find(component);
    if (entry == nullptr) {
        entries_.push_back({&component, component.getUserDefinedId(), {}, State::Shown});
        entry = &entries_.back();
        // Listening starts only with the first method of a component, so a second one does not
        // register this listener again.
        component.completionEvents().addListener(*this);
    }
    // The sounds are taken before the slot check, so even a call whose method is ignored can
    // replace them.
    if (hideSound != nullptr) {
        entry->hideSound = hideSound;
    }
    if (showSound != nullptr) {
        entry->showSound = showSound;
    }
    if (entry->methods.size() == kMethodSlots) {
        return;
    }
    // Exactly one method of an entry reports the end. With durations 300 then 200 the first keeps
    // the role; with 300 then 300 nothing is longer than the new one, so the later method takes it
    // over.
    const bool longest = std::none_of(entry->methods.begin(), entry->methods.end(),
                                      [&](const Method& other) { return other.duration > duration; });
    if (longest) {
        for (Method& other : entry->methods) {
            other.reportsEnd = false;
        }
    }
    entry->methods.push_back({mode, duration, value, secondValue, axis, longest});
    if (start == StartState::Hidden) {
        entry->state = State::Hidden;
        if (mode == TransitionMode::Fade) {
            component.setConstantAlpha(kTransparent);
            component.setShowing(false);
        } else {
            // A slide hides by position alone: the component keeps its showing flag and sits at
            // its hidden place, whereas a fade also clears the flag.
            component.setLocation(hiddenPosition(component, entry->methods.back()));
        }
    }
}

// Positions are derived from the home position, not the current one, so repeated transitions do
// not drift. For a home of (100, 50) and a size of 40 x 20, SlideBySize gives (100, 70) vertically
// and (60, 50) horizontally.
Point Transitions::hiddenPosition(const Component& component, const Method& method)
{
    const Point home = component.getHome();
    const bool vertical = method.axis == SlideAxis::Vertical;
    switch (method.mode) {
    case TransitionMode::SlideBySize:
        return vertical ? Point{home.x, saturatingAdd(home.y, component.getHeight())}
                        : Point{saturatingAdd(home.x, -component.getWidth()), home.y};
    case TransitionMode::SlideByValue:
        return vertical ? Point{home.x, saturatingAdd(home.y, method.value)} : Point{saturatingAdd(home.x, -method.value), home.y};
    case TransitionMode::SlideDiagonally:
        return {saturatingAdd(home.x, method.value), saturatingAdd(home.y, method.secondValue)};
    case TransitionMode::Fade:
        break;
    }
    return home;
}

Point Transitions::targetOf(const Component& component, const Method& method, bool on)
{
    return on ? component.getHome() : hiddenPosition(component, method);
}

// Duration 0 counts as nothing to run because runMethod then applies the final value at once and
// starts no motion that could report an end. Otherwise the present alpha or location is compared
// with the goal.
bool Transitions::needsRun(const Component& component, const Method& method, bool on, std::int32_t duration)
{
    if (duration == 0) {
        return false;
    }
    if (method.mode == TransitionMode::Fade) {
        return on ? component.getConstantAlpha() < kOpaque : component.getConstantAlpha() > kTransparent;
    }
    return component.getLocation() != targetOf(component, method, on);
}

void Transitions::runMethod(Component& component, const Method& method, bool on, std::int32_t duration, std::int32_t id)
{
    if (method.mode == TransitionMode::Fade) {
        if (duration == 0) {
            component.setConstantAlpha(on ? kOpaque : kTransparent);
            // An immediate fade-out has no completion event of its own to wait for, so the
            // component stops showing right here.
            if (!on) {
                component.setShowing(false);
            }
        } else if (needsRun(component, method, on, duration)) {
            component.fadeTo(id, duration, on ? kOpaque : kTransparent, Curves::smooth);
        }
        return;
    }
    const Point target = targetOf(component, method, on);
    if (duration == 0) {
        component.setLocation(target);
    } else if (needsRun(component, method, on, duration)) {
        component.moveTo(id, duration, target.x, target.y, Curves::linear, Curves::linear, Curves::smooth);
    }
}

// A request for the direction already running is ignored; one for the opposite direction reverses
// the transition. The override replaces the duration of both methods, and an override of 0 settles
// everything within this call.
void Transitions::show(Component& component, bool on, std::optional<std::int32_t> durationOverride)
{
    Entry* entry = find(component);
    if (entry == nullptr || (on && entry->state == State::Showing) || (!on && entry->state == State::Hiding)) {
        return;
    }
    // The old motions are stopped before needsRun looks at the component, so that they do not run
    // on beside the opposite ones.
    if (entry->state == State::Showing || entry->state == State::Hiding) {
        component.stopMotions();
        component.stopFade();
    }
    // A component hidden by a fade has its showing flag cleared, so the flag has to be set again
    // before it fades in.
    if (on) {
        component.setShowing(true);
    }
    // The end is told by the method that reports it, or, when that one has nothing to do, by
    // the longest one that runs, so that a transition never waits for a motion that never starts.
    const Method* reporter = nullptr;
    // The reporter must be known before anything starts, since the id is handed over with the
    // motion. If a 300 fade normally reports but the component is already opaque, a 200 slide that
    // still has to move gets the end id instead.
    for (const Method& method : entry->methods) {
        const std::int32_t duration = durationOverride.value_or(method.duration);
        const bool runs = needsRun(component, method, on, duration);
        if (runs && (reporter == nullptr || method.reportsEnd || (!reporter->reportsEnd && method.duration > reporter->duration))) {
            reporter = &method;
        }
    }
    for (const Method& method : entry->methods) {
        const std::int32_t endId = on ? kShownId : kHiddenId;
        const std::int32_t stepId = on ? kShowStepId : kHideStepId;
        // The step ids mark motions whose end onEvent passes over.
        runMethod(component, method, on, durationOverride.value_or(method.duration), &method == reporter ? endId : stepId);
    }
    if (const ControlSound* sound = on ? entry->showSound : entry->hideSound) {
        sound->play();
    }
    if (reporter != nullptr) {
        entry->state = on ? State::Showing : State::Hiding;
    } else {
        entry->state = on ? State::Shown : State::Hidden;
    }
}

bool Transitions::isShown(const Component& component) const
{
    const Entry* entry = find(component);
    return entry != nullptr && entry->state == State::Shown;
}

std::optional<Transitions::State> Transitions::stateOf(const Component& component) const
{
    const Entry* entry = find(component);
    return entry != nullptr ? std::optional(entry->state) : std::nullopt;
}

void Transitions::onEvent(const Event& event)
{
    if (event.type != MOTION_FINISHED || event.source == nullptr) {
        return;
    }
    Entry* entry = find(*event.source);
    if (entry == nullptr) {
        return;
    }
    // The state must match the id, so an end of showing that arrives after a reversal to Hiding
    // does not finish the wrong transition.
    if (event.a == kShownId && entry->state == State::Showing) {
        finish(*entry, true);
    } else if (event.a == kHiddenId && entry->state == State::Hiding) {
        finish(*entry, false);
    }
}

// The state is settled before the broadcast, so a listener that asks for it sees the result. The
// broadcast comes last, when the entry is no longer needed, because a listener may call back into
// this object.
void Transitions::finish(Entry& entry, bool shown)
{
    Component& component = *entry.component;
    entry.state = shown ? State::Shown : State::Hidden;
    const bool fades = std::any_of(entry.methods.begin(), entry.methods.end(),
                                   [](const Method& method) { return method.mode == TransitionMode::Fade; });
    if (!shown && fades) {
        component.setShowing(false);
    }
    // The other method may still be running when the reporter ends, for example with equal
    // durations, so what is left of it is stopped.
    component.stopMotions();
    component.stopFade();
    Event event;
    event.type = TRANSITION_FINISHED;
    event.x = component.getX();
    event.y = component.getY();
    event.a = entry.id;
    event.b = shown ? 1 : 0;
    event.source = &component;
    finishEvents_.broadcast(event);
}

}  // namespace zvt

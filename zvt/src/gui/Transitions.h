#pragma once

#include "gui/ControlSound.h"
#include "gui/EventListener.h"
#include "gui/EventSource.h"
#include "platform/Point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zvt {

class Component;

enum class TransitionMode : std::int32_t { Fade = 0, SlideBySize = 1, SlideByValue = 2, SlideDiagonally = 3 };
// The axis of the one-axis slides: down, or to the left.
enum class SlideAxis { Horizontal, Vertical };
enum class StartState { Shown, Hidden };

// Shows and hides components with slides and fades, up to two methods per component running
// together; the longer one tells when the transition is over. Its finish source broadcasts
// TRANSITION_FINISHED (a = the component's user-defined id at registration, b = 1 shown or
// 0 hidden, source = the component). The components must outlive it.
class Transitions : public EventListener {
public:
    static constexpr std::int32_t kShownId = 13347;
    static constexpr std::int32_t kShowStepId = 13345;
    static constexpr std::int32_t kHiddenId = 13348;
    static constexpr std::int32_t kHideStepId = 13346;

    enum class State : std::int32_t { Hidden = 0, Shown = 1, Hiding = 2, Showing = 3 };

    struct Method {
        TransitionMode mode = TransitionMode::Fade;
        std::int32_t duration = 0;
        std::int32_t value = 0;
        std::int32_t secondValue = 0;
        SlideAxis axis = SlideAxis::Horizontal;
        bool reportsEnd = false;
    };

    Transitions() = default;
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;
    ~Transitions() override = default;

    EventSource& finishEvents() { return finishEvents_; }

    // A second call for the same component fills its second method slot; a third is ignored.
    // The sounds (the caller's, to outlive this object) play whenever a show or hide begins; a
    // sound given in a later call replaces the earlier one, none keeps it.
    void add(Component& component, std::int32_t duration, StartState start, TransitionMode mode, SlideAxis axis,
             std::int32_t value, std::int32_t secondValue, const ControlSound* hideSound = nullptr,
             const ControlSound* showSound = nullptr);
    void show(Component& component, bool on, std::optional<std::int32_t> durationOverride = std::nullopt);
    bool isShown(const Component& component) const;
    std::optional<State> stateOf(const Component& component) const;

    void onEvent(const Event& event) override;

private:
    struct Entry {
        Component* component = nullptr;
        std::int32_t id = 0;
        std::vector<Method> methods;
        State state = State::Shown;
        const ControlSound* hideSound = nullptr;
        const ControlSound* showSound = nullptr;
    };

    Entry* find(const Component& component);
    const Entry* find(const Component& component) const;
    static Point hiddenPosition(const Component& component, const Method& method);
    static Point targetOf(const Component& component, const Method& method, bool on);
    // Whether the method has anything to do with this duration.
    static bool needsRun(const Component& component, const Method& method, bool on, std::int32_t duration);
    static void runMethod(Component& component, const Method& method, bool on, std::int32_t duration, std::int32_t id);
    void finish(Entry& entry, bool shown);

    std::vector<Entry> entries_;
    EventSource finishEvents_;
};

}  // namespace zvt

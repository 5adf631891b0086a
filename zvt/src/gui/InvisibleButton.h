#pragma once

#include "gui/Component.h"
#include "gui/ControlSound.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zvt {

// Which mouse button a click came from; the values are the event words.
enum class ClickSide : std::int32_t { Right = 0, Left = 1 };

// A transparent hot area with the whole click logic: press with capture, release inside to
// click, a toggled state that flips on every click, double clicks, the hand pointer and
// activation by Enter or Space. Its action source broadcasts CLICKED, PRESSED_LOOK_ON and _OFF
// and DOUBLE_CLICK.
class InvisibleButton : public Component {
public:
    static constexpr std::int32_t kDoubleClickMilliseconds = 500;

    InvisibleButton();
    // The component keys, "InvisibleButton.disableRightClick" and, with a tooltip,
    // "InvisibleButton.tooltipWhenToggledOn.text"; the click sound is the sound below the
    // prefix itself, the right-click sound the one below "<prefix>.InvisibleButton.rightClickSound".
    explicit InvisibleButton(std::string_view prefix);

    EventSource& actionEvents() { return actionEvents_; }

    Component* handleEvent(Event& event) override;
    void paint(Bitmap&) override {}

    virtual void showPressedLook() {}
    virtual void showReleasedLook() {}
    // Flips the toggled state, then tells the listeners.
    virtual void click(ClickSide side);
    virtual void showEnabledLook() {}
    virtual void showDisabledLook() {}
    virtual void toggledChanged();

    void setEnabled(bool on);
    void setToggled(bool on);
    bool isEnabled() const { return !disabled_; }
    bool isToggled() const { return toggled_; }
    bool isShownPressed() const { return shownPressed_; }

protected:
    // An animation plays it when it starts.
    void playClickSound() const;

private:
    void handleButton(const Event& event);
    void handleMotion(const Event& event);
    void handleCrossing(const Event& event);
    bool containsOwnPoint(const Event& event) const;
    void broadcastLook(std::int32_t type, const Event& mouse);
    void turnLookOn(const Event& mouse);
    void turnLookOff(const Event& mouse);
    bool ignores(const Event& event) const;
    static std::uint64_t now();

    EventSource actionEvents_;
    std::optional<std::string> toggledTooltip_;
    std::optional<std::string> plainTooltip_;
    bool disableRightClick_ = false;
    bool toggled_ = false;
    bool shownPressed_ = false;
    bool disabled_ = false;
    bool pressed_ = false;
    std::int32_t pressedButton_ = 0;
    std::optional<std::uint64_t> lastClickTime_;
    std::optional<ControlSound> clickSound_;
    std::optional<ControlSound> rightClickSound_;
};

}  // namespace zvt

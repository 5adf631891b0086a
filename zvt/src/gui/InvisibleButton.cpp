/*
 * Turns mouse and key events into clicks, pressed looks and a toggled state, and broadcasts them
 * on the action source. A press takes the capture, so that motion and the release arrive even from
 * outside the area. Two flags follow the press: pressed_ holds from press to release, while
 * shownPressed_ changes as the pointer leaves and comes back. Both a release inside and the Enter
 * or Space key end in click(), which does the toggling, the sound and the double-click test.
 */
#include "gui/InvisibleButton.h"

#include "base/ConfigManager.h"
#include "base/MillisecondClock.h"
#include "gui/ComponentHost.h"

namespace zvt {

namespace {

constexpr std::int32_t kEnterKey = 13;
constexpr std::int32_t kSpaceKey = 32;
constexpr std::int32_t kLeftButton = 1;

}  // namespace

InvisibleButton::InvisibleButton() = default;

InvisibleButton::InvisibleButton(std::string_view prefix) : Component(prefix)
{
    const std::string own = std::string(prefix) + ".InvisibleButton";
    clickSound_.emplace(prefix);
    const std::string rightClick = own + ".rightClickSound";
    // Without this key the optional stays empty, and click() plays the ordinary sound for the
    // right button too.
    if (ConfigManager::exists(rightClick)) {
        rightClickSound_.emplace(rightClick);
    }
    ConfigManager::getBool(own, "disableRightClick", disableRightClick_);
    plainTooltip_ = getTooltip();
    const char* text = nullptr;
    if (plainTooltip_ && ConfigManager::lookup(own, "tooltipWhenToggledOn.text", &text)) {
        toggledTooltip_ = std::string(text);
    }
}

std::uint64_t InvisibleButton::now()
{
    // The host's clock is the system's in the client and a manual one in headless runs.
    if (ComponentHost* host = ComponentHost::current()) {
        return host->milliseconds();
    }
    return MillisecondClock::system().milliseconds();
}

// The button word is 0 for the right button. Only a new press is tested here, not a release, so a
// button disabled while held down still gives the capture back.
bool InvisibleButton::ignores(const Event& event) const { return disabled_ || (event.b == 0 && disableRightClick_); }

// Event positions are relative to the button, but contains() works with the same origin as getX()
// and getY(), so the location is added first. The saturating addition keeps extreme positions from
// overflowing.
bool InvisibleButton::containsOwnPoint(const Event& event) const
{
    return contains(saturatingAdd(event.x, getX()), saturatingAdd(event.y, getY()));
}

Component* InvisibleButton::handleEvent(Event& event)
{
    Component::handleEvent(event);
    switch (event.type) {
    case KEY_PRESSED:
        // A disabled button takes no input at all, keys included.
        if (!disabled_ && (event.a == kEnterKey || event.a == kSpaceKey)) {
            click(ClickSide::Left);
        }
        break;
    case MOUSE_BUTTON:
        handleButton(event);
        break;
    case MOUSE_MOVED:
        handleMotion(event);
        break;
    case MOUSE_CROSSED:
        handleCrossing(event);
        break;
    default:
        break;
    }
    return this;
}

void InvisibleButton::handleButton(const Event& event)
{
    ComponentHost* const host = ComponentHost::current();
    if (event.a == 1 && !ignores(event) && !pressed_) {
        pressed_ = true;
        pressedButton_ = event.b;
        if (host != nullptr) {
            host->setCapture(this);
        }
        broadcastLook(PRESSED_LOOK_ON, event);
        if (!shownPressed_) {
            shownPressed_ = true;
            showPressedLook();
        }
        return;
    }
    // Only the button that started the press can end it; another one pressed or released meanwhile
    // changes nothing.
    if (!pressed_ || event.b != pressedButton_) {
        return;
    }
    pressed_ = false;
    if (host != nullptr) {
        host->releaseCapture(*this);
    }
    // Sent on every release, so listeners hear it a second time when the pointer had already left
    // the area.
    broadcastLook(PRESSED_LOOK_OFF, event);
    if (shownPressed_) {
        shownPressed_ = false;
        showReleasedLook();
    }
    // Tested after the broadcast: if the button is hidden by then, there is no click.
    if (containsOwnPoint(event) && isShowing()) {
        click(pressedButton_ == kLeftButton ? ClickSide::Left : ClickSide::Right);
    }
}

void InvisibleButton::handleMotion(const Event& event)
{
    if (!pressed_) {
        return;
    }
    if (containsOwnPoint(event)) {
        turnLookOn(event);
    } else {
        turnLookOff(event);
    }
}

// Acts only on a change, so motion within the area does not repeat the broadcast.
void InvisibleButton::turnLookOn(const Event& mouse)
{
    if (!shownPressed_) {
        broadcastLook(PRESSED_LOOK_ON, mouse);
        shownPressed_ = true;
        showPressedLook();
    }
}

void InvisibleButton::turnLookOff(const Event& mouse)
{
    if (shownPressed_) {
        broadcastLook(PRESSED_LOOK_OFF, mouse);
        shownPressed_ = false;
        showReleasedLook();
    }
}

void InvisibleButton::handleCrossing(const Event& event)
{
    ComponentHost* const host = ComponentHost::current();
    if (host == nullptr || event.subject != this) {
        return;
    }
    // A disabled button shows no hand, but leaving restores the arrow in either state.
    if (event.a == 1 && !ignores(event)) {
        host->showCursor(platform::CursorShape::Hotspot);
    } else if (event.a == 0) {
        // The arrow always exists, so it is what a left button shows again.
        host->showCursor(platform::CursorShape::Arrow);
    }
}

void InvisibleButton::broadcastLook(std::int32_t type, const Event& mouse)
{
    Event event;
    event.type = type;
    event.x = mouse.x;
    event.y = mouse.y;
    event.flags = mouse.flags;
    event.a = pressedButton_;
    // Carries the state that a click would lead to: an untoggled button sends 1 here, and the
    // CLICKED that follows sends 1 as well.
    event.b = toggled_ ? 0 : 1;
    event.source = this;
    actionEvents_.broadcast(event);
}

// The state flips before the broadcast, so listeners see the new one. The first click has no
// earlier time and cannot be double.
void InvisibleButton::click(ClickSide side)
{
    const bool wasToggled = toggled_;
    toggled_ = !toggled_;
    toggledChanged();
    if (side == ClickSide::Right && rightClickSound_) {
        rightClickSound_->play();
    } else {
        playClickSound();
    }
    Event event;
    event.type = CLICKED;
    event.a = static_cast<std::int32_t>(side);
    event.b = toggled_ ? 1 : 0;
    event.source = this;
    actionEvents_.broadcast(event);
    const std::uint64_t time = now();
    // Clicks at 1000 and 1300 are 300 apart, so CLICKED is followed by DOUBLE_CLICK; exactly 500
    // apart is not enough. The time is stored after each click, so a third quick click counts as
    // double again.
    if (lastClickTime_ && time - *lastClickTime_ < kDoubleClickMilliseconds) {
        event.type = DOUBLE_CLICK;
        // Here b is the state before this second click, not after it.
        event.b = wasToggled ? 1 : 0;
        actionEvents_.broadcast(event);
    }
    lastClickTime_ = time;
}

void InvisibleButton::playClickSound() const
{
    if (clickSound_) {
        clickSound_->play();
    }
}

void InvisibleButton::toggledChanged()
{
    if (toggledTooltip_ && plainTooltip_) {
        setTooltip(toggled_ ? *toggledTooltip_ : *plainTooltip_);
    }
}

void InvisibleButton::setEnabled(bool on)
{
    if (disabled_ == !on) {
        return;
    }
    disabled_ = !on;
    if (on) {
        showEnabledLook();
    } else {
        showDisabledLook();
    }
}

// Updates the state and the tooltip without a sound or a broadcast, unlike click().
void InvisibleButton::setToggled(bool on)
{
    if (toggled_ != on) {
        toggled_ = on;
        toggledChanged();
    }
}

}  // namespace zvt

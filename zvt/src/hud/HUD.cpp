/*
 * Wires a set of configured controls to a command callback and to the current window frame.
 * Construction collects the controls in layer order and registers the HUD as listener of the
 * clickable ones; activation puts the list in a root's upper layer and deactivation takes it out
 * again. Clicks on the game buttons leave through the callback, while the window buttons act on
 * the frame directly.
 */
#include "hud/HUD.h"

#include "base/ConfigManager.h"
#include "gui/Event.h"
#include "gui/Frame.h"
#include "gui/RootPane.h"

namespace zvt {

namespace {

std::string configuredText(std::string_view prefix, std::string_view key)
{
    const char* text = nullptr;
    if (ConfigManager::lookup(prefix, key, &text) && text != nullptr)
        return text;
    return {};
}

}  // namespace

std::string HUD::key(std::string_view prefix, std::string_view name)
{
    return std::string(prefix) + "." + std::string(name);
}

// controls_ points at this object's own members, so a copied list would still point at the first
// HUD's controls. The callback must hold a function, since a click calls it unchecked.
HUD::HUD(std::string_view prefix, Commands commands)
    : forRealTip_(configuredText(prefix, "HUD.toolTipForReal.TEXT")),
      forFunTip_(configuredText(prefix, "HUD.toolTipForFun.TEXT")), commands_(std::move(commands)),
      balance_(key(prefix, "HUD.balance")), roundNumber_(key(prefix, "HUD.roundid")),
      playMode_(key(prefix, "HUD.realOrFun")), back_(key(prefix, "HUD.back")), options_(key(prefix, "HUD.options")),
      cashier_(key(prefix, "HUD.cashier")), help_(key(prefix, "HUD.help")), email_(key(prefix, "HUD.email")),
      minimize_(key(prefix, "HUD.min")), maximize_(key(prefix, "HUD.max")), exit_(key(prefix, "HUD.exit")),
      controls_{&balance_, &roundNumber_, &playMode_, &back_, &options_, &cashier_, &help_, &email_, &minimize_,
                &maximize_, &exit_}
{
    for (Button* button : {&back_, &options_, &cashier_, &help_, &minimize_, &maximize_, &exit_})
        button->actionEvents().addListener(*this);
    // The animation starts disabled; it takes clicks while mail waits.
    email_.actionEvents().addListener(*this);
}

HUD::~HUD()
{
    deactivate();
}

void HUD::addControlsBelow(std::initializer_list<Component*> controls)
{
    // Inserting at the front puts these before the base controls in the order activate() adds
    // them. A HUD that is already active does not show them until it is activated again.
    controls_.insert(controls_.begin(), controls.begin(), controls.end());
}

void HUD::showMessage(const void*, std::int32_t, std::u16string_view) {}

void HUD::clearMessages() {}

void HUD::setPlayModeText(std::string_view text, PlayMode mode)
{
    playMode_.setText(text);
    // Every mode other than ForReal gets the for-fun tip.
    const std::string& tip = mode == PlayMode::ForReal ? forRealTip_ : forFunTip_;
    balance_.setTooltip(tip);
    playMode_.setTooltip(tip);
}

void HUD::activate(RootPane& root)
{
    // A second call would add the controls twice; it is ignored even when it names another root.
    if (root_ != nullptr)
        return;
    root_ = &root;
    for (Component* control : controls_)
        root.addToUpperLayer(*control);
}

void HUD::deactivate()
{
    if (root_ == nullptr)
        return;
    for (Component* control : controls_)
        root_->removeFromUpperLayer(*control);
    // Clearing the root makes a repeated call, such as the one from the destructor, do nothing and
    // lets the HUD be activated again.
    root_ = nullptr;
}

bool HUD::enableCashier(bool on)
{
    const bool previous = cashier_.isEnabled();
    cashier_.setEnabled(on);
    return previous;
}

void HUD::startEmail(std::string_view tooltip)
{
    email_.setTooltip(tooltip);
    email_.setEnabled(true);
    email_.start();
}

void HUD::stopEmail()
{
    email_.stop();
    email_.setEnabled(false);
}

void HUD::onEvent(const Event& event)
{
    if (event.type != CLICKED)
        return;
    if (event.source == &back_)
        commands_(HUDCommand::Back);
    else if (event.source == &options_)
        commands_(HUDCommand::Options);
    else if (event.source == &cashier_)
        commands_(HUDCommand::Cashier);
    else if (event.source == &help_)
        commands_(HUDCommand::Help);
    else if (event.source == &email_)
        commands_(HUDCommand::Email);
    // The commands above work without a frame; only the window buttons need one.
    Frame* const frame = Frame::current();
    if (frame == nullptr)
        return;
    if (event.source == &exit_)
        frame->requestQuit();
    else if (event.source == &minimize_)
        frame->backEnd().window().minimize();
    else if (event.source == &maximize_)
        frame->setFullScreen(maximize_.isToggled() ? platform::DisplayMode::FullScreen : platform::DisplayMode::Windowed);
}

}  // namespace zvt

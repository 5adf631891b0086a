/*
 * Puts its six controls into a root's upper layer, takes them out again, and turns button clicks
 * into requests to the current frame. The root pointer doubles as the shown state, so repeated
 * calls to activate or deactivate do nothing.
 */
#include "HUD.h"

#include "Event.h"
#include "Frame.h"
#include "RootPane.h"

#include <array>

namespace zvt {

// For example, "zvt.huds.nullHUD" and "exit" give "zvt.huds.nullHUD.HUD.exit".
std::string HUD::key(std::string_view prefix, std::string_view name)
{
    return std::string(prefix) + ".HUD." + std::string(name);
}

HUD::HUD(std::string_view prefix)
    : balance_(key(prefix, "balance")), roundNumber_(key(prefix, "roundid")), playMode_(key(prefix, "realOrFun")),
      minimize_(key(prefix, "min")), maximize_(key(prefix, "max")), exit_(key(prefix, "exit"))
{
    for (Button* button : {&minimize_, &maximize_, &exit_})
        button->actionEvents().addListener(*this);
}

HUD::~HUD()
{
    // The controls are members and die right after this body, so they must leave the root's layer
    // first.
    deactivate();
}

void HUD::activate(RootPane& root)
{
    // A different root is ignored too; moving the HUD needs deactivate first.
    if (root_ != nullptr)
        return;
    root_ = &root;
    for (Component* control : std::array<Component*, 6>{&balance_, &roundNumber_, &playMode_, &minimize_, &maximize_,
                                                        &exit_})
        root.addToUpperLayer(*control);
}

void HUD::deactivate()
{
    if (root_ == nullptr)
        return;
    for (Component* control : std::array<Component*, 6>{&balance_, &roundNumber_, &playMode_, &minimize_, &maximize_,
                                                        &exit_})
        root_->removeFromUpperLayer(*control);
    root_ = nullptr;
}

void HUD::onEvent(const Event& event)
{
    Frame* const frame = Frame::current();
    if (event.type != CLICKED || frame == nullptr)
        return;
    // Buttons are told apart by address. The toggle state of the maximise button picks full screen
    // or windowed.
    if (event.source == &exit_)
        frame->requestQuit();
    else if (event.source == &minimize_)
        frame->backEnd().window().minimize();
    else if (event.source == &maximize_)
        frame->setFullScreen(maximize_.isToggled() ? platform::DisplayMode::FullScreen : platform::DisplayMode::Windowed);
}

}  // namespace zvt

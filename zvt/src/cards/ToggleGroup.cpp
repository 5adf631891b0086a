/*
 * Keeps a set of buttons exclusive by listening to their clicks and untoggling the rest.
 */
#include "cards/ToggleGroup.h"

#include "gui/InvisibleButton.h"

#include <algorithm>

namespace zvt {

void ToggleGroup::add(InvisibleButton& button)
{
    // A second add would register the listener twice.
    if (isMember(&button)) {
        return;
    }
    members_.push_back(&button);
    button.actionEvents().addListener(*this);
}

bool ToggleGroup::isMember(const Component* component) const
{
    return std::find(members_.begin(), members_.end(), component) != members_.end();
}

void ToggleGroup::untoggleAllBut(const InvisibleButton* kept)
{
    for (InvisibleButton* member : members_) {
        if (member != kept) {
            member->setToggled(false);
        }
    }
}

void ToggleGroup::select(InvisibleButton& button)
{
    // Selecting the toggled member again changes nothing.
    if (isMember(&button) && !button.isToggled()) {
        button.setToggled(true);
        untoggleAllBut(&button);
    }
}

void ToggleGroup::onEvent(const Event& event)
{
    if (event.type != CLICKED || handling_ || !isMember(event.source)) {
        return;
    }
    // A listener may click another member; that click is not handled inside this one.
    handling_ = true;
    // A b of 1 marks a click that toggled the button. Listeners hear of it first, so the
    // previously selected member can still be toggled while they run.
    if (event.b == 1) {
        clicks_.broadcast(event);
        untoggleAllBut(static_cast<const InvisibleButton*>(event.source));
    }
    handling_ = false;
}

}  // namespace zvt

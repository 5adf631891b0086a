#pragma once

#include "gui/EventListener.h"
#include "gui/EventSource.h"

#include <vector>

namespace zvt {

class InvisibleButton;

// Buttons of which at most one is toggled: a click that toggles a member untoggles the others
// and is passed on to the group's listeners; a click that untoggles one is not.
class ToggleGroup : public EventListener {
public:
    ToggleGroup() = default;

    // Listens to the button's clicks; the group does not own it.
    void add(InvisibleButton& button);
    // Toggles a member that is not toggled and untoggles the others.
    void select(InvisibleButton& button);
    EventSource& clickEvents() { return clicks_; }

    void onEvent(const Event& event) override;

private:
    bool isMember(const Component* component) const;
    void untoggleAllBut(const InvisibleButton* kept);

    EventSource clicks_;
    std::vector<InvisibleButton*> members_;
    bool handling_ = false;
};

}  // namespace zvt

#pragma once

#include "gui/Event.h"
#include "gui/EventLink.h"

namespace zvt {

// Receives the events of the sources it is linked to.
class EventListener : public EventLink {
public:
    virtual void onEvent(const Event& event) = 0;
};

}  // namespace zvt

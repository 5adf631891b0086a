#pragma once

#include "gui/Event.h"
#include "gui/EventLink.h"

namespace zvt {

class EventListener;

// A list of listeners that hear each broadcast event, in the order they were added.
class EventSource : public EventLink {
public:
    void addListener(EventListener& listener);
    void removeListener(EventListener& listener);

    // Delivers to a snapshot of the listeners, so that a listener may add or remove links (or
    // be destroyed) meanwhile; a listener unlinked before its turn is skipped.
    void broadcast(const Event& event);
    // Calls the listener's onEvent.
    virtual void deliver(const Event& event, EventListener& listener);
};

}  // namespace zvt

/*
 * Passes an event to the linked listeners through the virtual deliver, which a subclass can
 * override.
 */
#include "gui/EventSource.h"

#include "gui/EventListener.h"

namespace zvt {

void EventSource::addListener(EventListener& listener) { link(listener); }

void EventSource::removeListener(EventListener& listener) { unlink(listener); }

void EventSource::broadcast(const Event& event)
{
    const CursorList<EventLink> snapshot = partners();
    for (EventLink* partner : snapshot) {
        // The live list is asked before the pointer is used, since an earlier listener may have
        // destroyed this one.
        if (partners().contains(partner)) {
            // Every partner of a source is a listener.
            deliver(event, static_cast<EventListener&>(*partner));
        }
    }
}

void EventSource::deliver(const Event& event, EventListener& listener) { listener.onEvent(event); }

}  // namespace zvt

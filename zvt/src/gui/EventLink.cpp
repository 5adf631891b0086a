/*
 * Keeps both ends' partner lists in step, so that either end can be destroyed first.
 */
#include "gui/EventLink.h"

namespace zvt {

EventLink::~EventLink()
{
    // Removal works on the partner's list, not on the one being walked, so the cursor keeps its
    // place.
    for (EventLink* partner = partners_.first(); partner != nullptr; partner = partners_.next()) {
        partner->partners_.remove(this);
    }
}

void EventLink::link(EventLink& partner)
{
    if (!partners_.contains(&partner)) {
        partners_.append(&partner);
    }
    if (!partner.partners_.contains(this)) {
        partner.partners_.append(this);
    }
}

void EventLink::unlink(EventLink& partner)
{
    partners_.remove(&partner);
    partner.partners_.remove(this);
}

}  // namespace zvt

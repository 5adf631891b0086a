#pragma once

#include "base/CursorList.h"

namespace zvt {

// One end of a two-way link between an event source and a listener. Each end lists its
// partners; destroying either end removes it from every partner's list.
class EventLink {
public:
    EventLink() = default;
    EventLink(const EventLink&) = delete;
    EventLink& operator=(const EventLink&) = delete;
    virtual ~EventLink();

    // Compares addresses only, so it may be asked about a partner that is gone.
    bool isLinkedTo(const EventLink* partner) const { return partners_.contains(partner); }
    std::size_t partnerCount() const { return partners_.count(); }

protected:
    // Each end appends the other unless it is already there.
    void link(EventLink& partner);
    void unlink(EventLink& partner);
    const CursorList<EventLink>& partners() const { return partners_; }

private:
    CursorList<EventLink> partners_;
};

}  // namespace zvt

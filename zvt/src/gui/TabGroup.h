#pragma once

#include "base/CursorList.h"

#include <cstddef>

namespace zvt {

class Component;

// The components that Tab walks through, for one owner (a screen or a modal panel); the
// cursor marks the one focused last.
class TabGroup {
public:
    explicit TabGroup(const Component* owner) : owner_(owner) {}

    const Component* owner() const { return owner_; }
    CursorList<Component>& members() { return members_; }
    const CursorList<Component>& members() const { return members_; }

    // Moves the cursor to the member; false when it is not one.
    bool moveCursorTo(const Component& member);
    // Position 0: after the cursor's member (at the end without one); a position not below
    // the size: at the end; any other: after the member at that index. The cursor stays.
    void insert(Component& member, std::size_t position);

private:
    const Component* owner_;
    CursorList<Component> members_;
};

}  // namespace zvt

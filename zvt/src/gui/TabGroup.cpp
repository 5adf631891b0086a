/*
 * Edits the Tab order by moving the list's own cursor, which also marks the focused member, so
 * insert has to put it back afterwards.
 */
#include "gui/TabGroup.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zvt {

bool TabGroup::moveCursorTo(const Component& member)
{
    for (Component* candidate = members_.first(); candidate != nullptr; candidate = members_.next()) {
        if (candidate == &member) {
            return true;
        }
    }
    // The search has run off the end, so the cursor is no longer on a member.
    return false;
}

void TabGroup::insert(Component& member, std::size_t position)
{
    Component* const cursor = members_.current();
    std::optional<std::size_t> after;
    if (position == 0 && cursor != nullptr) {
        after = static_cast<std::size_t>(std::distance(members_.begin(), std::ranges::find(members_, cursor)));
    } else if (position != 0 && position < members_.count()) {
        after = position;
    }
    // Inserting after the last member is an append. With three members, position 1 places the new
    // one at index 2, and position 2 appends it.
    if (!after || *after + 1 >= members_.count()) {
        members_.append(&member);
    } else {
        members_.first();
        for (std::size_t index = 0; index < *after; ++index) {
            members_.next();
        }
        members_.insertAfter(&member);
    }
    if (cursor != nullptr) {
        moveCursorTo(*cursor);
    } else {
        members_.last();
        members_.next();
    }
}

}  // namespace zvt

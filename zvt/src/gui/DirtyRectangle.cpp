/*
 * Unions each area into the pending rectangle and cuts it to the screen; an area starting at -20
 * gives a left edge of 0.
 */
#include "gui/DirtyRectangle.h"

#include <algorithm>

namespace zvt {

void DirtyRectangle::add(const Rect& area)
{
    rect_.left = std::max(std::min(rect_.left, area.left), kScreen.left);
    rect_.top = std::max(std::min(rect_.top, area.top), kScreen.top);
    rect_.right = std::min(std::max(rect_.right, area.right), kScreen.right);
    rect_.bottom = std::min(std::max(rect_.bottom, area.bottom), kScreen.bottom);
    flagged_ = true;
}

}  // namespace zvt

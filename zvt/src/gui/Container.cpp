/*
 * Keeps a set of borrowed children and converts between their coordinates and the parent's,
 * passing invalidations upward with the location added and the scroll subtracted. Adding and
 * removing keep the set and the child's parent pointer in step, and a removed child falls back to
 * the NullParent. The border flags select the pieces drawn and thereby the insets.
 */
#include "gui/Container.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/CompoundBitmap.h"
#include "gui/NullParent.h"

#include <algorithm>

namespace zvt {

Container::Container() : borderFlags_(CompoundBitmap::kAllPieces) {}

Container::Container(ParentlessTag tag) : Component(tag), borderFlags_(CompoundBitmap::kAllPieces) {}

Container::Container(std::string_view prefix) : Component(prefix), borderFlags_(CompoundBitmap::kAllPieces)
{
    const std::string borderPrefix = std::string(prefix) + ".Container.border";
    if (ConfigManager::exists(borderPrefix)) {
        border_ = std::make_unique<CompoundBitmap>(borderPrefix);
        insets_ = border_->getInsets(borderFlags_);
    }
}

Container::~Container()
{
    // Each removal erases the first element, so the loop fetches begin() again rather than keep an
    // iterator to an erased one.
    while (!children_.empty()) {
        Container::removeChild(**children_.begin());
    }
}

void Container::setSize(std::int32_t width, std::int32_t height)
{
    Component::setSize(width, height);
    // Runs after the base call so that layout sees the size as clamped there.
    layout(0);
}

Point Container::toScreen(Point point) const
{
    return Component::toScreen({saturatingAdd(point.x, -scrollX_), saturatingAdd(point.y, -scrollY_)});
}

void Container::repaint() { invalidate({0, 0, getWidth(), getHeight()}); }

void Container::invalidate(const Rect& rect)
{
    invalidateInParent(rect.translated(saturatingAdd(getX(), -scrollX_), saturatingAdd(getY(), -scrollY_)));
}

void Container::paint(Bitmap& bitmap)
{
    if (border_) {
        bitmap.drawCompound(*border_, getWidth(), getHeight(), borderFlags_);
    }
}

void Container::removeChild(Component& child)
{
    // A component that is not a child here keeps its parent pointer untouched.
    if (children_.erase(&child) == 0) {
        return;
    }
    child.parent_ = &NullParent::instance();
    invalidate(child.getBounds());
}

void Container::addChild(Component& child)
{
    // Detaching first keeps the component out of two sets at once and invalidates the place it
    // leaves.
    if (child.parent_ != nullptr) {
        child.parent_->removeChild(child);
    }
    child.parent_ = this;
    children_.insert(&child);
    invalidate(child.getBounds());
}

void Container::setScroll(std::int32_t x, std::int32_t y)
{
    scrollX_ = x;
    scrollY_ = y;
    repaint();
}

void Container::setBorderFlags(std::uint32_t mask, FlagChange change)
{
    borderFlags_ = change == FlagChange::Set ? borderFlags_ | mask : borderFlags_ & ~mask;
    if (border_) {
        insets_ = border_->getInsets(borderFlags_);
    }
}

void Container::growToChildren(const Component* onlyChild)
{
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    for (const Component* child : children_) {
        if (onlyChild == nullptr || child == onlyChild) {
            right = std::max(right, child->getBounds().right);
            bottom = std::max(bottom, child->getBounds().bottom);
        }
    }
    // Taking the larger of the current size and the edges prevents shrinking: width 100 with right
    // edges at 80 and 130 becomes 130.
    setSize(std::max(getWidth(), right), std::max(getHeight(), bottom));
}

}  // namespace zvt

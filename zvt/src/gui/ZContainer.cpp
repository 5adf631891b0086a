/*
 * Stacks children by depth above an optional background. The base class holds the children, while
 * the depth list holds those that were given a z; painting walks that list upwards and event
 * handling walks it downwards, so the topmost child is asked first. Both work on a snapshot of the
 * order and account for the scroll position.
 */
#include "gui/ZContainer.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"


namespace zvt {

ZContainer::ZContainer() { setSize(kScreenWidth, kScreenHeight); }

ZContainer::ZContainer(std::string_view prefix) : Container(prefix)
{
    const std::string backgroundPrefix = std::string(prefix) + ".ZContainer.background";
    if (ConfigManager::exists(backgroundPrefix)) {
        background_ = std::make_unique<Bitmap>(backgroundPrefix);
        // One missing dimension is enough for both to be taken from the background.
        if (getWidth() == 0 || getHeight() == 0) {
            setSize(background_->getWidth(), background_->getHeight());
        }
    }
}

ZContainer::~ZContainer() = default;

void ZContainer::addChild(Component& child, std::int32_t z)
{
    Container::addChild(child);
    // The cast gives negative depths their place: -1 becomes 4294967295, above all others.
    depthList_.insert(static_cast<std::uint32_t>(z), &child);
    child.z_ = z;
}

void ZContainer::removeChild(Component& child)
{
    depthList_.remove(&child);
    Container::removeChild(child);
}

// The list keeps the position of first and next itself, so copying the order lets callers change
// or walk the list during their own loop.
std::vector<Component*> ZContainer::depthOrder()
{
    std::vector<Component*> order;
    order.reserve(depthList_.count());
    for (Component* child = depthList_.first(); child != nullptr; child = depthList_.next()) {
        order.push_back(child);
    }
    return order;
}

Component* ZContainer::handleEvent(Event& event)
{
    Component::handleEvent(event);
    event.x = saturatingAdd(event.x, getScroll().x);
    event.y = saturatingAdd(event.y, getScroll().y);
    // A handler may remove children; those are no longer tested.
    const std::vector<Component*> order = depthOrder();
    for (auto position = order.rbegin(); position != order.rend(); ++position) {
        Component* child = *position;
        // Membership is tested first, so a child removed by an earlier handler is not
        // dereferenced.
        if (!depthList_.contains(child) || !child->isShowing() || !child->contains(event.x, event.y)) {
            continue;
        }
        event.x -= child->getX();
        event.y -= child->getY();
        if (Component* taken = child->handleEvent(event)) {
            return taken;
        }
        // The child declined, so its offset is taken back before the next one is tested in this
        // container's coordinates.
        event.x += child->getX();
        event.y += child->getY();
    }
    return this;
}

void ZContainer::paint(Bitmap& bitmap)
{
    Container::paint(bitmap);
    const Insets& insets = getInsets();
    if (background_) {
        bitmap.pushClipRectangle({insets.left, insets.top, getWidth() - insets.right, getHeight() - insets.bottom});
        // Drawn without the scroll offset, so the background stays in place while the children
        // move.
        bitmap.draw(*background_, insets.left, insets.top);
        bitmap.popClipRectangle();
    }
    const Point scroll = getScroll();
    for (Component* child : depthOrder()) {
        if (!child->isShowing()) {
            continue;
        }
        const Rect bounds = child->getBounds().translated(-scroll.x, -scroll.y);
        // The child's bounds are relative to the bitmap's origin but the clip rectangle is not, so
        // the origin is added: y 50 scrolled by 30 is 20, and with an origin of 100 it is tested
        // at 120.
        if (!bounds.translated(bitmap.origin().x, bitmap.origin().y).intersects(bitmap.clipRectangle())) {
            continue;
        }
        bitmap.pushBounds(bounds);
        bitmap.pushDestinationAlpha(child->getConstantAlpha());
        child->paint(bitmap);
        bitmap.popDestinationAlpha();
        bitmap.popBounds();
    }
}

}  // namespace zvt

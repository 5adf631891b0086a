/*
 * Places children in a row or column, paints them in insertion order and offers events to them in
 * reverse. The entry list pairs each child with its placement and drives all three tasks, so it
 * has to stay in step with the children kept by Container. Layout reads the children's current
 * sizes and sets only their locations, so sizes must be set before it runs. Painting subtracts the
 * scroll position and event handling adds it, which keeps clicks on what is shown.
 */
#include "gui/BoxContainer.h"

#include "gui/Bitmap.h"
#include "gui/Line.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::int32_t kScreenWidth = 640;
constexpr std::int32_t kScreenHeight = 480;

}  // namespace

BoxContainer::BoxContainer(Orientation orientation) : orientation_(orientation) {}

BoxContainer::BoxContainer(std::string_view prefix, Orientation orientation) : Container(prefix), orientation_(orientation)
{
    sizeFromBorder();
}

// The spacers go before the entries (declared first), taking themselves out of the box.
BoxContainer::~BoxContainer() = default;

void BoxContainer::sizeFromBorder()
{
    const Insets& insets = getInsets();
    // Only a dimension of 0 is replaced, by the two insets along it; a size that is already set is
    // kept.
    const std::int32_t width = getWidth() == 0 ? insets.left + insets.right : getWidth();
    const std::int32_t height = getHeight() == 0 ? insets.top + insets.bottom : getHeight();
    if (width != getWidth() || height != getHeight()) {
        setSize(width, height);
    }
}

void BoxContainer::addChild(Component& child, const BoxPlacement& placement)
{
    Container::addChild(child);
    entries_.push_back({&child, placement});
}

void BoxContainer::removeChild(Component& child)
{
    // All entries of the child go, even if it was added twice, so that layout and paint hold no
    // pointer to it.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.child == &child; });
    Container::removeChild(child);
}

void BoxContainer::addSpacer(std::int32_t width, std::int32_t height)
{
    auto spacer = std::make_unique<Line>(Line::kInvisiblePrefix);
    if (orientation_ == Orientation::Horizontal) {
        // Swapped so that the second number runs along the box: addSpacer(0, 10) takes 10 pixels
        // of length in a row and in a column.
        spacer->setSize(height, width);
    } else {
        spacer->setSize(width, height);
    }
    addChild(*spacer);
    // entries_ holds a plain pointer, so the box keeps the ownership here; moving the unique_ptr
    // leaves the object's address unchanged.
    spacers_.push_back(std::move(spacer));
}

void BoxContainer::setSpacing(std::int32_t x, std::int32_t y)
{
    spacingX_ = x;
    spacingY_ = y;
}

void BoxContainer::layout(std::int32_t)
{
    // A call that comes back in while children are being placed returns at once, which prevents
    // endless recursion.
    if (layingOut_) {
        return;
    }
    layingOut_ = true;
    if (orientation_ == Orientation::Horizontal) {
        layoutRow();
    } else {
        layoutColumn();
    }
    // Nested containers are laid out after placement, so their positions come from the sizes they
    // had before.
    for (const Entry& entry : entries_) {
        if (entry.placement.relayout == Relayout::Run) {
            if (auto* box = dynamic_cast<Container*>(entry.child)) {
                box->layout(0);
            }
        }
    }
    if (centreOnScreen_) {
        setLocation((kScreenWidth - getWidth()) / 2, (kScreenHeight - getHeight()) / 2);
    }
    layingOut_ = false;
}

void BoxContainer::layoutRow()
{
    const Insets& insets = getInsets();
    std::int32_t startX = insets.left;
    std::int32_t endX = getWidth() - insets.right;
    std::int32_t centreWidth = 0;
    // The centred group needs its total width before its first child can be placed. With width
    // 200, insets 10, spacing 5 and children of 30 and 40, the total is 75 and they start at 62
    // and 97.
    for (const Entry& entry : entries_) {
        if (entry.placement.alignment == BoxAlignment::Centre) {
            centreWidth += entry.child->getWidth() + (centreWidth > 0 ? spacingX_ : 0);
        }
    }
    const std::int32_t innerWidth = getWidth() - insets.left - insets.right;
    std::int32_t centreX = insets.left + (innerWidth - centreWidth) / 2;
    for (const Entry& entry : entries_) {
        Component& child = *entry.child;
        const std::int32_t y = insets.top + entry.placement.offsetY;
        std::int32_t x = 0;
        switch (entry.placement.alignment) {
        case BoxAlignment::Start:
            x = startX;
            startX += child.getWidth() + spacingX_;
            break;
        case BoxAlignment::End:
            // End children fill from the right, so the first one added stands outermost.
            endX -= child.getWidth();
            x = endX;
            endX -= spacingX_;
            break;
        case BoxAlignment::Centre:
            x = centreX;
            centreX += child.getWidth() + spacingX_;
            break;
        }
        // The offset shifts this child alone; the running positions ignore it.
        child.setLocation(x + entry.placement.offsetX, y);
    }
}

void BoxContainer::layoutColumn()
{
    const Insets& insets = getInsets();
    std::int32_t running = insets.top;
    for (const Entry& entry : entries_) {
        Component& child = *entry.child;
        std::int32_t x = insets.left;
        if (entry.placement.alignment == BoxAlignment::End) {
            x = getWidth() - insets.right - child.getWidth();
        } else if (entry.placement.alignment == BoxAlignment::Centre) {
            x = insets.left + (getWidth() - insets.left - insets.right - child.getWidth()) / 2;
        }
        child.setLocation(x + entry.placement.offsetX, running + entry.placement.offsetY);
        // Each child moves the position on, whatever its alignment and even when hidden.
        running += child.getHeight() + spacingY_;
    }
}

Component* BoxContainer::handleEvent(Event& event)
{
    Component::handleEvent(event);
    event.x = saturatingAdd(event.x, getScroll().x);
    event.y = saturatingAdd(event.y, getScroll().y);
    // A handler may remove children; a copy keeps the walk valid.
    const std::vector<Entry> entries = entries_;
    for (auto position = entries.rbegin(); position != entries.rend(); ++position) {
        Component* child = position->child;
        // Membership is tested first, because a handler called earlier in this walk may have
        // removed the child that the copy still lists.
        if (!hasChild(*child) || !child->isShowing() || !child->contains(event.x, event.y)) {
            continue;
        }
        // The child gets coordinates relative to its own corner. They are put back below only if
        // it declines, so the next child sees the box's coordinates again.
        event.x -= child->getX();
        event.y -= child->getY();
        if (Component* taken = child->handleEvent(event)) {
            return taken;
        }
        event.x += child->getX();
        event.y += child->getY();
    }
    // With no taker among the children, the box itself counts as the receiver, so the result is
    // never null.
    return this;
}

void BoxContainer::paint(Bitmap& bitmap)
{
    Container::paint(bitmap);
    const Point scroll = getScroll();
    for (const Entry& entry : entries_) {
        Component* child = entry.child;
        if (!child->isShowing()) {
            continue;
        }
        // The child paints from (0, 0) within its own bounds, and its alpha multiplies that of the
        // enclosing boxes. Both are popped before the next child, which would otherwise inherit
        // them.
        bitmap.pushBounds(child->getBounds().translated(-scroll.x, -scroll.y));
        bitmap.pushDestinationAlpha(child->getConstantAlpha());
        child->paint(bitmap);
        bitmap.popDestinationAlpha();
        bitmap.popBounds();
    }
}

}  // namespace zvt

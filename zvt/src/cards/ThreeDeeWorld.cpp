/*
 * Keeps the members in one table, back to front, and uses that order both ways: paint() walks it
 * forwards and mouse events walk it backwards, so the member painted last is asked first. Adding a
 * member only marks the order dirty; the sort waits for the next paint or mouse event. The
 * viewpoint's offset and matrix are pushed to 3-D members when they join and again when the
 * viewpoint changes. Departures go through removeChild(), which clears both the table entry and
 * the container's child.
 */
#include "cards/ThreeDeeWorld.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "cards/ThreeDeeComponent.h"
#include "gui/Bitmap.h"
#include "gui/ZContainer.h"

#include <algorithm>
#include <string>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/ThreeDeeWorld";

bool isMouseEvent(std::int32_t type)
{
    return type == MOUSE_BUTTON || type == MOUSE_MOVED || type == MOUSE_WHEEL || type == DOUBLE_CLICK;
}

}  // namespace

std::int32_t ThreeDeeWorld::Member::key() const
{
    // A 3-D member is asked for its key at each comparison, so the 0 stored for it by add3D() is
    // not used.
    return threeDee != nullptr ? threeDee->getDepthKey() : depthKey;
}

std::vector<ThreeDeeViewpoint> ThreeDeeWorld::readViewpoints(std::string_view prefix)
{
    const std::string p(prefix);
    std::int32_t count = 0;
    ConfigManager::getInt(p, "ThreeDeeWorld.defaultViewpoints.Elements", count);
    if (count < 1) {
        // The view divides by the viewpoint's zscale: a world cannot be seen without one.
        Log::reportFatal(ReportSource(kSourceName), "no default viewpoint for the 3D world %s", p.c_str());
    }
    std::vector<ThreeDeeViewpoint> viewpoints;
    for (std::int32_t i = 0; i < count; ++i) {
        viewpoints.emplace_back(p + ".ThreeDeeWorld.defaultViewpoints(" + std::to_string(i) + ")");
    }
    return viewpoints;
}

// The initializers rely on the declaration order in the class: the list is read first, its first
// entry becomes the current viewpoint, and the matrix is derived from that.
ThreeDeeWorld::ThreeDeeWorld(std::string_view prefix)
    : Container(prefix),
      defaultViewpoints_(readViewpoints(prefix)),
      viewpoint_(defaultViewpoints_.front()),
      viewTransform_(viewpoint_.viewTransform())
{
    if (getWidth() == 0 && getHeight() == 0) {
        setSize(ZContainer::kScreenWidth, ZContainer::kScreenHeight);
    }
    members_.reserve(kMaxMembers);
}

ThreeDeeWorld::~ThreeDeeWorld()
{
    // remove() erases the entry through removeChild(), so the table shrinks on each pass. The
    // members are detached, not deleted.
    while (!members_.empty()) {
        remove(*members_.back().component);
    }
}

bool ThreeDeeWorld::hasMember(const Component& component) const
{
    return std::any_of(members_.begin(), members_.end(), [&](const Member& m) { return m.component == &component; });
}

void ThreeDeeWorld::add3D(ThreeDeeComponent& component)
{
    if (members_.size() >= kMaxMembers || hasMember(component)) {
        return;
    }
    members_.push_back({&component, &component, 0});
    orderDirty_ = true;
    addChild(component);
    // The offset goes first because the matrix call is the one that passes Refresh::Now.
    component.setScreenOffset(viewpoint_.offset().x, viewpoint_.offset().y, Refresh::Later);
    component.setAutoPlace(true);
    component.setViewMatrix(viewTransform_, Refresh::Now);
}

void ThreeDeeWorld::add2D(Component& component, std::int32_t depthKey)
{
    if (members_.size() >= kMaxMembers || hasMember(component)) {
        return;
    }
    members_.push_back({&component, nullptr, depthKey});
    orderDirty_ = true;
    addChild(component);
    component.repaint();
}

void ThreeDeeWorld::remove(Component& component)
{
    const auto found = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.component == &component; });
    if (found == members_.end()) {
        return;
    }
    // Undoes the three settings made by add3D(); an ordinary component was given none.
    if (ThreeDeeComponent* threeDee = found->threeDee) {
        threeDee->setAutoPlace(false);
        threeDee->setScreenOffset(0, 0, Refresh::Later);
        threeDee->setViewMatrix(ThreeDeeTransform::defaultView(), Refresh::Later);
    }
    component.repaint();
    removeChild(component);
}

// Erasing keeps the remaining entries in order, so orderDirty_ can stay as it is.
void ThreeDeeWorld::removeChild(Component& child)
{
    // Also reached from a member's destructor, when only its Component part is left.
    std::erase_if(members_, [&](const Member& m) { return m.component == &child; });
    Container::removeChild(child);
}

void ThreeDeeWorld::setViewpoint(const ThreeDeeViewpoint& viewpoint)
{
    viewpoint_ = viewpoint;
    // The cached matrix must follow viewpoint_, because add3D() hands it to members that join
    // later.
    viewTransform_ = viewpoint_.viewTransform();
    for (const Member& member : members_) {
        if (member.threeDee != nullptr) {
            member.threeDee->setScreenOffset(viewpoint_.offset().x, viewpoint_.offset().y, Refresh::Later);
            member.threeDee->setViewMatrix(viewTransform_, Refresh::Now);
        }
    }
    repaint();
}

void ThreeDeeWorld::sortIfDirty()
{
    if (orderDirty_) {
        // Stable, so of two ordinary components with equal keys the one added later is painted in
        // front and gets mouse events first.
        std::stable_sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) { return a.key() < b.key(); });
        orderDirty_ = false;
    }
}

void ThreeDeeWorld::paint(Bitmap& bitmap)
{
    sortIfDirty();
    bitmap.draw(viewpoint_.background(), 0, 0);
    const Point scroll = getScroll();
    const Rect area = Rect::fromSize(0, 0, getWidth(), getHeight());
    // A member's paint may not change the member table, but a copy costs little and is safe.
    const std::vector<Member> order = members_;
    for (const Member& member : order) {
        Component& component = *member.component;
        // With a scroll of 30, a member at x = 100 is painted at x = 70.
        const Rect bounds = component.getBounds().translated(-scroll.x, -scroll.y);
        if (!component.isShowing() || !bounds.intersects(area)) {
            continue;
        }
        bitmap.pushBounds(bounds);
        bitmap.pushDestinationAlpha(component.getConstantAlpha());
        component.paint(bitmap);
        bitmap.popDestinationAlpha();
        bitmap.popBounds();
    }
}

Component* ThreeDeeWorld::handleEvent(Event& event)
{
    if (!isMouseEvent(event.type)) {
        return Component::handleEvent(event);
    }
    sortIfDirty();
    // Members are tested in unscrolled coordinates. With a scroll of 10 and a member at x = 20, an
    // event at 50 is tested as 60 and handed to the member as 40.
    event.x = saturatingAdd(event.x, getScroll().x);
    event.y = saturatingAdd(event.y, getScroll().y);
    // A handler may remove members; those are no longer tested.
    const std::vector<Member> order = members_;
    for (auto position = order.rbegin(); position != order.rend(); ++position) {
        Component* member = position->component;
        // hasMember() must come first: it compares addresses only, while the other tests would
        // touch a member that an earlier handler may have destroyed.
        if (!hasMember(*member) || !member->isShowing() || !member->contains(event.x, event.y)) {
            continue;
        }
        event.x -= member->getX();
        event.y -= member->getY();
        // A taken event keeps its member-relative coordinates; they are restored only when the
        // search goes on.
        if (Component* taken = member->handleEvent(event)) {
            return taken;
        }
        event.x += member->getX();
        event.y += member->getY();
    }
    event.x -= getScroll().x;
    event.y -= getScroll().y;
    return Component::handleEvent(event);
}

}  // namespace zvt

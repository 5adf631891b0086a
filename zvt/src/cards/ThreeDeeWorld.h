#pragma once

#include "cards/ThreeDeeTransform.h"
#include "cards/ThreeDeeViewpoint.h"
#include "gui/Container.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zvt {

class ThreeDeeComponent;

// A container of pseudo-3D members (placed by its view) and ordinary components, painted in
// the order of their depth keys (larger in front) over the viewpoint's background.
class ThreeDeeWorld : public Container {
public:
    static constexpr std::size_t kMaxMembers = 64;

    // 640 x 480 unless the component keys give a size; the viewpoints
    // "<prefix>.ThreeDeeWorld.defaultViewpoints(i)", of which there must be at least one.
    explicit ThreeDeeWorld(std::string_view prefix);
    ~ThreeDeeWorld() override;

    // Both are ignored once the world has kMaxMembers members, or for a member already in it.
    void add3D(ThreeDeeComponent& component);
    void add2D(Component& component, std::int32_t depthKey);
    // A 3-D component leaves with the default view, no screen offset and no automatic placement.
    void remove(Component& component);
    void removeChild(Component& child) override;
    void markOrderDirty() { orderDirty_ = true; }
    void setViewpoint(const ThreeDeeViewpoint& viewpoint);
    const ThreeDeeViewpoint& getViewpoint() const { return viewpoint_; }
    const std::vector<ThreeDeeViewpoint>& getDefaultViewpoints() const { return defaultViewpoints_; }
    const ThreeDeeTransform& getViewTransform() const { return viewTransform_; }
    std::size_t memberCount() const { return members_.size(); }

    void paint(Bitmap& bitmap) override;
    Component* handleEvent(Event& event) override;
    void layout(std::int32_t) override {}

private:
    struct Member {
        Component* component = nullptr;
        ThreeDeeComponent* threeDee = nullptr;  // null for an ordinary component
        std::int32_t depthKey = 0;              // of an ordinary component

        std::int32_t key() const;
    };

    static std::vector<ThreeDeeViewpoint> readViewpoints(std::string_view prefix);
    bool hasMember(const Component& component) const;
    void sortIfDirty();

    std::vector<ThreeDeeViewpoint> defaultViewpoints_;
    ThreeDeeViewpoint viewpoint_;
    ThreeDeeTransform viewTransform_;
    std::vector<Member> members_;
    bool orderDirty_ = false;
};

}  // namespace zvt

#pragma once

#include "base/KeyedList.h"
#include "gui/Container.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class Bitmap;

// A container that paints and hit-tests its children by depth: higher z on top; z compares
// as an unsigned number, so a negative z lies above every other; of equal z the child added
// first is on top. A child added without a depth is a child but is neither painted nor hit.
class ZContainer : public Container {
public:
    static constexpr std::int32_t kScreenWidth = 640;
    static constexpr std::int32_t kScreenHeight = 480;

    // 640 x 480, no background.
    ZContainer();
    // The background from "<prefix>.ZContainer.background" when that prefix exists; a size
    // still 0 after configuration becomes the background's.
    explicit ZContainer(std::string_view prefix);
    ~ZContainer() override;

    using Container::addChild;
    void addChild(Component& child, std::int32_t z);
    void removeChild(Component& child) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    void layout(std::int32_t) override {}

protected:
    // The children that are painted, from the bottom up.
    std::vector<Component*> depthOrder();

private:
    KeyedList<Component> depthList_;
    std::unique_ptr<Bitmap> background_;
};

}  // namespace zvt

#pragma once

#include "gui/Container.h"

namespace zvt {

// The parent of every component that is in no container: it takes no part in painting,
// invalidation or screen positions.
class NullParent : public Container {
public:
    static NullParent& instance();

    Point toScreen(Point point) const override { return point; }
    void invalidate(const Rect&) override {}
    void paint(Bitmap&) override {}
    void layout(std::int32_t) override {}
    void removeChild(Component&) override {}
    void addChild(Component& child) override { setParentOf(child, this); }
    void textChanged() override {}

private:
    NullParent() : Container(ParentlessTag{}) {}
};

}  // namespace zvt

#pragma once

#include "gui/Component.h"
#include "gui/Insets.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

namespace zvt {

class CompoundBitmap;

enum class FlagChange { Set, Clear };

// A component with children, an optional border picture (whose insets frame the inner area)
// and a scroll offset of that area. It never destroys its children: when it goes, they are
// left without a parent.
class Container : public Component {
public:
    Container();
    // The border from the prefix followed by ".Container.border".
    explicit Container(std::string_view prefix);
    ~Container() override;

    void setSize(std::int32_t width, std::int32_t height) override;
    Point toScreen(Point point) const override;
    void repaint() override;
    // `rect` in this container's own coordinates.
    void invalidate(const Rect& rect) override;
    // The border stretched over the whole size.
    void paint(Bitmap& bitmap) override;
    virtual void layout(std::int32_t reason) = 0;
    virtual void removeChild(Component& child);
    virtual void addChild(Component& child);

    bool hasChild(const Component& child) const { return children_.contains(const_cast<Component*>(&child)); }
    const std::set<Component*>& children() const { return children_; }
    void setScroll(std::int32_t x, std::int32_t y);
    Point getScroll() const { return {scrollX_, scrollY_}; }
    const Insets& getInsets() const { return insets_; }
    void setBorderFlags(std::uint32_t mask, FlagChange change);
    std::uint32_t getBorderFlags() const { return borderFlags_; }
    // Grows (never shrinks) to the union of the children's bounds, or of the one child given.
    void growToChildren(const Component* onlyChild);

protected:
    explicit Container(ParentlessTag tag);
    void setParentOf(Component& child, Container* parent) { child.parent_ = parent; }

private:
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    Insets insets_;
    std::unique_ptr<CompoundBitmap> border_;
    std::uint32_t borderFlags_;
    std::set<Component*> children_;
};

}  // namespace zvt

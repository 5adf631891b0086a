#pragma once

#include "gui/Container.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zvt {

enum class Orientation { Horizontal, Vertical };
enum class BoxAlignment : std::int32_t { Start = 0, End = 1, Centre = 2 };
enum class Relayout { Keep, Run };

// Where a child of a box goes: its alignment, offsets, and whether the box lays it out too.
struct BoxPlacement {
    BoxAlignment alignment = BoxAlignment::Start;
    Relayout relayout = Relayout::Keep;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
};

// A container that lines its children up in a row or a column, in the order they were added,
// and paints and hit-tests them in that order (the last added on top).
class BoxContainer : public Container {
public:
    explicit BoxContainer(Orientation orientation);
    BoxContainer(std::string_view prefix, Orientation orientation);
    ~BoxContainer() override;

    void addChild(Component& child) override { addChild(child, BoxPlacement{}); }
    void addChild(Component& child, const BoxPlacement& placement);
    void removeChild(Component& child) override;
    // An invisible line of the size (the two swapped in a row).
    void addSpacer(std::int32_t width, std::int32_t height);
    void layout(std::int32_t reason) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;

    void setSpacing(std::int32_t x, std::int32_t y);
    void setCentreOnScreen(bool centre) { centreOnScreen_ = centre; }
    Orientation orientation() const { return orientation_; }

private:
    struct Entry {
        Component* child;
        BoxPlacement placement;
    };

    void layoutRow();
    void layoutColumn();
    void sizeFromBorder();

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Component>> spacers_;
    Orientation orientation_;
    bool centreOnScreen_ = false;
    std::int32_t spacingX_ = 0;
    std::int32_t spacingY_ = 0;
    bool layingOut_ = false;
};

}  // namespace zvt

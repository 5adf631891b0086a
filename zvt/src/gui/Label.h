#pragma once

#include "gui/Container.h"
#include "gui/EventListener.h"

#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;
class Scrollbar;

// A panel of wrapped text inside its border, padding and an optional outline. Built without a
// width or height, it sizes itself to its text. With showScrollbarIfNecessary, a text taller
// than the panel gets a vertical scroll bar at the right edge, driven by the mouse, the wheel
// and the keys.
class Label : public Container, public EventListener {
public:
    static constexpr std::int32_t kWheelStep = 20;

    // The container keys, "Label.paddingX", "Label.paddingY", "Label.outlineThickness",
    // "Label.showScrollbarIfNecessary" and the bar "Label.VerticalScrollbar".
    explicit Label(std::string_view prefix);
    ~Label() override;

    void textChanged() override;
    void setSize(std::int32_t width, std::int32_t height) override;
    void layout(std::int32_t reason) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    // The bar's value changes.
    void onEvent(const Event& event) override;
    // The area the text is drawn in.
    Rect textRect() const;
    bool isScrollbarShown() const;
    std::int32_t scrollOffset() const { return scrollOffset_; }
    Scrollbar* scrollbar() { return scrollbar_.get(); }

private:
    enum class Sizing { Fixed, ToText };

    void sizeToText();
    void fill(Bitmap& bitmap, const Rect& area, Color color);
    Component* handleScrolling(Event& event);
    void scrollTo(std::int64_t value);
    std::int32_t lineHeight() const;

    std::int32_t paddingX_ = 0;
    std::int32_t paddingY_ = 0;
    std::int32_t outlineThickness_ = 0;
    Sizing sizing_ = Sizing::Fixed;
    std::unique_ptr<Bitmap> swatch_;
    std::unique_ptr<Scrollbar> scrollbar_;
    std::int32_t scrollOffset_ = 0;
};

}  // namespace zvt

#pragma once

#include "gui/BoxContainer.h"
#include "gui/Button.h"
#include "gui/EventListener.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;

// A value in a range, shown as a thumb on a track between a value-down and a value-up button.
// The buttons step by unitIncrement and repeat while held; a release on the track pages by
// blockIncrement; dragging the thumb sets the value. Its value source broadcasts
// SCROLLBAR_CHANGED (flags = the old value, a = the new, b = 1 for a horizontal bar).
class Scrollbar : public BoxContainer, public EventListener {
public:
    static constexpr std::int32_t kMinimumDragRoom = 3;

    // The "Scrollbar.*" keys below the prefix; the buttons and pictures whose prefixes exist.
    Scrollbar(std::string_view prefix, Orientation orientation);
    ~Scrollbar() override;

    EventSource& valueEvents() { return valueEvents_; }

    // A value outside the range widens the range to it.
    void setValue(std::int32_t value);
    std::int32_t getValue() const { return value_; }
    void setRange(std::int32_t minimum, std::int32_t maximum);
    std::int32_t getMinimum() const { return minValue_; }
    std::int32_t getMaximum() const { return maxValue_; }
    std::int32_t unitIncrement() const { return unitIncrement_; }
    std::int32_t blockIncrement() const { return blockIncrement_; }
    void setBlockIncrement(std::int32_t increment);
    // The thumb's share of the track, clamped to [0, 1] and never shorter than its end pictures.
    void setThumbFraction(double fraction);
    // Along the axis, in the bar's coordinates.
    std::int32_t thumbStart() const { return trackStart() + thumbOffset_; }
    std::int32_t thumbLength() const { return thumbLength_; }
    std::int32_t trackStart() const;
    std::int32_t trackLength() const;
    Button* valueUpButton() { return upButton_.get(); }
    Button* valueDownButton() { return downButton_.get(); }

    void setSize(std::int32_t width, std::int32_t height) override;
    void layout(std::int32_t reason) override;
    void paint(Bitmap& bitmap) override;
    void onEvent(const Event& event) override;
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

private:
    void trackButton(const Event& event);
    void drag(const Event& event);
    void arrowButton(const Event& event);
    // One step of a button: +1 up, -1 down; true when the value changed.
    bool step(std::int32_t direction);
    void updateThumb();
    std::int32_t along(std::int32_t x, std::int32_t y) const { return orientation() == Orientation::Horizontal ? x : y; }
    std::int32_t lengthOf(const Component* component) const;
    std::int32_t lengthOf(const Bitmap* bitmap) const;
    std::int32_t crossOf(const Bitmap* bitmap) const;
    std::int32_t crossExtent() const { return orientation() == Orientation::Horizontal ? getHeight() : getWidth(); }
    void drawAlong(Bitmap& target, const Bitmap& picture, std::int32_t start, std::int32_t length) const;

    EventSource valueEvents_;
    std::int32_t value_ = 0;
    std::int32_t unitIncrement_ = 5;
    std::int32_t blockIncrement_ = 20;
    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 100;
    std::int32_t buttonRepeatDelay_ = 200;
    std::unique_ptr<Button> upButton_;
    std::unique_ptr<Button> downButton_;
    std::unique_ptr<Bitmap> freeSpace_;
    std::unique_ptr<Bitmap> thumbBegin_;
    std::unique_ptr<Bitmap> thumbCentre_;
    std::unique_ptr<Bitmap> thumbEnd_;
    std::int32_t thumbLength_ = 0;
    std::int32_t minimumThumbLength_ = 0;
    std::int32_t thumbOffset_ = 0;
    bool dragging_ = false;
    std::int32_t grabOffset_ = 0;
};

}  // namespace zvt

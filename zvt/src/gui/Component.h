#pragma once

#include "base/Color.h"
#include "base/TextAlignment.h"
#include "base/TimerClient.h"
#include "gui/EasingCurve.h"
#include "gui/Event.h"
#include "gui/EventSource.h"
#include "gui/PolygonRegion.h"
#include "gui/TextStyle.h"
#include "platform/Point.h"
#include "platform/Rect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zvt {

class Bitmap;
class Container;
class Fade;
class Font;
class Motion;

enum class RegionBounds { AdoptRegion, KeepBounds };

// A visible element: a rectangle in its parent's inner coordinates that paints itself into a
// Bitmap, receives mouse and keyboard events, and broadcasts families of events to listeners.
//
// A component outside every container has the NullParent as parent and is invisible to
// invalidation. Containers never destroy their children; whoever creates a component destroys
// it, and destroying it takes it out of its container, the frame's input state and its timers.
class Component : public TimerClient {
public:
    static constexpr std::int32_t kNoMaximum = std::numeric_limits<std::int32_t>::max();
    static constexpr Color kDefaultTextColor = 0x00FFFFFF;

    // Unconfigured: the default font, no text, at (0, 0) with size 0 x 0.
    Component();
    // Reads the keys below the prefix followed by ".Component".
    explicit Component(std::string_view prefix);
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The six event families, each a source listeners register with.
    EventSource& motionEvents() { return motionEvents_; }          // type 1
    EventSource& crossingEvents() { return crossingEvents_; }      // type 2
    EventSource& wheelEvents() { return wheelEvents_; }            // type 28
    EventSource& buttonEvents() { return buttonEvents_; }          // type 0
    EventSource& completionEvents() { return completionEvents_; }  // type 15 and others of subclasses
    EventSource& geometryEvents() { return geometryEvents_; }      // types 20 and 21

    // (x, y) in parent coordinates: inside the bounds (right and bottom edges outside) and,
    // with a region, inside the region.
    virtual bool contains(std::int32_t x, std::int32_t y) const;
    virtual std::string getText() const;
    virtual void setText(std::string_view utf8);
    virtual void textChanged();
    virtual std::int32_t getMinimumWidth() const { return minimumWidth_; }
    virtual std::int32_t getMinimumHeight() const { return minimumHeight_; }
    virtual std::int32_t getPreferredWidth() const { return preferredWidth_; }
    virtual std::int32_t getPreferredHeight() const { return preferredHeight_; }
    virtual std::int32_t getMaximumWidth() const { return maximumWidth_; }
    virtual std::int32_t getMaximumHeight() const { return maximumHeight_; }
    // Clamped to the minimum and maximum (the maximum wins); invalidates the old and new area
    // and broadcasts RESIZED.
    virtual void setSize(std::int32_t width, std::int32_t height);
    // A point of this component's own coordinates on the screen.
    virtual Point toScreen(Point point) const;
    virtual void repaint();
    // `rect` in parent coordinates.
    virtual void invalidate(const Rect& rect);
    // The component that took the event, or nothing.
    virtual Component* handleEvent(Event& event);
    virtual void paint(Bitmap& bitmap) = 0;
    // The tooltip, motion and fade timers; subclasses pass every id below 4096 on here.
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

    void setLocation(std::int32_t x, std::int32_t y);
    void setLocation(Point point) { setLocation(point.x, point.y); }
    void setX(std::int32_t x) { setLocation(x, y_); }
    void setY(std::int32_t y) { setLocation(x_, y); }
    Point getLocation() const { return {x_, y_}; }
    Size getSize() const { return {width_, height_}; }
    std::int32_t getX() const { return x_; }
    std::int32_t getY() const { return y_; }
    std::int32_t getWidth() const { return width_; }
    std::int32_t getHeight() const { return height_; }
    Rect getBounds() const { return Rect::fromSize(x_, y_, width_, height_); }
    void setWidth(std::int32_t width) { setSize(width, height_); }
    void setHeight(std::int32_t height) { setSize(width_, height); }
    void setMinimumWidth(std::int32_t value);
    void setMinimumHeight(std::int32_t value);
    void setMaximumWidth(std::int32_t value);
    void setMaximumHeight(std::int32_t value);
    void setPreferredSize(std::int32_t width, std::int32_t height);

    float getConstantAlpha() const { return constantAlpha_; }
    void setConstantAlpha(float alpha);
    Color getTextColor() const { return textColor_; }
    Color setTextColor(Color color);
    TextAlignment getTextAlignment() const { return textAlignment_; }
    TextAlignment setTextAlignment(TextAlignment alignment);
    // The colours, shadow, background and alignment of this component's text.
    TextStyle textStyle() const;
    Font* getFont() const { return font_; }
    void setFont(Font* font);
    const std::u16string& text() const { return text_; }

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    std::int32_t getUserDefinedId() const { return userDefinedId_; }
    void setUserDefinedId(std::int32_t id) { userDefinedId_ = id; }
    const std::optional<std::string>& getAuxText() const { return auxText_; }
    void setAuxText(std::string_view text) { auxText_ = std::string(text); }
    const std::optional<std::string>& getTooltip() const { return tooltipText_; }
    // Replaces the tooltip; one on screen is shown again with the new text.
    void setTooltip(std::string_view text);

    bool isShowing() const { return !hidden_; }
    // Repaints (while still visible) on every change.
    void setShowing(bool showing);
    // A hit area in parent coordinates; with AdoptRegion the bounds become the region's box.
    void setRegion(std::span<const Point> points, RegionBounds bounds);
    // The points "<prefix>.polygonRegion(i).point" x and y, moved by this component's location.
    void loadOffsetRegion(std::string_view prefix);
    Point getHome() const { return home_; }
    void setHome(Point home) { home_ = home; }
    std::int32_t getZ() const { return z_; }

    Container* getParent() const { return parent_; }

    // Motions in 40 ms steps (two may run at once and add up; a third request is ignored);
    // each ends with MOTION_FINISHED (a = id) on the completion source. `repetitions` is the
    // last repetition's number: 0 plays once, -1 for ever.
    void moveTo(std::int32_t id, std::int32_t duration, std::int32_t x, std::int32_t y, EasingCurve easeX,
                EasingCurve easeY, EasingCurve easeTime);
    void moveBy(std::int32_t id, std::int32_t duration, std::int32_t dx, std::int32_t dy, EasingCurve easeX,
                EasingCurve easeY, EasingCurve easeTime, std::int32_t repetitions);
    // Leaves the component where the motions had brought it.
    void stopMotions();
    bool hasMotion() const;
    // A fade of the constant alpha, ignored while one runs; ends with MOTION_FINISHED.
    void fadeTo(std::int32_t id, std::int32_t duration, float alpha, EasingCurve easing);
    void stopFade();
    bool hasFade() const { return fade_ != nullptr; }

protected:
    // Only for the NullParent, which has no parent of its own.
    struct ParentlessTag {};
    explicit Component(ParentlessTag);

    // Invalidation of an area of the parent's coordinates.
    void invalidateInParent(const Rect& rect);
    void broadcastGeometry(std::int32_t type, std::int32_t newX, std::int32_t newY, std::int32_t oldX, std::int32_t oldY);

private:
    friend class Container;
    friend class ZContainer;

    void configure(const std::string& prefix);
    void readColors(const std::string& prefix);
    void readRegion(const std::string& prefix);
    void showTooltipNow();
    void hideTooltipNow();
    void onTooltipTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick);
    void onMotionTimer(std::size_t slot, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                       std::int32_t lastRepetition);
    void onFadeTimer(std::int32_t tick, std::int32_t lastTick);
    void followMotions();
    void broadcastFinished(std::int32_t id);

    EventSource motionEvents_;
    EventSource crossingEvents_;
    EventSource wheelEvents_;
    EventSource buttonEvents_;
    EventSource completionEvents_;
    EventSource geometryEvents_;

    std::int32_t z_ = 0;
    std::int32_t userDefinedId_ = 0;
    std::optional<PolygonRegion> region_;
    Container* parent_ = nullptr;
    Color textColor_ = kDefaultTextColor;
    Color textShadowColor_ = 0;
    Color backgroundColor_ = 0;
    bool hasTextShadow_ = false;
    bool hasBackground_ = false;
    TextAlignment textAlignment_;
    Font* font_ = nullptr;
    std::u16string text_;
    std::optional<std::string> auxText_;
    std::string name_ = "Component";
    std::optional<std::string> tooltipText_;
    bool tooltipShown_ = false;
    float constantAlpha_ = 1.0F;
    std::int32_t preferredWidth_ = 0;
    std::int32_t preferredHeight_ = 0;
    std::int32_t minimumWidth_ = 0;
    std::int32_t minimumHeight_ = 0;
    std::int32_t maximumWidth_ = kNoMaximum;
    std::int32_t maximumHeight_ = kNoMaximum;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    Point home_;
    bool hidden_ = false;
    Font* ownFont_ = nullptr;
    // Slot 0 runs on the first motion timer, slot 1 on the second.
    std::array<std::unique_ptr<Motion>, 2> motions_;
    Point motionStart_;
    std::unique_ptr<Fade> fade_;
};

}  // namespace zvt

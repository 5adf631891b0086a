/*
 * Implements the base of the visible elements: position, size, text, colours, hit region, tooltip,
 * motion and fade. Coordinates are relative to the parent, and changes to be drawn are passed up
 * to it as invalidated rectangles, which a hidden component holds back. Input events and geometry
 * changes go out to listeners through broadcasters. Animations are driven by timers: moveBy() and
 * fadeTo() store a state object and start a timer, onTimer() sends the ticks to the matching
 * handler, and the last tick frees the object and announces the end.
 */
#include "gui/Component.h"

#include "base/ConfigManager.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/AnimationSpeed.h"
#include "gui/ComponentHost.h"
#include "gui/Container.h"
#include "gui/Fade.h"
#include "gui/FontManager.h"
#include "gui/Motion.h"
#include "gui/NullParent.h"
#include "gui/UnicodeText.h"

#include <algorithm>
#include <vector>

namespace zvt {

namespace {

constexpr std::int32_t kTooltipDelay = 1000;
constexpr std::int32_t kTooltipLife = 7000;
constexpr std::size_t kMaxTooltipBytes = 4096;
constexpr std::int32_t kStepInterval = 40;
// Slot i of motions_ runs on timer i here, and onTimer() maps the ids back, so a further slot
// needs changes in both places.
constexpr std::array<std::int32_t, 2> kMotionTimers{TimerIds::kFirstMotion, TimerIds::kSecondMotion};

// The maximum wins over the minimum. With limits 20 and 100, 10 becomes 20 and 150 becomes 100;
// with minimum 50 and maximum 40 the result is 40.
std::int32_t clampedExtent(std::int32_t value, std::int32_t minimum, std::int32_t maximum)
{
    if (maximum < std::max(minimum, value)) {
        return maximum;
    }
    return minimum > value ? minimum : value;
}

void startSingleTickTimer(TimerClient& client, std::int32_t id, std::int32_t interval)
{
    TimerService::instance().setTimer(client, id, interval, 1, 0, 0, 0);
}

std::vector<Point> readPoints(const std::string& prefix, Point offset)
{
    std::int32_t count = 0;
    ConfigManager::getInt(prefix, "elements", count);
    std::vector<Point> points;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string pointPrefix = prefix + "(" + std::to_string(i) + ").point";
        Point point;
        // A point lacking x or y is left out, so the polygon can have fewer corners than
        // "elements" says.
        if (ConfigManager::getInt(pointPrefix, "x", point.x) && ConfigManager::getInt(pointPrefix, "y", point.y)) {
            points.push_back({saturatingAdd(point.x, offset.x), saturatingAdd(point.y, offset.y)});
        }
    }
    return points;
}

}  // namespace

// The NullParent stands in until a container takes the component, so repaint() and toScreen() work
// before that.
Component::Component() : parent_(&NullParent::instance()), font_(FontManager::defaultFont()) {}

// Sets no parent, which is why the code below tests parent_ before using it.
Component::Component(ParentlessTag) : font_(FontManager::defaultFont()) {}

// Delegating sets the parent and default font before configure() runs. Virtual calls made from
// there, such as textChanged(), do not reach a derived class, which has to repeat such work in its
// own constructor.
Component::Component(std::string_view prefix) : Component()
{
    configure(std::string(prefix) + ".Component");
}

Component::~Component()
{
    if (ComponentHost* host = ComponentHost::current()) {
        host->forget(*this);
    }
    // Just the font acquired in configure() is released; one given to setFont() stays with its
    // giver.
    if (ownFont_ != nullptr) {
        FontManager::releaseFont(ownFont_);
    }
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

// Sizes are written straight to the fields, so they are not clamped to the limits and no RESIZED
// event goes out.
void Component::configure(const std::string& prefix)
{
    ConfigManager::getInt(prefix, "x", x_);
    ConfigManager::getInt(prefix, "y", y_);
    // Taken before readRegion(), which may replace x_ and y_ with the corner of a polygon.
    home_ = {x_, y_};
    const char* value = nullptr;
    if (ConfigManager::lookup(prefix, "text", &value)) {
        setText(value);
    }
    ConfigManager::getTextAlignment(prefix, "textalignment", textAlignment_);
    ConfigManager::getFloat(prefix, "constantAlpha", constantAlpha_);
    ConfigManager::getInt(prefix, "width", width_);
    ConfigManager::getInt(prefix, "height", height_);
    ConfigManager::getInt(prefix, "minimumWidth", minimumWidth_);
    ConfigManager::getInt(prefix, "minimumHeight", minimumHeight_);
    ConfigManager::getInt(prefix, "maximumWidth", maximumWidth_);
    ConfigManager::getInt(prefix, "maximumHeight", maximumHeight_);
    ConfigManager::getInt(prefix, "preferredWidth", preferredWidth_);
    ConfigManager::getInt(prefix, "preferredHeight", preferredHeight_);
    bool showing = true;
    ConfigManager::getBool(prefix, "showing", showing);
    hidden_ = !showing;
    readColors(prefix);
    ConfigManager::getInt(prefix, "userdefinedid", userDefinedId_);
    if (ConfigManager::lookup(prefix, "tooltip.text", &value)) {
        setTooltip(value);
    }
    ownFont_ = FontManager::acquireConfiguredFont(prefix);
    font_ = ownFont_;
    readRegion(prefix);
}

void Component::readColors(const std::string& prefix)
{
    ConfigManager::getColor(prefix, "textcolor", textColor_);
    if (ConfigManager::getColor(prefix, "textshadow", textShadowColor_)) {
        hasTextShadow_ = true;
    }
    if (ConfigManager::getColor(prefix, "bgcolor", backgroundColor_)) {
        hasBackground_ = true;
    }
    // The second set of names is read after the first and so overrides it: "textcolorforeground"
    // wins over "textcolor". A shadow or background colour under either name also switches that
    // feature on.
    ConfigManager::getColor(prefix, "textcolorforeground", textColor_);
    if (ConfigManager::getColor(prefix, "textcolorshadow", textShadowColor_)) {
        hasTextShadow_ = true;
    }
    if (ConfigManager::getColor(prefix, "textcolorbackground", backgroundColor_)) {
        hasBackground_ = true;
    }
}

void Component::readRegion(const std::string& prefix)
{
    const std::vector<Point> points = readPoints(prefix + ".polygonRegion", {});
    if (!points.empty()) {
        // The polygon is in the parent's coordinates, and its bounding box replaces the configured
        // position and size.
        setRegion(points, RegionBounds::AdoptRegion);
    }
}

// Here the points are relative to the component: (5, 5) in a component at (100, 50) becomes (105,
// 55). The position must therefore be final before the call.
void Component::loadOffsetRegion(std::string_view prefix)
{
    const std::vector<Point> points = readPoints(std::string(prefix) + ".polygonRegion", {x_, y_});
    if (!points.empty()) {
        setRegion(points, RegionBounds::KeepBounds);
    }
}

void Component::setRegion(std::span<const Point> points, RegionBounds bounds)
{
    // An empty list leaves the present region as it was.
    if (points.empty()) {
        return;
    }
    region_.emplace(points);
    if (bounds == RegionBounds::AdoptRegion) {
        const Rect& box = region_->bounds();
        x_ = box.left;
        y_ = box.top;
        // The extent is limited in 64 bits before it is narrowed, since two 32-bit edges can lie
        // further apart than 32 bits hold.
        width_ = static_cast<std::int32_t>(std::min<std::int64_t>(box.width(), kNoMaximum));
        height_ = static_cast<std::int32_t>(std::min<std::int64_t>(box.height(), kNoMaximum));
    }
}

bool Component::contains(std::int32_t x, std::int32_t y) const
{
    // Region and bounds share the parent's coordinates, so the same point is tested against both.
    return getBounds().contains(x, y) && (!region_ || region_->contains(x, y));
}

std::string Component::getText() const { return UnicodeText::toUtf8(text_); }

void Component::setText(std::string_view utf8)
{
    text_ = UnicodeText::toUtf16(utf8);
    textChanged();
    repaint();
}

void Component::textChanged() { repaint(); }

void Component::setSize(std::int32_t width, std::int32_t height)
{
    const std::int32_t newWidth = clampedExtent(width, minimumWidth_, maximumWidth_);
    const std::int32_t newHeight = clampedExtent(height, minimumHeight_, maximumHeight_);
    // Invalidates the larger of the old and new extents plus a pixel around, while the old size is
    // still known. Going from 100 x 20 to 60 x 40 at (10, 10) covers (9, 9) to (111, 51), so the
    // strip given up is redrawn too.
    invalidateInParent({saturatingAdd(x_, -1), saturatingAdd(y_, -1),
                        saturatingAdd(saturatingAdd(x_, std::max(newWidth, width_)), 1),
                        saturatingAdd(saturatingAdd(y_, std::max(newHeight, height_)), 1)});
    const std::int32_t oldWidth = width_;
    const std::int32_t oldHeight = height_;
    width_ = newWidth;
    height_ = newHeight;
    // Sent after the fields are set, so listeners that ask the component see the new size.
    broadcastGeometry(RESIZED, newWidth, newHeight, oldWidth, oldHeight);
}

void Component::setLocation(std::int32_t x, std::int32_t y)
{
    // One rectangle covers the old and the new place: moving a 100 x 20 component from (10, 10) to
    // (30, 10) invalidates (9, 9) to (131, 31).
    invalidateInParent({saturatingAdd(std::min(x, x_), -1), saturatingAdd(std::min(y, y_), -1),
                        saturatingAdd(std::max(saturatingAdd(x, width_), saturatingAdd(x_, width_)), 1),
                        saturatingAdd(std::max(saturatingAdd(y, height_), saturatingAdd(y_, height_)), 1)});
    if (region_) {
        // The region moves by the difference, so this has to come before x_ and y_ are
        // overwritten.
        region_->translate(x - x_, y - y_);
    }
    const Point old{x_, y_};
    x_ = x;
    y_ = y;
    broadcastGeometry(MOVED, x, y, old.x, old.y);
}

// For both event types x and y hold the new pair, a and b the old one.
void Component::broadcastGeometry(std::int32_t type, std::int32_t newX, std::int32_t newY, std::int32_t oldX, std::int32_t oldY)
{
    Event event;
    event.type = type;
    event.x = newX;
    event.y = newY;
    event.a = oldX;
    event.b = oldY;
    event.source = this;
    geometryEvents_.broadcast(event);
}

// Each level adds its own offset: (5, 5) in a child at (10, 20) reaches the parent as (15, 25).
Point Component::toScreen(Point point) const
{
    const Point moved{saturatingAdd(point.x, x_), saturatingAdd(point.y, y_)};
    return parent_ != nullptr ? parent_->toScreen(moved) : moved;
}

void Component::repaint() { invalidateInParent(getBounds()); }

void Component::invalidate(const Rect& rect) { invalidateInParent(rect); }

void Component::invalidateInParent(const Rect& rect)
{
    // Drops requests while the component is hidden; setShowing() has to work around this.
    if (!hidden_ && parent_ != nullptr) {
        parent_->invalidate(rect);
    }
}

// Returns this when the event was taken and nullptr when the caller may look further. The source
// is set in both cases.
Component* Component::handleEvent(Event& event)
{
    event.source = this;
    switch (event.type) {
    case MOUSE_MOVED:
        motionEvents_.broadcast(event);
        return this;
    case MOUSE_CROSSED:
        // A crossing that concerns another component is neither broadcast nor taken.
        if (event.subject != this) {
            return nullptr;
        }
        if (tooltipText_ && event.a == 1) {
            startSingleTickTimer(*this, TimerIds::kTooltipDelay, kTooltipDelay);
        } else if (tooltipText_ && event.a == 0) {
            hideTooltipNow();
            // Without this, a pointer that leaves before the delay ends would still bring up the
            // tooltip.
            TimerService::instance().killTimer(*this, TimerIds::kTooltipDelay);
            TimerService::instance().killTimer(*this, TimerIds::kTooltipLife);
        }
        crossingEvents_.broadcast(event);
        return this;
    case MOUSE_WHEEL:
        wheelEvents_.broadcast(event);
        return this;
    case MOUSE_BUTTON:
        buttonEvents_.broadcast(event);
        return this;
    default:
        return nullptr;
    }
}

void Component::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                        std::int32_t lastRepetition)
{
    switch (id) {
    case TimerIds::kFirstMotion:
        onMotionTimer(0, tick, lastTick, repetition, lastRepetition);
        break;
    case TimerIds::kSecondMotion:
        onMotionTimer(1, tick, lastTick, repetition, lastRepetition);
        break;
    case TimerIds::kFade:
        onFadeTimer(tick, lastTick);
        break;
    default:
        onTooltipTimer(id, tick, lastTick);
        break;
    }
}

void Component::onTooltipTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick)
{
    // Acts on the last tick of a timer. The delay timer then starts the one that ends the
    // tooltip's life.
    if (tick < 0 || tick != lastTick) {
        return;
    }
    if (id == TimerIds::kTooltipDelay) {
        showTooltipNow();
        startSingleTickTimer(*this, TimerIds::kTooltipLife, kTooltipLife);
    } else if (id == TimerIds::kTooltipLife) {
        hideTooltipNow();
    }
}

void Component::showTooltipNow()
{
    ComponentHost* const host = ComponentHost::current();
    if (host == nullptr || !tooltipText_) {
        return;
    }
    host->showTooltip(std::string_view(*tooltipText_).substr(0, kMaxTooltipBytes));
    tooltipShown_ = true;
}

void Component::hideTooltipNow()
{
    if (ComponentHost* host = ComponentHost::current()) {
        host->hideTooltip();
    }
    tooltipShown_ = false;
}

void Component::setMinimumWidth(std::int32_t value)
{
    // The limit is stored before the resize because setSize() clamps against the stored limits.
    // Lowering a minimum does not shrink the component.
    minimumWidth_ = value;
    if (width_ < value) {
        setWidth(value);
    }
}

void Component::setMinimumHeight(std::int32_t value)
{
    minimumHeight_ = value;
    if (height_ < value) {
        setHeight(value);
    }
}

void Component::setMaximumWidth(std::int32_t value)
{
    maximumWidth_ = value;
    if (width_ > value) {
        setWidth(value);
    }
}

void Component::setMaximumHeight(std::int32_t value)
{
    maximumHeight_ = value;
    if (height_ > value) {
        setHeight(value);
    }
}

void Component::setPreferredSize(std::int32_t width, std::int32_t height)
{
    preferredWidth_ = width;
    preferredHeight_ = height;
}

void Component::setConstantAlpha(float alpha)
{
    constantAlpha_ = alpha;
    repaint();
}

Color Component::setTextColor(Color color)
{
    const Color old = textColor_;
    textColor_ = color;
    repaint();
    return old;
}

TextAlignment Component::setTextAlignment(TextAlignment alignment)
{
    const TextAlignment old = textAlignment_;
    textAlignment_ = alignment;
    repaint();
    return old;
}

TextStyle Component::textStyle() const
{
    // Returned by value, so a caller can change colours for one drawing, as Button does when
    // pressed.
    return {textColor_, textShadowColor_, backgroundColor_, hasTextShadow_, hasBackground_, textAlignment_};
}

void Component::setFont(Font* font)
{
    // The test avoids a needless textChanged(), which may resize a derived component.
    if (font != font_) {
        font_ = font;
        textChanged();
    }
}

void Component::setTooltip(std::string_view text)
{
    tooltipText_ = std::string(text);
    // A visible tooltip is hidden and shown again so that the new text appears at once.
    if (tooltipShown_) {
        hideTooltipNow();
        showTooltipNow();
    }
}

void Component::setShowing(bool showing)
{
    if (hidden_ == !showing) {
        return;
    }
    // repaint() does nothing while hidden_ is set. Clearing it first lets the area be invalidated
    // in both directions, and the wanted state is stored afterwards.
    hidden_ = false;
    repaint();
    hidden_ = !showing;
}

void Component::moveTo(std::int32_t id, std::int32_t duration, std::int32_t x, std::int32_t y, EasingCurve easeX,
                       EasingCurve easeY, EasingCurve easeTime)
{
    // The target becomes a distance from the present position: from x = 10 to 50 is 40. A motion
    // already running still adds its own distance, so the end can then differ from the target.
    moveBy(id, duration, saturatingAdd(x, -x_), saturatingAdd(y, -y_), easeX, easeY, easeTime, 0);
}

void Component::moveBy(std::int32_t id, std::int32_t duration, std::int32_t dx, std::int32_t dy, EasingCurve easeX,
                       EasingCurve easeY, EasingCurve easeTime, std::int32_t repetitions)
{
    const auto free = std::find(motions_.begin(), motions_.end(), nullptr);
    // With all slots busy the request is dropped, and no MOTION_FINISHED follows for its id.
    if (free == motions_.end()) {
        return;
    }
    const std::int32_t steps = AnimationSpeed::steps(duration);
    // Running motions count their offsets from motionStart_, so it may be set just when none is
    // active. The test must come before the new motion fills its slot.
    if (!hasMotion()) {
        motionStart_ = {x_, y_};
    }
    *free = std::make_unique<Motion>(id, steps, dx, dy, easeX, easeY, easeTime);
    const auto slot = static_cast<std::size_t>(free - motions_.begin());
    TimerService::instance().setTimer(*this, kMotionTimers[slot], kStepInterval, steps, repetitions, 0, 0);
}

// The component stays where it is, and no MOTION_FINISHED is sent.
void Component::stopMotions()
{
    for (std::size_t slot = 0; slot < motions_.size(); ++slot) {
        motions_[slot].reset();
        TimerService::instance().killTimer(*this, kMotionTimers[slot]);
    }
}

bool Component::hasMotion() const
{
    return std::any_of(motions_.begin(), motions_.end(), [](const auto& motion) { return motion != nullptr; });
}

void Component::onMotionTimer(std::size_t slot, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                              std::int32_t lastRepetition)
{
    Motion* motion = motions_[slot].get();
    if (motion == nullptr) {
        return;
    }
    motion->advance(tick);
    if (tick != lastTick) {
        followMotions();
        return;
    }
    // At the end of a repetition that is not the last, the end position is shown before the motion
    // starts over.
    if (repetition != lastRepetition) {
        followMotions();
        motion->restart();
        return;
    }
    // The final offset is folded into the start before the motion is freed, or the component would
    // jump back. With start x 10 and offset 40, the start becomes 50, and another running motion
    // goes on from there.
    motionStart_ = {saturatingAdd(motionStart_.x, motion->offsetX()), saturatingAdd(motionStart_.y, motion->offsetY())};
    const std::int32_t id = motion->id();
    motions_[slot].reset();
    followMotions();
    // Comes last, with the slot already free, so a listener can start the next motion from the
    // event. The id was copied because the motion is gone.
    broadcastFinished(id);
}

void Component::followMotions()
{
    // The position is rebuilt from the start and the offsets at each tick, so a setLocation() from
    // elsewhere during a motion is overwritten.
    Point position = motionStart_;
    for (const auto& motion : motions_) {
        if (motion != nullptr) {
            position = {saturatingAdd(position.x, motion->offsetX()), saturatingAdd(position.y, motion->offsetY())};
        }
    }
    if (position != Point{x_, y_}) {
        setLocation(position);
    }
}

void Component::fadeTo(std::int32_t id, std::int32_t duration, float alpha, EasingCurve easing)
{
    // One fade runs at a time; a second request is ignored until the first ends or stopFade() is
    // called.
    if (fade_ != nullptr) {
        return;
    }
    const std::int32_t steps = AnimationSpeed::steps(duration);
    fade_ = std::make_unique<Fade>(id, steps, constantAlpha_, alpha, easing);
    TimerService::instance().setTimer(*this, TimerIds::kFade, kStepInterval, steps, 0, 0, 0);
}

// The alpha stays at the value reached, and no event is sent.
void Component::stopFade()
{
    fade_.reset();
    TimerService::instance().killTimer(*this, TimerIds::kFade);
}

void Component::onFadeTimer(std::int32_t tick, std::int32_t lastTick)
{
    if (fade_ == nullptr) {
        return;
    }
    if (tick != lastTick) {
        setConstantAlpha(fade_->advance(tick));
        return;
    }
    // The last tick sets the target itself, so the fade ends exactly there. The fade is freed
    // before the event, which lets a listener start another.
    setConstantAlpha(fade_->target());
    const std::int32_t id = fade_->id();
    fade_.reset();
    broadcastFinished(id);
}

// Motions and fades share this event type, so a listener can tell them apart just by the id in a.
void Component::broadcastFinished(std::int32_t id)
{
    Event event;
    event.type = MOTION_FINISHED;
    event.x = x_;
    event.y = y_;
    event.a = id;
    event.source = this;
    completionEvents_.broadcast(event);
}

}  // namespace zvt

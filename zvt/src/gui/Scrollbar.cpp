/*
 * Turns mouse and timer input into a value and the value into a thumb position. The bar listens to
 * its own mouse events for paging and dragging, and to its two buttons for stepping. These paths
 * end in setValue, which broadcasts the change and then calls updateThumb to place the thumb and
 * repaint. Geometry is computed along one axis, with helpers choosing width or height by
 * orientation. Buttons and pictures are optional, and a missing one counts as length 0.
 */
#include "gui/Scrollbar.h"

#include "base/ConfigManager.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zvt {

namespace {

// Given to setTimer as the tick count, so that the repeat lasts until arrowButton kills the timer.
constexpr std::int32_t kEndlessTicks = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeftButton = 1;

std::unique_ptr<Bitmap> optionalBitmap(const std::string& prefix)
{
    return ConfigManager::exists(prefix) ? std::make_unique<Bitmap>(prefix) : nullptr;
}

std::unique_ptr<Button> optionalButton(const std::string& prefix)
{
    return ConfigManager::exists(prefix) ? std::make_unique<Button>(prefix) : nullptr;
}

// Takes a result already worked out in 64 bits and saturates it: 2147483640 + 20 gives 2147483647
// instead of overflowing.
std::int32_t clampedSum(std::int64_t value) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

Scrollbar::Scrollbar(std::string_view prefix, Orientation orientation) : BoxContainer(prefix, orientation)
{
    const std::string own(prefix);
    ConfigManager::getInt(own, "Scrollbar.value", value_);
    ConfigManager::getInt(own, "Scrollbar.unitIncrement", unitIncrement_);
    ConfigManager::getInt(own, "Scrollbar.blockIncrement", blockIncrement_);
    ConfigManager::getInt(own, "Scrollbar.minValue", minValue_);
    ConfigManager::getInt(own, "Scrollbar.maxValue", maxValue_);
    ConfigManager::getInt(own, "Scrollbar.buttonRepeatDelay", buttonRepeatDelay_);
    upButton_ = optionalButton(own + ".Scrollbar.buttonValueUp");
    downButton_ = optionalButton(own + ".Scrollbar.buttonValueDown");
    freeSpace_ = optionalBitmap(own + ".Scrollbar.freeSpace");
    thumbBegin_ = optionalBitmap(own + ".Scrollbar.thumbBeg");
    thumbCentre_ = optionalBitmap(own + ".Scrollbar.thumbCenter");
    thumbEnd_ = optionalBitmap(own + ".Scrollbar.thumbEnd");
    // Done once value and range have all been read. The inner max keeps the bounds in order for
    // std::clamp when the configured maximum is below the minimum.
    value_ = std::clamp(value_, minValue_, std::max(minValue_, maxValue_));
    // Paging starts out at least as large as one button step.
    blockIncrement_ = std::max(blockIncrement_, unitIncrement_);
    for (Button* button : {downButton_.get(), upButton_.get()}) {
        if (button != nullptr) {
            addChild(*button);
            button->buttonEvents().addListener(*this);
        }
    }
    // The bar is its own listener; onEvent tells these events from the buttons' by their source.
    buttonEvents().addListener(*this);
    motionEvents().addListener(*this);
    // The preferred length is one pixel per value, so a range of 0 to 100 asks for 100. The
    // thickness is that of the thickest button or thumb picture.
    const std::int32_t extent = clampedSum(static_cast<std::int64_t>(maxValue_) - minValue_);
    std::int32_t cross = 0;
    for (const Button* button : {downButton_.get(), upButton_.get()}) {
        if (button != nullptr) {
            cross = std::max(cross, orientation == Orientation::Horizontal ? button->getHeight() : button->getWidth());
        }
    }
    for (const Bitmap* picture : {thumbBegin_.get(), thumbCentre_.get(), thumbEnd_.get()}) {
        cross = std::max(cross, crossOf(picture));
    }
    const bool horizontal = orientation == Orientation::Horizontal;
    setPreferredSize(horizontal ? extent : cross, horizontal ? cross : extent);
    // Only the missing extent is taken, so that a bar given its width keeps it.
    if (getWidth() == 0 || getHeight() == 0) {
        setSize(getWidth() == 0 ? getPreferredWidth() : getWidth(), getHeight() == 0 ? getPreferredHeight() : getHeight());
    }
    // The thumb starts at the natural length of its three pictures. Its minimum leaves out the
    // centre, which can shrink to nothing.
    thumbLength_ = lengthOf(thumbBegin_.get()) + lengthOf(thumbCentre_.get()) + lengthOf(thumbEnd_.get());
    minimumThumbLength_ = lengthOf(thumbBegin_.get()) + lengthOf(thumbEnd_.get());
    // Needed again even after setSize above, which placed the thumb while its length was still 0.
    layout(0);
}

Scrollbar::~Scrollbar() = default;

std::int32_t Scrollbar::lengthOf(const Component* component) const
{
    if (component == nullptr) {
        return 0;
    }
    return orientation() == Orientation::Horizontal ? component->getWidth() : component->getHeight();
}

std::int32_t Scrollbar::lengthOf(const Bitmap* bitmap) const
{
    if (bitmap == nullptr) {
        return 0;
    }
    return orientation() == Orientation::Horizontal ? bitmap->getWidth() : bitmap->getHeight();
}

std::int32_t Scrollbar::crossOf(const Bitmap* bitmap) const
{
    if (bitmap == nullptr) {
        return 0;
    }
    return orientation() == Orientation::Horizontal ? bitmap->getHeight() : bitmap->getWidth();
}

std::int32_t Scrollbar::trackStart() const { return lengthOf(downButton_.get()); }

// A bar 200 long with two buttons of 16 has a track of 168 starting at 16. When the buttons leave
// no room the result is 0, and paint and trackButton then skip the thumb and the track.
std::int32_t Scrollbar::trackLength() const
{
    const std::int32_t extent = orientation() == Orientation::Horizontal ? getWidth() : getHeight();
    return std::max(extent - lengthOf(downButton_.get()) - lengthOf(upButton_.get()), 0);
}

void Scrollbar::setSize(std::int32_t width, std::int32_t height)
{
    BoxContainer::setSize(width, height);
    // The value-up button sits at the far end and the thumb offset depends on the track, so both
    // follow a new size.
    layout(0);
}

void Scrollbar::layout(std::int32_t)
{
    if (downButton_ != nullptr) {
        downButton_->setLocation(0, 0);
    }
    if (upButton_ != nullptr) {
        if (orientation() == Orientation::Horizontal) {
            upButton_->setLocation(getWidth() - upButton_->getWidth(), 0);
        } else {
            upButton_->setLocation(0, getHeight() - upButton_->getHeight());
        }
    }
    updateThumb();
}

// Maps the value onto the room the thumb can travel. With a track of 168, a thumb of 40 and a
// range of 0 to 100, the room is 128 and value 25 gives offset 32. An empty range or a thumb that
// fills the track gives 0, which also avoids dividing by zero.
void Scrollbar::updateThumb()
{
    const std::int64_t room = static_cast<std::int64_t>(trackLength()) - thumbLength_;
    if (room > 0 && maxValue_ > minValue_) {
        const double share = (static_cast<double>(value_) - minValue_) / (static_cast<double>(maxValue_) - minValue_);
        thumbOffset_ = static_cast<std::int32_t>(std::trunc(share * static_cast<double>(room)));
    } else {
        thumbOffset_ = 0;
    }
    repaint();
}

void Scrollbar::setThumbFraction(double fraction)
{
    const double share = std::clamp(fraction, 0.0, 1.0);
    // On a track of 168, a fraction of 0.25 gives 42. With end pictures of 8 each, 0.05 gives 8,
    // which is raised to 16.
    thumbLength_ = std::max(static_cast<std::int32_t>(std::trunc(trackLength() * share)), minimumThumbLength_);
    updateThumb();
}

// Broadcasts even when the value is unchanged, so step and drag compare first.
void Scrollbar::setValue(std::int32_t value)
{
    const std::int32_t old = value_;
    value_ = value;
    minValue_ = std::min(minValue_, value);
    maxValue_ = std::max(maxValue_, value);
    Event event;
    event.type = SCROLLBAR_CHANGED;
    // A negative old value wraps in the unsigned field, and a listener has to cast it back to a
    // signed one.
    event.flags = static_cast<std::uint32_t>(old);
    event.a = value;
    event.b = orientation() == Orientation::Horizontal ? 1 : 0;
    event.source = this;
    valueEvents_.broadcast(event);
    // Comes after the broadcast, so the thumb is placed from whatever value and range the
    // listeners leave behind.
    updateThumb();
}

void Scrollbar::setRange(std::int32_t minimum, std::int32_t maximum)
{
    minValue_ = minimum;
    maxValue_ = maximum;
    updateThumb();
}

void Scrollbar::setBlockIncrement(std::int32_t increment) { blockIncrement_ = increment; }

void Scrollbar::onEvent(const Event& event)
{
    if (event.source == this && event.type == MOUSE_BUTTON && event.b == kLeftButton) {
        trackButton(event);
    } else if (event.source == this && event.type == MOUSE_MOVED && dragging_) {
        drag(event);
    } else if (event.type == MOUSE_BUTTON && event.source != nullptr &&
               (event.source == upButton_.get() || event.source == downButton_.get())) {
        arrowButton(event);
    }
}

// Here event.a is 1 for a press and 0 for a release. A press on the thumb starts a drag, while a
// press elsewhere on the track does nothing, because paging waits for the release.
void Scrollbar::trackButton(const Event& event)
{
    ComponentHost* const host = ComponentHost::current();
    // Tested before the position, since a drag can end with the pointer outside the track and the
    // capture must still be released.
    if (event.a == 0 && dragging_) {
        dragging_ = false;
        if (host != nullptr) {
            host->releaseCapture(*this);
        }
        return;
    }
    const std::int32_t position = along(event.x, event.y);
    const std::int32_t across = orientation() == Orientation::Horizontal ? event.y : event.x;
    if (trackLength() < 1 || position < trackStart() || position >= trackStart() + trackLength() || across < 0 ||
        across >= crossExtent()) {
        return;
    }
    if (position >= thumbStart() && position < thumbStart() + thumbLength_) {
        if (event.a == 1) {
            dragging_ = true;
            // Remembers which pixel of the thumb was grabbed, so the thumb does not jump to the
            // pointer on the first move.
            grabOffset_ = position - thumbStart();
            if (host != nullptr) {
                host->setCapture(this);
            }
        }
        return;
    }
    if (event.a == 0) {
        if (position < thumbStart()) {
            // Limited to the range before setValue, which would otherwise widen it: 95 plus a
            // block of 20 stops at 100.
            setValue(std::max(clampedSum(static_cast<std::int64_t>(value_) - blockIncrement_), minValue_));
        } else {
            setValue(std::min(clampedSum(static_cast<std::int64_t>(value_) + blockIncrement_), maxValue_));
        }
    }
}

// Reverses the mapping in updateThumb. With the track at 16, a grab offset of 10 and the pointer
// at 90, the position is 64; with 128 free and a range of 0 to 100 that gives 50.
void Scrollbar::drag(const Event& event)
{
    const std::int64_t position = static_cast<std::int64_t>(along(event.x, event.y)) - trackStart() - grabOffset_;
    const std::int64_t free = static_cast<std::int64_t>(trackLength()) - thumbLength_;
    // With so little room one pixel would be a large jump in value; the test also keeps the
    // divisor above zero.
    if (free <= kMinimumDragRoom) {
        return;
    }
    const double range = static_cast<double>(maxValue_) - minValue_;
    const double wanted = minValue_ + std::trunc(range * static_cast<double>(position) / static_cast<double>(free));
    // Clamped while still a double, because converting an out-of-range double to an integer is
    // undefined. A pointer beyond either end gives the minimum or maximum.
    const auto value = static_cast<std::int32_t>(std::clamp(wanted, static_cast<double>(minValue_), static_cast<double>(maxValue_)));
    if (value != value_) {
        setValue(value);
    }
}

bool Scrollbar::step(std::int32_t direction)
{
    const std::int64_t moved = static_cast<std::int64_t>(value_) + static_cast<std::int64_t>(direction) * unitIncrement_;
    const std::int32_t value = direction > 0 ? std::min(clampedSum(moved), maxValue_) : std::max(clampedSum(moved), minValue_);
    // At the end of the range nothing is broadcast, and the false result keeps arrowButton from
    // starting a repeat.
    if (value == value_) {
        return false;
    }
    setValue(value);
    return true;
}

// A press steps at once and the timer supplies the further steps; anything but a press stops the
// timer.
void Scrollbar::arrowButton(const Event& event)
{
    if (event.a != 1) {
        TimerService::instance().killTimer(*this, TimerIds::kScrollBarRepeat);
        return;
    }
    if (step(event.source == upButton_.get() ? 1 : -1)) {
        TimerService::instance().setTimer(*this, TimerIds::kScrollBarRepeat, buttonRepeatDelay_, kEndlessTicks, 0, 0, 0);
    }
}

void Scrollbar::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                        std::int32_t lastRepetition)
{
    if (id != TimerIds::kScrollBarRepeat) {
        BoxContainer::onTimer(id, tick, lastTick, repetition, lastRepetition);
        return;
    }
    if (tick == -1) {
        return;
    }
    // The button is looked up on each tick, so a tick that finds neither shown pressed moves
    // nothing while the timer keeps running.
    if (downButton_ != nullptr && downButton_->isShownPressed()) {
        step(-1);
    } else if (upButton_ != nullptr && upButton_->isShownPressed()) {
        step(1);
    }
}

void Scrollbar::drawAlong(Bitmap& target, const Bitmap& picture, std::int32_t start, std::int32_t length) const
{
    if (orientation() == Orientation::Horizontal) {
        target.drawStretched(picture, start, 0, length, crossExtent());
    } else {
        target.drawStretched(picture, 0, start, crossExtent(), length);
    }
}

void Scrollbar::paint(Bitmap& bitmap)
{
    Container::paint(bitmap);
    const std::int32_t start = trackStart();
    const std::int32_t end = start + trackLength();
    // A picture of length 0 would never advance the loop below.
    if (freeSpace_ != nullptr && lengthOf(freeSpace_.get()) > 0) {
        // The last tile is not cut. On a track from 16 to 184, tiles of 10 end at 186, and the
        // value-up button painted later covers the overrun.
        for (std::int32_t at = start; at < end; at += lengthOf(freeSpace_.get())) {
            drawAlong(bitmap, *freeSpace_, at, lengthOf(freeSpace_.get()));
        }
    }
    if (trackLength() >= 1) {
        const std::int32_t thumbEnd = thumbStart() + thumbLength_;
        if (thumbBegin_ != nullptr) {
            drawAlong(bitmap, *thumbBegin_, thumbStart(), lengthOf(thumbBegin_.get()));
        }
        if (thumbCentre_ != nullptr) {
            const std::int32_t centreStart = thumbStart() + lengthOf(thumbBegin_.get());
            // The centre is stretched over what the end pictures leave: a thumb of 42 with ends of
            // 8 gives 26.
            drawAlong(bitmap, *thumbCentre_, centreStart, thumbEnd - lengthOf(thumbEnd_.get()) - centreStart);
        }
        if (thumbEnd_ != nullptr) {
            drawAlong(bitmap, *thumbEnd_, thumbEnd - lengthOf(thumbEnd_.get()), lengthOf(thumbEnd_.get()));
        }
    }
    for (Button* button : {downButton_.get(), upButton_.get()}) {
        if (button != nullptr && button->isShowing()) {
            bitmap.pushBounds(button->getBounds());
            button->paint(bitmap);
            bitmap.popBounds();
        }
    }
}

}  // namespace zvt

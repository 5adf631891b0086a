/*
 * Shows wrapped text in a frame of insets, outline and padding, with an optional vertical
 * scrollbar. The size is either configured or computed from the text; each change of text or size
 * goes through layout(), which decides whether the bar is shown and sets its range. Scrolling runs
 * through the bar: wheel and keys set its value, its SCROLLBAR_CHANGED event updates the scroll
 * offset, and paint shifts the text up by that offset.
 */
#include "gui/Label.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"
#include "gui/FontManager.h"
#include "gui/Scrollbar.h"
#include "gui/UnicodeText.h"
#include "platform/VirtualKey.h"

#include <algorithm>
#include <string>

namespace zvt {

// The 1x1 swatch is the brush that fill() stretches over an area. The scrollbar must exist before
// the sizing below, because setSize runs layout(), which works on it.
Label::Label(std::string_view prefix)
    : Container(prefix), swatch_(std::make_unique<Bitmap>(1, 1, ImageKind::Opaque))
{
    const std::string own(prefix);
    ConfigManager::getInt(own, "Label.paddingX", paddingX_);
    ConfigManager::getInt(own, "Label.paddingY", paddingY_);
    ConfigManager::getInt(own, "Label.outlineThickness", outlineThickness_);
    bool showScrollbar = false;
    ConfigManager::getBool(own, "Label.showScrollbarIfNecessary", showScrollbar);
    if (showScrollbar) {
        scrollbar_ = std::make_unique<Scrollbar>(own + ".Label.VerticalScrollbar", Orientation::Vertical);
        scrollbar_->setShowing(false);
        addChild(*scrollbar_);
        scrollbar_->valueEvents().addListener(*this);
    }
    // One missing dimension is enough to make the label follow its text; both are then computed.
    if (getWidth() == 0 || getHeight() == 0) {
        sizing_ = Sizing::ToText;
        sizeToText();
    }
    layout(0);
}

Label::~Label() = default;

// The bar's width is taken off only while the bar is shown, so the result depends on layout()
// having run.
Rect Label::textRect() const
{
    const Insets& insets = getInsets();
    const std::int32_t barWidth = isScrollbarShown() ? scrollbar_->getWidth() : 0;
    return {insets.left + outlineThickness_ + paddingX_, insets.top + outlineThickness_ + paddingY_,
            getWidth() - insets.right - outlineThickness_ - paddingX_ - barWidth,
            getHeight() - insets.bottom - outlineThickness_ - paddingY_};
}

bool Label::isScrollbarShown() const { return scrollbar_ != nullptr && scrollbar_->isShowing(); }

std::int32_t Label::lineHeight() const { return FontManager::measureText(getFont(), u" ").height; }

// The width comes first, because the height depends on where the lines wrap. With a frame of 10
// and a widest line of 90 the label is 100 wide; a maximum of 60 leaves 50 for the text, which
// then wraps and becomes higher.
void Label::sizeToText()
{
    const Insets& insets = getInsets();
    const std::int32_t frameX = insets.left + insets.right + 2 * (paddingX_ + outlineThickness_);
    const std::int32_t frameY = insets.top + insets.bottom + 2 * (paddingY_ + outlineThickness_);
    const std::int32_t textWidth = FontManager::widestLine(getFont(), text());
    // The inner min keeps the lower bound from exceeding the upper one, which std::clamp does not
    // allow. When the two limits conflict, the maximum wins.
    const std::int32_t width = std::clamp(saturatingAdd(textWidth, frameX), std::min(getMinimumWidth(), getMaximumWidth()), getMaximumWidth());
    const std::int32_t textHeight = FontManager::labelTextHeight(getFont(), text(), std::max(width - frameX, 1));
    const std::int32_t height =
        std::clamp(saturatingAdd(textHeight, frameY), std::min(getMinimumHeight(), getMaximumHeight()), getMaximumHeight());
    setSize(width, height);
}

void Label::textChanged()
{
    if (sizing_ == Sizing::ToText) {
        sizeToText();
    }
    // A label of fixed size has not been through setSize here, so the bar must be updated
    // separately.
    layout(0);
    repaint();
}

void Label::setSize(std::int32_t width, std::int32_t height)
{
    Container::setSize(width, height);
    layout(0);
}

// Shows the bar only when the text, wrapped in the width left beside it, is higher than the area.
void Label::layout(std::int32_t)
{
    if (scrollbar_ == nullptr) {
        return;
    }
    // Hide the bar before measuring: textRect() would otherwise subtract its width, and the
    // measurement below would subtract it again.
    scrollbar_->setShowing(false);
    const Rect plain = textRect();
    const std::int32_t visible = static_cast<std::int32_t>(plain.height());
    const std::int32_t barWidth = scrollbar_->getWidth();
    const std::int32_t textHeight =
        FontManager::labelTextHeight(getFont(), text(), std::max(static_cast<std::int32_t>(plain.width()) - barWidth, 1));
    if (textHeight <= visible || visible <= 0) {
        // Everything fits, so an offset from an earlier, longer text must not keep the start out
        // of view.
        scrollOffset_ = 0;
        return;
    }
    scrollbar_->setLocation(getWidth() - barWidth, 0);
    scrollbar_->setSize(barWidth, getHeight());
    scrollbar_->setShowing(true);
    // The range covers the hidden part only: a text of 250 in an area of 100 gives 0 to 150 and a
    // thumb fraction of 0.4.
    scrollbar_->setRange(0, textHeight - visible);
    scrollbar_->setThumbFraction(static_cast<double>(visible) / textHeight);
    // A page keeps one line of the previous page in view.
    scrollbar_->setBlockIncrement(std::max(visible - lineHeight(), scrollbar_->unitIncrement()));
    // Keeps the reader's place if possible; if the text has become shorter, the offset stops at
    // the new end.
    scrollOffset_ = std::min(scrollOffset_, textHeight - visible);
}

void Label::onEvent(const Event& event)
{
    if (event.type == SCROLLBAR_CHANGED) {
        scrollOffset_ = event.a;
        repaint();
    }
}

// Takes 64 bits so that a value plus or minus a step cannot overflow before it is clamped to the
// range. The bar must exist.
void Label::scrollTo(std::int64_t value)
{
    const std::int64_t clamped = std::clamp<std::int64_t>(value, scrollbar_->getMinimum(), scrollbar_->getMaximum());
    scrollbar_->setValue(static_cast<std::int32_t>(clamped));
}

// Without a visible bar there is nothing to scroll, so wheel and keys go to the container as
// usual.
Component* Label::handleEvent(Event& event)
{
    if (!isScrollbarShown()) {
        return Container::handleEvent(event);
    }
    return handleScrolling(event);
}

Component* Label::handleScrolling(Event& event)
{
    const std::int64_t value = scrollbar_->getValue();
    if (event.type == MOUSE_WHEEL) {
        // A positive wheel count lowers the value and so moves towards the start of the text.
        scrollTo(value - static_cast<std::int64_t>(kWheelStep) * event.a);
        return this;
    }
    if (event.type == KEY_PRESSED) {
        namespace VirtualKey = platform::VirtualKey;
        const auto key = static_cast<std::uint32_t>(event.a);
        if (key == VirtualKey::kPrior || key == VirtualKey::kNext) {
            scrollTo(value + (key == VirtualKey::kNext ? 1 : -1) * static_cast<std::int64_t>(scrollbar_->blockIncrement()));
        } else if (key == VirtualKey::kUp || key == VirtualKey::kDown) {
            scrollTo(value + (key == VirtualKey::kDown ? 1 : -1) * static_cast<std::int64_t>(scrollbar_->unitIncrement()));
        } else if (key == VirtualKey::kHome || key == VirtualKey::kEnd) {
            scrollTo(key == VirtualKey::kHome ? scrollbar_->getMinimum() : scrollbar_->getMaximum());
        } else if (event.a == EditingCommand::kCopy) {
            // There is no selection here, so copying takes the whole text.
            if (ComponentHost* host = ComponentHost::current()) {
                host->setClipboardText(UnicodeText::toUtf8(text()));
            }
        }
        // While the bar is shown, all key presses end here, even those that match nothing above.
        return this;
    }
    const bool inside = event.x >= 0 && event.y >= 0 && event.x < getWidth() && event.y < getHeight();
    // Any other event inside the label takes the focus, plain motion included, so the keys above
    // work once the pointer is over it. Focus events are left out because setFocus itself causes
    // them and would be called again from within.
    if (event.type != FOCUS_GAINED && event.type != FOCUS_LOST && inside) {
        if (ComponentHost* host = ComponentHost::current(); host != nullptr && host->focus() != this) {
            host->setFocus(this);
        }
    }
    // The position is made relative to the bar in the caller's event, and the bar's own answer is
    // returned as the handler.
    if (scrollbar_->contains(event.x, event.y)) {
        event.x -= scrollbar_->getX();
        event.y -= scrollbar_->getY();
        return scrollbar_->handleEvent(event);
    }
    return Container::handleEvent(event);
}

// Swaps red and blue and makes the pixel opaque whatever the alpha of the colour: 0x00112233
// becomes 0x332211 below the alpha byte.
void Label::fill(Bitmap& bitmap, const Rect& area, Color color)
{
    // Surfaces hold 0xAARRGGBB, colours 0xAABBGGRR.
    const std::uint32_t pixel = ((color & 0xFFU) << 16) | (color & 0xFF00U) | ((color >> 16) & 0xFFU);
    swatch_->surface().setPixel(0, 0, kOpaqueAlpha | pixel);
    bitmap.drawStretched(*swatch_, area.left, area.top, static_cast<std::int32_t>(area.width()), static_cast<std::int32_t>(area.height()));
}

void Label::paint(Bitmap& bitmap)
{
    Container::paint(bitmap);
    const Insets& insets = getInsets();
    const Rect inner{insets.left, insets.top, getWidth() - insets.right, getHeight() - insets.bottom};
    const TextStyle style = textStyle();
    if (style.hasBackground) {
        // The background reaches halfway under the outline, so the two meet without a gap; an
        // outline of 3 gives an inset of 1. The outline is drawn afterwards and covers the
        // overlap.
        const std::int32_t half = outlineThickness_ / 2;
        fill(bitmap, {inner.left + half, inner.top + half, inner.right - half, inner.bottom - half}, style.backgroundColor);
    }
    if (outlineThickness_ > 0) {
        const std::int32_t t = outlineThickness_;
        fill(bitmap, {inner.left, inner.top, inner.right, inner.top + t}, style.color);
        fill(bitmap, {inner.left, inner.bottom - t, inner.right, inner.bottom}, style.color);
        fill(bitmap, {inner.left, inner.top, inner.left + t, inner.bottom}, style.color);
        fill(bitmap, {inner.right - t, inner.top, inner.right, inner.bottom}, style.color);
    }
    if (isScrollbarShown()) {
        // The bar paints in its own coordinates, so its bounds are pushed for the call and popped
        // right after.
        bitmap.pushBounds(scrollbar_->getBounds());
        scrollbar_->paint(bitmap);
        bitmap.popBounds();
    }
    TextStyle textLook = style;
    // The background has already been filled above, so the text is drawn without one.
    textLook.hasBackground = false;
    const Rect area = textRect();
    bitmap.pushClipRectangle(area);
    // The text starts above the area by the scroll offset; the clip cuts it to the area.
    bitmap.drawLabelText(getFont(), {area.left, saturatingAdd(area.top, -scrollOffset_), area.right, area.bottom}, text(), textLook,
                         TextWrap::Wrapped);
    bitmap.popClipRectangle();
}

}  // namespace zvt

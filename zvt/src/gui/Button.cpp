/*
 * Draws a button from a table of state pictures and keeps it large enough for its text. Three
 * state bits form an index into pictures_, which painting, hit testing and the first sizing all
 * read, so loadPictures() has to run before them. A change of text or marker goes through
 * textChanged(), which works out a size and hands it to setSize(); that raises the height once
 * more for wrapped text before Component stores it. The insets, taken once in the constructor,
 * keep text off the picture's border in both sizing and drawing.
 */
#include "gui/Button.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"
#include "gui/CompoundBitmap.h"
#include "gui/FontManager.h"

#include <algorithm>
#include <string>

namespace zvt {

namespace {

// The position in this table is the index built by currentState(), so the order must match the
// bits below: entry 5 is 4 + 1, disabled and pressed.
constexpr std::array<const char*, Button::kStateCount> kStateKeys{
    "Button.upAndUntoggledAndEnabled",   "Button.downAndUntoggledAndEnabled", "Button.upAndToggledAndEnabled",
    "Button.downAndToggledAndEnabled",   "Button.upAndUntoggledAndDisabled",  "Button.downAndUntoggledAndDisabled",
    "Button.upAndToggledAndDisabled",    "Button.downAndToggledAndDisabled",
};
// The state each state's picture falls back to when it has none; always an earlier one.
constexpr std::array<std::size_t, Button::kStateCount> kFallback{0, 0, 0, 1, 0, 1, 4, 5};
constexpr std::size_t kPressedBit = 1;
constexpr std::size_t kToggledBit = 2;
constexpr std::size_t kDisabledBit = 4;
constexpr Color kMarkerColor = 0xFF0000FFU;  // pure red
constexpr Color kFocusColor = 0xFFFFFFFFU;
constexpr std::size_t kMarkerTextLimit = 80;
constexpr std::u16string_view kMarker = u"*";

}  // namespace

Button::Button(std::string_view prefix) : InvisibleButton(prefix)
{
    const std::string own(prefix);
    loadPictures(own);
    const TextStyle style = textStyle();
    // The pressed colours start as the normal ones, so the keys below are optional.
    downTextColor_ = style.color;
    downShadowColor_ = style.shadowColor;
    ConfigManager::getColor(own, "Button.downtextcolor", downTextColor_);
    if (ConfigManager::getColor(own, "Button.downtextshadow", downShadowColor_)) {
        hasDownShadow_ = true;
    }
    ConfigManager::getBool(own, "Button.textShouldWrap", textShouldWrap_);
    const CompoundBitmap* sizing = pictures_[0];
    // If the released picture has no size, the pressed one supplies the insets and minimum size.
    // Without a picture of its own, state 1 shares the bitmap of state 0, so the pointer is valid
    // either way.
    if (sizing->totalWidth() == 0 && sizing->totalHeight() == 0) {
        sizing = pictures_[1];
    }
    insets_ = sizing->getInsets(CompoundBitmap::kAllPieces);
    setMinimumWidth(sizing->totalWidth());
    setMinimumHeight(sizing->totalHeight());
    // Text set by the base constructors could not reach this class's override, since virtual calls
    // there stop at the class being built. The call needs insets_ and textShouldWrap_ to be set.
    textChanged();
}

// Defined here because destroying ownPictures_ needs the complete CompoundBitmap, which the header
// only declares.
Button::~Button() = default;

void Button::loadPictures(const std::string& prefix)
{
    // The upward order matters, as a fallback copies a pointer set earlier in the loop. If 5 and 7
    // have no picture, 7 takes the pointer of 5, which is that of 1.
    for (std::size_t state = 0; state < kStateCount; ++state) {
        const std::string key = prefix + "." + kStateKeys[state];
        // State 0 is loaded even without its key, so no entry of pictures_ stays null.
        if (state == 0 || ConfigManager::exists(key)) {
            ownPictures_[state] = std::make_unique<CompoundBitmap>(key);
            pictures_[state] = ownPictures_[state].get();
        } else {
            pictures_[state] = pictures_[kFallback[state]];
        }
    }
}

std::size_t Button::currentState() const
{
    // A disabled, toggled and released button gives 4 | 2 | 0 = 6.
    return (isEnabled() ? 0 : kDisabledBit) | (isToggled() ? kToggledBit : 0) | (isShownPressed() ? kPressedBit : 0);
}

const CompoundBitmap& Button::currentPicture() const { return *pictures_[currentState()]; }

// The hit area can change with the state: the current picture is tested at the size paint() gives
// it, in coordinates relative to the button's corner.
bool Button::contains(std::int32_t x, std::int32_t y) const
{
    if (!Component::contains(x, y)) {
        return false;
    }
    // A button of text alone has no picture to be transparent: all of it is hit.
    const CompoundBitmap& picture = currentPicture();
    const bool pictureless = picture.totalWidth() == 0 && picture.totalHeight() == 0;
    return pictureless || picture.isOpaqueAt(x - getX(), y - getY(), getWidth(), getHeight());
}

std::int32_t Button::lineHeight() const { return FontManager::measureText(getFont(), u" ").height; }

// Holds when the text needs more than one line at this inner width. Sizing and painting both ask
// here, so they agree on the wrapping.
bool Button::wrapsText(std::int32_t inner) const
{
    return textShouldWrap_ && !text().empty() && FontManager::wrappedHeight(getFont(), text(), inner) > lineHeight();
}

void Button::textChanged()
{
    const std::int32_t extra = marker_ == kMarkerStar ? FontManager::measureText(getFont(), kMarker).width + 1 : 1;
    std::int32_t width = getWidth();
    std::int32_t height = getHeight();
    if (wrapsText(innerWidth(width))) {
        // The width grows by the extra pixels, up to the maximum and no further.
        width = std::min(saturatingAdd(width, extra), getMaximumWidth());
        height = saturatingAdd(FontManager::wrappedHeight(getFont(), text(), innerWidth(width)), insets_.top + insets_.bottom);
    } else {
        // An unwrapped button grows but does not shrink to its text. With text 60 wide, side
        // insets of 5 and no marker, 60 + 1 + 10 = 71: a width of 50 becomes 71, a width of 100
        // stays.
        const Size textSize = FontManager::measureText(getFont(), text());
        width = std::max(width, saturatingAdd(textSize.width, extra + insets_.left + insets_.right));
        height = std::max(height, saturatingAdd(textSize.height, insets_.top + insets_.bottom));
    }
    // std::clamp needs its lower bound not to exceed the upper, so a minimum above the maximum is
    // cut to it: 50 and 40 give 40.
    width = std::clamp(width, std::min(getMinimumWidth(), getMaximumWidth()), getMaximumWidth());
    height = std::clamp(height, std::min(getMinimumHeight(), getMaximumHeight()), getMaximumHeight());
    // Skipping an unchanged size spares the listeners a RESIZED event.
    if (width != getWidth() || height != getHeight()) {
        setSize(width, height);
    }
    repaint();
}

void Button::setSize(std::int32_t width, std::int32_t height)
{
    // The maximum height still wins over the wrapped text, because Component::setSize() clamps
    // afterwards.
    if (textShouldWrap_ && !text().empty()) {
        const std::int32_t needed =
            saturatingAdd(FontManager::wrappedHeight(getFont(), text(), innerWidth(width)), insets_.top + insets_.bottom);
        height = std::max(height, needed);
    }
    Component::setSize(width, height);
}

Component* Button::handleEvent(Event& event)
{
    // The outline depends on the host's focus, so a change of focus has to redraw the button.
    if (event.type == FOCUS_GAINED || event.type == FOCUS_LOST) {
        repaint();
    }
    return InvisibleButton::handleEvent(event);
}

void Button::toggledChanged()
{
    repaint();
    InvisibleButton::toggledChanged();
}

void Button::setMarker(std::int32_t marker)
{
    marker_ = marker;
    // The star takes room beside the text, so a new marker may change the size as well as the
    // look.
    textChanged();
}

void Button::paint(Bitmap& bitmap)
{
    bitmap.drawCompound(currentPicture(), getWidth(), getHeight(), CompoundBitmap::kAllPieces);
    if (!text().empty()) {
        const Rect textRect{insets_.left, insets_.top, getWidth() - insets_.right + 1, getHeight() - insets_.bottom + 1};
        // A copy of the style, so the pressed colours last for this drawing alone.
        TextStyle style = textStyle();
        if (isShownPressed()) {
            style.color = downTextColor_;
            style.shadowColor = downShadowColor_;
        }
        const TextWrap wrap = wrapsText(innerWidth(getWidth())) ? TextWrap::Wrapped : TextWrap::SingleLine;
        bitmap.drawTextInRect(getFont(), textRect, text(), style, wrap);
        if (marker_ == kMarkerStar) {
            paintMarker(bitmap, textRect);
        }
    }
    paintFocusOutline(bitmap);
}

void Button::paintMarker(Bitmap& bitmap, const Rect& textRect) const
{
    std::u16string_view shown = std::u16string_view(text()).substr(0, kMarkerTextLimit);
    const auto width = static_cast<std::int32_t>(textRect.width());
    // Drops the last word until the rest fits, so for wrapped text the star follows the words of
    // the first line. Each pass shortens the text; a single word that is too wide ends the loop as
    // it is.
    while (FontManager::measureText(getFont(), shown).width > width) {
        const std::size_t blank = shown.find_last_of(u' ');
        if (blank == std::u16string_view::npos) {
            break;
        }
        shown = shown.substr(0, blank);
    }
    const Size textSize = FontManager::measureText(getFont(), shown);
    const TextAlignment alignment = textStyle().alignment;
    std::int32_t left = textRect.left;
    if (alignment.has(TextAlignment::CENTER)) {
        // With 90 pixels for a text of 60, the text starts 15 in and the star 75 in.
        left += (width - textSize.width) / 2;
    } else if (alignment.has(TextAlignment::RIGHT)) {
        left += width - textSize.width;
    }
    const std::int32_t markerLeft = saturatingAdd(left, textSize.width);
    const Rect markerRect{markerLeft, textRect.top,
                          saturatingAdd(markerLeft, FontManager::measureText(getFont(), kMarker).width + 1), textRect.bottom};
    TextStyle style = textStyle();
    style.color = kMarkerColor;
    style.hasShadow = false;
    style.hasBackground = false;
    // The star's place is already worked out, so centring or right alignment would shift it again.
    // The other alignment bits stay.
    style.alignment = TextAlignment((alignment.bits() & ~(TextAlignment::CENTER | TextAlignment::RIGHT)) | TextAlignment::LEFT);
    bitmap.drawTextInRect(getFont(), markerRect, kMarker, style, TextWrap::SingleLine);
}

void Button::paintFocusOutline(Bitmap& bitmap) const
{
    const ComponentHost* host = ComponentHost::current();
    if (host == nullptr || host->focus() != this) {
        return;
    }
    // These are the last column and row inside the button, while line ends are given one further:
    // at width 100 the right line is at 99 and the top one runs from 0 to 100.
    const std::int32_t right = getWidth() - 1;
    const std::int32_t bottom = getHeight() - 1;
    bitmap.drawLine(0, 0, right + 1, 0, kFocusColor, 1);
    bitmap.drawLine(0, bottom, right + 1, bottom, kFocusColor, 1);
    bitmap.drawLine(0, 0, 0, bottom + 1, kFocusColor, 1);
    bitmap.drawLine(right, 0, right, bottom + 1, kFocusColor, 1);
}

}  // namespace zvt

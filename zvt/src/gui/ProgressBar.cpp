/*
 * Draws a framed bar split into a filled and a free part, with a centred caption on top. Changing
 * the value or the label rebuilds the caption, which may also enlarge the component; paint then
 * derives the split from the same fraction that the percentage uses.
 */
#include "gui/ProgressBar.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/CompoundBitmap.h"
#include "gui/FontManager.h"

#include <algorithm>
#include <cmath>

namespace zvt {

namespace {

constexpr double kPercent = 100.0;

}  // namespace

ProgressBar::ProgressBar(std::string_view prefix) : Component(prefix)
{
    const std::string own(prefix);
    ConfigManager::getFloat(own, "ProgressBar.minValue", minValue_);
    ConfigManager::getFloat(own, "ProgressBar.maxValue", maxValue_);
    bool showPercent = false;
    ConfigManager::getBool(own, "ProgressBar.showPercent", showPercent);
    percent_ = showPercent ? PercentDisplay::Shown : PercentDisplay::Hidden;
    border_ = std::make_unique<CompoundBitmap>(own + ".ProgressBar.border");
    freeSpace_ = std::make_unique<Bitmap>(own + ".ProgressBar.freeSpace");
    filledSpace_ = std::make_unique<Bitmap>(own + ".ProgressBar.filledSpace");
    // The value starts at the configured minimum, so this must follow the reads above. The caption
    // comes last because its sizing needs the border.
    value_ = minValue_;
    rebuildText();
}

ProgressBar::~ProgressBar() = default;

double ProgressBar::fraction() const
{
    // Equal or reversed limits give an empty bar instead of a division by zero or a negative
    // fraction.
    if (!(maxValue_ > minValue_)) {
        return 0.0;
    }
    return (static_cast<double>(value_) - minValue_) / (static_cast<double>(maxValue_) - minValue_);
}

void ProgressBar::setValue(float value)
{
    // The limits are put in order first, since std::clamp requires its lower bound not to exceed
    // the upper one.
    value_ = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    rebuildText();
}

void ProgressBar::setLabel(std::string_view utf8)
{
    label_ = utf8;
    rebuildText();
}

void ProgressBar::rebuildText()
{
    if (percent_ == PercentDisplay::Shown) {
        // Truncation keeps 100 % from showing early: a fraction of 0.999 reads 99 %. With limits 0
        // and 200, a value of 50 reads 25 %.
        const auto percent = static_cast<std::int32_t>(std::trunc(fraction() * kPercent));
        setText(label_ + "  " + std::to_string(percent) + " %");
    } else {
        setText(label_);
    }
    const Insets& insets = border_->insets();
    const Size textSize = FontManager::measureText(getFont(), text());
    // The current size is one of the candidates, so the bar grows to fit its caption but doesn't
    // shrink when a shorter one follows. This keeps the width steady while the digits change.
    const std::int32_t width = std::max(getWidth(), textSize.width + insets.left + insets.right);
    const std::int32_t height = std::max({getHeight(), textSize.height + insets.top + insets.bottom, border_->totalHeight()});
    if (width != getWidth() || height != getHeight()) {
        setSize(width, height);
    }
}

void ProgressBar::paint(Bitmap& bitmap)
{
    bitmap.drawCompound(*border_, getWidth(), getHeight(), CompoundBitmap::kAllPieces);
    const Insets& insets = border_->insets();
    // A component smaller than its border gets an empty inner area, not a negative size.
    const std::int32_t innerWidth = std::max(getWidth() - insets.left - insets.right, 0);
    const std::int32_t innerHeight = std::max(getHeight() - insets.top - insets.bottom, 0);
    // The free part takes what the rounded-down filled part leaves, so they meet without a gap: an
    // inner width of 150 at 0.25 gives 37 filled and 113 free pixels.
    const auto filled = static_cast<std::int32_t>(innerWidth * fraction());
    bitmap.drawStretched(*filledSpace_, insets.left, insets.top, filled, innerHeight);
    bitmap.drawStretched(*freeSpace_, insets.left + filled, insets.top, innerWidth - filled, innerHeight);
    TextStyle style = textStyle();
    style.alignment = TextAlignment(TextAlignment::CENTER | TextAlignment::MIDDLE);
    bitmap.drawTextInRect(getFont(), {insets.left, insets.top, insets.left + innerWidth, insets.top + innerHeight}, text(), style,
                          TextWrap::SingleLine);
}

}  // namespace zvt

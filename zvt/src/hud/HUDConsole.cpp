/*
 * Stores messages as lines that are already wrapped and paints those starting at firstShown_.
 * Adding or clearing text jumps to the end and passes the new range to the scrollbar; the bar's
 * events then move firstShown_ through the text. Wrapping happens once, on arrival, so a later
 * change of width or font does not rewrap the stored lines.
 */
#include "hud/HUDConsole.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/Event.h"
#include "gui/Font.h"
#include "gui/FontManager.h"
#include "gui/Scrollbar.h"
#include "gui/TextLayout.h"

#include <algorithm>

namespace zvt {

HUDConsole::HUDConsole(std::string_view prefix) : Component(prefix)
{
    ConfigManager::getInt(prefix, "TableGameConsole.paddingX", paddingX_);
    ConfigManager::getInt(prefix, "TableGameConsole.paddingY", paddingY_);
}

HUDConsole::~HUDConsole()
{
    // Unregisters from the bar, which must therefore still exist here unless it was detached
    // earlier.
    attachScrollbar(nullptr);
}

void HUDConsole::attachScrollbar(Scrollbar* scrollbar)
{
    if (scrollbar_ != nullptr)
        scrollbar_->valueEvents().removeListener(*this);
    scrollbar_ = scrollbar;
    if (scrollbar_ != nullptr) {
        scrollbar_->valueEvents().addListener(*this);
        showEnd();
    }
}

std::int32_t HUDConsole::innerWidth() const
{
    return std::max(getWidth() - 2 * paddingX_, 1);
}

std::int32_t HUDConsole::lineHeight() const
{
    // At least 1, because visibleLines() divides by it.
    return std::max(FontManager::resolve(getFont()).lineHeight(), 1);
}

std::int32_t HUDConsole::visibleLines() const
{
    return std::max((getHeight() - 2 * paddingY_) / lineHeight(), 1);
}

void HUDConsole::showMessage(const void* owner, std::int32_t number, std::u16string_view text)
{
    // A message in between, numbered or not, changes the remembered pair and so ends the
    // replacing. With 12 lines and the last message starting at index 11, a repeat cuts the list
    // to 11 lines and appends its own.
    const bool replacesLast = owner != nullptr && number != 0 && owner == lastOwner_ && number == lastNumber_;
    if (replacesLast)
        lines_.resize(lastMessageStart_);
    lastMessageStart_ = lines_.size();
    lastOwner_ = owner;
    lastNumber_ = number;
    // A message ending in a line feed does not leave an empty line behind it.
    if (!text.empty() && TextLayout::isForcedBreak(text.back()))
        text.remove_suffix(1);
    for (const LineSpan& span : TextLayout::labelLines(FontManager::resolve(getFont()), text, innerWidth()))
        lines_.emplace_back(text.substr(span.start, span.length));
    showEnd();
}

void HUDConsole::clear()
{
    lines_.clear();
    lastOwner_ = nullptr;
    lastNumber_ = 0;
    lastMessageStart_ = 0;
    showEnd();
}

void HUDConsole::showEnd()
{
    // With 20 lines and 7 visible, 13 are hidden: the range is 0 to 13, the last page starts at
    // index 13 and the thumb fraction is 0.35.
    const std::int32_t hidden =
        std::max(static_cast<std::int32_t>(std::min<std::size_t>(lines_.size(), INT32_MAX)) - visibleLines(), 0);
    firstShown_ = hidden;
    if (scrollbar_ != nullptr) {
        scrollbar_->setRange(0, hidden);
        scrollbar_->setBlockIncrement(visibleLines());
        scrollbar_->setThumbFraction(lines_.empty() ? 1.0
                                                    : static_cast<double>(visibleLines()) / static_cast<double>(lines_.size()));
        scrollbar_->setValue(hidden);
    }
    repaint();
}

void HUDConsole::onEvent(const Event& event)
{
    if (event.type != SCROLLBAR_CHANGED)
        return;
    // The inner max keeps the upper bound at 0 for an empty console, since std::clamp needs its
    // bounds in order.
    firstShown_ = std::clamp(event.a, 0, std::max(static_cast<std::int32_t>(lines_.size()) - 1, 0));
    repaint();
}

void HUDConsole::paint(Bitmap& bitmap)
{
    TextStyle style = textStyle();
    style.hasBackground = false;
    style.alignment = TextAlignment(TextAlignment::LEFT | TextAlignment::TOP);
    const Rect inner = Rect::fromSize(paddingX_, paddingY_, innerWidth(), getHeight() - 2 * paddingY_);
    bitmap.pushClipRectangle(inner);
    const std::size_t end = std::min(lines_.size(), static_cast<std::size_t>(firstShown_) + visibleLines());
    std::int32_t y = paddingY_;
    for (std::size_t line = static_cast<std::size_t>(firstShown_); line < end; ++line) {
        bitmap.drawText(getFont(), paddingX_, y, lines_[line], style);
        y += lineHeight();
    }
    bitmap.popClipRectangle();
}

}  // namespace zvt

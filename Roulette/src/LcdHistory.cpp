/*
 * Lays out a column of text lines over a panel picture and fills it with the latest numbers. The
 * constructor fixes the number of lines and the three colours from the configuration; add then
 * puts a number in front, drops the oldest beyond the line count and redraws through show. kindOf
 * and textOf hold the rules for pocket colour and label, and being static they work without a
 * panel.
 */
#include "LcdHistory.h"

#include "TableWidgets.h"

#include "base/ConfigManager.h"
#include "gui/Button.h"
#include "gui/Picture.h"

#include <algorithm>
#include <array>

namespace roulette {

namespace {

constexpr std::int32_t kZero = 37;
constexpr std::int32_t kDoubleZero = 38;
constexpr std::array<std::int32_t, 18> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

}  // namespace

LcdHistory::LcdHistory(const tabrina::TableWidgets& widgets)
{
    panel_ = widgets.make<zvt::Picture>("LcdButton", widgets.number("LcdColors.LCDBUTTONSEQ", 0));
    panel_->setUserDefinedId(widgets.number("LcdColors.LCDBUTTONID", 0));
    const std::int32_t count = std::max(widgets.number("LcdColors.MAXLCDCONTENTS", 0), 0);
    const std::int32_t top = panel_->getY() + widgets.number("LcdColors.STARTYOFFSET", 0);
    const std::int32_t spacing = widgets.number("LcdColors.CONTENTSYOFFSET", 0);
    const std::int32_t margin = widgets.number("LcdColors.CONTENTSXBLACKOFFSET", 0);
    for (std::int32_t i = 0; i < count; ++i) {
        auto line = widgets.label("LcdContents", widgets.number("LcdColors.LCDCONTENTSSEQ", 0));
        line->setUserDefinedId(widgets.number("LcdColors.LCDCONTENTSID", 0));
        line->setSize(std::max(panel_->getWidth() - 2 * margin, 1), line->getHeight());
        // With top 50, a line height of 20 and a spacing of 5, the lines start at 50, 75 and 100.
        line->setLocation(panel_->getX() + margin, top + i * (line->getHeight() + spacing));
        lines_.push_back(std::move(line));
    }
    // These keys must keep the order of Kind, because show uses the kind as index into colours_.
    constexpr std::array<const char*, 3> kColourKeys = {"LcdColors.BLACK", "LcdColors.RED", "LcdColors.GREEN"};
    for (std::size_t kind = 0; kind < colours_.size(); ++kind) {
        colours_[kind] = lines_.empty() ? zvt::Color{} : lines_.front()->getTextColor();
        zvt::ConfigManager::getColor(widgets.prefix(), kColourKeys[kind], colours_[kind]);
    }
}

LcdHistory::~LcdHistory() = default;

// Black is what remains after the two zeros and the reds, so a number outside 1 to 38 also counts
// as black.
LcdHistory::Kind LcdHistory::kindOf(std::int32_t number)
{
    if (number == kZero || number == kDoubleZero)
        return Kind::Green;
    return std::find(kRed.begin(), kRed.end(), number) != kRed.end() ? Kind::Red : Kind::Black;
}

std::string LcdHistory::textOf(std::int32_t number)
{
    if (number == kZero)
        return "0";
    if (number == kDoubleZero)
        return "00";
    return std::to_string(number);
}

void LcdHistory::add(std::int32_t number)
{
    numbers_.push_front(number);
    // One number comes in per call, so dropping one is enough; with no lines at all the list stays
    // empty.
    if (numbers_.size() > lines_.size())
        numbers_.pop_back();
    show();
}

void LcdHistory::show()
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        zvt::Button& line = *lines_[i];
        if (i >= numbers_.size()) {
            line.setShowing(false);
            continue;
        }
        line.setTextColor(colours_[static_cast<std::size_t>(kindOf(numbers_[i]))]);
        line.setText(textOf(numbers_[i]));
        line.setShowing(true);
    }
}

}  // namespace roulette

/*
 * Builds the table HUD's controls from configuration, fills in the positions the configuration
 * left at 0, and passes message calls on to the console. The constructor lays out before it
 * registers the controls with the base HUD, and the destructor undoes the links between controls
 * before they are destroyed.
 */
#include "hud/TableGameHUD.h"

#include "base/ConfigManager.h"

#include <algorithm>

namespace zvt {

TableGameHUD::TableGameHUD(std::string_view prefix, Commands commands)
    : HUD(prefix, std::move(commands)), toolbarLeft_(key(prefix, "TableGameHUD.toolbarLeft")),
      toolbarCenter_(key(prefix, "TableGameHUD.toolbarCenter")), toolbarRight_(key(prefix, "TableGameHUD.toolbarRight")),
      balanceName_(key(prefix, "TableGameHUD.balanceName")), roundNumberName_(key(prefix, "TableGameHUD.roundidName")),
      console_(key(prefix, "TableGameHUD.console")),
      scrollbar_(key(prefix, "TableGameHUD.consoleScrollbar"), Orientation::Vertical)
{
    // Both edges start at 0, so they hold a defined value even if a key is missing.
    std::int32_t leftX = 0;
    std::int32_t rightX = 0;
    ConfigManager::getInt(prefix, "TableGameHUD.statWindowLeftX", leftX);
    ConfigManager::getInt(prefix, "TableGameHUD.statWindowRightX", rightX);
    layOut(leftX, rightX);
    console_.attachScrollbar(&scrollbar_);
    addControlsBelow({&toolbarLeft_, &toolbarCenter_, &toolbarRight_, &balanceName_, &roundNumberName_, &console_,
                      &scrollbar_});
}

TableGameHUD::~TableGameHUD()
{
    deactivate();
    // Members are destroyed in reverse order, the scroll bar before the console, so the console
    // must let go of it first.
    console_.attachScrollbar(nullptr);
}

// With edges 10 and 610, a widest label of 100 and a bar of 15, the columns start at 10 and 510,
// the console at 110 with width 385, and the bar at 495.
void TableGameHUD::layOut(std::int32_t leftX, std::int32_t rightX)
{
    Label* const leftColumn[] = {&balanceName_, &balance()};
    Label* const rightColumn[] = {&roundNumberName_, &roundNumber()};
    const std::int32_t width = std::max({balanceName_.getWidth(), balance().getWidth(), roundNumberName_.getWidth(),
                                         roundNumber().getWidth()});
    const auto place = [width](Label& label, std::int32_t x) {
        // An x other than 0 was configured, so that label keeps its own place and width.
        if (label.getX() != 0)
            return;
        label.setX(x);
        label.setSize(width, label.getHeight());
    };
    for (Label* label : leftColumn)
        place(*label, leftX);
    for (Label* label : rightColumn)
        place(*label, rightX - width);
    if (console_.getX() == 0) {
        // The lower bound of 0 keeps the width from going negative when the columns and the bar
        // leave no room.
        const std::int32_t consoleWidth = std::max(rightX - width - (leftX + width) - scrollbar_.getWidth(), 0);
        console_.setX(leftX + width);
        console_.setSize(consoleWidth, console_.getHeight());
    }
    // Placed last, because it follows the console's final position and width, configured or
    // computed.
    if (scrollbar_.getX() == 0)
        scrollbar_.setLocation(console_.getX() + console_.getWidth(), console_.getY());
}

void TableGameHUD::showMessage(const void* owner, std::int32_t number, std::u16string_view text)
{
    console_.showMessage(owner, number, text);
}

void TableGameHUD::clearMessages()
{
    console_.clear();
}

}  // namespace zvt

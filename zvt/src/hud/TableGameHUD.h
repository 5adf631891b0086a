#pragma once

#include "gui/Label.h"
#include "gui/Picture.h"
#include "gui/Scrollbar.h"
#include "hud/HUD.h"
#include "hud/HUDConsole.h"

#include <cstdint>
#include <string_view>

namespace zvt {

// The HUD under the table games and the main menu: the toolbar pictures, the balance and round
// columns with their name labels, and the message console with its scroll bar between them.
// Controls configured at x 0 are laid out between "TableGameHUD.statWindowLeftX" and
// "TableGameHUD.statWindowRightX": both columns as wide as the widest of the four labels, the
// console filling the room between them and the bar at its right edge.
class TableGameHUD : public HUD {
public:
    TableGameHUD(std::string_view prefix, Commands commands);
    ~TableGameHUD() override;

    void showMessage(const void* owner, std::int32_t number, std::u16string_view text) override;
    void clearMessages() override;

    const HUDConsole& console() const { return console_; }
    const Scrollbar& consoleScrollbar() const { return scrollbar_; }
    const Label& balanceName() const { return balanceName_; }
    const Label& roundNumberName() const { return roundNumberName_; }

private:
    void layOut(std::int32_t leftX, std::int32_t rightX);

    Picture toolbarLeft_;
    Picture toolbarCenter_;
    Picture toolbarRight_;
    Label balanceName_;
    Label roundNumberName_;
    HUDConsole console_;
    Scrollbar scrollbar_;
};

}  // namespace zvt

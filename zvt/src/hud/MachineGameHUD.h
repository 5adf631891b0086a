#pragma once

#include "gui/Label.h"
#include "gui/Picture.h"
#include "hud/HUD.h"

#include <string_view>

namespace zvt {

// The HUD of the machine games: the base controls on the toolbar pictures, with name labels
// for the balance and round columns. It has no console.
class MachineGameHUD : public HUD {
public:
    MachineGameHUD(std::string_view prefix, Commands commands);
    ~MachineGameHUD() override;

private:
    Picture toolbarLeft_;
    Picture toolbarCenter_;
    Picture toolbarRight_;
    Label balanceName_;
    Label roundNumberName_;
};

}  // namespace zvt

/*
 * Builds the toolbar pictures and name labels from keys under the given prefix and registers them
 * with the base HUD.
 */
#include "hud/MachineGameHUD.h"

namespace zvt {

MachineGameHUD::MachineGameHUD(std::string_view prefix, Commands commands)
    : HUD(prefix, std::move(commands)), toolbarLeft_(key(prefix, "MachineGameHUD.toolbarLeft")),
      toolbarCenter_(key(prefix, "MachineGameHUD.toolbarCenter")),
      toolbarRight_(key(prefix, "MachineGameHUD.toolbarRight")), balanceName_(key(prefix, "MachineGameHUD.balanceName")),
      roundNumberName_(key(prefix, "MachineGameHUD.roundidName"))
{
    addControlsBelow({&toolbarLeft_, &toolbarCenter_, &toolbarRight_, &balanceName_, &roundNumberName_});
}

MachineGameHUD::~MachineGameHUD()
{
    // Must run here: the base destructor runs only after this class's controls are destroyed.
    deactivate();
}

}  // namespace zvt

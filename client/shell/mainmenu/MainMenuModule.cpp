/*
 * Builds the lobby from the current connection and module loader, gives it its own copy of the
 * parameters, and then points the table-game HUD at it.
 */
#include "mainmenu/MainMenuModule.h"

#include "mainmenu/FrameMenuHost.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/UpdatePackages.h"
#include "start/ModuleLoader.h"
#include "start/ParameterSet.h"

#include "hud/HUDManager.h"
#include "net/MMSManager.h"

namespace tabrina {

std::unique_ptr<GameContainer> MainMenuModule::create(ParameterSet& parameters)
{
    zvt::MMSManager* const connection = zvt::MMSManager::current();
    ModuleLoader* const loader = ModuleLoader::current();
    if (connection == nullptr || loader == nullptr)
        return nullptr;
    auto menu = std::make_unique<MainMenu>(
        parameters.text("NAME"), *connection,
        MainMenu::Services{*loader, parameters, std::make_unique<UpdatePackages>(), std::make_unique<FrameMenuHost>()});
    // A HUD manager is optional. It gets a raw pointer, while ownership goes to the caller with
    // the return value.
    if (zvt::HUDManager* huds = zvt::HUDManager::current()) {
        huds->select(zvt::HUDKind::TableGame, menu.get());
        huds->clearMessages();
        huds->setRoundNumber(0);
    }
    return menu;
}

}  // namespace tabrina

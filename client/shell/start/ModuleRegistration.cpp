/*
 * Adds the two shell factories before the table modules' own; a name entered twice keeps the later
 * factory.
 */
#include "start/ModuleRegistration.h"

#include "TableModules.h"
#include "login/Login.h"
#include "mainmenu/MainMenuModule.h"
#include "start/ModuleRegistry.h"

namespace tabrina {

void registerModules(ModuleRegistry& registry)
{
    registry.add("Login", &Login::create);
    registry.add("MainMenu", &MainMenuModule::create);
    registerTableModules(registry);
}

}  // namespace tabrina

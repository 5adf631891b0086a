#include "ModuleRegistration.h"

#include "Login.h"
#include "MainMenuModule.h"
#include "ModuleRegistry.h"

namespace tabrina {

void registerModules(ModuleRegistry& registry)
{
    registry.add("Login", &Login::create);
    registry.add("MainMenu", &MainMenuModule::create);
}

}  // namespace tabrina

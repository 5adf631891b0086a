/*
 * Lists the modules the loader can create, pairing each name with the factory function that makes
 * the screen.
 */
#include "ModuleRegistration.h"

#include "BlackJackTable.h"
#include "Login.h"
#include "MainMenuModule.h"
#include "ModuleRegistry.h"

namespace tabrina {

void registerModules(ModuleRegistry& registry)
{
    registry.add("Login", &Login::create);
    registry.add("MainMenu", &MainMenuModule::create);
    registry.add("BlackJack", &blackjack::BlackJackTable::create);
}

}  // namespace tabrina

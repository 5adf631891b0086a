/*
 * Fills a module registry and checks that names are found in any case, that an unregistered name
 * gives null and that a registered table's factory can still decline to make one.
 */
#include "TableModules.h"
#include "start/GameContainer.h"
#include "start/ModuleRegistration.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleRegistrationTest, TheShellsModulesAndEveryTableAreKnownByNameInAnyCase)
{
    tabrina::ModuleRegistry registry;
    tabrina::registerModules(registry);
    for (const char* name : {"Login", "MainMenu", "BlackJack", "blackjack"})
        EXPECT_NE(registry.find(name), nullptr) << name;
    EXPECT_EQ(registry.find("NoSuchGame"), nullptr);
}

TEST(ModuleRegistrationTest, ATableIsMadeOnlyOnTheClientsConnection)
{
    tabrina::ModuleRegistry registry;
    tabrina::registerTableModules(registry);
    const tabrina::ModuleFactory blackjack = registry.find("BlackJack");
    ASSERT_NE(blackjack, nullptr);
    // Left empty, so the factory finds no connection in it and returns null.
    tabrina::ParameterSet parameters;
    EXPECT_EQ(blackjack(parameters), nullptr);
}

}  // namespace

#include "ModuleRegistration.h"

#include "ForFunStart.h"
#include "ModuleRegistry.h"

namespace tabrina {

void registerModules(ModuleRegistry& registry)
{
    registry.add("Login", &ForFunStart::create);
}

}  // namespace tabrina

#pragma once

namespace tabrina {

class ModuleRegistry;

// Enters every compiled-in module; called once at start.
void registerModules(ModuleRegistry& registry);

}  // namespace tabrina

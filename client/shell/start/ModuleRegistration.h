#pragma once

namespace tabrina {

class ModuleRegistry;

// Enters every compiled-in module, the shell's and every table's; called once at start.
void registerModules(ModuleRegistry& registry);

}  // namespace tabrina

#pragma once

namespace tabrina {

class ModuleRegistry;

// Enters every table module of the build (one per tabrina_table_module call) by its module name.
void registerTableModules(ModuleRegistry& registry);

}  // namespace tabrina

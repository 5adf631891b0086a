#pragma once

#include "update/CaseInsensitiveLess.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tabrina {

class GameContainer;
class ParameterSet;

using ModuleFactory = std::unique_ptr<GameContainer> (*)(ParameterSet& parameters);

// The compiled-in modules: a factory for each name, names compared without regard to case.
// Filled once at start by the one registration call.
class ModuleRegistry {
public:
    void add(std::string_view name, ModuleFactory factory) { factories_[std::string(name)] = factory; }
    // Nothing for an unknown name.
    ModuleFactory find(std::string_view name) const
    {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, ModuleFactory, CaseInsensitiveLess> factories_;
};

}  // namespace tabrina

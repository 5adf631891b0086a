#pragma once

#include "update/CaseInsensitiveLess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {
class TimerService;
}

namespace tabrina {

class GameContainer;
class ModuleRegistry;
class ParameterSet;

// Creates modules by name and destroys them again. A module that unloads itself goes a timer
// tick later, never inside its own event handler.
class ModuleLoader {
public:
    // Shows a modal OK box with the text.
    using Notice = std::function<void(std::string_view text)>;

    ModuleLoader(const ModuleRegistry& registry, zvt::TimerService& timers, Notice notice);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    static ModuleLoader* current();

    // True when the module runs (already, or made now).
    bool loadModule(std::string_view name, ParameterSet& parameters);
    // False when no module of that name runs.
    bool unloadModule(std::string_view name);
    // Destroys every module, the last loaded first.
    void unloadAll();
    bool mayQuit();
    GameContainer* find(std::string_view name) const;
    // The module loaded last and still running.
    GameContainer* top() const;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<GameContainer> module;
    };

    static void destroyCallback(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                                std::int32_t lastRepetition);
    void destroyPending();

    const ModuleRegistry& registry_;
    zvt::TimerService& timers_;
    Notice notice_;
    std::vector<Entry> loaded_;     // in load order
    std::vector<Entry> toDestroy_;
};

}  // namespace tabrina

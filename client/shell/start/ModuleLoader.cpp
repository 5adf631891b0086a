/*
 * Keeps the loaded modules in load order, the last being the top screen, and creates them through
 * the registry's factories. unloadModule() only moves an entry aside and sets a timer;
 * destroyCallback() destroys the module later, so a module can request its own unloading from its
 * own code. The callback is static and reaches the loader through currentLoader.
 */
#include "start/ModuleLoader.h"

#include "start/GameContainer.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"

#include "base/ConfigManager.h"
#include "base/TimerService.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr std::int32_t kDestroyTimerId = 0;
constexpr std::int32_t kStartTick = -1;
constexpr const char* kNameParameter = "NAME";

ModuleLoader* currentLoader = nullptr;

bool sameName(std::string_view a, std::string_view b)
{
    const CaseInsensitiveLess less;
    return !less(a, b) && !less(b, a);
}

}  // namespace

ModuleLoader::ModuleLoader(const ModuleRegistry& registry, zvt::TimerService& timers, Notice notice)
    : registry_(registry), timers_(timers), notice_(std::move(notice))
{
    currentLoader = this;
}

ModuleLoader::~ModuleLoader()
{
    // The timer goes first, so it cannot fire for a loader that is gone; currentLoader is cleared
    // last, so modules destroyed here can still reach it.
    timers_.killTimer(&ModuleLoader::destroyCallback, kDestroyTimerId);
    unloadAll();
    toDestroy_.clear();
    if (currentLoader == this)
        currentLoader = nullptr;
}

ModuleLoader* ModuleLoader::current()
{
    return currentLoader;
}

GameContainer* ModuleLoader::find(std::string_view name) const
{
    const auto found =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const Entry& entry) { return sameName(entry.name, name); });
    return found == loaded_.end() ? nullptr : found->module.get();
}

GameContainer* ModuleLoader::top() const
{
    return loaded_.empty() ? nullptr : loaded_.back().module.get();
}

bool ModuleLoader::loadModule(std::string_view name, ParameterSet& parameters)
{
    if (find(name) != nullptr)
        return true;
    // Loaded first because DLLName is read from it. If module "a" names "b" there, the factory of
    // "b" builds it, but NAME and the entry below stay "a".
    zvt::ConfigManager::load(name);
    const char* factoryName = nullptr;
    const bool otherFactory = zvt::ConfigManager::lookup(name, "DLLName", &factoryName) && factoryName != nullptr;
    const std::string lookupName = otherFactory ? std::string(factoryName) : std::string(name);
    parameters.setText(kNameParameter, name);
    const ModuleFactory factory = registry_.find(lookupName);
    if (factory == nullptr) {
        notice_("Game '" + std::string(name) + "' is unavailable");
        zvt::ConfigManager::unload(name);
        return false;
    }
    std::unique_ptr<GameContainer> module = factory(parameters);
    if (!module)
        return false;
    // Entered only once the factory has returned, so during construction top() is still the
    // previous module.
    loaded_.push_back({std::string(name), std::move(module)});
    return true;
}

bool ModuleLoader::unloadModule(std::string_view name)
{
    const auto found =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const Entry& entry) { return sameName(entry.name, name); });
    if (found == loaded_.end())
        return false;
    toDestroy_.push_back(std::move(*found));
    loaded_.erase(found);
    timers_.setFunctionTimer(&ModuleLoader::destroyCallback, kDestroyTimerId, 1, 1, 0, 0, 0);
    return true;
}

void ModuleLoader::destroyCallback(std::int32_t, std::int32_t tick, std::int32_t, std::int32_t, std::int32_t)
{
    // The call with tick -1 is passed over; destruction waits for a later one.
    if (tick != kStartTick && currentLoader != nullptr)
        currentLoader->destroyPending();
}

void ModuleLoader::destroyPending()
{
    // Taken into a local list, so an unloadModule() call from a module's destructor cannot disturb
    // the loop.
    std::vector<Entry> doomed = std::move(toDestroy_);
    toDestroy_.clear();
    for (Entry& entry : doomed) {
        entry.module.reset();
        zvt::ConfigManager::unload(entry.name);
    }
}

void ModuleLoader::unloadAll()
{
    while (!loaded_.empty()) {
        // Last loaded goes first, and leaves the list before its destructor runs, so find() and
        // top() no longer return it.
        Entry entry = std::move(loaded_.back());
        loaded_.pop_back();
        entry.module.reset();
        zvt::ConfigManager::unload(entry.name);
    }
}

// True when nothing is loaded; the first refusal ends the search.
bool ModuleLoader::mayQuit()
{
    return std::all_of(loaded_.begin(), loaded_.end(), [](const Entry& entry) { return entry.module->mayLeave(); });
}

}  // namespace tabrina

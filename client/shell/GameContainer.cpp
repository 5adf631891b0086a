/*
 * Sets up what the screens have in common: a name cut to its limit, a help address and log lines
 * on loading and unloading.
 */
#include "GameContainer.h"

#include "ConfigManager.h"
#include "LinkOpener.h"
#include "Log.h"

namespace tabrina {

GameContainer::GameContainer(std::string_view name, std::string_view fallbackHelpAddress)
    : ZContainer(name), name_(name.substr(0, kMaxNameLength))
{
    zvt::Log::logMessage("Loading %s\n", name_.c_str());
    const char* help = nullptr;
    // An empty configured address counts as missing, so the client-wide one is used.
    if (zvt::ConfigManager::lookup(name_, "GameContainer.Help.Page.TEXT", &help) && help != nullptr && *help != '\0')
        helpAddress_ = help;
    else
        helpAddress_ = fallbackHelpAddress;
    // A 300-character address, for example, is cut to its first 255.
    helpAddress_.resize(std::min(helpAddress_.size(), kMaxHelpAddressLength));
}

GameContainer::~GameContainer()
{
    zvt::Log::logMessage("Unloading %s\n", name_.c_str());
}

bool GameContainer::openHelp() const
{
    return zvt::LinkOpener::open(helpAddress_);
}

}  // namespace tabrina

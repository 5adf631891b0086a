/*
 * Forwards package questions and orders to the update manager, which is looked up anew on every
 * call, so no pointer to it is kept between calls.
 */
#include "mainmenu/UpdatePackages.h"

#include "update/UpdateManager.h"

namespace tabrina {

bool UpdatePackages::isInstalled(const std::string& name) const
{
    const UpdateManager* updates = UpdateManager::current();
    return updates == nullptr || updates->isInstalled(name);
}

bool UpdatePackages::isQueued(const std::string& name) const
{
    const UpdateManager* updates = UpdateManager::current();
    return updates != nullptr && updates->isQueued(name);
}

bool UpdatePackages::startDownload(const std::string& name)
{
    UpdateManager* updates = UpdateManager::current();
    return updates != nullptr && updates->startPackageDownload(name);
}

void UpdatePackages::cancel(const std::string& name)
{
    // Without a manager there is no queue to remove from, so the call does nothing.
    if (UpdateManager* updates = UpdateManager::current())
        updates->removeFromQueue(name);
}

}  // namespace tabrina

/*
 * Ties registration to the object's lifetime, so the manager must outlive its listeners.
 */
#include "net/MMSListener.h"

#include "net/MMSManager.h"

namespace zvt {

MMSListener::MMSListener(MMSManager& manager) : manager_(manager)
{
    manager_.addListener(*this);
}

MMSListener::~MMSListener()
{
    manager_.removeListener(*this);
}

}  // namespace zvt

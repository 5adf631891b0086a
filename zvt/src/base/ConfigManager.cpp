/*
 * Creates the process-wide store on first use and hands it out.
 */
#include "base/ConfigManager.h"

namespace zvt {

ConfigStore& ConfigManager::store()
{
    static ConfigStore theStore;
    return theStore;
}

}  // namespace zvt

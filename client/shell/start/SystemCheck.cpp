/*
 * Answers with fixed values for this platform, except for the administrator's rights, which come
 * from the program launcher.
 */
#include "start/SystemCheck.h"

#include "base/Log.h"
#include "platform/ProgramLauncher.h"

namespace tabrina {

namespace {

constexpr std::int32_t kNt4Kind = 3;
constexpr std::int32_t kNt5Kind = 4;

}  // namespace

bool SystemCheck::run()
{
    zvt::Log::logMessage("%s%s build %d - pf%d mj%d mn%d\n", "Unknown", "", 0, 0, 0, 0);
    return true;
}

bool SystemCheck::administrator()
{
    return zvt::platform::ProgramLauncher::runningAsRoot();
}

bool SystemCheck::needsElevation()
{
    // kind() is 0 here, so neither comparison holds and administrator() is not asked.
    return (kind() == kNt4Kind || kind() == kNt5Kind) && !administrator();
}

}  // namespace tabrina

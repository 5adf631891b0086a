/*
 * Reads how a table's chips slide away, laying the configured values over the table's defaults.
 */
#include "SlideSettings.h"

#include "base/ConfigManager.h"

#include <string>

namespace tabrina {

SlideSettings SlideSettings::read(std::string_view prefix, const SlideSettings& defaults)
{
    const std::string own = std::string(prefix) + ".GamebarStuff.SLIDINGWINNINGCHIPS";
    // Starting from a copy lets each key override its own field alone: a default point of {300,
    // 400} with only X configured as 350 becomes {350, 400}.
    SlideSettings settings = defaults;
    zvt::ConfigManager::getInt(own, "slideOutTime", settings.slideOutTime);
    zvt::ConfigManager::getInt(own, "fadeOutTime", settings.fadeOutTime);
    zvt::ConfigManager::getInt(own, "playerHidePointX", settings.playerHidePoint.x);
    zvt::ConfigManager::getInt(own, "playerHidePointY", settings.playerHidePoint.y);
    zvt::ConfigManager::getInt(own, "dealerHidePointX", settings.dealerHidePoint.x);
    zvt::ConfigManager::getInt(own, "dealerHidePointY", settings.dealerHidePoint.y);
    return settings;
}

}  // namespace tabrina

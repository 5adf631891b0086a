/*
 * Fills a table with one pair of factors per speed level when constructed; apply() later hands the
 * chosen pair to the two toolkit classes.
 */
#include "options/SpeedFactors.h"

#include "base/ConfigManager.h"
#include "cards/ThreeDeeComponent.h"
#include "gui/AnimationSpeed.h"

#include <string>

namespace tabrina {

SpeedFactors::SpeedFactors(std::string_view prefix)
{
    for (std::size_t i = 0; i < kSpeedLevelCount; ++i) {
        const std::string values = std::string(prefix) + ".Values." + std::string(kNames[i]);
        Factors& factors = factors_[i];
        // Both factors start from the level's default, 0.5 for Fast, before the two keys are read
        // over them.
        factors = {kDefaults[i], kDefaults[i]};
        zvt::ConfigManager::getFloat(values, "SpeedAnimation", factors.animation);
        zvt::ConfigManager::getFloat(values, "CardSpeed", factors.cards);
    }
}

void SpeedFactors::apply(SpeedLevel level) const
{
    const Factors factors = of(level);
    zvt::AnimationSpeed::setModifier(factors.animation);
    zvt::ThreeDeeComponent::setCardSpeed(factors.cards);
}

}  // namespace tabrina

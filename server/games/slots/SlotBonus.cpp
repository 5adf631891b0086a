/*
 * Draws a bonus level by testing fresh random numbers against the thresholds in turn, stopping at
 * the first one exceeded.
 */
#include "SlotBonus.h"

#include "RandomSource.h"

namespace kelvary {

int SlotBonus::drawLevel()
{
    Random48& random = RandomSource::generator();
    for (int index = 0; index < LEVELS; ++index) {
        if (random.nextDouble() > THRESHOLDS[static_cast<std::size_t>(index)])
            return index + 1;
    }
    // No number exceeded its threshold, which gives the top level.
    return LEVELS;
}

}  // namespace kelvary

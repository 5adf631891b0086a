/*
 * Draws a weighted stop by walking the running sum of the weights.
 */
#include "SlotReel.h"

#include "RandomSource.h"

#include <numeric>

namespace kelvary {

int SlotReel::totalWeight() const { return std::accumulate(weights_.begin(), weights_.end(), 0); }

int SlotReel::draw() const
{
    const int total = totalWeight();
    Random48& random = RandomSource::generator();
    int position = 0;
    // Symbol 0's running sum of 0 would already reach a position of 0, so such a draw is repeated.
    while (position == 0)
        position = static_cast<int>(random.nextDouble() * total);
    int runningSum = 0;
    for (int symbol = 0; symbol < symbols(); ++symbol) {
        runningSum += weights_[static_cast<std::size_t>(symbol)];
        if (runningSum >= position)
            return symbol;
    }
    return symbols() - 1;
}

}  // namespace kelvary

#pragma once

#include <vector>

namespace kelvary {

// One weighted reel: entry s is the weight of symbol s. Symbol 0 weighs 0 on every reel.
class SlotReel {
public:
    explicit SlotReel(std::vector<int> weights) : weights_(std::move(weights)) {}

    int symbols() const { return static_cast<int>(weights_.size()); }
    int totalWeight() const;

    // A stop drawn from the process's generator: d = integer part of (random real * total
    // weight), drawn again while it is 0; the stop is the first symbol whose running sum of
    // weights reaches d. So symbol s comes up with probability w(s) / (total - 1), the last
    // symbol with (w(last) - 1) / (total - 1).
    int draw() const;

private:
    std::vector<int> weights_;
};

}  // namespace kelvary

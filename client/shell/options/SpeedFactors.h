#pragma once

#include "options/OptionsFile.h"

#include <array>
#include <string_view>

namespace tabrina {

// The two factors of each game speed: the toolkit's animation speed modifier and the card
// dealer's speed factor, read below the options dialog's prefix.
class SpeedFactors {
public:
    struct Factors {
        float animation;
        float cards;
    };

    static constexpr std::array<float, kSpeedLevelCount> kDefaults{1.0F, 0.75F, 0.5F, 0.25F};
    static constexpr std::array<std::string_view, kSpeedLevelCount> kNames{"Slow", "Normal", "Fast", "Fastest"};

    // Keys "Values.<level>.SpeedAnimation" and "Values.<level>.CardSpeed".
    explicit SpeedFactors(std::string_view prefix);

    Factors of(SpeedLevel level) const { return factors_[static_cast<std::size_t>(level)]; }
    // Sets both factors process-wide.
    void apply(SpeedLevel level) const;

private:
    std::array<Factors, kSpeedLevelCount> factors_{};
};

}  // namespace tabrina

#pragma once

#include <array>
#include <cstdint>

namespace kelvary {

// The bonus draw of the bonus machine: levels 1 to 11, each paying its amount per coin.
class SlotBonus {
public:
    static constexpr int LEVELS = 11;
    static constexpr std::array<std::int32_t, LEVELS> AMOUNTS = {10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000};
    // Level i + 1 is reached when the i-th fresh random real is the first to exceed THRESHOLDS[i];
    // THRESHOLDS[0] is 1, so the level is at least 2.
    static constexpr std::array<double, LEVELS> THRESHOLDS = {1.0,  0.25,  0.08,  0.05,  0.25, 0.02,
                                                              0.01, 0.005, 0.003, 0.002, 0.001};

    // A level drawn from the process's generator.
    static int drawLevel();
    // The amount per coin of a level 1..11.
    static std::int32_t amount(int level) { return AMOUNTS[static_cast<std::size_t>(level - 1)]; }
};

}  // namespace kelvary

#pragma once

#include "SlotVariation.h"

#include <array>

namespace kelvary {

// Reads the regular win of three stops: v, counted from the bottom row of the pay table
// (1 = bottom row), 0 for no win. The winning row, counted from the top, is rows - v.
class SlotEvaluator {
public:
    using Stops = std::array<int, SlotVariation::REELS>;

    static int evaluate(const SlotVariation& machine, const Stops& stops);
    // The 0-based winning row from the top, or -1 for no win.
    static int winningRow(const SlotVariation& machine, const Stops& stops);

private:
    static int zidAri(int symbols, const Stops& stops);
    static int zozeruRazozada(int symbols, const Stops& stops);
    static int bonusMachine(int symbols, const Stops& stops);
    static int rozurIvira(int symbols, const Stops& stops);
};

}  // namespace kelvary

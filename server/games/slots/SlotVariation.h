#pragma once

#include "SlotReel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvary {

// One of the four machines: its symbols, its three reels, its pay table (the amount per coin of
// each row, top row first) and whether it has a progressive jackpot or a bonus draw.
struct SlotVariation {
    static constexpr int REELS = 3;

    enum Value : int {
        ZID_ARI = 0,
        ZOZERU_RAZOZADA = 1,
        BONUS = 2,
        ROZUR_IVIRA = 3,
    };

    int value;
    int symbols;
    std::array<SlotReel, REELS> reels;
    std::vector<std::int32_t> rowAmounts;
    bool progressive;
    bool bonus;

    // The machine of a variation value; none for a value outside 0..3.
    static const SlotVariation* find(int value);
};

}  // namespace kelvary

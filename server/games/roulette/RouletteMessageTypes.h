#pragma once

#include <cstdint>

namespace kelvary {

// The roulette game's codes: the integer that begins every roulette message.
enum RouletteCode : std::int32_t {
    ROULETTE_START = 500,
    ROULETTE_ROUND = 501,
    ROULETTE_END_ROUND = 502,
    ROULETTE_NEXT_NUMBER = 598,
    ROULETTE_END_GAME = 599,
};

}  // namespace kelvary

#pragma once

#include <cstdint>

namespace kelvary {

// The baccarat game's codes: the first integer of every baccarat message.
enum BacCode : std::int32_t {
    BAC_START = 1100,
    BAC_DEAL = 1101,
    BAC_END_ROUND = 1102,
    BAC_STACK_DECK = 1198,
    BAC_END_GAME = 1199,
};

}  // namespace kelvary

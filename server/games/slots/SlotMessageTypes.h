#pragma once

#include <cstdint>

namespace kelvary {

// The slot machine's codes: the integer that begins every slot message.
enum SlotCode : std::int32_t {
    SLOT_START = 1000,
    SLOT_SPIN = 1001,
    SLOT_END_ROUND = 1002,
    SLOT_PAY_TABLE = 1003,
    SLOT_JACKPOT = 1004,
    SLOT_BONUS_TABLE = 1006,
    SLOT_STACK_STOPS = 1098,
    SLOT_END_GAME = 1099,
};

}  // namespace kelvary

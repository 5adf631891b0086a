#pragma once

#include <cstdint>

namespace kelvary {

// The Pai Gow codes: the first integer of every Pai Gow message.
enum PGPCode : std::int32_t {
    PGP_START = 1200,
    PGP_ROUND = 1201,
    PGP_SPLIT = 1202,
    PGP_END_ROUND = 1203,
    PGP_STACK_DECK = 1298,
    PGP_END_GAME = 1299,
};

}  // namespace kelvary

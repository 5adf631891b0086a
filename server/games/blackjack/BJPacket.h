#pragma once

#include <cstdint>

namespace kelvary {

// One box's bets as the betting phase received them.
struct BJPacket {
    std::int16_t handIndex = 0;
    std::int32_t super7Bet = 0;
    std::int32_t bet = 0;
};

}  // namespace kelvary

#pragma once

#include "SBTestTable.h"

#include <array>
#include <cstdint>

namespace kelvary_testing {

// What a sic bo bet returns on three dice, stake included, as the layout's paytable states it;
// written apart from the server's so that each checks the other. 0 for a loss or a bet the
// layout does not have.
std::int64_t expectedReturn(const SBStake& bet, const std::array<std::int32_t, 3>& dice);

}  // namespace kelvary_testing

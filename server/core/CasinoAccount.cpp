/*
 * Numbers the rounds, testing for the limit before adding so that the signed counter never
 * overflows.
 */
#include "CasinoAccount.h"

#include <limits>

namespace kelvary {

std::int32_t CasinoAccount::nextRound()
{
    roundCounter_ = roundCounter_ == std::numeric_limits<std::int32_t>::max() ? 1 : roundCounter_ + 1;
    return roundCounter_;
}

}  // namespace kelvary

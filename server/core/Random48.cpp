/*
 * Advances the 48-bit state and cuts draws from its upper bits; a real number costs two steps.
 */
#include "Random48.h"

namespace kelvary {

namespace {

constexpr int STATE_BITS = 48;
constexpr int HIGH_BITS = 26;
constexpr int LOW_BITS = 27;
constexpr double TWO_POWER_MINUS_53 = 0x1.0p-53;

}  // namespace

std::int32_t Random48::next(int bits)
{
    state_ = (state_ * MULTIPLIER + ADDEND) & MASK;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(state_ >> (STATE_BITS - bits)));
}

double Random48::nextDouble()
{
    // These stay two statements because their order shapes the result: first the 26 high bits,
    // then the 27 low ones.
    const std::int64_t high = next(HIGH_BITS);
    const std::int64_t low = next(LOW_BITS);
    return static_cast<double>((high << LOW_BITS) + low) * TWO_POWER_MINUS_53;
}

}  // namespace kelvary

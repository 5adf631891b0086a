#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kelvary {

// Running sums of money (stakes of a round, pending withdrawals) that a client could drive
// arbitrarily far without ever closing a round: held at the ends of the 32-bit range instead
// of wrapping. Payments themselves are checked where they are made, never saturated.
inline std::int32_t saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) { return saturate(std::int64_t{a} + b); }
inline std::int32_t saturatingSub(std::int32_t a, std::int32_t b) { return saturate(std::int64_t{a} - b); }

}  // namespace kelvary

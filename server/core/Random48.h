#pragma once

#include <cstdint>

namespace kelvary {

// The 48-bit linear congruential generator every game draws from.
class Random48 {
public:
    static constexpr std::uint64_t MULTIPLIER = 0x5DEECE66DULL;
    static constexpr std::uint64_t ADDEND = 0xBULL;
    static constexpr std::uint64_t MASK = (1ULL << 48) - 1;

    explicit Random48(std::uint64_t seed) { setSeed(seed); }

    void setSeed(std::uint64_t seed) { state_ = (seed ^ MULTIPLIER) & MASK; }
    // The top `bits` (1..32) of the next state, as a signed 32-bit value.
    std::int32_t next(int bits);
    // A real number in [0, 1) made of 53 random bits.
    double nextDouble();

private:
    std::uint64_t state_ = 0;
};

}  // namespace kelvary

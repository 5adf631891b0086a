#pragma once

#include "Random48.h"

#include <cstdint>
#include <optional>

namespace kelvary {

// The one generator of the process. It is seeded once, on first use: from the decimal number in
// the environment variable KELVARY_SEED when that is set (reproducible tests and replays), else
// from the operating system's entropy. Every shoe, shuffle and roll draws from it in turn, so
// draws made close together in time are as independent as draws made far apart.
// Session thread only.
class RandomSource {
public:
    static constexpr const char* SEED_VARIABLE = "KELVARY_SEED";

    static Random48& generator();

    // The seed in `text` when it is a whole decimal number (an optional minus sign allowed).
    static std::optional<std::uint64_t> parseSeed(const char* text);

private:
    static std::uint64_t initialSeed();
    static std::uint64_t entropySeed();
};

}  // namespace kelvary

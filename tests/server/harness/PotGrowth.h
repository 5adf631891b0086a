#pragma once

#include <cstdint>

namespace kelvary_testing {

// How a progressive pot grows by itself: its thread adds `step` now and then, and no test runs
// long enough for more than `most`.
struct PotGrowth {
    std::int32_t step = 0;
    std::int32_t most = 0;

    // What the pot grew between two readings, once the known changes are taken out.
    void expectOnly(std::int32_t grown) const;
};

}  // namespace kelvary_testing

#pragma once

#include <cstdint>

namespace zvt {

// Signed 16.16 fixed point: 1.0 is kFixedOne.
using Fixed = std::int32_t;
constexpr Fixed kFixedOne = 65536;

struct FixedTriple {
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;

    friend bool operator==(const FixedTriple&, const FixedTriple&) = default;
};

}  // namespace zvt

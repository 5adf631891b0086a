#pragma once

#include <cstdint>

namespace zvt {

// 0xAABBGGRR: red in the lowest byte, alpha in the highest; alpha 255 is opaque.
using Color = std::uint32_t;
constexpr Color kOpaqueAlpha = 0xFF000000U;

}  // namespace zvt
